#include "WorkerThread.h"

#include <QCoreApplication>
#include <QList>
#include <QMutex>
#include <QMutexLocker>
#include <QPointer>
#include <QTimer>

#include <algorithm>

bool CWorkerThread::wait(QDeadlineTimer deadline)
{
    if (!QThread::wait(deadline))
        return false;
    const std::lock_guard<std::mutex> ended(m_running);
    const std::lock_guard<std::mutex> handedOver(m_beforeProgram);
    return true;
}

void CWorkerThread::HandOverBeforeProgramStart()
{
    const std::lock_guard<std::mutex> handedOver(m_beforeProgram);
}

void CWorkerThread::run()
{
    const std::lock_guard<std::mutex> running(m_running);
    Run();
}

namespace {

// The released threads that still run. A timer of the GUI thread looks for ended ones: a
// connection to QThread::finished would make Qt look at the thread object from the ending
// thread itself, after the last moment a join can see.
QMutex releasedLock;
QList<QThread *> released; // guarded by releasedLock
// GUI thread only. Owned by the application, so it goes with it: a later release makes another.
QPointer<QTimer> reaper;

constexpr int ReapEveryMs = 100;

bool Join(QThread *thread, QDeadlineTimer deadline)
{
    if (auto *worker = qobject_cast<CWorkerThread *>(thread))
        return worker->wait(deadline);
    return thread->wait(deadline);
}

void JoinAndDelete(QThread *thread)
{
    Join(thread, QDeadlineTimer(QDeadlineTimer::Forever));
    delete thread;
}

// Deletes the released threads that have ended; stops looking once none is left.
void ReapEnded()
{
    QList<QThread *> ended;
    bool left = false;
    {
        QMutexLocker locker(&releasedLock);
        for (qsizetype i = released.size() - 1; i >= 0; --i) {
            if (released.at(i)->isFinished())
                ended.append(released.takeAt(i));
        }
        left = !released.isEmpty();
    }
    for (QThread *thread : std::as_const(ended))
        JoinAndDelete(thread);
    if (!left && reaper)
        reaper->stop();
}

} // namespace

void ReleaseThread(QThread *thread)
{
    if (!thread)
        return;
    if (thread->isFinished() || !thread->isRunning()) {
        JoinAndDelete(thread);
        return;
    }
    // A parent's destructor would delete the thread while it runs.
    thread->setParent(nullptr);
    {
        QMutexLocker locker(&releasedLock);
        released.append(thread);
    }
    if (!reaper) {
        reaper = new QTimer(QCoreApplication::instance());
        QObject::connect(reaper, &QTimer::timeout, &ReapEnded);
    }
    if (!reaper->isActive())
        reaper->start(ReapEveryMs);
}

bool EndReleasedThreads(QDeadlineTimer deadline)
{
    QList<QThread *> running;
    {
        QMutexLocker locker(&releasedLock);
        running = released;
    }
    bool allEnded = true;
    for (QThread *thread : std::as_const(running)) {
        if (!Join(thread, deadline)) {
            allEnded = false;
            continue;
        }
        bool taken = false;
        {
            QMutexLocker locker(&releasedLock);
            taken = released.removeOne(thread);
        }
        if (taken)
            delete thread;
    }
    return allEnded;
}

int RunningReleasedThreads(const char *className)
{
    QMutexLocker locker(&releasedLock);
    if (!className)
        return int(released.size());
    return int(std::count_if(released.cbegin(), released.cend(),
        [className](const QThread *thread) { return thread->inherits(className); }));
}
