/*
 * Drives the preview widget through real renders of generated JPEG photos, checking zoom steps,
 * panning, placeholders, restarts, teardown during a render, and the interactive overlays that
 * edit a filter record by mouse. initTestCase writes three solid-colour photos into a temporary
 * folder. Each test builds an SPreview (a 200 x 150 widget with its own label) or an SInteractive
 * (which adds an overlay label and one filter), starts a preview and waits on the render thread
 * with WaitShown. Results are read from the label's pixmap, the zoom signal, the cursor shape and
 * the records sent through UpdateFilterInterface.
 */
#include "ImageEngineSetup.h"
#include "TestMain.h"

#include "ControlImage.h"
#include "FilterIds.h"
#include "FilterRecord.h"
#include "FilterSlots.h"
#include "UserProfile.h"

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QWheelEvent>

#include <memory>

namespace {

// Upper bound, in milliseconds, for each wait on a render, including renders of the 3000 x 2000
// photo.
constexpr int WaitMs = 20000;

// A preview of 200 x 150 with its own image label, as a host form would give it.
struct SPreview
{
    // The widget gets its final size before any preview starts, so FitZoom works against the 200 x
    // 150 view. The label is handed both to setWidget and to imageLabel, and the tests read the
    // rendered result back from that label's pixmap.
    SPreview()
    {
        widget.resize(200, 150);
        label = new QLabel;
        widget.setWidget(label);
        widget.imageLabel = label;
    }
    bool WaitShown()
    {
        // True only when loading ends within WaitMs and the render succeeded. A failed render also
        // ends loading but leaves imageLoaded false, so the bad-input tests wait on IsLoading
        // alone.
        return QTest::qWaitFor([this]() { return !widget.IsLoading(); }, WaitMs)
            && widget.imageLoaded;
    }
    QColor CentreColour() const
    {
        // Samples the middle pixel, away from any blending at the edges. With solid-colour photos
        // this is the photo's colour after JPEG compression and scaling.
        const QImage shown = label->pixmap().toImage();
        return shown.pixelColor(shown.width() / 2, shown.height() / 2);
    }
    bool ShowsPlaceholder() const
    {
        // Two pixmaps share a cache key only when one is a copy of the other, so this holds only
        // when the label shows the widget's own placeholder, not merely a similar image.
        return label->pixmap().cacheKey() == widget.PlaceholderPixmap().cacheKey();
    }
    CControlImage widget;
    QLabel *label;
};

bool Near(const QColor &a, const QColor &b)
{
    // Each channel may differ by up to 11, because JPEG compression and smooth scaling shift a
    // solid colour slightly; alpha is not compared.
    return qAbs(a.red() - b.red()) < 12 && qAbs(a.green() - b.green()) < 12
        && qAbs(a.blue() - b.blue()) < 12;
}

SFilterRecord Record(qint32 id)
{
    // A minimal active record with a readable name; the number and text slots are left to the
    // builders below.
    SFilterRecord record;
    record.id = id;
    record.name = QStringLiteral("Filter %1").arg(id);
    record.active = true;
    return record;
}

SFilterRecord Rotate(double angle)
{
    SFilterRecord record = Record(FilterId::Rotate);
    // numberCount is set so the record carries every rotate slot, not just the angle written next.
    record.numberCount = RotateSlot::NumberCount;
    record.numbers[RotateSlot::Angle] = angle;
    return record;
}

// An interactive preview with an overlay label over its viewport, as the filter settings use it.
struct SInteractive : SPreview
{
    explicit SInteractive(const SFilterRecord &record)
    {
        // The overlay is a child of the viewport, so its geometry is in viewport coordinates, the
        // same space used by HitTest and by the mouse events below. The filter is added before
        // StartPreview, so both the first render and the overlay follow it.
        overlay = new QLabel(widget.viewport());
        widget.overlayLabel = overlay;
        widget.interactiveMode = true;
        widget.AddFilters({ record });
    }
    void Mouse(QEvent::Type type, QPoint at, Qt::MouseButtons buttons)
    {
        QWidget *viewport = widget.viewport();
        // Move events carry Qt::NoButton as the changing button and the held buttons in `buttons`,
        // as Qt reports them; press and release name the left button. Events go straight to the
        // viewport, so no window has to be shown.
        const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent event(
            type, QPointF(at), viewport->mapToGlobal(QPointF(at)), button, buttons, Qt::NoModifier);
        QApplication::sendEvent(viewport, &event);
    }
    // Presses at `from` and moves in small steps to `to`, as a hand would.
    void Drag(QPoint from, QPoint to)
    {
        Mouse(QEvent::MouseButtonPress, from, Qt::LeftButton);
        const QPoint delta = to - from;
        // About one move per 5 pixels of Manhattan distance, and at least one. A 200-pixel drag
        // sends 40 moves of 5 pixels each; a 3-pixel drag sends a single move straight to the end
        // point.
        const int steps = std::max(1, delta.manhattanLength() / 5);
        for (int step = 1; step <= steps; ++step)
            Mouse(QEvent::MouseMove, from + delta * step / steps, Qt::LeftButton);
        Mouse(QEvent::MouseButtonRelease, to, Qt::NoButton);
    }
    QLabel *overlay;
};

SFilterRecord Comment(const QString &text)
{
    SFilterRecord record = Record(FilterId::Comment);
    record.numberCount = CommentSlot::NumberCount;
    // Eleven fixed numbers fill the first number slots. The array must never be longer than the
    // record's numbers array, because std::copy writes without checking bounds.
    const double values[] = { 0, 0, 0, 40, 4294967295.0, 0, 1, 0, 0, 0, 0 };
    std::copy(std::begin(values), std::end(values), record.numbers.begin());
    record.textCount = CommentSlot::TextCount;
    record.texts[CommentSlot::Text] = text;
    record.texts[CommentSlot::FontFamily] = QStringLiteral("DejaVu Sans");
    return record;
}

SFilterRecord Crop(double left, double top, double width, double height, bool percent)
{
    SFilterRecord record = Record(FilterId::Crop);
    record.numberCount = CropSlot::NumberCount;
    record.numbers[CropSlot::Left] = left;
    record.numbers[CropSlot::Top] = top;
    record.numbers[CropSlot::Width] = width;
    record.numbers[CropSlot::Height] = height;
    // Unit 1 means percent of the photo and 0 means photo pixels. On the 800 x 600 photo, (10, 10,
    // 50, 50) in percent and (100, 100, 400, 300) in pixels both show as 100 x 75.
    record.numbers[CropSlot::Unit] = percent ? 1 : 0;
    return record;
}

} // namespace

// Qt Test runs each private slot as a test case in declaration order; a slot with a _data twin
// runs once for each row that twin adds.
class TestControlImage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void photoStartsFittedAtOrigin();
    void zoomStepsStopAtActualSizeAndFit();
    void smallPhotoIsNotEnlargedByZoomIn();
    void panMovesWithinThePhotoAndWheelNeverZooms();
    void samePhotoKeepsViewOtherPhotoRefits();
    void rotateRefitsToTheRotatedSize();
    void interactiveLockIgnoresZoom();
    void zoomWaitsForALoadingTwin();
    void clearShowsThePlaceholder();
    void badInputShowsThePlaceholder_data();
    void badInputShowsThePlaceholder();
    void failingFilterShowsThePlaceholder();
    void restartedPreviewShowsOnlyTheNewest();
    void burstOfRestartsEndsOnTheLast();
    void destroyingWhileRenderingIsSafe();

    void cropOverlayIsDraggedFlushAgainstTheEdge();
    void hitRegionsFollowTheFilter();
    void commentDraggedToTheCentreIsAnchoredThere();
    void draggedTextKeepsItsOffsetsInItsUnit_data();
    void draggedTextKeepsItsOffsetsInItsUnit();
    void resizeOverlayNeverEnlargesBeyondThePhoto();
    void rotatingThroughZeroWraps();

private:
    QString Photo(const QString &name, int width, int height, const QColor &colour);

    // Holds the generated photos, which are removed together with the folder when the test object
    // is destroyed.
    QTemporaryDir root;
    QString landscape; // 800 x 600, red
    QString other; // 800 x 600, blue
    QString large; // 3000 x 2000, green: renders long enough to be interrupted
};

void TestControlImage::initTestCase()
{
    // Each photo has one colour, so CentreColour can tell which photo a label shows. An empty path
    // from Photo fails the whole run here rather than inside each test.
    QVERIFY(root.isValid());
    landscape = Photo(QStringLiteral("landscape.jpg"), 800, 600, QColor(200, 30, 30));
    other = Photo(QStringLiteral("other.jpg"), 800, 600, QColor(30, 30, 200));
    large = Photo(QStringLiteral("large.jpg"), 3000, 2000, QColor(30, 180, 30));
    QVERIFY(!landscape.isEmpty() && !other.isEmpty() && !large.isEmpty());
}

QString TestControlImage::Photo(const QString &name, int width, int height, const QColor &colour)
{
    // Writes a solid-colour JPEG at quality 95 and returns its path, or an empty string when
    // saving fails.
    QImage photo(width, height, QImage::Format_RGB32);
    photo.fill(colour);
    const QString path = root.filePath(name);
    return photo.save(path, "JPEG", 95) ? path : QString();
}

void TestControlImage::photoStartsFittedAtOrigin()
{
    // At fit, an 800 x 600 photo in a 200 x 150 view gives min(200/800, 150/600) = 25%. The whole
    // photo fills the label, the origin is the top left, and exactly one zoom signal reports 25.
    // The arrow cursor shows that there is nothing to pan.
    SPreview preview;
    QSignalSpy percent(&preview.widget, &CControlImage::UpdateZoomPercent);
    QVERIFY(preview.widget.StartPreview(landscape));
    // StartPreview returns before rendering is done, so the widget already reports loading here.
    QVERIFY(preview.widget.IsLoading());
    QVERIFY(preview.WaitShown());
    QCOMPARE(preview.widget.FitZoom(), 25.0);
    QCOMPARE(preview.widget.Zoom(), 25.0);
    QCOMPARE(preview.widget.ViewOrigin(), QPoint(0, 0));
    QCOMPARE(preview.label->pixmap().size(), QSize(200, 150));
    QVERIFY(Near(preview.CentreColour(), QColor(200, 30, 30)));
    QCOMPARE(percent.count(), 1);
    QCOMPARE(percent.at(0).at(0).toInt(), 25);
    QCOMPARE(preview.widget.cursor().shape(), Qt::ArrowCursor);
    QCOMPARE(preview.widget.previewPath, landscape);
}

void TestControlImage::zoomStepsStopAtActualSizeAndFit()
{
    // The expected values step by a factor of 1.5: 25, 37.5, 56.25, 84.375. The next step, 126.6,
    // is capped at 100. ZoomOut from 100 gives 66.7, reported as 67.
    SPreview preview;
    QSignalSpy percent(&preview.widget, &CControlImage::UpdateZoomPercent);
    QVERIFY(preview.widget.StartPreview(landscape));
    QVERIFY(preview.WaitShown());

    // Calls one zoom slot and waits for a new UpdateZoomPercent. The count check covers a signal
    // emitted before wait starts listening, which wait alone would miss.
    const auto step = [&](void (CControlImage::*zoomOperation)(), int expected) {
        const int before = percent.count();
        (preview.widget.*zoomOperation)();
        QVERIFY(percent.wait(WaitMs) || percent.count() > before);
        QCOMPARE(percent.last().at(0).toInt(), expected);
    };
    step(&CControlImage::ZoomIn, 38); // 37.5 rounds half up
    // Past fit, the photo is larger than the view and can be panned, so the open hand shows.
    QCOMPARE(preview.widget.cursor().shape(), Qt::OpenHandCursor);
    step(&CControlImage::ZoomIn, 56);
    step(&CControlImage::ZoomIn, 84);
    step(&CControlImage::ZoomIn, 100); // capped at actual size
    // At 100% the resized image has the photo's own 800 columns.
    QCOMPARE(preview.widget.ImageResized().image.columns(), size_t(800));
    // The centre of the photo stays in the middle of the view (steps round by a pixel).
    QVERIFY((preview.widget.ViewOrigin() - QPoint(300, 225)).manhattanLength() <= 2);

    // A further ZoomIn at 100% must emit nothing and keep the zoom; this is checked after a short
    // idle wait.
    const int count = percent.count();
    preview.widget.ZoomIn();
    QTest::qWait(200);
    QCOMPARE(percent.count(), count);
    QCOMPARE(preview.widget.Zoom(), 100.0);

    step(&CControlImage::ZoomOut, 67);
    // ZoomToFit returns straight to 25 from 67 instead of stepping.
    step(&CControlImage::ZoomToFit, 25);
    QCOMPARE(preview.widget.cursor().shape(), Qt::ArrowCursor);
    preview.widget.ZoomOut(); // already fitted
    QTest::qWait(200);
    QCOMPARE(preview.widget.Zoom(), 25.0);
    // From fit, ZoomActualSize goes to 100 in one step. The label still shows 200 x 150, the part
    // of the photo that fits in the view.
    step(&CControlImage::ZoomActualSize, 100);
    QCOMPARE(preview.label->pixmap().size(), QSize(200, 150));
}

void TestControlImage::smallPhotoIsNotEnlargedByZoomIn()
{
    // A 100 x 50 photo fits at min(200/100, 150/50) = 200%, which is above actual size. ZoomIn
    // from there is refused, and ZoomActualSize shrinks the photo to 100 x 50. Because the photo
    // is smaller than the view, the cursor stays an arrow.
    const QString small = Photo(QStringLiteral("small.jpg"), 100, 50, QColor(90, 90, 90));
    SPreview preview;
    QSignalSpy percent(&preview.widget, &CControlImage::UpdateZoomPercent);
    QVERIFY(preview.widget.StartPreview(small));
    QVERIFY(preview.WaitShown());
    QCOMPARE(preview.widget.FitZoom(), 200.0);
    preview.widget.ZoomIn();
    QTest::qWait(200);
    QCOMPARE(preview.widget.Zoom(), 200.0);
    preview.widget.ZoomActualSize();
    QVERIFY(percent.wait(WaitMs));
    QCOMPARE(percent.last().at(0).toInt(), 100);
    QCOMPARE(preview.label->pixmap().size(), QSize(100, 50));
    QCOMPARE(preview.widget.cursor().shape(), Qt::ArrowCursor);
}

void TestControlImage::panMovesWithinThePhotoAndWheelNeverZooms()
{
    SPreview preview;
    QSignalSpy percent(&preview.widget, &CControlImage::UpdateZoomPercent);
    QVERIFY(preview.widget.StartPreview(landscape));
    QVERIFY(preview.WaitShown());
    preview.widget.ZoomActualSize();
    QVERIFY(percent.wait(WaitMs));
    // At 100% the view is centred on the photo: origin ((800 - 200) / 2, (600 - 150) / 2) = (300,
    // 225).
    QCOMPARE(preview.widget.ViewOrigin(), QPoint(300, 225));

    QWidget *viewport = preview.widget.viewport();
    const auto send = [viewport](QEvent::Type type, QPoint at, Qt::MouseButton button,
                          Qt::MouseButtons buttons) {
        QMouseEvent event(
            type, QPointF(at), viewport->mapToGlobal(QPointF(at)), button, buttons, Qt::NoModifier);
        QApplication::sendEvent(viewport, &event);
    };
    send(QEvent::MouseButtonPress, QPoint(100, 100), Qt::LeftButton, Qt::LeftButton);
    QCOMPARE(preview.widget.cursor().shape(), Qt::ClosedHandCursor);
    send(QEvent::MouseMove, QPoint(130, 90), Qt::NoButton, Qt::LeftButton);
    // The mouse moved 30 right and 10 up, and the origin moves the other way: (300 - 30, 225 + 10)
    // = (270, 235).
    QCOMPARE(preview.widget.ViewOrigin(), QPoint(270, 235));
    // Far beyond the edge: kept inside the photo.
    send(QEvent::MouseMove, QPoint(1500, 1500), Qt::NoButton, Qt::LeftButton);
    // (1500, 1500) is 1400 past the press in both directions. That would put the origin at (-1100,
    // -1175), so it is clamped to (0, 0).
    QCOMPARE(preview.widget.ViewOrigin(), QPoint(0, 0));
    send(QEvent::MouseButtonRelease, QPoint(1500, 1500), Qt::LeftButton, Qt::NoButton);
    QCOMPARE(preview.widget.cursor().shape(), Qt::OpenHandCursor);

    // One vertical notch of 120 eighths of a degree over the viewport must leave the zoom at 100%.
    QWheelEvent wheel(QPointF(50, 50), viewport->mapToGlobal(QPointF(50, 50)), QPoint(),
        QPoint(0, 120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(viewport, &wheel);
    QTest::qWait(200);
    QCOMPARE(preview.widget.Zoom(), 100.0);
}

void TestControlImage::samePhotoKeepsViewOtherPhotoRefits()
{
    // Restarting on the same path keeps zoom 100 and origin (300, 225). A different path resets to
    // the 25% fit and origin (0, 0), even though both photos are 800 x 600.
    SPreview preview;
    QSignalSpy percent(&preview.widget, &CControlImage::UpdateZoomPercent);
    QVERIFY(preview.widget.StartPreview(landscape));
    QVERIFY(preview.WaitShown());
    preview.widget.ZoomActualSize();
    QVERIFY(percent.wait(WaitMs));

    QVERIFY(preview.widget.StartPreview(landscape));
    QVERIFY(preview.WaitShown());
    QCOMPARE(preview.widget.Zoom(), 100.0);
    QCOMPARE(preview.widget.ViewOrigin(), QPoint(300, 225));

    QVERIFY(preview.widget.StartPreview(other));
    QVERIFY(preview.WaitShown());
    QCOMPARE(preview.widget.Zoom(), 25.0);
    QCOMPARE(preview.widget.ViewOrigin(), QPoint(0, 0));
}

void TestControlImage::rotateRefitsToTheRotatedSize()
{
    SPreview preview;
    // The filter is added before StartPreview, so the first render already includes the turn.
    preview.widget.AddFilters({ Rotate(90) });
    QVERIFY(preview.widget.StartPreview(landscape));
    QVERIFY(preview.WaitShown());
    // 600 x 800 after the turn: the height decides.
    QCOMPARE(preview.widget.Zoom(), 18.75);
    QCOMPARE(preview.widget.FitZoom(), 18.75);
    // 800 rows times 0.1875 gives the 150 rows of the view.
    QCOMPARE(preview.widget.ImageResized().image.rows(), size_t(150));
}

void TestControlImage::interactiveLockIgnoresZoom()
{
    SPreview preview;
    // In interactive mode the zoom slots are ignored: after all four of them the zoom is still the
    // 25% fit.
    preview.widget.interactiveMode = true;
    preview.widget.AddFilters({ Crop(10, 10, 0, 0, false) });
    QVERIFY(preview.widget.StartPreview(landscape));
    QVERIFY(preview.WaitShown());
    // The photo itself is shown; the crop is not applied under the lock.
    QCOMPARE(preview.label->pixmap().size(), QSize(200, 150));
    for (void (CControlImage::*operation)() : { &CControlImage::ZoomIn,
             &CControlImage::ZoomActualSize, &CControlImage::ZoomOut, &CControlImage::ZoomToFit })
        (preview.widget.*operation)();
    QTest::qWait(200);
    QCOMPARE(preview.widget.Zoom(), 25.0);
}

void TestControlImage::zoomWaitsForALoadingTwin()
{
    SPreview first;
    SPreview second;
    // While the twin is loading, ZoomIn on the first preview is ignored, and it stays ignored
    // after the twin finishes. The twin fits its 3000 x 2000 photo at min(200/3000, 150/2000) =
    // 6.67%.
    first.widget.twinPreview = &second.widget;
    QVERIFY(first.widget.StartPreview(landscape));
    QVERIFY(first.WaitShown());
    QVERIFY(second.widget.StartPreview(large));
    first.widget.ZoomIn();
    // Checked right away, while the twin's large photo is still rendering.
    QCOMPARE(first.widget.Zoom(), 25.0);
    QVERIFY(second.WaitShown());
    QCOMPARE(second.widget.Zoom(), 200.0 * 100.0 / 3000.0);
    QCOMPARE(first.widget.Zoom(), 25.0);
}

void TestControlImage::clearShowsThePlaceholder()
{
    SPreview preview;
    QVERIFY(!preview.widget.PlaceholderPixmap().isNull());
    QVERIFY(preview.widget.StartPreview(landscape));
    QVERIFY(preview.WaitShown());
    // Clear drops the photo and the path and shows the placeholder. UpdateView then reports false,
    // and ZoomActualSize leaves the last fit of 25% in place.
    preview.widget.Clear();
    QVERIFY(preview.ShowsPlaceholder());
    QVERIFY(!preview.widget.imageLoaded);
    QVERIFY(preview.widget.previewPath.isEmpty());
    QVERIFY(!preview.widget.UpdateView());
    // Zooming an empty preview does nothing.
    preview.widget.ZoomActualSize();
    QCOMPARE(preview.widget.Zoom(), 25.0);
}

void TestControlImage::badInputShowsThePlaceholder_data()
{
    // Four bad inputs: no file at all, a file of repeated bytes, a file cut short after a few
    // bytes, and text under an extension no reader takes.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("content");

    QTest::newRow("missing") << "missing.jpg" << QByteArray();
    QTest::newRow("corrupt") << "corrupt.jpg" << QByteArray(5000, '\x5a');
    QTest::newRow("truncated") << "truncated.jpg" << QByteArray("\xff\xd8\xff\xe0");
    QTest::newRow("unknown type") << "notes.xyz" << QByteArray("hello");
}

void TestControlImage::badInputShowsThePlaceholder()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, content);
    const QString path = root.filePath(name);
    // Empty content writes nothing, which gives the missing-file case.
    if (!content.isEmpty()) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    }

    SPreview preview;
    // A good photo first: it must not stay on screen for the bad one.
    QVERIFY(preview.widget.StartPreview(landscape));
    QVERIFY(preview.WaitShown());
    // Only the render thread looks at the file.
    QVERIFY(preview.widget.StartPreview(path));
    // imageLoaded is expected to be false here, so WaitShown cannot be used; only the end of
    // loading is awaited.
    QVERIFY(QTest::qWaitFor([&]() { return !preview.widget.IsLoading(); }, WaitMs));
    QVERIFY(!preview.widget.imageLoaded);
    QVERIFY(preview.ShowsPlaceholder());
    // Still usable afterwards.
    QVERIFY(preview.widget.StartPreview(other));
    QVERIFY(preview.WaitShown());
    QVERIFY(Near(preview.CentreColour(), QColor(30, 30, 200)));
}

void TestControlImage::failingFilterShowsThePlaceholder()
{
    SPreview preview;
    // 9999 is used as an id the render is expected to fail on, which must leave the placeholder
    // showing.
    preview.widget.AddFilters({ Record(9999) });
    QVERIFY(preview.widget.StartPreview(landscape));
    QVERIFY(QTest::qWaitFor([&]() { return !preview.widget.IsLoading(); }, WaitMs));
    QVERIFY(!preview.widget.imageLoaded);
    QVERIFY(preview.ShowsPlaceholder());
}

void TestControlImage::restartedPreviewShowsOnlyTheNewest()
{
    SPreview preview;
    QSignalSpy percent(&preview.widget, &CControlImage::UpdateZoomPercent);
    // The request for the large photo is replaced at once. After its render would have finished,
    // only one zoom signal has arrived and the label shows red, so nothing from the abandoned
    // render reaches the view.
    QVERIFY(preview.widget.StartPreview(large));
    QVERIFY(preview.widget.StartPreview(landscape));
    QVERIFY(preview.WaitShown());
    QTest::qWait(300); // nothing of the first request may follow
    QCOMPARE(percent.count(), 1);
    QCOMPARE(preview.widget.previewPath, landscape);
    QVERIFY(Near(preview.CentreColour(), QColor(200, 30, 30)));
}

void TestControlImage::burstOfRestartsEndsOnTheLast()
{
    SPreview preview;
    // More than three renders aborted within a second: the last request is still served.
    for (int round = 0; round < 7; ++round) {
        // Rounds 0, 2, 4 and 6 ask for the large photo and rounds 1, 3 and 5 for the blue one, 60
        // ms apart. The seventh request is for the large photo, so the view must end green.
        QVERIFY(preview.widget.StartPreview(round % 2 == 0 ? large : other));
        QTest::qWait(60);
    }
    QVERIFY(preview.WaitShown());
    QTest::qWait(300);
    QCOMPARE(preview.widget.previewPath, large);
    QVERIFY(Near(preview.CentreColour(), QColor(30, 180, 30)));
}

void TestControlImage::destroyingWhileRenderingIsSafe()
{
    // Destroys the preview 0, 60 and 120 ms into decoding a fresh 3000 x 2000 photo. The test
    // passes when nothing crashes, including during the final wait.
    for (int delay : { 0, 60, 120 }) {
        // A photo not in the decode cache, so the thread is busy decoding.
        const QString fresh = Photo(QStringLiteral("fresh%1.jpg").arg(delay), 3000, 2000, Qt::gray);
        auto preview = std::make_unique<SPreview>();
        QVERIFY(preview->widget.StartPreview(fresh));
        QTest::qWait(delay);
        preview.reset();
    }
    QTest::qWait(200); // queued results for the destroyed previews go nowhere
}

void TestControlImage::cropOverlayIsDraggedFlushAgainstTheEdge()
{
    // Each interactive test sets the profile's CurrentPhotoPath to the photo it previews before
    // building the overlay.
    CUserProfile::instance()->CurrentPhotoPath = landscape;
    SInteractive preview(Crop(10, 10, 50, 50, true));
    QVERIFY(preview.widget.StartPreview(landscape));
    QVERIFY(preview.WaitShown());
    QVERIFY(!preview.overlay->isHidden());
    QCOMPARE(preview.widget.DisplayScale(), 0.25);
    // A percent crop of (10, 10, 50, 50) at scale 0.25: 10% of 200 and of 150 gives (20, 15), and
    // 50% gives 100 x 75.
    QCOMPARE(preview.overlay->geometry(), QRect(20, 15, 100, 75));

    SInteractive pixels(Crop(100, 100, 400, 300, false));
    QSignalSpy changed(&pixels.widget, &CControlImage::UpdateFilterInterface);
    QVERIFY(pixels.widget.StartPreview(landscape));
    QVERIFY(pixels.WaitShown());
    // The pixel crop (100, 100, 400, 300) times 0.25 gives (25, 25, 100, 75).
    QCOMPARE(pixels.overlay->geometry(), QRect(25, 25, 100, 75));
    pixels.Drag(QPoint(60, 60), QPoint(260, 60)); // far past the right edge
    // Dragged 200 to the right, the overlay stops where its right side meets the view's edge: 200
    // - 100 = 100.
    QCOMPARE(pixels.overlay->geometry().topLeft(), QPoint(100, 25));
    QVERIFY(!changed.isEmpty());
    const SFilterRecord record = changed.last().at(0).value<SFilterRecord>();
    QCOMPARE(record.numbers[CropSlot::Left], 400.0); // photo width - crop width
    QCOMPARE(record.numbers[CropSlot::Top], 100.0);
    // The widget also keeps the edited record as its first filter, equal to the record it emitted.
    QCOMPARE(pixels.widget.Filters().first(), record);

    // The right handle stops at the photo's edge.
    pixels.Drag(QPoint(195, 60), QPoint(260, 60));
    // The press at x 195 is near the right side of the overlay, which now spans 100 to 200.
    // Dragging right cannot widen the crop past 800 - 400 = 400 photo pixels.
    QCOMPARE(changed.last().at(0).value<SFilterRecord>().numbers[CropSlot::Width], 400.0);
    // Zoom stays locked on the single interactive step.
    pixels.widget.ZoomActualSize();
    QCOMPARE(pixels.widget.Zoom(), 25.0);
}

void TestControlImage::hitRegionsFollowTheFilter()
{
    CUserProfile::instance()->CurrentPhotoPath = landscape;
    SInteractive crop(Crop(100, 100, 400, 300, false));
    QVERIFY(crop.widget.StartPreview(landscape));
    QVERIFY(crop.WaitShown());
    // The overlay spans (25, 25) to (125, 100).
    QCOMPARE(crop.widget.HitTest(30, 60), int(CControlImage::RegionLeft));
    QCOMPARE(crop.widget.HitTest(120, 60), int(CControlImage::RegionRight));
    QCOMPARE(crop.widget.HitTest(70, 30), int(CControlImage::RegionTop));
    QCOMPARE(crop.widget.HitTest(120, 95), int(CControlImage::RegionBottomRight));
    QCOMPARE(crop.widget.HitTest(15, 15), int(CControlImage::RegionRotate));
    QCOMPARE(crop.widget.HitTest(70, 60), int(CControlImage::RegionInside));
    QCOMPARE(crop.widget.HitTest(190, 140), int(CControlImage::RegionOutside));
    QCOMPARE(crop.widget.HitTest(25, 60), int(CControlImage::RegionOutside)); // strict bounds

    // A comment has no edge handles: its edge bands are inside.
    SInteractive comment(Comment(QStringLiteral("Quendrasil")));
    QVERIFY(comment.widget.StartPreview(landscape));
    QVERIFY(comment.WaitShown());
    const QRect label = comment.overlay->geometry();
    // The label must be big enough for the 5-pixel probes below to fall inside it; on failure the
    // message shows the size found.
    QVERIFY2(label.width() > 30 && label.height() > 12,
        qPrintable(QStringLiteral("%1x%2").arg(label.width()).arg(label.height())));
    QCOMPARE(comment.widget.HitTest(label.left() + 5, label.center().y()),
        int(CControlImage::RegionInside));
    QCOMPARE(comment.widget.HitTest(label.left() + 5, label.top() + 5),
        int(CControlImage::RegionTopLeft));
    // A press outside the overlay fades its corner marks.
    QCOMPARE(qAlpha(comment.overlay->pixmap().toImage().pixel(1, 1)), 200);
    comment.Mouse(QEvent::MouseButtonPress, QPoint(190, 140), Qt::LeftButton);
    QCOMPARE(qAlpha(comment.overlay->pixmap().toImage().pixel(1, 1)), 0);
}

void TestControlImage::commentDraggedToTheCentreIsAnchoredThere()
{
    CUserProfile::instance()->CurrentPhotoPath = landscape;
    SInteractive preview(Comment(QStringLiteral("Quendrasil")));
    QSignalSpy changed(&preview.widget, &CControlImage::UpdateFilterInterface);
    QVERIFY(preview.widget.StartPreview(landscape));
    QVERIFY(preview.WaitShown());
    const QRect label = preview.overlay->geometry();
    // The top left that centres the label: half the view minus half the label, in each direction.
    const QPoint target(100 - label.width() / 2, 75 - label.height() / 2);
    const QPoint press = label.center();
    // Pressing on the label's centre and moving by the difference of the two top lefts puts the
    // label exactly at target.
    preview.Drag(press, press + target - label.topLeft());
    QCOMPARE(preview.overlay->geometry().topLeft(), target);
    const SFilterRecord record = changed.last().at(0).value<SFilterRecord>();
    QCOMPARE(record.numbers[CommentSlot::Placement], 4.0);
    QCOMPARE(record.numbers[CommentSlot::DeltaX], 0.0);
    QCOMPARE(record.numbers[CommentSlot::DeltaY], 0.0);

    // ComputeAnchor called directly. A 40 x 20 box at the top left gives anchor 0 with no offset.
    // At (150, 120) it gives anchor 8, with the gaps to the right and bottom edges as percents of
    // the view: (200 - 150 - 40) / 200 = 5%, and (150 - 120 - 20) / 150 = 6.67%.
    const CControlImage::SAnchor corner = preview.widget.ComputeAnchor(0, 0, 40, 20);
    QCOMPARE(corner.anchor, 0);
    QCOMPARE(corner.offsetX, 0.0);
    const CControlImage::SAnchor right = preview.widget.ComputeAnchor(150, 120, 40, 20);
    QCOMPARE(right.anchor, 8);
    QCOMPARE(right.offsetX, 5.0); // (200 - 150 - 40) of 200
    QCOMPARE(right.offsetY, 10.0 / 1.5);
}

void TestControlImage::draggedTextKeepsItsOffsetsInItsUnit_data()
{
    QTest::addColumn<SFilterRecord>("record");
    QTest::addColumn<double>("deltaX");
    QTest::addColumn<double>("deltaY");

    // Dropped 20 and 10 display pixels from the top left of a 200 x 150 view of 800 x 600.
    // A short text: a wide label would leave the left column's band.
    QTest::newRow("comment: percent") << Comment(QStringLiteral("Q")) << 10.0 << 10.0 / 1.5;
    SFilterRecord watermark = Record(FilterId::WatermarkText);
    watermark.numberCount = WatermarkTextSlot::NumberCount;
    // Twelve fixed numbers fill the first slots. Slot 0 starts at 4, so the drop has to change it
    // to 0.
    const double values[] = { 4, 0, 0, 40, 4294967295.0, 0, 0, 0, 0, 0, 0, 0 };
    std::copy(std::begin(values), std::end(values), watermark.numbers.begin());
    watermark.textCount = WatermarkTextSlot::TextCount;
    watermark.texts[WatermarkTextSlot::Text] = QStringLiteral("Q");
    watermark.texts[WatermarkTextSlot::FontFamily] = QStringLiteral("DejaVu Sans");
    QTest::newRow("watermark text: photo pixels") << watermark << 80.0 << 40.0;
}

void TestControlImage::draggedTextKeepsItsOffsetsInItsUnit()
{
    QFETCH(SFilterRecord, record);
    QFETCH(double, deltaX);
    QFETCH(double, deltaY);
    CUserProfile::instance()->CurrentPhotoPath = landscape;
    SInteractive preview(record);
    QSignalSpy changed(&preview.widget, &CControlImage::UpdateFilterInterface);
    QVERIFY(preview.widget.StartPreview(landscape));
    QVERIFY(preview.WaitShown());
    const QRect label = preview.overlay->geometry();
    // ImageOffset is where the photo starts in the viewport, so the target is measured from the
    // photo, not from the view.
    const QPoint target = preview.widget.ImageOffset() + QPoint(20, 10);
    const QPoint press = label.center();
    preview.Drag(press, press + target - label.topLeft());
    QVERIFY(!changed.isEmpty());
    // Placement, then the two offsets, in both filters' records.
    const SFilterRecord dropped = changed.last().at(0).value<SFilterRecord>();
    QCOMPARE(dropped.numbers[0], 0.0);
    QCOMPARE(dropped.numbers[1], deltaX);
    QCOMPARE(dropped.numbers[2], deltaY);
}

void TestControlImage::resizeOverlayNeverEnlargesBeyondThePhoto()
{
    CUserProfile::instance()->CurrentPhotoPath = landscape;
    // Pixels, width and height, no aspect lock.
    SFilterRecord record = Record(FilterId::Resize);
    record.numberCount = ResizeSlot::NumberCount;
    record.numbers[ResizeSlot::Width] = 780;
    record.numbers[ResizeSlot::Height] = 580;
    SInteractive preview(record);
    QSignalSpy changed(&preview.widget, &CControlImage::UpdateFilterInterface);
    QVERIFY(preview.widget.StartPreview(landscape));
    QVERIFY(preview.WaitShown());
    // 780 x 580 photo pixels show as 195 x 145 at scale 0.25, placed at (3, 3) in the view.
    QCOMPARE(preview.overlay->geometry(), QRect(3, 3, 195, 145));
    // Edge handles in this mode; the bottom-right corner grows both sides.
    QCOMPARE(preview.widget.HitTest(8, 70), int(CControlImage::RegionLeft));
    // The press at (193, 143) is near the overlay's bottom-right corner at (198, 148). The first
    // move adds 3 / 0.25 = 12 pixels, giving 792. The last move would reach 780 + 24 = 804 by 580
    // + 24 = 604, which is capped at the photo's 800 x 600, so the overlay fills the whole view.
    preview.Mouse(QEvent::MouseButtonPress, QPoint(193, 143), Qt::LeftButton);
    for (const QPoint &at : { QPoint(196, 146), QPoint(198, 148), QPoint(199, 149) })
        preview.Mouse(QEvent::MouseMove, at, Qt::LeftButton);
    preview.Mouse(QEvent::MouseButtonRelease, QPoint(199, 149), Qt::NoButton);
    // One record is emitted for each move; none for the press or the release.
    QCOMPARE(changed.count(), 3);
    QCOMPARE(changed.at(0).at(0).value<SFilterRecord>().numbers[ResizeSlot::Width], 792.0);
    const SFilterRecord last = changed.last().at(0).value<SFilterRecord>();
    QCOMPARE(last.numbers[ResizeSlot::Width], 800.0);
    QCOMPARE(last.numbers[ResizeSlot::Height], 600.0);
    QCOMPARE(preview.overlay->geometry(), QRect(0, 0, 200, 150));
}

void TestControlImage::rotatingThroughZeroWraps()
{
    CUserProfile::instance()->CurrentPhotoPath = landscape;
    SFilterRecord record = Record(FilterId::WatermarkText);
    record.numberCount = WatermarkTextSlot::NumberCount;
    const double values[] = { 4, 0, 0, 40, 4294967295.0, 0, 0, 0, 0, 0, 0, 0 };
    std::copy(std::begin(values), std::end(values), record.numbers.begin());
    record.textCount = WatermarkTextSlot::TextCount;
    record.texts[WatermarkTextSlot::Text] = QStringLiteral("Quendrasil");
    record.texts[WatermarkTextSlot::FontFamily] = QStringLiteral("DejaVu Sans");
    SInteractive preview(record);
    QSignalSpy changed(&preview.widget, &CControlImage::UpdateFilterInterface);
    QVERIFY(preview.widget.StartPreview(landscape));
    QVERIFY(preview.WaitShown());
    const QRect label = preview.overlay->geometry();
    const QPoint outside = label.bottomRight() + QPoint(10, 10);
    // The rotate region reaches beyond the label's corner; here it is probed 10 px past the bottom
    // right.
    QCOMPARE(preview.widget.HitTest(outside.x(), outside.y()), int(CControlImage::RegionRotate));
    // Up along the right side: the angle falls below 0 and wraps.
    preview.Mouse(QEvent::MouseButtonPress, outside, Qt::LeftButton);
    preview.Mouse(QEvent::MouseMove, outside - QPoint(0, 8), Qt::LeftButton);
    QVERIFY(!changed.isEmpty());
    const double down
        = changed.last().at(0).value<SFilterRecord>().numbers[WatermarkTextSlot::Rotation];
    QVERIFY2(down > 300 && down < 360, qPrintable(QString::number(down)));
    // And back down again: past 359 it wraps to the small angles.
    preview.Mouse(QEvent::MouseMove, outside + QPoint(0, 8), Qt::LeftButton);
    const double up
        = changed.last().at(0).value<SFilterRecord>().numbers[WatermarkTextSlot::Rotation];
    QVERIFY2(up >= 0 && up < 60, qPrintable(QString::number(up)));
    preview.Mouse(QEvent::MouseButtonRelease, outside, Qt::NoButton);
}

// Supplies main for this test class, with a QApplication and InitializeImageEngine as its setup.
// The moc include is needed because the Q_OBJECT class is declared in this .cpp.
QUENDRASIL_TEST_MAIN_WITH(TestControlImage, QApplication, InitializeImageEngine)
#include "tst_controlimage.moc"
