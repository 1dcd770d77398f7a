#pragma once

// FTP and SFTP servers that a test starts on 127.0.0.1 for itself and stops at its end.

#include <QCoreApplication>
#include <QFile>
#include <QList>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

// Makes a process the test starts end with the test, also when the test crashes or is killed:
// the kernel kills it (SIGKILL) as soon as the thread that started it ends. Call before start.
// Servers also keep their output out of the test's own streams, which CTest waits on.
void EndWithThisTest(QProcess &process);

// A process that idles until it is destroyed: an id of a process that runs.
class CIdleProcess
{
public:
    ~CIdleProcess();
    bool Start();
    qint64 Pid() const { return m_pid; }

private:
    QProcess m_process;
    qint64 m_pid = 0;
};

// The id of a process that has ended; 0 when none could be started.
qint64 EndedProcessId();

quint16 FreeLoopbackPort(); // a port nobody listens on right now
bool LoopbackPortAnswers(quint16 port);

// Runs a program to its end (at most a minute); its exit code, or -1.
int RunTool(
    const QString &program, const QStringList &arguments, const QByteArray &input = QByteArray());

// pyftpdlib serving a temporary folder, with one writable account.
class CTestFtpServer
{
public:
    static const QString User;
    static const QString Password; // plain text; documents store it in Base64

    ~CTestFtpServer();
    // Before Start: the server sends at most about this many bytes a second on each data
    // connection (listings too), so that a download of a few megabytes takes minutes.
    void SetSendLimit(int bytesPerSecond) { m_sendLimit = bytesPerSecond; }
    // Before Start: the server takes at most about this many bytes a second on each data
    // connection, so that an upload of a few hundred kilobytes takes seconds.
    void SetReceiveLimit(int bytesPerSecond) { m_receiveLimit = bytesPerSecond; }
    // Before Start: how the server renames (as a Unix host does, as a Windows host does, or
    // not at all for this account).
    enum class ERenaming { Replaces, KeepsTarget, Refused };
    void SetRenaming(ERenaming renaming) { m_renaming = renaming; }
    // Before Start: whether the account may make folders, and list them (and ask a file's size).
    void SetFolderMaking(bool allowed) { m_makesFolders = allowed; }
    void SetListing(bool allowed) { m_lists = allowed; }
    // Before Start: SIZE is refused, and NLST sends `listing` as it stands, or 10,000 names none
    // of a photo ("cut"), 100 bytes at 0.3 s each ("trickle") or names without end ("flood");
    // "dots": only SIZE of names that begin with a dot is refused. The first of the
    // `unanswered` commands ("SIZE", "RNTO", "STOR", "DELE" of a temporary copy) are carried
    // out, and neither they nor anything after them on their connection are answered; with
    // ":close" the connection then ends, with ":drop" it ends before they are carried out.
    // "vsftpd", "pure-ftpd": a name not there is answered in their words (SIZE, RNFR, DELE), and
    // an RNTO ":lose"s its file: it is removed, not renamed, and the connection ends.
    void SetListingReply(const QByteArray &listing, const QByteArray &unanswered = QByteArray())
    {
        m_listingReply = listing;
        m_unanswered = unanswered;
    }
    // Empty when it listens (or already did), else why it does not.
    QString Start();
    void Stop();
    quint16 Port() const { return m_port; }
    qint64 Pid() const { return m_server.processId(); }
    QString Root() const { return m_root.path(); } // the server's "/"
    // What the server wrote about its sessions: one "RETR <path> completed=0|1 ..." line for
    // each download when it ends.
    QByteArray Log() const;
    int Logins() const; // so far

private:
    QTemporaryDir m_root;
    QProcess m_server;
    quint16 m_port = 0;
    int m_sendLimit = 0;
    int m_receiveLimit = 0;
    ERenaming m_renaming = ERenaming::Replaces;
    bool m_makesFolders = true;
    bool m_lists = true;
    QByteArray m_listingReply;
    QByteArray m_unanswered;
};

// The system's sshd on a port of its own, with a system account made for this run (root only).
class CTestSshServer
{
public:
    ~CTestSshServer();
    // Before Start: the first request of `type` (13 removal, 18 rename) is carried out and its
    // answer lost: nothing more is answered in its session ("held"), nor in a new one
    // ("held-all"), or the connection ends ("closed"). AnswerLost: it was asked.
    void SetAnswerLost(int type, const QString &lost)
    {
        m_lostRequest = type;
        m_lost = lost;
    }
    bool AnswerLost() const { return QFile::exists(m_heldMark); }
    QString Start(); // empty when it listens, else why it does not
    void Stop();
    quint16 Port() const { return m_port; }
    QString User() const { return m_user; } // one per process, so parallel tests do not meet
    QString Password() const { return CTestFtpServer::Password; }
    // A fresh folder the account can write to, as an absolute path (SFTP paths are absolute).
    QString MakeWritableFolder(const QString &name);
    int Logins() const; // so far

private:
    QTemporaryDir m_folder { QStringLiteral("/tmp/quendrasil-sftp-XXXXXX") };
    QProcess m_sshd;
    quint16 m_port = 0;
    QString m_user;
    bool m_userCreated = false;
    int m_lostRequest = 0;
    QString m_lost;
    QString m_heldMark;
};

// A "server" on 127.0.0.1 that takes connections and never answers: a client waits for its
// greeting until the client gives up.
class CTestSilentServer
{
public:
    ~CTestSilentServer();
    QString Start(); // empty when it listens, else why it does not
    quint16 Port() const { return m_port; }
    // How many clients have connected so far (each is kept waiting).
    int Callers();

private:
    int m_socket = -1;
    QList<int> m_callers;
    quint16 m_port = 0;
};

// What a test stops a transfer against. For a download, an FTP server that sends a 2 MB photo
// at `remotePath` at 8 KB a second, more than four minutes for the whole; for a listing, a
// server that never answers, so that the listing waits until its time-out.
class CTestStallingServer
{
public:
    QString Start(bool download, const QString &remotePath = QString());
    quint16 Port() const { return m_download ? m_slow.Port() : m_silent.Port(); }
    QString Root() const { return m_slow.Root(); }
    // The transfer is under way: bytes of the download have landed below `localFolder` (in
    // process `pid`), or the listing's client is waiting.
    bool Begun(const QString &localFolder, qint64 pid = QCoreApplication::applicationPid());
    // The server saw the download end unfinished; always true for a listing.
    bool CutOff() const;

private:
    bool m_download = false;
    QString m_remotePath;
    CTestFtpServer m_slow;
    CTestSilentServer m_silent;
};
