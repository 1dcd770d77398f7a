/*
 * Runs one batch job. It captures a snapshot of the job, splits the photos among worker threads,
 * and gathers their progress, log, overwrite-question and finish signals on its own thread through
 * queued connections. When the last worker reports, it totals the errors and writes the closing
 * lines. It then either ends the run or starts an upload thread for an e-mail or FTP destination,
 * and ends the run when that thread reports. The workers share m_shared (source paths, written
 * files, pending sources) and a per-run temporary folder. Overlapping runs share ImageMagick's
 * process-wide thread limit, counted under a mutex. Start comes first, and every path finishes
 * through EndRun.
 */
#include "BatchCore.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMutex>
#include <QMutexLocker>
#include <QThread>

#include <Magick++.h>

#include "ImageEngineSetup.h"
#include "ListImages.h"
#include "OutputPaths.h"
#include "TextCodecs.h"
#include "Trace.h"
#include "UserProfile.h"
#include "WorkerThread.h"
#include "platform/DesktopOpen.h"
#include "platform/TempFolder.h"

#include <algorithm>

namespace {

// The timer ticks once a second, emitting the elapsed and estimated time text.
constexpr int TimerIntervalMs = 1000;
// The total-time estimate is recomputed only on every 20th finished operation.
constexpr int EstimateEveryOperations = 20;

} // namespace

CBatchCore::CBatchCore(QObject *parent)
    : QObject(parent)
{
    // SBatchSummary travels in signals and may be queued, so its meta-type is registered once
    // here.
    qRegisterMetaType<SBatchSummary>();
    m_timer.setInterval(TimerIntervalMs);
    connect(&m_timer, &QTimer::timeout, this, &CBatchCore::OnTimer);
}

namespace {

// ImageMagick's thread limit is the process's: the runs that lowered it, and what it was.
QMutex magickThreadsLock;
// A count of runs that currently hold the limit at one thread; the last of them to finish restores
// it.
int runsLimitingThreads = 0; // guarded by magickThreadsLock
// -1 means no limit has been saved.
qint64 savedMagickThreads = -1; // guarded by magickThreadsLock

} // namespace

// Workers are stopped, released from any pending question, and joined before the helpers and the
// thread limit are given back. The upload thread is disconnected first, so its later signals never
// reach a destroyed core.
CBatchCore::~CBatchCore()
{
    StopAllWorkers();
    for (const auto &worker : m_workers) {
        // A worker that waits for an answer no one will give any more.
        if (worker->IsWaiting())
            worker->GiveAnswer(OverwriteAnswer::Abort, QString());
    }
    for (const auto &worker : m_workers)
        worker->wait();
    AllowHelpersAgain();
    RestoreMagickThreads();
    if (m_uploadThread) {
        disconnect(m_uploadThread, nullptr, this, nullptr);
        m_uploadThread->Abort(true);
        // The upload may still read the run's files: their folder goes when it is done.
        if (m_uploading && !m_temporaryFolder.isEmpty()) {
            m_uploadThread->RemoveFolderWhenDone(m_temporaryFolder);
            m_temporaryFolder.clear();
        }
        ReleaseThread(m_uploadThread);
    }
    // Any folder still owned at this point is removed along with the core.
    if (!m_temporaryFolder.isEmpty())
        Platform::RemoveFolderTree(m_temporaryFolder);
}

// The processor count is capped at MaximumWorkers and then at the photo count, so 3 photos get at
// most 3 workers. Multicore off or a multipage document forces one worker, and zero photos or
// processors still give one.
int CBatchCore::ThreadCount(int processorThreads, int photoCount, bool useMulticore, bool multipage)
{
    int count = processorThreads < 1 ? 1 : std::min(processorThreads, MaximumWorkers);
    count = std::min(count, photoCount);
    if (!useMulticore || multipage)
        count = 1;
    return std::max(count, 1);
}

// Photos are dealt round-robin by sequence number. With 3 workers, numbers 0, 3 and 6 go to worker
// 0, and 1, 4 and 7 to worker 1. A count of zero or less gives an empty share.
QList<SImageRecord> CBatchCore::AssignedPhotos(
    const QList<SImageRecord> &photos, int count, int index)
{
    QList<SImageRecord> share;
    for (const SImageRecord &photo : photos) {
        if (count > 0 && photo.sequenceNumber % count == index)
            share.append(photo);
    }
    return share;
}

// For example, 3725000 ms gives 1 hour, 2 minutes and 5 seconds, so "01:02:05". 65000 ms gives
// "01:05", since the hours field is dropped when it is zero.
QString CBatchCore::FormatTime(qint64 ms)
{
    const qint64 hours = ms / 3600000;
    const qint64 minutes = ms % 3600000 / 60000;
    const qint64 seconds = ms % 60000 / 1000;
    if (hours > 0)
        return QString::asprintf("%02d:%02d:%02d", int(hours), int(minutes), int(seconds));
    return QString::asprintf("%02d:%02d", int(minutes), int(seconds));
}

// For example, 65432 ms is 654 tenths, giving "1:05.4s", and 4321 ms gives "4.3s". Anything below
// a tenth is cut off, not rounded.
QString CBatchCore::FormatElapsed(qint64 ms)
{
    const qint64 tenths = ms / 100;
    const int hours = int(tenths / 36000);
    const int minutes = int(tenths % 36000 / 600);
    const int seconds = int(tenths % 600 / 10);
    const int rest = int(tenths % 10);
    if (hours > 0)
        return QString::asprintf("%d:%02d:%02d.%ds", hours, minutes, seconds, rest);
    if (minutes > 0)
        return QString::asprintf("%d:%02d.%ds", minutes, seconds, rest);
    return QString::asprintf("%d.%ds", seconds, rest);
}

// The snapshot is captured lazily on first use, and later calls return the same one until Start
// swaps in its shared copy.
const SJobSnapshot &CBatchCore::Job()
{
    if (!m_job)
        m_job = SJobSnapshot::Capture();
    return *m_job;
}

// The run counts as unattended until a job exists, and also when it is not interactive, runs a
// silent script, or hides processing. Such a run asks no questions.
bool CBatchCore::Unattended() const
{
    return !m_interactive || !m_job || m_job->SilentScript || m_job->OutputOptions.HideProcessing;
}

bool CBatchCore::Start()
{
    LogMessage(QStringLiteral("CBatchCore::Start"));
    // A second call never starts another run.
    if (m_started)
        return false;
    // Only a snapshot captured by this call writes folder positions back to the shared photo list.
    const bool captured = !m_job;
    // The workers hold this shared copy, so later profile changes do not reach the running job.
    const auto job = std::make_shared<SJobSnapshot>(Job());
    // Files a folder search could not take still make a run: it names them as failures.
    if (job->Photos.isEmpty() && job->SkippedNames.isEmpty())
        return false;
    // An empty job returns false above without marking the run started.
    m_started = true;
    NumberPhotosByFolder(*job, captured);
    m_job = job;

    m_photoCount = int(job->Photos.size());
    const int activeFilters = job->ActiveFilterCount();
    // Each photo counts as load plus save plus one per active filter. With 3 filters and 10 photos
    // that is 5 per photo and 50 in all, and these totals drive the progress bar and the estimate.
    m_operationsPerPhoto = 2 + activeFilters;
    m_totalOperations = m_operationsPerPhoto * m_photoCount;

    const int processorThreads = QThread::idealThreadCount();
    const int workerCount = ThreadCount(
        processorThreads, m_photoCount, job->UseMulticore, job->OutputOptions.Multipage);
    WriteHeader(activeFilters, processorThreads);
    if (!job->OutputOptions.Multipage) {
        ShowAndAdd(
            tr("Launching %1 thread(s) of execution.").arg(workerCount) + QStringLiteral("\r\n"));
    }
    CheckColorProfile();
    LogSkippedNames();

    // A common source folder is needed only when the source tree is recreated under the output
    // folder.
    m_commonFolder = job->OutputOptions.OutputFolderStruct == OutputPaths::RecreateTree
        ? CommonSourceFolder()
        : QString();

    // Each worker decodes and encodes on its own thread; ImageMagick's own threads inside every
    // operation would only oversubscribe the processors and slow the run down.
    if (workerCount > 1 && m_savedMagickThreads < 0) {
        // Runs may overlap (a window's run and an unattended one): the first saves the limit,
        // the last gives it back, so previews never stay at one thread.
        QMutexLocker locker(&magickThreadsLock);
        if (runsLimitingThreads++ == 0)
            savedMagickThreads
                = qint64(MagickCore::GetMagickResourceLimit(MagickCore::ThreadResource));
        // A non-negative member marks this run as one that raised the count, so
        // RestoreMagickThreads lowers it only once.
        m_savedMagickThreads = savedMagickThreads;
        MagickCore::SetMagickResourceLimit(MagickCore::ThreadResource, 1);
    }

    if (!job->OutputOptions.KeepsOutputOnDisk()) {
        // A folder of the run's own: names that earlier runs left, ended or killed, never
        // change this run's names, and the whole goes at its end.
        m_temporaryFolder = Platform::MakeProcessFolder(QStringLiteral("Run"));
        // When no run folder can be made, the general temporary work folder is used instead, and
        // nothing is removed at the end.
        m_shared.temporaryFolder
            = m_temporaryFolder.isEmpty() ? Platform::TempWorkFolder() : m_temporaryFolder;
    }

    const bool askQuestions = !Unattended();
    const QList<SImageRecord> &photos = job->Photos;
    for (const SImageRecord &photo : photos)
        m_shared.sourcePaths[photo.pathName.toLower()].append(photo.pathName);
    for (int index = 0; index < workerCount; ++index) {
        auto worker = std::make_unique<CProcessThread>();
        worker->SetJob(m_job);
        worker->SetShared(&m_shared);
        worker->SetWorkerIndex(index);
        worker->SetAssignedPhotos(AssignedPhotos(photos, workerCount, index));
        worker->SetCommonFolder(m_commonFolder);
        worker->SetAskQuestions(askQuestions);
        // Queued, so every slot runs on the core's thread, whichever worker thread emits.
        const auto queued = Qt::QueuedConnection;
        connect(worker.get(), &CProcessThread::IncProgressOperation, this,
            &CBatchCore::ProgressOperation, queued);
        connect(worker.get(), &CProcessThread::IncProgressImage, this, &CBatchCore::ProgressImage,
            queued);
        connect(worker.get(), &CProcessThread::ThreadFinished, this, &CBatchCore::FinishedThread,
            queued);
        connect(worker.get(), &CProcessThread::AppendLog, this, &CBatchCore::UpdateLog, queued);
        connect(worker.get(), &CProcessThread::ShowOverwriteDlg, this, &CBatchCore::OverwriteDlg,
            queued);
        connect(
            worker.get(), &CProcessThread::OpenOutputFolder, this, &CBatchCore::OpenFolder, queued);
        connect(worker.get(), &CProcessThread::SignalDisplayGSMessage, this,
            &CBatchCore::DisplayGSMessage, queued);
        m_workers.push_back(std::move(worker));
    }

    // Counters and clock are reset before any worker starts, so the first signals count from zero.
    m_finishedWorkers = 0;
    m_clock.start();
    m_timer.start();
    emit OperationsChanged(0, m_totalOperations);
    emit PhotosChanged(0, m_photoCount);
    for (const auto &worker : m_workers)
        worker->start(QThread::InheritPriority);
    return true;
}

// The date-and-time stamp goes only into the log. The counts that follow are both shown and
// logged.
void CBatchCore::WriteHeader(int activeFilters, int processorThreads)
{
    const QDateTime now = QDateTime::currentDateTime();
    const QDate date = now.date();
    const QTime time = now.time();
    const QString stamp = QString::asprintf("%02d-%02d-%02d, %02d:%02d:%02d", date.year(),
        date.month(), date.day(), time.hour(), time.minute(), time.second());
    m_log.Append(tr("Process started at %1").arg(stamp) + QStringLiteral(".\r\n\r\n"));

    ShowAndAdd(tr("Processing %1 images with %2 graphical filter(s) per image.")
                   .arg(m_photoCount)
                   .arg(activeFilters)
        + QStringLiteral("\r\n"));
    if (m_job->OutputOptions.Multipage) {
        ShowAndAdd(tr("Creating a single multi-page document."));
    } else {
        ShowAndAdd(tr("System: %1 CPU core(s) detected.").arg(processorThreads));
    }
}

// Only a JPG or TIF output with a custom colour type needs the profile file. A missing file counts
// as one error but does not stop the run.
void CBatchCore::CheckColorProfile()
{
    const QString format = m_job->OutputOptions.OutputFormat.toUpper();
    const bool customProfile
        = (format == QLatin1String("JPG") && m_job->Image.JpegType == JpegColors::Custom)
        || (format == QLatin1String("TIF") && m_job->Image.TiffType == TiffColors::Custom);
    if (customProfile && !QFile::exists(m_job->Image.CustomProfile)) {
        ShowAndAdd(QStringLiteral(" - ") + tr("Failed to load") + QLatin1Char(' ')
            + PrintablePath(m_job->Image.CustomProfile));
        ++m_errorTotal;
    }
}

// Each skipped name is sent twice, once with its path elided to 32 characters under flag 1 and
// once in full under flag 2, and counted as one error.
void CBatchCore::LogSkippedNames()
{
    const QString reason = tr("the file name is not valid UTF-8");
    for (const QString &name : m_job->SkippedNames) {
        const QString prefix = QStringLiteral(" - ") + tr("Failed to load") + QLatin1Char(' ');
        const QString why = QStringLiteral(" (") + reason + QLatin1Char(')');
        UpdateLog(prefix + ElidePath(name, 32, true) + why, 1);
        UpdateLog(prefix + name + why, 2);
        ++m_errorTotal;
    }
}

// Trailing slashes are stripped but a lone "/" is kept, so "/photos//" becomes "/photos".
QString CBatchCore::CommonSourceFolder() const
{
    if (m_job->MonitorScript) {
        QString folder = m_job->MonitorFolder;
        while (folder.size() > 1 && folder.endsWith(QLatin1Char('/')))
            folder.chop(1);
        return folder;
    }
    QStringList folders;
    for (const SImageRecord &photo : m_job->Photos)
        folders.append(photo.folder);
    return OutputPaths::CommonFolder(folders);
}

// Positions count within each folder in list order, so photos in folders A, B, A get 0, 0 and 1.
void CBatchCore::NumberPhotosByFolder(SJobSnapshot &job, bool writeBack)
{
    QHash<QString, int> seen;
    CListImages *photoList = writeBack ? CListImages::instance() : nullptr;
    for (int index = 0; index < job.Photos.size(); ++index) {
        int &count = seen[job.Photos.at(index).folder];
        job.Photos[index].folderPosition = count;
        if (photoList)
            photoList->SetFolderPosition(index, count);
        ++count;
    }
}

// The ending goes only into the log, so shown lines never carry the line break.
void CBatchCore::ShowAndAdd(const QString &line, const QString &ending)
{
    emit LogShown(line);
    m_log.Append(line + ending);
}

// Time spent running is added only while the clock is valid and neither paused nor finished. After
// the finish, m_timeBeforePause alone holds the total.
qint64 CBatchCore::ElapsedMs() const
{
    const qint64 running
        = !m_paused && m_clock.isValid() && !m_workersFinished ? m_clock.elapsed() : 0;
    return m_timeBeforePause + running;
}

// "NA" shows until the first estimate, after 20 operations.
QString CBatchCore::TimeText() const
{
    return FormatTime(ElapsedMs()) + QStringLiteral(" / ")
        + (m_estimatedTotalMs < 1 ? QStringLiteral("NA") : FormatTime(m_estimatedTotalMs));
}

// Workers append concurrently, so a copy is taken under the lock.
QStringList CBatchCore::WrittenFiles() const
{
    QMutexLocker lock(&m_shared.writtenLock);
    return m_shared.writtenFiles;
}

// Pausing folds the current stretch into m_timeBeforePause, and resuming restarts the clock. A
// request to enter the state already in force, or one made while no run is going, is ignored.
void CBatchCore::SetPaused(bool paused)
{
    if (!IsRunning() || paused == m_paused)
        return;
    for (const auto &worker : m_workers)
        worker->RequestPause(paused);
    if (paused) {
        m_timer.stop();
        m_timeBeforePause += m_clock.elapsed();
        m_paused = true;
    } else {
        m_paused = false;
        m_clock.restart();
        m_timer.start();
    }
}

void CBatchCore::Abort()
{
    if (!IsRunning())
        return;
    LogMessage(QStringLiteral("CBatchCore::Abort"));
    m_aborted = true;
    StopAllWorkers();
}

// m_endingHelpers makes EndImageHelpers run only once per run. AllowHelpersAgain undoes it once
// the workers are joined.
void CBatchCore::StopAllWorkers()
{
    for (const auto &worker : m_workers)
        worker->RequestStop();
    // A worker waiting for Ghostscript would only see the stop after the helper's time limit;
    // one whose helper is only starting is stopped too, until the workers are done.
    if (IsRunning() && !m_endingHelpers) {
        m_endingHelpers = true;
        EndImageHelpers();
    }
}

void CBatchCore::AllowHelpersAgain()
{
    if (m_endingHelpers) {
        m_endingHelpers = false;
        AllowImageHelpers();
    }
}

// Returns false for an unknown worker, for a worker that is not waiting, or for a rename without a
// path. The "to all" answers are set on every worker, so later clashes are decided without asking.
bool CBatchCore::AnswerOverwrite(int workerIndex, int answer, const QString &path)
{
    if (workerIndex < 0 || workerIndex >= WorkerCount())
        return false;
    CProcessThread *asking = m_workers.at(size_t(workerIndex)).get();
    if (!asking->IsWaiting())
        return false;
    if (answer == OverwriteAnswer::Rename && path.isEmpty())
        return false;

    switch (answer) {
    case OverwriteAnswer::YesToAll:
        for (const auto &worker : m_workers)
            worker->SetOverwriteAll();
        break;
    case OverwriteAnswer::NoToAll:
        for (const auto &worker : m_workers)
            worker->SetSkipAll();
        break;
    case OverwriteAnswer::Abort:
        m_aborted = true;
        StopAllWorkers();
        break;
    default:
        break;
    }
    return asking->GiveAnswer(answer, path);
}

// With notifications disabled, every clash is overwritten without asking. Otherwise the window's
// answer comes back through AnswerOverwrite.
void CBatchCore::OverwriteDlg(QString outPathName, int thIndex)
{
    if (m_job->OutputOptions.DisableNotifications) {
        AnswerOverwrite(thIndex, OverwriteAnswer::YesToAll, outPathName);
        return;
    }
    if (Unattended()) {
        // Workers of an unattended run never ask; should one do so, nothing is replaced.
        AnswerOverwrite(thIndex, OverwriteAnswer::No, outPathName);
        return;
    }
    emit OverwriteQuestion(outPathName, thIndex);
}

// The output folder is opened at most once per run, and never for hidden or silent runs.
void CBatchCore::OpenFolder(QString folderPath)
{
    if (m_folderOpened || !m_job->OutputOptions.OpenOutputFolder
        || m_job->OutputOptions.HideProcessing || m_job->SilentScript)
        return;
    m_folderOpened = true;
    Platform::OpenLocalPath(folderPath);
}

// An interactive run leaves the notice to the window. An unattended run logs it, at most once per
// format.
void CBatchCore::DisplayGSMessage(QString ext)
{
    if (!Unattended()) {
        emit GhostscriptNotice(ext);
        return;
    }
    // Once per format while the program runs, as the notice itself would be.
    if (CUserProfile::instance()->TakeGhostscriptNotice(ext)) {
        UpdateLog(tr("In order to read %1 documents Quendrasil requires Ghostscript to be "
                     "installed on your computer.")
                      .arg(ext.toUpper()));
    }
}

// For example, 40 of 200 operations done after 10000 ms gives 10000 / 40 × 200 = 50000 ms.
void CBatchCore::ProgressOperation()
{
    ++m_operationsDone;
    if (m_operationsDone % EstimateEveryOperations == 0) {
        m_estimatedTotalMs = qint64(double(ElapsedMs()) / m_operationsDone * m_totalOperations);
    }
    emit OperationsChanged(m_operationsDone, m_totalOperations);
}

void CBatchCore::ProgressImage()
{
    ++m_photosDone;
    emit PhotosChanged(m_photosDone, m_photoCount);
}

void CBatchCore::OnTimer()
{
    emit TimeChanged(TimeText());
}

void CBatchCore::UpdateLog(QString msg, int nFlag)
{
    if (m_log.Route(msg, nFlag))
        emit LogShown(msg);
}

// Only the last worker's report goes on. The elapsed time is read before m_workersFinished is set,
// because ElapsedMs stops adding running time once that flag is set.
void CBatchCore::FinishedThread()
{
    ++m_finishedWorkers;
    if (m_finishedWorkers < WorkerCount())
        return;

    // ThreadFinished is each worker's last act; joining it here is quick.
    for (const auto &worker : m_workers)
        worker->wait();
    AllowHelpersAgain();
    const qint64 elapsed = ElapsedMs();
    m_workersFinished = true;
    m_timeBeforePause = elapsed;
    m_timer.stop();
    RestoreMagickThreads();

    for (const auto &worker : m_workers)
        m_errorTotal += worker->ErrorCount();
    ShowAndAdd(QString());
    if (m_aborted)
        ShowAndAdd(tr("Process interrupted by the user."));
    if (m_errorTotal != 0) {
        ShowAndAdd(tr("Warning: Process completed with %1 errors. For details see the log above.")
                       .arg(m_errorTotal));
    } else {
        ShowAndAdd(tr("Process completed without errors."));
    }
    ShowAndAdd(tr("Time elapsed") + QStringLiteral(": ") + FormatElapsed(elapsed), QString());
    emit WorkersFinished(Summary());

    // An interrupted run, or one whose destination is a folder, ends here without uploading.
    if (m_aborted || m_job->OutputOptions.Destination == OutputDestination::Folder) {
        LogKeptSources(tr("the process was interrupted"));
        EndRun();
        return;
    }
    StartUpload(m_job->OutputOptions.Destination);
    // A destination that is neither e-mail nor FTP starts no upload, so the run ends at once.
    if (!m_uploading)
        EndRun();
}

void CBatchCore::StartUpload(int destination)
{
    const QStringList files = WrittenFiles();
    if (destination == OutputDestination::Email) {
        // The message goes into the run's own folder, also when the photos stay on disk: no
        // other run's message meets it, and it goes with the folder.
        if (m_temporaryFolder.isEmpty())
            m_temporaryFolder = Platform::MakeProcessFolder(QStringLiteral("Run"));
        m_emailSender.SetJob(
            m_job->OutputOptions.KeepsOutputOnDisk(), m_job->MonitorScript, m_temporaryFolder);
        // Reading and encoding the attachments takes a while: the window stays responsive.
        m_uploading = true;
        StartUploadThread(files, m_job->OutputOptions);
        return;
    }
    if (destination != OutputDestination::Ftp)
        return;

    SOutputOptions output = m_job->OutputOptions;
    const QString line = QStringLiteral("\r\n\r\n") + tr("Uploading to ") + output.FTPHost
        + QStringLiteral("...");
    emit LogShown(line);
    m_log.Append(QStringLiteral("\r\n") + line + QStringLiteral("\r\n"));
    output.FTPFolder = CUpload::SlashedFolder(output.FTPFolder);
    // The job itself takes the slashes too, as the upload always did.
    SOutputOptions &current = CUserProfile::instance()->OutputOptions;
    current.FTPFolder = CUpload::SlashedFolder(current.FTPFolder);

    m_uploading = true;
    m_uploadTotal = int(files.size());
    m_uploadedCount = 0;
    m_uploadProgress = 0;
    emit UploadStarted(m_uploadTotal);
    StartUploadThread(files, output);
}

void CBatchCore::StartUploadThread(const QStringList &files, const SOutputOptions &output)
{
    // The upload thread is held in m_uploadThread, and the destructor aborts and releases it.
    m_uploadThread = new CUploadThread;
    m_uploadThread->Files = files;
    m_uploadThread->SetJob(output, m_job->MonitorScript, m_temporaryFolder);
    m_uploadThread->SetPendingSources(m_shared.pendingSources);
    const auto queued = Qt::QueuedConnection;
    connect(m_uploadThread, &CUploadThread::IncProgressImageUpload, this,
        &CBatchCore::ProgressImageUpload, queued);
    connect(m_uploadThread, &CUploadThread::UploadThreadFinished, this,
        &CBatchCore::FinishedThreadUpload, queued);
    connect(m_uploadThread, &CUploadThread::AppendLog, this, &CBatchCore::UpdateLog, queued);
    connect(m_uploadThread, &CUploadThread::EmailWritten, this, &CBatchCore::FinishedEmail, queued);
    m_uploadThread->start(QThread::InheritPriority);
}

void CBatchCore::ProgressImageUpload(double speed)
{
    ++m_uploadProgress;
    emit UploadProgress(m_uploadProgress, m_uploadTotal, speed);
}

void CBatchCore::FinishedThreadUpload(int uploadedFilesCount, bool aborted)
{
    // A report that comes when no upload is running is ignored, so the run ends only once.
    if (!m_uploading)
        return;
    // The relayed signal comes from run()'s last statement; joining is quick.
    m_uploadThread->wait();
    m_uploading = false;
    m_uploadedCount = uploadedFilesCount;
    LogMessage(QStringLiteral("CBatchCore::FinishedThreadUpload"),
        QStringLiteral("uploadedFilesCount: %1").arg(uploadedFilesCount));
    if (uploadedFilesCount > 0) {
        ShowAndAdd(tr("Successfully uploaded %1 picture(s).").arg(uploadedFilesCount)
            + QStringLiteral("\r\n"));
    }
    if (aborted) {
        m_aborted = true;
        ShowAndAdd(tr("Process interrupted by the user."), QString());
        LogKeptSources(tr("the process was interrupted"));
        EndRun();
        return;
    }
    // This line only informs the user; the upload thread handles the files.
    if (!m_job->OutputOptions.SaveOnDiskFTP)
        ShowAndAdd(tr("Deleting temporary files...") + QStringLiteral("\r\n"));
    ShowAndAdd(uploadedFilesCount > 0 ? tr("Upload completed.") : tr("Upload failed."), QString());
    LogKeptSources(tr("not uploaded"));
    EndRun();
}

void CBatchCore::FinishedEmail(const SEmailMessage &message)
{
    if (!m_uploading)
        return;
    // Sent as run()'s last statement; joining is quick, and hands the message over before it
    // is read.
    m_uploadThread->wait();
    m_uploading = false;
    QString keptReason = tr("the e-mail message was not opened");
    if (message.aborted) {
        m_aborted = true;
        ShowAndAdd(QStringLiteral("\r\n") + tr("Process interrupted by the user."), QString());
        keptReason = tr("the process was interrupted");
    } else if (!m_emailSender.HandOverEmail(message)) {
        ShowAndAdd(QStringLiteral("\r\n") + tr("Could not open default mail client."), QString());
    } else {
        // A mail client has the message: the photos attached to it are delivered.
        for (const QString &file : message.files)
            m_shared.pendingSources->Deliver(file);
        keptReason = tr("not attached to the e-mail message");
        // Without a window nobody is asked: the message and its files stay for the user.
        if (Unattended())
            ShowAndAdd(QStringLiteral("\r\n") + tr("Files attached successfuly."), QString());
        // The message stays unless the user had the temporary files deleted; its folder holds
        // the run's copies too, unless they were written to the output folder.
        m_keepTemporaryFolder = QFileInfo::exists(message.path);
        if (m_keepTemporaryFolder) {
            const QString folder = QDir::toNativeSeparators(QFileInfo(message.path).absolutePath());
            ShowAndAdd(QStringLiteral("\r\n")
                    + (m_job->OutputOptions.KeepsOutputOnDisk()
                            ? tr("The e-mail message stays in %1.").arg(folder)
                            : tr("The e-mail message and the copies attached to it stay in %1.")
                                  .arg(folder)),
                QString());
        }
    }
    LogKeptSources(keptReason);
    EndRun();
}

void CBatchCore::LogKeptSources(const QString &reason)
{
    LogKeptSources(m_shared.pendingSources->Kept(), reason);
}

// The window gets only a count and a reason; each path goes to the log file alone.
void CBatchCore::LogKeptSources(const QStringList &kept, const QString &reason)
{
    if (kept.isEmpty())
        return;
    ShowAndAdd(
        QStringLiteral("\r\n") + tr("Source photos kept: %1 (%2).").arg(kept.size()).arg(reason),
        QString());
    // The log file names each; they are where they were.
    for (const QString &source : kept)
        m_log.Append(QStringLiteral("\r\n - ") + PrintablePath(source));
}

void CBatchCore::AbortUpload()
{
    if (m_uploading)
        m_uploadThread->Abort(true);
}

void CBatchCore::EndRun()
{
    // Whatever the destination: a source written over while its photo was on its way is no
    // source of that photo.
    LogKeptSources(m_shared.pendingSources->Changed(), tr("changed since they were read"));
    // The run folder is removed unless an e-mail message in it is kept. A failure to mark a kept
    // folder is only logged.
    if (!m_temporaryFolder.isEmpty()) {
        if (!m_keepTemporaryFolder)
            Platform::RemoveFolderTree(m_temporaryFolder);
        else if (!Platform::KeepProcessFolder(m_temporaryFolder))
            LogMessage(QStringLiteral("CBatchCore::EndRun"),
                QStringLiteral("Cannot mark %1 as kept").arg(m_temporaryFolder));
        m_temporaryFolder.clear();
    }
    SaveLog();
    m_finished = true;
    emit Finished(Summary());
}

// A monitored run writes its own log only when CreateLog is set, and any other run writes the
// program log only when asked. With neither, the save counts as a success.
void CBatchCore::SaveLog()
{
    m_log.Close();
    bool saved = true;
    if (m_job->MonitorScript && m_job->CreateLog) {
        saved = CBatchLog::WriteLogFile(CBatchLog::MonitorLogPath(m_job->MonitorId), m_log.Text())
            && saved;
    }
    if (m_job->WriteProgramLog && !m_job->MonitorScript)
        saved = CBatchLog::WriteLogFile(CBatchLog::ProgramLogPath(), m_log.Text()) && saved;
    if (saved)
        return;

    const QString warning = tr("Could not save log.");
    if (Unattended()) {
        LogMessage(QStringLiteral("CBatchCore::SaveLog"), warning);
        emit LogShown(warning);
    } else {
        emit WarningRaised(warning);
    }
}

// elapsedMs is m_timeBeforePause, which is final only once the workers have finished.
SBatchSummary CBatchCore::Summary() const
{
    SBatchSummary summary;
    summary.photoCount = m_photoCount;
    summary.photosDone = m_photosDone;
    summary.errorTotal = m_errorTotal;
    summary.aborted = m_aborted;
    summary.elapsedMs = m_timeBeforePause;
    summary.writtenFiles = WrittenFiles();
    return summary;
}

// Returns at once for a run that never lowered the limit or has already restored it. The last such
// run puts back the saved value.
void CBatchCore::RestoreMagickThreads()
{
    if (m_savedMagickThreads < 0)
        return;
    m_savedMagickThreads = -1;
    QMutexLocker locker(&magickThreadsLock);
    if (--runsLimitingThreads == 0)
        MagickCore::SetMagickResourceLimit(
            MagickCore::ThreadResource, MagickCore::MagickSizeType(savedMagickThreads));
}
