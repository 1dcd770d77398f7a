#include "ImageEngineSetup.h"
#include "TestFiles.h"
#include "TestMain.h"

#include "BatchCore.h"
#include "CurlSetup.h"
#include "ListFilters.h"
#include "ListImages.h"
#include "TestPhotos.h"
#include "TestServers.h"

#include "TextCodecs.h"
#include "Upload.h"
#include "UploadSteps.h"
#include "UploadThread.h"
#include "UserProfile.h"
#include "platform/TempFolder.h"

#include <QDir>
#include <QFile>
#include <QMutex>
#include <QProcess>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTextStream>
#include <QThread>

#include <cmath>
#include <csignal>
#include <cstdio>
#include <functional>
#include <optional>

namespace {

const QString &FtpUser = CTestFtpServer::User;
const QString &PlainPassword = CTestFtpServer::Password;
constexpr int WaitMs = 60000;

QMutex traceLock;
QStringList traceLines;
QtMessageHandler previousHandler = nullptr;

// The upload the user aborts as soon as the trace shows a line holding both texts.
std::atomic<CUpload *> abortedOnTrace { nullptr };
QStringList abortTrigger;

void CaptureTrace(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    {
        QMutexLocker lock(&traceLock);
        traceLines.append(message);
        CUpload *upload = abortedOnTrace.load();
        if (upload && message.contains(abortTrigger.value(0))
            && message.contains(abortTrigger.value(1)))
            upload->SetAbort(true);
    }
    if (previousHandler)
        previousHandler(type, context, message);
}

QByteArray RandomBytes(int size)
{
    QByteArray bytes(size, Qt::Uninitialized);
    for (char &byte : bytes)
        byte = static_cast<char>(QRandomGenerator::global()->bounded(256));
    return bytes;
}

// A server's folder in memory for the steps of one photo's upload: its calls numbered
// `faultAt` are refused, aborted, cut off before or after they took effect (an answer lost or
// late), or meet a server then gone. As libcurl does, it ends a transfer or login at once while
// the abort flag is set; a transfer begun then may already have emptied its file.
class CStepServer final : public UploadSteps::CServer
{
public:
    enum EFault { Refused, Aborted, CutBefore, CutAfter, Gone };
    QHash<QString, char> files; // 'o' the old photo (of the new one's size), 'w' whole, 'p' part
    // Renames and replaces, keeps an existing name, does not rename, nor remove, or renames
    // but lets a whole temporary copy go.
    int kind = 0;
    // A command cut off fails as a refused one, and sizes show what is there. Otherwise SIZE
    // does not show a temporary name gone, and RNFR does.
    bool sftp = false;
    int faultAt[2] = { -1, -1 }, fault[2] = { Refused, Refused }, calls = 0;
    bool heldWhole = false; // a whole new copy was there
    bool sentAfterAbort = false;
    bool shutOut = false; // a login failed
    bool faulted = false; // a fault was met
    std::atomic<bool> abort { false };

    bool Meets(EFault kind) const
    {
        return (faultAt[0] >= 0 && fault[0] == kind) || (faultAt[1] >= 0 && fault[1] == kind);
    }
    CURLcode Send(const QString &name, const QString &renameTo) override
    {
        m_sent = UploadSteps::ESent::None;
        if (abort) {
            sentAfterAbort = true;
            files[name] = 'p';
            return CURLE_ABORTED_BY_CALLBACK;
        }
        if (const auto failed = Call(CURLE_UPLOAD_FAILED, false))
            return *failed;
        m_sent = UploadSteps::ESent::Some;
        files[name] = 'p';
        if (const auto failed = Call(CURLE_REMOTE_DISK_FULL, false))
            return *failed;
        m_sent = renameTo.isEmpty() ? UploadSteps::ESent::Every : UploadSteps::ESent::Renaming;
        files[name] = 'w';
        heldWhole = true;
        if (kind == 4 && !renameTo.isEmpty())
            files.remove(name);
        return renameTo.isEmpty() ? CURLE_OK : RenameCode(name, renameTo, false);
    }
    UploadSteps::ESent Sent() const override { return m_sent; }
    UploadSteps::ECopy Holds(const QString &name) override
    {
        if (Call(CURLE_QUOTE_ERROR))
            return UploadSteps::ECopy::Unknown;
        const char held = files.value(name);
        return held == 'w' || held == 'o'   ? UploadSteps::ECopy::Whole
            : held                          ? UploadSteps::ECopy::Other
            : sftp || !name.startsWith('.') ? UploadSteps::ECopy::Absent
                                            : UploadSteps::ECopy::Unknown;
    }
    CURLcode Remove(const QString &name) override
    {
        return Command([&] { return kind != 3 && files.remove(name); });
    }
    CURLcode RemoveLeftover(const QString &name) override { return Remove(name); }
    CURLcode Rename(const QString &from, const QString &to) override
    {
        return RenameCode(from, to, true);
    }
    bool TellsRefusals() const override { return !sftp; }
    CURLcode LogIn() override
    {
        if (abort)
            return CURLE_ABORTED_BY_CALLBACK;
        const CURLcode result = Call(CURLE_LOGIN_DENIED, false).value_or(CURLE_OK);
        shutOut = shutOut || (result != CURLE_OK && result != CURLE_ABORTED_BY_CALLBACK);
        return result;
    }

private:
    // The failure of the next call; `finishes`: an abort does not end it.
    std::optional<CURLcode> Call(CURLcode refusal, bool finishes = true)
    {
        m_effect = false;
        if (m_gone)
            return CURLE_COULDNT_CONNECT;
        const int call = calls++;
        const int which = call == faultAt[0] ? 0 : call == faultAt[1] ? 1 : -1;
        if (which < 0)
            return std::nullopt;
        faulted = true;
        if (fault[which] == Aborted) {
            abort = true;
            return finishes ? std::nullopt : std::optional(CURLE_ABORTED_BY_CALLBACK);
        }
        m_gone = fault[which] == Gone;
        m_effect = fault[which] == CutAfter;
        if (fault[which] == Refused)
            return refusal;
        return m_effect ? CURLE_OPERATION_TIMEDOUT : CURLE_RECV_ERROR;
    }
    CURLcode Command(const std::function<bool()> &change, bool finishes = true)
    {
        const auto failed = Call(CURLE_QUOTE_ERROR, finishes);
        const bool done = (!failed || m_effect) && change();
        if (failed && sftp && *failed != CURLE_ABORTED_BY_CALLBACK)
            return CURLE_QUOTE_ERROR;
        return failed.value_or(done ? CURLE_OK : CURLE_QUOTE_ERROR);
    }
    CURLcode RenameCode(const QString &from, const QString &to, bool finishes)
    {
        const CURLcode result = Command([&] { return Move(from, to); }, finishes);
        const bool gone = result == CURLE_QUOTE_ERROR && !sftp && !files.contains(from);
        return gone ? CURLE_REMOTE_FILE_NOT_FOUND : result;
    }
    bool Move(const QString &from, const QString &to)
    {
        if (kind == 2 || kind == 3 || !files.contains(from) || (kind == 1 && files.contains(to)))
            return false;
        files[to] = files.take(from);
        return true;
    }

    UploadSteps::ESent m_sent = UploadSteps::ESent::None;
    bool m_effect = false;
    bool m_gone = false;
};

// A photo whose reads fail after the first, as on a failing disk.
struct CFailingRead final : QFile
{
    using QFile::QFile;
    qint64 readData(char *d, qint64 n) override { return pos() ? -1 : QFile::readData(d, n); }
};

} // namespace

class TestUpload : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void commonPathByWholeComponents();
    void namesTheCommandsCarry();
    void noStepLosesTheLastWholeCopy();
    void uploadIntoNestedFolders_data();
    void uploadIntoNestedFolders();
    void namesNeedingEscapes();
    void failedFileDoesNotStopTheOthers();
    void folderRefusedThenServerSilent();
    void abortStopsBeforeTheNextFile();
    void listingBoundsAndLostAnswers_data();
    void listingBoundsAndLostAnswers();
    void temporaryFilesAreDeleted();
    void connectionTest();
    void threadRelaysUpload();
    void threadRunsConnectionTest();
    void connectionTestToASilentServerStopsWhenAborted_data();
    void connectionTestToASilentServerStopsWhenAborted();
    void threadIdleForOtherDestinations();
    void sftpUploadAndTest();
    void sftpRemovalNeverAnswered();
    void sftpRenameAnswerLost();
    void batchRunUploadsItsOutput_data();
    void batchRunUploadsItsOutput();
    void traceNeverShowsPassword();

private:
    QString MakeSource(const QString &relative, const QByteArray &bytes);

    CTestFtpServer m_ftp;
    QDir m_serverRoot;
    QTemporaryDir m_sources;
    quint16 m_port = 0;
    CTestSshServer m_ssh;
};

void TestUpload::initTestCase()
{
    previousHandler = qInstallMessageHandler(CaptureTrace);
    QVERIFY(m_sources.isValid());
    const QString problem = m_ftp.Start();
    if (!problem.isEmpty())
        QSKIP(qPrintable(problem));
    m_port = m_ftp.Port();
    m_serverRoot.setPath(m_ftp.Root());
}

void TestUpload::init()
{
    SOutputOptions &output = CUserProfile::instance()->OutputOptions;
    output.Destination = 3;
    output.SaveOnDiskFTP = true;
    output.DeleteSource = false;
    output.UseSFTP = false;
    output.FTPHost = QStringLiteral("127.0.0.1");
    output.FTPPort = QString::number(m_port);
    output.FTPUser = FtpUser;
    output.FTPPassword = Base64EncodeString(PlainPassword);
    output.FTPFolder = QStringLiteral("/");
    CUserProfile::instance()->MonitorScript = false;
}

void TestUpload::cleanupTestCase()
{
    m_ssh.Stop();
    m_ftp.Stop();
    qInstallMessageHandler(previousHandler);
}

QString TestUpload::MakeSource(const QString &relative, const QByteArray &bytes)
{
    const QString path = m_sources.filePath(relative);
    if (!WriteFile(path, bytes))
        return QString();
    return path;
}

void TestUpload::commonPathByWholeComponents()
{
    CUpload upload;
    QCOMPARE(upload.GetCommonPath({}, QStringLiteral("/tmp/w/")), QString());
    QCOMPARE(upload.GetCommonPath({ QStringLiteral("/r/x.jpg"), QStringLiteral("/r/sub/y.jpg") },
                                  QStringLiteral("/tmp/w/")),
             QStringLiteral("/r"));
    // "/a/b" is no folder of "/a/bc/y.jpg".
    QCOMPARE(upload.GetCommonPath({ QStringLiteral("/a/b/x.jpg"), QStringLiteral("/a/bc/y.jpg") },
                                  QStringLiteral("/tmp/w/")),
             QStringLiteral("/a"));
    QCOMPARE(upload.GetCommonPath({ QStringLiteral("/one.jpg"), QStringLiteral("/b/two.jpg") },
                                  QStringLiteral("/tmp/w/")),
             QString());
    upload.SetJob(true, true); // a Monitor job
    QCOMPARE(upload.GetCommonPath({ QStringLiteral("/r/x.jpg") }, QStringLiteral("/tmp/w/")),
             QStringLiteral("/tmp/w"));
}

void TestUpload::namesTheCommandsCarry()
{
    // FTP's commands end at a line break and its URLs carry no control character; SFTP's carry
    // all but NUL.
    const QString tab = QStringLiteral("/up/a\tb.jpg");
    QVERIFY(CUpload::CanName(tab, false, false) && !CUpload::CanName(tab, false, true));
    QVERIFY(!CUpload::CanName(QStringLiteral("/up/a\r\nDELE b.jpg"), false, false));
    QVERIFY(CUpload::CanName(QStringLiteral("/up/a\r\nb.jpg"), true, true));
    // A temporary name meets no length limit the photo's own passes (255 bytes here).
    QVERIFY(CUpload::PartName(QStringLiteral("zzzzzz"), 36 * 36 * 36 * 36).toUtf8().size() <= 18);
}

// Every step of one photo's upload, and every pair of them, refused, aborted, cut off or met
// by a vanished server, on every kind of server, with and without an old photo, a name that
// fits a URL and a server known not to rename: the server still holds the photo whole, its old
// version, or a whole copy the log names; a fault of the photo fails it alone.
void TestUpload::noStepLosesTheLastWholeCopy()
{
    const QString path = QStringLiteral("/run/a\tb.jpg");
    for (int run = 0; run < 5 * 2 * 2 * 2 * 2 * 25; ++run) {
        const int kind = run % 5, faults = run / 80;
        const bool hadOld = run / 5 % 2, fitsUrl = run / 10 % 2, straight = run / 20 % 2;
        const bool sftp = run / 40 % 2;
        // Photos go straight only to a server found not to rename, and only names that fit.
        if (straight && (kind < 2 || kind == 4 || !fitsUrl))
            continue;
        QByteArray problem;
        // The calls the walk made.
        const auto walk = [&](int first, int second) {
            CStepServer server;
            server.kind = kind;
            server.sftp = sftp;
            server.faultAt[0] = first;
            server.faultAt[1] = second;
            server.fault[0] = faults % 5;
            server.fault[1] = faults / 5;
            if (hadOld)
                server.files.insert(QStringLiteral("a.jpg"), 'o');
            const UploadSteps::SOutcome outcome = UploadSteps::SendPhoto(server,
                { QStringLiteral("a.jpg"), QStringLiteral(".t-1.part"), straight, fitsUrl,
                    QStringLiteral(".t-2.part") },
                server.abort);
            const QString line = outcome.Line(path, QStringLiteral("/up/"));
            const char own = server.files.value(QStringLiteral("a.jpg"));
            using UploadSteps::EResult;
            const auto expect = [&](bool holds, const char *rule) {
                if (!holds && problem.isEmpty())
                    problem = rule + QByteArray(": run ") + QByteArray::number(run) + ", faults at "
                        + QByteArray::number(first) + ", " + QByteArray::number(second) + ": "
                        + line.toUtf8();
            };
            bool keptWhole = false;
            for (const QString part : { ".t-1.part", ".t-2.part" }) {
                const char held = server.files.value(part);
                expect(!held || line.contains("'/up/" + part + '\''), "a leftover unnamed");
                expect(held || !line.contains("stays on the server as '/up/" + part),
                    "a copy gone named");
                keptWhole = keptWhole || (held == 'w' && line.contains("'/up/" + part + '\''));
            }
            expect(outcome.result != EResult::Sent || own == 'w', "sent means in place");
            expect(
                own == 'w' || own == 'o' || keptWhole || !(hadOld || server.heldWhole) || kind == 4,
                "a whole copy lost");
            // Over SFTP that server looks as if it lost an answer: an old photo unsettles it.
            const bool unsettled = kind == 4 && sftp && hadOld;
            if (kind == 4 && !server.faulted && fitsUrl && !unsettled)
                expect(outcome.result == EResult::Sent, "a photo given up while it could go");
            if (outcome.result == EResult::Failed || outcome.result == EResult::Lost || own == 'p')
                expect(line.startsWith("Couldn't upload '" + path), "a photo left unnamed");
            expect(outcome.result != EResult::Lost || server.shutOut,
                "a server that lets the upload in taken for lost");
            expect(!server.sentAfterAbort, "a transfer begun after the abort");
            if (second < 0 && faults % 5 == CStepServer::CutAfter && own == 'w'
                && !server.files.contains(QStringLiteral(".t-1.part")))
                expect(outcome.result == EResult::Sent, "a lost answer taken for a failed photo");
            // Over SFTP a command cut off before it ran fails as a refused one does.
            if (kind < 2 && !server.Meets(CStepServer::Refused)
                && !(sftp && server.Meets(CStepServer::CutBefore)))
                expect(!outcome.wentStraight, "a renaming server taken for one that does not");
            // A name no URL carries is refused before its straight send.
            if (!server.faulted && !fitsUrl && kind >= 2 && !unsettled)
                expect(line.contains("control characters"), "a name no URL carries sent");
            return server.calls;
        };
        for (int first = -1; first < 0 || walk(first, -1) > first; ++first) {
            for (int second = first + 1; first >= 0 && walk(first, second) > second; ++second) { }
        }
        QVERIFY2(problem.isEmpty(), problem.constData());
    }
}

void TestUpload::uploadIntoNestedFolders_data()
{
    QTest::addColumn<int>("renaming");
    QTest::addColumn<bool>("abortOnReplacing"); // once the old a.jpg is gone
    QTest::newRow("renaming replaces") << 0 << false;
    QTest::newRow("renaming keeps an existing file") << 1 << false;
    QTest::newRow("renaming keeps an existing file, aborted in between") << 1 << true;
    QTest::newRow("no renaming rights") << 2 << false;
    QTest::newRow("neither renaming nor listing rights") << 3 << false; // SIZE: 550 for all
}

void TestUpload::uploadIntoNestedFolders()
{
    QFETCH(int, renaming);
    QFETCH(bool, abortOnReplacing);
    CTestFtpServer server;
    server.SetListing(renaming != 3);
    renaming = std::min(renaming, 2);
    server.SetRenaming(CTestFtpServer::ERenaming(renaming));
    const QString problem = renaming != 0 ? server.Start() : QString();
    if (!problem.isEmpty())
        QSKIP(qPrintable(problem));
    const QDir root(renaming != 0 ? server.Root() : m_serverRoot.path());
    const QByteArray a = RandomBytes(300000);
    const QByteArray b = RandomBytes(4000);
    const QByteArray c = RandomBytes(70000);
    // A tab cannot go into a URL: on a server that does not rename, that photo alone fails.
    const QStringList files { MakeSource(QStringLiteral("run1/tab/a\tb.jpg"), "tab"),
                              MakeSource(QStringLiteral("run1/sub/b.jpg"), b),
                              MakeSource(QStringLiteral("run1/sub/deep/c.png"), c),
                              MakeSource(QStringLiteral("run1/empty.jpg"), QByteArray()),
                              MakeSource(QStringLiteral("run1/a.jpg"), a) };
    const QString out = root.filePath(QStringLiteral("out/nest/"));
    QVERIFY(WriteFile(out + QStringLiteral("a.jpg"), "an earlier upload")); // replaced
    CUpload upload;
    abortTrigger = QStringList { QStringLiteral("Removing"), QStringLiteral("a.jpg: No error") };
    abortedOnTrace = abortOnReplacing ? &upload : nullptr;
    QSignalSpy speeds(&upload, &CUpload::ImgUploaded);
    QSignalSpy finished(&upload, &CUpload::UploadFinished);
    upload.UploadFTP(QStringLiteral("127.0.0.1"), FtpUser, Base64EncodeString(PlainPassword),
        renaming != 0 ? server.Port() : m_port, files, QStringLiteral("/out/nest/"), false);
    abortedOnTrace = nullptr;

    QCOMPARE(finished.count(), 1);
    const QString log = finished.first().at(1).toString();
    QCOMPARE(finished.first().at(0).toInt(), renaming == 2 ? 4 : 5);
    // Said once where the server does not rename.
    QCOMPARE(log.count(QStringLiteral("not allow renaming")), renaming == 2 ? 1 : 0);
    QCOMPARE(speeds.count(), renaming == 2 ? 4 : 5);
    for (const QList<QVariant> &arguments : std::as_const(speeds)) {
        const double speed = arguments.first().toDouble();
        QVERIFY2(std::isfinite(speed) && speed >= 0.0, qPrintable(QString::number(speed)));
    }
    QCOMPARE(ReadFile(out + QStringLiteral("a.jpg")), a);
    // Sent straight, the old photo is overwritten only once a whole copy of the new one is there.
    const qsizetype copied = server.Log().indexOf("-5.part completed=1");
    QVERIFY(renaming != 2 || (copied >= 0 && copied < server.Log().indexOf("/a.jpg completed=1")));
    // Replacing a photo costs no login of its own.
    QCOMPARE(renaming != 0 ? server.Logins() : 1, 1);
    QCOMPARE(QDir(out).entryList(QDir::Files | QDir::Hidden, QDir::Name),
        QStringList({ QStringLiteral("a.jpg"), QStringLiteral("empty.jpg") }));
    QCOMPARE(ReadFile(out + QStringLiteral("sub/b.jpg")), b);
    QCOMPARE(ReadFile(out + QStringLiteral("sub/deep/c.png")), c);
    QCOMPARE(ReadFile(out + QStringLiteral("empty.jpg")), QByteArray());
    // Where it failed, its whole copy stays under the temporary name the log gives.
    const QStringList tab = QDir(out + QStringLiteral("tab")).entryList(QDir::Files | QDir::Hidden);
    QCOMPARE(tab.size(), 1);
    QCOMPARE(ReadFile(out + QStringLiteral("tab/") + tab.first()), "tab");
    QVERIFY2(renaming == 2 ? log.contains("control characters; the whole photo stays on the server "
                                          "as '/out/nest/tab/" + tab.first())
                           : tab.first() == QStringLiteral("a\tb.jpg"),
        qPrintable(log));
    for (const QString &file : files)
        QVERIFY2(QFile::exists(file), qPrintable(file)); // the job keeps its files
}

void TestUpload::namesNeedingEscapes()
{
    const QStringList names { QStringLiteral("photo #1.jpg"), QStringLiteral("what?.jpg"),
                              QStringLiteral("50% off.jpg"),
                              QStringLiteral("Ünïcødé ñame ☀.jpg") };
    QStringList files;
    QList<QByteArray> contents;
    for (const QString &name : names) {
        contents.append(RandomBytes(5000));
        files.append(MakeSource(QStringLiteral("run2/Été #2/") + name, contents.last()));
    }
    files.append(MakeSource(QStringLiteral("run2/plain.jpg"), "plain"));
    CUpload upload;
    QSignalSpy finished(&upload, &CUpload::UploadFinished);
    upload.UploadFTP(QStringLiteral("127.0.0.1"), FtpUser, Base64EncodeString(PlainPassword),
                     m_port, files, QStringLiteral("/my folder/Ça?/"), false);
    QCOMPARE(finished.count(), 1);
    QCOMPARE(finished.first().at(1).toString(), QString());
    QCOMPARE(finished.first().at(0).toInt(), files.size());
    const QString out = m_serverRoot.filePath(QStringLiteral("my folder/Ça?/"));
    for (int i = 0; i < names.size(); ++i)
        QCOMPARE(ReadFile(out + QStringLiteral("Été #2/") + names.at(i)), contents.at(i));
    QCOMPARE(ReadFile(out + QStringLiteral("plain.jpg")), QByteArray("plain"));
}

void TestUpload::failedFileDoesNotStopTheOthers()
{
    const QString missing = m_sources.filePath(QStringLiteral("run3/gone.jpg"));
    // A name that would smuggle a command of its own to the server.
    const QString hostile = MakeSource(QStringLiteral("run3/x\r\nDELE last.jpg"), "hostile");
    // A photo whose read fails once part of it went out, as on a failing disk.
    const QString bad = MakeSource(QStringLiteral("run3/bad.jpg"), RandomBytes(300000));
    const QStringList files { MakeSource(QStringLiteral("run3/first.jpg"), "first"), missing,
                              hostile, bad, MakeSource(QStringLiteral("run3/last.jpg"), "last") };
    CUpload upload;
    upload.SetPhotoOpener([&bad](const QString &path) -> std::unique_ptr<QIODevice> {
        return path == bad ? std::make_unique<CFailingRead>(path) : std::make_unique<QFile>(path);
    });
    QSignalSpy finished(&upload, &CUpload::UploadFinished);
    upload.UploadFTP(QStringLiteral("127.0.0.1"), FtpUser, Base64EncodeString(PlainPassword),
                     m_port, files, QStringLiteral("/run3/"), false);
    QCOMPARE(finished.count(), 1);
    QCOMPARE(finished.first().at(0).toInt(), 2);
    QVERIFY2(finished.first().at(1).toString().contains(missing),
             qPrintable(finished.first().at(1).toString()));
    QVERIFY(finished.first().at(1).toString().contains(QStringLiteral("control characters")));
    QVERIFY(finished.first().at(1).toString().contains("'" + bad + "': Failed to open/read"));
    QCOMPARE(ReadFile(m_serverRoot.filePath(QStringLiteral("run3/last.jpg"))),
             QByteArray("last"));
}

// Photos whose folder can be neither entered nor made fail alone and land nowhere else; a
// server that then stops answering ends the upload, and every photo it did not get is named.
void TestUpload::folderRefusedThenServerSilent()
{
    CTestFtpServer server;
    server.SetFolderMaking(false);
    const QString problem = server.Start();
    if (!problem.isEmpty())
        QSKIP(qPrintable(problem));
    QStringList files;
    for (const char *name : { "up/x.jpg", "up/y.jpg", "a.jpg", "b.jpg", "c.jpg", "d.jpg" })
        files << MakeSource(QStringLiteral("run10/") + name, name);
    CUpload upload;
    upload.SetStallLimit(2);
    connect(&upload, &CUpload::ImgUploaded, &upload, [&server] {
        if (QFileInfo::exists(server.Root() + "/b.jpg"))
            ::kill(pid_t(server.Pid()), SIGSTOP);
    });
    QSignalSpy finished(&upload, &CUpload::UploadFinished);
    upload.UploadFTP(QStringLiteral("127.0.0.1"), FtpUser, Base64EncodeString(PlainPassword),
        server.Port(), files, QStringLiteral("/"), false);
    ::kill(pid_t(server.Pid()), SIGCONT);
    QCOMPARE(finished.first().at(0).toInt(), 2);
    QCOMPARE(QDir(server.Root()).entryList(QDir::Files | QDir::Hidden),
        QStringList({ QStringLiteral("a.jpg"), QStringLiteral("b.jpg") }));
    const QString log = finished.first().at(1).toString();
    QCOMPARE(log.count(QStringLiteral("Couldn't upload")), 4);
    for (const QString &reason : { QStringLiteral("Access denied"), QStringLiteral("Timeout") })
        QCOMPARE(log.count(reason), 2);
    for (int index : { 0, 1, 4, 5 })
        QVERIFY2(log.contains("Couldn't upload '" + files.at(index)), qPrintable(log));
}

void TestUpload::abortStopsBeforeTheNextFile()
{
    const QStringList files { MakeSource(QStringLiteral("run4/one.jpg"), "one"),
                              MakeSource(QStringLiteral("run4/two.jpg"), "two"),
                              MakeSource(QStringLiteral("run4/three.jpg"), "three") };
    CUpload upload;
    // The user cancels while the first file is reported.
    connect(&upload, &CUpload::ImgUploaded, &upload, [&upload] { upload.SetAbort(true); });
    QSignalSpy finished(&upload, &CUpload::UploadFinished);
    upload.UploadFTP(QStringLiteral("127.0.0.1"), FtpUser, Base64EncodeString(PlainPassword),
                     m_port, files, QStringLiteral("/run4/"), false);
    QCOMPARE(finished.count(), 1);
    QCOMPARE(finished.first().at(0).toInt(), 1);
    QVERIFY(QFile::exists(m_serverRoot.filePath(QStringLiteral("run4/one.jpg"))));
    QVERIFY(!QFile::exists(m_serverRoot.filePath(QStringLiteral("run4/two.jpg"))));
    // An abort as the second's transfer is about to start leaves nothing to name on the server.
    CUpload again;
    abortTrigger = QStringList { QStringLiteral("uploadUrl: "), QStringLiteral("-2.part") };
    abortedOnTrace = &again;
    QSignalSpy againFinished(&again, &CUpload::UploadFinished);
    again.UploadFTP(QStringLiteral("127.0.0.1"), FtpUser, Base64EncodeString(PlainPassword), m_port,
        files, QStringLiteral("/run4/"), false);
    abortedOnTrace = nullptr;
    QCOMPARE(againFinished.first().mid(0, 2), QVariantList({ 1, QString() }));
    QMutexLocker lock(&traceLock);
    QVERIFY(!traceLines.filter(QStringLiteral("CUpload::UploadFTP. User aborted!")).isEmpty());
}

void TestUpload::listingBoundsAndLostAnswers_data()
{
    QTest::addColumn<QByteArray>("listing"); // NLST's answer, SIZE refused; empty: as usual
    QTest::addColumn<QByteArray>("unanswered"); // commands carried out and never answered
    QTest::addColumn<QString>("partFirst"); // the photos sent under a temporary name first
    QTest::addColumn<int>("listings");
    QTest::newRow("listed, CRLF") << QByteArray("a.jpg\r\nb.jpg\r\n") << QByteArray() << "12" << 2;
    QTest::newRow("listed after ./") << QByteArray("./b.jpg\n") << QByteArray() << "12" << 2;
    QTest::newRow("listed with a path") << QByteArray("/b.jpg") << QByteArray() << "12" << 2;
    QTest::newRow("not listed") << QByteArray("a.jpg\n") << QByteArray() << "1" << 2;
    QTest::newRow("end of a listed name") << QByteArray("xb.jpg\n") << QByteArray() << "1" << 2;
    QTest::newRow("listed in other case") << QByteArray("B.JPG\n") << QByteArray() << "12" << 2;
    QTest::newRow("cut at 10,000 names") << QByteArray("cut") << QByteArray() << "123" << 1;
    QTest::newRow("trickles") << QByteArray("trickle") << QByteArray() << "123" << 1;
    QTest::newRow("floods") << QByteArray("flood") << QByteArray() << "123" << 1;
    // The read after the removal and the send after the look outlast a silent server's time.
    QTest::newRow("removal and look lost") << QByteArray() << QByteArray("DELE SIZE") << "12" << 1;
    QTest::newRow("rename never answered") << QByteArray() << QByteArray("RNTO") << "123" << 0;
    QTest::newRow("rename done, then closed")
        << QByteArray() << QByteArray("RNTO:close") << "123" << 0;
    // An old photo of the same size stands under the name: only RNFR tells the rename undone.
    QTest::newRow("rename closed before it ran, dot names unsized")
        << QByteArray("dots") << QByteArray("RNTO:drop") << "123" << 0;
    QTest::newRow("vsftpd: rename held")
        << QByteArray("vsftpd") << QByteArray("RNTO") << "123" << 0;
    QTest::newRow("vsftpd: rename, closed")
        << QByteArray("vsftpd") << QByteArray("RNTO:close") << "123" << 0;
    QTest::newRow("pure-ftpd: copy let go at the rename")
        << QByteArray("pure-ftpd") << QByteArray("RNTO:lose") << "123" << 0;
}

// Where the account may not rename, a photo goes straight under its own name only where a whole
// listing proves the name free; every photo arrives whatever the listing or the answer lost.
void TestUpload::listingBoundsAndLostAnswers()
{
    QFETCH(QByteArray, listing);
    QFETCH(QByteArray, unanswered);
    QFETCH(QString, partFirst);
    QFETCH(int, listings);
    CTestFtpServer server;
    const bool renames = unanswered.startsWith("RNTO");
    server.SetRenaming(
        renames ? CTestFtpServer::ERenaming::Replaces : CTestFtpServer::ERenaming::Refused);
    // Where the server renames, an old photo of the first's size is to be replaced.
    QVERIFY(!renames || WriteFile(server.Root() + QStringLiteral("/a.jpg"), RandomBytes(99)));
    server.SetListingReply(listing, unanswered);
    server.SetReceiveLimit(unanswered.contains("SIZE") ? 32 * 1024 : 0);
    if (const QString problem = server.Start(); !problem.isEmpty())
        QSKIP(qPrintable(problem));
    QStringList files;
    for (const char *name : { "a.jpg", "b.jpg", "c.jpg" })
        files << MakeSource(
            QStringLiteral("run12/") + name, RandomBytes(*name == 'b' ? 200000 : 99));
    CUpload upload;
    upload.SetStallLimit(7); // longer than a leftover's removal may take
    upload.SetPhotoOpener([&](const QString &path) -> std::unique_ptr<QIODevice> {
        QThread::sleep(unanswered.contains("DELE") && path == files.at(1) ? 5 : 0);
        return std::make_unique<QFile>(path);
    });
    QSignalSpy finished(&upload, &CUpload::UploadFinished);
    upload.UploadFTP(QStringLiteral("127.0.0.1"), FtpUser, Base64EncodeString(PlainPassword),
        server.Port(), files, QStringLiteral("/"), false);
    QCOMPARE(finished.first().at(0).toInt(), 3);
    QString parts;
    for (int index = 0; index < 3; ++index) {
        const QByteArray part = '-' + QByteArray::number(index + 1) + ".part completed=1";
        parts += server.Log().contains(part) ? QString::number(index + 1) : QString();
        QCOMPARE(ReadFile(server.Root() + QFileInfo(files.at(index)).fileName().prepend('/')),
            ReadFile(files.at(index)));
    }
    QCOMPARE(parts, partFirst);
    QCOMPARE(server.Log().count("NLST "), listings);
    // A first temporary copy is named only where nothing showed it gone.
    QCOMPARE(finished.first().at(1).toString().contains(QStringLiteral("-1.part'")),
        listing == "vsftpd" || unanswered.startsWith("DELE"));
    QMutexLocker lock(&traceLock); // the listing's memory stays within its bound
    for (const QString &line : traceLines.filter(QStringLiteral("Listing ")))
        QVERIFY2(line.section(QLatin1Char(' '), -2, -2).toInt() <= 1 << 20, qPrintable(line));
}

void TestUpload::temporaryFilesAreDeleted()
{
    const QString work = Platform::TempWorkFolder();
    QVERIFY(!work.isEmpty());
    const QString keeper = work + QStringLiteral("/unrelated.txt");
    QVERIFY(WriteFile(keeper, "stays"));
    const QString run = Platform::MakeProcessFolder(QStringLiteral("Run"));
    QVERIFY(!run.isEmpty());
    const QStringList files { run + QStringLiteral("/x.jpg"), run + QStringLiteral("/sub/y.jpg") };
    QVERIFY(WriteFile(files.at(0), "x"));
    QVERIFY(WriteFile(files.at(1), "y"));

    // A Monitor job that keeps no copy on disk: the paths on the server start at its run's folder.
    CUpload upload;
    upload.SetJob(false, true, run);
    QSignalSpy finished(&upload, &CUpload::UploadFinished);
    upload.UploadFTP(QStringLiteral("127.0.0.1"), FtpUser, Base64EncodeString(PlainPassword),
                     m_port, files, QStringLiteral("/tmpjob/"), false);
    QCOMPARE(finished.count(), 1);
    QCOMPARE(finished.first().at(0).toInt(), 2);
    QCOMPARE(ReadFile(m_serverRoot.filePath(QStringLiteral("tmpjob/sub/y.jpg"))), "y");
    QVERIFY(!QFile::exists(files.at(0)));
    QVERIFY(!QFile::exists(files.at(1)));
    QVERIFY(!QFileInfo::exists(run + QStringLiteral("/sub")));
    QVERIFY(QFile::exists(keeper));
    QVERIFY(QDir(run).removeRecursively());
}

void TestUpload::connectionTest()
{
    CUpload upload;
    const QString password = Base64EncodeString(PlainPassword);
    QCOMPARE(upload.TestConnection(QStringLiteral("127.0.0.1"), FtpUser, password, m_port,
                                   QStringLiteral("/"), false),
             QStringLiteral("Success"));
    QCOMPARE(upload.TestConnection(QStringLiteral("127.0.0.1"), FtpUser,
                                   Base64EncodeString(QStringLiteral("wrong")), m_port,
                                   QStringLiteral("/"), false),
             QStringLiteral("Login denied"));
    QCOMPARE(upload.TestConnection(QStringLiteral("127.0.0.1"), FtpUser, password, FreeLoopbackPort(),
                                   QStringLiteral("/"), false),
             QStringLiteral("Couldn't connect to server"));
    // ".invalid" never resolves.
    QCOMPARE(upload.TestConnection(QStringLiteral("no-such-host.invalid"), FtpUser, password,
                                   m_port, QStringLiteral("/"), false),
             QStringLiteral("Couldn't resolve host name"));
}

void TestUpload::threadRelaysUpload()
{
    CUserProfile::instance()->OutputOptions.FTPFolder = QStringLiteral("/threaded/");
    const QStringList files { MakeSource(QStringLiteral("run5/p.jpg"), "p"),
                              MakeSource(QStringLiteral("run5/q/r.jpg"), "r") };
    CUploadThread thread;
    thread.SetJob(CUserProfile::instance()->OutputOptions, false);
    thread.Files = files;
    QSignalSpy progress(&thread, &CUploadThread::IncProgressImageUpload);
    QSignalSpy log(&thread, &CUploadThread::AppendLog);
    QSignalSpy done(&thread, &CUploadThread::UploadThreadFinished);
    thread.start(QThread::InheritPriority);
    QVERIFY(done.wait(WaitMs));
    QVERIFY(thread.wait(WaitMs));
    QCOMPARE(done.first().at(0).toInt(), 2);
    QCOMPARE(progress.count(), 2);
    QCOMPARE(log.count(), 1);
    QCOMPARE(log.first().at(0).toString(), QString());
    QCOMPARE(ReadFile(m_serverRoot.filePath(QStringLiteral("threaded/q/r.jpg"))), "r");
}

void TestUpload::threadRunsConnectionTest()
{
    CUploadThread thread;
    thread.SetJob(CUserProfile::instance()->OutputOptions, false);
    QSignalSpy result(&thread, &CUploadThread::ConnectionTestFinished);
    thread.TestConnection = true;
    thread.start(QThread::InheritPriority);
    // Sent from the thread itself, possibly before a wait for it here would begin: the
    // thread's end is what tells that it came.
    QVERIFY(thread.wait(WaitMs));
    QCOMPARE(result.count(), 1);
    QCOMPARE(result.first().at(0).toString(), QStringLiteral("Success"));
    QVERIFY(!thread.TestConnection);
}

void TestUpload::connectionTestToASilentServerStopsWhenAborted_data()
{
    QTest::addColumn<bool>("sftp");
    QTest::newRow("FTP") << false;
    QTest::newRow("SFTP") << true;
}

void TestUpload::connectionTestToASilentServerStopsWhenAborted()
{
    QFETCH(bool, sftp);
    CTestSilentServer silent;
    const QString problem = silent.Start();
    if (!problem.isEmpty())
        QSKIP(qPrintable(problem));
    SOutputOptions output = CUserProfile::instance()->OutputOptions;
    output.FTPPort = QString::number(silent.Port());
    output.UseSFTP = sftp;
    CUploadThread thread;
    thread.SetJob(output, false);
    thread.TestConnection = true;
    QSignalSpy result(&thread, &CUploadThread::ConnectionTestFinished);
    thread.start(QThread::InheritPriority);
    // Connected, the test waits for a greeting that never comes.
    QTRY_VERIFY_WITH_TIMEOUT(silent.Callers() > 0, WaitMs);
    thread.Abort(true);
    QVERIFY(thread.wait(WaitMs));
    QCOMPARE(result.count(), 1);
    // Stopped by the abort, not by the transfer's own time-out.
    QCOMPARE(result.first().at(0).toString(),
        QString::fromUtf8(curl_easy_strerror(CURLE_ABORTED_BY_CALLBACK)));
}

void TestUpload::threadIdleForOtherDestinations()
{
    CUserProfile::instance()->OutputOptions.Destination = 1;
    CUploadThread thread;
    thread.SetJob(CUserProfile::instance()->OutputOptions, false);
    thread.Files = { MakeSource(QStringLiteral("run6/never.jpg"), "n") };
    QSignalSpy done(&thread, &CUploadThread::UploadThreadFinished);
    thread.start();
    QVERIFY(thread.wait(WaitMs));
    QCoreApplication::processEvents();
    QCOMPARE(done.count(), 0);
    QVERIFY(!QFile::exists(m_serverRoot.filePath(QStringLiteral("never.jpg"))));
}

void TestUpload::sftpUploadAndTest()
{
    const QString problem = m_ssh.Start();
    if (!problem.isEmpty())
        QSKIP(qPrintable(problem));
    const QString sftpUser = m_ssh.User();
    const quint16 sshPort = m_ssh.Port();
    // The account writes into a folder of its own.
    const QString target = m_ssh.MakeWritableFolder(QStringLiteral("in box"));
    QVERIFY(!target.isEmpty());

    const QByteArray a = RandomBytes(200000);
    const QByteArray b = RandomBytes(3000);
    const QStringList files { MakeSource(QStringLiteral("run7/a #1.jpg"), a),
                              MakeSource(QStringLiteral("run7/sub dir/b ü.jpg"), b) };
    const QString folder = target + QStringLiteral("/nested/");
    // An earlier upload of the account's own, replaced.
    QVERIFY(!m_ssh.MakeWritableFolder(QStringLiteral("in box/nested")).isEmpty());
    QVERIFY(WriteFile(folder + QStringLiteral("a #1.jpg"), "an earlier upload"));
    QCOMPARE(RunTool(QStringLiteral("/bin/chown"), { sftpUser, folder + "a #1.jpg" }), 0);
    const QString password = Base64EncodeString(PlainPassword);
    CUpload upload;
    QSignalSpy finished(&upload, &CUpload::UploadFinished);
    const int logins = m_ssh.Logins();
    upload.UploadFTP(QStringLiteral("127.0.0.1"), sftpUser, password, sshPort, files, folder,
                     true);
    QCOMPARE(finished.count(), 1);
    QCOMPARE(finished.first().at(1).toString(), QString());
    QCOMPARE(m_ssh.Logins() - logins, 1); // the server refuses to rename onto the old photo
    QCOMPARE(finished.first().at(0).toInt(), 2);
    QCOMPARE(ReadFile(folder + QStringLiteral("a #1.jpg")), a);
    QCOMPARE(ReadFile(folder + QStringLiteral("sub dir/b ü.jpg")), b);
    QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden),
        QStringList { QStringLiteral("a #1.jpg") });

    // The second photo's path is longer than the server takes: it fails alone.
    QString deep = QStringLiteral("in box/d");
    while (deep.size() < 3900)
        deep += QLatin1Char('/') + QString(200, QLatin1Char('d'));
    const QString deepFolder = m_ssh.MakeWritableFolder(deep) + QLatin1Char('/');
    const QStringList three { MakeSource(QStringLiteral("run9/a.jpg"), "a"),
        MakeSource(QStringLiteral("run9/") + QString(250, QLatin1Char('x')) + "/b.jpg", "b"),
        MakeSource(QStringLiteral("run9/c.jpg"), "c") };
    CUpload refused;
    QSignalSpy refusedFinished(&refused, &CUpload::UploadFinished);
    refused.UploadFTP(
        QStringLiteral("127.0.0.1"), sftpUser, password, sshPort, three, deepFolder, true);
    QCOMPARE(refusedFinished.first().at(0).toInt(), 2);
    QVERIFY(refusedFinished.first().at(1).toString().startsWith("Couldn't upload '" + three.at(1)));
    QCOMPARE(ReadFile(deepFolder + QStringLiteral("c.jpg")), "c");

    QCOMPARE(upload.TestConnection(QStringLiteral("127.0.0.1"), sftpUser, password, sshPort,
                                   folder, true),
             QStringLiteral("Success"));
    QCOMPARE(upload.TestConnection(QStringLiteral("127.0.0.1"), sftpUser,
                                   Base64EncodeString(QStringLiteral("wrong")), sshPort,
                                   folder, true),
             QStringLiteral("Login denied"));

    // The server was remembered on first use; another key under its name is refused.
    QFile knownHosts(KnownHostsPath());
    QVERIFY(knownHosts.open(QIODevice::ReadOnly));
    const QByteArray remembered = knownHosts.readAll();
    knownHosts.close();
    QVERIFY(remembered.startsWith("127.0.0.1 "));
    const QString otherKey = m_sources.filePath(QStringLiteral("other_key"));
    QCOMPARE(RunTool(QStringLiteral("/usr/bin/ssh-keygen"),
                     { QStringLiteral("-q"), QStringLiteral("-t"), QStringLiteral("ed25519"),
                       QStringLiteral("-N"), QString(), QStringLiteral("-f"), otherKey }),
             0);
    const QList<QByteArray> otherPublic = ReadFile(otherKey + QStringLiteral(".pub")).split(' ');
    QVERIFY(knownHosts.open(QIODevice::WriteOnly));
    knownHosts.write("127.0.0.1 " + otherPublic.at(0)
                     + ' ' + otherPublic.at(1) + '\n');
    knownHosts.close();
    QVERIFY(upload.TestConnection(QStringLiteral("127.0.0.1"), sftpUser, password, sshPort,
                                  folder, true)
            != QStringLiteral("Success"));
    QVERIFY(knownHosts.remove());
}

// The server removes the old photo and never answers, nor anything after: the upload ends, by
// itself or soon after the abort, naming the new photo's whole copy.
void TestUpload::sftpRemovalNeverAnswered()
{
    for (const bool abort : { false, true }) {
        CTestSshServer ssh;
        ssh.SetAnswerLost(13, QStringLiteral("held-all"));
        if (const QString problem = ssh.Start(); !problem.isEmpty())
            QSKIP(qPrintable(problem));
        const QString folder = ssh.MakeWritableFolder(QStringLiteral("up")) + QLatin1Char('/');
        QVERIFY(WriteFile(folder + "a.jpg", "old"));
        const QString photo = MakeSource(QStringLiteral("run11/a.jpg"), "new");
        CUpload upload;
        upload.SetStallLimit(abort ? 30 : 10); // aborted, well before the removal's limit
        QSignalSpy finished(&upload, &CUpload::UploadFinished);
        const std::unique_ptr<QThread> thread(QThread::create([&] {
            upload.UploadFTP(QStringLiteral("127.0.0.1"), ssh.User(),
                Base64EncodeString(PlainPassword), ssh.Port(), { photo }, folder, true);
        }));
        thread->start();
        QTRY_VERIFY_WITH_TIMEOUT(ssh.AnswerLost(), WaitMs);
        upload.SetAbort(abort);
        QVERIFY(thread->wait(WaitMs));
        QCOMPARE(finished.first().at(2).toBool(), abort);
        const QString copy = QDir(folder).entryList(QDir::Files | QDir::Hidden).join('|');
        QCOMPARE(ReadFile(folder + copy), "new"); // the only file there
        QCOMPARE(finished.first().at(1).toString(),
            "Couldn't upload '" + photo + "': "
                + curl_easy_strerror(abort ? CURLE_ABORTED_BY_CALLBACK : CURLE_OPERATION_TIMEDOUT)
                + "; the whole photo stays on the server as '" + folder + copy + "'");
    }
}

// The server renames a new photo and its answer is lost, the connection closed or held past the
// stall limit: the photo counts as sent, under its name, and nothing else is said.
void TestUpload::sftpRenameAnswerLost()
{
    for (const QString lost : { QStringLiteral("closed"), QStringLiteral("held") }) {
        CTestSshServer ssh;
        ssh.SetAnswerLost(18, lost);
        if (const QString problem = ssh.Start(); !problem.isEmpty())
            QSKIP(qPrintable(problem));
        const QString folder = ssh.MakeWritableFolder(QStringLiteral("up")) + QLatin1Char('/');
        const QStringList photos { MakeSource(QStringLiteral("run13/a.jpg"), RandomBytes(5000)) };
        CUpload upload;
        upload.SetStallLimit(10);
        QSignalSpy finished(&upload, &CUpload::UploadFinished);
        upload.UploadFTP(QStringLiteral("127.0.0.1"), ssh.User(), Base64EncodeString(PlainPassword),
            ssh.Port(), photos, folder, true);
        QVERIFY(ssh.AnswerLost());
        QCOMPARE(finished.first().mid(0, 2), QVariantList({ 1, QString() }));
        QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList({ "a.jpg" }));
        QCOMPARE(ReadFile(folder + "a.jpg"), ReadFile(photos.first()));
    }
}

void TestUpload::batchRunUploadsItsOutput_data()
{
    QTest::addColumn<bool>("abort"); // while the second photo is on its way to a slow server
    QTest::addColumn<QByteArray>("fault"); // "login" refused, a lost answer, or two.png "replaced"
    QTest::addColumn<bool>("keepOnDisk");
    QTest::addColumn<QString>("logEnd");
    QTest::newRow("whole") << false << QByteArray() << false
                           << "...\r\n\r\nSuccessfully uploaded 2 picture(s).\r\n\r\nDeleting "
                              "temporary files...\r\n\r\nUpload completed.\r\n";
    QTest::newRow("aborted") << true << QByteArray() << false
                             << "...\r\n\r\nSuccessfully uploaded 1 picture(s).\r\n\r\nProcess "
                                "interrupted by the user.\r\nSource photos kept: 1 (the process "
                                "was interrupted).\r\n - ";
    QTest::newRow("login refused") << false << QByteArray("login") << false
                                   << "Upload failed.\r\nSource photos kept: 2 (not uploaded).";
    QTest::newRow("one transfer cut")
        << false << QByteArray("STOR:drop") << false
        << "Upload completed.\r\nSource photos kept: 1 (not uploaded).";
    QTest::newRow("kept on disk, login refused")
        << false << QByteArray("login") << true << "Upload failed.\r\n\r\n";
    QTest::newRow("a source replaced")
        << false << QByteArray("replaced") << false
        << "Upload completed.\r\nSource photos kept: 1 (changed since they were read).\r\n - ";
}

// The whole road: workers write into the run's folder, the upload sends the files and the
// run's log tells how it went; nothing of the run is left in the work folder, nor anything of
// a photo whose upload was aborted on the server. The sources go, as asked, only once their
// photos are on the server, unless the photos are kept on disk.
void TestUpload::batchRunUploadsItsOutput()
{
    QFETCH(bool, abort);
    QFETCH(QByteArray, fault);
    QFETCH(bool, keepOnDisk);
    QFETCH(QString, logEnd);
    CTestFtpServer own;
    own.SetReceiveLimit(abort ? 16 * 1024 : 0);
    own.SetListingReply(QByteArray(), fault == "login" ? QByteArray() : fault);
    const bool ownServer = abort || !fault.isEmpty();
    if (const QString problem = ownServer ? own.Start() : QString(); !problem.isEmpty())
        QSKIP(qPrintable(problem));
    const QDir server(ownServer ? own.Root() : m_serverRoot.path());
    CUserProfile *profile = CUserProfile::instance();
    profile->LoadSettings(); // fills the format catalogue
    profile->ClearScriptState();
    profile->OutputOptions.SaveOnDiskFTP = keepOnDisk;
    profile->OutputOptions.DestPath = m_sources.filePath(QStringLiteral("kept"));
    profile->OutputOptions.DeleteSource = true;
    profile->OutputOptions.FTPFolder = QStringLiteral("batch run");
    profile->OutputOptions.FTPPort = QString::number(ownServer ? own.Port() : m_port);
    if (fault == "login")
        profile->OutputOptions.FTPPassword = Base64EncodeString(QStringLiteral("wrong"));
    profile->OutputOptions.OutputFormat = QStringLiteral("PNG");
    profile->UpdateOutputExtension();
    profile->RebuildRenameSettings();
    profile->QdvLog = false;
    CListFilters::instance()->Clear();
    CListImages::instance()->Clear();
    QStringList rejected;
    const QString folder = m_sources.filePath(QStringLiteral("batch/") + QTest::currentDataTag());
    QVERIFY(QDir().mkpath(folder) && QDir().mkpath(profile->OutputOptions.DestPath));
    QHash<QString, QByteArray> sources;
    for (const QString &name : { QStringLiteral("one.png"), QStringLiteral("two.png") }) {
        const QString path = folder + QLatin1Char('/') + name;
        // Noise: seconds on the slow server.
        Magick::Image noise(Magick::Geometry(150, 100), Magick::Color("gray"));
        noise.addNoise(MagickCore::RandomNoise);
        noise.write("PNG:" + path.toStdString());
        QVERIFY(QFile::setPermissions(path, QFile::ReadOwner)); // read-only sources go all the same
        sources.insert(name, ReadFile(path));
        CListImages::instance()->AddImage(path, rejected);
    }
    QVERIFY(rejected.isEmpty());

    CBatchCore core;
    QSignalSpy started(&core, &CBatchCore::UploadStarted);
    QSignalSpy progress(&core, &CBatchCore::UploadProgress);
    // The first photo is there, and bytes of the second.
    const auto secondArriving = [&] {
        const QFileInfoList files = QDir(server.filePath(QStringLiteral("batch run")))
                                        .entryInfoList(QDir::Files | QDir::Hidden, QDir::Size);
        return progress.count() == 1 && files.size() == 2 && files.last().size() > 0;
    };
    // Once the run looked at it, by a file of its bytes and time renamed over it.
    const QString two = folder + QStringLiteral("/two.png"), next = two + ".new";
    QVERIFY(fault != "replaced" || RunTool(QStringLiteral("/bin/cp"), { "-p", two, next }) == 0);
    SetPhotoReadHook([two, next](const QString &path) {
        if (path == two)
            std::rename(QFile::encodeName(next), QFile::encodeName(two));
    });
    QVERIFY(core.Start());
    QTRY_VERIFY_WITH_TIMEOUT(!abort || secondArriving(), WaitMs);
    if (abort)
        core.AbortUpload();
    QVERIFY(QTest::qWaitFor([&core]() { return core.IsFinished(); }, WaitMs));
    QCOMPARE(core.ErrorTotal(), 0);
    QCOMPARE(core.PhotosDone(), 2); // photos processed, not files uploaded
    QCOMPARE(core.IsAborted(), abort);
    QCOMPARE(started.count(), 1);
    QCOMPARE(started.first().at(0).toInt(), 2);
    QCOMPARE(profile->OutputOptions.FTPFolder, QStringLiteral("/batch run/"));
    // Whole photos, and no temporary file of an aborted one.
    const QStringList sent
        = QDir(server.filePath(QStringLiteral("batch run"))).entryList(QDir::Files | QDir::Hidden);
    QCOMPARE(progress.count(), sent.size());
    QCOMPARE(core.UploadedCount(), sent.size());
    QCOMPARE(sent.size(), abort || fault == "STOR:drop" ? 1 : fault == "login" ? 0 : 2);
    for (const QString &name : sources.keys()) {
        // A source stays, unchanged, until its photo is on the server.
        const bool replaced = fault == "replaced" && name == QStringLiteral("two.png");
        const bool gone = keepOnDisk || (sent.contains(name) && !replaced);
        QCOMPARE(
            ReadFile(folder + QLatin1Char('/') + name), gone ? "<missing>" : sources.value(name));
        QVERIFY(!sent.contains(name)
            || ReadFile(server.filePath("batch run/" + name)) == sources.value(name));
    }
    const QString log = core.LogText();
    QVERIFY(log.contains(QStringLiteral("\r\n\r\n\r\nUploading to 127.0.0.1...\r\n")));
    QVERIFY2(log.contains(logEnd), qPrintable(log));
    QCOMPARE(log.contains(QStringLiteral("Source photos kept")), logEnd.contains("photos kept"));
    for (const QString &file : core.WrittenFiles())
        QCOMPARE(QFileInfo::exists(QFileInfo(file).absolutePath()), keepOnDisk);
    CListImages::instance()->Clear();
    SetPhotoReadHook({});
}

void TestUpload::traceNeverShowsPassword()
{
    QMutexLocker lock(&traceLock);
    QVERIFY(traceLines.filter(QStringLiteral("uploadUrl: ")).size() > 0);
    for (const QString &line : std::as_const(traceLines))
        QVERIFY2(!line.contains(PlainPassword), qPrintable(line));
}

QUENDRASIL_TEST_MAIN_WITH(TestUpload, QCoreApplication, InitializeImageEngine)
#include "tst_upload.moc"
