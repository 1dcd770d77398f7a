/*
 * Tests CImageManager's reading paths over ImageMagick: plain reads, pings, page counts,
 * multi-page reads and appended pages, filters on pages, colour-space conversion, refusal of bad
 * or oversized files, and names ImageMagick would otherwise interpret. It also tests the preview
 * cache and progress reporting. Fixtures are written into a per-object temporary folder with the
 * TestPhotos helpers and the local OnePagePdf and Ept builders. CTraceCapture collects the log
 * lines that reveal cache hits. CProgressCounter, installed with SetPreviewThread, counts progress
 * reports, can request an abort and checks the photo is never memory-mapped. cleanup detaches the
 * receiver and clears the shared cache, so no test sees another's state.
 */
#include "ImageEngineSetup.h"
#include "TestMain.h"

#include "FilterIds.h"
#include "ImageManager.h"
#include "TestPhotos.h"
#include "UserProfile.h"
#include "platform/ProgramFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QThread>
#include <QtEndian>

#include <Magick++.h>

#include <atomic>

using namespace TestPhotos;
using MagickCore::Quantum;

namespace {

// Collects the trace lines written while it lives.
class CTraceCapture
{
public:
    // Becomes the single active capture and installs the handler; the static pointer holds only
    // the newest capture, so two captures must not overlap.
    CTraceCapture()
    {
        active = this;
        previous = qInstallMessageHandler(&CTraceCapture::Handler);
    }
    // Restores the earlier handler before clearing active, so messages stop arriving before the
    // capture goes away.
    ~CTraceCapture()
    {
        qInstallMessageHandler(previous);
        active = nullptr;
    }
    // Counts lines that contain text; a line counts once however often the text appears in it.
    int Count(const QString &text) const
    {
        QMutexLocker locker(&lock);
        int count = 0;
        for (const QString &line : lines)
            count += line.contains(text) ? 1 : 0;
        return count;
    }

private:
    // Static because qInstallMessageHandler takes a plain function. It appends under the capture's
    // lock, as reads on other threads can log; messages are not passed on to the previous handler,
    // and with no active capture they are dropped.
    static void Handler(QtMsgType, const QMessageLogContext &, const QString &message)
    {
        if (active) {
            QMutexLocker locker(&active->lock);
            active->lines << message;
        }
    }
    static inline CTraceCapture *active = nullptr;
    QtMessageHandler previous = nullptr;
    // Mutable so that the const Count can lock it.
    mutable QMutex lock;
    QStringList lines;
};

// Counts progress reports and can ask for the running operation to stop.
class CProgressCounter : public CImageProgressReceiver
{
public:
    // Runs for each report: counts it, keeps the last percent, and sets state.abort once
    // abortAfter reports have arrived; 0 never aborts. It also reads /proc/self/maps, where each
    // mapped file's line ends in its path, to see whether mappedFile is mapped right now.
    void OnImageProgress(SProgressState &state) override
    {
        ++reports;
        lastPercent = state.percent;
        if (abortAfter > 0 && reports >= abortAfter)
            state.abort = true;
        QFile maps(QStringLiteral("/proc/self/maps"));
        // Matching the path followed by '\n' keeps a longer path that merely starts with it from
        // counting.
        if (!mappedFile.isEmpty() && maps.open(QIODevice::ReadOnly)
            && maps.readAll().contains(QFile::encodeName(mappedFile) + '\n'))
            ++mapped;
    }
    int reports = 0;
    // Stays -1 until the first report arrives.
    int lastPercent = -1;
    int abortAfter = 0;
    QString mappedFile; // counted in `mapped` at each report that finds it mapped into memory
    int mapped = 0;
};

// A one-page PDF with this page box ("0 0 width height", in points), turned by `rotate`.
QByteArray OnePagePdf(const QByteArray &mediaBox, int rotate)
{
    // The /Rotate entry is left out entirely when rotate is 0.
    const QByteArray turn = rotate ? " /Rotate " + QByteArray::number(rotate) : QByteArray();
    // Objects 1 to 3 are the catalog, the page tree and the single page carrying the given
    // MediaBox.
    const QByteArrayList objects
        = { "<< /Type /Catalog /Pages 2 0 R >>", "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
              "<< /Type /Page /Parent 2 0 R /MediaBox [" + mediaBox + "]" + turn + " >>" };
    QByteArray pdf = "%PDF-1.4\n";
    // Cross-reference table: entry 0 is the free-list head, and each object's entry is its byte
    // offset zero-padded to 10 digits. Each offset is taken before the object is appended; the
    // first object starts at 9, right after the 9-byte "%PDF-1.4\n", giving "0000000009 00000 n
    // \n".
    QByteArray table = "xref\n0 4\n0000000000 65535 f \n";
    for (qsizetype index = 0; index < objects.size(); ++index) {
        table += QByteArray::number(pdf.size()).rightJustified(10, '0') + " 00000 n \n";
        pdf += QByteArray::number(index + 1) + " 0 obj\n" + objects[index] + "\nendobj\n";
    }
    // startxref gives where the table begins, which is the length of the header plus all objects.
    const QByteArray start = QByteArray::number(pdf.size());
    return pdf + table + "trailer\n<< /Size 4 /Root 1 0 R >>\nstartxref\n" + start + "\n%%EOF\n";
}

// PostScript behind a DOS EPS binary header, without a preview.
QByteArray Ept(const QByteArray &eps)
{
    // The header is the 8 bytes given in hex, padded with zeros to 30 bytes; the PostScript
    // follows directly after it.
    QByteArray header = QByteArray::fromHex("C5D0D3C61E000000").leftJustified(30, '\0');
    // Bytes 8 to 11 receive the PostScript's length, little-endian; every other header byte stays
    // as set above, so no preview is declared.
    qToLittleEndian(quint32(eps.size()), header.data() + 8);
    return header + eps;
}

// A camera RAW sample in the test data folder; rawPhoto skips when it is not there.
QString RawSample()
{
    return QStringLiteral(QUENDRASIL_TEST_DATA_DIR "/IMG_5952.CR2");
}

} // namespace

class TestImageReading : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void engineSetUp();
    void readerChoice_data();
    void readerChoice();
    void cameraJpegProperties();
    void propertyTexts_data();
    void propertyTexts();
    void pageCounts_data();
    void pageCounts();
    void multipageSource_data();
    void multipageSource();
    void appendedPages();
    void filtersOnPages_data();
    void filtersOnPages();
    void cmykSourceBecomesSRGB_data();
    void cmykSourceBecomesSRGB();
    void alphaPng16();
    void badFiles_data();
    void badFiles();
    void postScriptDocuments_data();
    void postScriptDocuments();
    void documentPingSize_data();
    void documentPingSize();
    void decompressionBombs();
    void interpretedNames_data();
    void interpretedNames();
    void warningKeepsMetadata();
    void previewCache();
    void previewCacheSkipsGrey();
    void previewCacheSharedByThreads();
    void progressAndAbort();
    void noPhotoFileMapped();
    void rawPhoto();
    void rawExtensionOnOtherFile();

private:
    // Joins the name onto the temporary folder as it is, without checking or escaping it;
    // interpretedNames relies on that.
    QString Path(const QString &name) const { return m_folder.path() + QLatin1Char('/') + name; }

    QTemporaryDir m_folder;
};

void TestImageReading::init()
{
    QVERIFY(m_folder.isValid());
}

void TestImageReading::cleanup()
{
    // Receivers live on a test's stack, so they must be detached; clearing the process-wide cache
    // makes cache-hit counts start from zero in the next test.
    CImageManager::SetPreviewThread(nullptr);
    CIMImageCache::instance()->Clear();
}

void TestImageReading::engineSetUp()
{
    // The project's policy lifts the system's 256 MiB / 16000 px ceilings.
    QVERIFY(MagickCore::GetMagickResourceLimit(MagickCore::MemoryResource)
        > MagickCore::MagickSizeType(256) * 1024 * 1024);
    // Width and height limits are expected to be exactly 64000 pixels after set-up.
    QCOMPARE(MagickCore::GetMagickResourceLimit(MagickCore::WidthResource), 64000u);
    QCOMPARE(MagickCore::GetMagickResourceLimit(MagickCore::HeightResource), 64000u);
    // Set-up must point ImageMagick at a configuration folder.
    QVERIFY(!qEnvironmentVariable("MAGICK_CONFIGURE_PATH").isEmpty());

    // Every coder in ImageDeniedCoders must be refused read rights.
    for (const QString &coder : ImageDeniedCoders()) {
        const QByteArray name = coder.toLatin1();
        QVERIFY2(!MagickCore::IsRightsAuthorized(
                     MagickCore::CoderPolicyDomain, MagickCore::ReadPolicyRights, name.constData()),
            name.constData());
    }
    // The formats the program reads must stay allowed.
    for (const char *coder : { "PDF", "PS", "EPS", "JPEG", "PNG", "TIFF", "PATTERN" }) {
        QVERIFY2(MagickCore::IsRightsAuthorized(
                     MagickCore::CoderPolicyDomain, MagickCore::ReadPolicyRights, coder),
            coder);
    }
    // A leading "@" makes ImageMagick read a list of file names from the named file, and the path
    // policy must refuse it.
    QVERIFY(!MagickCore::IsRightsAuthorized(
        MagickCore::PathPolicyDomain, MagickCore::ReadPolicyRights, "@/etc/passwd"));
}

void TestImageReading::readerChoice_data()
{
    // Reader 2 is expected for RAW suffixes in any case and 1 otherwise; only the suffix counts,
    // not a folder named like a RAW suffix.
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("reader");
    QTest::newRow("canon raw, upper") << "/photos/IMG_1.CR2" << 2;
    QTest::newRow("canon raw, lower") << "/photos/img_1.cr2" << 2;
    QTest::newRow("nikon raw, mixed") << "/photos/a.Nef" << 2;
    QTest::newRow("dng") << "/photos/a.dng" << 2;
    QTest::newRow("jpeg upper") << "/photos/a.JPG" << 1;
    QTest::newRow("jpeg lower") << "/photos/a.jpeg" << 1;
    QTest::newRow("raw word in folder only") << "/photos/cr2/a.png" << 1;
    QTest::newRow("no extension") << "/photos/readme" << 1;
}

void TestImageReading::readerChoice()
{
    QFETCH(QString, path);
    QFETCH(int, reader);
    CImageManager manager;
    QCOMPARE(manager.GetReaderType(path), reader);
}

void TestImageReading::cameraJpegProperties()
{
    const QString path = Path("camera.jpg");
    // Writes a 64 x 48 JPEG carrying the EXIF facts from CameraFacts.
    WriteJpegWithExif(path, CameraFacts(), 64, 48);

    CImageManager manager;
    QVERIFY2(manager.Read(path), qPrintable(manager.GetErrorText()));
    QVERIFY(manager.image.isValid());
    const SImageProperties read = manager.GetImageProperties();
    QCOMPARE(read.Width, 64u);
    QCOMPARE(read.Height, 48u);
    // Orientation 6 is reported but not applied: the size stays 64 x 48.
    QCOMPARE(read.Orientation, 6);
    QCOMPARE(read.Make, QStringLiteral("Canon"));
    QCOMPARE(read.Model, QStringLiteral("Canon EOS 5D"));
    QCOMPARE(read.Artist, QStringLiteral("Ada Example"));
    QCOMPARE(read.DateTimeOriginal, QStringLiteral("2021:07:14 09:30:15"));
    // GPS text is degrees, minutes and seconds plus the hemisphere letter; propertyTexts covers
    // the formatting cases.
    QCOMPARE(read.GPSLatitude, QStringLiteral("52\u00B031'28.56\"N"));
    QCOMPARE(read.GPSLongitude, QStringLiteral("13\u00B024'0\"E"));
    // GPSPosition is latitude and longitude joined by one space.
    QCOMPARE(read.GPSPosition, read.GPSLatitude + QLatin1Char(' ') + read.GPSLongitude);
    // The altitude reference in CameraFacts marks below sea level, hence the minus sign.
    QCOMPARE(read.GPSAltitude, QStringLiteral("-125.0 m"));
    QCOMPARE(read.Exposure, QStringLiteral("1/4000 sec"));
    QCOMPARE(read.Aperture, QStringLiteral("f/2.8"));
    QCOMPARE(read.ISO, QStringLiteral("ISO-400"));
    QVERIFY(!manager.cmykSource);
    // The embedded thumbnail the thumbnail loader looks for is in place.
    QVERIFY(!manager.image.attribute("exif:thumbnail:JPEGInterchangeFormatLength").empty());

    // A ping gives the same facts without pixels.
    CImageManager pinged;
    // A ping reads the header facts without decoding pixels, and must agree with the full read.
    QVERIFY(pinged.Ping(path));
    const SImageProperties facts = pinged.GetImageProperties();
    QCOMPARE(facts.Width, 64u);
    QCOMPARE(facts.DateTimeOriginal, read.DateTimeOriginal);
    QCOMPARE(facts.GPSPosition, read.GPSPosition);
    QCOMPARE(facts.Orientation, 6);

    // A photo without EXIF gives empty texts, never "ISO-" alone.
    const QString plain = Path("plain.jpg");
    // MakePhoto writes no EXIF, so every EXIF-based text must come back empty.
    MakePhoto(20, 10).write("JPEG:" + plain.toStdString());
    QVERIFY(manager.Read(plain));
    const SImageProperties none = manager.GetImageProperties();
    QVERIFY(none.Make.isEmpty());
    QVERIFY(none.ISO.isEmpty());
    QVERIFY(none.GPSPosition.isEmpty());
    // Orientation 0 stands for an absent tag.
    QCOMPARE(none.Orientation, 0);
    QCOMPARE(none.Width, 20u);
}

void TestImageReading::propertyTexts_data()
{
    // Each row names a converter, the raw EXIF rational text, a reference where one applies, and
    // the expected text; an empty expected text means the input is rejected.
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("reference");
    QTest::addColumn<QString>("expected");

    // 28/10 gives 2.8; 8/1 prints without decimals, as "f/8".
    QTest::newRow("aperture 28/10") << "aperture"
                                    << "28/10"
                                    << ""
                                    << "f/2.8";
    QTest::newRow("aperture 8/1") << "aperture"
                                  << "8/1"
                                  << ""
                                  << "f/8";
    // Aperture needs a slash and a non-zero denominator; otherwise the text is empty.
    QTest::newRow("aperture without denominator") << "aperture"
                                                  << "8"
                                                  << ""
                                                  << "";
    QTest::newRow("aperture zero denominator") << "aperture"
                                               << "8/0"
                                               << ""
                                               << "";

    QTest::newRow("exposure 1/250") << "exposure"
                                    << "1/250"
                                    << ""
                                    << "1/250 sec";
    // Exposures are reduced: 10/2500 prints as 1/250.
    QTest::newRow("exposure 10/2500") << "exposure"
                                      << "10/2500"
                                      << ""
                                      << "1/250 sec";
    QTest::newRow("exposure 1/4000") << "exposure"
                                     << "1/4000"
                                     << ""
                                     << "1/4000 sec";
    // These rows fix the output form: 2/1 gives "2 sec", 5/10 gives "0.5 sec", 13/10 gives "1.3
    // sec", 1/3 stays "1/3 sec", and 4/10 gives "1/2.5 sec".
    QTest::newRow("exposure 2/1") << "exposure"
                                  << "2/1"
                                  << ""
                                  << "2 sec";
    QTest::newRow("exposure 5/10") << "exposure"
                                   << "5/10"
                                   << ""
                                   << "0.5 sec";
    QTest::newRow("exposure 13/10") << "exposure"
                                    << "13/10"
                                    << ""
                                    << "1.3 sec";
    QTest::newRow("exposure 1/3") << "exposure"
                                  << "1/3"
                                  << ""
                                  << "1/3 sec";
    QTest::newRow("exposure 4/10") << "exposure"
                                   << "4/10"
                                   << ""
                                   << "1/2.5 sec";
    // Both an absent value and zero give no text.
    QTest::newRow("exposure absent") << "exposure"
                                     << ""
                                     << ""
                                     << "";
    QTest::newRow("exposure zero") << "exposure"
                                   << "0/1"
                                   << ""
                                   << "";

    // GPS takes three rationals, for degrees, minutes and seconds, plus the reference letter; each
    // part prints as its quotient, so 2856/100 prints as 28.56 and 3125/100 as 31.25.
    QTest::newRow("gps whole") << "gps"
                               << "52/1, 31/1, 28/1"
                               << "N"
                               << "52\u00B031'28\"N";
    QTest::newRow("gps seconds in hundredths") << "gps"
                                               << "52/1, 31/1, 2856/100"
                                               << "N"
                                               << "52\u00B031'28.56\"N";
    QTest::newRow("gps minutes with decimals") << "gps"
                                               << "13/1, 3125/100, 0/1"
                                               << "E"
                                               << "13\u00B031.25'0\"E";
    // A part with a zero denominator prints as 0 rather than failing the whole text.
    QTest::newRow("gps zero denominator") << "gps"
                                          << "13/1, 24/1, 0/0"
                                          << "W"
                                          << "13\u00B024'0\"W";
    // Fewer than three parts give no text.
    QTest::newRow("gps two values") << "gps"
                                    << "52/1, 31/1"
                                    << "N"
                                    << "";

    // Reference "1" negates, and one decimal is shown in each row: 1250/10 gives "-125.0 m", while
    // 125/10 with reference "0" gives "12.5 m".
    QTest::newRow("altitude below sea") << "altitude"
                                        << "1250/10"
                                        << "1"
                                        << "-125.0 m";
    QTest::newRow("altitude above sea") << "altitude"
                                        << "125/10"
                                        << "0"
                                        << "12.5 m";
    // Altitude without a slash gives no text.
    QTest::newRow("altitude without slash") << "altitude"
                                            << "300"
                                            << "0"
                                            << "";
    // With a zero denominator the numerator is used as it is, so 300/0 gives "300.0 m"; aperture
    // rejects the same case. An empty reference reads as above sea level.
    QTest::newRow("altitude zero denominator") << "altitude"
                                               << "300/0"
                                               << ""
                                               << "300.0 m";
}

void TestImageReading::propertyTexts()
{
    QFETCH(QString, kind);
    QFETCH(QString, value);
    QFETCH(QString, reference);
    QFETCH(QString, expected);
    QString text;
    // The final else handles the "altitude" rows.
    if (kind == QLatin1String("aperture"))
        text = ApertureText(value);
    else if (kind == QLatin1String("exposure"))
        text = ExposureText(value);
    else if (kind == QLatin1String("gps"))
        text = GPSCoordinateText(value, reference);
    else
        text = GPSAltitudeText(value, reference);
    QCOMPARE(text, expected);
}

void TestImageReading::pageCounts_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("pages");
    QTest::newRow("jpeg") << "one.jpg" << 1;
    QTest::newRow("three-page tiff") << "three.tif" << 3;
    QTest::newRow("three-page pdf") << "three.pdf" << 3;
    QTest::newRow("random bytes") << "noise.tif" << 0;
    QTest::newRow("missing") << "missing.png" << 0;
}

void TestImageReading::pageCounts()
{
    QFETCH(QString, name);
    QFETCH(int, pages);
    // Every fixture is written for every row; only name picks which file is counted.
    MakePhoto(20, 10).write("JPEG:" + Path("one.jpg").toStdString());
    WriteMultipageFile("TIFF:" + Path("three.tif"), 3);
    WriteMultipageFile("PDF:" + Path("three.pdf"), 3);
    // Random bytes under a TIFF name and a missing file both count as 0 pages.
    WriteBytes(Path("noise.tif"), RandomBytes(3000));

    CImageManager manager;
    QCOMPARE(manager.GetPageCount(Path(name)), pages);
}

void TestImageReading::multipageSource_data()
{
    // MultipageWrite takes 0, 1 or 2, named by these rows as each layer, flatten and first layer.
    QTest::addColumn<int>("layers");
    QTest::newRow("each layer") << 0;
    QTest::newRow("flatten") << 1;
    QTest::newRow("first layer") << 2;
}

void TestImageReading::multipageSource()
{
    QFETCH(int, layers);
    const QString path = Path("pages.tif");
    WriteMultipageFile("TIFF:" + path, 3);

    CImageManager manager;
    manager.options.MultipageWrite = layers;
    QVERIFY(manager.Read(Path("pages.tif"))); // an image left from an earlier read
    QVERIFY2(manager.ReadMultipage(path), qPrintable(manager.GetErrorText()));
    QVERIFY(manager.multipage);
    QCOMPARE(manager.pages.size(), 3);
    // The pages keep their own sizes: page 3 is 50 columns wide, while the properties report 30,
    // the first page's width.
    QCOMPARE(manager.pages[2].columns(), 50u);
    QCOMPARE(manager.GetImageProperties().Width, 30u);
    // Only flattening makes a current image; otherwise the pages are the photo.
    QCOMPARE(manager.image.isValid(), layers == 1);
    if (layers == 1)
        QCOMPARE(manager.image.columns(), 30u);

    // A plain read afterwards is single-page again.
    QVERIFY(manager.Read(path));
    // A plain Read clears the multipage state that ReadMultipage set.
    QVERIFY(!manager.multipage);
    QCOMPARE(manager.image.columns(), 30u);
}

void TestImageReading::appendedPages()
{
    MakePhoto(20, 10).write("JPEG:" + Path("a.jpg").toStdString());
    MakePhoto(30, 12).write("PNG:" + Path("b.png").toStdString());
    CImageManager manager;
    QVERIFY(manager.ReadAppendPage(Path("a.jpg")));
    // A failed append leaves the pages already read in place, so two remain after the third call.
    QVERIFY(!manager.ReadAppendPage(Path("missing.jpg")));
    QVERIFY(manager.ReadAppendPage(Path("b.png")));
    QCOMPARE(manager.pages.size(), 2);
    QCOMPARE(manager.pages[1].columns(), 30u);
    // Appending fills pages only and leaves no current image.
    QVERIFY(!manager.image.isValid());
}

void TestImageReading::filtersOnPages_data()
{
    QTest::addColumn<int>("layers");
    QTest::addColumn<QList<bool>>("negated"); // per page, then the current image last
    // Each layer negates all three pages, flatten negates only the flattened current image, and
    // first layer negates page 1 alone.
    QTest::newRow("each layer") << 0 << QList<bool> { true, true, true, false };
    QTest::newRow("flatten") << 1 << QList<bool> { false, false, false, true };
    QTest::newRow("first layer only") << 2 << QList<bool> { true, false, false, false };
}

void TestImageReading::filtersOnPages()
{
    QFETCH(int, layers);
    QFETCH(QList<bool>, negated);
    const QString path = Path("pages.tif");
    WriteMultipageFile("TIFF:" + path, 3);
    SFilterRecord negate;
    negate.id = FilterId::Negate;
    negate.active = true;

    CImageManager manager;
    manager.options.MultipageWrite = layers;
    QVERIFY(manager.ReadMultipage(path));
    QVERIFY(manager.ApplyFilterToMultipage(negate));
    // The top-left pixel of every test page is pure red; negated it is cyan.
    const auto isCyan = [](Magick::Image page) {
        // Reads the top-left pixel as 8-bit RGB; the thresholds leave room for rounding.
        unsigned char rgb[3] = {};
        page.write(0, 0, 1, 1, "RGB", Magick::CharPixel, rgb);
        return rgb[0] < 10 && rgb[1] > 245 && rgb[2] > 245;
    };
    for (int index = 0; index < 3; ++index)
        QCOMPARE(isCyan(manager.pages[index]), negated[index]);
    // Rows without a current image expect false here without reading any pixel.
    QCOMPARE(manager.image.isValid() && isCyan(manager.image), negated[3]);

    // A document's filter touches only the page just appended.
    CImageManager document;
    // With no pages yet, filtering the current page fails.
    QVERIFY(!document.ApplyFilterToCurrentPage(negate));
    QVERIFY(document.ReadAppendPage(path));
    QVERIFY(document.ReadAppendPage(path));
    QVERIFY(document.ApplyFilterToCurrentPage(negate));
    // Both appends read the same file, so only the last appended page differs from the first after
    // the filter.
    QVERIFY(!isCyan(document.pages.first()));
    QVERIFY(isCyan(document.pages.last()));

    // A single image, and an id no filter has.
    QVERIFY(document.Read(path));
    // ApplyFilter works on the single current image.
    QVERIFY(document.ApplyFilter(negate));
    QVERIFY(isCyan(document.image));
    SFilterRecord unknown;
    unknown.id = 9999;
    QVERIFY(!document.ApplyFilter(unknown));
}

void TestImageReading::cmykSourceBecomesSRGB_data()
{
    QTest::addColumn<bool>("withProfile");
    QTest::addColumn<bool>("multipageRoad");
    QTest::newRow("no profile, single") << false << false;
    QTest::newRow("own profile, single") << true << false;
    QTest::newRow("no profile, multi-page road") << false << true;
}

void TestImageReading::cmykSourceBecomesSRGB()
{
    QFETCH(bool, withProfile);
    QFETCH(bool, multipageRoad);
    // Fails early if the CMYK profile is missing from the program data folder.
    const QByteArray cmykProfile = ReadBytes(Platform::ProgramDataFolder() + "/RSWOP.ICM");
    QVERIFY(!cmykProfile.isEmpty());
    const QString path = Path("cmyk.jpg");
    if (withProfile) {
        // Tag the sRGB photo first so that ImageMagick converts it into the CMYK profile.
        Magick::Image image = MakePhoto(48, 32);
        const QByteArray srgb = ReadBytes(Platform::ProgramDataFolder() + "/sRGB.icm");
        image.profile("ICC", Magick::Blob(srgb.constData(), size_t(srgb.size())));
        // The CMYK profile is left embedded, which the embeddedProfile check below expects.
        image.profile("ICC", Magick::Blob(cmykProfile.constData(), size_t(cmykProfile.size())));
        image.write("JPEG:" + path.toStdString());
    } else {
        // WriteCmykJpeg writes CMYK pixels without any profile.
        WriteCmykJpeg(path);
    }

    CImageManager manager;
    Magick::Image result;
    if (multipageRoad) {
        QVERIFY(manager.ReadMultipage(path));
        result = manager.pages.first();
    } else {
        QVERIFY(manager.Read(path));
        result = manager.image;
    }
    // Both the single and the multi-page road must flag the source as CMYK and hand back sRGB
    // pixels.
    QVERIFY(manager.cmykSource);
    // embeddedProfile holds data only when the file carried a profile.
    QCOMPARE(manager.embeddedProfile.length() > 0, withProfile);
    QCOMPARE(result.colorSpace(), Magick::sRGBColorspace);
    // The left edge was red, the right edge blue.
    const Magick::ColorRGB left = result.pixelColor(1, 16);
    const Magick::ColorRGB right = result.pixelColor(46, 16);
    // The thresholds are loose because a round trip through CMYK shifts the colours.
    QVERIFY2(left.red() > 0.6 && left.blue() < 0.4, qPrintable(QString::number(left.red())));
    QVERIFY(right.blue() > 0.5 && right.red() < 0.4);
}

void TestImageReading::alphaPng16()
{
    const QString path = Path("alpha16.png");
    WriteAlphaPng16(path);
    CImageManager manager;
    QVERIFY(manager.Read(path));
    QVERIFY(manager.image.matte());
    // The 16-bit depth is kept, not reduced to 8.
    QCOMPARE(manager.image.depth(), 16u);
    QVERIFY(manager.image.pixelColor(2, 2).alphaQuantum() == QuantumRange); // transparent
    QVERIFY(manager.image.pixelColor(38, 2).alphaQuantum() == 0); // opaque
}

void TestImageReading::postScriptDocuments_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("document");
    QTest::addColumn<QSize>("size"); // at 72 dpi, one pixel a point
    QTest::addColumn<int>("pages");
    QTest::addColumn<QPoint>("redPixel"); // a pixel the document paints red

    // Paints a 200 pt red square from the origin, then ends the page.
    const QByteArray redBox = "1 0 0 setrgbcolor 0 0 200 200 rectfill showpage\n";
    QTest::newRow("eps, box on the second line")
        << "box.eps"
        << "%!PS-Adobe-3.0 EPSF-3.0\n%%BoundingBox: 0 0 200 200\n" + redBox << QSize(200, 200) << 1
        << QPoint(100, 100);
    // CR-only and CR LF line ends must be handled the same as LF.
    QTest::newRow("eps, lines ending in CR")
        << "mac.eps"
        << "%!PS-Adobe-3.0 EPSF-3.0\r%%BoundingBox: 0 0 200 200\r" + redBox << QSize(200, 200) << 1
        << QPoint(100, 100);
    QTest::newRow("eps, lines ending in CR LF")
        << "dos.eps"
        << "%!PS-Adobe-3.0 EPSF-3.0\r\n%%BoundingBox: 0 0 200 200\r\n" + redBox << QSize(200, 200)
        << 1 << QPoint(100, 100);
    // The box starts at 100,50 and measures 200 x 100, and the red rectangle covers exactly that
    // area, so any pixel of the page, such as (2, 97), must be red.
    QTest::newRow("eps, box away from the origin")
        << "offset.eps"
        << QByteArray("%!PS-Adobe-3.0 EPSF-3.0\n%%BoundingBox: 100 50 300 150\n"
                      "1 0 0 setrgbcolor 100 50 200 100 rectfill showpage\n")
        << QSize(200, 100) << 1 << QPoint(2, 97);
    // Without a box the page is 612 x 792 pt; pixel rows run downward while PostScript runs
    // upward, so (50, 750) falls inside the 100 pt square at the bottom left.
    QTest::newRow("ps without a box is a letter page")
        << "page.ps" << QByteArray("%!PS\n1 0 0 setrgbcolor 0 0 100 100 rectfill showpage\n")
        << QSize(612, 792) << 1 << QPoint(50, 750);
    // Two pages, the first red and the second blue; the pixel check reads the first page.
    QTest::newRow("two-page ps") << "two.ps"
                                 << QByteArray(
                                        "%!PS-Adobe-3.0\n%%Pages: 2\n%%BoundingBox: 0 0 300 100\n"
                                        "1 0 0 setrgbcolor 0 0 300 100 rectfill showpage\n"
                                        "0 0 1 setrgbcolor 0 0 300 100 rectfill showpage\n")
                                 << QSize(300, 100) << 2 << QPoint(150, 50);
    // Ending at "showpage" itself: the section grown by the mend must be read whole.
    const QByteArray dosBox
        = "%!PS-Adobe-3.0 EPSF-3.0\n%%BoundingBox: 0 0 300 200\n" + redBox.chopped(1);
    // The same bytes under the .eps and .ept suffixes, so both must recognise the binary header;
    // (100, 100) lies in the 200 pt square on a 300 x 200 page.
    QTest::newRow("dos eps, box on the second line")
        << "dos2.eps" << Ept(dosBox) << QSize(300, 200) << 1 << QPoint(100, 100);
    QTest::newRow("ept, box on the second line")
        << "dos2.ept" << Ept(dosBox) << QSize(300, 200) << 1 << QPoint(100, 100);
}

// PostScript reads at 72 dpi in the size its bounding box gives, whatever line the box is on.
void TestImageReading::postScriptDocuments()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, document);
    QFETCH(QSize, size);
    QFETCH(int, pages);
    QFETCH(QPoint, redPixel);
    const QString path = Path(name);
    QVERIFY(WriteBytes(path, document));

    CImageManager manager;
    // Page count, ping and full read must agree on the same document.
    QCOMPARE(manager.GetPageCount(path), pages);
    QVERIFY2(manager.Ping(path), qPrintable(manager.GetErrorText()));
    // Ping fills properties with the page size without drawing the page.
    QCOMPARE(QSize(int(manager.properties.Width), int(manager.properties.Height)), size);
    QVERIFY2(manager.Read(path), qPrintable(manager.GetErrorText()));
    QCOMPARE(QSize(int(manager.image.columns()), int(manager.image.rows())), size);
    const Magick::ColorRGB red
        = manager.image.pixelColor(size_t(redPixel.x()), size_t(redPixel.y()));
    QVERIFY(red.red() > 0.9 && red.green() < 0.1 && red.blue() < 0.1);
}

void TestImageReading::documentPingSize_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("document");
    // MediaBoxes with whole and fractional sizes, and one page turned by 90; in each case the ping
    // must match the full read.
    QTest::newRow("pdf of 6000 x 4000 pt") << "large.pdf" << OnePagePdf("0 0 6000 4000", 0);
    QTest::newRow("pdf a4") << "a4.pdf" << OnePagePdf("0 0 595.28 841.89", 0);
    QTest::newRow("pdf of odd size") << "odd.pdf" << OnePagePdf("0 0 1000.5 333.3", 0);
    QTest::newRow("pdf turned") << "turned.pdf" << OnePagePdf("0 0 1000.5 333.3", 90);
    // Gives both a whole-number box and a fractional HiResBoundingBox, so ping and read must
    // settle on the same size to within one pixel.
    QTest::newRow("eps with a bounding box")
        << "box.eps"
        << QByteArray("%!PS-Adobe-3.0 EPSF-3.0\n%%BoundingBox: 0 0 1001 334\n"
                      "%%HiResBoundingBox: 0 0 1000.5 333.3\n"
                      "1 0 0 setrgbcolor 0 0 500 300 rectfill showpage\n");
    QTest::newRow("ps without a box")
        << "page.ps" << QByteArray("%!PS\n1 0 0 setrgbcolor 0 0 100 100 rectfill showpage\n");
    // Photoshop's block stating 100 dpi; the blank second line keeps the box seen inside an EPT.
    const QByteArray stated = "%!PS-Adobe-3.0 EPSF-3.0\n\n%%BoundingBox: 0 0 200 100\n"
                              "%BeginPhotoshop: 28\n"
                              "% 3842494D03ED00000000001000640000000100010064000000010001\n"
                              "%EndPhotoshop\nshowpage\n";
    // A 1 x 1 pt page, the smallest size in these rows.
    const QByteArray point = "%!PS-Adobe-3.0 EPSF-3.0\n\n%%BoundingBox: 0 0 1 1\nshowpage\n";
    QTest::newRow("eps stating 100 dpi") << "dpi.eps" << stated;
    QTest::newRow("eps of 1 pt") << "point.eps" << point;
    // The EPT rows wrap the same PostScript in the binary header built by Ept.
    QTest::newRow("ept stating 100 dpi") << "dpi.ept" << Ept(stated);
    QTest::newRow("ept of 1 pt") << "point.ept" << Ept(point);
    // The same document with one group of the hex block replaced; the check is only that ping and
    // read agree.
    QTest::newRow("ept stating 36 dpi")
        << "dpi36.ept" << Ept(QByteArray(stated).replace("0064", "0024"));
    QTest::newRow("ept of 500 x 500 pt")
        << "large.ept" << Ept("%!PS-Adobe-3.0 EPSF-3.0\n%%BoundingBox: 0 0 500 500\nshowpage\n");
}

// The size a filter page shows for a document is the size its full read gives.
void TestImageReading::documentPingSize()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, document);
    const QString path = Path(name);
    QVERIFY(WriteBytes(path, document));

    CImageManager manager;
    QVERIFY2(manager.Ping(path), qPrintable(manager.GetErrorText()));
    const SImageProperties pinged = manager.GetImageProperties();
    QVERIFY2(manager.Read(path), qPrintable(manager.GetErrorText()));
    const SImageProperties read = manager.GetImageProperties();
    // Allows one pixel of difference on each side; on failure the message shows the pinged size.
    QVERIFY2(qAbs(qint64(pinged.Width) - qint64(read.Width)) <= 1
            && qAbs(qint64(pinged.Height) - qint64(read.Height)) <= 1,
        qPrintable(QStringLiteral("pinged %1 x %2").arg(pinged.Width).arg(pinged.Height)));
    // Resolution must match exactly, so a resolution the full read takes from the file must also
    // come from the ping.
    QCOMPARE(pinged.XResolution, read.XResolution);
}

void TestImageReading::badFiles_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("reason");

    // Named in an MVG saved as .png, which must go to the PNG reader and fail at its header.
    const QByteArray secret = "reference-target.png";
    Magick::Blob jpeg;
    // Noisy content keeps the compressed files large, so cutting them in half lands inside the
    // image data.
    MakeNoisyPhoto(200, 150).write(&jpeg, "JPEG");
    Magick::Blob png;
    MakeNoisyPhoto(200, 150).write(&png, "PNG");
    const QByteArray jpegBytes = BlobBytes(jpeg);
    const QByteArray pngBytes = BlobBytes(png);

    // reason is matched as a case-insensitive substring of the error text; an empty reason only
    // requires the read to fail.
    QTest::newRow("zero bytes") << "empty.jpg" << QByteArray() << "empty";
    QTest::newRow("random bytes as jpeg") << "noise.jpg" << RandomBytes(5000) << "Not a JPEG file";
    QTest::newRow("random bytes as png")
        << "noise.png" << RandomBytes(5000) << "improper image header";
    QTest::newRow("png bytes named jpg") << "wrong.jpg" << pngBytes << "Not a JPEG file";
    QTest::newRow("jpeg cut in its header") << "head.jpg" << jpegBytes.left(120) << "JPEG";
    QTest::newRow("jpeg cut in its scan")
        << "half.jpg" << jpegBytes.left(jpegBytes.size() / 2) << "truncated";
    QTest::newRow("png cut short") << "half.png" << pngBytes.left(pngBytes.size() / 2) << "";
    // MVG, SVG and MSL content that refers to another file must be refused by the security policy.
    QTest::newRow("mvg naming a file")
        << "naming.mvg" << MvgNaming("/etc/passwd") << "security policy";
    QTest::newRow("svg naming a file")
        << "naming.svg" << SvgNaming("/etc/passwd") << "security policy";
    // Content that does not match its suffix goes to the suffix's reader and fails there.
    QTest::newRow("svg named jpg") << "vector.jpg" << SvgNaming("/etc/passwd") << "Not a JPEG file";
    QTest::newRow("mvg named png") << "vector.png" << MvgNaming(secret) << "improper image header";
    QTest::newRow("msl script") << "script.msl"
                                << QByteArray("<image><read filename=\"/etc/passwd\"/></image>")
                                << "security policy";
    // A suffix with no reader gives "Unknown photo file type", even for valid JPEG bytes.
    QTest::newRow("unknown extension") << "photo.xyz" << jpegBytes << "Unknown photo file type";
    QTest::newRow("no extension") << "photo" << jpegBytes << "Unknown photo file type";
    // A known suffix whose coder is not available gives "cannot be read".
    QTest::newRow("format this build lacks") << "photo.jxl" << jpegBytes << "cannot be read";
    // Drawing these fails at once: only a refusal before drawing gives the page's size.
    const QByteArray huge = "%!PS-Adobe-3.0 EPSF-3.0\n%%BoundingBox: 0 0 16000 16000\nfail\n";
    // The refusal states the size in pixels at one pixel a point: 16000 pt gives 16000 x 16000.
    const QString hugeReason = "too large to open safely (16000 x 16000 pixels)";
    QTest::newRow("eps of 16000 x 16000 pt") << "huge.eps" << huge << hugeReason;
    QTest::newRow("ept of 16000 x 16000 pt") << "huge.ept" << Ept(huge) << hugeReason;
    // "(atend)" moves the box into the trailer, so the size must be found there to refuse 20000 x
    // 15000 before drawing.
    QTest::newRow("ps with its box at the end")
        << "atend.ps"
        << QByteArray("%!PS-Adobe-3.0\n%%BoundingBox: (atend)\nfail\n%%Trailer\n"
                      "%%BoundingBox: 0 0 20000 15000\n")
        << "too large to open safely (20000 x 15000 pixels)";
}

void TestImageReading::badFiles()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, reason);
    const QString path = Path(name);
    QVERIFY(WriteBytes(path, bytes));

    CImageManager manager;
    QVERIFY(!manager.Read(path));
    QVERIFY(!manager.image.isValid());
    QVERIFY2(manager.GetErrorText().contains(reason, Qt::CaseInsensitive),
        qPrintable(manager.GetErrorText()));

    // The multi-page road must refuse as well and leave no pages.
    QVERIFY(!manager.ReadMultipage(path));
    QVERIFY(manager.pages.isEmpty());
    // Pings and page counts read only the headers, which a file cut short still has whole.
    if (!name.startsWith(QLatin1String("half"))) {
        QCOMPARE(manager.GetPageCount(path), 0);
        QVERIFY(!manager.Ping(path));
    }
}

void TestImageReading::decompressionBombs()
{
    // A header that promises 900 megapixels with almost no data behind it.
    const QString bomb = Path("bomb.ppm");
    // The header claims 30000 x 30000 pixels, 900 million, with 64 bytes behind it; the error must
    // name the size, "too large", and a ping must refuse it too.
    QVERIFY(WriteBytes(bomb, QByteArray("P6\n30000 30000\n255\n") + RandomBytes(64)));
    CImageManager manager;
    QVERIFY(!manager.Read(bomb));
    QVERIFY2(manager.GetErrorText().contains("too large"), qPrintable(manager.GetErrorText()));
    QVERIFY(!manager.Ping(bomb));

    // More frames than allowed: a multi-page read is refused, the first frame still reads.
    // (PGM frames simply follow each other, so such a file is quick to make.)
    const QString frames = Path("frames.pgm");
    // Each repetition is a complete 1 x 1 PGM with one pixel byte, so MaximumFrameCount + 1 copies
    // is one frame over the limit.
    QVERIFY(WriteBytes(
        frames, QByteArray("P5\n1 1\n255\n\x80").repeated(CImageManager::MaximumFrameCount + 1)));
    QVERIFY(!manager.ReadMultipage(frames));
    QVERIFY2(manager.GetErrorText().contains("frames"), qPrintable(manager.GetErrorText()));
    // A file over the frame limit counts as 0 pages.
    QCOMPARE(manager.GetPageCount(frames), 0);
    // A single read takes only the first frame, so it still succeeds.
    QVERIFY(manager.Read(frames));
    QCOMPARE(manager.image.columns(), 1u);
}

void TestImageReading::interpretedNames_data()
{
    QTest::addColumn<QString>("name");
    // Each name carries syntax ImageMagick reads specially, and every read must open the file by
    // its literal name.
    QTest::newRow("frame selection") << "shot[0].png";
    QTest::newRow("size selection") << "shot[10x10].png";
    QTest::newRow("frame number") << "shot%d.png";
    QTest::newRow("file list") << "@shot.png";
    // Relative, from the folder: ImageMagick would run "shot.png" as a command.
    QTest::newRow("pipe") << "|shot.png";
    // With the folders, the path fills almost all of the 4095 bytes Linux allows, more than
    // ImageMagick's name buffer holds once the coder is put in front.
    QTest::newRow("path near the system's limit") << "<deep>";
}

void TestImageReading::interpretedNames()
{
    QFETCH(QString, name);
    // A decoy that ImageMagick would read instead if it interpreted the name.
    MakePhoto(80, 60).write("PNG:" + Path("shot.png").toStdString());
    MakePhoto(80, 60).write("PNG:" + Path("shot0.png").toStdString());
    QString path = Path(name);
    if (name == QLatin1String("<deep>")) {
        QString folder = m_folder.path();
        // Adds 200-character folders until the folder path reaches 3840 characters, then pads the
        // file name with 'f' so that the path, slash and ".png" included, is exactly 4090
        // characters.
        while (folder.size() < 4090 - 250)
            folder += QLatin1Char('/') + QString(200, QLatin1Char('d'));
        QVERIFY(QDir().mkpath(folder));
        path = folder + QLatin1Char('/') + QString(4090 - folder.size() - 5, QLatin1Char('f'))
            + QStringLiteral(".png");
        QCOMPARE(path.size(), 4090);
    }
    Magick::Blob blob;
    MakePhoto(41, 31).write(&blob, "PNG");
    QVERIFY(WriteBytes(path, BlobBytes(blob)));
    const QString before = QDir::currentPath();
    // Restores the working folder on every way out, because the pipe row changes it.
    const auto back = qScopeGuard([&before]() { QDir::setCurrent(before); });
    // The pipe row is read by its relative name from inside the folder, where a file literally
    // named "|shot.png" exists.
    if (name.startsWith(QLatin1Char('|'))) {
        QDir::setCurrent(m_folder.path());
        path = name;
    }

    CImageManager manager;
    // Read, ping, page count and multi-page read must each take the name literally.
    QVERIFY2(manager.Read(path), qPrintable(manager.GetErrorText()));
    QCOMPARE(manager.image.columns(), 41u);
    QVERIFY(manager.Ping(path));
    QCOMPARE(manager.GetImageProperties().Width, 41u);
    QCOMPARE(manager.GetPageCount(path), 1);
    QVERIFY(manager.ReadMultipage(path));
    QCOMPARE(manager.pages.first().rows(), 31u);
}

void TestImageReading::warningKeepsMetadata()
{
    // Stray bytes before the end marker make libjpeg warn; the photo itself is whole.
    const QString clean = Path("clean.jpg");
    WriteJpegWithExif(clean, CameraFacts());
    QByteArray bytes = ReadBytes(clean);
    // A JPEG ends with the end-of-image marker FF D9.
    QVERIFY(bytes.endsWith("\xFF\xD9"));
    // Seven zero bytes go in just before that marker.
    bytes.insert(bytes.size() - 2, QByteArray(7, '\x00'));
    const QString warned = Path("warned.jpg");
    QVERIFY(WriteBytes(warned, bytes));

    CImageManager manager;
    // The warning does not fail the read, but its text stays available in GetErrorText.
    QVERIFY(manager.Read(warned));
    QVERIFY2(
        manager.GetErrorText().contains("Corrupt JPEG data"), qPrintable(manager.GetErrorText()));
    // The EXIF facts still come through after the warning.
    QCOMPARE(manager.GetImageProperties().Make, QStringLiteral("Canon"));
    QCOMPARE(manager.GetImageProperties().Orientation, 6);
    QVERIFY(manager.Ping(warned));
}

void TestImageReading::previewCache()
{
    const QString first = Path("first.png");
    const QString second = Path("second.png");
    // The first photo is a 40 x 30 PNG with 16-bit alpha, so the cache must keep alpha while
    // storing 8-bit pixels.
    WriteAlphaPng16(first, 40, 30);
    MakePhoto(50, 20).write("PNG:" + second.toStdString());

    CImageManager preview;
    preview.previewMode = true;
    {
        CTraceCapture trace;
        QVERIFY(preview.Read(first));
        // The trace lines "- Cache hit" and "- Read with ImageMagick" show which path each read
        // took: the first read decodes, the second is a hit.
        QCOMPARE(trace.Count("- Cache hit"), 0);
        // Keeps the decoded image for comparison with the one rebuilt from the cache.
        const Magick::Image decoded = preview.image;
        QVERIFY(preview.Read(first));
        QCOMPARE(trace.Count("- Cache hit"), 1);
        QCOMPARE(trace.Count("- Read with ImageMagick"), 1);
        QCOMPARE(preview.image.columns(), 40u);
        QVERIFY(preview.image.matte());
        QCOMPARE(preview.GetImageProperties().Width, 40u);
        // Rebuilt from 8-bit pixels: the same colours at 8 bits.
        const Magick::ColorRGB cached = preview.image.pixelColor(30, 20);
        const Magick::ColorRGB original = Magick::Image(decoded).pixelColor(30, 20);
        // The difference must stay below one 8-bit step.
        QVERIFY(qAbs(cached.red() - original.red()) < 1.0 / 255);
    }
    {
        // Another photo replaces the entry.
        CTraceCapture trace;
        QVERIFY(preview.Read(second));
        // The cache holds one entry here: reading second replaces it, so first is decoded again.
        QVERIFY(preview.Read(first));
        QCOMPARE(trace.Count("- Cache hit"), 0);
    }
    {
        // The same name with new content on disk is decoded afresh.
        CTraceCapture trace;
        // Rewrites first at a new size and moves its modification time a minute ahead, so the file
        // differs from the cached one even when the rewrite falls within the same second.
        MakePhoto(60, 25).write("PNG:" + first.toStdString());
        QFile file(first);
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.setFileTime(
            QDateTime::currentDateTime().addSecs(60), QFileDevice::FileModificationTime));
        file.close();
        QVERIFY(preview.Read(first));
        QCOMPARE(trace.Count("- Cache hit"), 0);
        // The fresh 60-column photo comes back, not the cached 40-column one.
        QCOMPARE(preview.image.columns(), 60u);
    }
    // Managers outside preview mode never use the cache.
    CTraceCapture trace;
    CImageManager worker;
    QVERIFY(worker.Read(first));
    QCOMPARE(trace.Count("- Cache hit"), 0);
}

void TestImageReading::previewCacheSkipsGrey()
{
    const QString grey = Path("grey.jpg");
    Magick::Image image = MakePhoto(30, 20);
    // The grayscale JPEG has fewer than three channels.
    image.type(Magick::GrayscaleType);
    image.write("JPEG:" + grey.toStdString());

    CTraceCapture trace;
    CImageManager preview;
    preview.previewMode = true;
    QVERIFY(preview.Read(grey));
    QVERIFY(preview.Read(grey));
    QCOMPARE(trace.Count("- Cache hit"), 0);
    // Both reads log the skip and neither is a cache hit.
    QCOMPARE(trace.Count("less than 3 channels"), 2);
}

void TestImageReading::previewCacheSharedByThreads()
{
    // Several previews read at once, each alternating between two photos: every read must
    // give its own photo, never the other one half replaced in the cache.
    const QString wide = Path("wide.png");
    const QString tall = Path("tall.png");
    MakePhoto(90, 30).write("PNG:" + wide.toStdString());
    MakePhoto(30, 90).write("PNG:" + tall.toStdString());

    std::atomic_int wrong = 0;
    QList<QThread *> threads;
    for (int index = 0; index < 4; ++index) {
        // wide and tall are captured by value; wrong is shared among the threads, hence atomic.
        threads << QThread::create([&wrong, wide, tall, index]() {
            CImageManager preview;
            preview.previewMode = true;
            for (int round = 0; round < 25; ++round) {
                // Threads start on opposite photos by index parity, so the cache entry keeps
                // changing while the reads overlap.
                const bool useWide = (round + index) % 2 == 0;
                if (!preview.Read(useWide ? wide : tall)
                    || preview.image.columns() != (useWide ? 90u : 30u)
                    || preview.image.pixelColor(0, 0).alphaQuantum() != 0)
                    ++wrong;
            }
        });
        threads.last()->start();
    }
    for (QThread *thread : threads) {
        // Waits up to 60 seconds for each thread.
        QVERIFY(thread->wait(60000));
        delete thread;
    }
    QCOMPARE(wrong.load(), 0);
}

void TestImageReading::progressAndAbort()
{
    const QString path = Path("large.jpg");
    MakeNoisyPhoto(1200, 900).write("JPEG:" + path.toStdString());

    CProgressCounter counter;
    // Registers the receiver for preview-mode managers; cleanup removes it.
    CImageManager::SetPreviewThread(&counter);
    CImageManager preview;
    preview.previewMode = true;
    QVERIFY(preview.Read(path));
    QVERIFY(counter.reports > 0);
    QVERIFY(counter.lastPercent >= 0 && counter.lastPercent <= 100);

    // Scaling reports too, and an abort stops it without a half-made result.
    counter.reports = 0;
    // Scale takes a percentage: 50 turns 1200 columns into 600.
    QVERIFY(preview.Scale(50));
    QVERIFY(counter.reports > 0);
    QCOMPARE(preview.image.columns(), 600u);

    // Empties the cache so the next read decodes again and reports progress, giving the abort a
    // report to act on.
    CIMImageCache::instance()->Clear();
    counter.reports = 0;
    // Aborting at the first report must fail the read and leave no valid image.
    counter.abortAfter = 1;
    QVERIFY(!preview.Read(path));
    QVERIFY(!preview.image.isValid());

    // Outside preview mode nothing is reported.
    counter.reports = 0;
    counter.abortAfter = 0;
    CImageManager worker;
    QVERIFY(worker.Read(path));
    // worker is not in preview mode, so nothing reaches the counter.
    QCOMPARE(counter.reports, 0);
}

// A page fault on a mapped photo holds the process's memory-map lock for as long as the
// photo's disk takes, stalling every thread that grows its heap: photos are read, never mapped.
void TestImageReading::noPhotoFileMapped()
{
    const QString path = Path(QStringLiteral("mapped.jpg"));
    MakeNoisyPhoto(1200, 900).write("JPEG:" + path.toStdString());
    // The photo must exceed 1 MiB.
    QVERIFY(QFileInfo(path).size() > 1024 * 1024);

    CProgressCounter counter;
    // canonicalFilePath resolves links, so the path matches the way the kernel lists the file in
    // maps.
    counter.mappedFile = QFileInfo(path).canonicalFilePath();
    CImageManager::SetPreviewThread(&counter);
    CImageManager preview;
    preview.previewMode = true;
    QVERIFY2(preview.Read(path), qPrintable(preview.GetErrorText()));
    QVERIFY(counter.reports > 0);
    // At no report was the photo among the mapped files.
    QCOMPARE(counter.mapped, 0);
}

void TestImageReading::rawPhoto()
{
    if (!QFileInfo::exists(RawSample()))
        QSKIP("The camera RAW sample is not fetched (tools/fetch-test-data.sh)");
    const QString path = Path("sample.CR2");
    // Copies the sample into the temporary folder under an upper-case .CR2 name.
    QVERIFY(QFile::copy(RawSample(), path));

    CImageManager manager;
    QVERIFY2(manager.Read(path), qPrintable(manager.GetErrorText()));
    const SImageProperties read = manager.GetImageProperties();
    // Compares the pixel count, so either orientation of the decoded image passes.
    QCOMPARE(manager.image.columns() * manager.image.rows(), 3522u * 2348u);
    // The properties keep the sensor's size, margins included.
    QVERIFY(read.Width >= 3522 && read.Height >= 2348);
    // The properties expect 72 with resolution unit 1.
    QCOMPARE(read.XResolution, 72.0);
    QCOMPARE(read.ResolutionUnit, 1);
    QCOMPARE(read.Make, QStringLiteral("Canon"));
    QCOMPARE(QString::fromStdString(manager.image.attribute("EXIF:Make")), QStringLiteral("Canon"));

    CImageManager pinged;
    QVERIFY(pinged.Ping(path));
    QCOMPARE(pinged.GetImageProperties().Width, read.Width);
    QCOMPARE(pinged.GetImageProperties().DateTimeOriginal, read.DateTimeOriginal);
    QCOMPARE(pinged.GetPageCount(path), 1);

    // A preview's RAW decode reports its progress.
    CProgressCounter counter;
    CImageManager::SetPreviewThread(&counter);
    CImageManager preview;
    preview.previewMode = true;
    QVERIFY(preview.Read(path));
    // A preview RAW decode must report progress at least three times.
    QVERIFY(counter.reports >= 3);
    QCOMPARE(preview.GetImageProperties().Make, QStringLiteral("Canon"));
}

void TestImageReading::rawExtensionOnOtherFile()
{
    const QString path = Path("fake.CR2");
    Magick::Blob jpeg;
    MakePhoto(20, 10).write(&jpeg, "JPEG");
    QVERIFY(WriteBytes(path, BlobBytes(jpeg)));
    CImageManager manager;
    // JPEG bytes under a RAW suffix go to the RAW reader, as readerChoice shows, and every
    // operation fails; the reader is not picked by content.
    QVERIFY(!manager.Read(path));
    QVERIFY(!manager.GetErrorText().isEmpty());
    QVERIFY(!manager.Ping(path));
    QCOMPARE(manager.GetPageCount(path), 0);
}

QUENDRASIL_TEST_MAIN_WITH(TestImageReading, QCoreApplication, InitializeImageEngine)
#include "tst_imagereading.moc"
