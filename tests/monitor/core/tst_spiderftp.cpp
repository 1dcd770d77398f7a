/*
 * Qt Test cases for CSpiderFTP, a walker that lists remote folders over FTP or SFTP, compares file
 * sizes between passes and downloads chosen files. A message handler copies every Qt message into
 * a mutex-guarded list, and the tests read the walker's per-folder trace lines from that list to
 * check folder order, downloads and errors. initTestCase starts one shared FTP server. init clears
 * the trace before each test and skips the tests that need that server when it failed to start.
 * Most tests write files under the server root, call ScanDirectory in ListSizes, KeepStable or
 * Download mode, then check FirstPassPaths, StableFiles, Downloaded and the files written below a
 * temporary folder.
 */
#include "TestFiles.h"
#include "TestMain.h"

#include "CurlSetup.h"
#include "SpiderFTP.h"
#include "TestServers.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QMutex>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QThread>

#include <sys/types.h>

#include <atomic>
#include <csignal>

namespace {

// Every connection in this suite is made to this loopback address.
const QString Host = QStringLiteral("127.0.0.1");
// Marker that precedes each per-folder trace detail; FolderDetails keeps only the text after it.
const QString FolderTrace = QStringLiteral("CSpiderFTP::ProcessNextFolder. ");

// Guards traceLines, which scan threads started with QThread::create may append to while the test
// thread reads it.
QMutex traceLock;
QStringList traceLines;
// The handler that was installed before initTestCase; messages are still passed to it, and
// cleanupTestCase puts it back.
QtMessageHandler previousHandler = nullptr;

// Records every message whatever its type, then forwards it; the inner scope releases the lock
// before forwarding, so the previous handler never runs while holding traceLock.
void CaptureTrace(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    {
        QMutexLocker lock(&traceLock);
        traceLines.append(message);
    }
    if (previousHandler)
        previousHandler(type, context, message);
}

// Run by init before every test function and row, and inside tests that need one scan's trace on
// its own.
void ClearTrace()
{
    QMutexLocker lock(&traceLock);
    traceLines.clear();
}

// The details of the walker's per-folder trace lines, in order.
QStringList FolderDetails()
{
    QMutexLocker lock(&traceLock);
    QStringList details;
    for (const QString &line : std::as_const(traceLines)) {
        // indexOf rather than startsWith, so any prefix in front of the marker is ignored; for
        // "... CSpiderFTP::ProcessNextFolder. /tree/a/" the detail is "/tree/a/".
        const qsizetype at = line.indexOf(FolderTrace);
        if (at >= 0)
            details.append(line.mid(at + FolderTrace.size()));
    }
    return details;
}

// Keeps only details that begin with '/', which are folder paths, and drops details such as
// "Downloading ..." and "error: ...".
QStringList ListedFolders()
{
    QStringList folders;
    for (const QString &detail : FolderDetails())
        if (detail.startsWith(QLatin1Char('/')))
            folders.append(detail);
    return folders;
}

// Takes its list by value and returns a sorted copy, so a comparison does not depend on the order
// in which the walk visited entries of the same level.
QStringList Sorted(QStringList list)
{
    list.sort();
    return list;
}

// The pid of the pyftpdlib process that listens on `port`, found by its command line.
pid_t FtpServerPid(quint16 port)
{
    // Reads the Linux /proc tree; each numeric directory name there is a process id.
    const QStringList entries = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs);
    for (const QString &entry : entries) {
        bool number = false;
        // Entries that are not numbers, such as "self", are skipped.
        const int pid = entry.toInt(&number);
        if (!number)
            continue;
        QFile file(QStringLiteral("/proc/%1/cmdline").arg(pid));
        // A process can exit between the listing and this open; such entries are skipped.
        if (!file.open(QIODevice::ReadOnly))
            continue;
        // cmdline holds the arguments separated by NUL bytes, so each list item is one whole
        // argument and indexOf("-p") matches only an exact "-p".
        const QList<QByteArray> arguments = file.readAll().split('\0');
        const qsizetype at = arguments.indexOf("-p");
        // "pyftpdlib" must be an argument of its own, and the argument after "-p" must be the port
        // in decimal; for port 2121 that argument is "2121".
        if (arguments.contains("pyftpdlib") && at >= 0 && at + 1 < arguments.size()
            && arguments.at(at + 1) == QByteArray::number(port))
            return pid;
    }
    // 0 means no match; the caller requires a pid above 0.
    return 0;
}

} // namespace

// QtTest runs the private slots in the order they are declared; each _data slot supplies rows to
// the slot of the same name, and init runs before every test function and every row.
class TestSpiderFtp : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void parseListLine_data();
    void parseListLine();
    void stableOnlyWhenSizeHolds();
    void subfoldersBreadthFirst();
    void mask_data();
    void mask();
    void namesNeedingEscapes();
    void downloadsOnlyListedFiles();
    void failedDownloadsLeaveNothing();
    void bigFileAndBrokenTransfer();
    void sftpModes();
    void failuresAreTracedNotHung_data();
    void failuresAreTracedNotHung();
    void stopEndsTransfers_data();
    void stopEndsTransfers();
    void stopBetweenFilesAndFolders();
    void noHandlesAfterCleanup(); // last: tears libcurl down

private:
    // Maps an absolute remote path such as "/stable/a.jpg" to a file on disk below the server
    // root, so tests create files the server will then list.
    QString ServerPath(const QString &remote) const { return m_ftp.Root() + remote; }
    // Runs a plain FTP walk against the shared server. QVERIFY inside a helper records the failure
    // and returns only from the helper, so the calling test goes on checking.
    void Scan(CSpiderFTP &walker, const QString &folder, EScanMode mode, bool subfolders = true,
        const QString &mask = QStringLiteral("*.*"), const QStringList &list = {},
        const QString &local = QString());

    CTestFtpServer m_ftp;
    // The message returned by m_ftp.Start(); empty when the server started.
    QString m_ftpProblem;
    // Holds every local download target; each test writes into a subfolder of its own name.
    QTemporaryDir m_local;
};

void TestSpiderFtp::initTestCase()
{
    // Installed before the server starts, so messages printed while it starts are captured as
    // well.
    previousHandler = qInstallMessageHandler(CaptureTrace);
    QVERIFY(m_local.isValid());
    // A failure here does not stop the case; init skips only the tests that need this server.
    m_ftpProblem = m_ftp.Start();
}

void TestSpiderFtp::init()
{
    ClearTrace();
    const QString name = QString::fromLatin1(QTest::currentTestFunction());
    // parseListLine needs no server and sftpModes starts its own. noHandlesAfterCleanup expects
    // ScanDirectory to fail whatever the server's state, so those three still run when the FTP
    // server could not start.
    if (name != QLatin1String("parseListLine") && name != QLatin1String("sftpModes")
        && name != QLatin1String("noHandlesAfterCleanup") && !m_ftpProblem.isEmpty())
        QSKIP(qPrintable(m_ftpProblem));
}

void TestSpiderFtp::cleanupTestCase()
{
    m_ftp.Stop();
    qInstallMessageHandler(previousHandler);
}

void TestSpiderFtp::Scan(CSpiderFTP &walker, const QString &folder, EScanMode mode, bool subfolders,
    const QString &mask, const QStringList &list, const QString &local)
{
    // The false argument is the SFTP flag; sftpModes passes true in the same place.
    QVERIFY(walker.ScanDirectory(Host, CTestFtpServer::User, CTestFtpServer::Password, folder,
        m_ftp.Port(), false, mode, subfolders, mask, list, local));
}

// Each row is one "ls -l" style listing line together with the fields it should give, or valid
// false when the line must be rejected.
void TestSpiderFtp::parseListLine_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("links");
    QTest::addColumn<QString>("owner");
    QTest::addColumn<QString>("group");
    QTest::addColumn<qint64>("size");
    QTest::addColumn<QString>("date");
    QTest::addColumn<QString>("name");

    QTest::newRow("padded columns")
        << "-rw-r--r--    1 ftp      ftp        123456 Jan 01 12:00 photo 1.jpg" << true << "-" << 1
        << "ftp"
        << "ftp" << qint64(123456) << "Jan 01 12:00"
        << "photo 1.jpg";
    // The two blanks before the year are expected to collapse into one in Date.
    QTest::newRow("folder with a year")
        << "drwxr-xr-x    3 ftp      ftp          4096 Mar 15  2023 holiday" << true << "d" << 3
        << "ftp"
        << "ftp" << qint64(4096) << "Mar 15 2023"
        << "holiday";
    // For a link the name stops before " -> target".
    QTest::newRow("link loses its target")
        << "lrwxrwxrwx    1 ftp      ftp            10 Jan 01 12:00 latest.jpg -> 2023/a.jpg"
        << true << "l" << 1 << "ftp"
        << "ftp" << qint64(10) << "Jan 01 12:00"
        << "latest.jpg";
    // A double blank inside the name is kept, so only the columns before the name are split on
    // blanks.
    QTest::newRow("single blanks") << "-rw-r--r-- 1 owner group 2048 Feb 3 09:15 two  blanks.jpg"
                                   << true << "-" << 1 << "owner"
                                   << "group" << qint64(2048) << "Feb 3 09:15"
                                   << "two  blanks.jpg";
    // sftp-server pads names to eight characters, so a longer owner is one blank from its group.
    QTest::newRow("long owner, padded day")
        << "-rw-r--r--    1 qdsftp12345 qdsftp12345      123 Jan  1 12:00 a b 7.jpg" << true << "-"
        << 1 << "qdsftp12345"
        << "qdsftp12345" << qint64(123) << "Jan 1 12:00"
        << "a b 7.jpg";
    // An owner that contains a blank is still expected whole, so owner and group cannot come from
    // a plain split on whitespace.
    QTest::newRow("owner with a blank")
        << "-rw-r--r--    2 Domain Users  staff        77 Jan 01 12:00 x.jpg" << true << "-" << 2
        << "Domain Users"
        << "staff" << qint64(77) << "Jan 01 12:00"
        << "x.jpg";
    QTest::newRow("numeric owner, digits in the name")
        << "-rw-r--r--    1 1000     1000            5 Jan 01 12:00 2024 05.jpg" << true << "-" << 1
        << "1000"
        << "1000" << qint64(5) << "Jan 01 12:00"
        << "2024 05.jpg";
    // 3221225472 is 3 × 2^30, too large for a signed 32-bit size.
    QTest::newRow("3 GB") << "-rw-r--r--    1 ftp      ftp      3221225472 Jan 01 12:00 big.tif"
                          << true << "-" << 1 << "ftp"
                          << "ftp" << qint64(3221225472LL) << "Jan 01 12:00"
                          << "big.tif";
    // "total N" summary lines yield no entry whatever the number's length.
    QTest::newRow("summary line") << "total 12" << false << "" << 0 << ""
                                  << "" << qint64(0) << ""
                                  << "";
    QTest::newRow("long summary line") << "total 123456789012" << false << "" << 0 << ""
                                       << "" << qint64(0) << ""
                                       << "";
    QTest::newRow("blank line") << "" << false << "" << 0 << ""
                                << "" << qint64(0) << ""
                                << "";
    // A line that ends after the date has no name and is rejected; the next row ends inside the
    // size.
    QTest::newRow("cut after the date")
        << "-rw-r--r--    1 ftp      ftp        123456 Jan 01 12:00" << false << "" << 0 << ""
        << "" << qint64(0) << ""
        << "";
    QTest::newRow("cut in the size")
        << "-rw-r--r--    1 ftp      ftp        12" << false << "" << 0 << ""
        << "" << qint64(0) << ""
        << "";
}

// The row's line sits between two valid lines: 3 entries come back when it parses and 2 when it
// does not, and the first and last names show that its neighbours were still read.
void TestSpiderFtp::parseListLine()
{
    QFETCH(QString, line);
    QFETCH(bool, valid);
    // Lines that lack columns are skipped; the lines around them are still read.
    const QString before = QStringLiteral("-rw-r--r--    1 ftp ftp 1 Jan 01 12:00 before.jpg");
    const QString after = QStringLiteral("-rw-r--r--    1 ftp ftp 2 Jan 01 12:00 after.jpg");
    const QList<SFTPEntry> entries = CSpiderFTP::ParseListLine({ before, line, after });
    QCOMPARE(entries.size(), valid ? 3 : 2);
    QCOMPARE(entries.first().Name, QStringLiteral("before.jpg"));
    QCOMPARE(entries.last().Name, QStringLiteral("after.jpg"));
    if (!valid)
        return;
    const SFTPEntry &entry = entries.at(1);
    // Kind is a single character, wrapped in a QString so it compares with the string column.
    QTEST(QString(entry.Kind), "kind");
    // Permissions are the nine characters after the kind character; "-rw-r--r--" gives
    // "rw-r--r--".
    QCOMPARE(entry.Permissions, line.mid(1, 9));
    QTEST(int(entry.LinkCount), "links");
    QTEST(entry.Owner, "owner");
    QTEST(entry.Group, "group");
    QTEST(entry.Size, "size");
    QTEST(entry.Date, "date");
    QTEST(entry.Name, "name");
}

void TestSpiderFtp::stableOnlyWhenSizeHolds()
{
    QVERIFY(WriteFile(ServerPath(QStringLiteral("/stable/steady.jpg")), QByteArray(100, 'a')));
    QVERIFY(WriteFile(ServerPath(QStringLiteral("/stable/growing.jpg")), QByteArray(100, 'b')));
    CSpiderFTP walker;
    // The first pass records both paths at 100 bytes each and marks nothing stable yet.
    Scan(walker, QStringLiteral("/stable/"), EScanMode::ListSizes);
    QCOMPARE(walker.FirstPassPaths.size(), 2);
    QCOMPARE(walker.FirstPassSizes.size(), 2);
    for (qsizetype i = 0; i < 2; ++i)
        QCOMPARE(walker.FirstPassSizes.at(i), qint64(100));
    QVERIFY(walker.StableFiles.isEmpty());

    // growing.jpg doubles and new.jpg appears between the passes; only steady.jpg keeps its
    // first-pass size, and new.jpg has no first-pass size at all.
    QVERIFY(WriteFile(ServerPath(QStringLiteral("/stable/growing.jpg")), QByteArray(200, 'b')));
    QVERIFY(WriteFile(ServerPath(QStringLiteral("/stable/new.jpg")), QByteArray(100, 'c')));
    Scan(walker, QStringLiteral("/stable/"), EScanMode::KeepStable);
    QCOMPARE(walker.StableFiles, QStringList { QStringLiteral("/stable/steady.jpg") });
    QCOMPARE(walker.FirstPassPaths.size(), 2); // KeepStable records nothing of its own

    // A walker with no first pass of its own finds nothing stable.
    CSpiderFTP fresh;
    Scan(fresh, QStringLiteral("/stable/"), EScanMode::KeepStable);
    QVERIFY(fresh.StableFiles.isEmpty());
}

void TestSpiderFtp::subfoldersBreadthFirst()
{
    for (const char *file :
        { "top.jpg", "a/one.jpg", "b/two.jpg", "a/deep/three.jpg", "b/deeper/four.jpg" })
        QVERIFY(WriteFile(ServerPath(QStringLiteral("/tree/") + QLatin1String(file)), "x"));

    CSpiderFTP flat;
    // With subfolders off, only the start folder is listed and only its own file is recorded.
    Scan(flat, QStringLiteral("/tree/"), EScanMode::ListSizes, false);
    QCOMPARE(flat.FirstPassPaths, QStringList { QStringLiteral("/tree/top.jpg") });
    QCOMPARE(ListedFolders(), QStringList { QStringLiteral("/tree/") });

    ClearTrace();
    CSpiderFTP deep;
    Scan(deep, QStringLiteral("/tree/"), EScanMode::ListSizes, true);
    const QStringList folders = ListedFolders();
    QCOMPARE(folders.size(), 5);
    QCOMPARE(folders.at(0), QStringLiteral("/tree/"));
    // Both second-level folders come before either third-level one, in matching order.
    QCOMPARE(Sorted(folders.mid(1, 2)),
        (QStringList { QStringLiteral("/tree/a/"), QStringLiteral("/tree/b/") }));
    // For i = 1 and 2, folder i + 2 must lie inside folder i; if the walk lists /tree/b/ before
    // /tree/a/, then /tree/b/deeper/ must come before /tree/a/deep/.
    for (int i = 1; i <= 2; ++i)
        QVERIFY2(folders.at(i + 2).startsWith(folders.at(i)), qPrintable(folders.join(u' ')));
    QCOMPARE(Sorted(deep.FirstPassPaths),
        (QStringList { QStringLiteral("/tree/a/deep/three.jpg"), QStringLiteral("/tree/a/one.jpg"),
            QStringLiteral("/tree/b/deeper/four.jpg"), QStringLiteral("/tree/b/two.jpg"),
            QStringLiteral("/tree/top.jpg") }));
}

// Matching ignores case; "*.*" and "*" take every file, including the dotless "JPG", which "*.JPG"
// also takes while "d.jpeg" is left out.
void TestSpiderFtp::mask_data()
{
    QTest::addColumn<QString>("mask");
    QTest::addColumn<QStringList>("expected");
    const QStringList all { "JPG", "a.jpg", "b.JPG", "c.Jpg", "d.jpeg", "e.png" };
    QTest::newRow("*.JPG any case, not JPEG")
        << "*.JPG" << QStringList { "JPG", "a.jpg", "b.JPG", "c.Jpg" };
    QTest::newRow("*.*") << "*.*" << all;
    QTest::newRow("*") << "*" << all;
    QTest::newRow("*.jpeg") << "*.jpeg" << QStringList { "d.jpeg" };
    QTest::newRow("*.tif") << "*.tif" << QStringList();
}

void TestSpiderFtp::mask()
{
    QFETCH(QString, mask);
    QFETCH(QStringList, expected);
    for (const char *file : { "JPG", "a.jpg", "b.JPG", "c.Jpg", "d.jpeg", "e.png" })
        QVERIFY(WriteFile(ServerPath(QStringLiteral("/mask/") + QLatin1String(file)), "x"));
    CSpiderFTP walker;
    Scan(walker, QStringLiteral("/mask/"), EScanMode::ListSizes, false, mask);
    QStringList names;
    for (const QString &path : std::as_const(walker.FirstPassPaths))
        names.append(path.mid(6));
    QCOMPARE(Sorted(names), expected);
}

void TestSpiderFtp::namesNeedingEscapes()
{
    // The folder and file names hold a blank, '#', '?', '%' and non-ASCII letters.
    const QString folder = QStringLiteral("/esc/a #1/Ça? 50%/");
    const QString file = folder + QStringLiteral("ü b#.jpg");
    const QByteArray bytes(5000, 'q');
    QVERIFY(WriteFile(ServerPath(file), bytes));

    // Listed as a start folder of its own and as a subfolder.
    CSpiderFTP direct;
    // The same file must be found whether its folder is the start folder or reached as a
    // subfolder.
    Scan(direct, folder, EScanMode::ListSizes, false);
    QCOMPARE(direct.FirstPassPaths, QStringList { file });
    CSpiderFTP walker;
    Scan(walker, QStringLiteral("/esc/"), EScanMode::ListSizes);
    QCOMPARE(walker.FirstPassPaths, QStringList { file });

    ClearTrace();
    const QString local = m_local.filePath(QStringLiteral("esc"));
    Scan(walker, QStringLiteral("/esc/"), EScanMode::Download, true, QStringLiteral("*.jpg"),
        { file }, local);
    QCOMPARE(walker.Downloaded, QStringList { file });
    // The download recreates the whole remote path below the local folder.
    QCOMPARE(ReadFile(local + file), bytes);
    const QStringList details = FolderDetails();
    // The traced URL percent-encodes each path segment and keeps the slashes; "a #1" becomes
    // "a%20%231" and "Ç" becomes its UTF-8 bytes "%C3%87".
    QVERIFY(details.contains(QStringLiteral("Downloading ftp://127.0.0.1/esc/a%20%231/"
                                            "%C3%87a%3F%2050%25/%C3%BC%20b%23.jpg")));
}

void TestSpiderFtp::downloadsOnlyListedFiles()
{
    const QByteArray keep(70000, 'k');
    const QByteArray deep(3000, 'd');
    QVERIFY(WriteFile(ServerPath(QStringLiteral("/dl/keep.jpg")), keep));
    QVERIFY(WriteFile(ServerPath(QStringLiteral("/dl/skip.jpg")), "s"));
    QVERIFY(WriteFile(ServerPath(QStringLiteral("/dl/empty.jpg")), QByteArray()));
    QVERIFY(WriteFile(ServerPath(QStringLiteral("/dl/sub/deep.jpg")), deep));
    const QString local = m_local.filePath(QStringLiteral("dl"));
    // The list names a file that is not on the server (gone.jpg) and leaves out skip.jpg, which is
    // on it.
    const QStringList list { QStringLiteral("/dl/keep.jpg"), QStringLiteral("/dl/empty.jpg"),
        QStringLiteral("/dl/sub/deep.jpg"), QStringLiteral("/dl/gone.jpg") };

    CSpiderFTP walker;
    Scan(walker, QStringLiteral("/dl/"), EScanMode::Download, true, QStringLiteral("*.jpg"), list,
        local);
    QCOMPARE(Sorted(walker.Downloaded),
        (QStringList { QStringLiteral("/dl/empty.jpg"), QStringLiteral("/dl/keep.jpg"),
            QStringLiteral("/dl/sub/deep.jpg") }));
    QCOMPARE(ReadFile(local + QStringLiteral("/dl/keep.jpg")), keep);
    QCOMPARE(ReadFile(local + QStringLiteral("/dl/sub/deep.jpg")), deep);
    // A zero-byte file on the list is still downloaded, as an empty local file.
    QVERIFY(QFileInfo(local + QStringLiteral("/dl/empty.jpg")).isFile());
    QCOMPARE(ReadFile(local + QStringLiteral("/dl/empty.jpg")), QByteArray());
    QVERIFY(!QFile::exists(local + QStringLiteral("/dl/skip.jpg")));
    QVERIFY(!QFile::exists(local + QStringLiteral("/dl/gone.jpg")));
    // A Download walk records nothing in FirstPassPaths or StableFiles.
    QVERIFY(walker.FirstPassPaths.isEmpty() && walker.StableFiles.isEmpty());

    // Without a local folder nothing is written, least of all at the root of the disk.
    CSpiderFTP nowhere;
    Scan(nowhere, QStringLiteral("/dl/"), EScanMode::Download, true, QStringLiteral("*.jpg"), list,
        QString());
    QVERIFY(nowhere.Downloaded.isEmpty());
    // An absolute path: nothing named /dl may appear at the disk root.
    QVERIFY(!QFile::exists(QStringLiteral("/dl")));
}

void TestSpiderFtp::failedDownloadsLeaveNothing()
{
    QVERIFY(WriteFile(ServerPath(QStringLiteral("/bad/fine.jpg")), "fine"));
    // Listed as a link, but the server cannot open it.
    QVERIFY(QFile::link(ServerPath(QStringLiteral("/bad/nowhere")),
        ServerPath(QStringLiteral("/bad/dangling.jpg"))));
    // The local subfolder cannot be made: a file holds its name.
    QVERIFY(WriteFile(ServerPath(QStringLiteral("/bad/sub/blocked.jpg")), "blocked"));
    const QString local = m_local.filePath(QStringLiteral("bad"));
    // A plain file named like the local subfolder means that folder cannot be created.
    QVERIFY(WriteFile(local + QStringLiteral("/bad/sub"), "in the way"));

    CSpiderFTP walker;
    Scan(walker, QStringLiteral("/bad/"), EScanMode::Download, true, QStringLiteral("*.jpg"),
        { QStringLiteral("/bad/fine.jpg"), QStringLiteral("/bad/dangling.jpg"),
            QStringLiteral("/bad/sub/blocked.jpg") },
        local);
    QCOMPARE(walker.Downloaded, QStringList { QStringLiteral("/bad/fine.jpg") });
    QCOMPARE(ReadFile(local + QStringLiteral("/bad/fine.jpg")), QByteArray("fine"));
    QVERIFY(!QFile::exists(local + QStringLiteral("/bad/dangling.jpg")));
    // The dangling link and the blocked subfolder each give one "error: " trace line, and fine.jpg
    // is still downloaded.
    QCOMPARE(FolderDetails().filter(QStringLiteral("error: ")).size(), 2);
}

// A file beyond 32-bit sizes is recorded whole; a download cut off by the server dying is
// removed, not kept as a photo.
void TestSpiderFtp::bigFileAndBrokenTransfer()
{
    // A server of its own, because this test kills it.
    CTestFtpServer server;
    const QString problem = server.Start();
    if (!problem.isEmpty())
        QSKIP(qPrintable(problem));
    // The pid is needed to SIGKILL the server during the transfer.
    const pid_t serverPid = FtpServerPid(server.Port());
    QVERIFY(serverPid > 0);
    // 3LL << 30 is 3221225472 bytes, past the 32-bit range.
    constexpr qint64 size = 3LL << 30; // sparse: takes no disk on the server side
    QFile big(server.Root() + QStringLiteral("/big.tif"));
    QVERIFY(big.open(QIODevice::WriteOnly) && big.resize(size));
    big.close();

    CSpiderFTP walker;
    QVERIFY(walker.ScanDirectory(Host, CTestFtpServer::User, CTestFtpServer::Password,
        QStringLiteral("/"), server.Port(), false, EScanMode::ListSizes, false,
        QStringLiteral("*.tif"), {}, {}));
    QCOMPARE(walker.FirstPassPaths, QStringList { QStringLiteral("/big.tif") });
    QCOMPARE(walker.FirstPassSizes, QList<qint64> { size });

    const QString local = m_local.filePath(QStringLiteral("broken"));
    bool made = false;
    // The download runs on its own thread so the test thread can watch for bytes arriving and kill
    // the server.
    QThread *scan = QThread::create([&] {
        made = walker.ScanDirectory(Host, CTestFtpServer::User, CTestFtpServer::Password,
            QStringLiteral("/"), server.Port(), false, EScanMode::Download, false,
            QStringLiteral("*"), { QStringLiteral("/big.tif") }, local);
    });
    // On every exit, QVERIFY failures included, the server is killed and the thread joined before
    // walker, local and server, which the lambda captures by reference, go out of scope.
    const auto stop = qScopeGuard([&] {
        ::kill(serverPid, SIGKILL);
        scan->wait();
        delete scan;
    });
    scan->start();
    // The server dies as soon as the first bytes have landed.
    QDeadlineTimer deadline(60000);
    // Polls every 200 microseconds for up to 60 seconds, and stops early if the walk finishes
    // first.
    while (!BytesLandedBelow(local) && !deadline.hasExpired() && !scan->isFinished())
        QThread::usleep(200);
    ::kill(serverPid, SIGKILL);
    QVERIFY(scan->wait(60000));
    // ScanDirectory still returns true after the broken transfer; nothing counts as downloaded, no
    // file is left, and the local folder itself remains.
    QVERIFY(made);
    QVERIFY(walker.Downloaded.isEmpty());
    QCOMPARE(FilesBelow(local), QStringList());
    QVERIFY(QFileInfo(local).isDir());
}

void TestSpiderFtp::sftpModes()
{
    CTestSshServer ssh;
    const QString problem = ssh.Start();
    if (!problem.isEmpty())
        QSKIP(qPrintable(problem));
    const QString root = ssh.MakeWritableFolder(QStringLiteral("walk"));
    QVERIFY(!root.isEmpty());
    const QString folder = root + QLatin1Char('/');
    QVERIFY(WriteFile(folder + QStringLiteral("a.jpg"), QByteArray(100, 'a')));
    QVERIFY(WriteFile(folder + QStringLiteral("sub dir/b.jpg"), QByteArray(300, 'b')));
    QVERIFY(WriteFile(folder + QStringLiteral("sub dir/c.jpg"), QByteArray(300, 'c')));
    // Every SFTP walk here uses the mask "*.JPG" and includes subfolders; the files are lower-case
    // .jpg, so matching must ignore case.
    const auto scan = [&](CSpiderFTP &walker, EScanMode mode, const QStringList &list = {},
                          const QString &local = QString()) {
        return walker.ScanDirectory(Host, ssh.User(), ssh.Password(), folder, ssh.Port(), true,
            mode, true, QStringLiteral("*.JPG"), list, local);
    };

    CSpiderFTP walker;
    QVERIFY(scan(walker, EScanMode::ListSizes));
    QCOMPARE(Sorted(walker.FirstPassPaths),
        (QStringList { folder + QStringLiteral("a.jpg"), folder + QStringLiteral("sub dir/b.jpg"),
            folder + QStringLiteral("sub dir/c.jpg") }));
    // "." and ".." are listed by SFTP servers but never walked into.
    QCOMPARE(ListedFolders(), (QStringList { folder, folder + QStringLiteral("sub dir/") }));
    // The walker's handles check the server's key: it is remembered on first use.
    QFile knownHosts(KnownHostsPath());
    QVERIFY(knownHosts.open(QIODevice::ReadOnly));
    QVERIFY(knownHosts.readAll().startsWith("127.0.0.1 "));

    // c.jpg grows by one byte between the passes, so KeepStable drops it.
    QVERIFY(WriteFile(folder + QStringLiteral("sub dir/c.jpg"), QByteArray(301, 'c')));
    QVERIFY(scan(walker, EScanMode::KeepStable));
    QCOMPARE(Sorted(walker.StableFiles),
        (QStringList {
            folder + QStringLiteral("a.jpg"), folder + QStringLiteral("sub dir/b.jpg") }));

    const QString local = m_local.filePath(QStringLiteral("sftp"));
    // Downloads exactly the stable list, so c.jpg must not appear locally.
    QVERIFY(scan(walker, EScanMode::Download, walker.StableFiles, local));
    QCOMPARE(Sorted(walker.Downloaded), Sorted(walker.StableFiles));
    QCOMPARE(ReadFile(local + folder + QStringLiteral("sub dir/b.jpg")), QByteArray(300, 'b'));
    QVERIFY(!QFile::exists(local + folder + QStringLiteral("sub dir/c.jpg")));
}

void TestSpiderFtp::failuresAreTracedNotHung_data()
{
    QTest::addColumn<bool>("sftp");
    QTest::addColumn<bool>("closedPort");
    // A wrong password on the live server, and a closed port for FTP and for SFTP.
    QTest::newRow("FTP, wrong password") << false << false;
    QTest::newRow("FTP, closed port") << false << true;
    QTest::newRow("SFTP, closed port") << true << true;
}

void TestSpiderFtp::failuresAreTracedNotHung()
{
    QFETCH(bool, sftp);
    QFETCH(bool, closedPort);
    QVERIFY(WriteFile(ServerPath(QStringLiteral("/fail/a.jpg")), "a"));
    CSpiderFTP walker;
    // A closed-port row keeps the right password and takes its port from FreeLoopbackPort(). The
    // walk still returns true, lists nothing and traces exactly one error.
    QVERIFY(walker.ScanDirectory(Host, CTestFtpServer::User,
        closedPort ? CTestFtpServer::Password : QStringLiteral("wrong"), QStringLiteral("/fail/"),
        closedPort ? FreeLoopbackPort() : m_ftp.Port(), sftp, EScanMode::ListSizes, true,
        QStringLiteral("*.*"), {}, QString()));
    QVERIFY(walker.FirstPassPaths.isEmpty());
    const QStringList errors = FolderDetails().filter(QStringLiteral("error: "));
    QCOMPARE(errors.size(), 1);
    QVERIFY2(errors.first().startsWith(QStringLiteral("error: ")), qPrintable(errors.first()));
}

void TestSpiderFtp::stopEndsTransfers_data()
{
    QTest::addColumn<bool>("download");
    QTest::newRow("download from a slow server") << true;
    QTest::newRow("listing on a server that never answers") << false;
}

// A stop cuts off a transfer that the server would keep going for minutes (a download) or up
// to the listing's time-out (a silent server), and leaves no partial photo.
void TestSpiderFtp::stopEndsTransfers()
{
    QFETCH(bool, download);
    CTestStallingServer server;
    const QString problem = server.Start(download, QStringLiteral("/big.jpg"));
    if (!problem.isEmpty())
        QSKIP(qPrintable(problem));

    const QString local = m_local.filePath(QStringLiteral("stopped"));
    // Atomic because the scan thread reads it through StopRequested while the test thread writes
    // it.
    std::atomic<bool> stop { false };
    CSpiderFTP walker;
    walker.StopRequested = [&stop] { return stop.load(); };
    bool made = false;
    QThread *scan = QThread::create([&] {
        made = walker.ScanDirectory(Host, CTestFtpServer::User, CTestFtpServer::Password,
            QStringLiteral("/"), server.Port(), false,
            download ? EScanMode::Download : EScanMode::ListSizes, false, QStringLiteral("*"),
            { QStringLiteral("/big.jpg") }, local);
    });
    // Sets the stop and joins the thread on every exit, so the thread never outlives the captured
    // locals.
    const auto end = qScopeGuard([&] {
        stop = true;
        scan->wait();
        delete scan;
    });
    scan->start();
    // The stop is set only after the server reports that the transfer has begun, so it lands in
    // the middle of a transfer.
    QTRY_VERIFY(server.Begun(local));
    stop = true;
    QVERIFY(scan->wait(EventTimeoutMs));
    QVERIFY(made);
    QVERIFY(walker.Stopped);
    QVERIFY(walker.Downloaded.isEmpty() && walker.FirstPassPaths.isEmpty());
    QCOMPARE(FilesBelow(local), QStringList());
    const QStringList errors = FolderDetails().filter(QStringLiteral("error: "));
    // The only error is curl's text for CURLE_ABORTED_BY_CALLBACK: the transfer ended because a
    // curl callback aborted it, not through a time-out.
    QCOMPARE(errors,
        QStringList { QStringLiteral("error: ")
            + QString::fromUtf8(curl_easy_strerror(CURLE_ABORTED_BY_CALLBACK)) });
    // The server must also see its connection cut.
    QTRY_VERIFY(server.CutOff());
}

void TestSpiderFtp::stopBetweenFilesAndFolders()
{
    for (const char *file : { "a.jpg", "b.jpg", "c.jpg", "sub/d.jpg" })
        QVERIFY(WriteFile(ServerPath(QStringLiteral("/between/") + QLatin1String(file)), "x"));
    const QString local = m_local.filePath(QStringLiteral("between"));
    CSpiderFTP walker;
    // Asked to stop once the first photo is whole.
    walker.StopRequested = [&walker] { return !walker.Downloaded.isEmpty(); };
    Scan(walker, QStringLiteral("/between/"), EScanMode::Download, true, QStringLiteral("*"),
        { QStringLiteral("/between/a.jpg"), QStringLiteral("/between/b.jpg"),
            QStringLiteral("/between/c.jpg"), QStringLiteral("/between/sub/d.jpg") },
        local);
    QVERIFY(walker.Stopped);
    QCOMPARE(walker.Downloaded.size(), 1);
    // FilesBelow gives full paths, so the single file is local plus its remote path.
    QCOMPARE(FilesBelow(local), QStringList { local + walker.Downloaded.first() });
    // Neither the next file nor the subfolder was begun.
    QCOMPARE(FolderDetails().filter(QStringLiteral("Downloading ")).size(), 1);
    QCOMPARE(ListedFolders(), QStringList { QStringLiteral("/between/") });
    QVERIFY(FolderDetails().filter(QStringLiteral("error: ")).isEmpty());

    // The same walker runs a whole walk again once the stop is withdrawn.
    walker.StopRequested = nullptr;
    walker.Downloaded.clear();
    Scan(walker, QStringLiteral("/between/"), EScanMode::Download, true, QStringLiteral("*"),
        { QStringLiteral("/between/sub/d.jpg") }, local);
    QVERIFY(!walker.Stopped);
    QCOMPARE(walker.Downloaded, QStringList { QStringLiteral("/between/sub/d.jpg") });
}

// Must run last: once CleanupCurl has run, ScanDirectory returns false and no folder is listed, so
// any later walk in this process would fail.
void TestSpiderFtp::noHandlesAfterCleanup()
{
    CleanupCurl();
    CSpiderFTP walker;
    QVERIFY(!walker.ScanDirectory(Host, CTestFtpServer::User, CTestFtpServer::Password,
        QStringLiteral("/"), m_ftp.Port(), false, EScanMode::ListSizes, true, QStringLiteral("*"),
        {}, QString()));
    QVERIFY(walker.FirstPassPaths.isEmpty());
    QVERIFY(ListedFolders().isEmpty());
}

QUENDRASIL_TEST_MAIN(TestSpiderFtp, QCoreApplication)
#include "tst_spiderftp.moc"
