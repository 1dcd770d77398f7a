#include "Processes.h"

#include "Trace.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <csignal>
#include <mutex>
#include <unistd.h>

namespace Platform {

namespace {

// Plain values only: they must still be there when exit() runs the handlers, after the
// program's other statics may be gone.
constexpr int MaxEndHandlers = 8;
std::mutex endHandlersLock;
void (*endHandlers[MaxEndHandlers])() = {};
int endHandlerCount = 0; // guarded by endHandlersLock

void RunEndHandlers()
{
    while (true) {
        void (*handler)() = nullptr;
        {
            std::lock_guard<std::mutex> lock(endHandlersLock);
            if (endHandlerCount == 0)
                return;
            handler = endHandlers[--endHandlerCount];
        }
        handler();
    }
}

} // namespace

void AtProcessEnd(void (*handler)())
{
    std::lock_guard<std::mutex> lock(endHandlersLock);
    static const bool registered = std::atexit(RunEndHandlers) == 0;
    if (!registered || endHandlerCount == MaxEndHandlers) {
        LogMessage(QStringLiteral("Platform::AtProcessEnd"), QStringLiteral("! no room"));
        return;
    }
    endHandlers[endHandlerCount++] = handler;
}

bool StartDetachedProgram(const QString &path)
{
    const bool started = QProcess::startDetached(path, {});
    if (!started)
        LogMessage(QStringLiteral("Platform::StartDetachedProgram"), QStringLiteral("cannot start ") + path);
    return started;
}

bool IsProcessAlive(qint64 pid)
{
    if (pid <= 0)
        return false;
    // Signal 0 only asks whether the process exists; EPERM means it does, as someone else's.
    return ::kill(pid_t(pid), 0) == 0 || errno == EPERM;
}

int EndChildProcesses(const QString &program)
{
    const QString target = QFileInfo(program).canonicalFilePath();
    if (target.isEmpty())
        return 0;
    const QByteArray self = QByteArray::number(qint64(::getpid()));
    int asked = 0;
    const QStringList entries
        = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString &entry : entries) {
        bool isNumber = false;
        const qint64 pid = entry.toLongLong(&isNumber);
        if (!isNumber)
            continue;
        QFile stat(QStringLiteral("/proc/%1/stat").arg(entry));
        if (!stat.open(QIODevice::ReadOnly))
            continue;
        // "pid (name) state ppid ...": the name may hold blanks and parentheses.
        const QByteArray line = stat.readAll();
        const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
        if (fields.size() < 2 || fields.at(1) != self)
            continue;
        if (QFileInfo(QStringLiteral("/proc/%1/exe").arg(entry)).canonicalFilePath() != target)
            continue;
        if (::kill(pid_t(pid), SIGTERM) == 0)
            ++asked;
    }
    if (asked > 0)
        LogMessage(QStringLiteral("Platform::EndChildProcesses"),
            QStringLiteral("%1 x %2").arg(asked).arg(program));
    return asked;
}

void ExitProcessNow(int code)
{
    RunEndHandlers();
    // Only the streams the program writes its trace and messages to, and only when no thread
    // holds them: fflush(nullptr) would take the lock of every stream, among them one a reader
    // thread holds inside a read that never returns (a file on a dead mount).
    for (FILE *stream : { stdout, stderr }) {
        if (::ftrylockfile(stream) != 0)
            continue;
        ::fflush_unlocked(stream);
        ::funlockfile(stream);
    }
    ::_exit(code);
}

} // namespace Platform
