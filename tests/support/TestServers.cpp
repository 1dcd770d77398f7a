/*
 * Starts the local servers that tests transfer against, plus the process and socket helpers they
 * use. The FTP server is pyftpdlib under python3: either its own command line, or the embedded
 * script whenever a setting departs from the defaults. The SSH server is the system sshd, with a
 * throwaway account, a configuration in a temporary folder, and optionally a python relay as its
 * SFTP subsystem. The silent server is a bare listening socket. The stalling server picks the slow
 * FTP server or the silent one. Each child process gets EndWithThisTest before it starts, and each
 * Start returns an empty string on success.
 */
#include "TestServers.h"

#include "CurlSetup.h"
#include "TestEnvironment.h"
#include "TestFiles.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTextStream>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>

namespace {

sockaddr_in LoopbackAddress(quint16 port)
{
    sockaddr_in address {};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    return address;
}

// Sends SIGTERM and allows 10 s, then falls back to QProcess::kill and a wait with no limit; a
// process that is not running is left as it is.
void EndProcess(QProcess &process)
{
    if (process.state() == QProcess::NotRunning)
        return;
    ::kill(static_cast<pid_t>(process.processId()), SIGTERM);
    if (!process.waitForFinished(10000)) {
        process.kill();
        process.waitForFinished();
    }
}

// Waits until the server listens; false when it ended first. Without an event loop QProcess
// sees a process end only inside its waits: waitForFinished is the pause.
bool WaitUntilListening(QProcess &process, quint16 port)
{
    // Each round tries one connect, then waits up to 50 ms; that wait is also where QProcess
    // notices that the server has ended.
    while (!LoopbackPortAnswers(port)) {
        if (process.state() == QProcess::NotRunning)
            return false;
        process.waitForFinished(50);
    }
    return true;
}

} // namespace

// The pid is taken in the parent, because the modifier runs in the child between fork and exec. If
// the parent died before prctl took effect, the child has a new parent, so it leaves instead of
// running unwatched.
void EndWithThisTest(QProcess &process)
{
    const pid_t test = ::getpid();
    process.setChildProcessModifier([test] {
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        // The test may have ended between the fork and the line above.
        if (::getppid() != test)
            ::_exit(1);
    });
}

// Kills and reaps the sleep, so it never outlives this object.
CIdleProcess::~CIdleProcess()
{
    m_process.kill();
    m_process.waitForFinished();
}

// Pid() stays 0 when sleep does not start, so 0 means no process.
bool CIdleProcess::Start()
{
    EndWithThisTest(m_process);
    m_process.start(QStringLiteral("sleep"), { QStringLiteral("3600") });
    m_pid = m_process.waitForStarted() ? m_process.processId() : 0;
    return m_pid > 0;
}

// The CIdleProcess is destroyed on return, which kills and reaps the sleep, so the id it hands
// back belonged to a process that has ended.
qint64 EndedProcessId()
{
    CIdleProcess ended;
    return ended.Start() ? ended.Pid() : 0;
}

// Closing the socket frees the port again, so another process may take it before the caller binds;
// CTestFtpServer::Start retries for that reason. The result is 0 when bind or getsockname fails.
quint16 FreeLoopbackPort()
{
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address = LoopbackAddress(0);
    socklen_t length = sizeof(address);
    quint16 port = 0;
    if (::bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof(address)) == 0
        && ::getsockname(fd, reinterpret_cast<sockaddr *>(&address), &length) == 0)
        port = ntohs(address.sin_port);
    ::close(fd);
    return port;
}

// A blocking connect succeeds only if something listens; the socket is closed at once, so the
// listener sees a connection that ends without data.
bool LoopbackPortAnswers(quint16 port)
{
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address = LoopbackAddress(port);
    const bool answered
        = ::connect(fd, reinterpret_cast<sockaddr *>(&address), sizeof(address)) == 0;
    ::close(fd);
    return answered;
}

// The output is merged and never read. Closing the write channel after the input lets tools such
// as chpasswd see the end of it. A start failure or a crash both give -1.
int RunTool(const QString &program, const QStringList &arguments, const QByteArray &input)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    if (!process.waitForStarted())
        return -1;
    process.write(input);
    process.closeWriteChannel();
    process.waitForFinished(60000);
    return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
}

namespace {

// pyftpdlib's own command line, with a data connection that sends at most argv[7] and takes
// at most argv[8] bytes a second (0: no limit), the renaming of argv[9], the account's rights of
// argv[10], and the listing and unanswered commands of argv[11] and argv[12] (see
// SetListingReply).
const char ThrottledFtpServer[] = R"(import errno, os, sys, time
from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.filesystems import AbstractedFS
from pyftpdlib.handlers import FTPHandler, ThrottledDTPHandler
from pyftpdlib.servers import FTPServer
port, root, user, password, first, last, limit, read_limit, renaming, perm, listing = sys.argv[1:12]
unanswered = dict(command.partition(':')[::2] for command in sys.argv[12].split())
missing = {'vsftpd': {'SIZE': '550 Could not get file size.', 'RNFR': '550 RNFR command failed.',
    'DELE': '550 Delete operation failed.'}, 'pure-ftpd': {'SIZE': "550 Can't check for file "
    "existence", 'RNFR': "550 Sorry, but that file doesn't exist"}}.get(listing, {})
class KeepingFS(AbstractedFS):
    def rename(self, src, dst):
        if os.path.exists(dst): raise OSError(errno.EEXIST, 'exists')
        return AbstractedFS.rename(self, src, dst)
names = lambda count: b''.join(b'other%05d.jpg\r\n' % i for i in range(count))
class Chunks:
    def __init__(self, chunks): self.chunks = chunks
    def more(self): return next(self.chunks, b'')
class Handler(FTPHandler):
    log_cmds_list = FTPHandler.log_cmds_list + ['NLST']
    def process_command(self, cmd, *args, **kwargs):
        if cmd in missing and not os.path.lexists(args[0]): return self.respond(missing[cmd])
        if cmd in unanswered and (cmd != 'DELE' or args[0].endswith('.part')):
            lost = unanswered.pop(cmd)
            if lost == 'drop': return self.close()  # never carried out
            if lost == 'lose': os.remove(self._rnfr); return self.close()  # not renamed
            self.respond = lambda *args, **kwargs: None  # carried out, never answered
            super().process_command(cmd, *args, **kwargs)
            return self.close() if lost == 'close' else None
        super().process_command(cmd, *args, **kwargs)
    def ftp_SIZE(self, path):
        refused = not missing and (listing != 'dots' or os.path.basename(path).startswith('.'))
        return self.respond('550 Not allowed.') if listing and refused else super().ftp_SIZE(path)
    def ftp_NLST(self, path):
        if listing in ('', 'dots') or missing: return super().ftp_NLST(path)
        chunks = {'trickle': (time.sleep(0.3) or b'x' for _ in range(100)),
                  'flood': iter(lambda: names(5000), 0), 'cut': iter([names(10000)])}
        self.push_dtp_data(Chunks(chunks.get(listing, iter([listing.encode()]))), True, cmd='NLST')
authorizer = DummyAuthorizer()
authorizer.add_user(user, password, root, perm=perm)
FTPHandler = Handler
FTPHandler.abstracted_fs = KeepingFS if renaming == '1' else AbstractedFS
ThrottledDTPHandler.write_limit = int(limit)
ThrottledDTPHandler.read_limit = int(read_limit)
FTPHandler.authorizer = authorizer
FTPHandler.dtp_handler = ThrottledDTPHandler
FTPHandler.passive_ports = list(range(int(first), int(last) + 1))
FTPServer(('127.0.0.1', int(port)), FTPHandler).serve_forever()
)";

// An SFTP subsystem in front of OpenSSH's sftp-server that carries out the first request of
// type argv[2] and, once argv[1] marks it asked, answers nothing more in its session ("held"),
// nor in a new one ("held-all"), or ends the connection ("closed").
const char HoldingSftpServer[] = R"(import os, sys, threading; from subprocess import PIPE, Popen
mark, request, lost = sys.argv[1], bytes([int(sys.argv[2])]), sys.argv[3]
if os.path.exists(mark) and lost == 'held-all': sys.stdin.buffer.read(); sys.exit()
server = Popen(['/usr/lib/openssh/sftp-server'], stdin=PIPE, stdout=PIPE)
asked = threading.Event()
def relay():
    while len(head := sys.stdin.buffer.read(4)) == 4:
        body = sys.stdin.buffer.read(int.from_bytes(head, 'big'))
        if body[:1] == request and not os.path.exists(mark): open(mark, 'w').close(); asked.set()
        server.stdin.write(head + body); server.stdin.flush()
    server.stdin.close()
threading.Thread(target=relay, daemon=True).start()
while (answer := os.read(server.stdout.fileno(), 65536)) and not asked.is_set():
    sys.stdout.buffer.write(answer); sys.stdout.buffer.flush()
if lost == 'closed': os.kill(os.getppid(), 9); os._exit(0)  # the session's sshd: the connection
while os.read(server.stdout.fileno(), 65536): pass
)";

// One log per port, under TMPDIR, so servers on different ports never share a log file.
QString LogPath(quint16 port)
{
    return QDir::tempPath() + QStringLiteral("/pyftpdlib-%1.log").arg(port);
}

} // namespace

// The same account name and password serve FTP, and CTestSshServer::Password returns this password
// too.
const QString CTestFtpServer::User = QStringLiteral("photos");
const QString CTestFtpServer::Password = QStringLiteral("S3cr#t-pa55word");

CTestFtpServer::~CTestFtpServer()
{
    Stop();
}

// Returns empty at once if the server already runs; otherwise it tries up to five fresh ports.
QString CTestFtpServer::Start()
{
    if (m_server.state() != QProcess::NotRunning)
        return QString();
    if (!m_root.isValid())
        return QStringLiteral("cannot make the FTP server's folder");
    if (!QFile::exists(QStringLiteral("/usr/bin/python3")))
        return QStringLiteral("/usr/bin/python3 is missing: cannot start the FTP test server");
    // A port free a moment ago may be taken meanwhile (another server's passive port): the
    // server then ends, and another port is tried.
    QString log;
    for (int attempt = 0; attempt < 5; ++attempt) {
        m_port = FreeLoopbackPort();
        if (m_port == 0)
            return QStringLiteral("no free port");
        // Passive ports from a range of their own so parallel test runs do not meet.
        const int passiveStart = 40000 + QRandomGenerator::global()->bounded(200) * 100;
        // Set again on each attempt, because each start forks anew.
        EndWithThisTest(m_server);
        log = LogPath(m_port);
        // Standard output truncates the port's log and standard error appends to it, so each
        // attempt starts a fresh log, and Log sees both streams.
        m_server.setStandardOutputFile(log);
        m_server.setStandardErrorFile(log, QIODevice::Append);
        // These are pyftpdlib's permission letters: removing 'f' takes away renaming, 'm' folder
        // making and 'l' listing.
        QString rights = QStringLiteral("elradfmwMT");
        if (m_renaming == ERenaming::Refused)
            rights.remove(QLatin1Char('f'));
        if (!m_makesFolders)
            rights.remove(QLatin1Char('m'));
        if (!m_lists)
            rights.remove(QLatin1Char('l'));
        // Any non-default setting needs the script. Its sys.argv[1:13] follows this argument
        // order, and int(m_renaming) is 1 only for KeepsTarget, the only value the script checks;
        // Refused works through the rights instead. Otherwise pyftpdlib's own command line runs,
        // with -w for write access.
        if (m_sendLimit > 0 || m_receiveLimit > 0 || m_renaming != ERenaming::Replaces
            || !m_makesFolders || !m_lists || !m_listingReply.isEmpty() || !m_unanswered.isEmpty())
            m_server.start(QStringLiteral("/usr/bin/python3"),
                { QStringLiteral("-c"), QString::fromLatin1(ThrottledFtpServer),
                    QString::number(m_port), m_root.path(), User, Password,
                    QString::number(passiveStart), QString::number(passiveStart + 99),
                    QString::number(m_sendLimit), QString::number(m_receiveLimit),
                    QString::number(int(m_renaming)), rights, QString::fromUtf8(m_listingReply),
                    QString::fromUtf8(m_unanswered) });
        else
            m_server.start(QStringLiteral("/usr/bin/python3"),
                { QStringLiteral("-m"), QStringLiteral("pyftpdlib"), QStringLiteral("-i"),
                    QStringLiteral("127.0.0.1"), QStringLiteral("-p"), QString::number(m_port),
                    QStringLiteral("-d"), m_root.path(), QStringLiteral("-u"), User,
                    QStringLiteral("-P"), Password, QStringLiteral("-w"), QStringLiteral("-r"),
                    QStringLiteral("%1-%2").arg(passiveStart).arg(passiveStart + 99) });
        if (!m_server.waitForStarted())
            return QStringLiteral("Cannot start pyftpdlib (package python3-pyftpdlib)");
        // The port may answer for someone else: the server names itself once it listens.
        const QByteArray listening = "pid=" + QByteArray::number(m_server.processId()) + " <<<";
        // Polls the log every 50 ms until the marker shows up or the server ends, in which case
        // the next port is tried.
        while (m_server.state() != QProcess::NotRunning && !Log().contains(listening))
            m_server.waitForFinished(50);
        if (m_server.state() != QProcess::NotRunning)
            return QString();
    }
    // Points at the log of the last attempt.
    return QStringLiteral("pyftpdlib ended before it listened (is python3-pyftpdlib "
                          "installed?), see ")
        + log;
}

// Reads the log of the current port; empty when it cannot be read.
QByteArray CTestFtpServer::Log() const
{
    QFile file(LogPath(m_port));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Counts the log's "logged in." lines.
int CTestFtpServer::Logins() const
{
    return int(Log().count("logged in."));
}

void CTestFtpServer::Stop()
{
    EndProcess(m_server);
}

CTestSshServer::~CTestSshServer()
{
    Stop();
}

QString CTestSshServer::Start()
{
    if (m_sshd.state() != QProcess::NotRunning)
        return QString();
    // Root is needed to run useradd, chpasswd and sshd.
    if (::geteuid() != 0)
        return QStringLiteral("SFTP needs a test sshd and a system account: run as root");
    if (!QFile::exists(QStringLiteral("/usr/sbin/sshd")))
        return QStringLiteral("/usr/sbin/sshd is missing (package openssh-server)");
    if (!m_folder.isValid())
        return QStringLiteral("cannot make a folder for sshd");
    // Password login needs a real account; it is removed again at the end. Accounts left by
    // test runs that were killed go first.
    QFile accounts(QStringLiteral("/etc/passwd"));
    // Accounts are named qdsftp followed by a pid. When kill(pid, 0) fails, no such process is
    // running, so the account is deleted; for example, with no process 4242, qdsftp4242 goes. A
    // live process keeps its account.
    if (accounts.open(QIODevice::ReadOnly)) {
        const QRegularExpression stale(QStringLiteral("^qdsftp(\\d+):"));
        for (const QByteArray &line : accounts.readAll().split('\n')) {
            const QRegularExpressionMatch match = stale.match(QString::fromUtf8(line));
            if (match.hasMatch() && ::kill(pid_t(match.captured(1).toLongLong()), 0) != 0)
                RunTool(QStringLiteral("/usr/sbin/userdel"),
                    { QString::fromUtf8(line.left(line.indexOf(':'))) });
        }
    }
    // Each test process gets its own account, so tests running in parallel do not meet.
    m_user = QStringLiteral("qdsftp%1").arg(::getpid());
    // id fails when the account is missing; only an account made here is marked for Stop to
    // remove.
    if (RunTool(QStringLiteral("/usr/bin/id"), { m_user }) != 0) {
        if (RunTool(QStringLiteral("/usr/sbin/useradd"),
                { QStringLiteral("-M"), QStringLiteral("-d"), QStringLiteral("/tmp"),
                    QStringLiteral("-s"), QStringLiteral("/bin/sh"), m_user })
            != 0)
            return QStringLiteral("useradd failed");
        m_userCreated = true;
    }
    // chpasswd reads lines of the form "user:password" from its input.
    if (RunTool(QStringLiteral("/usr/sbin/chpasswd"), {},
            (m_user + QLatin1Char(':') + Password() + QLatin1Char('\n')).toUtf8())
        != 0)
        return QStringLiteral("chpasswd failed");
    // The folder lies in /tmp so the account can reach it, which means TestEnvironment's own
    // cleanup does not cover it.
    RemoveWhenThisTestEnds(m_folder.path());
    const QString key = m_folder.filePath(QStringLiteral("host_key"));
    // -N with an empty argument gives the key no passphrase.
    if (RunTool(QStringLiteral("/usr/bin/ssh-keygen"),
            { QStringLiteral("-q"), QStringLiteral("-t"), QStringLiteral("ed25519"),
                QStringLiteral("-N"), QString(), QStringLiteral("-f"), key })
        != 0)
        return QStringLiteral("ssh-keygen failed");
    QString subsystem = QStringLiteral("internal-sftp");
    // The relay runs as the account, so its script and mark file go into a folder that the account
    // owns; the mark's path and the request type become the relay's arguments.
    if (m_lostRequest != 0) {
        const QString held = MakeWritableFolder(QStringLiteral("held"));
        m_heldMark = held + QStringLiteral("/asked");
        if (held.isEmpty() || !WriteFile(held + QStringLiteral("/server.py"), HoldingSftpServer))
            return QStringLiteral("cannot set up the holding SFTP server");
        subsystem = QStringLiteral("exec /usr/bin/python3 %1/server.py %2 %3 %4")
                        .arg(held, m_heldMark, QString::number(m_lostRequest), m_lost);
    }
    QDir().mkpath(QStringLiteral("/run/sshd"));
    // The client would otherwise meet a different host key on the same address.
    QFile::remove(KnownHostsPath()); // the key of an earlier server on this address
    // Unlike the FTP server, no retry is made if this port gets taken.
    m_port = FreeLoopbackPort();
    const QString config = m_folder.filePath(QStringLiteral("sshd_config"));
    QFile file(config);
    if (!file.open(QIODevice::WriteOnly))
        return QStringLiteral("cannot write the sshd configuration");
    // AllowUsers restricts logins to this run's account, and ListenAddress keeps sshd on loopback.
    QTextStream(&file) << "ListenAddress 127.0.0.1\nPort " << m_port << "\nHostKey " << key
                       << "\nPidFile " << m_folder.filePath(QStringLiteral("sshd.pid"))
                       << "\nSubsystem sftp " << subsystem << "\nUsePAM no\nStrictModes no\n"
                       << "PasswordAuthentication yes\nAllowUsers " << m_user << "\n";
    file.close();
    EndWithThisTest(m_sshd);
    m_sshd.setStandardOutputFile(QProcess::nullDevice());
    m_sshd.setStandardErrorFile(m_folder.filePath(QStringLiteral("sshd.log")), QIODevice::Append);
    // -D keeps sshd in the foreground so QProcess can track it, and -E writes its log to sshd.log,
    // where Logins and the error messages look.
    m_sshd.start(QStringLiteral("/usr/sbin/sshd"),
        { QStringLiteral("-D"), QStringLiteral("-f"), config, QStringLiteral("-E"),
            m_folder.filePath(QStringLiteral("sshd.log")) });
    if (!m_sshd.waitForStarted())
        return QStringLiteral("sshd did not start");
    if (!WaitUntilListening(m_sshd, m_port))
        return QStringLiteral("sshd ended before it listened, see ")
            + m_folder.filePath(QStringLiteral("sshd.log"));
    return QString();
}

// Counts the "Accepted password" lines, one for each successful login; 0 when there is no log.
int CTestSshServer::Logins() const
{
    QFile log(m_folder.filePath(QStringLiteral("sshd.log")));
    return log.open(QIODevice::ReadOnly) ? int(log.readAll().count("Accepted password")) : 0;
}

// If userdel fails, m_userCreated stays true, so a later Stop (from the destructor) tries again.
void CTestSshServer::Stop()
{
    EndProcess(m_sshd);
    if (m_userCreated && RunTool(QStringLiteral("/usr/sbin/userdel"), { m_user }) == 0)
        m_userCreated = false;
}

// Closes every connection that was taken, then the listening socket.
CTestSilentServer::~CTestSilentServer()
{
    for (const int caller : std::as_const(m_callers))
        ::close(caller);
    if (m_socket >= 0)
        ::close(m_socket);
}

QString CTestSilentServer::Start()
{
    if (m_socket >= 0)
        return QString();
    // Non-blocking, so that Callers' accept4 returns at once when no one is waiting.
    // Close-on-exec, so that child processes do not inherit the socket.
    m_socket = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    sockaddr_in address = LoopbackAddress(0);
    socklen_t length = sizeof(address);
    if (m_socket < 0 || ::bind(m_socket, reinterpret_cast<sockaddr *>(&address), length) != 0
        || ::listen(m_socket, 16) != 0
        || ::getsockname(m_socket, reinterpret_cast<sockaddr *>(&address), &length) != 0)
        return QStringLiteral("cannot listen on 127.0.0.1");
    m_port = ntohs(address.sin_port);
    return QString();
}

// accept4 runs until it fails, which happens when the queue is empty. The count includes every
// earlier call, since each accepted connection stays in m_callers.
int CTestSilentServer::Callers()
{
    // The kernel completes the connections; taken here, they are kept open and never written to.
    for (int caller;
         m_socket >= 0 && (caller = ::accept4(m_socket, nullptr, nullptr, SOCK_CLOEXEC)) >= 0;)
        m_callers.append(caller);
    return int(m_callers.size());
}

// Returns the path, or empty when the folder cannot be made or handed to the account.
QString CTestSshServer::MakeWritableFolder(const QString &name)
{
    const QString path = m_folder.filePath(name);
    // The account must be able to pass through the (root-owned) server folder.
    QFile::setPermissions(m_folder.path(), QFile::permissions(m_folder.path()) | QFile::ExeOther);
    // chown hands the new folder to the account.
    if (!QDir().mkpath(path) || RunTool(QStringLiteral("/bin/chown"), { m_user, path }) != 0)
        return QString();
    return path;
}

QString CTestStallingServer::Start(bool download, const QString &remotePath)
{
    m_download = download;
    m_remotePath = remotePath;
    if (!download)
        return m_silent.Start();
    // 2 << 20 is 2,097,152 bytes; at 8192 bytes a second that takes 256 s. The file is first
    // written empty, so its folders exist, then grown with zero bytes.
    m_slow.SetSendLimit(8192);
    QFile photo(m_slow.Root() + remotePath);
    if (!WriteFile(photo.fileName(), QByteArray()) || !photo.open(QIODevice::WriteOnly)
        || !photo.resize(2 << 20))
        return QStringLiteral("cannot write ") + photo.fileName();
    photo.close();
    return m_slow.Start();
}

bool CTestStallingServer::Begun(const QString &localFolder, qint64 pid)
{
    // A download counts as begun once bytes land below the local folder; a listing counts once the
    // silent server has taken a connection.
    return m_download ? BytesLandedBelow(localFolder, pid) : m_silent.Callers() > 0;
}

bool CTestStallingServer::CutOff() const
{
    // pyftpdlib logs "completed=0" for an unfinished RETR, so this looks for the photo's file name
    // followed by that text.
    return !m_download
        || m_slow.Log().contains(
            (QFileInfo(m_slow.Root() + m_remotePath).fileName() + QStringLiteral(" completed=0"))
                .toUtf8());
}
