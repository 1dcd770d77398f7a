#include "TestEnvironment.h"

#include "platform/Processes.h"
#include "platform/TempFolder.h"

#include <QByteArray>
#include <QDir>
#include <QFile>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

const QString FolderPrefix = QStringLiteral("quendrasil-test-");

// Removes the folders of test runs whose process has ended ("quendrasil-test-<pid>-...") and
// that nothing removed, as when the remover below was ended too.
void RemoveFoldersOfEndedRuns(const QString &base)
{
    const QStringList names = QDir(base).entryList(
        { FolderPrefix + QStringLiteral("*-*") }, QDir::Dirs | QDir::NoSymLinks | QDir::Hidden);
    for (const QString &name : names) {
        bool isNumber = false;
        const qint64 pid
            = name.mid(FolderPrefix.size()).section(QLatin1Char('-'), 0, 0).toLongLong(&isNumber);
        if (isNumber && !Platform::IsProcessAlive(pid))
            Platform::RemoveFolderTree(base + QLatin1Char('/') + name);
    }
}

// The pipe to the process that removes this test's folders when it ends.
int removerPipe = -1;

// A process of its own that removes `root`, and the folders named to it through the pipe, once
// this process has ended, however it ended (_exit, a crash, CTest's kill): the pipe, which only
// this process writes to, then reaches its end. It is let go of at once (its parent ends), so
// that killing this process's children spares it, and it holds none of the streams CTest
// reads. Runs before the test starts any thread.
void RemoveAfterThisProcess(const QString &root)
{
    int ends[2];
    if (::pipe2(ends, O_CLOEXEC) != 0)
        return;
    const pid_t middle = ::fork();
    if (middle == 0) {
        if (::fork() != 0)
            ::_exit(0);
        ::setsid();
        ::dup2(ends[0], STDIN_FILENO);
        const int nothing = ::open("/dev/null", O_WRONLY);
        ::dup2(nothing, STDOUT_FILENO);
        ::dup2(nothing, STDERR_FILENO);
        ::close_range(3, ~0U, 0);
        QByteArray names;
        char buffer[4096];
        ssize_t got = 0;
        while ((got = ::read(STDIN_FILENO, buffer, sizeof buffer)) > 0
            || (got < 0 && errno == EINTR)) {
            if (got > 0)
                names.append(buffer, got);
        }
        const QList<QByteArray> folders = names.split('\0');
        for (const QByteArray &folder : folders) {
            if (!folder.isEmpty())
                Platform::RemoveFolderTree(QFile::decodeName(folder));
        }
        Platform::RemoveFolderTree(root);
        ::_exit(0);
    }
    ::close(ends[0]);
    if (middle > 0) {
        while (::waitpid(middle, nullptr, 0) < 0 && errno == EINTR) { }
        removerPipe = ends[1]; // open until this process ends
    } else {
        ::close(ends[1]);
    }
}

} // namespace

TestEnvironment::TestEnvironment()
{
    // mkdtemp under the real temporary folder; everything else then lives inside it.
    QByteArray base = qgetenv("TMPDIR");
    if (base.isEmpty())
        base = "/tmp";
    RemoveFoldersOfEndedRuns(QFile::decodeName(base));
    QByteArray pattern
        = base + '/' + FolderPrefix.toLatin1() + QByteArray::number(qint64(::getpid())) + "-XXXXXX";
    if (!mkdtemp(pattern.data()))
        qFatal("Cannot create the test's private folder under %s", base.constData());
    m_root = QString::fromLocal8Bit(pattern);
    RemoveAfterThisProcess(m_root);

    const auto setFolder = [this](const char *variable, const QString &sub) {
        const QString path = m_root + QLatin1Char('/') + sub;
        QDir().mkpath(path);
        qputenv(variable, QFile::encodeName(path));
    };
    setFolder("HOME", QStringLiteral("home"));
    setFolder("XDG_CONFIG_HOME", QStringLiteral("home/.config"));
    setFolder("XDG_DATA_HOME", QStringLiteral("home/.local/share"));
    setFolder("XDG_CACHE_HOME", QStringLiteral("home/.cache"));
    setFolder("XDG_RUNTIME_DIR", QStringLiteral("runtime"));
    setFolder("TMPDIR", QStringLiteral("tmp"));
    QFile::setPermissions(m_root + QStringLiteral("/runtime"),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner
                              | QFileDevice::ExeOwner);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

TestEnvironment::~TestEnvironment()
{
    // Tests make files whose names are not UTF-8, which QDir cannot remove.
    Platform::RemoveFolderTree(m_root);
}

void RemoveWhenThisTestEnds(const QString &folder)
{
    if (removerPipe < 0)
        return;
    // One write of less than PIPE_BUF: whole, whatever other threads write.
    const QByteArray name = QFile::encodeName(folder) + '\0';
    if (name.size() <= PIPE_BUF) {
        const ssize_t written = ::write(removerPipe, name.constData(), size_t(name.size()));
        Q_UNUSED(written);
    }
}
