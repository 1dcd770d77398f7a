#pragma once

#include "OutputOptions.h"
#include "Upload.h"
#include "WorkerThread.h"

#include <QMutex>
#include <QString>
#include <QStringList>
#include <QThread>

// Runs an upload, the writing of an e-mail message or a connection test off the GUI thread.
// The object lives in the GUI thread, so its slots relay the upload's signals there. It works
// on the copy of the job's output options given to SetJob, never on the live job, and owns
// all it touches: an owner may let it go while it runs (ReleaseThread) once it asked it to
// stop.
class CUploadThread : public CWorkerThread
{
    Q_OBJECT

public:
    explicit CUploadThread(QObject *parent = nullptr);

    // Set by the owner before start: the destination, server, account and folder, whether the
    // job came from Monitor, and the folder the run wrote its temporary files into (the work
    // folder when empty).
    void SetJob(const SOutputOptions &output, bool monitorScript,
        const QString &temporaryFolder = QString());
    // Before start: the run's sources that go once their files are on the server.
    void SetPendingSources(std::shared_ptr<CPendingSources> sources)
    {
        m_upload.SetPendingSources(std::move(sources));
    }
    // Asks a running upload, e-mail message or connection test to stop.
    void Abort(bool abort);
    // For an owner that lets the thread go: removes the run's temporary folder `folder` once
    // the thread is done with the files in it, at once when it is done already.
    void RemoveFolderWhenDone(const QString &folder);

    QStringList Files; // set by the owner before start
    bool TestConnection = false; // set by the owner to ask for a connection test

signals:
    void IncProgressImageUpload(double speed);
    void AppendLog(QString message, int flag = 0);
    // aborted: stopped at the abort flag with files left unsent.
    void UploadThreadFinished(int uploadedCount, bool aborted);
    void ConnectionTestFinished(QString result);
    // The e-mail message of an e-mail job, written or not; the thread's last signal.
    void EmailWritten(SEmailMessage message);

public slots:
    void ProgressImage(double speed);
    void UploadFinished(int count, QString log, bool aborted);

protected:
    void Run() override;

private:
    void RunJob();

    SOutputOptions m_output;
    CUpload m_upload;
    QMutex m_folderLock; // guards m_done and m_folderToRemove
    bool m_done = false;
    QString m_folderToRemove;
};
