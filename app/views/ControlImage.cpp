/*
 * Shows a preview of one photo inside a scroll area with its scroll bars turned off. StartPreview
 * copies the widget's state into a request for a render thread. The thread's queued Show signal
 * brings Showup, which takes the newest result, adopts its images, zoom and origin, and draws the
 * visible part through UpdateView. Zoom changes go to the thread through SetZoom, while panning
 * only moves viewOrigin, clamped to the resized image, and redraws locally. A twin preview can
 * share origin and zoom, and interactive mode lets the overlay of a single interactive filter be
 * dragged.
 */
#include "ControlImage.h"

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QResizeEvent>
#include <QWheelEvent>

#include "FilterIds.h"
#include "ImageCache.h"
#include "ImageConversion.h"
#include "PhotoInfoReader.h"
#include "PreviewFilters.h"
#include "ThemeNotifier.h"
#include "Trace.h"
#include "UserProfile.h"
#include "WorkerThread.h"

#include <algorithm>
#include <cmath>

namespace {

using FilterId::IsInteractive;
using PreviewFilters::IsGeometry;
using PreviewFilters::IsTextOrLogo;

// Half away from zero, for pan steps in either direction.
int RoundedAway(double value)
{
    return int(std::lround(value));
}

} // namespace

// The render thread is created without a parent and started only after every connection is made,
// so no early signal is lost; the destructor stops and releases it.
CControlImage::CControlImage(QWidget *parent)
    : QScrollArea(parent)
    , profile(CUserProfile::instance())
    , imageCache(CImageCache::instance())
    , thread(new CControlImageThread)
    , logoReader(new CPhotoInfoReader(this))
{
    RegisterFilterRecordType();
    setFrameShape(QFrame::NoFrame);
    // Scroll bars stay off; panning works through viewOrigin instead of scrolling.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    imageFiltered.previewMode = true;
    imageResized.previewMode = true;

    // The placeholder stays shown until the first render arrives.
    LoadPlaceholder(profile->IsDarkTheme());
    rotateCursorPixmap = QPixmap::fromImage(
        imageCache->GetImage(QStringLiteral("Cursor-Rotate.png"), false, true));
    shownPixmap = placeholderPixmap;

    // Queued connections deliver the thread's signals in the GUI thread.
    connect(
        thread, &CControlImageThread::Show, this, &CControlImage::Showup, Qt::QueuedConnection);
    connect(thread, &CControlImageThread::RenderFailed, this, &CControlImage::ShowFailure,
        Qt::QueuedConnection);
    // The host shows the notice; the view stays below the dialogs.
    connect(thread, &CControlImageThread::SignalDisplayGSMessage, this,
        &CControlImage::SignalDisplayGSMessage, Qt::QueuedConnection);
    // The render thread reads nothing of the job: its status text reaches the job here.
    connect(thread, &CControlImageThread::StatusChanged, this,
        [this](const QString &text) { profile->SetStatusText(text); }, Qt::QueuedConnection);
    connect(CThemeNotifier::instance(), &CThemeNotifier::ThemeChanged, this,
        &CControlImage::ThemeChanged, Qt::UniqueConnection);
    // Answers for any path other than the current logoPath are ignored, so a late answer cannot
    // replace a newer logo.
    connect(logoReader, &CPhotoInfoReader::Answered, this, [this](const SPhotoInfo &info) {
        if (info.path != logoPath)
            return;
        logoPicture = info.picture;
        UpdateView();
    });
    thread->start(QThread::InheritPriority);
}

CControlImage::~CControlImage()
{
    // The thread reads nothing of this widget and its results die with it; a read it is in
    // (a slow file, a helper) ends on its own.
    thread->Stop();
    ReleaseThread(thread);
}

// In a dark theme, the placeholder is drawn at opacity 20. Its pixel ratio is read first and put
// back, so the dimmed copy draws at the same size.
void CControlImage::LoadPlaceholder(bool dark)
{
    placeholderPixmap = imageCache->GetPixmap(QStringLiteral("Preview-Placeholder.png"), false);
    if (dark && !placeholderPixmap.isNull()) {
        const qreal ratio = placeholderPixmap.devicePixelRatio();
        placeholderPixmap = PixmapWithOpacity(placeholderPixmap, 20);
        placeholderPixmap.setDevicePixelRatio(ratio);
    }
}

void CControlImage::ClearFilters()
{
    filters.clear();
}

void CControlImage::AddFilters(const QList<SFilterRecord> &records)
{
    filters.append(records);
}

bool CControlImage::HasInteractiveFilter() const
{
    return std::any_of(filters.cbegin(), filters.cend(),
        [](const SFilterRecord &record) { return IsInteractive(record.id); });
}

bool CControlImage::HasGeometryFilter() const
{
    return std::any_of(filters.cbegin(), filters.cend(),
        [](const SFilterRecord &record) { return IsGeometry(record.id); });
}

bool CControlImage::HasResizeFilter() const
{
    return std::any_of(filters.cbegin(), filters.cend(),
        [](const SFilterRecord &record) { return record.id == FilterId::Resize; });
}

// True only in interactive mode with exactly one filter, and that filter interactive; the zoom
// commands return early while it holds.
bool CControlImage::InteractiveLock() const
{
    return interactiveMode && filters.size() == 1 && IsInteractive(filters.first().id);
}

// Returns false when previews are off or the path is empty. Zoom carries over when the path is the
// same as the last one and no geometry filter is set, or a resize is among the filters; otherwise
// the origin resets to 0,0 and the zoom fits. A twin showing the same photo hands over its origin
// and zoom unless the target is the fit zoom.
bool CControlImage::StartPreview(const QString &path)
{
    if (!previewEnabled || path.isEmpty())
        return false;

    loading = true;
    // The size of a photo not rendered here yet is unknown: the thread fits it when it has
    // read it. The photo shown keeps the size its render gave.
    if (path != previewPath || !imageLoaded)
        imageFiltered.properties = SImageProperties();
    previewPath = path;
    fitZoom = ComputeFitZoom();

    double target;
    if (path == lastPath && (!HasGeometryFilter() || HasResizeFilter())) {
        target = zoom;
    } else {
        viewOrigin = QPoint(0, 0);
        target = fitZoom;
    }
    zoomTarget = target;

    if (twinPreview && !HasGeometryFilter() && !HasInteractiveFilter()) {
        if (twinPreview->imageLoaded && twinPreview->previewPath == previewPath
            && zoomTarget != fitZoom) {
            viewOrigin = twinPreview->viewOrigin;
            zoomTarget = twinPreview->zoom;
            if (twinPreview->followTwinFitZoom)
                fitZoom = twinPreview->fitZoom;
        }
    }
    zoom = zoomTarget;

    // A snapshot of the view state, so the thread never reads this widget.
    CControlImageThread::SRequest request;
    // Under the interactive lock the photo is shown unfiltered and the filter drawn over it.
    if (!InteractiveLock())
        request.filters = filters;
    request.path = path;
    request.viewSize = viewSize;
    request.viewOrigin = viewOrigin;
    // An invalid QSize when no resized image exists yet.
    request.shownSize = imageResized.image.isValid()
        ? QSize(int(imageResized.image.columns()), int(imageResized.image.rows()))
        : QSize();
    request.zoomTarget = zoomTarget;
    request.fitZoom = fitZoom;
    request.interactiveMode = interactiveMode;
    request.drawAtViewSize = drawAtViewSize;
    request.photoIndex = profile->CurrentPhotoIndex;
    request.imageOptions = SImageOptions::FromProfile(*profile);
    thread->RequestPreview(request);
    lastPath = path;
    return true;
}

void CControlImage::Clear()
{
    imageFiltered.ClearImage();
    imageResized.ClearImage();
    thread->ResetImages();
    shownPixmap = placeholderPixmap;
    previewPath.clear();
    imageLoaded = false;
    loading = false;
    ShowPlaceholder();
}

void CControlImage::ShowPlaceholder()
{
    setCursor(Qt::ArrowCursor);
    shownPixmap = placeholderPixmap;
    UpdateOverlay(false, true);
    if (overlayLabel)
        overlayLabel->hide();
}

void CControlImage::FitImageLabel()
{
    // As a fixed size, so that a label laid out in the host's form keeps it too.
    if (imageLabel)
        imageLabel->setFixedSize(size());
}

void CControlImage::ResizePlaceholder()
{
    FitImageLabel();
    shownPixmap = placeholderPixmap;
    if (imageLabel)
        imageLabel->setPixmap(shownPixmap);
}

// Keeps the origin in resized-image pixels between 0 and size minus view. An image 3000 wide in a
// 1000-wide view allows x from 0 to 2000; an image narrower than the view forces x to 0.
void CControlImage::ClampOrigin()
{
    const int width = int(imageResized.image.columns());
    const int height = int(imageResized.image.rows());
    viewOrigin.setX(std::clamp(viewOrigin.x(), 0, std::max(0, width - viewSize.width())));
    viewOrigin.setY(std::clamp(viewOrigin.y(), 0, std::max(0, height - viewSize.height())));
}

bool CControlImage::UpdateView()
{
    if (!previewEnabled)
        return false;
    if (!imageResized.image.isValid()) {
        LogMessage(QStringLiteral("CControlImage::UpdateView"),
            QStringLiteral("- imageResized is invalid!"));
        return false;
    }
    ClampOrigin();
    const int width = int(imageResized.image.columns());
    const int height = int(imageResized.image.rows());
    // Clipped to the image: a 1000x800 view over a 600x1200 image at origin (0,300) shows the
    // rectangle (0,300,600,800).
    const QRect visible(
        viewOrigin, QSize(std::min(viewSize.width(), width), std::min(viewSize.height(), height)));
    shownPixmap = imageResized.GetPixmap(visible);
    UpdateOverlay(false, false);
    return true;
}

void CControlImage::ZoomIn()
{
    if (InteractiveLock() || zoom >= MaxZoom)
        return;
    // Multiplies by ZoomStep and caps the result at MaxZoom.
    SetZoom(std::min(MaxZoom, zoom * ZoomStep));
}

void CControlImage::ZoomOut()
{
    if (InteractiveLock())
        return;
    // Zoom out never goes below the freshly computed fit zoom, and does nothing once the view is
    // already at fit.
    fitZoom = ComputeFitZoom();
    if (fitZoom >= zoom)
        return;
    SetZoom(std::max(fitZoom, zoom / ZoomStep));
}

void CControlImage::ZoomToFit()
{
    if (InteractiveLock())
        return;
    fitZoom = ComputeFitZoom();
    // Zero is read by SetZoom as "fit".
    SetZoom(0);
}

void CControlImage::ZoomActualSize()
{
    if (InteractiveLock())
        return;
    SetZoom(100);
}

// Refuses while nothing is loaded, or while this view or its twin is loading. Returns true at once
// when the target equals the current zoom. A percent that rounds to 0, such as 0.4, becomes
// fitZoom. The open hand cursor appears only when the zoom exceeds fit.
bool CControlImage::SetZoom(double percent)
{
    if (!imageLoaded || loading || (twinPreview && twinPreview->loading))
        return false;
    zoomTarget = percent;
    if (zoomTarget == zoom)
        return true;
    if (RoundHalfUp(percent) == 0)
        zoomTarget = fitZoom;
    zoom = zoomTarget;
    setCursor(
        RoundHalfUp(zoom) > RoundHalfUp(fitZoom) && previewEnabled ? Qt::OpenHandCursor : Qt::ArrowCursor);
    // The thread renders at the new zoom from the current origin and the current resized size.
    thread->RequestZoom(zoomTarget, fitZoom, viewOrigin, viewSize,
        QSize(int(imageResized.image.columns()), int(imageResized.image.rows())));
    return true;
}

// After a view change, a zoom above the old fit is kept and only redrawn; otherwise the view
// refits to the new fit zoom.
void CControlImage::RefreshZoom()
{
    if (!imageLoaded || !previewEnabled)
        return;
    const double oldFit = fitZoom;
    fitZoom = ComputeFitZoom();
    if (RoundHalfUp(zoom) > RoundHalfUp(oldFit))
        UpdateView();
    else
        SetZoom(0);
}

// Also updates viewSize in device pixels as a side effect: a 500x400 widget at ratio 1.5 gives
// 750x600. Returns 0 when the photo's size is still unknown. With a geometry filter and no resize,
// it uses the filtered image's own size.
double CControlImage::ComputeFitZoom()
{
    // The view's size is what the thread fits a photo into, also one whose size is unknown here.
    const double ratio = devicePixelRatioF();
    viewSize = QSize(RoundHalfUp(width() * ratio), RoundHalfUp(height() * ratio));
    const SImageProperties properties = imageFiltered.GetImageProperties();
    if (properties.Width == 0 || properties.Height == 0)
        return 0.0;

    double photoWidth = double(properties.Width);
    double photoHeight = double(properties.Height);
    if (HasGeometryFilter() && !HasResizeFilter() && imageFiltered.image.isValid()) {
        photoWidth = double(imageFiltered.image.columns());
        photoHeight = double(imageFiltered.image.rows());
    }
    return CControlImageThread::FitZoom(viewSize, photoWidth, photoHeight);
}

void CControlImage::Showup()
{
    LogMessage(QStringLiteral("CControlImage::Showup"));
    CControlImageThread::SResult result;
    // A result overtaken by a newer request is dropped; the newer one follows.
    if (!thread->TakeResult(result))
        return;
    // A result missing either image is ignored, and the previous picture stays.
    if (!result.imageResized.image.isValid() || !result.imageFiltered.image.isValid())
        return;
    imageFiltered = result.imageFiltered;
    imageResized = result.imageResized;
    zoomTarget = result.zoom;
    zoom = zoomTarget;
    viewOrigin = result.viewOrigin;
    shownModified = result.sourceModified;
    // The thread fits a photo whose size a filter changed, or that was not sized here.
    fitZoom = ComputeFitZoom();
    UpdateView();
    setCursor(
        RoundHalfUp(zoom) > RoundHalfUp(fitZoom) && previewEnabled ? Qt::OpenHandCursor : Qt::ArrowCursor);
    emit UpdateZoomPercent(RoundHalfUp(zoom));
    loading = false;
    imageLoaded = true;
}

void CControlImage::ShowFailure()
{
    // A failure from a request that is no longer current leaves the view alone.
    if (!thread->IsFailureCurrent())
        return;
    LogMessage(QStringLiteral("CControlImage::ShowFailure"),
        QStringLiteral("- The preview could not be rendered: ") + previewPath);
    imageFiltered.ClearImage();
    imageResized.ClearImage();
    imageLoaded = false;
    loading = false;
    ShowPlaceholder();
}

// Reloads the placeholder for the new theme, but replaces the shown pixmap only when no photo is
// displayed.
void CControlImage::ThemeChanged(bool dark)
{
    LoadPlaceholder(dark);
    if (!imageResized.image.isValid()) {
        shownPixmap = placeholderPixmap;
        UpdateOverlay(false, true);
    }
}

// Scales the origin by the size ratio between the two resized images. Mine 2000 wide and theirs
// 1000 gives a ratio of 2, so x 600 becomes 300 on the twin.
void CControlImage::SyncTwinPosition()
{
    if (!twinPreview || !twinPreview->imageResized.image.isValid() || !imageResized.image.isValid())
        return;
    const QSize mine(int(imageResized.image.columns()), int(imageResized.image.rows()));
    const QSize theirs(int(twinPreview->imageResized.image.columns()),
        int(twinPreview->imageResized.image.rows()));
    if (mine == theirs) {
        twinPreview->viewOrigin = viewOrigin;
    } else {
        twinPreview->viewOrigin
            = QPoint(RoundHalfUp(viewOrigin.x() / (double(mine.width()) / theirs.width())),
                RoundHalfUp(viewOrigin.y() / (double(mine.height()) / theirs.height())));
    }
    twinPreview->UpdateView();
}

void CControlImage::mousePressEvent(QMouseEvent *event)
{
    if (imageLoaded && RoundHalfUp(zoom) > RoundHalfUp(fitZoom) && previewEnabled)
        setCursor(Qt::ClosedHandCursor);
    // Recorded for every press; panning and overlay drags measure from it.
    dragStart = event->position().toPoint();
    if (interactiveMode) {
        emit DragStarting();
        if (overlayLabel)
            labelPressPos = overlayLabel->pos();
        dragRegion = HitTest(dragStart.x(), dragStart.y());
        if (filters.size() == 1 && IsInteractive(filters.first().id) && previewEnabled) {
            const qint32 id = filters.first().id;
            // The Resize filter keeps the arrow cursor; other interactive filters show the press
            // cursor for the region that was hit.
            SetRegionCursor(dragRegion, id == FilterId::Resize ? CursorArrow : CursorPress);
            // The corner marks fade when the press is outside the overlay.
            if (IsTextOrLogo(id))
                UpdateOverlay(true, false);
        }
    }
    QScrollArea::mousePressEvent(event);
}

void CControlImage::mouseMoveEvent(QMouseEvent *event)
{
    const QPoint current = event->position().toPoint();
    const bool interactiveRecord = interactiveMode && HasInteractiveFilter();
    if (imageLoaded && RoundHalfUp(zoom) > RoundHalfUp(fitZoom) && event->buttons() == Qt::LeftButton
        && !interactiveRecord && previewEnabled) {
        const double ratio = devicePixelRatioF();
        // The mouse moves in logical pixels, but the origin is in device pixels. Moving right 10
        // at ratio 2 shifts the origin by -20, and dragStart is reset each time so every move
        // counts only its own change.
        const QPoint step(RoundedAway((current.x() - dragStart.x()) * ratio),
            RoundedAway((current.y() - dragStart.y()) * ratio));
        viewOrigin -= step;
        ClampOrigin();
        UpdateView();
        dragStart = current;
        return;
    }
    if (!overlayLabel) {
        QScrollArea::mouseMoveEvent(event);
        return;
    }
    const bool editable = interactiveMode && filters.size() == 1
        && IsInteractive(filters.first().id) && previewEnabled && imageLoaded;
    if (editable && event->buttons() == Qt::NoButton) {
        SetRegionCursor(HitTest(current.x(), current.y()),
            filters.first().id == FilterId::Resize ? CursorArrow : CursorHover);
    }
    // Moves outside the overlay are ignored unless the drag started on the rotate region.
    if (!overlayLabel->geometry().contains(current) && dragRegion != RegionRotate)
        return;
    if (editable && (event->buttons() & Qt::LeftButton) && !overlayLabel->isHidden())
        DragOverlay(current);
    QScrollArea::mouseMoveEvent(event);
}

void CControlImage::mouseReleaseEvent(QMouseEvent *event)
{
    // When the press ends, the twin takes this view's origin, scaled to its own size.
    SyncTwinPosition();
    if (cursor().shape() == Qt::ClosedHandCursor)
        setCursor(Qt::OpenHandCursor);
    QScrollArea::mouseReleaseEvent(event);
}

void CControlImage::wheelEvent(QWheelEvent *event)
{
    // The wheel never zooms; it belongs to the host.
    event->ignore();
}

// While the view is resizing, the placeholder is shown. During a panel switch, the view redraws at
// its kept zoom; otherwise a zoom at or below the old fit refits, and a larger zoom only redraws.
void CControlImage::resizeEvent(QResizeEvent *event)
{
    FitImageLabel();
    if (imageLoaded) {
        setCursor(Qt::ArrowCursor);
        shownPixmap = placeholderPixmap;
        UpdateOverlay(false, true);
        if (panelSwitchFlag) {
            FitImageLabel();
            if (*panelSwitchFlag) {
                UpdateView();
            } else if (previewEnabled) {
                const double oldFit = fitZoom;
                fitZoom = ComputeFitZoom();
                if (RoundHalfUp(zoom) <= RoundHalfUp(oldFit))
                    SetZoom(0);
                else
                    UpdateView();
            }
        }
    }
    QScrollArea::resizeEvent(event);
}
