/*
 * Checks the watermark logo and mask filters of CImageFilters, and the preview helper
 * UpdateWatermarkLogo, on small synthetic pictures whose expected pixels can be worked out by
 * hand. Helpers build solid or two-coloured pictures from raw RGBA bytes and write them as PNG
 * files into a temporary folder. Other helpers fill an SFilterRecord's number and text slots and
 * run the filter on a photo in place, and ChangedBox and PixelAt read the result back.
 * initTestCase must run first, because it writes the shared logo and mask files the other tests
 * point at. Tests that reuse one CImageFilters across photos delete the source file in between, to
 * show that the object keeps the picture it has loaded.
 */
#include "ImageEngineSetup.h"
#include "TestMain.h"

#include "FilterIds.h"
#include "FilterSlots.h"
#include "ImageFilters.h"
#include "WatermarkOverlays.h"

#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <Magick++.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <limits>
#include <vector>

namespace {

using Pixel = std::array<int, 4>; // 8-bit red, green, blue, alpha

// Fully opaque test colours, compared whole, alpha included, against pixels read back as RGBA.
const Pixel Red { 255, 0, 0, 255 };
const Pixel Blue { 0, 0, 255, 255 };
const Pixel Green { 0, 255, 0, 255 };
const Pixel Yellow { 255, 255, 0, 255 };
const Pixel PhotoGrey { 100, 100, 100, 255 };

// Fed into a margin slot, where the filter is expected to refuse the record.
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

// A picture whose left part (the first `split` columns) has one colour and the rest another;
// with split 0 the whole picture has the second colour.
Magick::Image Picture(int width, int height, const Pixel &left, const Pixel &right, int split)
{
    // Rows follow one another, four bytes per pixel, matching an "RGBA" map with CharPixel in
    // Image::read; for example, width 40 with split 20 gives columns 0 to 19 the left colour.
    std::vector<unsigned char> bytes;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            for (int sample : (x < split ? left : right))
                bytes.push_back(static_cast<unsigned char>(sample));
        }
    }
    Magick::Image image;
    image.read(size_t(width), size_t(height), "RGBA", Magick::CharPixel, bytes.data());
    return image;
}

Magick::Image Solid(int width, int height, const Pixel &colour)
{
    return Picture(width, height, colour, colour, 0);
}

// An opaque photo as the reader hands it on: no alpha channel.
Magick::Image Photo(int width, int height)
{
    Magick::Image photo = Solid(width, height, PhotoGrey);
    photo.matte(false);
    return photo;
}

// Dumps every pixel row by row as RGBA bytes; the buffer is sized to exactly columns × rows × 4,
// so the write fills it without running past its end.
std::vector<unsigned char> Bytes(Magick::Image image)
{
    std::vector<unsigned char> bytes(image.columns() * image.rows() * 4);
    image.write(0, 0, image.columns(), image.rows(), "RGBA", Magick::CharPixel, bytes.data());
    return bytes;
}

// Reads one pixel through a 1 × 1 region; the tests compare its result with alpha-255 colours even
// on photos that have no alpha channel.
Pixel PixelAt(Magick::Image image, int x, int y)
{
    unsigned char bytes[4];
    image.write(x, y, 1, 1, "RGBA", Magick::CharPixel, bytes);
    return { bytes[0], bytes[1], bytes[2], bytes[3] };
}

// True when every channel, alpha included, is within tolerance; the default of 1 absorbs rounding
// in blends, while JPEG round trips and anti-aliased edges pass larger values.
bool Near(const Pixel &actual, const Pixel &expected, int tolerance = 1)
{
    for (size_t channel = 0; channel < 4; ++channel) {
        if (std::abs(actual[channel] - expected[channel]) > tolerance)
            return false;
    }
    return true;
}

// Formats a pixel as r,g,b,a for QVERIFY2 failure messages.
QByteArray Describe(const Pixel &pixel)
{
    return QByteArray::number(pixel[0]) + ',' + QByteArray::number(pixel[1]) + ','
        + QByteArray::number(pixel[2]) + ',' + QByteArray::number(pixel[3]);
}

// The bounding box of the pixels that differ between two pictures of one size.
QRect ChangedBox(const Magick::Image &before, const Magick::Image &after)
{
    const std::vector<unsigned char> old = Bytes(before);
    const std::vector<unsigned char> now = Bytes(after);
    const int width = int(before.columns());
    // A default QRect is null, so a photo with no changed pixel yields QRect(), which the failure
    // tests compare against; each changed pixel is united in as a 1 × 1 rectangle.
    QRect box;
    // Steps one pixel, four bytes, at a time; the byte index over four, split by the width, gives
    // x and y: byte 808 at width 200 is pixel 202, at (2, 1).
    for (size_t at = 0; at < old.size(); at += 4) {
        if (std::equal(old.begin() + at, old.begin() + at + 4, now.begin() + at))
            continue;
        const int pixel = int(at / 4);
        box |= QRect(pixel % width, pixel / width, 1, 1);
    }
    return box;
}

QString WritePicture(const QTemporaryDir &folder, const QString &name, Magick::Image picture)
{
    // Returns an empty string when the file cannot be created, which callers check with isEmpty;
    // PNG keeps the alpha channel that the transparency tests rely on.
    const QString path = folder.filePath(name);
    Magick::Blob blob;
    picture.write(&blob, "PNG");
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return QString();
    file.write(static_cast<const char *>(blob.data()), qint64(blob.length()));
    return path;
}

// Marks the record active and fills only the logo's slots; the defaults of scale 100, rotation 0
// and transparency 0 give the full-size, upright, opaque 20 × 10 box that the placement tests
// expect.
SFilterRecord LogoRecord(const QString &path, int anchor, double marginX, double marginY,
    double scale = 100, double rotation = 0, double transparency = 0)
{
    SFilterRecord record;
    record.id = FilterId::WatermarkLogo;
    record.active = true;
    record.numberCount = WatermarkLogoSlot::NumberCount;
    record.numbers[WatermarkLogoSlot::Placement] = anchor;
    record.numbers[WatermarkLogoSlot::DeltaX] = marginX;
    record.numbers[WatermarkLogoSlot::DeltaY] = marginY;
    record.numbers[WatermarkLogoSlot::Scale] = scale;
    record.numbers[WatermarkLogoSlot::Rotation] = rotation;
    record.numbers[WatermarkLogoSlot::Transparency] = transparency;
    record.textCount = WatermarkLogoSlot::TextCount;
    record.texts[WatermarkLogoSlot::LogoPath] = path;
    return record;
}

// With a nonzero rotateMask, a portrait photo gets the landscape overlay turned; with 0 it takes
// the portrait path instead, as maskCoversThePhotoInItsOrientation expects.
SFilterRecord MaskRecord(
    const QString &landscape, const QString &portrait, double rotateMask, double transparency = 0)
{
    SFilterRecord record;
    record.id = FilterId::WatermarkMask;
    record.active = true;
    record.numberCount = WatermarkMaskSlot::NumberCount;
    record.numbers[WatermarkMaskSlot::RotateForPortrait] = rotateMask;
    record.numbers[WatermarkMaskSlot::Transparency] = transparency;
    record.textCount = WatermarkMaskSlot::TextCount;
    record.texts[WatermarkMaskSlot::MaskPath] = landscape;
    record.texts[WatermarkMaskSlot::PortraitMaskPath] = portrait;
    return record;
}

// Points the given filter object at the photo and record and runs it; the photo is edited in place
// and the result is the filter's success.
bool ApplyTo(CImageFilters &filters, Magick::Image &photo, const SFilterRecord &record)
{
    filters.target = &photo;
    filters.record = record;
    filters.sourcePath = QStringLiteral("/photos/beach.jpg");
    return filters.Apply();
}

// A fresh CImageFilters per call, so nothing loaded earlier carries over; the overload above keeps
// one object across photos for the read-once tests.
bool ApplyTo(Magick::Image &photo, const SFilterRecord &record)
{
    CImageFilters filters;
    return ApplyTo(filters, photo, record);
}

} // namespace

// Registers Pixel so that QList<Pixel> can be a column in the QTest data tables.
Q_DECLARE_METATYPE(Pixel)

// The logo file as the preview reads it, off the window's thread.
QImage LogoFile(const SFilterRecord &record)
{
    // A path that cannot be read gives a null QImage, which previewFailsWithoutALogo passes on.
    return QImage(record.texts[WatermarkLogoSlot::LogoPath]);
}

class TestWatermark : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void logoLandsAtTheAnchor_data();
    void logoLandsAtTheAnchor();
    void logoIsScaledAndTurned_data();
    void logoIsScaledAndTurned();
    void turnedLogoHasSeeThroughCorners();
    void transparencyBlendsTheLogo_data();
    void transparencyBlendsTheLogo();
    void logoIsReadOncePerFilterObject();
    void logoNameImageMagickWouldInterpret();
    void leadingPrefixNamesAreReadAsPlainFiles_data();
    void leadingPrefixNamesAreReadAsPlainFiles();
    void colourLogoOnAGreyPhotoKeepsItsColour();

    void maskCoversThePhotoInItsOrientation_data();
    void maskCoversThePhotoInItsOrientation();
    void maskTransparencyBlends();
    void maskIsReadOncePerFilterObject();

    void missingOrUnreadableFileFailsUntouched_data();
    void missingOrUnreadableFileFailsUntouched();
    void valuesOutsideThePageFail_data();
    void valuesOutsideThePageFail();

    void previewPlacesTheLogoLikeTheBatch_data();
    void previewPlacesTheLogoLikeTheBatch();
    void previewFailsWithoutALogo();

private:
    // Holds the shared files for the whole run and, by default, removes them when the test object
    // goes away.
    QTemporaryDir folder;
    QString redLogo; // 20 x 10, opaque red
    QString landscapeMask; // 40 x 20: left half red, right half blue
    QString portraitMask; // 20 x 40: green, turned so that its top is green, bottom yellow
};

void TestWatermark::initTestCase()
{
    // Every later test reads these three paths, so a failed write stops the run here instead of in
    // each test.
    QVERIFY(folder.isValid());
    redLogo = WritePicture(folder, QStringLiteral("logo.png"), Solid(20, 10, Red));
    landscapeMask
        = WritePicture(folder, QStringLiteral("landscape.png"), Picture(40, 20, Red, Blue, 20));
    Magick::Image portrait = Picture(40, 20, Green, Yellow, 20);
    portrait.rotate(90); // left (green) becomes the top
    portraitMask = WritePicture(folder, QStringLiteral("portrait.png"), portrait);
    QVERIFY(!redLogo.isEmpty() && !landscapeMask.isEmpty() && !portraitMask.isEmpty());
}

void TestWatermark::logoLandsAtTheAnchor_data()
{
    QTest::addColumn<QSize>("photoSize");
    QTest::addColumn<int>("anchor");
    QTest::addColumn<QPoint>("margins");
    QTest::addColumn<QRect>("expected");

    // A 20 x 10 logo on a 200 x 120 photo, margins 7 and 5.
    const QSize photo(200, 120);
    const QPoint margins(7, 5);
    // Anchors go row by row: 0 to 2 top, 3 to 5 middle, 6 to 8 bottom. Right and bottom anchors
    // end a margin short of the edge (200 - 20 - 7 = 173, 120 - 10 - 5 = 105); centred ones start
    // at half the spare room plus the margin ((200 - 20) / 2 + 7 = 97, (120 - 10) / 2 + 5 = 60).
    QTest::newRow("0 top left") << photo << 0 << margins << QRect(7, 5, 20, 10);
    QTest::newRow("1 top centre") << photo << 1 << margins << QRect(97, 5, 20, 10);
    QTest::newRow("2 top right") << photo << 2 << margins << QRect(173, 5, 20, 10);
    QTest::newRow("3 middle left") << photo << 3 << margins << QRect(7, 60, 20, 10);
    QTest::newRow("4 centre") << photo << 4 << margins << QRect(97, 60, 20, 10);
    QTest::newRow("5 middle right") << photo << 5 << margins << QRect(173, 60, 20, 10);
    QTest::newRow("6 bottom left") << photo << 6 << margins << QRect(7, 105, 20, 10);
    QTest::newRow("7 bottom centre") << photo << 7 << margins << QRect(97, 105, 20, 10);
    // With margins -5 and -4 the same rule gives 200 - 20 + 5 = 185 and 120 - 10 + 4 = 114, which
    // leaves 15 × 6 on the photo.
    QTest::newRow("8 bottom right") << photo << 8 << margins << QRect(173, 105, 20, 10);
    // The logo's centre lies 10 pixels right of the photo's centre (100, 60).
    QTest::newRow("centre moved right") << photo << 4 << QPoint(10, 0) << QRect(100, 55, 20, 10);
    // (201 - 20) / 2 = 90.5 and (121 - 10) / 2 = 55.5 round up.
    QTest::newRow("half pixel rounds up")
        << QSize(201, 121) << 4 << QPoint(0, 0) << QRect(91, 56, 20, 10);
    // Negative margins push the logo over the edge; the photo keeps only what lands on it.
    QTest::newRow("past the corner") << photo << 8 << QPoint(-5, -4) << QRect(185, 114, 15, 6);
}

void TestWatermark::logoLandsAtTheAnchor()
{
    QFETCH(QSize, photoSize);
    QFETCH(int, anchor);
    QFETCH(QPoint, margins);
    QFETCH(QRect, expected);

    Magick::Image photo = Photo(photoSize.width(), photoSize.height());
    const Magick::Image before = photo;
    // Only placement varies here; scale, rotation and transparency keep their defaults.
    QVERIFY(ApplyTo(photo, LogoRecord(redLogo, anchor, margins.x(), margins.y())));
    QCOMPARE(ChangedBox(before, photo), expected);
    const QPoint inside = expected.center();
    QCOMPARE(PixelAt(photo, inside.x(), inside.y()), Red);
    // Even when the logo hangs over the edge, the photo is neither grown nor cropped.
    QCOMPARE(QSize(int(photo.columns()), int(photo.rows())), photoSize);
}

void TestWatermark::logoIsScaledAndTurned_data()
{
    QTest::addColumn<double>("scale");
    QTest::addColumn<double>("rotation");
    QTest::addColumn<QRect>("expected");

    // The 20 x 10 logo at the top left with margins 3 and 4.
    QTest::newRow("half size") << 50.0 << 0.0 << QRect(3, 4, 10, 5);
    // Scale is a percentage of the 20 × 10 logo, so 250 gives 50 × 25; a quarter turn swaps width
    // and height, so 270 at 50 % gives 5 × 10.
    QTest::newRow("two and a half times") << 250.0 << 0.0 << QRect(3, 4, 50, 25);
    QTest::newRow("turned a quarter") << 100.0 << 90.0 << QRect(3, 4, 10, 20);
    QTest::newRow("turned a quarter, half size") << 50.0 << 270.0 << QRect(3, 4, 5, 10);
}

void TestWatermark::logoIsScaledAndTurned()
{
    QFETCH(double, scale);
    QFETCH(double, rotation);
    QFETCH(QRect, expected);

    Magick::Image photo = Photo(120, 80);
    const Magick::Image before = photo;
    // Anchor 0 keeps the box's top-left at the margins whatever its size, so only the width and
    // height differ between rows.
    QVERIFY(ApplyTo(photo, LogoRecord(redLogo, 0, 3, 4, scale, rotation)));
    QCOMPARE(ChangedBox(before, photo), expected);
}

void TestWatermark::turnedLogoHasSeeThroughCorners()
{
    Magick::Image photo = Photo(100, 100);
    const Magick::Image before = photo;
    // Anchor 4 with zero margins centres the turned logo on (50, 50).
    QVERIFY(ApplyTo(photo, LogoRecord(redLogo, 4, 0, 0, 100, 45)));

    // A 20 x 10 logo turned by 45 degrees spans about 22 x 22 around the centre; the corners
    // of that square are the photo's own pixels, neither black nor white.
    const QRect box = ChangedBox(before, photo);
    QVERIFY2(box.width() >= 20 && box.width() <= 24 && box.height() >= 20 && box.height() <= 24,
        qPrintable(QStringLiteral("%1 x %2").arg(box.width()).arg(box.height())));
    // One pixel of slack, since the turned box's centre can fall half a pixel off.
    QVERIFY(qAbs(box.center().x() - 50) <= 1 && qAbs(box.center().y() - 50) <= 1);
    // A tolerance of 30 lets the corners carry some edge blending yet still fails on a black or
    // white fill.
    for (const QPoint corner :
        { box.topLeft(), box.topRight(), box.bottomLeft(), box.bottomRight() })
        QVERIFY2(Near(PixelAt(photo, corner.x(), corner.y()), PhotoGrey, 30),
            Describe(PixelAt(photo, corner.x(), corner.y())));
    QCOMPARE(PixelAt(photo, 50, 50), Red);
}

void TestWatermark::transparencyBlendsTheLogo_data()
{
    QTest::addColumn<int>("logoAlpha");
    QTest::addColumn<double>("transparency");
    QTest::addColumn<int>("expectedAlpha"); // the logo's alpha after lowering

    QTest::newRow("opaque") << 255 << 0.0 << 255;
    // The percentage times 2.55 is truncated and taken off the alpha: 15 × 2.55 = 38.25 loses 38,
    // leaving 217.
    QTest::newRow("15 % lowers by 38") << 255 << 15.0 << 217;
    // 50 x 2.55 is just below 127.5: alpha 255 loses 127.
    QTest::newRow("50 % lowers by 127") << 255 << 50.0 << 128;
    // As with 50 %, 100 × 2.55 falls just short of 255 in floating point, so one unit of alpha
    // survives.
    QTest::newRow("100 % leaves alpha 1") << 255 << 100.0 << 1;
    // 100 - 127 is below zero and clamps to 0, so the blue photo shows through unchanged.
    QTest::newRow("already faint parts vanish") << 100 << 50.0 << 0;
}

void TestWatermark::transparencyBlendsTheLogo()
{
    QFETCH(int, logoAlpha);
    QFETCH(double, transparency);
    QFETCH(int, expectedAlpha);

    const QString path = WritePicture(folder, QStringLiteral("alpha-%1.png").arg(logoAlpha),
        Solid(10, 10, { 255, 0, 0, logoAlpha }));
    // On blue, the red and blue channels each show one side of the blend.
    Magick::Image photo = Solid(30, 30, Blue);
    photo.matte(false);
    QVERIFY(ApplyTo(photo, LogoRecord(path, 4, 0, 0, 100, 0, transparency)));
    // Red over blue with the logo's alpha a: red a, blue 255 - a.
    const Pixel blended { expectedAlpha, 0, 255 - expectedAlpha, 255 };
    QVERIFY2(Near(PixelAt(photo, 15, 15), blended), Describe(PixelAt(photo, 15, 15)));
    // (2, 2) lies outside the centred 10 × 10 logo, which spans 10 to 19 on the 30 × 30 photo.
    QCOMPARE(PixelAt(photo, 2, 2), Blue);
}

void TestWatermark::logoIsReadOncePerFilterObject()
{
    QTemporaryDir own;
    const QString first = WritePicture(own, QStringLiteral("first.png"), Solid(8, 8, Red));
    const QString second = WritePicture(own, QStringLiteral("second.png"), Solid(8, 8, Green));

    // One object for all four photos: what it loaded for a path serves later calls with that same
    // path.
    CImageFilters filters;
    Magick::Image photo = Photo(40, 40);
    QVERIFY(ApplyTo(filters, photo, LogoRecord(first, 0, 0, 0)));
    QCOMPARE(PixelAt(photo, 4, 4), Red);

    // The next photo of the batch gets the logo without the file.
    QVERIFY(QFile::remove(first));
    Magick::Image next = Photo(40, 40);
    QVERIFY(ApplyTo(filters, next, LogoRecord(first, 0, 0, 0, 100, 0, 50)));
    // Alpha 128 over grey 100 gives 100 + 155 × 128 / 255 ≈ 178 for red and 100 × 127 / 255 ≈ 50
    // for the others.
    QVERIFY2(Near(PixelAt(next, 4, 4), { 178, 50, 50, 255 }), Describe(PixelAt(next, 4, 4)));

    // Another path reads that file, and the first one is still held: a chain may use both.
    Magick::Image third = Photo(40, 40);
    QVERIFY(ApplyTo(filters, third, LogoRecord(second, 0, 0, 0)));
    QCOMPARE(PixelAt(third, 4, 4), Green);
    Magick::Image fourth = Photo(40, 40);
    // Loading second.png must not have replaced the red picture held for first.png, which is gone
    // from disk.
    QVERIFY(ApplyTo(filters, fourth, LogoRecord(first, 0, 0, 0)));
    QCOMPARE(PixelAt(fourth, 4, 4), Red);
}

void TestWatermark::logoNameImageMagickWouldInterpret()
{
    // The %d, the bracketed index and the colon are forms ImageMagick can read as a filename
    // pattern, a frame selection or a format prefix; the filter is expected to open the file under
    // its literal name.
    const QString path
        = WritePicture(folder, QStringLiteral("logo%d[1]x:2.png"), Solid(6, 6, Green));
    Magick::Image photo = Photo(20, 20);
    QVERIFY(ApplyTo(photo, LogoRecord(path, 0, 2, 2)));
    QCOMPARE(PixelAt(photo, 4, 4), Green);
    // (10, 10) lies beyond the 6 × 6 logo placed at (2, 2), so it keeps the photo's grey.
    QCOMPARE(PixelAt(photo, 10, 10), PhotoGrey);
}

void TestWatermark::leadingPrefixNamesAreReadAsPlainFiles_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("onDisk");

    // Each name is tried both present and absent: present, it must load as an ordinary file;
    // absent, the filter must fail.
    for (const char *name : { "label:x.png", "@file.png", "|cmd.png", "|touch ran.png" }) {
        QTest::addRow("%s on disk", name) << QString::fromUtf8(name) << true;
        QTest::addRow("%s missing", name) << QString::fromUtf8(name) << false;
    }
}

// Names as a typed relative path gives them, so the prefix is the first character ImageMagick
// sees: never a coder, a file list or a command.
void TestWatermark::leadingPrefixNamesAreReadAsPlainFiles()
{
    QFETCH(QString, name);
    QFETCH(bool, onDisk);

    QTemporaryDir here;
    QVERIFY(here.isValid());
    const QString before = QDir::currentPath();
    // The guard restores the working directory even when a QVERIFY below returns early, so later
    // tests resolve paths as before.
    const auto restore = qScopeGuard([before]() { QDir::setCurrent(before); });
    QVERIFY(QDir::setCurrent(here.path()));
    if (onDisk)
        QVERIFY(!WritePicture(here, name, Solid(6, 6, Green)).isEmpty());
    // A snapshot of the folder, compared at the end to show that reading the names created no
    // file, such as one the touch command would make.
    const QStringList files = QDir(here.path()).entryList(QDir::Files);

    for (const SFilterRecord &record :
        { LogoRecord(name, 0, 2, 2), MaskRecord(name, QString(), 1) }) {
        Magick::Image photo = Photo(20, 20);
        QCOMPARE(ApplyTo(photo, record), onDisk);
        QCOMPARE(PixelAt(photo, 4, 4), onDisk ? Green : PhotoGrey);
    }
    QCOMPARE(QDir(here.path()).entryList(QDir::Files), files);
}

void TestWatermark::colourLogoOnAGreyPhotoKeepsItsColour()
{
    // A greyscale JPEG decodes into ImageMagick's grey colour space.
    Magick::Blob greyJpeg;
    Magick::Image grey = Photo(40, 40);
    grey.type(Magick::GrayscaleType);
    grey.write(&greyJpeg, "JPEG");
    Magick::Image photo(greyJpeg);
    // Checks the premise: the decoded JPEG really is in the grey colour space.
    QCOMPARE(photo.colorSpace(), Magick::GRAYColorspace);
    QVERIFY(ApplyTo(photo, LogoRecord(redLogo, 0, 0, 0)));

    // Written and read back as a JPEG, the logo is still red and the photo still grey.
    Magick::Blob blob;
    photo.write(&blob, "JPEG");
    Magick::Image reread(blob);
    // The tolerances allow for JPEG loss: 25 at the red logo's centre (10, 5) and 3 on the
    // untouched grey at (30, 30).
    QVERIFY2(Near(PixelAt(reread, 10, 5), Red, 25), Describe(PixelAt(reread, 10, 5)));
    QVERIFY2(Near(PixelAt(reread, 30, 30), PhotoGrey, 3), Describe(PixelAt(reread, 30, 30)));
}

void TestWatermark::maskCoversThePhotoInItsOrientation_data()
{
    QTest::addColumn<QSize>("photoSize");
    QTest::addColumn<double>("rotateMask");
    // The colours at the centres of the top-left, top-right, bottom-left, bottom-right quarters.
    QTest::addColumn<QList<Pixel>>("quarters");

    // Quarter centres sit at a quarter and three quarters of each side, for example (22, 12) and
    // (67, 37) on 90 × 50.
    QTest::newRow("landscape photo") << QSize(90, 50) << 1.0 << QList { Red, Blue, Red, Blue };
    // A square photo takes the landscape overlay, unturned.
    QTest::newRow("square photo, no turning")
        << QSize(60, 60) << 0.0 << QList { Red, Blue, Red, Blue };
    // Turned clockwise: the overlay's left half comes to the top.
    QTest::newRow("portrait photo, turned overlay")
        << QSize(50, 90) << 1.0 << QList { Red, Red, Blue, Blue };
    // With rotateMask 0 a portrait photo takes the portrait file, whose top half is green and
    // bottom half yellow.
    QTest::newRow("portrait photo, own overlay")
        << QSize(50, 90) << 0.0 << QList { Green, Green, Yellow, Yellow };
}

void TestWatermark::maskCoversThePhotoInItsOrientation()
{
    QFETCH(QSize, photoSize);
    QFETCH(double, rotateMask);
    QFETCH(QList<Pixel>, quarters);

    const int width = photoSize.width();
    const int height = photoSize.height();
    Magick::Image photo = Photo(width, height);
    const Magick::Image before = photo;
    QVERIFY(ApplyTo(photo, MaskRecord(landscapeMask, portraitMask, rotateMask)));

    QCOMPARE(QSize(int(photo.columns()), int(photo.rows())), photoSize);
    // The overlay is stretched over every pixel, so the changed box is the whole photo.
    QCOMPARE(ChangedBox(before, photo), QRect(0, 0, width, height));
    const QPoint centres[] = { { width / 4, height / 4 }, { width * 3 / 4, height / 4 },
        { width / 4, height * 3 / 4 }, { width * 3 / 4, height * 3 / 4 } };
    for (int quarter = 0; quarter < 4; ++quarter) {
        const Pixel actual = PixelAt(photo, centres[quarter].x(), centres[quarter].y());
        // Tolerance 2 allows for scaling the 40 × 20 overlay to the photo's size.
        QVERIFY2(Near(actual, quarters[quarter], 2), Describe(actual));
    }
}

void TestWatermark::maskTransparencyBlends()
{
    Magick::Image photo = Photo(40, 20);
    // The photo is landscape, so the empty portrait path is never needed.
    QVERIFY(ApplyTo(photo, MaskRecord(landscapeMask, QString(), 1, 50)));
    // Alpha 128 of 255: red 100 + (255 - 100) x 128 / 255, the others 100 x 127 / 255.
    QVERIFY2(Near(PixelAt(photo, 5, 10), { 178, 50, 50, 255 }), Describe(PixelAt(photo, 5, 10)));
    QVERIFY2(Near(PixelAt(photo, 35, 10), { 50, 50, 178, 255 }), Describe(PixelAt(photo, 35, 10)));
}

void TestWatermark::maskIsReadOncePerFilterObject()
{
    QTemporaryDir own;
    // A solid blue mask looks the same turned, so after turning only coverage is checked.
    const QString path = WritePicture(own, QStringLiteral("mask.png"), Solid(40, 20, Blue));
    CImageFilters filters;
    Magick::Image photo = Photo(60, 40);
    QVERIFY(ApplyTo(filters, photo, MaskRecord(path, QString(), 1)));
    QVERIFY(QFile::remove(path));

    // The cached overlay serves the next photo, turned for a portrait one.
    Magick::Image next = Photo(30, 50);
    QVERIFY(ApplyTo(filters, next, MaskRecord(path, QString(), 1)));
    QCOMPARE(PixelAt(next, 15, 25), Blue);
    // (0, 49) is the bottom-left pixel of the 30 × 50 photo: the turned overlay reaches that far
    // corner.
    QCOMPARE(PixelAt(next, 0, 49), Blue);
}

void TestWatermark::missingOrUnreadableFileFailsUntouched_data()
{
    QTest::addColumn<SFilterRecord>("record");
    QTest::addColumn<QSize>("photoSize");

    // Written while the data is collected, so notes.png exists before any row runs.
    const QString missing = folder.filePath(QStringLiteral("missing.png"));
    const QString notImage = folder.filePath(QStringLiteral("notes.png"));
    QFile notes(notImage);
    QVERIFY(notes.open(QIODevice::WriteOnly));
    notes.write("These are notes, not a picture.\n");
    notes.close();

    const QSize landscape(40, 30);
    const QSize portrait(30, 40);
    QTest::newRow("logo missing") << LogoRecord(missing, 8, 5, 5) << landscape;
    QTest::newRow("logo path empty") << LogoRecord(QString(), 8, 5, 5) << landscape;
    QTest::newRow("logo not a picture") << LogoRecord(notImage, 8, 5, 5) << landscape;
    QTest::newRow("logo is a folder") << LogoRecord(folder.path(), 8, 5, 5) << landscape;
    // Rotate 0 on a landscape photo still needs the landscape file, and that is the one that is
    // missing.
    QTest::newRow("mask missing") << MaskRecord(missing, portraitMask, 0) << landscape;
    // With turning on, a portrait photo uses the landscape file, so that file's failure to load
    // must fail the filter.
    QTest::newRow("mask not a picture") << MaskRecord(notImage, portraitMask, 1) << portrait;
    // A portrait photo with its own overlay needs that file, not the landscape one.
    QTest::newRow("portrait mask missing") << MaskRecord(landscapeMask, missing, 0) << portrait;
}

void TestWatermark::missingOrUnreadableFileFailsUntouched()
{
    QFETCH(SFilterRecord, record);
    QFETCH(QSize, photoSize);

    Magick::Image photo = Photo(photoSize.width(), photoSize.height());
    const Magick::Image before = photo;
    QVERIFY(!ApplyTo(photo, record));
    // Failure must leave every pixel as it was, so the changed box is the null rectangle.
    QCOMPARE(ChangedBox(before, photo), QRect());
}

void TestWatermark::valuesOutsideThePageFail_data()
{
    QTest::addColumn<SFilterRecord>("record");

    // Each row puts one value outside its accepted range while the others stay valid; rotation 360
    // fails where 270 passes elsewhere, and transparency 101 fails where 100 passes.
    QTest::newRow("margin 30001") << LogoRecord(redLogo, 0, 30001, 0);
    QTest::newRow("margin NaN") << LogoRecord(redLogo, 0, 0, NaN);
    QTest::newRow("scale 1001") << LogoRecord(redLogo, 0, 0, 0, 1001);
    QTest::newRow("scale -1") << LogoRecord(redLogo, 0, 0, 0, -1);
    QTest::newRow("rotation 360") << LogoRecord(redLogo, 0, 0, 0, 100, 360);
    QTest::newRow("rotation -90") << LogoRecord(redLogo, 0, 0, 0, 100, -90);
    QTest::newRow("logo transparency 101") << LogoRecord(redLogo, 0, 0, 0, 100, 0, 101);
    QTest::newRow("mask transparency -1") << MaskRecord(landscapeMask, portraitMask, 1, -1);
}

void TestWatermark::valuesOutsideThePageFail()
{
    QFETCH(SFilterRecord, record);

    Magick::Image photo = Photo(40, 30);
    const Magick::Image before = photo;
    QVERIFY(!ApplyTo(photo, record));
    QCOMPARE(ChangedBox(before, photo), QRect());
}

void TestWatermark::previewPlacesTheLogoLikeTheBatch_data()
{
    // Rectangles are in shown pixels on a 100 × 60 photo, and margins and logo size scale with it:
    // in the first row, margins 10 and 6 at 0.5 become 5 and 3, so the 10 × 5 logo starts at 100 -
    // 10 - 5 = 85 and 60 - 5 - 3 = 52.
    QTest::addColumn<SFilterRecord>("record");
    QTest::addColumn<double>("scale"); // shown pixels per photo pixel
    QTest::addColumn<double>("pixelRatio");
    QTest::addColumn<QSize>("imageSize"); // device pixels
    QTest::addColumn<QRect>("expected"); // on a shown photo of 100 x 60
    QTest::addColumn<int>("alpha"); // at the logo's centre

    // The 20 x 10 logo.
    QTest::newRow("bottom right, photo shown at half size")
        << LogoRecord(redLogo, 8, 10, 6) << 0.5 << 1.0 << QSize(10, 5) << QRect(85, 52, 10, 5)
        << 255;
    // Centring rounds half pixels up, (60 - 5) / 2 = 27.5 giving 28; at ratio 2 the 10 × 5
    // rectangle holds a 20 × 10 image.
    QTest::newRow("centre on a double-density screen")
        << LogoRecord(redLogo, 4, 0, 0) << 0.5 << 2.0 << QSize(20, 10) << QRect(45, 28, 10, 5)
        << 255;
    QTest::newRow("top left, twice the size") << LogoRecord(redLogo, 0, 3, 4, 200) << 1.0 << 1.0
                                              << QSize(40, 20) << QRect(3, 4, 40, 20) << 255;
    // A quarter turn at the top right gives a 10 × 20 logo ending at the right edge: x = 100 - 10
    // = 90.
    QTest::newRow("turned a quarter") << LogoRecord(redLogo, 2, 0, 0, 100, 90) << 1.0 << 1.0
                                      << QSize(10, 20) << QRect(90, 0, 10, 20) << 255;
    // Transparency 50 lowers alpha 255 to 128, as in the batch filter.
    QTest::newRow("half transparent") << LogoRecord(redLogo, 0, 0, 0, 100, 0, 50) << 1.0 << 1.0
                                      << QSize(20, 10) << QRect(0, 0, 20, 10) << 128;
    // Scale 0 still succeeds, with an empty rectangle at the margins and a null image.
    QTest::newRow("scaled to nothing")
        << LogoRecord(redLogo, 0, 5, 5, 0) << 1.0 << 1.0 << QSize(0, 0) << QRect(5, 5, 0, 0) << 0;
}

void TestWatermark::previewPlacesTheLogoLikeTheBatch()
{
    QFETCH(SFilterRecord, record);
    QFETCH(double, scale);
    QFETCH(double, pixelRatio);
    QFETCH(QSize, imageSize);
    QFETCH(QRect, expected);
    QFETCH(int, alpha);

    QImage logo;
    QRect rectangle;
    // The preview gets the logo already read from disk, the photo's shown size, the display scale
    // and the device pixel ratio.
    QVERIFY(UpdateWatermarkLogo(
        logo, rectangle, record, LogoFile(record), 100, 60, scale, pixelRatio));
    QCOMPARE(rectangle, expected);
    // An empty expected size means nothing is drawn, so only the null image is checked.
    if (imageSize.isEmpty()) {
        QVERIFY(logo.isNull());
        return;
    }
    QCOMPARE(logo.size(), imageSize);
    // The image carries the ratio, so it paints at the rectangle's logical size.
    QCOMPARE(logo.devicePixelRatio(), pixelRatio);
    const QColor centre = logo.pixelColor(logo.width() / 2, logo.height() / 2);
    // Alpha within 1 of the expected value, and the colour stays pure red after scaling and
    // blending.
    QVERIFY2(qAbs(centre.alpha() - alpha) <= 1, QByteArray::number(centre.alpha()));
    QVERIFY2(centre.red() >= 250 && centre.green() == 0 && centre.blue() == 0,
        qPrintable(centre.name(QColor::HexArgb)));
}

void TestWatermark::previewFailsWithoutALogo()
{
    // Starts from a non-null image and a non-empty rectangle, so the test shows that failure
    // clears both.
    QImage logo(4, 4, QImage::Format_ARGB32);
    QRect rectangle(1, 2, 3, 4);
    const QString missing = folder.filePath(QStringLiteral("gone.png"));
    const SFilterRecord gone = LogoRecord(missing, 8, 0, 0);
    QVERIFY(!UpdateWatermarkLogo(logo, rectangle, gone, LogoFile(gone), 100, 60, 1, 1));
    QVERIFY(logo.isNull());
    QCOMPARE(rectangle, QRect());
    // A readable logo with scale 1001 must fail too, because the range check applies to the
    // preview as well.
    const SFilterRecord outOfRange = LogoRecord(redLogo, 8, 0, 0, 1001);
    QVERIFY(!UpdateWatermarkLogo(
        logo, rectangle, outOfRange, LogoFile(outOfRange), 100, 60, 1, 1));
}

QUENDRASIL_TEST_MAIN_WITH(TestWatermark, QGuiApplication, InitializeImageEngine)
#include "tst_watermark.moc"
