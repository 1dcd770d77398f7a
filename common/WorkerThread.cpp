#include "WorkerThread.h"

#include <QCoreApplication>
#include <QList>
#include <QMutex>
#include <QMutexLocker>
#include <QPair>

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

// The released threads that still run, each under a number of its own: a late "finished"
// names its thread by number, since a new thread may have taken the old one's address.
QMutex releasedLock;
QList<QPair<quint64, QThread *>> released; // guarded by releasedLock
quint64 lastReleaseNumber = 0; // guarded by releasedLock

bool Join(QThread *thread, QDeadlineTimer deadline)
{
    if (auto *worker = qobject_cast<CWorkerThread *>(thread))
        return worker->wait(deadline);
    return thread->wait(deadline);
}

QThread *TakeReleased(quint64 number)
{
    QMutexLocker locker(&releasedLock);
    for (qsizetype i = 0; i < released.size(); ++i) {
        if (released.at(i).first == number)
            return released.takeAt(i).second;
    }
    return nullptr;
}

} // namespace

void ReleaseThread(QThread *thread)
{
    if (!thread)
        return;
    if (thread->isFinished() || !thread->isRunning()) {
        Join(thread, QDeadlineTimer(QDeadlineTimer::Forever));
        delete thread;
        return;
    }
    // A parent's destructor would delete the thread while it runs.
    thread->setParent(nullptr);
    quint64 number;
    {
        QMutexLocker locker(&releasedLock);
        number = ++lastReleaseNumber;
        released.append({ number, thread });
    }
    // Delivered in the thread's own (the caller's) thread once run() has returned; joining
    // is then quick.
    QObject::connect(
        thread, &QThread::finished, QCoreApplication::instance(),
        [number]() {
            if (QThread *ended = TakeReleased(number)) {
                Join(ended, QDeadlineTimer(QDeadlineTimer::Forever));
                delete ended;
            }
        },
        Qt::QueuedConnection);
    // It may have ended before the connection was made.
    if (thread->isFinished()) {
        if (QThread *ended = TakeReleased(number)) {
            Join(ended, QDeadlineTimer(QDeadlineTimer::Forever));
            delete ended;
        }
    }
}

bool EndReleasedThreads(QDeadlineTimer deadline)
{
    QList<QPair<quint64, QThread *>> running;
    {
        QMutexLocker locker(&releasedLock);
        running = released;
    }
    bool allEnded = true;
    for (const auto &[number, thread] : std::as_const(running)) {
        if (!Join(thread, deadline)) {
            allEnded = false;
            continue;
        }
        if (QThread *ended = TakeReleased(number))
            delete ended;
    }
    return allEnded;
}

int RunningReleasedThreads(const char *className)
{
    QMutexLocker locker(&releasedLock);
    if (!className)
        return int(released.size());
    return int(std::count_if(released.cbegin(), released.cend(),
        [className](const auto &entry) { return entry.second->inherits(className); }));
}
