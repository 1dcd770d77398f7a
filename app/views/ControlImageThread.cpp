/*
 * Renders a photo through its active filter steps on a background thread and scales the result for
 * a view. The GUI thread stores a request under m_requestLock and raises a request id and the
 * abort flag. Run polls, copies the newest request and passes it to the preview or zoom operation.
 * A preview resumes from a per-photo memo of the read photo and of its leading step results, or
 * reads the file, then applies the remaining steps, may compose the result over a darkened
 * backdrop, and scales it. Results are published under m_resultLock, tagged with the id they
 * served, and TakeResult hands them out only while that id is still the newest.
 */
#include "ControlImageThread.h"
#include "PreviewFilters.h"

#include <QDateTime>
#include <QFileInfo>
#include <QMutexLocker>

#include "FilterIds.h"
#include "FilterSlots.h"
#include "ImageEngineSetup.h"
#include "Trace.h"

#include <cmath>
#include <exception>

namespace {

const QString RunTag = QStringLiteral("CControlImageThread::run");
const QString PreviewTag = QStringLiteral("CControlImageThread::ThreadOpStartPreview");
const QString ZoomTag = QStringLiteral("CControlImageThread::ThreadOpZoom");

// Run sleeps this long before each check for a request, so a new request waits up to about this
// long before work on it starts.
constexpr unsigned long PollMilliseconds = 50;

// What the kept results of one photo may hold, in bytes of pixels; steps beyond it are
// rendered again each time.
constexpr qint64 MemoBudget = qint64(640) << 20;

// Four channels of Quantum per pixel. For example, 4000×3000 with a 2-byte Quantum gives
// 96,000,000 bytes, so the 671,088,640-byte budget holds six such images.
qint64 PixelBytes(const Magick::Image &image)
{
    return qint64(image.columns()) * qint64(image.rows()) * 4 * qint64(sizeof(Magick::Quantum));
}

// Whether two preview requests ask for the same picture at the same place: same photo, options,
// active steps and view (`active` is the first's active steps; the second holds only its own).
bool SameRender(const CControlImageThread::SRequest &first, const QList<SFilterRecord> &active,
    const CControlImageThread::SRequest &second)
{
    // `active` is compared with second.filters because the request kept as shown stores only its
    // active steps, in order.
    return first.path == second.path && first.photoIndex == second.photoIndex
        && first.imageOptions == second.imageOptions && active == second.filters
        && first.viewSize == second.viewSize && first.viewOrigin == second.viewOrigin
        && first.shownSize == second.shownSize && first.zoomTarget == second.zoomTarget
        && first.fitZoom == second.fitZoom && first.interactiveMode == second.interactiveMode;
}

// The largest zoom, in percent, rendered at the size shown; above it the full-size render
// costs little more.
constexpr double MaxViewSizePercent = 50.0;

// The darkened photo that crop and resize show their result on.
Magick::Image Darkened(Magick::Image out)
{
    // Works on and returns its own by-value parameter: the gamma change first, then the
    // translucent black overlay composited Over the whole photo.
    out.gamma(0.4);
    // Black at 166 of 255 over the photo; IM6 colours carry opacity, not alpha.
    Magick::Image overlay(Magick::Geometry(out.columns(), out.rows()),
        Magick::Color(0, 0, 0, MagickCore::Quantum((255 - 166) * 257)));
    // Turns on the overlay's transparency channel, so the colour's opacity takes effect in the
    // composite.
    overlay.matte(true);
    out.composite(overlay, 0, 0, Magick::OverCompositeOp);
    return out;
}

// An image of its own: filters that work on ImageMagick's structures directly must never
// reach a copy kept elsewhere. The pixels are still shared until one side writes them.
Magick::Image Detached(const Magick::Image &image)
{
    Magick::Image copy(image);
    // Gives the copy its own image reference before anything writes through it.
    copy.modifyImage();
    return copy;
}

// A Watermark Mask without a mask for the photo's orientation: the batch fails the step and
// logs it, a preview shows the photo unchanged instead of nothing.
bool NoMaskChosen(const SFilterRecord &record, const Magick::Image &photo)
{
    // Returns true only for a Watermark Mask whose chosen mask path is blank after trimming. A
    // 3000×2000 landscape always uses MaskPath. A 2000×3000 portrait uses PortraitMaskPath unless
    // RotateForPortrait is set, in which case it uses MaskPath.
    if (record.id != FilterId::WatermarkMask)
        return false;
    const bool portrait = photo.rows() > photo.columns();
    const bool rotate = record.numbers[WatermarkMaskSlot::RotateForPortrait] != 0.0;
    const int slot
        = rotate || !portrait ? WatermarkMaskSlot::MaskPath : WatermarkMaskSlot::PortraitMaskPath;
    return record.texts[slot].trimmed().isEmpty();
}

// A frame drawn at random gives another picture every time: nothing after it is kept.
bool RendersAlike(const SFilterRecord &record)
{
    // Filters other than the four frames always render alike. A frame does so only while its
    // RandomFrame slot is zero.
    int slot = -1;
    switch (record.id) {
    case FilterId::ShapeFrame:
        slot = ShapeFrameSlot::RandomFrame;
        break;
    case FilterId::GrungeFrame:
        slot = GrungeFrameSlot::RandomFrame;
        break;
    case FilterId::PictureFrame:
        slot = PictureFrameSlot::RandomFrame;
        break;
    case FilterId::VintageFrame:
        slot = VintageFrameSlot::RandomFrame;
        break;
    default:
        return true;
    }
    return record.numbers[slot] == 0.0;
}

// The engine knows one progress receiver per process. Previews come and go (dialogs), so
// the engine is given this relay, which never dies, and the relay forwards to the preview
// thread registered last for as long as that thread exists.
class CProgressRelay : public CImageProgressReceiver
{
public:
    static CProgressRelay &instance()
    {
        // Built once on first use and never freed, so the engine's pointer to it stays valid for
        // the whole process.
        static CProgressRelay *const relay = new CProgressRelay();
        return *relay;
    }
    // Installs the relay with the engine on each call, and makes `receiver` the one that gets
    // reports from now on.
    void Register(CImageProgressReceiver *receiver)
    {
        QMutexLocker locker(&m_lock);
        m_current = receiver;
        CImageManager::SetPreviewThread(this);
    }
    // Clears only when `receiver` is still the current one, so a thread that is going away never
    // detaches a thread that registered after it.
    void Unregister(CImageProgressReceiver *receiver)
    {
        QMutexLocker locker(&m_lock);
        if (m_current == receiver)
            m_current = nullptr;
    }
    // Forwarding happens under the lock, so Unregister waits for a report in progress to finish
    // before its receiver can be destroyed.
    void OnImageProgress(SProgressState &state) override
    {
        QMutexLocker locker(&m_lock);
        if (m_current)
            m_current->OnImageProgress(state);
    }

private:
    QMutex m_lock;
    CImageProgressReceiver *m_current = nullptr;
};

} // namespace

// `progress` points into work's progress state; the request methods raise its abort flag from the
// GUI thread to stop a filter in progress. All three managers run in preview mode.
CControlImageThread::CControlImageThread()
    : progress(&work.progress)
{
    work.previewMode = true;
    imageFiltered.previewMode = true;
    imageResized.previewMode = true;
}

CControlImageThread::~CControlImageThread()
{
    // The owner has waited for run() to end; only reports of other threads may still come.
    Stop();
    wait();
    // Unregistering after the wait means the relay no longer forwards to this object once the
    // destructor goes on.
    CProgressRelay::instance().Unregister(this);
}

// Replaces the whole request. The new id makes running work Superseded, and the abort flag lets
// the engine stop early. Run serves the request at its next tick.
void CControlImageThread::RequestPreview(const SRequest &request)
{
    QMutexLocker locker(&m_requestLock);
    m_request = request;
    operation = OperationPreview;
    m_latestRequest.store(++m_requestId);
    progress->abort = true;
}

// Changes only the view fields of the stored request. The path, options and filters of the last
// preview request are kept for the zoom, or for a render at the size shown.
void CControlImageThread::RequestZoom(double zoomTarget, double fitZoom, const QPoint &viewOrigin,
    const QSize &viewSize, const QSize &shownSize)
{
    QMutexLocker locker(&m_requestLock);
    m_request.zoomTarget = zoomTarget;
    m_request.fitZoom = fitZoom;
    m_request.viewOrigin = viewOrigin;
    m_request.viewSize = viewSize;
    m_request.shownSize = shownSize;
    operation = OperationZoom;
    m_latestRequest.store(++m_requestId);
    progress->abort = true;
}

// Makes Superseded true for the running work; Run then clears the operation and resets `cancel`
// once that work returns.
void CControlImageThread::Cancel()
{
    cancel = true;
    progress->abort = true;
}

void CControlImageThread::Stop()
{
    stop = true;
    progress->abort = true;
}

// The new id makes running work stale, and it stops TakeResult from handing out what was published
// before. The two locks are taken one after the other, never nested.
void CControlImageThread::ResetImages()
{
    {
        QMutexLocker locker(&m_requestLock);
        m_request.path.clear();
        operation = OperationNone;
        m_latestRequest.store(++m_requestId);
        progress->abort = true;
    }
    QMutexLocker locker(&m_resultLock);
    imageFiltered.ClearImage();
    imageResized.ClearImage();
    imageFiltered.path.clear();
    imageResized.path.clear();
}

// Returns false for a result published under an older id. For example, a result for request 7 is
// withheld once the GUI has asked for request 8.
bool CControlImageThread::TakeResult(SResult &result)
{
    QMutexLocker locker(&m_resultLock);
    if (m_resultRequest != m_latestRequest.load())
        return false;
    // Copies share the pixels; the thread replaces, never changes, what it published.
    result.imageFiltered = imageFiltered;
    result.imageResized = imageResized;
    result.viewOrigin = m_resultOrigin;
    result.zoom = m_resultZoom;
    result.sourceModified = m_resultModified;
    return true;
}

// True only while the newest request is the one whose render failed.
bool CControlImageThread::IsFailureCurrent()
{
    QMutexLocker locker(&m_resultLock);
    return m_failedRequest == m_latestRequest.load();
}

// Reached through the relay, possibly from the engine's threads. A hidden or aborted state shows
// an empty status.
void CControlImageThread::OnImageProgress(SProgressState &state)
{
    if (stop)
        return;
    emit StatusChanged(state.hide || state.abort ? QString() : state.statusText);
}

void CControlImageThread::SetStatus(const QString &text)
{
    if (!stop)
        emit StatusChanged(text);
}

// Work for id `served` is stale once a newer request, a stop or a cancel has come.
bool CControlImageThread::Superseded(quint64 served) const
{
    return stop || cancel || m_latestRequest.load() != served;
}

void CControlImageThread::Run()
{
    LogMessage(RunTag);
    while (true) {
        msleep(PollMilliseconds);
        if (stop)
            break;

        SRequest request;
        int current;
        quint64 served;
        {
            QMutexLocker locker(&m_requestLock);
            // The snapshot is taken under the lock. Resetting abort here means a request written
            // after the snapshot raises it again, and the work just taken stops.
            current = operation;
            served = m_requestId;
            if (current != OperationNone) {
                request = m_request;
                progress->abort = false;
            }
        }
        // A picture rendered at the size shown has nothing to scale up from: it is rendered
        // again at the new zoom, at full size once the zoom passes what is shown whole.
        if (current == OperationPreview || (current == OperationZoom && m_shownAtViewSize))
            ThreadOpStartPreview(request, served);
        else if (current == OperationZoom)
            ThreadOpZoom(request, served);

        // A request written while this one ran keeps its operation and runs at the next tick,
        // however many came before it: the newest request is always served.
        QMutexLocker locker(&m_requestLock);
        // Example: serving id 5 while RequestPreview made it 6. The operation stays set and abort
        // stays raised, so the stale work stops early, and the next tick takes request 6.
        if (cancel || m_requestId == served)
            operation = OperationNone;
        cancel = false;
        if (m_requestId == served)
            progress->abort = false;
    }
    // After a stop, the loop ends and the working image and pages are released.
    work.ClearImage();
    work.ClearPages();
}

CControlImageThread::EOutcome CControlImageThread::ThreadOpStartPreview(
    SRequest &request, quint64 served)
{
    LogMessage(PreviewTag, request.path);
    // Registers on every preview, so engine reports reach the thread that is rendering now.
    CProgressRelay::instance().Register(this);
    progress->percent = 0;
    progress->hide = false;
    SetStatus(progress->statusText);
    progress->statusText = tr("Loading") + QStringLiteral("...");

    // Both helpers clear the status. Only failed() marks the shown picture unusable for reuse and
    // records the failed id, so an aborted render leaves the published result as it was.
    const auto aborted = [this]() {
        LogMessage(PreviewTag, QStringLiteral("- Abort the operation"));
        SetStatus(QString());
        return EOutcome::Aborted;
    };
    const auto failed = [this, served]() {
        m_shownValid = false;
        SetStatus(QString());
        PublishFailure(served);
        return EOutcome::Failed;
    };

    // The steps to apply, in the chain's order; steps that are switched off are never rendered.
    QList<SFilterRecord> active;
    for (const SFilterRecord &record : std::as_const(request.filters))
        if (record.active)
            active.append(record);

    // A photo the view could not size yet (it reads no file) is fitted by its own size, as the
    // view would have fitted it, once it is known.
    const bool fitsRead = !(request.fitZoom > 0.0);
    // Computes the fit from the read photo's properties and sets it on both requests. zoomTarget
    // is replaced only where it is not positive.
    const auto fitToPhoto = [this, &request](SRequest &also) {
        const double fit = FitZoom(
            request.viewSize, double(work.properties.Width), double(work.properties.Height));
        if (!(fit > 0.0))
            return;
        for (SRequest *fitted : { &request, &also }) {
            fitted->fitZoom = fit;
            if (!(fitted->zoomTarget > 0.0))
                fitted->zoomTarget = fit;
        }
    };

    // -1 means the file must be read. Otherwise this is the number of leading active steps whose
    // result already sits in work.
    int done = ResumeFromMemo(request, active);
    if (done >= 0)
        m_sourceModified = m_memo.fileModified;
    if (fitsRead && done >= 0)
        fitToPhoto(request);
    // The view asks for the very picture it was last given (the other view's chain changed,
    // say): that picture is shown again.
    if (done == active.size() && m_shownValid && SameRender(request, active, m_shownRequest)
        && PublishAgain(served)) {
        LogMessage(PreviewTag, QStringLiteral("- Unchanged: the picture shown is kept"));
        progress->hide = true;
        SetStatus(QString());
        return EOutcome::Done;
    }
    // The request as asked, holding only its active steps, is recorded as shown for the next
    // SameRender check.
    SRequest asked = request;
    asked.filters = active;
    if (done < 0) {
        work.imageIndex = request.photoIndex;
        work.options = request.imageOptions;
        const QFileInfo file(request.path);
        bool read;
        // A document is flattened only when the Flatten setting is on and it has more than one
        // page; anything else is read as a single page.
        const bool multipage = request.imageOptions.MultipageWrite == LayerSetting::Flatten
            && work.GetPageCount(request.path) > 1;
        if (multipage) {
            LogMessage(PreviewTag, QStringLiteral("Read multipage"));
            read = work.ReadMultipage(request.path) && work.image.isValid();
        } else {
            LogMessage(PreviewTag, QStringLiteral("Read singlepage"));
            work.ClearPages();
            read = work.Read(request.path);
        }
        progress->readResult = read;
        m_sourceModified = file.lastModified();
        if (!work.image.isValid())
            LogMessage(PreviewTag, QStringLiteral("- Image is invalid!"));
        // Checked before the failure branch, so a read that a newer request made stale is never
        // reported as failed.
        if (Superseded(served))
            return aborted();
        if (!read || !work.image.isValid()) {
            LogMessage(PreviewTag, QStringLiteral("- Abort the operation"));
            // The extension is taken after the last dot: "scan.pdf" gives "pdf", and a path with
            // no dot gives an empty extension and no notice.
            const int dot = request.path.lastIndexOf(QLatin1Char('.'));
            const QString extension = dot < 0 ? QString() : request.path.mid(dot + 1);
            if (!extension.isEmpty() && GhostscriptNoticeDue(extension))
                emit SignalDisplayGSMessage(extension);
            return failed();
        }
        // The memo now holds the newly read photo, but only when it fits the budget. Otherwise it
        // stays invalid, and KeepStep stores no steps for this photo.
        m_memo = SRenderMemo();
        if (!multipage) {
            // Pages of a flattened document are not kept: only single photos are.
            m_memo.path = request.path;
            m_memo.fileSize = file.size();
            m_memo.fileModified = file.lastModified();
            m_memo.options = request.imageOptions;
            m_memo.photoIndex = request.photoIndex;
            m_memo.source = work;
            m_memo.source.image = Detached(work.image);
            m_memo.bytes = PixelBytes(work.image);
            m_memo.valid = m_memo.bytes <= MemoBudget;
            if (!m_memo.valid)
                m_memo = SRenderMemo();
        }
        // No step is restored, so every active step is applied below.
        done = 0;
    }

    // Only now, after the read, are the photo's properties known for fitting.
    if (fitsRead && !(request.fitZoom > 0.0))
        fitToPhoto(asked);
    // A positive scale renders every step on a shrunk copy instead of the full-size photo.
    const double viewScale = ViewSizeScale(request, active);
    if (viewScale > 0.0)
        return RenderAtViewSize(request, asked, active, served, viewScale);

    Magick::Image backdrop;
    const bool hasBackdrop = CompositeAlpha(request, backdrop);

    bool geometryApplied = false;
    bool resizeApplied = false;
    // The geometry and Resize flags also count steps restored from the memo, because their results
    // already carry any change of size.
    for (int index = 0; index < active.size(); ++index) {
        const SFilterRecord &record = active.at(index);
        geometryApplied = geometryApplied || PreviewFilters::IsGeometry(record.id);
        resizeApplied = resizeApplied || record.id == FilterId::Resize;
        if (index < done)
            continue;
        if (Superseded(served))
            return aborted();
        progress->statusText = tr("Applying '%1' filter").arg(record.name) + QStringLiteral("...");
        work.imageIndex = request.photoIndex;
        ++m_appliedFilters;
        // The step is skipped but still kept, so later steps can resume after it.
        if (NoMaskChosen(record, work.image)) {
            LogMessage(PreviewTag, QStringLiteral("- No mask chosen: the photo is shown as it is"));
        } else if (!work.ApplyFilter(record)) {
            if (Superseded(served))
                return aborted();
            LogMessage(PreviewTag, QStringLiteral("- Filter %1 failed").arg(record.id));
            return failed();
        }
        if (Superseded(served))
            return aborted();
        KeepStep(index, record);
    }

    // A photo whose size changed is shown fitted; so is one whose size was not known yet.
    if ((geometryApplied && !resizeApplied) || !(request.zoomTarget > 0.0)) {
        const double zoom = FitZoom(
            request.viewSize, double(work.image.columns()), double(work.image.rows()));
        request.zoomTarget = zoom;
        request.fitZoom = zoom;
    }

    // The chain's result and where it lies on the backdrop, for the view's picture.
    Magick::Image inner;
    QPoint innerAt;
    const Magick::Image plainBackdrop = backdrop;
    try {
        if (hasBackdrop) {
            // The result is centred on the full-size backdrop. A 4000×3000 backdrop and a
            // 2000×1000 crop give x = 1000 and y = 1000.
            const int x = (int(backdrop.columns()) - int(work.image.columns())) / 2;
            const int y = (int(backdrop.rows()) - int(work.image.rows())) / 2;
            inner = work.image;
            innerAt = QPoint(x, y);
            backdrop.composite(work.image, x, y, Magick::OverCompositeOp);
            work.SetImage(backdrop);
        }
    } catch (const std::exception &exception) {
        // With `inner` invalid, the picture is scaled whole by ScaleToView.
        inner = Magick::Image();
        LogMessage(PreviewTag, QString::fromLocal8Bit(exception.what()));
    }
    work.AddCheckerboardBackground();

    CImageManager resized;
    // Without transparency after the checkerboard, the backdrop and the result are scaled
    // separately, so a scaled backdrop kept in the memo can be reused at the same zoom.
    const bool scaled = inner.isValid() && !work.image.matte()
        ? ScaleOverBackdrop(plainBackdrop, inner, innerAt, work, resized, request)
        : ScaleToView(work, resized, request.zoomTarget, request);
    if (!scaled) {
        if (Superseded(served))
            return aborted();
        LogMessage(PreviewTag, QStringLiteral("- image or imageResized is invalid!"));
        return failed();
    }
    if (Superseded(served))
        return aborted();
    // The full-size picture becomes imageFiltered, which a later plain zoom rescales instead of
    // rendering the chain again.
    Publish(served, &work, resized, request);
    m_shownRequest = asked;
    m_shownValid = true;
    m_shownAtViewSize = false;
    progress->hide = true;
    SetStatus(QString());
    return EOutcome::Done;
}

// Picks the zoom, in percent, that fits width and height in the view. A 4000×3000 photo in an
// 800×600 view gives 20, and 3000×20/100 = 600 fits. A 3000×4000 photo gives 26.67 by width, but
// 1066 rows do not fit, so 600×100/4000 = 15. Returns 0 for sizes that are not positive.
double CControlImageThread::FitZoom(const QSize &view, double width, double height)
{
    if (!(width > 0.0) || !(height > 0.0))
        return 0.0;
    const double fit = view.width() * 100.0 / width;
    if (std::trunc(height * fit / 100.0) <= view.height())
        return fit;
    return view.height() * 100.0 / height;
}

double CControlImageThread::ViewSizeScale(
    const SRequest &request, const QList<SFilterRecord> &active) const
{
    // Rendering at the size shown needs a valid kept photo of this path with no transparency, a
    // chain with active steps, and no interactive mode; otherwise 0 selects the full-size render.
    if (!request.drawAtViewSize || request.interactiveMode || active.isEmpty() || !m_memo.valid
        || m_memo.path != request.path || !m_memo.source.image.isValid()
        || m_memo.source.image.matte())
        return 0.0;
    // The whole picture in view, well below its full size.
    const double zoom = request.zoomTarget;
    // Only a zoom at or below both the fit and 50% qualifies; the tolerance admits a zoom equal to
    // the fit despite rounding.
    if (!(zoom > 0.0) || zoom > MaxViewSizePercent || zoom > request.fitZoom * (1.0 + 1e-9))
        return 0.0;
    // A chain that changes the photo's size without Resize is fitted to its result, whose
    // size is known only once it is rendered: by this thread for the steps switched on, by the
    // view for all of them.
    const auto fittedToResult = [](const QList<SFilterRecord> &records) {
        bool geometry = false;
        bool resize = false;
        for (const SFilterRecord &record : records) {
            geometry = geometry || PreviewFilters::IsGeometry(record.id);
            resize = resize || record.id == FilterId::Resize;
        }
        return geometry && !resize;
    };
    if (fittedToResult(active) || fittedToResult(request.filters))
        return 0.0;
    for (const SFilterRecord &record : active) {
        // Every active step must be able to draw at a reduced scale.
        if (!CImageFilters::DrawsAtAnyScale(record))
            return 0.0;
    }
    // Returned as a factor, for example 0.25 for a zoom of 25.
    return zoom / 100.0;
}

// Shrinks the kept photo to the zoom once and keeps that copy, then applies all active steps to it
// with the engine's draw scale set. No step results are kept on this path.
CControlImageThread::EOutcome CControlImageThread::RenderAtViewSize(SRequest &request,
    const SRequest &asked, const QList<SFilterRecord> &active, quint64 served, double scale)
{
    const double zoom = request.zoomTarget;
    LogMessage(PreviewTag, QStringLiteral("- At the size shown, %1 %").arg(zoom));
    const auto aborted = [this]() {
        LogMessage(PreviewTag, QStringLiteral("- Abort the operation"));
        SetStatus(QString());
        return EOutcome::Aborted;
    };
    const auto failed = [this, served](const QString &why) {
        LogMessage(PreviewTag, why);
        m_shownValid = false;
        SetStatus(QString());
        PublishFailure(served);
        return EOutcome::Failed;
    };

    Magick::Image viewSource;
    // Reused only for exactly the same zoom.
    if (m_memo.viewSource.isValid() && m_memo.viewSourceZoom == zoom) {
        viewSource = m_memo.viewSource;
    } else {
        viewSource = m_memo.source.image;
        try {
            // When the averaging shrink gives no valid image, a plain scale to exactly these
            // columns and rows is used; aspect(true) keeps the aspect ratio from altering them.
            const size_t columns = CImageManager::ScaledLength(viewSource.columns(), zoom);
            const size_t rows = CImageManager::ScaledLength(viewSource.rows(), zoom);
            Magick::Image shrunk = CImageManager::ShrunkByAverage(viewSource, columns, rows);
            if (shrunk.isValid()) {
                viewSource = shrunk;
            } else {
                Magick::Geometry size(columns, rows);
                size.aspect(true);
                viewSource.scale(size);
            }
        } catch (const std::exception &exception) {
            return failed(QString::fromLocal8Bit(exception.what()));
        }
        // The previous shrunk copy's bytes leave the budget before the new one is weighed, so a
        // change of zoom never counts both copies.
        m_memo.bytes -= PixelBytes(m_memo.viewSource);
        m_memo.viewSource = Magick::Image();
        m_memo.viewSourceZoom = 0.0;
        if (m_memo.bytes + PixelBytes(viewSource) <= MemoBudget) {
            m_memo.viewSource = viewSource;
            m_memo.viewSourceZoom = zoom;
            m_memo.bytes += PixelBytes(viewSource);
        }
        if (Superseded(served))
            return aborted();
    }

    // Keeps the live progress state, for the same reason as in ResumeFromMemo, while work is reset
    // to the kept photo.
    const SProgressState state = work.progress;
    work = m_memo.source;
    work.progress = state;
    work.image = Detached(viewSource);
    // The engine's scale is for this render only.
    struct SScaleReset
    {
        CImageFilters &filters;
        // Runs on each return, including aborts and failures, so later full-size renders draw at
        // scale 1.
        ~SScaleReset() { filters.drawScale = 1.0; }
    } reset { work.filters };
    work.filters.drawScale = scale;
    for (const SFilterRecord &record : active) {
        if (Superseded(served))
            return aborted();
        progress->statusText = tr("Applying '%1' filter").arg(record.name) + QStringLiteral("...");
        work.imageIndex = request.photoIndex;
        ++m_appliedFilters;
        if (!work.ApplyFilter(record)) {
            if (Superseded(served))
                return aborted();
            return failed(QStringLiteral("- Filter %1 failed").arg(record.id));
        }
    }
    if (Superseded(served))
        return aborted();
    if (ShownOnBackdrop(request)) {
        try {
            // The backdrop is darkened from the shrunk copy, so it is already at the size shown.
            Magick::Image backdrop = Darkened(viewSource);
            const int x = (int(backdrop.columns()) - int(work.image.columns())) / 2;
            const int y = (int(backdrop.rows()) - int(work.image.rows())) / 2;
            backdrop.composite(work.image, x, y, Magick::OverCompositeOp);
            work.SetImage(backdrop);
        } catch (const std::exception &exception) {
            return failed(QString::fromLocal8Bit(exception.what()));
        }
    }
    work.AddCheckerboardBackground();
    // The picture is already at the zoom, so only the view origin is placed.
    PlaceInView(work, zoom, request);
    ++m_viewSizeRenders;
    // Both published images are view-sized here; m_shownAtViewSize then makes Run render again on
    // a later zoom instead of rescaling.
    Publish(served, &work, work, request);
    m_shownRequest = asked;
    m_shownValid = true;
    m_shownAtViewSize = true;
    progress->hide = true;
    SetStatus(QString());
    return EOutcome::Done;
}

// Rescales the last full-size result to the new zoom without running the chain. A null filtered
// pointer to Publish leaves imageFiltered as it is.
CControlImageThread::EOutcome CControlImageThread::ThreadOpZoom(SRequest &request, quint64 served)
{
    LogMessage(ZoomTag);
    progress->percent = 0;
    progress->hide = false;
    progress->statusText = tr("Zooming") + QStringLiteral("...");
    SetStatus(progress->statusText);

    CImageManager source;
    {
        QMutexLocker locker(&m_resultLock);
        // Copied under the lock, because the GUI thread may be reading the published images.
        source = imageFiltered;
    }
    CImageManager resized;
    if (!source.image.isValid() || !ScaleToView(source, resized, request.zoomTarget, request)) {
        progress->hide = true;
        SetStatus(QString());
        return EOutcome::Failed;
    }
    if (Superseded(served)) {
        SetStatus(QString());
        return EOutcome::Aborted;
    }
    Publish(served, nullptr, resized, request);
    m_shownValid = false; // another scale of it is shown now
    progress->hide = true;
    SetStatus(QString());
    return EOutcome::Done;
}

// Scales a copy of the source by `zoom` percent, then sets the request's origin and zoom for the
// new size.
bool CControlImageThread::ScaleToView(
    const CImageManager &source, CImageManager &target, double zoom, SRequest &request)
{
    if (!source.image.isValid())
        return false;
    target = source;
    target.previewMode = true;
    CProgressRelay::instance().Register(this);
    if (!target.Scale(zoom))
        return false;
    PlaceInView(target, zoom, request);
    return true;
}

bool CControlImageThread::ScaleOverBackdrop(const Magick::Image &plainBackdrop,
    const Magick::Image &inner, const QPoint &innerAt, const CImageManager &full,
    CImageManager &target, SRequest &request)
{
    const double zoom = request.zoomTarget;
    CProgressRelay::instance().Register(this);
    Magick::Image view;
    // A scaled backdrop is reused only while the memo is valid and only at exactly the same zoom.
    if (m_memo.valid && m_memo.viewBackdrop.isValid() && m_memo.viewBackdropZoom == zoom) {
        view = m_memo.viewBackdrop;
    } else {
        CImageManager part;
        part.previewMode = true;
        part.SetImage(plainBackdrop);
        if (!part.Scale(zoom))
            return false;
        view = part.image;
        // Replaces any previously kept scaled backdrop, so only the size difference is counted
        // against the budget.
        const qint64 bytes = PixelBytes(view) - PixelBytes(m_memo.viewBackdrop);
        if (m_memo.valid && m_memo.bytes + bytes <= MemoBudget) {
            m_memo.viewBackdrop = Detached(view);
            m_memo.viewBackdropZoom = zoom;
            m_memo.bytes += bytes;
        }
    }
    CImageManager part;
    part.previewMode = true;
    part.SetImage(inner);
    if (!part.Scale(zoom))
        return false;
    try {
        // The full-size offset is scaled and rounded: an offset of (1000, 1000) at 25% lands at
        // (250, 250).
        view.composite(part.image, RoundHalfUp(innerAt.x() * zoom / 100.0),
            RoundHalfUp(innerAt.y() * zoom / 100.0), Magick::OverCompositeOp);
    } catch (const std::exception &exception) {
        LogMessage(PreviewTag, QString::fromLocal8Bit(exception.what()));
        return false;
    }
    // Takes the full-size manager's state, but with the composed view as its image.
    target = full;
    target.previewMode = true;
    target.SetImage(view);
    PlaceInView(target, zoom, request);
    return true;
}

void CControlImageThread::PlaceInView(const CImageManager &target, double zoom, SRequest &request)
{
    // Chooses the origin so that the same point stays in the middle of the view. Below or at the
    // fit, the picture is centred at 50%.
    const QSize oldSize = request.shownSize;
    const double newWidth = double(target.image.columns());
    const double newHeight = double(target.image.rows());

    // The view keeps its centre across a zoom.
    double centreX = 50.0;
    double centreY = 50.0;
    if (request.fitZoom < zoom) {
        const double oldWidth = oldSize.width() > 0 ? oldSize.width() : newWidth;
        const double oldHeight = oldSize.height() > 0 ? oldSize.height() : newHeight;
        // Example: shown 1000 wide, view 800 wide, origin x 200 gives a centre of
        // (200+400)×100/1000 = 60%. At a new width of 2000, the origin is 2000×0.6−400 = 800. The
        // origin is negative when the picture is narrower than the view.
        centreX = (request.viewOrigin.x() + request.viewSize.width() / 2.0) * 100.0 / oldWidth;
        centreY = (request.viewOrigin.y() + request.viewSize.height() / 2.0) * 100.0 / oldHeight;
    }
    request.viewOrigin
        = QPoint(RoundHalfUp(newWidth * centreX / 100.0 - request.viewSize.width() / 2.0),
            RoundHalfUp(newHeight * centreY / 100.0 - request.viewSize.height() / 2.0));
    request.zoomTarget = zoom;
}

int CControlImageThread::ResumeFromMemo(const SRequest &request, const QList<SFilterRecord> &active)
{
    // The memo serves only the same path, options and photo index; the file's size and
    // modification time must also be unchanged.
    if (!m_memo.valid || m_memo.path != request.path || !(m_memo.options == request.imageOptions)
        || m_memo.photoIndex != request.photoIndex)
        return -1;
    const QFileInfo file(request.path);
    if (file.size() != m_memo.fileSize || file.lastModified() != m_memo.fileModified) {
        m_memo = SRenderMemo();
        return -1;
    }
    int done = 0;
    // Counts the common leading steps. A memo of [A,B,C] and active [A,B,D] give 2: C's result is
    // dropped, and work resumes from B's result.
    while (done < active.size() && done < m_memo.records.size()
        && m_memo.records.at(done) == active.at(done))
        ++done;
    // What follows the first step that differs belongs to another chain.
    while (m_memo.records.size() > done) {
        m_memo.bytes -= PixelBytes(m_memo.results.takeLast());
        m_memo.records.removeLast();
    }
    LogMessage(PreviewTag, QStringLiteral("- Kept: the photo and %1 step(s)").arg(done));
    // The progress state stays: the GUI may be setting its abort flag right now.
    const SProgressState state = work.progress;
    work = m_memo.source;
    work.progress = state;
    // A detached copy, so filters applied to work never reach the kept result.
    work.image = Detached(done > 0 ? m_memo.results.at(done - 1) : m_memo.source.image);
    return done;
}

void CControlImageThread::KeepStep(int index, const SFilterRecord &record)
{
    // Only an unbroken run of steps from the photo on is of use.
    if (!m_memo.valid || m_memo.records.size() != index || !RendersAlike(record))
        return;
    const qint64 bytes = PixelBytes(work.image);
    // A step that would exceed the budget is not kept; it is rendered again each time.
    if (m_memo.bytes + bytes > MemoBudget)
        return;
    m_memo.records.append(record);
    m_memo.results.append(Detached(work.image));
    m_memo.bytes += bytes;
}

// True when any crop or resize step is active, or in interactive mode when the chain holds one at
// all, switched on or not.
bool CControlImageThread::ShownOnBackdrop(const SRequest &request)
{
    bool build = false;
    for (const SFilterRecord &record : request.filters) {
        if (record.id == FilterId::AutoCrop || record.id == FilterId::Crop
            || record.id == FilterId::Resize || record.id == FilterId::ResizeAdvanced)
            build = build || record.active || request.interactiveMode;
    }
    return build;
}

bool CControlImageThread::CompositeAlpha(const SRequest &request, Magick::Image &backdrop)
{
    if (!ShownOnBackdrop(request))
        return false;
    // The kept backdrop is full-size and the same for every zoom of this photo.
    if (m_memo.valid && m_memo.backdrop.isValid()) {
        backdrop = m_memo.backdrop;
        return true;
    }
    try {
        // Before any step: the photo as read (kept, or in work just after reading).
        const Magick::Image out = Darkened(m_memo.valid ? m_memo.source.image : work.image);
        backdrop = out;
        // The backdrop is kept only with a valid memo and within the budget; otherwise it is
        // rebuilt on each render.
        if (m_memo.valid && m_memo.bytes + PixelBytes(out) <= MemoBudget) {
            m_memo.backdrop = Detached(out);
            m_memo.bytes += PixelBytes(out);
        }
        return true;
    } catch (const std::exception &exception) {
        LogMessage(PreviewTag, QString::fromLocal8Bit(exception.what()));
        return false;
    }
}

// Tags the result with `served` for TakeResult. Show is emitted only when both published images
// are valid.
void CControlImageThread::Publish(quint64 served, const CImageManager *filtered,
    const CImageManager &resized, const SRequest &request)
{
    bool valid;
    {
        QMutexLocker locker(&m_resultLock);
        if (filtered)
            imageFiltered = *filtered;
        imageResized = resized;
        m_resultOrigin = request.viewOrigin;
        m_resultZoom = request.zoomTarget;
        m_resultModified = m_sourceModified;
        m_resultRequest = served;
        valid = imageFiltered.image.isValid() && imageResized.image.isValid();
    }
    if (valid)
        emit Show();
}

// Tags the published images with the new id so TakeResult hands them out again; nothing is
// rendered.
bool CControlImageThread::PublishAgain(quint64 served)
{
    {
        QMutexLocker locker(&m_resultLock);
        if (!imageFiltered.image.isValid() || !imageResized.image.isValid())
            return false;
        m_resultRequest = served;
    }
    ++m_shownAgain;
    emit Show();
    return true;
}

// Records which request failed, for IsFailureCurrent, before signalling the failure.
void CControlImageThread::PublishFailure(quint64 served)
{
    {
        QMutexLocker locker(&m_resultLock);
        m_failedRequest = served;
    }
    emit RenderFailed();
}
