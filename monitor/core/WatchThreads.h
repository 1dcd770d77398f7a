#pragma once

#include <QList>
#include <QObject>
#include <QString>

class CMonitorThread;

// The pool of watch threads that Monitor's window holds: one thread per job, at most
// PoolSize at once. A thread whose job was removed ends by itself and its entry can serve
// another job. The threads' signals are relayed, queued, into the owner's thread.
//
// Stopping never waits for a transfer or a file's read: a stopped thread ends within about a
// second (transfers heed the stop at libcurl's progress reports, local scans between files),
// and one that has not ended after a short grace is let go (ReleaseThread) and a fresh thread
// takes its entry. A thread let go of touches neither the job list nor this pool any more, and
// the files it still writes or removes are in a folder of its own.
class CWatchThreads : public QObject
{
    Q_OBJECT

public:
    static constexpr int PoolSize = 100;

    // How long StopAllThreads gives the threads to end before it lets go of them.
    static constexpr int StopGraceMs = 250;

    explicit CWatchThreads(QObject *parent = nullptr);
    ~CWatchThreads() override; // stops every thread

    // Starts a thread that has not run yet, or has ended, on the job with this Id; false when
    // all PoolSize threads are running.
    bool StartJobThread(qint64 jobId);
    // Asks every thread to stop, gives them StopGraceMs to end and lets go of the others.
    // Once it returns, no thread of the pool writes into the job list or decides on another
    // hand-over.
    void StopAllThreads();

    int RunningCount() const;
    CMonitorThread *Thread(int index) const;

signals:
    void BeginProcessing(QString jobName, bool silentMode);
    void EndProcessing();

private:
    CMonitorThread *NewThread();
    // StopAllThreads; `refill` puts fresh threads in the place of those let go of.
    void Stop(bool refill);

    QList<CMonitorThread *> m_threads; // children of this object
};
