/*
 * Runs the job on a worker thread: Run calls RunJob, which writes the e-mail message, tests the
 * connection or uploads, using the output options copied by SetJob. Afterwards Run removes any
 * temporary folder handed over by RemoveFolderWhenDone. m_folderLock and m_done decide whether Run
 * or that caller removes it.
 */
#include "UploadThread.h"

#include <QMutexLocker>

#include "Trace.h"
#include "platform/TempFolder.h"

CUploadThread::CUploadThread(QObject *parent)
    : CWorkerThread(parent)
{
    qRegisterMetaType<SEmailMessage>();
    connect(&m_upload, &CUpload::ImgUploaded, this, &CUploadThread::ProgressImage);
    connect(&m_upload, &CUpload::UploadFinished, this, &CUploadThread::UploadFinished);
}

void CUploadThread::SetJob(
    const SOutputOptions &output, bool monitorScript, const QString &temporaryFolder)
{
    m_output = output;
    m_upload.SetJob(output.KeepsOutputOnDisk(), monitorScript, temporaryFolder);
}

void CUploadThread::Abort(bool abort)
{
    m_upload.SetAbort(abort);
}

void CUploadThread::RemoveFolderWhenDone(const QString &folder)
{
    {
        QMutexLocker lock(&m_folderLock);
        // Before the job is done, the folder is only recorded and Run removes it; the lock makes
        // both sides agree on who does.
        if (!m_done) {
            m_folderToRemove = folder;
            return;
        }
    }
    Platform::RemoveFolderTree(folder);
}

void CUploadThread::Run()
{
    RunJob();
    QString folder;
    {
        QMutexLocker lock(&m_folderLock);
        // m_done is set in the same locked step that reads the folder, so a later call removes its
        // folder itself.
        m_done = true;
        folder = m_folderToRemove;
    }
    if (!folder.isEmpty())
        Platform::RemoveFolderTree(folder);
}

void CUploadThread::RunJob()
{
    LogMessage(QStringLiteral("CUploadThread::run"));
    const SOutputOptions &output = m_output;
    // An e-mail job asking for a connection test is not Ftp, so it returns below without any
    // signal.
    if (output.Destination == OutputDestination::Email && !TestConnection) {
        emit EmailWritten(m_upload.WriteEmail(Files));
        return;
    }
    if (output.Destination != OutputDestination::Ftp)
        return;
    // Text that is not a number gives port 0.
    const int port = output.FTPPort.toInt(nullptr, 10);
    if (TestConnection) {
        const QString result = m_upload.TestConnection(output.FTPHost, output.FTPUser,
                                                       output.FTPPassword, port,
                                                       output.FTPFolder, output.UseSFTP);
        // Cleared so that the next start of this thread uploads instead of testing again.
        TestConnection = false;
        emit ConnectionTestFinished(result);
        return;
    }
    m_upload.UploadFTP(output.FTPHost, output.FTPUser, output.FTPPassword, port, Files,
                       output.FTPFolder, output.UseSFTP);
}

void CUploadThread::ProgressImage(double speed)
{
    emit IncProgressImageUpload(speed);
}

void CUploadThread::UploadFinished(int count, QString log, bool aborted)
{
    emit AppendLog(log, 0);
    emit UploadThreadFinished(count, aborted);
}
