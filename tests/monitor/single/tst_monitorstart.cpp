/*
 * Starts the Monitor executable as a child process and checks how it starts, how it refuses a
 * second instance, and how it ends. Each test first prepares the disk: the job store, leftover
 * watch folders or a stalling download server. It then starts Monitor and waits until the merged
 * output says "watching the stored jobs", or until the process stops. Next it sends SIGTERM and
 * expects a normal exit with code 0. Last, it reads back the job store that Monitor writes on its
 * way out. Each QProcess is handed to EndWithThisTest before it starts.
 */
#include "TestFiles.h"
#include "TestMain.h"
#include "TestServers.h"
#include "WatchFolders.h"

#include "JobStore.h"
#include "platform/TempFolder.h"

#include <QProcess>

#include <csignal>

// Monitor's own start and end, as separate processes: one per user, ended by a termination
// signal the way its Exit ends it.
class TestMonitorStart : public QObject
{
    Q_OBJECT

    static QString MonitorPath()
    {
        // Monitor is expected to sit in the same folder as the test binary.
        return QCoreApplication::applicationDirPath() + QStringLiteral("/Monitor");
    }

private slots:
    // At the start, the watch folders that a killed Monitor left go; a running one's stay.
    void withoutJobsItWaitsAndWritesAnEmptyStore()
    {
        // Removing the store first means the successful read at the end can only come from what
        // Monitor wrote, not from a leftover file.
        QFile::remove(DefaultJobStorePath());
        CIdleProcess live;
        QVERIFY(live.Start());
        const qint64 ended = EndedProcessId();
        QVERIFY(ended > 0);
        // Both folders follow the Watch-<pid>-1 pattern and differ only in the process id. One id
        // belongs to an ended process and the other to the live one, so the check shows Monitor
        // tells them apart by that process.
        const QString stale = Platform::TempWorkFolder() + QStringLiteral("/Watch-%1-1").arg(ended);
        const QString kept
            = Platform::TempWorkFolder() + QStringLiteral("/Watch-%1-1").arg(live.Pid());
        for (const QString &folder : { stale, kept })
            QVERIFY(WriteFile(folder + QStringLiteral("/Remote-5/a.jpg"), "photo"));
        QProcess monitor;
        EndWithThisTest(monitor);
        monitor.setProcessChannelMode(QProcess::MergedChannels);
        // The unknown argument must not stop Monitor from starting.
        monitor.start(MonitorPath(), { QStringLiteral("--ignored-argument") });
        QVERIFY(monitor.waitForStarted());
        QByteArray output;
        // readAllStandardOutput drains what it returns, so the output is accumulated across polls.
        // The NotRunning test ends the wait early if Monitor dies, and the next check then reports
        // that, instead of waiting the full 20 s.
        QTRY_VERIFY_WITH_TIMEOUT(
            (output += monitor.readAllStandardOutput()).contains("watching the stored jobs")
                || monitor.state() == QProcess::NotRunning,
            20000);
        QCOMPARE(monitor.state(), QProcess::Running); // the user adds jobs from its window
        QVERIFY(output.indexOf("New Session") < output.indexOf("+ Starting QApplication..."));
        QVERIFY(!QFileInfo::exists(stale));
        QCOMPARE(ReadFile(kept + QStringLiteral("/Remote-5/a.jpg")), QByteArray("photo"));
        ::kill(static_cast<pid_t>(monitor.processId()), SIGTERM);
        QVERIFY(monitor.waitForFinished(20000));
        QCOMPARE(monitor.exitStatus(), QProcess::NormalExit);
        QCOMPARE(monitor.exitCode(), 0);
        QList<CJob> saved;
        QVERIFY(ReadJobStore(DefaultJobStorePath(), saved));
        QVERIFY(saved.isEmpty());
    }

    void watchesOnceAndEndsOnTermination()
    {
        CJob job;
        job.Id = 7;
        job.Name = QStringLiteral("Holiday & more");
        job.Source = QDir::tempPath();
        job.Mask = QStringLiteral("*.jpg");
        job.Interval = 3600;
        job.Log.append({ QStringLiteral("/photos/a.jpg"), QStringLiteral("0123"), 0 });
        QVERIFY(SaveJobStore({ job }, true));

        QProcess first;
        EndWithThisTest(first);
        first.setProcessChannelMode(QProcess::MergedChannels);
        first.start(MonitorPath(), {});
        QVERIFY(first.waitForStarted());
        QByteArray output;
        QTRY_VERIFY_WITH_TIMEOUT(
            (output += first.readAllStandardOutput()).contains("watching the stored jobs")
                || first.state() == QProcess::NotRunning,
            20000);
        QCOMPARE(first.state(), QProcess::Running);

        // A second Monitor started while the first runs ends by itself with code 0 and leaves the
        // first running.
        QProcess second;
        EndWithThisTest(second);
        second.start(MonitorPath(), {});
        QVERIFY(second.waitForFinished(20000));
        QCOMPARE(second.exitCode(), 0);
        QCOMPARE(first.state(), QProcess::Running);

        // The store is deleted so the read that follows sees only what the first Monitor writes
        // when it ends.
        QFile::remove(DefaultJobStorePath());
        ::kill(static_cast<pid_t>(first.processId()), SIGTERM);
        QVERIFY(first.waitForFinished(20000));
        QCOMPARE(first.exitStatus(), QProcess::NormalExit);
        QCOMPARE(first.exitCode(), 0);
        // The store is written back on the way out, log included.
        QList<CJob> saved;
        QVERIFY(ReadJobStore(DefaultJobStorePath(), saved));
        QCOMPARE(saved.size(), 1);
        QCOMPARE(saved.first().Name, job.Name);
        QCOMPARE(saved.first().Log.size(), 1);
    }

    // A termination signal during a download that would take minutes: Monitor ends, the
    // download is cut off and leaves nothing, and the photo stays new.
    void terminationCutsADownloadOff()
    {
        CTestStallingServer slow;
        const QString problem = slow.Start(true, QStringLiteral("/photos/big.jpg"));
        if (!problem.isEmpty())
            QSKIP(qPrintable(problem));
        const QString profile = QDir::tempPath() + QStringLiteral("/31.qlf");
        QVERIFY(WriteFile(profile,
            "<?xml version=\"1.0\" encoding=\"utf-16\"?>\n<Profile Version=\"3\">\n"
            "\t<Filters>\n\t</Filters>\n</Profile>\n"));
        CJob job;
        job.Id = 31;
        job.Name = QStringLiteral("Remote");
        job.Type = 1;
        job.Host = QStringLiteral("127.0.0.1");
        job.Port = slow.Port();
        job.Username = CTestFtpServer::User;
        job.Password = CTestFtpServer::Password;
        job.Source = QStringLiteral("/photos/");
        job.Mask = QStringLiteral("*.*");
        // Interval 1 makes the first scan, and so the download, start soon after Monitor does.
        job.Interval = 1;
        job.Script = profile;
        job.PicCount = 2;
        QVERIFY(SaveJobStore({ job }, true));

        QProcess monitor;
        EndWithThisTest(monitor);
        monitor.setProcessChannelMode(QProcess::MergedChannels);
        // Its trace goes to a file: a full pipe would hold it up.
        monitor.setStandardOutputFile(QDir::tempPath() + QStringLiteral("/monitor-31.log"));
        monitor.start(MonitorPath(), {});
        QVERIFY(monitor.waitForStarted());
        // True once a download folder for Remote-31 exists under this Monitor's process id and the
        // server's Begun accepts that folder and id.
        const auto begun = [&] {
            const QStringList folders
                = DownloadFolders(QStringLiteral("Remote-31"), monitor.processId());
            return !folders.isEmpty() && slow.Begun(folders.first(), monitor.processId());
        };
        QTRY_VERIFY(begun() || monitor.state() == QProcess::NotRunning);
        // The id is kept because QProcess::processId() returns 0 once the process has finished,
        // and the folders are looked up by it afterwards.
        const qint64 pid = monitor.processId();
        QCOMPARE(monitor.state(), QProcess::Running);
        ::kill(static_cast<pid_t>(monitor.processId()), SIGTERM);
        QVERIFY(monitor.waitForFinished(EventTimeoutMs));
        QCOMPARE(monitor.exitStatus(), QProcess::NormalExit);
        QCOMPARE(monitor.exitCode(), 0);
        QTRY_VERIFY(slow.CutOff());
        // Every download folder of that process must be empty once the transfer has been cut off.
        for (const QString &folder : DownloadFolders(QStringLiteral("Remote-31"), pid))
            QCOMPARE(FilesBelow(folder), QStringList());
        QList<CJob> saved;
        QVERIFY(ReadJobStore(DefaultJobStorePath(), saved));
        QCOMPARE(saved.size(), 1);
        // An empty log and an unchanged PicCount of 2 show that the photo counts as not processed.
        QVERIFY(saved.first().Log.isEmpty());
        QCOMPARE(saved.first().PicCount, quint16(2));
    }
};

// Runs the test class with a QCoreApplication; these tests create no widgets.
QUENDRASIL_TEST_MAIN(TestMonitorStart, QCoreApplication)
#include "tst_monitorstart.moc"
