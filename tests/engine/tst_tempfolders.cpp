#include "ImageEngineSetup.h"
#include "TestMain.h"
#include "TestServers.h"
#include "UnattendedRuns.h"
#include "platform/MagickTemp.h"
#include "platform/Processes.h"
#include "platform/TempFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>

#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Set in the copy of this test that a test starts: how that copy ends.
const char *const ChildEndVariable = "QUENDRASIL_TEST_CHILD_END";
// The temporary folder of the test that started the copy.
const char *const ParentTempVariable = "QUENDRASIL_TEST_PARENT_TMPDIR";

QByteArray ChildEnd()
{
    return qgetenv(ChildEndVariable);
}

// Ends this copy of the test the way `how` says; "returns" leaves it to the test's main.
void EndChild(const QByteArray &how)
{
    if (how == "exit")
        std::exit(0);
    if (how == "now")
        Platform::ExitProcessNow(0);
    if (how == "killed")
        ::raise(SIGKILL);
}

QStringList TestFoldersIn(const QString &folder)
{
    return QDir(folder).entryList(
        { QStringLiteral("quendrasil-test-*") }, QDir::Dirs | QDir::NoDotAndDotDot);
}

} // namespace

// What processes leave in the temporary folder: the program's ImageMagick folder goes with it,
// one of an ended process goes at the next start, and test runs leave nothing of theirs.
class TestTempFolders : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();

    void magickFolderGoesWithTheProcess_data();
    void magickFolderGoesWithTheProcess();
    void staleMagickFoldersGoLiveOnesStay_data();
    void staleMagickFoldersGoLiveOnesStay();
    void runFoldersAreFreshAndGoOnlyWhenStale();
    void guardRunsNoHelperOnceTheFolderIsGone_data();
    void guardRunsNoHelperOnceTheFolderIsGone();

    void testFolderGoesHoweverTheTestEnds_data();
    void testFolderGoesHoweverTheTestEnds();
    void folderOfAnEndedTestRunGoesAtTheNextStart();

private:
    // Runs this test's function `function` (with its data row) in a copy of this program that
    // ends as `how` says; its process id, 0 when it did not run.
    static qint64 RunChild(const QString &function, const QByteArray &how);
    static QString WorkFolder() { return Platform::TempWorkFolder(); }
};

qint64 TestTempFolders::RunChild(const QString &function, const QByteArray &how)
{
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(ChildEndVariable), QString::fromLatin1(how));
    environment.insert(QString::fromLatin1(ParentTempVariable), QDir::tempPath());
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::MergedChannels);
    EndWithThisTest(child);
    child.start(QCoreApplication::applicationFilePath(), { function });
    if (!child.waitForStarted())
        return 0;
    const qint64 pid = child.processId();
    if (!child.waitForFinished(EventTimeoutMs))
        return 0;
    const bool killed = how == "killed";
    if (killed != (child.exitStatus() == QProcess::CrashExit)
        || (!killed && child.exitCode() != 0)) {
        qWarning("%s", child.readAll().constData());
        return 0;
    }
    return pid;
}

void TestTempFolders::cleanup()
{
    // A copy of the test leaves the folder to the test that checks it.
    if (ChildEnd().isEmpty())
        QDir(WorkFolder()).removeRecursively();
}

void TestTempFolders::magickFolderGoesWithTheProcess_data()
{
    QTest::addColumn<QByteArray>("how");
    QTest::newRow("main returns") << QByteArray("returns");
    QTest::newRow("exit") << QByteArray("exit");
    QTest::newRow("ExitProcessNow") << QByteArray("now");
}

// A process that started the image engine, with a swap file of ImageMagick and the stop file
// of its ended helpers in the folder.
void TestTempFolders::magickFolderGoesWithTheProcess()
{
    QFETCH(QByteArray, how);
    if (!ChildEnd().isEmpty()) {
        qputenv("TMPDIR", qgetenv(ParentTempVariable));
        InitializeImageEngine(
            QFile::encodeName(QCoreApplication::applicationFilePath()).constData());
        QVERIFY(ImageHelpersGuarded());
        const QByteArray folder = qgetenv("MAGICK_TEMPORARY_PATH");
        QVERIFY(folder.startsWith(QFile::encodeName(WorkFolder())));
        QVERIFY(WriteFileAtBytes(folder + "/magick-AbCd1234", QByteArray(4096, 'x')));
        EndImageHelpers();
        QVERIFY(QFile::exists(QFile::decodeName(folder + '/' + HelperStopFileName)));
        EndChild(ChildEnd());
        return;
    }

    const qint64 pid = RunChild(QStringLiteral("magickFolderGoesWithTheProcess:")
            + QString::fromLatin1(QTest::currentDataTag()),
        how);
    QVERIFY(pid > 0);
    QVERIFY(QFileInfo(WorkFolder()).isDir());
    QCOMPARE(QDir(WorkFolder())
                 .entryList({ QStringLiteral("ImageMagick-*") }, QDir::AllEntries | QDir::System),
        QStringList());
}

void TestTempFolders::staleMagickFoldersGoLiveOnesStay_data()
{
    QTest::addColumn<QByteArrayList>("files");
    QTest::newRow("engine and swap files") << QByteArrayList();
    // A delegate table whose writing was cut short, a link to a guard gone ("@"), a folder.
    QTest::newRow("whatever else") << QByteArrayList(
        { "delegates.xml.aB3dE6", "guard-old@", "inner/", "inner/magick-Xy12", ".hidden" });
}

void TestTempFolders::staleMagickFoldersGoLiveOnesStay()
{
    QFETCH(QByteArrayList, files);
    CIdleProcess live;
    QVERIFY(live.Start());
    const qint64 ended = EndedProcessId();
    QVERIFY(ended > 0);
    const QString work = WorkFolder();
    QVERIFY(!work.isEmpty());
    const QString staleFolder = work + QStringLiteral("/ImageMagick-%1").arg(ended);
    const QString liveFolder = work + QStringLiteral("/ImageMagick-%1").arg(live.Pid());
    for (const QString &folder : { staleFolder, liveFolder }) {
        QVERIFY(QDir().mkpath(folder));
        QVERIFY(FillLikeTheImageEngine(folder));
        const QByteArray base = QFile::encodeName(folder) + '/';
        for (const QByteArray &file : files) {
            if (file.endsWith('/'))
                QVERIFY(QDir().mkpath(QFile::decodeName(base + file)));
            else if (file.endsWith('@'))
                QVERIFY(
                    ::symlink("/nonexistent/quendrasil-guard", (base + file.chopped(1)).constData())
                    == 0);
            else
                QVERIFY(WriteFileAtBytes(base + file, QByteArray()));
        }
    }
    const QStringList liveBefore
        = QDir(liveFolder)
              .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                  QDir::Name);

    QStringList removed;
    Platform::RemoveStaleMagickFiles([&removed](const QString &name) { removed << name; });
    QVERIFY2(!QFileInfo::exists(staleFolder),
        qPrintable(QDir(staleFolder).entryList(QDir::AllEntries | QDir::Hidden).join(' ')));
    QVERIFY(removed.contains(QStringLiteral("delegates.xml")));
    QVERIFY(removed.contains(QStringLiteral("guard")));
    QVERIFY(removed.contains(QString::fromLatin1(HelperStopFileName)));
    QCOMPARE(QDir(liveFolder)
                 .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                     QDir::Name),
        liveBefore);
    QVERIFY(QFileInfo(liveFolder + QStringLiteral("/guard")).isSymLink());
}

// A run's temporary output folder: each run gets an empty one of its own; those of ended
// processes go at the next start, unless their files were kept for the user.
void TestTempFolders::runFoldersAreFreshAndGoOnlyWhenStale()
{
    CIdleProcess live;
    QVERIFY(live.Start());
    const qint64 ended = EndedProcessId();
    QVERIFY(ended > 0);
    const QString work = WorkFolder();
    const qint64 self = QCoreApplication::applicationPid();
    const auto folder = [&work](qint64 pid, int n, const char *kind = "Run") {
        return QStringLiteral("%1/%2-%3-%4").arg(work, QLatin1String(kind)).arg(pid).arg(n);
    };
    const QString stale = folder(ended, 1);
    const QString kept = folder(ended, 2);
    const QString running = folder(live.Pid(), 1);
    const QString otherKind = folder(ended, 1, "Watch");
    const QString leftWithOurPid = folder(self, 1);
    for (const QString &planted : { stale, kept, running, otherKind, leftWithOurPid }) {
        QVERIFY(QDir().mkpath(planted));
        QVERIFY(WriteFileAtBytes(QFile::encodeName(planted) + "/b_huge1.jpg", "x"));
    }
    QVERIFY(Platform::KeepProcessFolder(kept));

    const QString fresh = Platform::MakeProcessFolder(QStringLiteral("Run"));
    QVERIFY(fresh.startsWith(work + QStringLiteral("/Run-%1-").arg(self)));
    QVERIFY(QDir(fresh).isEmpty());
    QVERIFY(Platform::MakeProcessFolder(QStringLiteral("Run")) != fresh);

    Platform::RemoveStaleProcessFolders(QStringLiteral("Run"));
    QVERIFY(!QFileInfo::exists(stale));
    for (const QString &stays : { kept, running, otherKind, leftWithOurPid })
        QVERIFY2(QFileInfo::exists(stays + QStringLiteral("/b_huge1.jpg")), qPrintable(stays));
    QVERIFY(QFileInfo::exists(fresh));
}

void TestTempFolders::guardRunsNoHelperOnceTheFolderIsGone_data()
{
    QTest::addColumn<bool>("goneBeforeStart");
    QTest::newRow("gone before the guard starts") << true;
    QTest::newRow("goes while the helper runs") << false;
}

// The program removes its folder, stop file and all, as it ends: a guard that starts or runs
// then must take that as the stop.
void TestTempFolders::guardRunsNoHelperOnceTheFolderIsGone()
{
    QFETCH(bool, goneBeforeStart);
    const QString folder = QDir::tempPath() + QStringLiteral("/helpers");
    const QString ran = QDir::tempPath() + QStringLiteral("/helper-ran");
    QFile::remove(ran);
    QVERIFY(QDir().mkpath(folder));
    if (goneBeforeStart)
        QVERIFY(Platform::RemoveFolderTree(folder));

    QProcess guard;
    EndWithThisTest(guard);
    guard.start(Platform::HelperGuardPath(),
        { QStringLiteral("600"), QString::number(QCoreApplication::applicationPid()), folder,
            QStringLiteral("/bin/sh"), QStringLiteral("-c"),
            QStringLiteral("touch '%1'; exec sleep 600").arg(ran) });
    QVERIFY(guard.waitForStarted());
    if (!goneBeforeStart) {
        QTRY_VERIFY(QFile::exists(ran));
        QVERIFY(Platform::RemoveFolderTree(folder));
    }
    QVERIFY(guard.waitForFinished(EventTimeoutMs));
    QCOMPARE(guard.exitStatus(), QProcess::NormalExit);
    QCOMPARE(guard.exitCode(), 125);
    QCOMPARE(QFile::exists(ran), !goneBeforeStart);
    QVERIFY(!QFileInfo::exists(folder));
}

void TestTempFolders::testFolderGoesHoweverTheTestEnds_data()
{
    QTest::addColumn<QByteArray>("how");
    QTest::newRow("returns") << QByteArray("returns");
    QTest::newRow("ExitProcessNow") << QByteArray("now");
    QTest::newRow("killed") << QByteArray("killed");
}

// Tests write names that are not UTF-8, and some end at once or are killed by CTest.
void TestTempFolders::testFolderGoesHoweverTheTestEnds()
{
    QFETCH(QByteArray, how);
    if (!ChildEnd().isEmpty()) {
        const QByteArray odd = QFile::encodeName(QDir::tempPath()) + "/d\xFF";
        QVERIFY(::mkdir(odd.constData(), 0700) == 0);
        QVERIFY(WriteFileAtBytes(odd + "/caf\xE9.jpg", "x"));
        EndChild(ChildEnd());
        return;
    }

    const QString temp = QDir::tempPath();
    QCOMPARE(TestFoldersIn(temp), QStringList());
    QVERIFY(RunChild(QStringLiteral("testFolderGoesHoweverTheTestEnds:")
                    + QString::fromLatin1(QTest::currentDataTag()),
                how)
        > 0);
    QTRY_COMPARE(TestFoldersIn(temp), QStringList());
}

void TestTempFolders::folderOfAnEndedTestRunGoesAtTheNextStart()
{
    if (!ChildEnd().isEmpty())
        return;
    CIdleProcess live;
    QVERIFY(live.Start());
    const qint64 ended = EndedProcessId();
    QVERIFY(ended > 0);
    const QString temp = QDir::tempPath();
    const QString endedRun = QStringLiteral("quendrasil-test-%1-Ab12Cd").arg(ended);
    const QString liveRun = QStringLiteral("quendrasil-test-%1-Ef34Gh").arg(live.Pid());
    const QString unknownRun = QStringLiteral("quendrasil-test-Ij56Kl");
    for (const QString &name : { endedRun, liveRun, unknownRun }) {
        const QByteArray folder = QFile::encodeName(temp + QLatin1Char('/') + name);
        QVERIFY(::mkdir(folder.constData(), 0700) == 0);
        QVERIFY(WriteFileAtBytes(folder + "/caf\xE9.jpg", "x"));
    }

    QVERIFY(RunChild(QStringLiteral("folderOfAnEndedTestRunGoesAtTheNextStart"), "returns") > 0);
    QTRY_COMPARE(TestFoldersIn(temp), QStringList({ liveRun, unknownRun }));
    for (const QString &name : { liveRun, unknownRun })
        QVERIFY(Platform::RemoveFolderTree(temp + QLatin1Char('/') + name));
}

QUENDRASIL_TEST_MAIN(TestTempFolders, QCoreApplication)
#include "tst_tempfolders.moc"
