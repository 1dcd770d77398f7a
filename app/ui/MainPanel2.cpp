/*
 * Runs the second step of the program: building a chain of image filters, showing the photos of
 * step 1 in a thumbnail strip, previewing the current photo filtered or unfiltered on a two-page
 * stack, and previewing the name a photo would be renamed to. Filter edits go to the shared filter
 * list first; RefreshFiltersList then rebuilds the chain widget from that list, and EndEdit
 * schedules new previews and emits the change signals. Single-shot timers with queued connections
 * delay the heavy work, so a burst of selections, edits or resizes leads to one preview. Init must
 * run after the constructor and before any preview, because it links the preview controls to their
 * labels and loads the icon grid that AddFilterItem indexes. Photo dates are read asynchronously
 * by the date reader, whose answer in TakePhotoDate updates the rename preview.
 */
#include "MainPanel2.h"
#include "ui_MainPanel2.h"

#include "BalloonPath.h"
#include "DialogFilterSelection.h"
#include "FilterPages.h"
#include "FilterSettings.h"
#include "FiltersEnum.h"
#include "FormatsEnum.h"
#include "HardwareProfile.h"
#include "ImageCache.h"
#include "ListFilters.h"
#include "ListThumbThread.h"
#include "PhotoInfoReader.h"
#include "Settings.h"
#include "StatesList.h"
#include "TextWidget.h"
#include "Trace.h"
#include "UserProfile.h"
#include "WidgetPlacement.h"

#include <QKeyEvent>
#include <QMenu>
#include <QMessageBox>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStyle>

#include <algorithm>

namespace {

const QString ShowPreviewKey = QStringLiteral("GUI/Step2.ShowPreview");
const QString FilterIconsName = QStringLiteral("Icons-Filters-32.png");

constexpr int CurrentPreviewDelayMs = 500;
constexpr int AllPreviewsDelayMs = 2000;
constexpr int CleanUpRetryMs = 100;
constexpr int ResizeDelayMs = 200;
constexpr int TipShowDelayMs = 2000;
constexpr int TipHideDelayMs = 15000;
constexpr int TipLaunches = 3; // the tips show in the first two starts

// One runner for the whole program, kept in a function-local static and set through
// SetRenameDialogRunner. While it is empty, the Custom button is disabled in Init and choosing the
// Template preset is undone in on_comboPreset_activated.
CMainPanel2::RenameDialogRunner &RenameRunnerSlot()
{
    static CMainPanel2::RenameDialogRunner runner;
    return runner;
}

} // namespace

void CMainPanel2::SetRenameDialogRunner(RenameDialogRunner runner)
{
    RenameRunnerSlot() = std::move(runner);
}

CMainPanel2::CMainPanel2(QWidget *parent)
    : CStepPanel(parent)
    , form(std::make_unique<Ui::CMainPanel2>())
    , profile(CUserProfile::instance())
    , photoList(CListImages::instance())
    , filters(CListFilters::instance())
    , formats(CFormatsEnum::instance())
    , catalogue(CFiltersEnum::instance())
    , states(CStatesList::instance())
    , hardware(CHardwareProfile::instance())
    , imageCache(CImageCache::instance())
    , dateReader(new CPhotoInfoReader(this))
{
    LogMessage(QStringLiteral("CMainPanel2::CMainPanel2"));
    // The reader is parented to the panel. Each answer arrives in TakePhotoDate, which drops
    // answers for any path other than the one last asked for.
    connect(dateReader, &CPhotoInfoReader::Answered, this, &CMainPanel2::TakePhotoDate);
    form->setupUi(this);
    addFilterTip = new CTextWidget(this);
    addFilterTip->hide();
    step3Tip = new CTextWidget(this);
    step3Tip->hide();
    form->retranslateUi(this);
    WidenToFitText({ form->buttonAddFilter, form->buttonRemoveFilters, form->buttonEditFilters });
    WidenToFitText({ form->buttonSwitchView });
    // Through the other page and back, so that the page shown is set up once.
    QStackedWidget *stack = form->stackedWidget;
    const int shown = stack->currentIndex();
    // Each switch reaches on_stackedWidget_currentChanged, which returns at once here because the
    // preview labels are only linked in Init.
    stack->setCurrentIndex(shown == 0 ? 1 : 0);
    stack->setCurrentIndex(shown);
}

CMainPanel2::~CMainPanel2()
{
    // Only sets the loader's stop flag; see StopThreads.
    StopThreads();
}

void CMainPanel2::Init()
{
    LogMessage(QStringLiteral("CMainPanel2::Init"));
    const bool dark = profile->IsDarkTheme();
    // Runs before the chain is filled, because LoadButtonIcons (called from ThemeChanged) sets
    // filterIconColumns, which AddFilterItem uses to pick each filter's icon.
    ThemeChanged(dark);

    // Only these four are single-shot. The tip timers need not be, because each tip slot stops its
    // own timer when it runs.
    for (QTimer *timer : { &currentPreviewTimer, &allPreviewsTimer, &cleanUpTimer, &resizeTimer })
        timer->setSingleShot(true);
    // Queued, so each timeout is handled in a later pass of the event loop rather than inside the
    // code that started the timer.
    const auto queued = Qt::QueuedConnection;
    connect(
        &currentPreviewTimer, &QTimer::timeout, this, &CMainPanel2::StartCurrentPreview, queued);
    connect(&allPreviewsTimer, &QTimer::timeout, this, &CMainPanel2::StartAllPreviews, queued);
    connect(
        &cleanUpTimer, &QTimer::timeout, this, [this]() { CleanUp(cleanFiltered); }, queued);
    connect(&resizeTimer, &QTimer::timeout, this, &CMainPanel2::OnTimerResizePreview, queued);
    connect(&hideAddFilterTipTimer, &QTimer::timeout, this, &CMainPanel2::MakeAddFilterTipInvisible,
        queued);
    connect(
        &hideStep3TipTimer, &QTimer::timeout, this, &CMainPanel2::MakeStep3TipInvisible, queued);
    connect(&showAddFilterTipTimer, &QTimer::timeout, this, &CMainPanel2::ShowAddFilterTip, queued);
    connect(&showStep3TipTimer, &QTimer::timeout, this, &CMainPanel2::ShowStep3Tip, queued);
    CControlImage *filtered = form->scrollImageFilters;
    CControlImage *original = form->scrollImageOriginal;
    for (CControlImage *preview : { filtered, original }) {
        connect(
            preview, &CControlImage::UpdateZoomPercent, this, &CMainPanel2::UpdateZoomText, queued);
        preview->drawAtViewSize = true;
    }

    CListThumb *chain = form->listFilters;
    chain->Initialize(CListThumb::TypeFilters, dark, false);
    chain->setIconSize(QSize(32, 32));
    chain->AddOverlayImage(QStringLiteral("Add.png"), false, 0, 0, false, 0);
    chain->LoadIcons(FilterIconsName, false, 0);
    // Must follow setIconSize, because the width it computes includes the 32-pixel icon.
    FitChainColumn();
    connect(chain, &CListThumb::Clicked, this, &CMainPanel2::ListThumbClicked);
    // Registered so that the queued drag-and-drop connection below can carry the ListDragDrop
    // value across the event loop.
    qRegisterMetaType<ListDragDrop>("ListDragDrop");
    connect(chain, &CListThumb::SignalDragDropPanel2, this, &CMainPanel2::ListThumbDragDropPanel2,
        queued);
    FollowWindowTheme();

    CListThumb *strip = form->listThumbnails;
    strip->Initialize(CListThumb::TypePhotoStrip, dark, false);
    LogMessage(QStringLiteral("CMainPanel2::Init"),
        QStringLiteral("ptrListThumbPanel1: %1").arg(quintptr(Panel1PhotoList), 0, 16));
    strip->setIconSize(QSize(64, 64));
    strip->AddOverlayImage(QStringLiteral("Overlay-Symbol.png"), true, -5, -5, true, 1);
    strip->LoadIcons(QStringLiteral("Icons-Formats-64.png"), false, 1);
    strip->SetLoader(new CListThumbThread);
    // The loader is set first, so the thread is started with a loader in place.
    strip->InitThread();
    strip->SetViewMode(2);

    const std::pair<CControlImage *, QLabel *> views[]
        = { { original, form->viewImageOriginal }, { filtered, form->viewImageFilters } };
    for (const auto &[preview, label] : views) {
        label->setBackgroundRole(QPalette::Base);
        label->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        // A non-null imageLabel is also what on_stackedWidget_currentChanged checks to know that
        // Init has run.
        preview->imageLabel = label;
    }
    filtered->twinPreview = original;
    original->twinPreview = filtered;
    filtered->followTwinFitZoom = true;

    form->comboPreset->clear();
    // The combo's row numbers are used directly as RenamePreset values (on_comboPreset_activated
    // compares the index against FileName and Template), so the order of these items has to match
    // those values.
    form->comboPreset->addItems({ tr("Keep Unchanged"), tr("Rename to Folder's Name"),
        tr("Rename to Photo's Date"), tr("Custom Defined") });
    form->comboPreset->setCurrentIndex(RenamePreset::FileName);
    // Without a rename dialog runner, the Custom button cannot open anything.
    form->buttonCustom->setEnabled(bool(RenameRunnerSlot()));

    // The setting defaults to shown (1). It is written back at once so that the key exists after
    // the first start.
    const bool show = ReadSettingInt(ShowPreviewKey, 1) != 0;
    form->checkShowPreview->setChecked(show);
    filtered->previewEnabled = show;
    original->previewEnabled = show;
    profile->Step2Preview = show;
    WriteSettingInt(ShowPreviewKey, show ? 1 : 0);
    if (show)
        StartShownPreview();
    else
        CleanUp(true);

    // Init changes nothing a user made: closing an untouched program asks nothing.
    ResetRenameOptions();
    UpdateRenamePreview();
    LoadButtonIcons();
    filtered->previewPath.clear();
    filtered->ShowPlaceholder();
    original->ShowPlaceholder();
}

void CMainPanel2::SetPanelSwitchFlag(bool *flag)
{
    // The pointer is not owned. The same pointer is passed to both previews and, in
    // RunFilterSettings, to each settings dialog.
    panelSwitchFlag = flag;
    form->scrollImageFilters->panelSwitchFlag = flag;
    form->scrollImageOriginal->panelSwitchFlag = flag;
}

void CMainPanel2::StopThreads()
{
    CListThumb *strip = form->listThumbnails;
    // Asked only: a loader in a slow read ends on its own, the list lets it go.
    if (strip->thread)
        strip->thread->stop = true;
}

QList<int> CMainPanel2::SelectedFilterRows() const
{
    // Rows are collected in ascending order. RemoveSelectedFilters relies on this when it shifts
    // indices.
    QList<int> rows;
    for (int row = 0; row < form->listFilters->count(); ++row) {
        if (form->listFilters->item(row)->isSelected())
            rows.append(row);
    }
    return rows;
}

QString CMainPanel2::RenamePreview() const
{
    return form->editPreview->text();
}

// --- Edits of the chain --------------------------------------------------------------------

void CMainPanel2::EndEdit(bool chainChanged)
{
    // A restart replaces any pending run, so edits made within 2 s of one another lead to a single
    // render of both previews.
    allPreviewsTimer.start(AllPreviewsDelayMs);
    SignalPanelChanged();
    // on_buttonAddFilter_clicked passes false and emits the signal itself, after scheduling its
    // tips.
    if (chainChanged)
        emit SignalListFiltersChanged();
}

void CMainPanel2::MarkChangedQuietly()
{
    // Signals the change while a CHistoryHold on the states list is in scope.
    const CHistoryHold hold(states);
    SignalPanelChanged();
}

void CMainPanel2::WarnNoSelection()
{
    QMessageBox::warning(this, QString(), tr("No filter selected"));
}

// Returns true only when the dialog is accepted, and only then overwrites the caller's record. A
// filter without a settings page, or a cancelled dialog, leaves it untouched.
bool CMainPanel2::RunFilterSettings(SFilterRecord &record)
{
    // A filter added before the strip's first preview ran still opens on the photo shown as
    // current, not on no photo (its page would size itself to nothing).
    const QList<SImageRecord> &photos = photoList->Images();
    if (profile->CurrentPhotoPath.isEmpty() && !photos.isEmpty()) {
        // The row is clamped to the photo list. With 5 photos, a current row of -1 gives photo 0
        // and a row of 7 gives photo 4.
        const int row = qBound(0, form->listThumbnails->currentRow(), int(photos.size()) - 1);
        profile->CurrentPhotoPath = photos.at(row).pathName;
        profile->CurrentPhotoIndex = row;
    }
    if (!FilterPages::HasPage(record.id)) {
        // Said, not silently ignored: the filter stays as it is.
        QMessageBox::information(this, QString(),
            tr("The settings of the filter \"%1\" cannot be edited in this version.")
                .arg(record.name));
        return false;
    }
    CFilterSettings dialog(this);
    dialog.record = record;
    dialog.SetSwitchingFlag(panelSwitchFlag);
    dialog.samplePhoto = SamplePhoto();
    // exec returns 0 when the dialog is rejected.
    if (dialog.exec() == 0)
        return false;
    record = dialog.record;
    return true;
}

void CMainPanel2::on_buttonAddFilter_clicked()
{
    CDialogFilterSelection picker(this);
    // Anything but an accepted dialog (1) with a chosen name adds nothing.
    if (picker.exec() != 1 || picker.filterName.isEmpty())
        return;
    const SFilterInfo info = catalogue->FindByName(picker.filterName);
    SFilterRecord record;
    record.id = info.id;
    record.name = info.name;
    record.description = info.description;
    record.numberCount = 0;
    record.textCount = 0;
    record.active = true;
    // The new record is only appended if its settings dialog is accepted, so cancelling there
    // leaves the chain as it was.
    if (!RunFilterSettings(record))
        return;
    {
        const CHistoryHold hold(states);
        filters->Append(record);
        RefreshFiltersList();
    }
    // Selects the appended filter, which is always the last row.
    form->listFilters->setCurrentRow(form->listFilters->count() - 1);
    EndEdit(false);
    // A zero delay hides the add-filter tip on the next event loop pass. The step-3 tip follows 2
    // s later.
    hideAddFilterTipTimer.start(0);
    showStep3TipTimer.start(TipShowDelayMs);
    emit SignalListFiltersChanged();
    profile->SetStatusText(QString());
}

void CMainPanel2::EditFilter(int filterIndex)
{
    // A negative index (as from the Edit button, Return or the context menu) means the chain's
    // current row. The range check also covers an empty chain.
    const int row = filterIndex < 0 ? form->listFilters->currentRow() : filterIndex;
    if (row < 0 || row >= filters->Count()) {
        WarnNoSelection();
        return;
    }
    SFilterRecord record = filters->Filters().at(row);
    if (!RunFilterSettings(record))
        return;
    filters->ReplaceFilter(row, record);
    EndEdit(false);
}

void CMainPanel2::RemoveSelectedFilters()
{
    // Stops the filtered preview's render before the chain it uses shrinks.
    form->scrollImageFilters->CancelRender();
    const QList<int> rows = SelectedFilterRows();
    if (rows.isEmpty()) {
        WarnNoSelection();
        return;
    }
    {
        const CHistoryHold hold(states);
        // Answering No leaves the block and the method before EndEdit, so nothing is marked
        // changed.
        if (QMessageBox::question(this, QString(), tr("Remove selected filter(s)?"),
                QMessageBox::Yes | QMessageBox::No)
            != QMessageBox::Yes)
            return;
        int removed = 0;
        for (const int row : rows) {
            // Rows are ascending, and each successful removal moves the later rows up by one. For
            // selected rows 1, 3 and 4, the calls are RemoveAt(1), RemoveAt(2) and RemoveAt(2).
            if (filters->RemoveAt(row - removed))
                ++removed;
        }
        RefreshFiltersList();
    }
    EndEdit(true);
}

void CMainPanel2::RemoveAllFilters(bool showWarning)
{
    // An empty chain returns before any question or signal.
    if (filters->IsEmpty())
        return;
    if (showWarning
        && QMessageBox::question(
               this, QString(), tr("Remove all filters?"), QMessageBox::Yes | QMessageBox::No)
            != QMessageBox::Yes)
        return;
    form->scrollImageFilters->CancelRender();
    filters->Clear();
    RefreshFiltersList();
    EndEdit(true);
}

void CMainPanel2::DuplicateFilters()
{
    const QList<int> rows = SelectedFilterRows();
    if (rows.isEmpty()) {
        WarnNoSelection();
        return;
    }
    {
        const CHistoryHold hold(states);
        // The count is taken before appending, so the new copies start at row `before`.
        const int before = filters->Count();
        for (const int row : rows) {
            if (row < before)
                filters->Append(filters->Filters().at(row));
        }
        RefreshFiltersList();
        CListThumb *chain = form->listFilters;
        // The rebuild above drops the old selection. Here only the copies are selected, with
        // signals blocked, and NoUpdate moves the current row without changing that selection. For
        // a chain of 4 with rows 0 and 2 selected, rows 4 and 5 end up selected and row 5 is
        // current.
        const QSignalBlocker blocker(chain);
        for (int row = before; row < chain->count(); ++row)
            chain->item(row)->setSelected(true);
        chain->setCurrentRow(chain->count() - 1, QItemSelectionModel::NoUpdate);
    }
    EndEdit(true);
}

void CMainPanel2::MoveFilterUp()
{
    const QList<int> rows = SelectedFilterRows();
    if (rows.isEmpty()) {
        WarnNoSelection();
        return;
    }
    // Only the first selected row moves. Row 0 stays where it is, but the list is still rebuilt
    // and the edit still ends.
    const int row = rows.first();
    {
        const CHistoryHold hold(states);
        const int target = row > 0 ? row - 1 : 0;
        if (row > 0)
            filters->MoveFilter(row, target);
        RefreshFiltersList();
        form->listFilters->setCurrentRow(target);
    }
    EndEdit(true);
}

void CMainPanel2::MoveFilterDown()
{
    const QList<int> rows = SelectedFilterRows();
    if (rows.isEmpty()) {
        WarnNoSelection();
        return;
    }
    const int row = rows.first();
    // The last row cannot move down, so it returns without an edit.
    if (row >= filters->Count() - 1)
        return;
    {
        const CHistoryHold hold(states);
        // The entry below moves up in front of this one.
        filters->MoveFilter(row + 1, row);
        RefreshFiltersList();
        form->listFilters->setCurrentRow(row + 1);
    }
    EndEdit(true);
}

void CMainPanel2::ListThumbDragDropPanel2(ListDragDrop moves)
{
    if (moves.isEmpty())
        return;
    {
        const CHistoryHold hold(states);
        // Counts moves toward a higher row, because the row where the moved block starts depends
        // on them.
        int downward = 0;
        for (const SDragDrop &move : std::as_const(moves)) {
            filters->MoveFilter(move.from, move.to);
            if (move.from < move.to)
                ++downward;
        }
        RefreshFiltersList();
        CListThumb *chain = form->listFilters;
        // For moves 0→4 and 1→4, downward is 2, so first is 2 and rows 2 and 3 are selected. Rows
        // outside the rebuilt list are skipped.
        const int first = moves.first().to - downward;
        const QSignalBlocker blocker(chain);
        chain->clearSelection();
        for (int row = first; row < first + moves.size(); ++row) {
            if (row >= 0 && row < chain->count())
                chain->item(row)->setSelected(true);
        }
        if (first >= 0 && first < chain->count())
            chain->setCurrentRow(first, QItemSelectionModel::NoUpdate);
    }
    EndEdit(false);
}

void CMainPanel2::on_listFilters_itemChanged(QListWidgetItem *item)
{
    // Reached when a check box is toggled. RefreshFiltersList blocks the list's signals, so
    // rebuilds do not arrive here.
    const int row = form->listFilters->row(item);
    if (row < 0 || row >= filters->Count())
        return;
    SFilterRecord record = filters->Filters().at(row);
    const bool active = item->checkState() == Qt::Checked;
    if (record.active == active)
        return; // a rebuild giving the item the state it already has
    record.active = active;
    filters->ReplaceFilter(row, record);
    // While refreshing, or while the states list is quiet, no preview is scheduled, but the change
    // is still signalled.
    if (!refreshing && !states->quiet)
        allPreviewsTimer.start(AllPreviewsDelayMs);
    SignalPanelChanged();
    emit SignalListFiltersChanged();
}

void CMainPanel2::ListThumbClicked()
{
    // A click only opens the add dialog when the chain is empty.
    if (form->listFilters->count() == 0)
        on_buttonAddFilter_clicked();
}

void CMainPanel2::on_buttonRemoveFilters_clicked()
{
    QMenu menu(this);
    menu.addAction(tr("Remove Selected"), this, &CMainPanel2::RemoveSelectedFilters);
    menu.addAction(tr("Remove All"), this, [this]() { RemoveAllFilters(); });
    QPushButton *button = form->buttonRemoveFilters;
    // The menu opens below the button's lower left corner and runs modally until an action is
    // chosen or it is dismissed.
    menu.exec(button->mapToGlobal(button->contentsRect().bottomLeft()));
}

void CMainPanel2::on_buttonEditFilters_clicked()
{
    EditFilter(-1);
}

void CMainPanel2::on_listFilters_itemDoubleClicked(QListWidgetItem *item)
{
    EditFilter(form->listFilters->row(item));
}

void CMainPanel2::on_listFilters_customContextMenuRequested()
{
    // Edit, Remove Selected, Duplicate and the moves are disabled when no filter is selected. Add
    // and Remove All always stay available.
    const bool selected = !SelectedFilterRows().isEmpty();
    QMenu menu(this);
    menu.addAction(tr("&Edit"), this, [this]() { EditFilter(); })->setEnabled(selected);
    menu.addSeparator();
    menu.addAction(tr("&Add Filter"), this, &CMainPanel2::on_buttonAddFilter_clicked);
    menu.addSeparator();
    menu.addAction(tr("Remove &Selected"), this, &CMainPanel2::RemoveSelectedFilters)
        ->setEnabled(selected);
    menu.addAction(tr("Remove A&ll"), this, [this]() { RemoveAllFilters(); });
    menu.addSeparator();
    menu.addAction(tr("&Duplicate"), this, &CMainPanel2::DuplicateFilters)->setEnabled(selected);
    menu.addSeparator();
    menu.addAction(tr("Move &Up"), this, &CMainPanel2::MoveFilterUp)->setEnabled(selected);
    menu.addAction(tr("Move D&own"), this, &CMainPanel2::MoveFilterDown)->setEnabled(selected);
    menu.exec(QCursor::pos());
}

// --- The filter list and the photo strip ---------------------------------------------------

void CMainPanel2::RefreshFiltersList()
{
    CListThumb *chain = form->listFilters;
    // The rebuild gives each item its state; no handler needs to hear of it.
    const QSignalBlocker blocker(chain);
    // Both the widget's own items and CListThumb's item data are cleared before the list is
    // rebuilt from the filter list.
    chain->clear();
    chain->RemoveAllItems();
    const QList<SFilterRecord> &chainFilters = filters->Filters();
    for (int row = 0; row < chainFilters.size(); ++row) {
        const SFilterRecord &record = chainFilters.at(row);
        AddFilterItem(record);
        // The item added for this record is expected at this row, and a missing item is skipped.
        // Width 0 in the size hint leaves the width to the list.
        QListWidgetItem *item = chain->item(row);
        if (!item)
            continue;
        item->setSizeHint(QSize(0, 34));
        item->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        // Drag and drop flags serve reordering by drag, and the check box holds the record's
        // active state.
        item->setFlags(item->flags() | Qt::ItemIsDragEnabled | Qt::ItemIsDropEnabled
            | Qt::ItemIsUserCheckable);
        item->setCheckState(record.active ? Qt::Checked : Qt::Unchecked);
    }
}

// The chain's column is as wide as the longest filter name of the language in use needs (never
// narrower than the form makes it), so that no name is cut.
void CMainPanel2::FitChainColumn()
{
    CListThumb *chain = form->listFilters;
    const QFontMetrics metrics(chain->font());
    int longest = 0;
    for (const SFilterInfo &info : catalogue->Filters())
        longest = std::max(longest, metrics.horizontalAdvance(info.name));
    const QStyle *style = chain->style();
    // Check box, icon and text, each with the item delegate's margin on both sides.
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, chain) + 1;
    const int item = style->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, chain)
        + chain->iconSize().width() + longest + 6 * margin;
    const int list
        = item + 2 * chain->frameWidth() + chain->verticalScrollBar()->sizeHint().width();
    const int column = list + form->layoutFilter->spacing() + form->buttonAddFilter->minimumWidth();
    // The width is only ever raised above the form's minimum, never lowered.
    if (column <= form->groupFilter->minimumWidth())
        return;
    form->groupFilter->setFixedWidth(column);
    form->groupNames->setFixedWidth(column);
}

void CMainPanel2::AddFilterItem(const SFilterRecord &record)
{
    const SFilterInfo info = catalogue->FindById(record.id);
    // The icon index is the filter group's row in the icon grid plus the catalogue order. An id of
    // 2015 gives group 2, so with 8 columns and order 3 the index is 19.
    const int group = record.id / 1000;
    // An id missing from the catalogue (empty name) falls back to the name and description stored
    // in the record.
    const QString name = info.name.isEmpty() ? record.name : info.name;
    const QString description = info.name.isEmpty() ? record.description : info.description;
    form->listFilters->AddItem(
        name, description, QString(), true, group * filterIconColumns + info.order, true);
}

void CMainPanel2::ReloadThumbnails(int newlySelectedItem)
{
    CListThumb *strip = form->listThumbnails;
    {
        const QSignalBlocker blocker(strip);
        strip->clear();
        strip->RemoveAllItems();
        // The list keeps each photo's index equal to its row.
        const QList<SImageRecord> &photos = photoList->Images();
        for (int row = 0; row < photos.size(); ++row) {
            const SImageRecord &photo = photos.at(row);
            const SFormatRecord format = formats->FindByExtension(photo.extension);
            strip->AddItem(
                photo.baseName, photo.baseName, photo.pathName, false, format.settingsKind, true);
            if (QListWidgetItem *item = strip->item(row)) {
                item->setSizeHint(QSize(64, 85));
                item->setTextAlignment(Qt::AlignHCenter | Qt::AlignTop);
            }
        }
        // Thumbnails and tool tips are assigned once all items exist, still with signals blocked.
        strip->AssignThumbnails();
        strip->UpdateToolTips();
    }
    // Heard by the selection handler: the chosen photo is previewed.
    if (newlySelectedItem >= 0 && newlySelectedItem < strip->count())
        strip->setCurrentRow(newlySelectedItem);
}

void CMainPanel2::SlotReloadThumbsInPanel2(int newlySelectedItem)
{
    ReloadThumbnails(newlySelectedItem);
}

SImageRecord CMainPanel2::SamplePhoto() const
{
    if (profile->CurrentPhotoPath.isEmpty())
        return SImageRecord();
    // An empty current path gives a default record without searching the list.
    return FindImageByPath(photoList->Images(), profile->CurrentPhotoPath);
}

// --- Previews ------------------------------------------------------------------------------

void CMainPanel2::StartFiltersPreview()
{
    CControlImage *filtered = form->scrollImageFilters;
    // The filters are cleared and added again each time, so the preview always uses the chain as
    // it is at that moment.
    filtered->ClearFilters();
    filtered->AddFilters(filters->Filters());
    filtered->StartPreview(profile->CurrentPhotoPath);
}

void CMainPanel2::StartOriginalPreview()
{
    CControlImage *original = form->scrollImageOriginal;
    original->ClearFilters();
    original->StartPreview(profile->CurrentPhotoPath);
}

void CMainPanel2::StartShownPreview()
{
    // Page 0 of the stack is the filtered preview, and page 1 is the original.
    if (form->stackedWidget->currentIndex() == 0)
        StartFiltersPreview();
    else
        StartOriginalPreview();
}

void CMainPanel2::StartCurrentPreview()
{
    const int row = form->listThumbnails->currentRow();
    LogMessage(
        QStringLiteral("CMainPanel2::StartCurrentPreview"), QStringLiteral("index: %1").arg(row));
    const QList<SImageRecord> &photos = photoList->Images();
    if (!photos.isEmpty()) {
        // A row out of range falls back to the first photo for the path.
        const int index = row >= 0 && row < photos.size() ? row : 0;
        profile->CurrentPhotoPath = photos.at(index).pathName;
        profile->CurrentPhotoIndex = row >= 0 ? row : 0;
    }
    UpdateRenamePreview();
    // After a preset change the chain is unchanged; the preview shown stays, unless it shows
    // another photo than the one just chosen.
    const CControlImage *shown = form->stackedWidget->currentIndex() == 0
        ? form->scrollImageFilters
        : form->scrollImageOriginal;
    const bool sameShown = shown->previewPath == profile->CurrentPhotoPath;
    // The preview is skipped only when a state flag is set, no forced run is pending (set by
    // showEvent) and the shown preview already has this photo.
    if (states->CurrentStateFlag() != 0 && !forcePreview && sameShown)
        return;
    forcePreview = false;
    StartShownPreview();
}

void CMainPanel2::StartCurrentPreviewIfOriginal()
{
    if (form->stackedWidget->currentIndex() == 1)
        StartCurrentPreview();
}

void CMainPanel2::StartAllPreviews()
{
    const int row = form->listThumbnails->currentRow();
    const QList<SImageRecord> &photos = photoList->Images();
    // Does nothing when no photo in range is current.
    if (row < 0 || row >= photos.size())
        return;
    profile->CurrentPhotoPath = photos.at(row).pathName;
    profile->CurrentPhotoIndex = row;
    UpdateRenamePreview();
    StartFiltersPreview();
    StartOriginalPreview();
}

void CMainPanel2::on_listThumbnails_itemSelectionChanged()
{
    LogMessage(QStringLiteral("CMainPanel2::on_listThumbnails_itemSelectionChanged"));
    // Each selection change restarts the 500 ms delay, so moving quickly through the strip
    // previews only the photo where the selection stops.
    currentPreviewTimer.start(CurrentPreviewDelayMs);
}

void CMainPanel2::on_stackedWidget_currentChanged(int index)
{
    if (index != 0 && index != 1)
        return;
    if (!form->scrollImageFilters->imageLabel)
        return; // the constructor's round before Init
    CControlImage *preview = index == 0 ? form->scrollImageFilters : form->scrollImageOriginal;
    // A page that already holds this photo is only redrawn, not rendered again.
    if (preview->imageLoaded && preview->previewPath == profile->CurrentPhotoPath) {
        preview->UpdateView();
        return;
    }
    // The placeholder is only redrawn when the current one is not fresh.
    if (!preview->placeholderFresh)
        preview->ShowPlaceholder();
    if (index == 0)
        StartFiltersPreview();
    else
        StartOriginalPreview();
}

void CMainPanel2::on_buttonSwitchView_clicked()
{
    form->stackedWidget->setCurrentIndex(form->stackedWidget->currentIndex() == 0 ? 1 : 0);
}

void CMainPanel2::on_checkShowPreview_clicked(bool checked)
{
    profile->Step2Preview = checked;
    form->scrollImageFilters->previewEnabled = checked;
    form->scrollImageOriginal->previewEnabled = checked;
    // The choice is stored as a setting, so it also applies at the next start.
    WriteSettingInt(ShowPreviewKey, checked ? 1 : 0);
    if (checked)
        StartShownPreview();
    else
        CleanUp(true);
    // The change is marked inside a history hold (see MarkChangedQuietly).
    MarkChangedQuietly();
}

void CMainPanel2::CleanUp(bool cleanPreviewFilters)
{
    // cleanFiltered persists between calls. A call with false turns it off until one pass
    // completes, and it is then set back to true.
    if (!cleanPreviewFilters)
        cleanFiltered = false;
    CControlImage *filtered = form->scrollImageFilters;
    CControlImage *original = form->scrollImageOriginal;
    // Nothing is cleared while either preview is still loading. The call is retried every 100 ms
    // until both have finished.
    if (filtered->IsLoading() || original->IsLoading()) {
        cleanUpTimer.start(CleanUpRetryMs);
        return;
    }
    original->ShowPlaceholder();
    original->Clear();
    if (cleanFiltered) {
        filtered->ShowPlaceholder();
        filtered->Clear();
    }
    cleanFiltered = true;
}

void CMainPanel2::OnTimerResizePreview()
{
    QStackedWidget *stack = form->stackedWidget;
    const int shown = stack->currentIndex();
    // Flipping to the other page and back runs on_stackedWidget_currentChanged for the shown page,
    // which redraws it or starts its preview at the new size.
    stack->setCurrentIndex(shown == 0 ? 1 : 0);
    stack->setCurrentIndex(shown);
}

void CMainPanel2::on_buttonMaxZoomFilters_clicked()
{
    // Each zoom action is applied to both previews, so both pages keep the same zoom.
    form->scrollImageFilters->ZoomToFit();
    form->scrollImageOriginal->ZoomToFit();
}

void CMainPanel2::on_buttonMinZoomFilters_clicked()
{
    form->scrollImageFilters->ZoomActualSize();
    form->scrollImageOriginal->ZoomActualSize();
}

void CMainPanel2::on_buttonZoomInFilters_clicked()
{
    form->scrollImageFilters->ZoomIn();
    form->scrollImageOriginal->ZoomIn();
}

void CMainPanel2::on_buttonZoomOutFilters_clicked()
{
    form->scrollImageFilters->ZoomOut();
    form->scrollImageOriginal->ZoomOut();
}

void CMainPanel2::UpdateZoomText(int percent)
{
    // For example, 75 becomes "75%".
    form->textZoomPercent->setText(QString::asprintf("%d", percent) + QLatin1Char('%'));
}

// --- Name preset ---------------------------------------------------------------------------

void CMainPanel2::SetPreset(int preset)
{
    // The preset is stored in both the options and the settings, which are kept equal here.
    profile->RenameOptions.PresetRename = preset;
    profile->RenameSettings.Preset = preset;
}

void CMainPanel2::on_comboPreset_activated(int index)
{
    if (index == RenamePreset::Template) {
        // The Template preset needs a runner that returns true. Otherwise the combo and the
        // settings go back to the stored preset, and nothing is marked changed.
        if (!RenameRunnerSlot() || !RenameRunnerSlot()(this, SamplePhoto())) {
            form->comboPreset->setCurrentIndex(profile->RenameOptions.PresetRename);
            profile->RenameSettings.Preset = profile->RenameOptions.PresetRename;
            return;
        }
    }
    if (index < RenamePreset::FileName || index > RenamePreset::Template)
        return;
    SetPreset(index);
    UpdateRenamePreview();
    modified = true;
    // A state is pushed only when the states list is not quiet. The change signal is emitted
    // either way.
    if (!states->quiet)
        states->PushState(1);
    emit SignalChanges();
}

void CMainPanel2::on_buttonCustom_clicked()
{
    // A missing runner, or one that returns false, leaves the preset as it was.
    if (!RenameRunnerSlot() || !RenameRunnerSlot()(this, SamplePhoto()))
        return;
    form->comboPreset->setCurrentIndex(RenamePreset::Template);
    SetPreset(RenamePreset::Template);
    UpdateRenamePreview();
    SignalPanelChanged();
}

void CMainPanel2::ResetRenameOptions()
{
    profile->RenameOptions = SRenameOptions();
}

void CMainPanel2::UpdateRenamePreview()
{
    SRenameSettings &settings = profile->RenameSettings;
    // ApplyOptions may overwrite Preset, so the value is saved first and put back afterwards.
    const int preset = settings.Preset;
    settings.ApplyOptions(profile->RenameOptions);
    settings.Preset = preset;

    const QString path = profile->CurrentPhotoPath;
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    const QString fileName = path.mid(slash + 1);
    const qsizetype dot = fileName.lastIndexOf(QLatin1Char('.'));
    settings.PhotoPath = path;
    // For "/photos/a/img.01.jpg", the folder is "/photos/a" and the base name is "img.01". A path
    // without a slash gives an empty folder, and the whole path becomes the file name.
    settings.PhotoFolder = slash < 0 ? QString() : path.left(slash);
    settings.PhotoBaseName = dot < 0 ? fileName : fileName.left(dot);

    const QList<SImageRecord> &photos = photoList->Images();
    const int row = form->listThumbnails->currentRow();
    if (!photos.isEmpty() && row >= 0 && row < photos.size()
        && profile->OutputOptions.KeepsOriginalFormat()) {
        const QString photoPath = photos.at(row).pathName;
        settings.OutputExtension = photoPath.mid(photoPath.lastIndexOf(QLatin1Char('.')) + 1);
    }
    settings.PhotoIndex = photos.isEmpty() ? 0 : SamplePhoto().sequenceNumber;

    // Until the date is read the name is the one an unreadable photo gets.
    settings.PhotoDate.clear();
    settings.PhotoModified = QDateTime();
    // Each path is read only once. A known or pending path is not asked again, and a new path
    // makes the reader drop the earlier request.
    if (path != dateKnownFor && path != dateAskedFor) {
        dateReader->Forget();
        dateKnownFor.clear();
        photoDate.clear();
        photoModified = QDateTime();
        dateAskedFor = path;
        if (!path.isEmpty()) {
            // A format without dates of its own only needs the file's time.
            dateReader->Ask(path,
                CPhotoInfoReader::MayHaveDateTaken(path) ? CPhotoInfoReader::ERead::Header
                                                         : CPhotoInfoReader::ERead::FileOnly);
        }
    }
    // Only a path whose date has already arrived fills in the date fields. Any other path uses the
    // cleared values until TakePhotoDate calls back.
    if (path == dateKnownFor) {
        settings.PhotoDate = photoDate;
        settings.PhotoModified = photoModified;
    }
    // The name is generated with the total number of photos.
    settings.GenerateFileName(int(photos.size()), true);
    form->editPreview->setText(settings.GeneratedName);
}

void CMainPanel2::TakePhotoDate(const SPhotoInfo &info)
{
    // Answers for any path other than the one last asked for are dropped.
    if (info.path != dateAskedFor)
        return;
    // Kept even when another photo became current meanwhile: coming back to this one takes
    // it instead of waiting for a read that is no longer asked for.
    dateAskedFor.clear();
    dateKnownFor = info.path;
    // An unreadable photo keeps an empty date, but its modification time is still stored.
    photoDate = info.readable ? info.properties.DateTimeOriginal : QString();
    photoModified = info.modified;
    // The preview is only rebuilt when the answer is for the photo currently shown.
    if (info.path == profile->CurrentPhotoPath)
        UpdateRenamePreview();
}

// --- Panel life ----------------------------------------------------------------------------

void CMainPanel2::ResetPanel()
{
    // Removes the filters without asking.
    RemoveAllFilters(false);
    form->comboPreset->setCurrentIndex(RenamePreset::FileName);
    SetPreset(RenamePreset::FileName);
    ResetRenameOptions();
    UpdateRenamePreview();
    const bool show = ReadSettingInt(ShowPreviewKey, 1) != 0;
    form->checkShowPreview->setChecked(show);
    profile->Step2Preview = show;
    // Reloading selects the first photo, so its preview is requested through the selection
    // handler.
    ReloadThumbnails(0);
    CleanUp(true);
    // Runs last, so the changes made by the reset itself are unmarked.
    UnsignalPanelChanged();
}

void CMainPanel2::RefreshPanel()
{
    const bool show = profile->Step2Preview;
    form->checkShowPreview->setChecked(show);
    form->scrollImageFilters->previewEnabled = show;
    form->scrollImageOriginal->previewEnabled = show;
    if (!show || photoList->IsEmpty()) {
        form->scrollImageFilters->ShowPlaceholder();
        form->scrollImageOriginal->ShowPlaceholder();
    }
    // The stored preset is clamped to the combo's range, so a value above Template shows as
    // Template.
    const int preset = qBound<int>(
        RenamePreset::FileName, profile->RenameOptions.PresetRename, RenamePreset::Template);
    form->comboPreset->setCurrentIndex(preset);
    profile->RenameSettings.Preset = preset;
    // When the states list is quiet and there are photos, the rename preview is not rebuilt here.
    if (!(states->quiet && !photoList->IsEmpty()))
        UpdateRenamePreview();
    {
        const CHistoryHold hold(states);
        RefreshFiltersList();
    }
    ReloadThumbnails(0);
}

void CMainPanel2::ClearFiltersList()
{
    // Only the widget is emptied. The filter list itself is untouched.
    const QSignalBlocker blocker(form->listFilters);
    form->listFilters->clear();
    form->listFilters->RemoveAllItems();
}

// --- Theme and tips ------------------------------------------------------------------------

void CMainPanel2::ThemeChanged(bool dark)
{
    for (CControlImage *preview : { form->scrollImageFilters, form->scrollImageOriginal }) {
        // The stylesheet sets the preview background to dark grey or white, depending on the
        // theme.
        preview->setStyleSheet(dark ? QStringLiteral("background-color: rgb( 30, 30, 30 );")
                                    : QStringLiteral("background-color: rgb( 255, 255, 255 );"));
    }
    LoadButtonIcons();
}

void CMainPanel2::LoadButtonIcons()
{
    const QString strip = QStringLiteral("Icons-Minimal.png");
    // Each entry is a button with its column and row in the icon grid, drawn at 16 pixels.
    const std::tuple<QAbstractButton *, int, int> cells[] = { { form->buttonCustom, 4, 1 },
        { form->buttonZoomInFilters, 2, 0 }, { form->buttonZoomOutFilters, 3, 0 },
        { form->buttonMinZoomFilters, 1, 0 }, { form->buttonMaxZoomFilters, 0, 0 } };
    for (const auto &[button, column, row] : cells) {
        button->setIcon(imageCache->GridIcon(strip, true, column, row, 16));
        button->setIconSize(QSize(16, 16));
    }
    filterIcons = imageCache->GetImage(FilterIconsName, false, false);
    // The grid is cut into 32-pixel cells. A 256×96 image gives 8 columns and 3 rows.
    filterIconColumns = filterIcons.width() / 32;
    filterIconRows = filterIcons.height() / 32;
}

void CMainPanel2::ShowAddFilterTip()
{
    // Stops the repeating timer first, so the slot runs once per start.
    showAddFilterTipTimer.stop();
    // A page left before its tip was due keeps the tip for its next visit.
    if (profile->LaunchCounter >= TipLaunches || addFilterTipShown || !isVisible())
        return;
    addFilterTip->SetShape(MakeBalloonPath(2));
    addFilterTip->SetText(
        { tr("Add a graphic filter that will be applied on all the photos added in Step 1") });
    addFilterTip->ResizeToFit(QSize(290, 75));
    QPushButton *button = form->buttonAddFilter;
    // Placed relative to the Add button's top left corner in panel coordinates.
    addFilterTip->move(button->mapTo(this, QPoint(0, 0)) + QPoint(55, 25));
    addFilterTip->show();
    addFilterTip->raise();
    addFilterTipShown = true;
    hideAddFilterTipTimer.start(TipHideDelayMs);
}

void CMainPanel2::ShowStep3Tip()
{
    showStep3TipTimer.stop();
    // A page left before its tip was due keeps the tip for its next visit.
    if (profile->LaunchCounter >= TipLaunches || step3TipShown || !isVisible())
        return;
    step3Tip->SetShape(MakeBalloonPath(2));
    step3Tip->SetText(
        { tr("Go to Step 3 and select the output folder and image format for the edited photos") });
    step3Tip->ResizeToFit(QSize(250, 80));
    // Placed at the panel's top edge, 40 pixels right of its centre.
    step3Tip->move(width() / 2 + 40, 0);
    step3Tip->show();
    step3Tip->raise();
    step3TipShown = true;
    hideStep3TipTimer.start(TipHideDelayMs);
}

void CMainPanel2::MakeAddFilterTipInvisible()
{
    addFilterTip->hide();
    // Stopping the timer ends its repeats, so the tip is hidden once per start.
    hideAddFilterTipTimer.stop();
}

void CMainPanel2::MakeStep3TipInvisible()
{
    step3Tip->hide();
    hideStep3TipTimer.stop();
}

// --- Events --------------------------------------------------------------------------------

void CMainPanel2::showEvent(QShowEvent *event)
{
    LogMessage(QStringLiteral("CMainPanel2::showEvent"));
    CStepPanel::showEvent(event);
    // Makes the next StartCurrentPreview render even when the state flag and the shown photo would
    // skip it.
    forcePreview = true;
    CListThumb *strip = form->listThumbnails;
    if (profile->CurrentPhotoPath.isEmpty()) {
        CleanUp(true);
        // Selecting row 0 goes through the selection handler, which schedules the first photo's
        // preview.
        if (strip->count() > 0)
            strip->setCurrentRow(0);
    } else {
        // The sequence number is used as the strip row, since ReloadThumbnails keeps each photo's
        // index equal to its row.
        const int row
            = FindImageByPath(photoList->Images(), profile->CurrentPhotoPath).sequenceNumber;
        if (row >= 0 && row < strip->count())
            strip->setCurrentRow(row);
        // A new preview is only scheduled when the filtered page does not already hold the current
        // photo.
        if (form->scrollImageFilters->previewPath != profile->CurrentPhotoPath)
            currentPreviewTimer.start(CurrentPreviewDelayMs);
    }
    UpdateRenamePreview();
    // The add-filter tip is checked 2 s after each show and appears only if its conditions still
    // hold then.
    showAddFilterTipTimer.start(TipShowDelayMs);
}

void CMainPanel2::hideEvent(QHideEvent *event)
{
    // A zero delay hides both tips on the next event loop pass.
    hideAddFilterTipTimer.start(0);
    hideStep3TipTimer.start(0);
    CStepPanel::hideEvent(event);
}

void CMainPanel2::resizeEvent(QResizeEvent *event)
{
    LogMessage(QStringLiteral("CMainPanel2::resizeEvent"));
    form->listThumbnails->ResetVisibleRange();
    // Tips are placed relative to the layout, so they are hidden when the size changes.
    hideAddFilterTipTimer.start(0);
    hideStep3TipTimer.start(0);
    if (profile->CurrentPhotoPath.isEmpty()) {
        // With no photo, only the placeholders need resizing.
        form->scrollImageFilters->ResizePlaceholder();
        form->scrollImageOriginal->ResizePlaceholder();
    }
    // Restarted on each resize, so the previews are redone 200 ms after the last one.
    resizeTimer.start(ResizeDelayMs);
    CStepPanel::resizeEvent(event);
}

void CMainPanel2::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Insert:
        on_buttonAddFilter_clicked();
        break;
    case Qt::Key_Return:
        EditFilter(-1);
        break;
    case Qt::Key_Delete:
        RemoveSelectedFilters();
        break;
    default:
        break;
    }
    // The handled keys are still passed on to the base panel.
    CStepPanel::keyPressEvent(event);
}
