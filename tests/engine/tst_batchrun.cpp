/*
 * Qt Test suite for the batch run core. It checks the pure helpers (thread count, dealing photos
 * to workers, time formatting) with data rows, then makes full runs over photos written into a
 * fresh folder for each case. Before every case, init() resets the shared singletons (image list,
 * filter chain, user profile) and points output at that case's own out folder. Each test then adds
 * photos, sets profile options and drives a CBatchCore to its end through RunToEnd, then checks
 * the finished summary, the log text, the spied signals and the files on disk. Some tests change
 * process-wide state (PATH, the photo read hook, the path opener, the guard link) and put it back
 * through scope guards or straight after the run, before any check can return early.
 */
#include "ImageEngineSetup.h"
#include "TestMain.h"

#include "BatchCore.h"
#include "FilterIds.h"
#include "FiltersEnum.h"
#include "ImageManager.h"
#include "ListFilters.h"
#include "ListImages.h"
#include "OutputPaths.h"
#include "Scripts.h"
#include "Settings.h"
#include "TestPhotos.h"
#include "TestServers.h"
#include "UnattendedRuns.h"
#include "UserProfile.h"
#include "platform/DesktopOpen.h"
#include "platform/ProgramFolder.h"
#include "platform/TempFolder.h"

#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <cstdio>

#include <sys/stat.h>

namespace {

// Two minutes. RunToEnd and the QTRY waits use it so that a hung run fails its test instead of
// blocking the whole suite.
constexpr int RunTimeoutMs = 120000;
// Ghostscript's time limit in this test (set before the engine starts): long enough that the
// helpers of two documents waited for side by side are seen running at once.
constexpr int HelperSeconds = 10;

// PostScript that loops forever. Reading it can only end through the helper time limit or an
// abort, never by finishing.
const QByteArray NeverEndingPostScript = "%!PS\n{} loop\n";
// The same endless loop behind an EPS header and bounding box, so a second kind of document also
// runs into the time limit.
const QByteArray NeverEndingEps = "%!PS-Adobe-3.0 EPSF-3.0\n%%BoundingBox: 0 0 100 100\n{} loop\n";

// Encodes a generated photo as JPEG in memory. The bytes go to WriteFileAtBytes for file names
// that a QString path cannot carry.
QByteArray JpegBytes(size_t width = 64, size_t height = 48)
{
    // The blob receives the encoded JPEG. BlobBytes turns it into a QByteArray.
    Magick::Blob blob;
    TestPhotos::MakePhoto(width, height).write(&blob, "JPEG");
    return TestPhotos::BlobBytes(blob);
}

// The "JPEG:" prefix makes ImageMagick write JPEG whatever the extension, so names such as "p.JPG"
// still get JPEG data. It returns the path so calls can be chained into lists.
QString WriteJpeg(const QString &path, int quality = 92, size_t width = 64, size_t height = 48)
{
    Magick::Image image = TestPhotos::MakePhoto(width, height);
    // Source quality matters to some tests: the light-processing test writes at 75 and compares
    // against the profile's quality.
    image.quality(size_t(quality));
    image.write("JPEG:" + path.toStdString());
    return path;
}

// Builds an active filter record. numberCount is the size of the list cast to quint8, and the
// values are copied by index into record.numbers, so a caller may pass no more values than that
// array holds.
SFilterRecord MakeFilter(int id, const QString &name, const QList<double> &numbers = {})
{
    SFilterRecord record;
    record.id = id;
    record.name = name;
    record.active = true;
    record.numberCount = quint8(numbers.size());
    for (qsizetype index = 0; index < numbers.size(); ++index)
        record.numbers[size_t(index)] = numbers.at(index);
    return record;
}

// Adds every path to the shared image list and gathers the ones it rejects. QVERIFY2 inside this
// helper only returns from the helper, so the test goes on, but the failure is recorded with the
// rejected paths joined by commas.
void AddPhotos(const QStringList &paths)
{
    QStringList rejected;
    for (const QString &path : paths)
        CListImages::instance()->AddImage(path, rejected);
    QVERIFY2(rejected.isEmpty(), qPrintable(rejected.join(QLatin1Char(','))));
}

// Lists only files, hidden ones included, sorted by name, so comparisons with expected lists do
// not depend on write order. Because a space sorts before '.', "x (2).png" comes before "x.png".
QStringList FilesIn(const QString &folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

// A shell script the test controls, ready to run.
bool WriteScript(const QString &path, const QString &text)
{
    // Writes the script and sets mode 0700 so the owner can run it. It returns false if either
    // step fails.
    return TestPhotos::WriteBytes(path, text.toUtf8())
        && ::chmod(QFile::encodeName(path).constData(), 0700) == 0;
}

// A fresh CImageManager reads the page count. Tests treat a count of 1 as proof that a file is a
// readable image rather than leftover bytes.
int PageCount(const QString &path)
{
    CImageManager manager;
    return manager.GetPageCount(path);
}

} // namespace

// Each private slot is one Qt Test case. A slot ending in _data supplies the rows for the slot of
// the same name.
class TestBatchRun : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void threadCount_data();
    void threadCount();
    void photosAreDealtByNumber();
    void formatTime_data();
    void formatTime();
    void formatElapsed_data();
    void formatElapsed();

    void everyGoodPhotoIsProcessedAndEveryBadOneLogged();
    void sameNamesFromThreeFoldersStayApart();
    void recreatedTreeUnderTheDestination();
    void silentRunNumbersExistingFiles();
    void hiddenRunAsksNothingAndKeepsFiles();
    void multipageSourceChecksEveryPageFile();
    void lightProcessingCopiesBytesUnlessQualityIsLow();
    void failedFilterStillWritesThePhoto();
    void yesToAllAsksOnce();
    void noToAllSkipsSilently();
    void renameAnswerWritesUnderTheNewName();
    void renameToATakenNameAsksAgain();
    void abortAnswerEndsTheRun();
    void disabledNotificationsReplaceWithoutAsking();
    void deleteSourceOnlyAfterAVerifiedWrite();
    void lightMoveDeletesTheSource();
    void sourceThatIsItsOwnOutputIsKept();
    void deliveredRunWritesIntoTheTemporaryFolder();
    void emailPromptsDecideTheCleanUp_data();
    void emailPromptsDecideTheCleanUp();
    void documentKeepsEveryPageWhenTheLastPhotoFails();
    void unwritableDestinationIsLoggedPerPhoto();
    void pauseAndResumeFinishTheRun();
    void abortWhilePausedEndsWithoutMoreOutput();
    void outputFolderOpensOnceAndNotInSilentRuns();
    void ghostscriptNoticeOnlyWhenGhostscriptIsMissing();
    void neverEndingPostScriptFailsAndTheRunGoesOn();
    void abortEndsTheHelperAWorkerWaitsFor_data();
    void abortEndsTheHelperAWorkerWaitsFor();
    void outputNeverReplacesAnotherSourceOfTheRun_data();
    void outputNeverReplacesAnotherSourceOfTheRun();
    void namesThatAreNotUtf8AreLoggedAndCounted();
    void controlCharactersInNamesCannotForgeLogLines();
    void loadedSilentScriptRunsWithoutAWindow();
    void jobChangedAfterStartDoesNotReachTheRun();

private:
    void SetOutputFormat(const QString &format);
    // Starts a run and pumps events until the core reports it has finished. It returns false if
    // Start refuses or the time limit passes.
    bool RunToEnd(CBatchCore &core);
    // A path inside this case's output folder.
    QString Out(const QString &name) const { return outFolder + QLatin1Char('/') + name; }

    // One temporary directory for the whole suite, removed with the test object. Each case works
    // in its own numbered subfolders inside it.
    QTemporaryDir root;
    QString sourceFolder;
    QString outFolder;
    // Paths handed to the replaced path opener, in call order. init() clears it before every case.
    QStringList openedFolders;
};

// Settings and the filter enumeration are loaded once. The opener is replaced so that opening a
// folder or message only records the path and reports success, and nothing is launched on the
// desktop.
void TestBatchRun::initTestCase()
{
    QVERIFY(root.isValid());
    CUserProfile::instance()->LoadSettings();
    // Job documents name filters through this enumeration, so it must be built before any script
    // is loaded.
    CFiltersEnum::instance()->GenerateList(); // job documents name filters from it
    Platform::SetLocalPathOpener([this](const QString &path) {
        openedFolders.append(path);
        return true;
    });
}

void TestBatchRun::cleanupTestCase()
{
    // The opener captures this, so it is reset before the test object goes away.
    Platform::SetLocalPathOpener({});
}

void TestBatchRun::init()
{
    // A static counter gives every case, and every data row, its own caseN/in and caseN/out
    // folders. Files left by one case therefore never collide with the next.
    static int caseNumber = 0;
    ++caseNumber;
    sourceFolder = root.filePath(QStringLiteral("case%1/in").arg(caseNumber));
    outFolder = root.filePath(QStringLiteral("case%1/out").arg(caseNumber));
    QVERIFY(QDir().mkpath(sourceFolder));
    QVERIFY(QDir().mkpath(outFolder));
    openedFolders.clear();

    // The image list and filter chain are singletons shared by all cases, so each case starts from
    // empty ones.
    CListImages::instance()->Clear();
    CListFilters::instance()->Clear();
    CUserProfile *profile = CUserProfile::instance();
    profile->ClearScriptState();
    // Output options go back to their defaults, then the destination is pointed at this case's out
    // folder.
    profile->OutputOptions = SOutputOptions();
    profile->OutputOptions.DestPath = outFolder;
    profile->RenameOptions = SRenameOptions();
    // Called after RenameOptions is replaced, so whatever the profile builds from them follows the
    // reset.
    profile->RebuildRenameSettings();
    profile->Quality = 88;
    profile->FixedSize = false;
    profile->MultipageWrite = 0;
    // Multi-core is on by default. Tests that need photos handled in order turn it off.
    profile->UseMulticore = true;
    profile->QdvLog = false;
    profile->JpegType = 1;
    profile->TiffType = 2;
    // Every Ghostscript notice flag is set again, so a notice shown in one case does not silence
    // it in a later one.
    profile->GhostscriptNotice.fill(true);
    // PNG by default, so the JPEG sources are converted and never just copied.
    SetOutputFormat(QStringLiteral("PNG"));
}

// Sets the format and updates the profile's output extension together. Tests change the format
// only through here.
void TestBatchRun::SetOutputFormat(const QString &format)
{
    CUserProfile::instance()->OutputOptions.OutputFormat = format;
    CUserProfile::instance()->UpdateOutputExtension();
}

bool TestBatchRun::RunToEnd(CBatchCore &core)
{
    // A Start that refuses counts as a failed run, so no wait happens.
    if (!core.Start())
        return false;
    // A run that hangs fails the test instead of blocking the suite.
    return QTest::qWaitFor([&core]() { return core.IsFinished(); }, RunTimeoutMs);
}

// Rows cover the limits. 8 processors with 10 photos gives 8. With 3 photos the count drops to the
// photo count. 64 processors are capped at 32. 0 processors, multi-core off, a single multi-page
// document, or no photos each give one thread.
void TestBatchRun::threadCount_data()
{
    QTest::addColumn<int>("processors");
    QTest::addColumn<int>("photos");
    QTest::addColumn<bool>("multicore");
    QTest::addColumn<bool>("multipage");
    QTest::addColumn<int>("expected");

    QTest::newRow("10 photos, 8 threads") << 8 << 10 << true << false << 8;
    QTest::newRow("3 photos") << 8 << 3 << true << false << 3;
    QTest::newRow("64 threads are clamped to 32") << 64 << 100 << true << false << 32;
    QTest::newRow("no processor count") << 0 << 10 << true << false << 1;
    QTest::newRow("multi-core off") << 8 << 10 << false << false << 1;
    QTest::newRow("one document") << 8 << 10 << true << true << 1;
    QTest::newRow("no photos") << 8 << 0 << true << false << 1;
}

void TestBatchRun::threadCount()
{
    QFETCH(int, processors);
    QFETCH(int, photos);
    QFETCH(bool, multicore);
    QFETCH(bool, multipage);
    QFETCH(int, expected);
    QCOMPARE(CBatchCore::ThreadCount(processors, photos, multicore, multipage), expected);
}

// Seven photos dealt to three workers in turn. Worker w takes sequence numbers w, w+3, w+6, so
// worker 0 gets 0, 3, 6, and workers 1 and 2 get 1, 4 and 2, 5.
void TestBatchRun::photosAreDealtByNumber()
{
    QList<SImageRecord> photos;
    for (int index = 0; index < 7; ++index) {
        SImageRecord record;
        record.sequenceNumber = index;
        photos.append(record);
    }
    const auto numbers = [&photos](int worker) {
        QList<int> taken;
        for (const SImageRecord &record : CBatchCore::AssignedPhotos(photos, 3, worker))
            taken.append(record.sequenceNumber);
        return taken;
    };
    QCOMPARE(numbers(0), QList<int>({ 0, 3, 6 }));
    QCOMPARE(numbers(1), QList<int>({ 1, 4 }));
    QCOMPARE(numbers(2), QList<int>({ 2, 5 }));
}

// Partial seconds are dropped: 59999 ms shows 00:59. 75300 ms shows 01:15. An hours field appears
// only when there are hours: 3725000 ms is 1 h 2 min 5 s, shown as 01:02:05.
void TestBatchRun::formatTime_data()
{
    QTest::addColumn<qint64>("ms");
    QTest::addColumn<QString>("expected");
    QTest::newRow("zero") << qint64(0) << "00:00";
    QTest::newRow("seconds") << qint64(59999) << "00:59";
    QTest::newRow("minutes") << qint64(75300) << "01:15";
    QTest::newRow("hours") << qint64(3725000) << "01:02:05";
}

void TestBatchRun::formatTime()
{
    QFETCH(qint64, ms);
    QFETCH(QString, expected);
    QCOMPARE(CBatchCore::FormatTime(ms), expected);
}

// Tenths are kept and cut off, not rounded. 4200 ms gives 4.2s and 75300 ms gives 1:15.3s. 99 ms
// gives 0.0s, where rounding would have given 0.1s.
void TestBatchRun::formatElapsed_data()
{
    QTest::addColumn<qint64>("ms");
    QTest::addColumn<QString>("expected");
    QTest::newRow("seconds") << qint64(4200) << "4.2s";
    QTest::newRow("minutes") << qint64(75300) << "1:15.3s";
    QTest::newRow("hours") << qint64(3725000) << "1:02:05.0s";
    QTest::newRow("nothing") << qint64(99) << "0.0s";
}

void TestBatchRun::formatElapsed()
{
    QFETCH(qint64, ms);
    QFETCH(QString, expected);
    QCOMPARE(CBatchCore::FormatElapsed(ms), expected);
}

// Five readable photos and five bad inputs: random bytes, a copy cut to 600 bytes, an empty file,
// a folder with a .jpg name, and a photo deleted after it was added.
void TestBatchRun::everyGoodPhotoIsProcessedAndEveryBadOneLogged()
{
    QStringList good;
    for (int index = 0; index < 5; ++index)
        good << WriteJpeg(sourceFolder + QStringLiteral("/good%1.jpg").arg(index));
    const QString corrupt = sourceFolder + QStringLiteral("/corrupt.jpg");
    QVERIFY(TestPhotos::WriteBytes(corrupt, TestPhotos::RandomBytes(4000)));
    const QString truncated = sourceFolder + QStringLiteral("/truncated.jpg");
    QVERIFY(TestPhotos::TruncateCopy(good.first(), truncated, 600));
    const QString empty = sourceFolder + QStringLiteral("/empty.jpg");
    QVERIFY(TestPhotos::WriteBytes(empty, QByteArray()));
    const QString notAFile = sourceFolder + QStringLiteral("/folder.jpg");
    QVERIFY(QDir().mkpath(notAFile));
    const QString vanished = sourceFolder + QStringLiteral("/vanished.jpg");
    WriteJpeg(vanished);
    const QStringList bad { corrupt, truncated, empty, notAFile, vanished };

    AddPhotos(good + bad);
    // Removed only after AddPhotos, so the list accepted it and the run meets it missing.
    QVERIFY(QFile::remove(vanished)); // gone between adding and processing
    CListFilters::instance()->Append(MakeFilter(FilterId::Negate, QStringLiteral("Negate")));

    CBatchCore core;
    QSignalSpy finished(&core, &CBatchCore::Finished);
    QSignalSpy shown(&core, &CBatchCore::LogShown);
    QVERIFY(RunToEnd(core));
    QCOMPARE(finished.count(), 1);

    // The summary is the first argument of the single Finished emission.
    const SBatchSummary summary = finished.first().first().value<SBatchSummary>();
    QCOMPARE(summary.photoCount, 10);
    QCOMPARE(summary.photosDone, 5);
    QCOMPARE(summary.errorTotal, 5);
    QVERIFY(!summary.aborted);
    // With one filter each photo counts three operations. Only the five good photos finish theirs:
    // 5 × 3 = 15.
    QCOMPARE(core.OperationsPerPhoto(), 3);
    QCOMPARE(core.OperationsDone(), 5 * 3);

    QStringList expectedFiles;
    for (int index = 0; index < 5; ++index)
        expectedFiles << QStringLiteral("good%1.png").arg(index);
    // The sorted listing must hold exactly the five PNGs. Any partial or placeholder file for a
    // bad source would break this.
    QCOMPARE(FilesIn(outFolder), expectedFiles); // nothing partial, nothing for the bad ones
    QCOMPARE(summary.writtenFiles.size(), 5);
    for (const QString &file : summary.writtenFiles)
        QVERIFY(expectedFiles.contains(QFileInfo(file).fileName()));

    // In the saved log a processed line ends with the full path and "\r\n". A failure line has the
    // full path followed by " (" and the reason.
    const QString log = core.LogText();
    for (const QString &path : good)
        QVERIFY2(log.contains(QStringLiteral(" - Processed ") + path + QStringLiteral("\r\n")),
            qPrintable(path));
    for (const QString &path : bad) {
        // The full path and the reason, on the file's side.
        QVERIFY2(log.contains(QStringLiteral(" - Failed to load ") + path + QStringLiteral(" (")),
            qPrintable(path));
        QVERIFY(!log.contains(QStringLiteral(" - Processed ") + path));
    }
    // The closing warning counts every failure, here the five bad inputs.
    QVERIFY(log.contains(QStringLiteral(
        "Warning: Process completed with 5 errors. For details see the log above.\r\n")));
    QVERIFY(log.startsWith(QStringLiteral("Process started at ")));
    QVERIFY(log.contains(
        QStringLiteral("Processing 10 images with 1 graphical filter(s) per image.\r\n\r\n")));
    QVERIFY(log.contains(QStringLiteral("Time elapsed: ")));

    // On screen the failures carry shortened paths; result lines stay off the screen.
    QStringList screen;
    // Only the first argument of each LogShown emission is the shown line.
    for (const QList<QVariant> &arguments : shown)
        screen << arguments.first().toString();
    // On screen the failed paths appear in quotes. Exactly the five failures are shown, and no
    // "Processed" line.
    QCOMPARE(screen.filter(QStringLiteral(" - Failed to load \"")).size(), 5);
    QVERIFY(screen.filter(QStringLiteral(" - Processed")).isEmpty());
    // Failing sources are left alone: each still exists, except the one deleted before the run.
    for (const QString &path : bad)
        QCOMPARE(QFileInfo(path).exists(), path != vanished);
}

// Three photos all named x.jpg, in folders a, b and c under the source folder.
void TestBatchRun::sameNamesFromThreeFoldersStayApart()
{
    QStringList photos;
    for (const char *name : { "a", "b", "c" }) {
        QVERIFY(QDir().mkpath(sourceFolder + QLatin1Char('/') + QLatin1String(name)));
        photos << WriteJpeg(
            sourceFolder + QLatin1Char('/') + QLatin1String(name) + QStringLiteral("/x.jpg"));
    }
    AddPhotos(photos);

    // Reads ImageMagick's current thread resource limit.
    const auto magickThreads
        = []() { return qint64(MagickCore::GetMagickResourceLimit(MagickCore::ThreadResource)); };
    const qint64 before = magickThreads();
    CBatchCore core;
    QList<qint64> during;
    // The slot has &core as its context and runs on this thread while the run goes on, sampling
    // the limit during the run.
    connect(&core, &CBatchCore::OperationsChanged, &core,
        [&during, &magickThreads]() { during.append(magickThreads()); });
    QVERIFY(RunToEnd(core));
    // Three photos give three workers, since the thread count never exceeds the photo count.
    QCOMPARE(core.WorkerCount(), 3);
    QCOMPARE(core.ErrorTotal(), 0);
    // All three go into the flat output folder. The first takes x.png and the others are numbered
    // (2) and (3). Which folder's photo gets which number is not checked.
    QCOMPARE(FilesIn(outFolder), QStringList({ "x (2).png", "x (3).png", "x.png" }));
    // Several workers run ImageMagick single-threaded each; the limit comes back afterwards.
    QVERIFY(!during.isEmpty());
    QCOMPARE(during.last(), qint64(1));
    QCOMPARE(magickThreads(), before);
}

// "2024ab" starts with the same characters as "2024". A common folder found by comparing
// characters rather than whole path parts would end up below sourceFolder. The check expects
// sourceFolder itself.
void TestBatchRun::recreatedTreeUnderTheDestination()
{
    QVERIFY(QDir().mkpath(sourceFolder + QStringLiteral("/2024/May")));
    QVERIFY(QDir().mkpath(sourceFolder + QStringLiteral("/2024ab")));
    AddPhotos({ WriteJpeg(sourceFolder + QStringLiteral("/2024/May/m.jpg")),
        WriteJpeg(sourceFolder + QStringLiteral("/2024ab/n.jpg")) });
    CUserProfile::instance()->OutputOptions.OutputFolderStruct = OutputPaths::RecreateTree;

    CBatchCore core;
    QVERIFY(RunToEnd(core));
    QCOMPARE(core.CommonFolder(), sourceFolder);
    QVERIFY(QFile::exists(Out(QStringLiteral("2024/May/m.png"))));
    QVERIFY(QFile::exists(Out(QStringLiteral("2024ab/n.png"))));
}

// The run writes one photo as JPG at quality 80 while p.jpg and p (2).jpg already exist.
void TestBatchRun::silentRunNumbersExistingFiles()
{
    AddPhotos({ WriteJpeg(sourceFolder + QStringLiteral("/p.jpg")) });
    SetOutputFormat(QStringLiteral("JPG"));
    CUserProfile::instance()->Quality = 80;
    CUserProfile::instance()->SilentScript = true;
    const QByteArray first("first"), second("second");
    QVERIFY(TestPhotos::WriteBytes(Out(QStringLiteral("p.jpg")), first));
    QVERIFY(TestPhotos::WriteBytes(Out(QStringLiteral("p (2).jpg")), second));

    CBatchCore core;
    // Interactive and silent together: the silent script wins, so no overwrite question is
    // emitted.
    core.SetInteractive(true); // a silent script asks nothing even with a window
    QSignalSpy questions(&core, &CBatchCore::OverwriteQuestion);
    QVERIFY(RunToEnd(core));
    QCOMPARE(questions.count(), 0);
    // Neither existing file is touched. The new output takes the next free number, p (3).jpg.
    QCOMPARE(TestPhotos::ReadBytes(Out(QStringLiteral("p.jpg"))), first);
    QCOMPARE(TestPhotos::ReadBytes(Out(QStringLiteral("p (2).jpg"))), second);
    QVERIFY(PageCount(Out(QStringLiteral("p (3).jpg"))) == 1);
    QCOMPARE(core.WrittenFiles(), QStringList { Out(QStringLiteral("p (3).jpg")) });
    // The plain "Processed" line, because nothing was replaced.
    QVERIFY(core.LogText().contains(QStringLiteral(" - Processed ") + sourceFolder));
}

// Hidden processing with a file already at the output name h.png.
void TestBatchRun::hiddenRunAsksNothingAndKeepsFiles()
{
    AddPhotos({ WriteJpeg(sourceFolder + QStringLiteral("/h.jpg")) });
    CUserProfile::instance()->OutputOptions.HideProcessing = true;
    QVERIFY(TestPhotos::WriteBytes(Out(QStringLiteral("h.png")), "mine"));

    CBatchCore core;
    core.SetInteractive(true);
    QSignalSpy questions(&core, &CBatchCore::OverwriteQuestion);
    QVERIFY(RunToEnd(core));
    QCOMPARE(questions.count(), 0);
    // The existing file keeps its bytes, and the output is numbered h (2).png without asking.
    QCOMPARE(TestPhotos::ReadBytes(Out(QStringLiteral("h.png"))), QByteArray("mine"));
    QCOMPARE(PageCount(Out(QStringLiteral("h (2).png"))), 1);
    // Nothing was replaced, so the result line says so.
    QVERIFY(core.LogText().contains(QStringLiteral(" - Processed ") + sourceFolder));
    QVERIFY(!core.LogText().contains(QStringLiteral("replaced")));
}

// A three-page TIFF written as TIF. Each page goes to its own file named with a zero-based page
// suffix: d-0, d-1, d-2.
void TestBatchRun::multipageSourceChecksEveryPageFile()
{
    const QString source = sourceFolder + QStringLiteral("/d.tif");
    TestPhotos::WriteMultipageFile(QStringLiteral("TIFF:") + source, 3);
    AddPhotos({ source });
    SetOutputFormat(QStringLiteral("TIF"));
    CListFilters::instance()->Append(MakeFilter(FilterId::Negate, QStringLiteral("Negate")));
    CUserProfile::instance()->SilentScript = true;
    // Only page 1's name is taken, yet all three pages move to "d (2)-N". The free name is chosen
    // against every page file of the source, so the pages keep one base name.
    QVERIFY(TestPhotos::WriteBytes(Out(QStringLiteral("d-1.tif")), "old page"));

    CBatchCore core;
    QVERIFY(RunToEnd(core));
    QCOMPARE(core.ErrorTotal(), 0);
    QCOMPARE(TestPhotos::ReadBytes(Out(QStringLiteral("d-1.tif"))), QByteArray("old page"));
    const QStringList pages { Out(QStringLiteral("d (2)-0.tif")),
        Out(QStringLiteral("d (2)-1.tif")), Out(QStringLiteral("d (2)-2.tif")) };
    for (const QString &page : pages)
        QCOMPARE(PageCount(page), 1);
    // WrittenFiles lists the page files in page order.
    QCOMPARE(core.WrittenFiles(), pages);
}

// JPG to JPG with no filters. At profile quality 90 the output is a byte-for-byte copy of the
// quality-75 source.
void TestBatchRun::lightProcessingCopiesBytesUnlessQualityIsLow()
{
    const QString source = WriteJpeg(sourceFolder + QStringLiteral("/p.JPG"), 75);
    AddPhotos({ source });
    SetOutputFormat(QStringLiteral("JPG"));
    CUserProfile::instance()->Quality = 90;
    {
        CBatchCore core;
        QSignalSpy operations(&core, &CBatchCore::OperationsChanged);
        QVERIFY(RunToEnd(core));
        QCOMPARE(core.ErrorTotal(), 0);
        // Two operations per photo with no filter, against three with one filter in the first run
        // test.
        QCOMPARE(core.OperationsDone(), 2);
    }
    const QString output = Out(QStringLiteral("p.jpg"));
    QCOMPARE(TestPhotos::ReadBytes(output), TestPhotos::ReadBytes(source));

    // Removed so the second run writes p.jpg again instead of numbering it.
    QVERIFY(QFile::remove(output));
    // At quality 87 the photo is encoded again, so its bytes differ from the source.
    CUserProfile::instance()->Quality = 87;
    CBatchCore core;
    QVERIFY(RunToEnd(core));
    QCOMPARE(core.ErrorTotal(), 0);
    QVERIFY(QFile::exists(output));
    QVERIFY(TestPhotos::ReadBytes(output) != TestPhotos::ReadBytes(source));
}

// An unknown filter id between two Negates. It counts as one error, but the photo is still written
// and counted as done.
void TestBatchRun::failedFilterStillWritesThePhoto()
{
    const QString source = WriteJpeg(sourceFolder + QStringLiteral("/f.jpg"));
    AddPhotos({ source });
    CListFilters *chain = CListFilters::instance();
    chain->Append(MakeFilter(FilterId::Negate, QStringLiteral("Negate")));
    chain->Append(MakeFilter(9999, QStringLiteral("Bogus")));
    chain->Append(MakeFilter(FilterId::Negate, QStringLiteral("Negate")));
    // Source deletion is asked for, yet a photo with a failed step must not remove its source.
    CUserProfile::instance()->OutputOptions.DeleteSource = true;

    CBatchCore core;
    QVERIFY(RunToEnd(core));
    QCOMPARE(core.ErrorTotal(), 1);
    QCOMPARE(core.PhotosDone(), 1);
    QCOMPARE(PageCount(Out(QStringLiteral("f.png"))), 1);
    const QString log = core.LogText();
    QVERIFY(
        log.contains(QStringLiteral(" - Failed to apply 'Bogus' filter to ") + source + "\r\n"));
    QVERIFY(!log.contains(QStringLiteral(" - Processed")));
    // A photo missing one of its steps is no replacement for its source.
    QVERIFY(QFile::exists(source));
}

// Three photos, each with an existing output.
void TestBatchRun::yesToAllAsksOnce()
{
    QStringList photos;
    for (int index = 0; index < 3; ++index) {
        photos << WriteJpeg(sourceFolder + QStringLiteral("/y%1.jpg").arg(index));
        QVERIFY(TestPhotos::WriteBytes(Out(QStringLiteral("y%1.png").arg(index)), "old"));
    }
    AddPhotos(photos);

    CBatchCore core;
    core.SetInteractive(true);
    QSignalSpy questions(&core, &CBatchCore::OverwriteQuestion);
    // Every question is answered YesToAll with the path it asked about. AnswerOverwrite returns
    // whether the answer was taken.
    connect(&core, &CBatchCore::OverwriteQuestion, &core, [&core](QString path, int index) {
        QVERIFY(core.AnswerOverwrite(index, OverwriteAnswer::YesToAll, path));
    });
    QVERIFY(RunToEnd(core));
    // YesToAll covers the rest of the run, so only the first clash asks. All three old files are
    // replaced and logged as "Processed and replaced".
    QCOMPARE(questions.count(), 1);
    QCOMPARE(core.ErrorTotal(), 0);
    for (int index = 0; index < 3; ++index) {
        QCOMPARE(PageCount(Out(QStringLiteral("y%1.png").arg(index))), 1);
        QVERIFY(
            core.LogText().contains(QStringLiteral(" - Processed and replaced ") + photos[index]));
    }
}

// The same three clashes answered NoToAll: one question, no errors, nothing written, and each
// photo logged as skipped.
void TestBatchRun::noToAllSkipsSilently()
{
    QStringList photos;
    for (int index = 0; index < 3; ++index) {
        photos << WriteJpeg(sourceFolder + QStringLiteral("/n%1.jpg").arg(index));
        QVERIFY(TestPhotos::WriteBytes(Out(QStringLiteral("n%1.png").arg(index)), "old"));
    }
    AddPhotos(photos);

    CBatchCore core;
    core.SetInteractive(true);
    QSignalSpy questions(&core, &CBatchCore::OverwriteQuestion);
    connect(&core, &CBatchCore::OverwriteQuestion, &core, [&core](QString path, int index) {
        QVERIFY(core.AnswerOverwrite(index, OverwriteAnswer::NoToAll, path));
    });
    QVERIFY(RunToEnd(core));
    QCOMPARE(questions.count(), 1);
    QCOMPARE(core.ErrorTotal(), 0);
    QVERIFY(core.WrittenFiles().isEmpty());
    for (int index = 0; index < 3; ++index) {
        QCOMPARE(TestPhotos::ReadBytes(Out(QStringLiteral("n%1.png").arg(index))), "old");
        QVERIFY(core.LogText().contains(QStringLiteral(" - Skipped ") + photos[index]));
    }
}

// A photo whose output name r.png is taken, answered with Rename.
void TestBatchRun::renameAnswerWritesUnderTheNewName()
{
    const QString source = WriteJpeg(sourceFolder + QStringLiteral("/r.jpg"));
    AddPhotos({ source });
    QVERIFY(TestPhotos::WriteBytes(Out(QStringLiteral("r.png")), "old"));

    CBatchCore core;
    core.SetInteractive(true);
    connect(&core, &CBatchCore::OverwriteQuestion, &core, [&core](QString path, int index) {
        // A Rename answer with an empty path is refused (false), and the question stays open for
        // the valid answer that follows.
        QVERIFY(!core.AnswerOverwrite(index, OverwriteAnswer::Rename, QString()));
        QVERIFY(core.AnswerOverwrite(index, OverwriteAnswer::Rename,
            OutputPaths::RenamedPath(path, QStringLiteral("renamed"))));
    });
    QVERIFY(RunToEnd(core));
    // The old r.png is kept. The photo goes to renamed.png, the one written file.
    QCOMPARE(TestPhotos::ReadBytes(Out(QStringLiteral("r.png"))), "old");
    QCOMPARE(PageCount(Out(QStringLiteral("renamed.png"))), 1);
    QCOMPARE(core.WrittenFiles(), QStringList { Out(QStringLiteral("renamed.png")) });
    QVERIFY(core.LogText().contains(QStringLiteral(" - Processed and renamed ") + source));
}

// The first answer renames to a name that is also taken. The second question again names the
// original target t.png, not taken.png, and "No" then leaves both files alone.
void TestBatchRun::renameToATakenNameAsksAgain()
{
    AddPhotos({ WriteJpeg(sourceFolder + QStringLiteral("/t.jpg")) });
    QVERIFY(TestPhotos::WriteBytes(Out(QStringLiteral("t.png")), "old"));
    QVERIFY(TestPhotos::WriteBytes(Out(QStringLiteral("taken.png")), "taken"));

    CBatchCore core;
    core.SetInteractive(true);
    QStringList asked;
    connect(&core, &CBatchCore::OverwriteQuestion, &core, [&](QString path, int index) {
        asked << path;
        if (asked.size() == 1)
            core.AnswerOverwrite(index, OverwriteAnswer::Rename,
                OutputPaths::RenamedPath(path, QStringLiteral("taken")));
        else
            core.AnswerOverwrite(index, OverwriteAnswer::No, path);
    });
    QVERIFY(RunToEnd(core));
    QCOMPARE(asked, QStringList({ Out(QStringLiteral("t.png")), Out(QStringLiteral("t.png")) }));
    QCOMPARE(TestPhotos::ReadBytes(Out(QStringLiteral("taken.png"))), "taken");
    QCOMPARE(TestPhotos::ReadBytes(Out(QStringLiteral("t.png"))), "old");
}

// Four photos, and a file already at the second one's output name.
void TestBatchRun::abortAnswerEndsTheRun()
{
    QStringList photos;
    for (int index = 0; index < 4; ++index)
        photos << WriteJpeg(sourceFolder + QStringLiteral("/a%1.jpg").arg(index));
    AddPhotos(photos);
    // One worker handles the photos in list order, so a0 is written, a1 clashes, and a2 is never
    // reached.
    CUserProfile::instance()->UseMulticore = false;
    QVERIFY(TestPhotos::WriteBytes(Out(QStringLiteral("a1.png")), "old"));

    CBatchCore core;
    core.SetInteractive(true);
    connect(&core, &CBatchCore::OverwriteQuestion, &core, [&core](QString path, int index) {
        core.AnswerOverwrite(index, OverwriteAnswer::Abort, path);
    });
    QSignalSpy finished(&core, &CBatchCore::Finished);
    QVERIFY(RunToEnd(core));
    QVERIFY(finished.first().first().value<SBatchSummary>().aborted);
    QCOMPARE(TestPhotos::ReadBytes(Out(QStringLiteral("a1.png"))), "old");
    QVERIFY(!QFile::exists(Out(QStringLiteral("a2.png"))));
    // An abort is not an error: the log says the run was interrupted and completed without errors.
    QVERIFY(core.LogText().contains(QStringLiteral(
        "\r\nProcess interrupted by the user.\r\nProcess completed without errors.\r\n")));
}

// With notifications off, an existing output is replaced with no question, even in an interactive
// run.
void TestBatchRun::disabledNotificationsReplaceWithoutAsking()
{
    AddPhotos({ WriteJpeg(sourceFolder + QStringLiteral("/d.jpg")) });
    CUserProfile::instance()->OutputOptions.DisableNotifications = true;
    QVERIFY(TestPhotos::WriteBytes(Out(QStringLiteral("d.png")), "old"));

    CBatchCore core;
    core.SetInteractive(true);
    QSignalSpy questions(&core, &CBatchCore::OverwriteQuestion);
    QVERIFY(RunToEnd(core));
    QCOMPARE(questions.count(), 0);
    QCOMPARE(PageCount(Out(QStringLiteral("d.png"))), 1);
}

void TestBatchRun::deleteSourceOnlyAfterAVerifiedWrite()
{
    // One good source and one copy cut to 500 bytes that fails to load and must stay.
    const QString good = WriteJpeg(sourceFolder + QStringLiteral("/g.jpg"));
    const QString broken = sourceFolder + QStringLiteral("/b.jpg");
    QVERIFY(TestPhotos::TruncateCopy(good, broken, 500));
    // Replaced or rewritten once the run looked at it, a source stays.
    const QString replaced = WriteJpeg(sourceFolder + QStringLiteral("/r.jpg"));
    const QString rewritten = WriteJpeg(sourceFolder + QStringLiteral("/w.jpg"));
    // A smaller, lower-quality JPEG whose bytes the hook uses to change sources after they are
    // read.
    const QString other = WriteJpeg(outFolder + QStringLiteral("/other.jpg"), 50, 32, 24);
    // The read hook is process-wide. When the run reads w.jpg it rewrites it with other bytes, and
    // when it reads r.jpg it renames other.jpg over it. The bytes are captured once, before any
    // read.
    SetPhotoReadHook([&, bytes = TestPhotos::ReadBytes(other)](const QString &path) {
        if (path == rewritten)
            TestPhotos::WriteBytes(rewritten, bytes);
        if (path == replaced)
            std::rename(QFile::encodeName(other), QFile::encodeName(replaced));
    });
    // Clears the hook on every way out of the test, so later cases read files normally.
    const auto noHook = qScopeGuard([] { SetPhotoReadHook({}); });
    AddPhotos({ good, broken, replaced, rewritten });
    CListFilters::instance()->Append(MakeFilter(FilterId::Negate, QStringLiteral("Negate")));
    CUserProfile::instance()->OutputOptions.DeleteSource = true;

    CBatchCore core;
    QVERIFY(RunToEnd(core));
    // Only the cut copy fails. The two changed sources are not errors, only kept.
    QCOMPARE(core.ErrorTotal(), 1);
    QCOMPARE(PageCount(Out(QStringLiteral("g.png"))), 1);
    QVERIFY(!QFile::exists(good));
    QVERIFY(QFile::exists(broken) && QFile::exists(replaced) && QFile::exists(rewritten));
    const QString log = core.LogText();
    // Sources that changed after they were read are kept and listed one per line under a count.
    QVERIFY(log.contains("Source photos kept: 2 (changed since they were read).\r\n - "));
    QVERIFY(log.contains("\r\n - " + replaced) && log.contains("\r\n - " + rewritten));
}

// JPG to JPG with no filter, as a move. The output has the source's exact bytes and the source is
// deleted.
void TestBatchRun::lightMoveDeletesTheSource()
{
    const QString source = WriteJpeg(sourceFolder + QStringLiteral("/m.jpg"));
    const QByteArray bytes = TestPhotos::ReadBytes(source);
    AddPhotos({ source });
    SetOutputFormat(QStringLiteral("JPG"));
    CUserProfile::instance()->OutputOptions.DeleteSource = true;

    CBatchCore core;
    QVERIFY(RunToEnd(core));
    QCOMPARE(core.ErrorTotal(), 0);
    QVERIFY(!QFile::exists(source));
    QCOMPARE(TestPhotos::ReadBytes(Out(QStringLiteral("m.jpg"))), bytes);
}

// The output lands in the photo's own folder under its own name, so output and source are one
// file.
void TestBatchRun::sourceThatIsItsOwnOutputIsKept()
{
    const QString source = WriteJpeg(sourceFolder + QStringLiteral("/self.jpg"));
    AddPhotos({ source });
    SetOutputFormat(QStringLiteral("JPG"));
    CUserProfile *profile = CUserProfile::instance();
    profile->Quality = 80;
    profile->OutputOptions.OutputFolderStruct = OutputPaths::PhotoFolder;
    profile->OutputOptions.DeleteSource = true;
    profile->OutputOptions.DisableNotifications = true;

    CBatchCore core;
    core.SetInteractive(true);
    QVERIFY(RunToEnd(core));
    QCOMPARE(core.ErrorTotal(), 0);
    // The source is replaced by its processed self and never deleted, although DeleteSource is on.
    QCOMPARE(PageCount(source), 1); // replaced by its processed self, never deleted
    QVERIFY(core.LogText().contains(QStringLiteral(" - Processed and replaced ") + source));
}

// Delivery with nothing kept on disk. Output goes into a Run- folder inside the temporary work
// folder, and the message is handed to the path opener.
void TestBatchRun::deliveredRunWritesIntoTheTemporaryFolder()
{
    AddPhotos({ WriteJpeg(sourceFolder + QStringLiteral("/mail.jpg")) });
    CUserProfile::instance()->OutputOptions.Destination = 2; // e-mail, nothing kept on disk
    const QString temporary = Platform::TempWorkFolder();
    QVERIFY(!temporary.isEmpty());
    // What an earlier run left in the work folder never changes this run's names.
    const QString other = temporary + QStringLiteral("/mail.png");
    // A file left at the work folder's top level with the output's name. The run writes into its
    // own Run- subfolder, so it still writes mail.png.
    QVERIFY(TestPhotos::WriteBytes(other, "another run's file"));

    // Unattended: the message is opened and nobody is asked, so it and its file stay.
    CBatchCore core;
    QVERIFY(RunToEnd(core));
    QCOMPARE(core.WrittenFiles().size(), 1);
    const QString written = core.WrittenFiles().first();
    QCOMPARE(QFileInfo(written).fileName(), QStringLiteral("mail.png"));
    QVERIFY(written.startsWith(temporary + QStringLiteral("/Run-")));
    QCOMPARE(PageCount(written), 1);
    QCOMPARE(openedFolders.size(), 1);
    QVERIFY(openedFolders.first().endsWith(QStringLiteral(".eml")));
    // The message file opened is an .eml that names the attached file.
    QVERIFY(TestPhotos::ReadBytes(openedFolders.first()).contains("name=\"mail.png\""));
    QVERIFY(core.LogText().contains(QStringLiteral("Files attached successfuly.")));
    QCOMPARE(TestPhotos::ReadBytes(other), "another run's file");
    QVERIFY(FilesIn(outFolder).isEmpty());
    // These files live outside the suite's temporary directory, so the test removes them itself.
    for (const QString &file : { written, other, openedFolders.first() })
        QVERIFY(QFile::remove(file));
}

// mailClientOpens is what the opener returns, and deleteNow is what the yes/no prompt answers.
// keepOnDisk sets SaveOnDiskMail. outputStays and messageStays are whether the written file and
// the message still exist after the run.
void TestBatchRun::emailPromptsDecideTheCleanUp_data()
{
    QTest::addColumn<bool>("mailClientOpens");
    QTest::addColumn<bool>("deleteNow");
    QTest::addColumn<bool>("keepOnDisk");
    QTest::addColumn<bool>("outputStays");
    QTest::addColumn<bool>("messageStays");
    QTest::newRow("opened, delete now") << true << true << false << false << false;
    QTest::newRow("opened, keep for now") << true << false << false << true << true;
    // Kept on disk, the output is in the out folder and survives the "delete now" answer. Only the
    // message goes.
    QTest::newRow("opened, delete, kept on disk") << true << true << true << true << false;
    // With no mail client nothing is asked. The files are removed, and the source is kept because
    // the message was never opened.
    QTest::newRow("no mail client") << false << false << false << false << false;
    QTest::newRow("no mail client, kept on disk") << false << false << true << true << false;
}

void TestBatchRun::emailPromptsDecideTheCleanUp()
{
    QFETCH(bool, mailClientOpens);
    QFETCH(bool, deleteNow);
    QFETCH(bool, keepOnDisk);
    QFETCH(bool, outputStays);
    QFETCH(bool, messageStays);
    const QString source = WriteJpeg(sourceFolder + QStringLiteral("/mail.jpg"));
    AddPhotos({ source });
    SOutputOptions &output = CUserProfile::instance()->OutputOptions;
    output.Destination = 2;
    output.SaveOnDiskMail = keepOnDisk;
    output.DeleteSource = true;
    QString message;
    // The opener records the message path and reports whether a mail client opened it.
    Platform::SetLocalPathOpener([&](const QString &path) {
        message = path;
        return mailClientOpens;
    });
    int questions = 0;
    QStringList warnings;
    SEmailPrompts prompts;
    // Counts questions and answers every one with deleteNow.
    prompts.askYesNo = [&](const QString &, const QString &) {
        ++questions;
        return deleteNow;
    };
    prompts.warn = [&](const QString &, const QString &text) { warnings << text; };

    CBatchCore core;
    core.SetInteractive(true);
    core.SetEmailPrompts(prompts);
    const bool ran = RunToEnd(core);
    // The suite's own opener is put back before any check. A failing QVERIFY returns at once and
    // would otherwise leave a lambda holding this test's locals.
    Platform::SetLocalPathOpener([this](const QString &path) {
        openedFolders.append(path);
        return true;
    });
    QVERIFY(ran);
    QCOMPARE(core.WrittenFiles().size(), 1);
    const QString written = core.WrittenFiles().first();
    // Kept on disk, the output sits in the out folder. Otherwise it is in the run's temporary
    // folder.
    QCOMPARE(written.startsWith(outFolder), keepOnDisk);
    QCOMPARE(questions, mailClientOpens ? 1 : 0);
    QCOMPARE(warnings, mailClientOpens ? QStringList()
                                       : QStringList { QStringLiteral("Could not open default mail client.") });
    QCOMPARE(core.LogText().contains(QStringLiteral("Could not open default mail client.")),
             !mailClientOpens);
    // The source goes once a mail client has its photo, or, kept on disk, once it is written.
    QCOMPARE(QFile::exists(source), !mailClientOpens && !keepOnDisk);
    QCOMPARE(core.LogText().contains(
                 QStringLiteral("Source photos kept: 1 (the e-mail message was not opened).")),
        QFile::exists(source));
    QCOMPARE(QFile::exists(written), outputStays);
    QVERIFY(!message.isEmpty());
    QCOMPARE(QFile::exists(message), messageStays);
    // The message is the run's own, and goes with the run's folder unless the log names it.
    const QString messageFolder = QFileInfo(message).absolutePath();
    QVERIFY(messageFolder.startsWith(Platform::TempWorkFolder() + QStringLiteral("/Run-")));
    QCOMPARE(QFileInfo::exists(messageFolder), messageStays);
    // The log names the message folder only when that folder stays.
    QCOMPARE(
        core.LogText().contains(QStringLiteral(" stay in %1.").arg(messageFolder)), messageStays);
    // Without keepOnDisk the output lives in the run's own Run- folder, which goes with the run
    // unless the user kept its files.
    if (!keepOnDisk) {
        // The run's own folder goes at its end unless the user kept its files; then a later
        // start passes it by, also once the run's process has ended.
        const QString runFolder = QFileInfo(written).absolutePath();
        QVERIFY(runFolder.startsWith(Platform::TempWorkFolder() + QStringLiteral("/Run-")));
        QCOMPARE(QFileInfo::exists(runFolder), outputStays);
        const QString ended
            = Platform::TempWorkFolder() + QStringLiteral("/Run-%1-1").arg(EndedProcessId());
        if (outputStays) {
            // The kept folder is renamed to a Run- name for the process id that EndedProcessId
            // gives. Clearing stale folders must still leave it and its file, and the test then
            // removes it.
            QVERIFY(QDir().rename(runFolder, ended));
            Platform::RemoveStaleProcessFolders(QStringLiteral("Run"));
            QVERIFY(QFile::exists(ended + QLatin1Char('/') + QFileInfo(written).fileName()));
            QVERIFY(Platform::RemoveFolderTree(ended));
        }
    }
    // Cleanup. The files may already be gone, so the results are not checked.
    QFile::remove(written);
    QFile::remove(message);
}

// Three sources into one multi-page TIF, where the last source is random bytes.
void TestBatchRun::documentKeepsEveryPageWhenTheLastPhotoFails()
{
    const QString first = WriteJpeg(sourceFolder + QStringLiteral("/a.jpg"));
    const QString second = WriteJpeg(sourceFolder + QStringLiteral("/b.jpg"));
    const QString last = sourceFolder + QStringLiteral("/c.jpg");
    QVERIFY(TestPhotos::WriteBytes(last, TestPhotos::RandomBytes(3000)));
    AddPhotos({ first, second, last });
    SetOutputFormat(QStringLiteral("TIF"));
    CUserProfile::instance()->OutputOptions.Multipage = true;
    CListFilters::instance()->Append(MakeFilter(FilterId::Negate, QStringLiteral("Negate")));

    CBatchCore core;
    QVERIFY(RunToEnd(core));
    // A single document is made by one worker.
    QCOMPARE(core.WorkerCount(), 1);
    QCOMPARE(core.ErrorTotal(), 1);
    // The document is named after the first photo and holds the two readable pages. The failing
    // last photo does not drop pages already added.
    QCOMPARE(PageCount(Out(QStringLiteral("a.tif"))), 2);
    QCOMPARE(core.WrittenFiles(), QStringList { Out(QStringLiteral("a.tif")) });
    const QString log = core.LogText();
    QVERIFY(log.contains(QStringLiteral("Creating a single multi-page document.\r\n")));
    QVERIFY(log.contains(QStringLiteral(" - Processed ") + first));
    QVERIFY(log.contains(QStringLiteral(" - Processed ") + second));
    QVERIFY(log.contains(QStringLiteral(" - Failed to load ") + last));
}

// The destination is a regular file, so no output folder can be made there.
void TestBatchRun::unwritableDestinationIsLoggedPerPhoto()
{
    const QString blocker = root.filePath(QStringLiteral("not-a-folder"));
    QVERIFY(TestPhotos::WriteBytes(blocker, "file"));
    QStringList photos;
    for (int index = 0; index < 3; ++index)
        photos << WriteJpeg(sourceFolder + QStringLiteral("/w%1.jpg").arg(index));
    AddPhotos(photos);
    CUserProfile::instance()->OutputOptions.DestPath = blocker;

    CBatchCore core;
    QVERIFY(RunToEnd(core));
    QCOMPARE(core.ErrorTotal(), 3);
    QCOMPARE(core.PhotosDone(), 0);
    QVERIFY(core.WrittenFiles().isEmpty());
    // Each photo logs its own write failure: three lines and three errors. No photo is done and
    // every source stays.
    QCOMPARE(core.LogText().count(QStringLiteral(" - Failed to write ") + blocker), 3);
    QVERIFY(!core.LogText().contains(QStringLiteral(" - Processed")));
    for (const QString &photo : photos)
        QVERIFY(QFile::exists(photo));
}

// Pause straight after Start, then resume.
void TestBatchRun::pauseAndResumeFinishTheRun()
{
    QStringList photos;
    for (int index = 0; index < 6; ++index)
        photos << WriteJpeg(sourceFolder + QStringLiteral("/q%1.jpg").arg(index));
    AddPhotos(photos);

    CBatchCore core;
    QVERIFY(core.Start());
    core.SetPaused(true);
    QVERIFY(core.IsPaused());
    const QString frozen = core.TimeText();
    // While paused, the time text ends in " / NA".
    QVERIFY(frozen.endsWith(QStringLiteral(" / NA")));
    core.SetPaused(false);
    // After resume every photo finishes.
    QTRY_VERIFY_WITH_TIMEOUT(core.IsFinished(), RunTimeoutMs);
    QCOMPARE(core.PhotosDone(), 6);
    QCOMPARE(FilesIn(outFolder).size(), 6);
}

// 40 photos, paused straight after Start and then aborted.
void TestBatchRun::abortWhilePausedEndsWithoutMoreOutput()
{
    QStringList photos;
    for (int index = 0; index < 40; ++index)
        photos << WriteJpeg(sourceFolder + QStringLiteral("/s%1.jpg").arg(index));
    AddPhotos(photos);
    // The output folder option is on while the run is aborted.
    CUserProfile::instance()->OutputOptions.OpenOutputFolder = true;

    CBatchCore core;
    QSignalSpy finished(&core, &CBatchCore::Finished);
    QVERIFY(core.Start());
    core.SetPaused(true);
    // Workers started first may have finished photos before the pause came.
    const int writtenAtPause = int(FilesIn(outFolder).size());
    core.Abort();
    QTRY_VERIFY_WITH_TIMEOUT(core.IsFinished(), RunTimeoutMs);
    const SBatchSummary summary = finished.first().first().value<SBatchSummary>();
    QVERIFY(summary.aborted);
    // Besides those, at most the photo each worker held when the pause came is finished.
    QVERIFY2(summary.photosDone <= writtenAtPause + core.WorkerCount(),
        qPrintable(QStringLiteral("%1 after %2").arg(summary.photosDone).arg(writtenAtPause)));
    QVERIFY(summary.photosDone < 40);
    // Files on disk, the photosDone count and the written list must all agree.
    QCOMPARE(FilesIn(outFolder).size(), summary.photosDone);
    QCOMPARE(summary.writtenFiles.size(), summary.photosDone);
    QVERIFY(core.LogText().contains(QStringLiteral("Process interrupted by the user.\r\n")));
}

// Four photos with the open-output-folder option.
void TestBatchRun::outputFolderOpensOnceAndNotInSilentRuns()
{
    QStringList photos;
    for (int index = 0; index < 4; ++index)
        photos << WriteJpeg(sourceFolder + QStringLiteral("/o%1.jpg").arg(index));
    AddPhotos(photos);
    CUserProfile::instance()->OutputOptions.OpenOutputFolder = true;
    {
        CBatchCore core;
        core.SetInteractive(true);
        QVERIFY(RunToEnd(core));
        // An interactive run opens the output folder once, not once per photo.
        QCOMPARE(openedFolders, QStringList { outFolder });
    }
    openedFolders.clear();
    // A silent script run opens nothing.
    CUserProfile::instance()->SilentScript = true;
    CBatchCore core;
    QVERIFY(RunToEnd(core));
    QVERIFY(openedFolders.isEmpty());
}

void TestBatchRun::ghostscriptNoticeOnlyWhenGhostscriptIsMissing()
{
    // A PDF header with nothing valid after it, and a .jpg of random bytes. Both fail in both
    // parts.
    const QString pdf = sourceFolder + QStringLiteral("/doc.pdf");
    QVERIFY(TestPhotos::WriteBytes(pdf, "%PDF-1.4\nthis is no document\n"));
    const QString jpeg = sourceFolder + QStringLiteral("/j.jpg");
    QVERIFY(TestPhotos::WriteBytes(jpeg, TestPhotos::RandomBytes(100)));
    AddPhotos({ pdf, jpeg });

    // Ghostscript is there: a broken PDF is an ordinary failure with its reason.
    {
        CBatchCore core;
        core.SetInteractive(true);
        QSignalSpy notices(&core, &CBatchCore::GhostscriptNotice);
        QVERIFY(RunToEnd(core));
        QCOMPARE(notices.count(), 0);
        QCOMPARE(core.ErrorTotal(), 2);
        QVERIFY(core.LogText().contains(QStringLiteral(" - Failed to load ") + pdf));
    }

    // Without Ghostscript the notice comes, once, and as a log line when nobody watches.
    const QByteArray path = qgetenv("PATH");
    // PATH is set to the suite's temporary directory so that Ghostscript cannot be found.
    qputenv("PATH", QFile::encodeName(root.path()));
    CBatchCore interactive;
    interactive.SetInteractive(true);
    QSignalSpy notices(&interactive, &CBatchCore::GhostscriptNotice);
    const bool ran = RunToEnd(interactive);
    CBatchCore unattended;
    // A second run with no window, so its notice goes to the log.
    const bool ranUnattended = RunToEnd(unattended);
    // PATH is restored before any check can return early.
    qputenv("PATH", path);
    QVERIFY(ran && ranUnattended);
    QCOMPARE(notices.count(), 1);
    // One notice per interactive run, whose argument is the document kind "pdf".
    QCOMPARE(notices.first().first().toString(), QStringLiteral("pdf"));
    QCOMPARE(unattended.ErrorTotal(), 2);
    // The unattended run writes the notice text once and still counts both failures.
    QCOMPARE(unattended.LogText().count(QStringLiteral("requires Ghostscript")), 1);
    QVERIFY(unattended.LogText().contains(QStringLiteral(
        "In order to read PDF documents Quendrasil requires Ghostscript to be installed on your "
        "computer.")));
}

void TestBatchRun::neverEndingPostScriptFailsAndTheRunGoesOn()
{
    // Two endless documents, PS and EPS, among two ordinary JPEGs.
    const QString loop = sourceFolder + QStringLiteral("/loop.ps");
    QVERIFY(TestPhotos::WriteBytes(loop, NeverEndingPostScript));
    const QString eps = sourceFolder + QStringLiteral("/loop.eps");
    QVERIFY(TestPhotos::WriteBytes(eps, NeverEndingEps));
    const QString one = WriteJpeg(sourceFolder + QStringLiteral("/one.jpg"));
    const QString two = WriteJpeg(sourceFolder + QStringLiteral("/two.jpg"));
    AddPhotos({ loop, one, eps, two });
    // Ghostscript through a stand-in first on PATH that notes each start.
    const QString bin = root.filePath(QStringLiteral("counted-gs"));
    const QString starts = bin + QStringLiteral("/starts");
    QVERIFY(QDir().mkpath(bin));
    // A shell script placed first on PATH as gs. It appends one line to the starts file and then
    // runs the real gs found on PATH with the same arguments.
    QVERIFY(WriteScript(bin + QStringLiteral("/gs"),
        QStringLiteral("#!/bin/sh\necho >> '%1'\nexec '%2' \"$@\"\n")
            .arg(starts, QStandardPaths::findExecutable(QStringLiteral("gs")))));
    const QByteArray path = qgetenv("PATH");
    qputenv("PATH", QFile::encodeName(bin) + ':' + path);
    // PATH comes back on every way out of the test.
    const auto restorePath = qScopeGuard([&path]() { qputenv("PATH", path); });

    CBatchCore core;
    QVERIFY(core.Start());
    // One time limit per document: the workers wait side by side, each document's guard and
    // Ghostscript running at once...
    const qint64 self = QCoreApplication::applicationPid();
    // Two documents, each with its guard and Ghostscript, must be seen at once: four helpers.
    QTRY_VERIFY_WITH_TIMEOUT(RunningHelpers(self) >= 4, RunTimeoutMs);
    QVERIFY(QTest::qWaitFor([&core]() { return core.IsFinished(); }, RunTimeoutMs));
    // ...and not one per attempt: the second attempt of each finds the marker and starts none.
    QCOMPARE(TestPhotos::ReadBytes(starts).count('\n'), 2);
    QCOMPARE(
        FilesIn(outFolder), QStringList({ QStringLiteral("one.png"), QStringLiteral("two.png") }));
    QCOMPARE(core.ErrorTotal(), 2);
    // Both documents fail with the configured limit in their reason, and the JPEGs are still
    // written.
    const QString took = QStringLiteral(" (took longer than %1 s)\r\n").arg(HelperSeconds);
    QVERIFY(core.LogText().contains(QStringLiteral(" - Failed to load ") + loop + took));
    QVERIFY(core.LogText().contains(QStringLiteral(" - Failed to load ") + eps + took));
    // No helper of this process is left running after the run.
    QCOMPARE(RunningHelpers(self), 0);
}

void TestBatchRun::abortEndsTheHelperAWorkerWaitsFor_data()
{
    // The stand-in's lines before it runs the real guard, and the processes of ours to wait
    // for before the abort.
    QTest::addColumn<QString>("start");
    // helpersBeforeAbort is how many helper processes of this test must be running before it
    // aborts.
    QTest::addColumn<int>("helpersBeforeAbort");
    // Held until the test says go, which it does after the abort (a minute at most).
    const QString waitForGo
        = QStringLiteral("for i in $(seq 1200); do [ -e \"$0.go\" ] && break; sleep 0.05; done\n");
    // Ends the way a guard killed before it is ready ends; ImageMagick then runs the command
    // again with " -c showpage".
    const QString firstAttemptDies
        = QStringLiteral("case \"$*\" in *' -c showpage') ;; *) kill -TERM $$ ;; esac\n");
    // With no extra lines the guard runs at once, so two helpers are waited for. The other rows
    // hold the script itself, so one is enough.
    QTest::newRow("helper running") << QString() << 2;
    QTest::newRow("guard not started yet") << waitForGo << 1;
    QTest::newRow("guard killed before it was ready") << waitForGo + firstAttemptDies << 1;
}

// The delegate table starts the guard by its link in the helper folder; a stand-in there
// controls when the guard starts, and gives it an hour: only the abort can end the run in time.
void TestBatchRun::abortEndsTheHelperAWorkerWaitsFor()
{
    QFETCH(QString, start);
    QFETCH(int, helpersBeforeAbort);
    const QString loop = sourceFolder + QStringLiteral("/endless.ps");
    QVERIFY(TestPhotos::WriteBytes(loop, NeverEndingPostScript));
    AddPhotos({ loop });
    const qint64 self = QCoreApplication::applicationPid();
    {
        // The guard's link sits in ImageMagick's temporary folder, which the environment names.
        const QString link = QFile::decodeName(qgetenv("MAGICK_TEMPORARY_PATH")) + "/guard";
        const QString standIn = link + QStringLiteral(".test");
        // The script drops its first argument and runs the real guard with 3600 in its place,
        // after whatever lines the row adds.
        QVERIFY(WriteScript(standIn,
            QStringLiteral("#!/bin/sh\nshift\n") + start
                + QStringLiteral("exec '%1' 3600 \"$@\"\n").arg(Platform::HelperGuardPath())));
        // Renaming over the link replaces it in one step, so there is never a moment with no guard
        // file there.
        QVERIFY(
            ::rename(QFile::encodeName(standIn).constData(), QFile::encodeName(link).constData())
            == 0);
        // Removes the script and the go file, then links the real guard again for later cases, on
        // every way out.
        const auto restore = qScopeGuard([&link]() {
            QFile::remove(link);
            QFile::remove(link + QStringLiteral(".go"));
            QFile::link(Platform::HelperGuardPath(), link);
        });

        CBatchCore core;
        QVERIFY(core.Start());
        QTRY_VERIFY_WITH_TIMEOUT(RunningHelpers(self) >= helpersBeforeAbort, RunTimeoutMs);
        core.Abort();
        // The go file is written only after the abort, so a waiting script carries on after the
        // run was told to stop.
        QVERIFY(TestPhotos::WriteBytes(link + QStringLiteral(".go"), QByteArray()));
        QVERIFY(QTest::qWaitFor([&core]() { return core.IsFinished(); }, RunTimeoutMs));
        QCOMPARE(RunningHelpers(self), 0);
        QVERIFY(core.IsAborted());
        // The interrupted photo is no failure of its own.
        QVERIFY(core.LogText().contains(QStringLiteral("Process interrupted by the user.")));
        // The interrupted document does not count as a failed load.
        QVERIFY(!core.LogText().contains(QStringLiteral(" - Failed to load")));
    }

    // Once the aborted run is over, the next one reads documents again.
    CListImages::instance()->Clear();
    const QString page = sourceFolder + QStringLiteral("/page.ps");
    QVERIFY(TestPhotos::WriteBytes(page, "%!PS\n0 0 moveto 40 40 lineto stroke\nshowpage\n"));
    AddPhotos({ page });
    CBatchCore next;
    QVERIFY(RunToEnd(next));
    QCOMPARE(next.ErrorTotal(), 0);
    QCOMPARE(FilesIn(outFolder), QStringList({ QStringLiteral("page.png") }));
}

void TestBatchRun::outputNeverReplacesAnotherSourceOfTheRun_data()
{
    // One worker, or a worker per photo, since output could race another worker's read.
    QTest::addColumn<bool>("multicore");
    QTest::newRow("one worker") << false;
    QTest::newRow("a worker per photo") << true;
}

// In place, pair.png would become pair.jpg over the other photo before that one is read.
void TestBatchRun::outputNeverReplacesAnotherSourceOfTheRun()
{
    QFETCH(bool, multicore);
    const QString png = sourceFolder + QStringLiteral("/pair.png");
    // Solid colours make the checks plain: red for the PNG, green for the JPEG, both 40×30.
    Magick::Image red(Magick::Geometry(40, 30), Magick::ColorRGB(1, 0, 0));
    red.write("PNG:" + png.toStdString());
    const QString jpeg = sourceFolder + QStringLiteral("/pair.jpg");
    Magick::Image green(Magick::Geometry(40, 30), Magick::ColorRGB(0, 1, 0));
    green.quality(95);
    green.write("JPEG:" + jpeg.toStdString());
    AddPhotos({ png, jpeg });
    CUserProfile *profile = CUserProfile::instance();
    profile->UseMulticore = multicore;
    profile->OutputOptions.OutputFolderStruct = OutputPaths::PhotoFolder;
    // Replacing without asking would let the PNG's output take pair.jpg if the run did not guard
    // its own sources.
    profile->OutputOptions.DisableNotifications = true; // replace without asking
    SetOutputFormat(QStringLiteral("JPG"));

    CBatchCore core;
    QVERIFY(RunToEnd(core));
    QCOMPARE(core.ErrorTotal(), 0);
    // The PNG's output is numbered pair (2).jpg, and the JPEG source keeps its name.
    QCOMPARE(FilesIn(sourceFolder),
        QStringList({ QStringLiteral("pair (2).jpg"), QStringLiteral("pair.jpg"),
            QStringLiteral("pair.png") }));
    // Samples the centre pixel (20, 15). An unreadable file gives blue, which fails both colour
    // checks.
    const auto colourOf = [](const QString &path) {
        CImageManager check;
        return check.Read(path) ? Magick::ColorRGB(check.image.pixelColor(20, 15))
                                : Magick::ColorRGB(0, 0, 1);
    };
    // pair.jpg is still green, so it was never replaced.
    QVERIFY(colourOf(jpeg).green() > 0.9 && colourOf(jpeg).red() < 0.1); // still the green photo
    const Magick::ColorRGB fromPng = colourOf(sourceFolder + QStringLiteral("/pair (2).jpg"));
    QVERIFY(fromPng.red() > 0.9 && fromPng.green() < 0.1);
}

void TestBatchRun::namesThatAreNotUtf8AreLoggedAndCounted()
{
    // A file whose name holds a byte that is not valid UTF-8, written through raw bytes.
    QVERIFY(WriteFileAtBytes(QFile::encodeName(sourceFolder) + "/caf\xE9.jpg", JpegBytes()));
    WriteJpeg(sourceFolder + QStringLiteral("/good.jpg"));
    // A folder with such a name, holding a JPEG.
    const QByteArray oddFolder = QFile::encodeName(sourceFolder) + "/d\xFF";
    QVERIFY(::mkdir(oddFolder.constData(), 0700) == 0);
    QVERIFY(WriteFileAtBytes(oddFolder + "/inside.jpg", JpegBytes()));
    // qintptr(this) gives a script name of its own to this test object.
    const QString script = root.filePath(QStringLiteral("search%1.qlr").arg(qintptr(this)));
    QVERIFY(TestPhotos::WriteBytes(
        script, SilentSearchScript(sourceFolder + QStringLiteral("/*.jpg"), outFolder, true)));

    int loadMode = 0;
    QVERIFY(CScripts(script).LoadDocument(loadMode));
    // Only good.jpg gets into the list. The two odd names are met during the search.
    QCOMPARE(CListImages::instance()->Count(), 1);
    CBatchCore core;
    QVERIFY(RunToEnd(core));
    QCOMPARE(FilesIn(outFolder), QStringList({ QStringLiteral("good.png") }));
    QCOMPARE(core.ErrorTotal(), 2);
    const QString reason = QStringLiteral(" (the file name is not valid UTF-8)\r\n");
    // Each odd name is logged with the bad byte as a \x escape, and counted as one of two errors.
    QVERIFY(core.LogText().contains(QStringLiteral(" - Failed to load ") + sourceFolder
        + QStringLiteral("/caf\\xE9.jpg") + reason));
    QVERIFY(core.LogText().contains(
        QStringLiteral(" - Failed to load ") + sourceFolder + QStringLiteral("/d\\xFF/") + reason));

    // A search that finds only such names still runs, and says it failed.
    const QString onlyBad = root.filePath(QStringLiteral("only-bad-%1").arg(qintptr(this)));
    QVERIFY(QDir().mkpath(onlyBad));
    QVERIFY(WriteFileAtBytes(QFile::encodeName(onlyBad) + "/\xC0\xAF.jpg", JpegBytes()));
    QVERIFY(TestPhotos::WriteBytes(
        script, SilentSearchScript(onlyBad + QStringLiteral("/*.*"), outFolder, true)));
    QVERIFY(CScripts(script).LoadDocument(loadMode));
    // The list ends up empty, yet the run still happens and reports one error.
    QVERIFY(CListImages::instance()->IsEmpty());
    CBatchCore alone;
    QVERIFY(RunToEnd(alone));
    QCOMPARE(alone.ErrorTotal(), 1);
    QVERIFY(alone.LogText().contains(QStringLiteral("/\\xC0\\xAF.jpg") + reason));
    QVERIFY(alone.LogText().contains(QStringLiteral("Warning: Process completed with 1 errors.")));
}

void TestBatchRun::controlCharactersInNamesCannotForgeLogLines()
{
    // A log line that a file name tries to add through embedded line breaks.
    const QString forged = QStringLiteral("Process completed without errors.");
    const QString good
        = WriteJpeg(sourceFolder + QStringLiteral("/x\n") + forged + QStringLiteral("\n.jpg"));
    // Random bytes under a name holding CR LF and a fake processed line. It fails to load and so
    // is logged.
    const QString bad = sourceFolder + QStringLiteral("/y\r\n - Processed elsewhere.jpg");
    QVERIFY(TestPhotos::WriteBytes(bad, TestPhotos::RandomBytes(300)));
    AddPhotos({ good, bad });

    CBatchCore core;
    QSignalSpy shown(&core, &CBatchCore::LogShown);
    QVERIFY(RunToEnd(core));
    QCOMPARE(core.ErrorTotal(), 1);
    // Split on the log's own line ends, neither fake line may show up as a line.
    const QStringList lines = core.LogText().split(QStringLiteral("\r\n"));
    QVERIFY(!lines.contains(forged));
    QVERIFY(!lines.contains(QStringLiteral(" - Processed elsewhere.jpg")));
    // Line breaks in names are written as backslash escapes.
    QVERIFY(core.LogText().contains(QStringLiteral("/x\\n") + forged + QStringLiteral("\\n.jpg")));
    QVERIFY(core.LogText().contains(QStringLiteral("/y\\r\\n - Processed elsewhere.jpg (")));
    int failuresShown = 0;
    // Only the failure line mentions "elsewhere" on screen, and it carries no raw CR or LF.
    for (const QList<QVariant> &arguments : shown) {
        const QString line = arguments.first().toString();
        if (!line.contains(QStringLiteral("elsewhere")))
            continue;
        ++failuresShown;
        QVERIFY2(!line.contains(QLatin1Char('\n')) && !line.contains(QLatin1Char('\r')),
            qPrintable(line));
    }
    QCOMPARE(failuresShown, 1);
}

void TestBatchRun::loadedSilentScriptRunsWithoutAWindow()
{
    // A 400×300 photo whose name has spaces and an ampersand.
    const QString photo = WriteJpeg(sourceFolder + QStringLiteral("/IMG 1 & 2.jpg"), 92, 400, 300);
    // A file already at the name the job's counter will give next.
    QVERIFY(TestPhotos::WriteBytes(Out(QStringLiteral("job 0251.jpg")), "earlier run"));
    const QString script = root.filePath(QStringLiteral("monitor7.qlr"));
    // A silent Monitor script with one image, filter 5040 with three numbers, a four-digit counter
    // after 250 photos, and JPG output into the out folder.
    const QString text
        = QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-16\"?>\r\n"
                         "<Script Version=\"3\" Mode=\"Silent\">\r\n"
                         "\t<Images>\r\n\t\t<Image Path=\"%1\" />\r\n\t</Images>\r\n"
                         "\t<Filters>\r\n\t\t<Filter Id=\"5040\">\r\n"
                         "\t\t\t<Param Type=\"float\">100.000000</Param>\r\n"
                         "\t\t\t<Param Type=\"float\">100.000000</Param>\r\n"
                         "\t\t\t<Param Type=\"float\">1.000000</Param>\r\n"
                         "\t\t</Filter>\r\n\t</Filters>\r\n"
                         "\t<Properties Class=\"Rename\">\r\n"
                         "\t\t<Property Name=\"FilenameFormat\">job [Counter]</Property>\r\n"
                         "\t\t<Property Name=\"PresetRename\">3</Property>\r\n"
                         "\t\t<Property Name=\"CounterDigits\">4</Property>\r\n"
                         "\t</Properties>\r\n"
                         "\t<Properties Class=\"Output\">\r\n"
                         "\t\t<Property Name=\"Destination\">1</Property>\r\n"
                         "\t\t<Property Name=\"OutputFolderStruct\">0</Property>\r\n"
                         "\t\t<Property Name=\"DestPath\">%2</Property>\r\n"
                         "\t</Properties>\r\n"
                         "\t<Properties Class=\"Format\">\r\n"
                         "\t\t<Property Name=\"OutputFormat\">JPG</Property>\r\n"
                         "\t</Properties>\r\n"
                         "\t<Properties Class=\"Monitor\">\r\n"
                         "\t\t<Property Name=\"Id\">7</Property>\r\n"
                         "\t\t<Property Name=\"Folder\">%3</Property>\r\n"
                         "\t\t<Property Name=\"CreateLog\">1</Property>\r\n"
                         "\t\t<Property Name=\"Overwrite\">0</Property>\r\n"
                         "\t\t<Property Name=\"PicCount\">250</Property>\r\n"
                         "\t</Properties>\r\n"
                         "</Script>\r\n")
              .arg(QString(photo).replace(QStringLiteral("&"), QStringLiteral("&amp;")), outFolder,
                  sourceFolder);
    QVERIFY(TestPhotos::WriteBytes(script, text.toUtf8()));
    int loadMode = 0;
    CScripts loader(script);
    QVERIFY(loader.LoadDocument(loadMode));
    // Loading the script turns the profile into a silent script.
    QVERIFY(CUserProfile::instance()->SilentScript);
    QCOMPARE(CListImages::instance()->Count(), 1);

    // The program log is asked for too, yet must not be written.
    CUserProfile::instance()->QdvLog = true; // a Monitor job still writes only its own log
    CBatchCore core;
    QVERIFY(RunToEnd(core));
    QCOMPARE(core.ErrorTotal(), 0);
    // The job's numbering goes on from its earlier runs; the earlier output stays.
    QCOMPARE(TestPhotos::ReadBytes(Out(QStringLiteral("job 0251.jpg"))), "earlier run");
    // The counter goes on from 250 to 0251. That name is taken, so the new output is numbered and
    // the earlier file stays.
    QCOMPARE(PageCount(Out(QStringLiteral("job 0251 (2).jpg"))), 1);
    CImageManager check;
    QVERIFY(check.Read(Out(QStringLiteral("job 0251 (2).jpg"))));
    // The filter shrank the photo from 400 to 100 columns.
    QCOMPARE(int(check.image.columns()), 100);
    // The job's own log, not the program's.
    const QByteArray jobLog = TestPhotos::ReadBytes(CBatchLog::MonitorLogPath(QStringLiteral("7")));
    // The job's own log begins with a byte-order mark and then the start line, and it names the
    // photo.
    QVERIFY(jobLog.startsWith("\xEF\xBB\xBFProcess started at "));
    QVERIFY(jobLog.contains(photo.toUtf8()));
    QVERIFY(!QFile::exists(CBatchLog::ProgramLogPath()));
}

// The window can change the job while a run goes on (a document opened, an edit): the run
// writes every photo as the job stood when it started.
void TestBatchRun::jobChangedAfterStartDoesNotReachTheRun()
{
    QStringList photos;
    // Twelve 200×150 photos.
    for (int index = 0; index < 12; ++index)
        photos << WriteJpeg(sourceFolder + QStringLiteral("/j%1.jpg").arg(index), 92, 200, 150);
    AddPhotos(photos);
    SetOutputFormat(QStringLiteral("JPG"));
    CUserProfile *profile = CUserProfile::instance();
    // The job at start: JPG at quality 40, with a Thumbnail filter of 100×100.
    profile->Quality = 40;
    CListFilters::instance()->Append(
        MakeFilter(FilterId::Thumbnail, QStringLiteral("Thumbnail"), { 100.0, 100.0, 0.0 }));

    CBatchCore core;
    QVERIFY(core.Start());
    // The profile, filter chain and image list all change straight after Start.
    profile->Quality = 95;
    profile->OutputOptions.Destination = 3;
    profile->OutputOptions.DestPath = root.filePath(QStringLiteral("elsewhere"));
    SetOutputFormat(QStringLiteral("PNG"));
    CListFilters::instance()->Clear();
    CListImages::instance()->Clear();
    QTRY_VERIFY_WITH_TIMEOUT(core.IsFinished(), RunTimeoutMs);

    QCOMPARE(core.PhotosDone(), 12);
    QCOMPARE(core.ErrorTotal(), 0);
    const QStringList written = FilesIn(outFolder);
    QCOMPARE(written.size(), 12);
    for (const QString &name : written) {
        QVERIFY2(name.endsWith(QStringLiteral(".jpg")), qPrintable(name));
        const Magick::Image image(Out(name).toStdString());
        // Every output still has the starting quality of 40 and the filter's 100-column width.
        QCOMPARE(image.quality(), 40u);
        QCOMPARE(image.columns(), 100u);
    }
    // The destination set after Start is never created.
    QVERIFY(!QFileInfo::exists(root.filePath(QStringLiteral("elsewhere"))));
}

// A QCoreApplication, so the run works without a window.
QUENDRASIL_TEST_MAIN_WITH(TestBatchRun, QCoreApplication, [](char *argv0) {
    // The helper time limit is written before the image engine starts.
    WriteSettingInt(QString::fromLatin1(SettingsKey::HelperTimeLimit), HelperSeconds);
    InitializeImageEngine(argv0);
})
#include "tst_batchrun.moc"
