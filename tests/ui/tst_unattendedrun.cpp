#include "TestMain.h"
#include "TestServers.h"

#include "Folders.h"
#include "Settings.h"
#include "UnattendedRuns.h"
#include "platform/TempFolder.h"

#include <QBuffer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QProcess>

#include <csignal>

namespace {

// Long enough that the helpers of two documents waited for side by side are seen running at
// once.
constexpr int HelperSeconds = 10;

QByteArray PhotoBytes(const char *format, Qt::GlobalColor colour)
{
    QImage image(64, 48, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

} // namespace

// The real program, started on a script as Monitor will start it: it must end by itself,
// whatever the folder holds, and leave no helper behind.
class TestUnattendedRun : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void silentScriptOverAMixedFolderEndsInTime();
    void killedProgramLeavesNoHelper();
    void killedUploadChangesNoLaterNames();
    void scriptRunLeavesNoFolderOfItsOwn();
    void startRemovesFoldersOfEndedRunsOnly();

private:
    QString Program() const
    {
        return QCoreApplication::applicationDirPath() + QStringLiteral("/Quendrasil");
    }
    // The private ImageMagick folder of the program with process id `pid`.
    static QString MagickFolder(qint64 pid)
    {
        return Platform::TempWorkFolder() + QStringLiteral("/ImageMagick-%1").arg(pid);
    }
    // Runs the program on a script over one photo to its end; its process id, 0 when it did
    // not end well.
    qint64 RunSmallScript();
    // A script that uploads the PNGs in `photos` to the FTP test server at `port`; its path.
    QString WriteUploadScript(const QString &photos, quint16 port);
    QString folder;
};

void TestUnattendedRun::initTestCase()
{
    QVERIFY(QFile::exists(Program()));
    folder = QDir::tempPath() + QStringLiteral("/unattended");
    QVERIFY(QDir().mkpath(folder + QStringLiteral("/in")));
    QVERIFY(QDir().mkpath(folder + QStringLiteral("/out")));
    WriteSettingInt(QString::fromLatin1(SettingsKey::MonitorLaunch), 0);
}

void TestUnattendedRun::silentScriptOverAMixedFolderEndsInTime()
{
    WriteSettingInt(QString::fromLatin1(SettingsKey::HelperTimeLimit), HelperSeconds);
    const QByteArray in = QFile::encodeName(folder) + "/in/";
    QVERIFY(WriteFileAtBytes(in + "good1.jpg", PhotoBytes("JPG", Qt::red)));
    QVERIFY(WriteFileAtBytes(in + "good2.png", PhotoBytes("PNG", Qt::blue)));
    QVERIFY(WriteFileAtBytes(in + "loop.ps", "%!PS\n{} loop\n"));
    QVERIFY(WriteFileAtBytes(
        in + "loop.eps", "%!PS-Adobe-3.0 EPSF-3.0\n%%BoundingBox: 0 0 99 99\n{} loop\n"));
    QVERIFY(WriteFileAtBytes(in + "corrupt.jpg", QByteArray(3000, 'x')));
    QVERIFY(WriteFileAtBytes(in + "empty.jpg", QByteArray()));
    QVERIFY(WriteFileAtBytes(in + "caf\xE9.jpg", PhotoBytes("JPG", Qt::green)));
    const QString out = folder + QStringLiteral("/out");
    const QString script = folder + QStringLiteral("/job.qlr");
    QVERIFY(WriteFileAtBytes(QFile::encodeName(script),
        SilentSearchScript(folder + QStringLiteral("/in/*.*"), out, false)));

    QProcess program;
    EndWithThisTest(program);
    program.start(Program(), { script });
    QVERIFY(program.waitForStarted());
    const qint64 pid = program.processId();
    // Both documents hit the limit at the same time, on workers of their own: the guard and
    // Ghostscript of each run at once.
    QTRY_VERIFY_WITH_TIMEOUT(RunningHelpers(pid) >= 4, 120000);
    QVERIFY(program.waitForFinished(120000));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 0);
    // A preview's helper is not waited for at the end: its guard ends it, told by the stop.
    QTRY_COMPARE(RunningHelpers(pid), 0);
    QVERIFY(!QFileInfo::exists(MagickFolder(pid)));

    QCOMPARE(QDir(out).entryList(QDir::Files, QDir::Name),
        QStringList({ QStringLiteral("good1.png"), QStringLiteral("good2.png") }));
    QFile logFile(GetDocumentsFolder() + QStringLiteral("/Quendrasil/Quendrasil.log"));
    QVERIFY(logFile.open(QIODevice::ReadOnly));
    const QString log = QString::fromUtf8(logFile.readAll());
    const QString failed = QStringLiteral(" - Failed to load ") + folder + QStringLiteral("/in/");
    const QString took = QStringLiteral(" (took longer than %1 s)").arg(HelperSeconds);
    QVERIFY2(log.contains(failed + QStringLiteral("loop.ps") + took), qPrintable(log));
    QVERIFY(log.contains(failed + QStringLiteral("loop.eps") + took));
    QVERIFY(log.contains(failed + QStringLiteral("corrupt.jpg (")));
    QVERIFY(log.contains(failed + QStringLiteral("empty.jpg (")));
    QVERIFY(log.contains(failed + QStringLiteral("caf\\xE9.jpg (")));
    QVERIFY(log.contains(QStringLiteral("Warning: Process completed with 5 errors.")));
}

void TestUnattendedRun::killedProgramLeavesNoHelper()
{
    WriteSettingInt(QString::fromLatin1(SettingsKey::HelperTimeLimit), 600);
    const QString endless = folder + QStringLiteral("/endless");
    QVERIFY(QDir().mkpath(endless));
    QVERIFY(WriteFileAtBytes(QFile::encodeName(endless) + "/forever.ps", "%!PS\n{} loop\n"));
    const QString script = folder + QStringLiteral("/endless.qlr");
    QVERIFY(WriteFileAtBytes(QFile::encodeName(script),
        SilentSearchScript(
            endless + QStringLiteral("/*.ps"), folder + QStringLiteral("/out"), false)));

    QProcess program;
    EndWithThisTest(program);
    program.start(Program(), { script });
    QVERIFY(program.waitForStarted());
    const qint64 pid = program.processId();
    QTRY_VERIFY_WITH_TIMEOUT(RunningHelpers(pid) >= 2, 60000); // the guard and Ghostscript
    QElapsedTimer clock;
    clock.start();
    ::kill(pid_t(pid), SIGKILL);
    QVERIFY(program.waitForFinished(30000));
    QTRY_COMPARE_WITH_TIMEOUT(RunningHelpers(pid), 0, 30000);
    qInfo("The helpers ended %lld ms after the program was killed", clock.elapsed());
}

QString TestUnattendedRun::WriteUploadScript(const QString &photos, quint16 port)
{
    const QByteArray ftp = "<Property Name=\"Destination\">3</Property><Property Name=\"UseSFTP\">"
                           "0</Property><Property Name=\"SaveOnDiskFTP\">0</Property><Property "
                           "Name=\"FTPHost\">127.0.0.1</Property><Property Name=\"FTPUser\">"
        + CTestFtpServer::User.toUtf8() + "</Property><Property Name=\"FTPPassword\">"
        + CTestFtpServer::Password.toUtf8().toBase64() + "</Property><Property Name=\"FTPPort\">"
        + QByteArray::number(port) + "</Property>";
    QByteArray script = SilentSearchScript(photos + QStringLiteral("/*.png"), folder, false);
    script.replace("<Property Name=\"Destination\">1</Property>", ftp);
    const QString path = folder + QStringLiteral("/upload.qlr");
    return WriteFileAtBytes(QFile::encodeName(path), script) ? path : QString();
}

// A run killed during its upload leaves its output behind: the next run of the same photos
// still uploads them under their own names, and its start removes what the killed run left.
void TestUnattendedRun::killedUploadChangesNoLaterNames()
{
    CTestSilentServer stalled; // the upload waits for its greeting until the kill
    CTestFtpServer ftp;
    for (const QString &problem : { stalled.Start(), ftp.Start() }) {
        if (!problem.isEmpty())
            QSKIP(qPrintable(problem));
    }
    const QByteArray photos = QFile::encodeName(folder) + "/uploads";
    QVERIFY(QDir().mkpath(QFile::decodeName(photos)));
    QVERIFY(WriteFileAtBytes(photos + "/one.png", PhotoBytes("PNG", Qt::red)));

    QProcess killed;
    EndWithThisTest(killed);
    killed.start(Program(), { WriteUploadScript(QFile::decodeName(photos), stalled.Port()) });
    QVERIFY(killed.waitForStarted());
    const QString left
        = Platform::TempWorkFolder() + QStringLiteral("/Run-%1-1").arg(killed.processId());
    QTRY_VERIFY_WITH_TIMEOUT(stalled.Callers() > 0, 60000);
    ::kill(pid_t(killed.processId()), SIGKILL);
    QVERIFY(killed.waitForFinished(30000));
    QVERIFY(QFile::exists(left + QStringLiteral("/one.png")));

    QProcess next;
    EndWithThisTest(next);
    next.start(Program(), { WriteUploadScript(QFile::decodeName(photos), ftp.Port()) });
    QVERIFY(next.waitForFinished(120000));
    QCOMPARE(QDir(ftp.Root()).entryList(QDir::Files | QDir::Hidden),
        QStringList { QStringLiteral("one.png") });
    QVERIFY(!QFileInfo::exists(left));
}

qint64 TestUnattendedRun::RunSmallScript()
{
    const QString small = folder + QStringLiteral("/small");
    if (!QDir().mkpath(small)
        || !WriteFileAtBytes(QFile::encodeName(small) + "/one.jpg", PhotoBytes("JPG", Qt::red)))
        return 0;
    const QString out = folder + QStringLiteral("/small-out");
    const QString script = folder + QStringLiteral("/small.qlr");
    if (!WriteFileAtBytes(QFile::encodeName(script),
            SilentSearchScript(small + QStringLiteral("/*.jpg"), out, false)))
        return 0;
    QDir(out).removeRecursively();

    QProcess program;
    EndWithThisTest(program);
    program.start(Program(), { script });
    if (!program.waitForStarted())
        return 0;
    const qint64 pid = program.processId();
    if (!program.waitForFinished(120000) || program.exitStatus() != QProcess::NormalExit
        || program.exitCode() != 0 || !QFile::exists(out + QStringLiteral("/one.png")))
        return 0;
    return pid;
}

void TestUnattendedRun::scriptRunLeavesNoFolderOfItsOwn()
{
    const qint64 pid = RunSmallScript();
    QVERIFY(pid > 0);
    QVERIFY(QFileInfo(Platform::TempWorkFolder()).isDir());
    QVERIFY(!QFileInfo::exists(MagickFolder(pid)));
}

// Monitor starts the program on scripts again and again: each start clears what ended runs
// left (killed ones keep their folder), and never touches the folder of a run going on.
void TestUnattendedRun::startRemovesFoldersOfEndedRunsOnly()
{
    CIdleProcess live;
    QVERIFY(live.Start());
    const qint64 ended = EndedProcessId();
    QVERIFY(ended > 0);
    const QString stale = MagickFolder(ended);
    const QString running = MagickFolder(live.Pid());
    for (const QString &planted : { stale, running }) {
        QVERIFY(QDir().mkpath(planted));
        QVERIFY(FillLikeTheImageEngine(planted));
        // A delegate table whose writing was cut short.
        QVERIFY(WriteFileAtBytes(QFile::encodeName(planted) + "/delegates.xml.aB3dE6", "<"));
    }
    const QStringList runningFiles
        = QDir(running).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System);

    QVERIFY(RunSmallScript() > 0);
    QVERIFY(!QFileInfo::exists(stale));
    QCOMPARE(QDir(running).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System),
        runningFiles);
    QVERIFY(QDir(running).removeRecursively());
}

QUENDRASIL_TEST_MAIN(TestUnattendedRun, QCoreApplication)
#include "tst_unattendedrun.moc"
