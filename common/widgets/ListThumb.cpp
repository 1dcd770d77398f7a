/*
 * Shows photos, filters or a photo strip in a QListWidget whose thumbnails a CListThumbLoader
 * thread prepares. The widget and the loader share, behind one mutex, three structures and a
 * counter. The records hold one entry per file in order of adding. The order list maps each shown
 * row to a record. The icon list ends with loadedIcons entries that are the photos' own
 * thumbnails. A one-second timer finds the visible rows and asks the loader for rows not yet
 * loaded; the loader reports the finished range, and SetItemIcons turns pending thumbnails into
 * icons. Drops reorder rows through the order list and are reported to the host as moves.
 */
#include "ListThumb.h"

#include "ImageCache.h"
#include "ListThumbLoader.h"
#include "ThemeNotifier.h"
#include "Trace.h"
#include "WorkerThread.h"

#include <QApplication>
#include <QDateTime>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QMutexLocker>
#include <QPainter>
#include <QScrollBar>
#include <QUrl>

#include <algorithm>
#include <cmath>

namespace {

const QString PlaceholderName = QStringLiteral("Thumb-Placeholder.png");

// The device pixel ratio rounded down to a whole number, at least 1: 1.5 gives 1 and 2.0 gives 2.
// The loader renders with it, and thumbnail pixmaps are marked with it.
int WholeRatio(const QWidget *widget)
{
    return qMax(1, int(widget->devicePixelRatioF()));
}

} // namespace

// The shared lists and the mutex live on the heap, so that a loader still running when the widget
// is destroyed can keep using them.
CListThumb::CListThumb(QWidget *parent)
    : QListWidget(parent)
    , records(new QList<SThumbRecord>)
    , order(new QList<int>)
    , icons(new QList<QIcon>)
    , mutex(new QMutex)
    , imageCache(CImageCache::instance())
{
    qRegisterMetaType<ListDragDrop>("ListDragDrop");
    qRegisterMetaType<ListInt>("ListInt");
    // -1 stands for "no range seen yet", so the next timer tick always examines the visible rows.
    lastFirstVisible = -1;
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, [this]() { RepaintView(); });
    connect(horizontalScrollBar(), &QScrollBar::valueChanged, this, [this]() { RepaintView(); });
    repaintTimer.setSingleShot(true);
    placeholderIcon = QIcon(QPixmap::fromImage(imageCache->GetImage(PlaceholderName, true, true)));
}

CListThumb::~CListThumb()
{
    // The timers stop first, so that no tick reaches ThreadLoadIcons or RepaintView during
    // destruction.
    iconTimer.stop();
    repaintTimer.stop();
    // The loader works on the lists below. One still reading a photo is not waited for: it
    // takes them over and ends on its own.
    if (thread) {
        // Set before anything else, so that the loader can end at its next check.
        thread->stop = true;
        if (thread->isRunning()) {
            {
                QMutexLocker locker(mutex);
                // loadedIcons is a member of this widget, so the loader's pointer to it is cleared
                // under the mutex before the widget goes.
                thread->loadedIcons = nullptr;
            }
            thread->TakeOverShared();
            ReleaseThread(thread);
            // The early return leaves records, order, icons and mutex alive for the running
            // loader; deleting them here would free what it still reads.
            return;
        }
        // A loader that has ended, or never started, is deleted at once, and the lists below have
        // no other user.
        ReleaseThread(thread);
    }
    delete records;
    delete order;
    delete icons;
    delete mutex;
}

void CListThumb::Initialize(int listType, bool dark, bool withoutThread)
{
    type = listType;
    noThread = withoutThread;
    if (type == TypePhotoStrip) {
        LogMessage(
            QStringLiteral("CListThumb::Initialize"), QStringLiteral("LISTTHUMB_TYPE_IMAGETHUMBS"));
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setFlow(QListView::LeftToRight);
        setResizeMode(QListView::Adjust);
    }
    if (!mutex)
        mutex = new QMutex;
    darkTheme = dark;
    ReloadThemedImages();
    // Qt::UniqueConnection keeps a repeated Initialize from connecting ThemeChanged twice.
    connect(CThemeNotifier::instance(), &CThemeNotifier::ThemeChanged, this,
        &CListThumb::ThemeChanged, Qt::UniqueConnection);
}

void CListThumb::SetLoader(CListThumbLoader *loader)
{
    // A loader can be swapped only before the thread starts; a null one is ignored, and the one it
    // replaces, never started, is deleted.
    if (threadStarted || !loader)
        return;
    delete thread;
    thread = loader;
}

void CListThumb::InitThread()
{
    LogMessage(QStringLiteral("CListThumb::InitThread"));
    // With noThread set, without a loader or on a second call, nothing is wired, and the icon
    // timer never starts.
    if (noThread || threadStarted || !thread)
        return;
    if (!mutex)
        mutex = new QMutex;
    // The loader works on these same objects through pointers, under the same mutex.
    thread->mutex = mutex;
    thread->records = records;
    thread->order = order;
    thread->icons = icons;
    thread->loadedIcons = &loadedIcons;
    thread->pixelRatio = WholeRatio(this);
    thread->start(QThread::InheritPriority);
    threadStarted = true;
    // Queued, so the emit in ThreadLoadIcons only posts the request and returns at once.
    connect(this, &CListThumb::LoadThumbnails, thread, &CListThumbLoader::LoadThumbnails,
        Qt::QueuedConnection);
    connect(thread, &CListThumbLoader::OnThreadLoadComplete, this,
        &CListThumb::OnThreadLoadComplete, Qt::QueuedConnection);
    connect(&iconTimer, &QTimer::timeout, this, &CListThumb::ThreadLoadIcons);
    connect(&repaintTimer, &QTimer::timeout, this, &CListThumb::RepaintView);
    // Each tick checks whether the visible rows have changed since the last one.
    iconTimer.start(1000);
}

void CListThumb::LoadIcons(const QString &stripName, bool dark, int kind)
{
    if (kind != 0 && kind != 1)
        return;
    // Kind 0 splits the strip into 32-pixel icons and kind 1 into 64-pixel ones; any other kind
    // was turned away above.
    QList<QIcon> *strip = imageCache->SplitIconStrip(stripName, dark, kind == 0 ? 32 : 64);
    if (!strip)
        return;
    {
        QMutexLocker locker(mutex);
        *icons = *strip;
        // The strip replaces all icons and none count as the loader's, so IconAt serves every
        // index to owning and non-owning records alike.
        loadedIcons = 0;
    }
    delete strip;
}

void CListThumb::AddItem(const QString &text, const QString &toolTip, const QString &path,
    bool done, int iconIndex, bool active)
{
    LogMessage(QStringLiteral("CListThumb::AddItem"), path.section(QLatin1Char('/'), -1));
    SThumbRecord record;
    record.path = path;
    record.toolTip = toolTip;
    record.active = active;
    record.done = done;
    // A record that does not own its icon can reach, through IconAt, only the entries before the
    // loader's thumbnails.
    record.ownsIcon = done;
    record.iconIndex = iconIndex;

    // The file's size comes with the photo's details, from the loader: its file is never
    // looked at on the window's thread.
    const QString fileName = path.section(QLatin1Char('/'), -1);
    const int dot = fileName.lastIndexOf(QLatin1Char('.'));
    // For "/photos/a.b.jpg": baseName "a.b", folder "/photos", type "JPG". A file name without a
    // dot is its own whole base name.
    record.baseName = dot >= 0 ? fileName.left(dot) : fileName;
    const int slash = path.lastIndexOf(QLatin1Char('/'));
    record.folder = slash >= 0 ? path.left(slash) : QString();
    const int pathDot = path.lastIndexOf(QLatin1Char('.'));
    record.type = pathDot >= 0 ? path.mid(pathDot + 1).toUpper() : QString();

    int row = 0;
    QIcon icon;
    {
        QMutexLocker locker(mutex);
        // The new record's index is the old record count, and it also goes to the end of the
        // order, so its row and its record index agree until items move.
        row = int(records->size());
        records->append(record);
        order->append(row);
        icon = IconAt(iconIndex, done);
    }

    auto *item = new QListWidgetItem;
    item->setText(text);
    item->setToolTip(toolTip);
    if (!active) {
        // Inactive items get grey text: dark grey on a dark theme, light grey on a light one. On a
        // dark theme the icon is also darkened with TintImage(-100), which halves its brightness.
        item->setForeground(darkTheme ? QColor(80, 80, 80) : QColor(200, 200, 200));
        if (darkTheme) {
            const QList<QSize> sizes = icon.availableSizes();
            if (!sizes.isEmpty()) {
                QImage image = icon.pixmap(sizes.first()).toImage();
                TintImage(image, -100);
                icon = QIcon(QPixmap::fromImage(image));
            }
        }
    }
    item->setIcon(icon);
    insertItem(row, item);
}

void CListThumb::AddOverlayImage(
    const QString &name, bool themed, int x, int y, bool always, int alignment)
{
    overlays.AddImage(name, themed, x, y, always, alignment);
    viewport()->update();
}

void CListThumb::AddOverlayText(
    const QString &text, int y, bool always, const QFont &font, const QColor &colour)
{
    overlays.AddText(text, y, always, font, colour);
    viewport()->update();
}

void CListThumb::SetViewMode(int mode)
{
    static const int sizes[] = { 32, 32, 64, 128 };
    // Mode 0 is a 32-pixel list, and modes 1 to 3 are icon grids of 32, 64 and 128 pixels. Only
    // the size is clamped: -1 gives 32-pixel icons in icon mode.
    const int side = sizes[qBound(0, mode, 3)];
    setIconSize(QSize(side, side));
    setViewMode(mode == 0 ? QListView::ListMode : QListView::IconMode);
    // The photo strip never wraps, so it stays a single row.
    setWrapping(mode != 0 && type != TypePhotoStrip);
    setDragDropMode(QAbstractItemView::InternalMove);
    setDefaultDropAction(Qt::MoveAction);
    UpdateToolTips();
}

void CListThumb::MoveItem(int from, int to)
{
    QMutexLocker locker(mutex);
    // Only the order moves; records keep their indices. Each step is kept in moves for the report
    // that follows a drop.
    MoveRow(*order, from, to);
    moves.append(SDragDrop { from, to });
}

void CListThumb::RemoveAllItems()
{
    // All at once: one record at a time costs a pass over the order per record.
    QMutexLocker locker(mutex);
    if (type == TypePhotos) {
        // The photos' own thumbnails go with them; the host's strip stays.
        icons->resize(qMax<qsizetype>(0, icons->size() - loadedIcons));
        loadedIcons = 0;
    }
    records->clear();
    order->clear();
}

void CListThumb::RemoveSelectedItems(int row)
{
    QMutexLocker locker(mutex);
    if (row < 0 || row >= order->size())
        return;
    // row is a shown row; the order maps it to the record index r.
    const int r = order->takeAt(row);
    if (r < 0 || r >= records->size())
        return;
    const SThumbRecord removed = records->takeAt(r);
    // Records after r moved down by one, so order entries above r drop by one. Removing row 3 of
    // [2,0,3,1] takes record 1 and leaves [1,0,2].
    for (int &entry : *order) {
        if (entry > r)
            --entry;
    }
    // Only a done photo that owns its thumbnail gives its icon back; an icon the record does not
    // own stays in the list.
    if (type != TypePhotos || !removed.done || !removed.ownsIcon)
        return;
    if (removed.iconIndex >= 0 && removed.iconIndex < icons->size()) {
        icons->removeAt(removed.iconIndex);
        loadedIcons = qMax(0, loadedIcons - 1);
    }
    // Removing the icon shifts the later icons down by one, so every record pointing past it is
    // renumbered and its item set again. indexOf gives -1 for a record that has no row, which
    // SetItemIconLocked ignores.
    for (int i = 0; i < records->size(); ++i) {
        SThumbRecord &record = (*records)[i];
        if (record.iconIndex > removed.iconIndex) {
            --record.iconIndex;
            SetItemIconLocked(int(order->indexOf(i)));
        }
    }
}

void CListThumb::UpdateToolTips()
{
    QMutexLocker locker(mutex);
    // Only rows present both in the widget and in the order are touched.
    const int rows = qMin(count(), int(order->size()));
    for (int row = 0; row < rows; ++row) {
        const int r = order->at(row);
        if (r >= 0 && r < records->size())
            item(row)->setToolTip(records->at(r).toolTip);
    }
}

void CListThumb::AssignThumbnails()
{
    int size = 0;
    {
        QMutexLocker locker(mutex);
        size = int(records->size());
    }
    LogMessage(QStringLiteral("CListThumb::AssignThumbnails"),
        QStringLiteral("ptrListThumb->size(): ") + QString::number(size));
    // Every row is set again, and lastFirstVisible is reset so that the next tick looks at the
    // rows even without scrolling.
    SetItemIcons(0, count() - 1);
    lastFirstVisible = -1;
}

void CListThumb::SetItemIcon(int row)
{
    QMutexLocker locker(mutex);
    SetItemIconLocked(row);
}

void CListThumb::SetItemIcons(int first, int last)
{
    bool madeIcons = false;
    {
        QMutexLocker locker(mutex);
        for (int row = qMax(0, first); row <= last; ++row)
            madeIcons = SetItemIconLocked(row) || madeIcons;
    }
    // Items were laid out for the icons they had; a bigger thumbnail would overlap its
    // neighbours.
    if (madeIcons)
        scheduleDelayedItemsLayout();
}

bool CListThumb::SetItemIconLocked(int row)
{
    if (row < 0 || row >= count() || row >= order->size())
        return false;
    const int r = order->at(row);
    if (r < 0 || r >= records->size())
        return false;
    SThumbRecord &record = (*records)[r];
    const bool pending = record.thumbnailPending;
    // A thumbnail the loader left in the record becomes the icon at iconIndex here, on the GUI
    // thread, where QPixmap may be made. The image is then dropped, so it is converted only once.
    if (pending) {
        if (record.thumbnail && record.iconIndex >= 0 && record.iconIndex < icons->size()) {
            QPixmap pixmap = QPixmap::fromImage(*record.thumbnail);
            // With the whole ratio set, a thumbnail rendered at twice the pixels shows at its
            // logical size.
            pixmap.setDevicePixelRatio(WholeRatio(this));
            (*icons)[record.iconIndex] = QIcon(pixmap);
        }
        record.thumbnail.reset();
        record.thumbnailPending = false;
    }
    QListWidgetItem *listItem = item(row);
    listItem->setIcon(IconAt(record.iconIndex, record.ownsIcon));
    listItem->setToolTip(record.toolTip);
    // True only when a pending thumbnail was handled; SetItemIcons then lays the items out again.
    return pending;
}

QIcon CListThumb::IconAt(int index, bool ownsIcon) const
{
    // A record that does not own its icon may not reach the loader's thumbnails at the end. With
    // 10 icons and 4 loaded, it may use indices 0 to 5. An index out of range, or a null icon,
    // gives the placeholder.
    const int limit = int(icons->size()) - (ownsIcon ? 0 : loadedIcons);
    if (index >= 0 && index < limit && !icons->at(index).isNull())
        return icons->at(index);
    return placeholderIcon;
}

void CListThumb::GetVisibleRange(int &first, int &last)
{
    const int space = spacing();
    // The item at the top left of the view; -1 when there is none.
    first = row(itemAt(space, space));
    if (type == TypePhotoStrip) {
        const QRect contents = contentsRect();
        // The strip is a single row, so the items at its left and right edges bound the range. No
        // item at the right edge means the strip ends inside the view.
        first = row(itemAt(contents.left() + space, space));
        last = row(itemAt(contents.right() - space, space));
        if (last < 0)
            last = count() - 1;
    } else {
        const QRect area = viewport()->rect();
        QPoint point(space, space);
        int perRow = 0;
        bool toEnd = false;
        int steps = 0;
        // Each step jumps below the visual row at the point; a point on no item lands at
        // (space, space + 1) and ends the walk.
        while (steps < 100000) {
            const QRect rectangle = visualItemRect(itemAt(point));
            point = QPoint(space, rectangle.top() + rectangle.height() + 1 + space);
            ++steps;
            if (steps == 1) {
                // After the first step the point lies in the second visual row, so that row's
                // first item minus first gives the items per row. No item there means everything
                // from first on is taken as visible.
                QListWidgetItem *below = itemAt(point);
                if (below)
                    perRow = row(below) - first;
                else
                    toEnd = true;
            }
            if (!area.contains(point) || point == QPoint(space, space + 1))
                break;
        }
        // With first 0, 5 items per row and 3 steps, last is 0 - 1 + 15 = 14. The step that leaves
        // the view is counted, so the row cut by the bottom edge is included; the clamp below
        // keeps last within the items.
        last = toEnd ? count() - 1 : first - 1 + perRow * steps;
    }
    first = qMax(first, 0);
    last = qMin(last, count() - 1);
}

void CListThumb::ResetVisibleRange()
{
    lastFirstVisible = -1;
}

void CListThumb::TintImage(QImage &image, int percent)
{
    if (percent == 0 || image.isNull())
        return;
    // After conversion to ARGB32, each scan line is a plain array of QRgb values.
    if (image.format() != QImage::Format_ARGB32)
        image = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = line[x];
            // Fully transparent pixels and pure black pixels are left as they are.
            if (qAlpha(pixel) == 0 || (pixel & 0x00FFFFFF) == 0)
                continue;
            const QColor colour = QColor::fromRgba(pixel);
            const QColor changed
                = percent >= 1 ? colour.lighter(100 + percent) : colour.darker(100 - percent);
            line[x] = qRgba(changed.red(), changed.green(), changed.blue(), qAlpha(pixel));
        }
    }
}

void CListThumb::ThreadLoadIcons()
{
    // A hidden list asks for nothing.
    if (isHidden())
        return;
    int first = 0;
    int last = -1;
    bool allDone = true;
    {
        QMutexLocker locker(mutex);
        GetVisibleRange(first, last);
        // The range is worked out on each tick but acted on only when its first row has changed.
        // Setting lastFirstVisible to -1 elsewhere forces the next tick through.
        if (first == lastFirstVisible)
            return;
        lastFirstVisible = first;
        if (first < 0 || first >= count() || first >= order->size())
            return;
        allDone = RowsLoaded(*records, *order, first, last);
    }
    // When the visible rows are already loaded, or there is no loader, their icons are set here at
    // once instead.
    if (allDone || !thread) {
        SetItemIcons(first, last);
        return;
    }
    thread->firstRow = first;
    thread->lastRow = last;
    emit LoadThumbnails();
}

void CListThumb::OnThreadLoadComplete(int first, int last)
{
    // Reset, so that the next tick checks the visible rows again even without scrolling.
    lastFirstVisible = -1;
    SetItemIcons(first, last);
}

void CListThumb::RepaintView()
{
    viewport()->update();
}

void CListThumb::ThemeChanged(bool dark)
{
    darkTheme = dark;
    ReloadThemedImages();
    viewport()->update();
}

void CListThumb::ReloadThemedImages()
{
    overlays.ReloadThemed();
    placeholderIcon = QIcon(QPixmap::fromImage(imageCache->GetImage(PlaceholderName, true, true)));
}

void CListThumb::mousePressEvent(QMouseEvent *event)
{
    if (event->buttons() & Qt::LeftButton)
        emit Clicked();
    QListWidget::mousePressEvent(event);
}

void CListThumb::dragEnterEvent(QDragEnterEvent *event)
{
    // A drag carrying files is accepted on entry for every list type; dragMoveEvent and dropEvent
    // decide what follows.
    if (event->mimeData()->hasFormat(QStringLiteral("text/uri-list"))) {
        event->acceptProposedAction();
        return;
    }
    QListWidget::dragEnterEvent(event);
}

void CListThumb::dragMoveEvent(QDragMoveEvent *event)
{
    // An internal-move view refuses drags from outside; files may still land on the photos.
    if (type == TypePhotos && event->mimeData()->hasUrls() && event->source() != this) {
        event->acceptProposedAction();
        return;
    }
    QListWidget::dragMoveEvent(event);
}

void CListThumb::dropEvent(QDropEvent *event)
{
    if (type == TypePhotos && event->mimeData()->hasUrls()) {
        QStringList files;
        const QList<QUrl> urls = event->mimeData()->urls();
        // toLocalFile gives an empty string for a URL that is not a local file.
        for (const QUrl &url : urls)
            files.append(url.toLocalFile());
        // Sorted, so the host gets the files in name order whatever order the drag carried.
        std::sort(files.begin(), files.end());
        emit SignalDragDropFiles(files);
        event->acceptProposedAction();
        return;
    }

    QList<int> rows;
    const QList<QListWidgetItem *> selected = selectedItems();
    for (QListWidgetItem *selectedItem : selected)
        rows.append(row(selectedItem));
    // The selected rows go to BlockMoves in ascending order, with the target row, or count() when
    // the drop lands below the last item.
    std::sort(rows.begin(), rows.end());
    QListWidgetItem *target = itemAt(event->position().toPoint());
    // Cleared, so moves holds only this drop's steps, which MoveItem appends.
    moves.clear();
    for (const SDragDrop &step : BlockMoves(rows, target ? row(target) : count()))
        MoveItem(step.from, step.to);
    lastFirstVisible = -1;
    if (type == TypePhotos) {
        emit SignalDragDropPanel1(moves);
        if (viewMode() == QListView::IconMode)
            repaintTimer.start(100);
    } else if (type == TypeFilters) {
        emit SignalDragDropPanel2(moves);
    }
    // The host rebuilds its items from the moves; a move action reported back to the drag
    // would make the view delete the dragged items itself.
    event->setDropAction(Qt::IgnoreAction);
    event->accept();
}

void CListThumb::paintEvent(QPaintEvent *event)
{
    {
        // The overlay painter ends with its scope before QListWidget paints the same viewport,
        // since a paint device takes one active painter at a time.
        QPainter painter(viewport());
        CViewOverlays::SArea area;
        area.width = viewport()->width();
        area.height = viewport()->height();
        // The width of a visible vertical scroll bar is passed, so the overlays can leave room for
        // it.
        area.rightInset = verticalScrollBar()->isVisible() ? verticalScrollBar()->width() : 0;
        overlays.Paint(painter, area, count() > 0);
    }
    QListWidget::paintEvent(event);
}
