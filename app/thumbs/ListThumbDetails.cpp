/*
 * Shows photo records as rows of a details table, where records, row order and icons are shared
 * with a loader thread under mutex, and order maps each row to a record index. Cells exist only
 * for rows near the view: FillRows copies what it needs under the lock and sets the cells after
 * releasing it, and scrolling, resizing, showing and a one-second timer keep those rows filled.
 * The timer also asks the loader for thumbnails of newly visible rows, and the loader's completion
 * signal refills them. Header clicks sort order by keys parsed from the shown text, first waiting
 * in a local event loop while the loader still lacks the needed values. Drops either add local
 * files or move the selected rows, and the host learns of both through signals.
 */
#include "ListThumbDetails.h"

#include "ImageCache.h"
#include "ListThumbLoader.h"
#include "Settings.h"
#include "ThemeNotifier.h"

#include <QApplication>
#include <QCursor>
#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QEventLoop>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QScrollBar>
#include <QSignalMapper>
#include <QUrl>
#include <QtNumeric>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>

namespace {

// Written by the destructor and read back by RestoreHeader.
const QString HeaderStateKey = QStringLiteral("Settings/ListThumbDetails.HorizontalHeader.State");
const QString PlaceholderName = QStringLiteral("Thumb-Placeholder.png");

// Indexed by logical column, in the order of the header labels set in the constructor.
constexpr int DefaultWidths[CListThumbDetails::ColumnCount]
    = { 150, 60, 100, 80, 70, 230, 120, 60, 70, 60, 60, 80, 130, 60 };
// Columns from F-stop onward start hidden in the default layout.
constexpr int FirstHiddenColumn = CListThumbDetails::ColumnFStop;
constexpr int RowHeight = 25;

// Truncates a fractional ratio and never goes below 1: a ratio of 1.5 gives 1, and 2.0 gives 2.
int WholeRatio(const QWidget *widget)
{
    return qMax(1, int(widget->devicePixelRatioF()));
}

// "4000 x 3000" -> 12000000; a side that does not parse counts 0.
qint64 ProductKey(const QString &text)
{
    // The last 'x' splits the sides; text without an 'x' sorts as 0.
    const int x = int(text.lastIndexOf(QLatin1Char('x')));
    if (x < 0)
        return 0;
    const qint64 width = text.left(x).trimmed().toLongLong();
    const qint64 height = text.mid(x + 1).trimmed().toLongLong();
    qint64 product = 0;
    // An overflowing product saturates: to the lowest value when the signs differ, otherwise to
    // the highest.
    if (qMulOverflow(width, height, &product))
        return (width < 0) != (height < 0) ? std::numeric_limits<qint64>::min()
                                           : std::numeric_limits<qint64>::max();
    return product;
}

double NumberKey(const QString &text)
{
    // Text that is not a number converts to 0.
    const double value = text.trimmed().toDouble();
    // A NaN would break the ordering the sort relies on.
    return std::isfinite(value) ? value : 0.0;
}

// Only a's kind is checked: the keys of one sort are all built for the same column.
bool KeyLess(const CListThumbDetails::SSortKey &a, const CListThumbDetails::SSortKey &b)
{
    using Kind = CListThumbDetails::SSortKey::Kind;
    switch (a.kind) {
    case Kind::Text:
        return a.text < b.text;
    case Kind::Integer:
        return a.integer < b.integer;
    case Kind::Real:
        return a.real < b.real;
    }
    return false;
}

// Restores the wait cursor on every way out of the wait.
struct SWaitCursor
{
    // The override cursor set here is undone by the destructor, however the enclosing scope is
    // left.
    SWaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~SWaitCursor() { QApplication::restoreOverrideCursor(); }
    SWaitCursor(const SWaitCursor &) = delete;
    SWaitCursor &operator=(const SWaitCursor &) = delete;
};

} // namespace

CListThumbDetails::CListThumbDetails(QWidget *parent)
    : QTableWidget(parent)
    , imageCache(CImageCache::instance())
{
    qRegisterMetaType<ListDragDrop>("ListDragDrop");
    // -1 matches no top row, so the next timer tick acts.
    lastFirstVisible = -1;
    // Shown in place of an icon for rows whose icon is missing or not yet usable.
    placeholderIcon = QIcon(QPixmap::fromImage(imageCache->GetImage(PlaceholderName, true, true)));

    // Cells are made as rows come into view.
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, [this]() {
        RepaintView();
        FillRowsAround(Fill::Missing);
    });
    connect(horizontalScrollBar(), &QScrollBar::valueChanged, this, [this]() { RepaintView(); });

    setColumnCount(ColumnCount);
    setHorizontalHeaderLabels({ tr("Name"), tr("Type"), tr("Date Taken"), tr("Dimensions"),
        tr("Size"), tr("Location"), tr("Camera"), tr("F-stop"), tr("Exposure"), tr("ISO"),
        tr("DPI"), tr("Color"), tr("Coordinates"), tr("Altitude") });
    // Runs after the column count is set, so a saved state can be checked against ColumnCount.
    RestoreHeader();

    verticalHeader()->hide();
    verticalHeader()->setDefaultSectionSize(RowHeight);

    QHeaderView *header = horizontalHeader();
    header->setSortIndicatorShown(true);
    header->setSectionsMovable(true);
    header->setContextMenuPolicy(Qt::CustomContextMenu);
    // Section -1: no column shows a sort arrow until one is clicked.
    header->setSortIndicator(-1, Qt::AscendingOrder);
    connect(header, &QHeaderView::sectionClicked, this, &CListThumbDetails::SortByColumn);
    connect(header, &QHeaderView::customContextMenuRequested, this,
        &CListThumbDetails::HorizontalHeaderRightClick);

    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setContextMenuPolicy(Qt::CustomContextMenu);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setDragDropMode(QAbstractItemView::InternalMove);
    setDragDropOverwriteMode(true);
    // Drops default to doing nothing to the rows; dropEvent reports moves to the host instead.
    setDefaultDropAction(Qt::IgnoreAction);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    setShowGrid(false);

    connect(CThemeNotifier::instance(), &CThemeNotifier::ThemeChanged, this,
        &CListThumbDetails::ThemeChanged, Qt::UniqueConnection);
}

CListThumbDetails::~CListThumbDetails()
{
    // Keeps the column order, widths and hidden columns for the next table.
    WriteSettingBytes(HeaderStateKey, horizontalHeader()->saveState());
}

void CListThumbDetails::RestoreHeader()
{
    QHeaderView *header = horizontalHeader();
    const QByteArray state = ReadSettingBytes(HeaderStateKey, QByteArray());
    // A state that hides every column would leave nothing to right-click to get them back.
    if (!state.isEmpty() && header->restoreState(state) && header->count() == ColumnCount
        && header->hiddenSectionCount() < ColumnCount)
        return;
    // Default layout: each logical column goes back to its own visual place, with its default
    // width and default visibility.
    for (int column = 0; column < ColumnCount; ++column) {
        header->moveSection(header->visualIndex(column), column);
        header->setSectionHidden(column, column >= FirstHiddenColumn);
        header->resizeSection(column, DefaultWidths[column]);
    }
}

// Maps a logical column to the record field it shows; out-of-range columns give null. FillRows
// asks only for 0 to ColumnCount - 1, so it never gets null.
QString SThumbRecord::*CListThumbDetails::ColumnField(int column)
{
    static QString SThumbRecord::*const fields[ColumnCount]
        = { &SThumbRecord::baseName, &SThumbRecord::type, &SThumbRecord::dateTaken,
              &SThumbRecord::dimensions, &SThumbRecord::sizeText, &SThumbRecord::folder,
              &SThumbRecord::camera, &SThumbRecord::fNumber, &SThumbRecord::exposure,
              &SThumbRecord::iso, &SThumbRecord::resolution, &SThumbRecord::colorSpace,
              &SThumbRecord::coordinates, &SThumbRecord::altitude };
    return column >= 0 && column < ColumnCount ? fields[column] : nullptr;
}

// Tells which value a column needs from the loader: name, type and location come from the path,
// size from the file size, and the rest from the photo details. Out-of-range columns count as
// path, so no wait is made for them.
CListThumbDetails::Source CListThumbDetails::ColumnSource(int column)
{
    if (column < 0 || column >= ColumnCount || column == ColumnName || column == ColumnType
        || column == ColumnLocation)
        return Source::Path;
    return column == ColumnSize ? Source::FileSize : Source::Photo;
}

// Parses the text shown in a column back into a number where it holds one, so that '900.00 KB'
// sorts below '1.50 MB'.
CListThumbDetails::SSortKey CListThumbDetails::SortKey(const SThumbRecord &record, int column)
{
    SSortKey key;
    const auto field = ColumnField(column);
    if (!field)
        return key;
    const QString &text = record.*field;
    switch (column) {
    case ColumnDimensions:
    case ColumnDpi:
        key.integer = ProductKey(text);
        break;
    case ColumnSize: {
        // Kilobytes: "900.00 KB" -> 900, "1.50 MB" -> 1536, "N/A" -> 0.
        const QString lower = text.toLower();
        key.kind = SSortKey::Kind::Real;
        // Drops the last three characters, the unit with its space; 'N/A' leaves nothing and gives
        // 0.
        key.real = NumberKey(lower.left(qMax(0, int(lower.size()) - 3)));
        if (lower.endsWith(QLatin1String("mb")))
            key.real *= 1024.0;
        break;
    }
    case ColumnFStop: // "f/2.8"
        key.kind = SSortKey::Kind::Real;
        // Skips 'f/': 'f/2.8' gives 2.8.
        key.real = NumberKey(text.mid(2));
        break;
    case ColumnExposure: // "1/125 sec"
        key.kind = SSortKey::Kind::Real;
        // Skips '1/' and ' sec': '1/125 sec' gives 125.
        key.real = NumberKey(text.mid(2).remove(QStringLiteral(" sec")));
        break;
    case ColumnIso: // "ISO-400"
        // Skips 'ISO-': 'ISO-400' gives 400.
        key.integer = text.mid(4).trimmed().toLongLong();
        break;
    case ColumnAltitude: // "-12.5 m"
        key.kind = SSortKey::Kind::Real;
        // Drops ' m': '-12.5 m' gives -12.5.
        key.real = NumberKey(text.left(qMax(0, int(text.size()) - 2)));
        break;
    case ColumnColor:
        // Colour names keep their case; other text columns compare in lower case.
        key.kind = SSortKey::Kind::Text;
        key.text = text;
        break;
    default:
        key.kind = SSortKey::Kind::Text;
        key.text = text.toLower();
        break;
    }
    return key;
}

// Queued connections because the loader's slots run in its own thread; UniqueConnection makes a
// repeated call harmless. The timer then checks every 1000 ms whether the top row has changed.
void CListThumbDetails::InitThread()
{
    if (!thread)
        return;
    const auto queued = Qt::ConnectionType(Qt::QueuedConnection | Qt::UniqueConnection);
    connect(this, &CListThumbDetails::LoadThumbnails, thread, &CListThumbLoader::LoadThumbnails,
        queued);
    connect(thread, &CListThumbLoader::OnThreadLoadComplete, this,
        &CListThumbDetails::OnThreadLoadComplete, queued);
    connect(&iconTimer, &QTimer::timeout, this, &CListThumbDetails::ThreadLoadIcons,
        Qt::UniqueConnection);
    iconTimer.start(1000);
}

void CListThumbDetails::AddOverlayImage(
    const QString &imageName, bool themed, int x, int y, bool always, int alignment)
{
    overlays.AddImage(imageName, themed, x, y, always, alignment);
    // Repaints so the new overlay shows at once.
    viewport()->update();
}

void CListThumbDetails::AddOverlayText(
    const QString &text, int y, bool always, const QFont &font, const QColor &colour)
{
    overlays.AddText(text, y, always, font, colour);
    viewport()->update();
}

void CListThumbDetails::RefreshAllRows()
{
    if (!mutex)
        return;
    int rows = 0;
    {
        QMutexLocker locker(mutex);
        // The row count follows order, read under the lock.
        rows = int(order->size());
    }
    // Rows without cells are filled when they come into view.
    clearContents();
    setRowCount(rows);
    // Forces the next timer tick to look at the visible rows again.
    lastFirstVisible = -1;
    FillRowsAround(Fill::Missing);
}

void CListThumbDetails::SetDetailsMode()
{
    // Icons are as tall as a row, 25 pixels.
    setIconSize(QSize(RowHeight, RowHeight));
    UpdateToolTips();
}

void CListThumbDetails::UpdateToolTips()
{
    if (!mutex)
        return;
    // The tips are collected under the lock and set after it is released, as FillRows does with
    // its cells.
    QList<QPair<int, QString>> tips;
    {
        QMutexLocker locker(mutex);
        const int rows = qMin(rowCount(), int(order->size()));
        for (int row = 0; row < rows; ++row) {
            // Rows without cells or with an index outside records get no tip.
            const int r = order->at(row);
            if (item(row, 0) && r >= 0 && r < records->size())
                tips.append({ row, records->at(r).toolTip });
        }
    }
    for (const auto &[row, tip] : std::as_const(tips)) {
        for (int column = 0; column < ColumnCount; ++column) {
            if (QTableWidgetItem *cell = item(row, column))
                cell->setToolTip(tip);
        }
    }
}

void CListThumbDetails::ResetVisibleRange()
{
    lastFirstVisible = -1;
}

void CListThumbDetails::SetRowData(int row)
{
    // Fills the row whether or not its cells exist yet.
    FillRows(row, row, Fill::All);
}

// Fills one screen of rows above and below the view: with rows 10 to 29 shown, rows 0 to 49 are
// filled.
void CListThumbDetails::FillRowsAround(Fill which)
{
    // A hidden table has no rows in view (its showEvent fills them).
    if (!isVisible())
        return;
    int first = -1;
    int last = -1;
    GetVisibleRange(first, last);
    if (first < 0)
        return;
    const int screen = last - first + 1;
    FillRows(qMax(0, first - screen), qMin(rowCount() - 1, last + screen), which);
}

void CListThumbDetails::FillRows(int first, int last, Fill which)
{
    // Missing fills only rows without cells, Existing only rows that have them, All both.
    if (!mutex || first > last)
        return;
    struct SRowData
    {
        int row;
        SThumbRecord record;
        QIcon icon;
    };
    QList<SRowData> fills;
    {
        QMutexLocker locker(mutex);
        // loaded is read from the loader under the same lock; 0 without a loader.
        const int loaded = thread && thread->loadedIcons ? *thread->loadedIcons : 0;
        // Clamped to both the table's rows and order's size, which may differ while rows are being
        // rebuilt.
        const int end = qMin(qMin(last, rowCount() - 1), int(order->size()) - 1);
        for (int row = qMax(0, first); row <= end; ++row) {
            const bool hasCells = item(row, 0) != nullptr;
            if ((which == Fill::Missing && hasCells) || (which == Fill::Existing && !hasCells))
                continue;
            const int r = order->at(row);
            if (r < 0 || r >= records->size())
                continue;
            SThumbRecord &record = (*records)[r];
            // A thumbnail the loader left becomes the shared icon here, in the GUI thread.
            if (record.thumbnailPending) {
                if (record.thumbnail && record.iconIndex >= 0 && record.iconIndex < icons->size()) {
                    QPixmap pixmap = QPixmap::fromImage(*record.thumbnail);
                    // The device ratio is truncated by WholeRatio, so on a 1.5 screen the pixmap
                    // is marked 1.
                    pixmap.setDevicePixelRatio(WholeRatio(this));
                    (*icons)[record.iconIndex] = QIcon(pixmap);
                }
                // The image is released and the flag cleared even when the index is out of range,
                // so the row is not converted again.
                record.thumbnail.reset();
                record.thumbnailPending = false;
            }
            // Records that do not own their icon may use only indices below icons->size() -
            // loaded: with 100 icons and 20 loaded, index 80 and up gets the placeholder.
            const int limit = int(icons->size()) - (record.ownsIcon ? 0 : loaded);
            const bool hasIcon = record.iconIndex >= 0 && record.iconIndex < limit
                && !icons->at(record.iconIndex).isNull();
            // The record is copied, so the cells can be set after the lock is released.
            fills.append({ row, record, hasIcon ? icons->at(record.iconIndex) : placeholderIcon });
        }
    }
    // The cells are set without the lock: their change signals reach the host's slots.
    for (const SRowData &fill : std::as_const(fills)) {
        for (int column = 0; column < ColumnCount; ++column) {
            QTableWidgetItem *cell = item(fill.row, column);
            if (!cell) {
                cell = new QTableWidgetItem;
                cell->setFlags(cell->flags() & ~Qt::ItemIsEditable);
                // Name and location read left to right; the other columns are centred.
                cell->setTextAlignment(column == ColumnName || column == ColumnLocation
                        ? Qt::Alignment(Qt::AlignLeft | Qt::AlignVCenter)
                        : Qt::Alignment(Qt::AlignCenter));
                setItem(fill.row, column, cell);
            }
            cell->setText(fill.record.*ColumnField(column));
            cell->setToolTip(fill.record.toolTip);
        }
        QTableWidgetItem *first = item(fill.row, ColumnName);
        // An unchanged icon is not set again, sparing a repaint of the cell.
        if (first->icon().cacheKey() != fill.icon.cacheKey())
            first->setIcon(fill.icon);
    }
}

// The top row is the one under the viewport's first pixel line; the last is the one under its
// bottom line, or the last row when the rows end above it. An empty table gives -1 for both.
void CListThumbDetails::GetVisibleRange(int &first, int &last) const
{
    first = rowAt(0);
    if (first < 0 || rowCount() == 0) {
        first = -1;
        last = -1;
        return;
    }
    last = rowAt(viewport()->height() - 1);
    if (last < 0)
        last = rowCount() - 1;
}

// Timer tick: fills rows near the view, then acts only when the top row has changed. If every
// visible row is already loaded, or there is no loader, the rows are filled here; otherwise the
// loader is asked for them.
void CListThumbDetails::ThreadLoadIcons()
{
    if (isHidden() || !mutex)
        return;
    FillRowsAround(Fill::Missing);
    int first = -1;
    int last = -1;
    GetVisibleRange(first, last);
    bool allDone = true;
    {
        QMutexLocker locker(mutex);
        // The same top row as last time skips the work until something resets lastFirstVisible to
        // -1.
        if (first == lastFirstVisible)
            return;
        lastFirstVisible = first;
        if (first < 0 || first >= rowCount() || first >= order->size())
            return;
        allDone = RowsLoaded(*records, *order, first, last);
    }
    if (allDone || !thread) {
        FillRows(first, last, Fill::All);
        return;
    }
    // Set before the queued signal, so the loader reads this range when it handles it.
    thread->firstRow = first;
    thread->lastRow = last;
    emit LoadThumbnails();
}

void CListThumbDetails::OnThreadLoadComplete(int first, int last)
{
    // Reset so the next tick checks the visible rows again, even if the top row is the same.
    lastFirstVisible = -1;
    FillRows(first, last, Fill::Existing);
    FillRowsAround(Fill::Missing);
}

// True only while the loader runs and some record not marked done still lacks the value; path
// columns never wait.
bool CListThumbDetails::ValuesMissing(Source source) const
{
    if (source == Source::Path || !thread || !thread->isRunning() || !mutex)
        return false;
    QMutexLocker locker(mutex);
    for (const SThumbRecord &record : std::as_const(*records)) {
        // A record the host marked done is never read by the loader.
        const bool read = source == Source::FileSize ? record.sizeRead : record.detailsRead;
        if (!read && !record.done)
            return true;
    }
    return false;
}

// Runs a local event loop until the loader reports the values complete, the table is destroyed, or
// the 100 ms poll finds the values present or an object gone. Events keep flowing during the wait,
// so header clicks land in SortByColumn and are held in pendingSortColumn. Returns false when the
// table or the loader is gone.
bool CListThumbDetails::WaitForLoader(Source source)
{
    QPointer<CListThumbDetails> self(this);
    QPointer<CListThumbLoader> loader(thread);
    QEventLoop loop;
    {
        SWaitCursor cursor;
        waitingForLoader = true;
        if (source == Source::FileSize)
            connect(thread, &CListThumbLoader::SizesComplete, &loop, &QEventLoop::quit,
                Qt::QueuedConnection);
        else
            connect(thread, &CListThumbLoader::DetailsComplete, &loop, &QEventLoop::quit,
                Qt::QueuedConnection);
        // A table destroyed during the wait ends the wait as well.
        connect(this, &QObject::destroyed, &loop, &QEventLoop::quit);
        // The loader may have finished just before the wait began: look again now and then.
        QTimer poll;
        connect(&poll, &QTimer::timeout, &loop, [&]() {
            if (!self || !loader || !ValuesMissing(source))
                loop.quit();
        });
        poll.start(100);
        loop.exec();
    }
    if (!self)
        return false;
    waitingForLoader = false;
    // Without its loader the icon list, and the records with it, are gone.
    return !loader.isNull();
}

void CListThumbDetails::SortByColumn(int column)
{
    if (!mutex)
        return;
    // A click while waiting changes what is sorted once the wait ends.
    if (waitingForLoader) {
        pendingSortColumn = column;
        return;
    }
    // A click during the wait for the sizes may name a photo detail: that is waited for next.
    Source waited = Source::Path;
    // Waits at most once per source. A click on Size waits for the file sizes; if F-stop is
    // clicked meanwhile, the loop runs again and waits for the photo details before sorting by
    // F-stop.
    while (ColumnSource(column) != waited && ValuesMissing(ColumnSource(column))) {
        waited = ColumnSource(column);
        pendingSortColumn = column;
        if (!WaitForLoader(waited))
            return;
        column = pendingSortColumn;
    }
    // No click is held any more, so the next click sorts at once.
    pendingSortColumn = -1;
    SortRows(column);
}

void CListThumbDetails::SortRows(int column)
{
    QMutexLocker locker(mutex);
    // The direction comes from the header's sort indicator.
    const bool ascending = horizontalHeader()->sortIndicatorOrder() == Qt::AscendingOrder;
    const int rows = int(order->size());
    QList<SSortKey> keys(rows);
    for (int row = 0; row < rows; ++row) {
        const int r = order->at(row);
        if (r >= 0 && r < records->size())
            keys[row] = SortKey(records->at(r), column);
    }
    QList<int> sorted(rows);
    // sorted holds old row positions: keys c, a, b ascending give 1, 2, 0, and the new order is
    // old rows 1, 2 and 0.
    std::iota(sorted.begin(), sorted.end(), 0);
    // std::sort is not stable, so rows with equal keys may end up in any order.
    std::sort(sorted.begin(), sorted.end(), [&keys, ascending](int a, int b) {
        return ascending ? KeyLess(keys[a], keys[b]) : KeyLess(keys[b], keys[a]);
    });
    QList<int> newOrder;
    newOrder.reserve(rows);
    for (int row : std::as_const(sorted))
        newOrder.append(order->at(row));
    *order = newOrder;
    locker.unlock();
    // Outside the lock: a host connected directly may well take it.
    emit SignalSort(sorted);
}

void CListThumbDetails::MoveItem(int from, int to)
{
    // Both the order change and the recorded move happen under the lock.
    QMutexLocker locker(mutex);
    MoveRow(*order, from, to);
    moves.append(SDragDrop { from, to });
}

// Rows from every selection range, ascending and without duplicates.
QList<int> CListThumbDetails::SelectedRows() const
{
    QList<int> rows;
    const QItemSelection selection = selectionModel()->selection();
    for (const QItemSelectionRange &range : selection) {
        for (int row = range.top(); row <= range.bottom(); ++row)
            rows.append(row);
    }
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    return rows;
}

// Makes row the only selected row and its current index, and scrolls to it.
void CListThumbDetails::SelectOnly(int row)
{
    // A shown column, so that the current index can be scrolled to.
    int column = 0;
    QHeaderView *header = horizontalHeader();
    for (int visual = 0; visual < header->count(); ++visual) {
        const int logical = header->logicalIndex(visual);
        if (!header->isSectionHidden(logical)) {
            column = logical;
            break;
        }
    }
    const QModelIndex index = model()->index(row, column);
    selectionModel()->setCurrentIndex(
        index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    scrollTo(index);
}

void CListThumbDetails::HorizontalHeaderRightClick(const QPoint &position)
{
    Q_UNUSED(position); // the menu opens at the cursor
    // One checkable entry per column in logical order, checked while it is shown; the mapper turns
    // each entry into its column number.
    QMenu menu(this);
    QSignalMapper mapper;
    for (int column = 0; column < ColumnCount; ++column) {
        QAction *action = menu.addAction(model()->headerData(column, Qt::Horizontal).toString());
        action->setCheckable(true);
        action->setChecked(!isColumnHidden(column));
        connect(action, &QAction::triggered, &mapper, qOverload<>(&QSignalMapper::map));
        mapper.setMapping(action, column);
    }
    connect(&mapper, &QSignalMapper::mappedInt, this, &CListThumbDetails::HorizontalHeaderClicked);
    menu.exec(QCursor::pos());
}

// Shows a hidden column, or hides a shown one.
void CListThumbDetails::HorizontalHeaderClicked(int index)
{
    if (index < 0 || index >= ColumnCount)
        return;
    if (isColumnHidden(index)) {
        showColumn(index);
        return;
    }
    // The last shown column stays.
    if (ColumnCount - horizontalHeader()->hiddenSectionCount() < 2)
        return;
    hideColumn(index);
}

void CListThumbDetails::RepaintView()
{
    viewport()->update();
}

void CListThumbDetails::ThemeChanged(bool darkTheme)
{
    // Themed overlay images and the placeholder are reloaded for the new theme.
    dark = darkTheme;
    overlays.ReloadThemed();
    placeholderIcon = QIcon(QPixmap::fromImage(imageCache->GetImage(PlaceholderName, true, true)));
    viewport()->update();
}

void CListThumbDetails::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        emit Clicked();
    QTableWidget::mousePressEvent(event);
}

void CListThumbDetails::keyPressEvent(QKeyEvent *event)
{
    // Home and End select only the first or last row, instead of the default key handling; an
    // empty table ignores them.
    if (event->key() == Qt::Key_Home || event->key() == Qt::Key_End) {
        if (rowCount() > 0)
            SelectOnly(event->key() == Qt::Key_Home ? 0 : rowCount() - 1);
        event->accept();
        return;
    }
    QTableWidget::keyPressEvent(event);
}

void CListThumbDetails::paintEvent(QPaintEvent *event)
{
    {
        // The hints are placed on the whole view, above the header's height.
        QPainter painter(viewport());
        CViewOverlays::SArea area;
        area.width = width();
        area.height = height();
        area.shiftUp = horizontalHeader()->height();
        area.rightInset = verticalScrollBar()->isVisible() ? verticalScrollBar()->width() : 0;
        area.bottomInset
            = horizontalScrollBar()->isVisible() ? horizontalScrollBar()->height() : 0;
        overlays.Paint(painter, area, rowCount() > 0);
    }
    QTableWidget::paintEvent(event);
}

void CListThumbDetails::dragEnterEvent(QDragEnterEvent *event)
{
    // A file list from outside is accepted on entry.
    if (event->mimeData()->hasFormat(QStringLiteral("text/uri-list"))) {
        event->acceptProposedAction();
        return;
    }
    QTableWidget::dragEnterEvent(event);
}

void CListThumbDetails::dragMoveEvent(QDragMoveEvent *event)
{
    // An internal-move view refuses drags from elsewhere; files may still land here.
    if (event->mimeData()->hasUrls() && event->source() != this) {
        event->acceptProposedAction();
        return;
    }
    QTableWidget::dragMoveEvent(event);
}

void CListThumbDetails::dropEvent(QDropEvent *event)
{
    if (event->mimeData()->hasUrls()) {
        // The file paths are sorted before the host gets them.
        QStringList files;
        const QList<QUrl> urls = event->mimeData()->urls();
        for (const QUrl &url : urls) {
            // A web link has no local path to add.
            if (url.isLocalFile())
                files.append(url.toLocalFile());
        }
        std::sort(files.begin(), files.end());
        if (!files.isEmpty())
            emit SignalDragDropFiles(files);
        event->acceptProposedAction();
        return;
    }

    // The selected rows move before the row under the cursor, or to the end when dropped below the
    // last row.
    const QList<int> rows = SelectedRows();
    const int under = rowAt(event->position().toPoint().y());
    const int target = under >= 0 ? under : rowCount();
    // Filled by MoveItem for this drop only.
    moves.clear();
    for (const SDragDrop &step : BlockMoves(rows, target))
        MoveItem(step.from, step.to);
    // Forces the next timer tick to refill the visible rows.
    lastFirstVisible = -1;
    // The host finds the moved block from the first move: a drop with nothing selected is
    // no move at all.
    if (!moves.isEmpty())
        emit SignalDragDropPanel1(moves);
    // The host rebuilds the rows from the moves; a move action reported back to the drag
    // would make the view remove the dragged rows itself.
    event->setDropAction(Qt::IgnoreAction);
    event->accept();
}

void CListThumbDetails::resizeEvent(QResizeEvent *event)
{
    // The base resize runs first, so the visible range is taken from the new viewport size.
    QTableWidget::resizeEvent(event);
    FillRowsAround(Fill::Missing);
}

void CListThumbDetails::showEvent(QShowEvent *event)
{
    // The base show runs first, so isVisible is true when FillRowsAround checks it.
    QTableWidget::showEvent(event);
    FillRowsAround(Fill::Missing);
}
