/*
 * Keeps a fixed pool of CMonitorThread objects, made up front as children of this object, and
 * hands an idle one to each job that StartJobThread is given. Each thread's BeginProcessing and
 * EndProcessing are relayed, queued, as this object's own signals. Stop sets every thread's
 * StopRequested and waits for all of them against one shared deadline. It disconnects and releases
 * those still running, replacing them with fresh threads when refilling, or dropping their entries
 * when the pool is destroyed.
 */
#include "WatchThreads.h"

#include "MonitorThread.h"
#include "Trace.h"
#include "WorkerThread.h"

#include <QDeadlineTimer>

CWatchThreads::CWatchThreads(QObject *parent)
    : QObject(parent)
{
    for (int i = 0; i < PoolSize; ++i)
        m_threads.append(NewThread());
}

CMonitorThread *CWatchThreads::NewThread()
{
    auto *thread = new CMonitorThread(this);
    // Emitted in the watch thread, delivered in this object's thread.
    connect(thread, &CMonitorThread::BeginProcessing, this, &CWatchThreads::BeginProcessing,
        Qt::QueuedConnection);
    connect(thread, &CMonitorThread::EndProcessing, this, &CWatchThreads::EndProcessing,
        Qt::QueuedConnection);
    return thread;
}

CWatchThreads::~CWatchThreads()
{
    Stop(false);
}

bool CWatchThreads::StartJobThread(qint64 jobId)
{
    for (CMonitorThread *thread : std::as_const(m_threads)) {
        if (thread->isRunning())
            continue;
        thread->wait(); // an ended thread may still be finishing
        // The thread object is reused from an earlier job, so its per-job state is reset before
        // start.
        thread->JobId = jobId;
        thread->StopRequested = false;
        thread->NewImages.clear();
        thread->DownloadFolder.clear();
        thread->start(QThread::InheritPriority);
        return true;
    }
    LogMessage(QStringLiteral("CWatchThreads::StartJobThread"),
        QStringLiteral("All %1 watch threads are busy; the job %2 is not watched")
            .arg(PoolSize)
            .arg(jobId));
    return false;
}

void CWatchThreads::StopAllThreads()
{
    Stop(true);
}

void CWatchThreads::Stop(bool refill)
{
    for (CMonitorThread *thread : std::as_const(m_threads))
        thread->StopRequested = true;
    // Sleeping threads end at once; one still cutting off a transfer or reading a file is let
    // go of rather than waited for.
    const QDeadlineTimer grace(StopGraceMs);
    for (CMonitorThread *&thread : m_threads) {
        if (thread->wait(grace))
            continue;
        // Disconnected first so that signals the released thread still emits no longer reach this
        // object's relays.
        disconnect(thread, nullptr, this, nullptr);
        ReleaseThread(thread);
        thread = refill ? NewThread() : nullptr;
    }
    // Entries only become null without refill, as in the destructor; they are dropped, so the list
    // can then hold fewer than PoolSize threads.
    m_threads.removeAll(nullptr);
}

int CWatchThreads::RunningCount() const
{
    int running = 0;
    for (const CMonitorThread *thread : m_threads)
        running += thread->isRunning() ? 1 : 0;
    return running;
}

CMonitorThread *CWatchThreads::Thread(int index) const
{
    // An index outside the list gives null.
    return m_threads.value(index, nullptr);
}
