/*
 * Reads one photo's file facts, header or picture, either on the caller's thread (ReadNow) or on a
 * thread made for each request (Ask). Ask numbers each request in m_asked and keeps its thread in
 * m_running; the thread's Read signal reaches Take through a queued connection that carries that
 * number. Take accepts only the current number, joins and releases the thread, then emits
 * Answered. Forget, called by Ask and the destructor, bumps the number, disconnects, and asks the
 * thread to stop without waiting for it.
 */
#include "PhotoInfoReader.h"

#include <QFileInfo>

#include "FormatsEnum.h"
#include "ImageEngineSetup.h"
#include "ImageManager.h"
#include "WorkerThread.h"

namespace {

SPhotoInfo ReadPhoto(const QString &path, CPhotoInfoReader::ERead what, CImageManager &manager)
{
    SPhotoInfo info;
    info.path = path;
    RunPhotoReadHook(path);
    const QFileInfo file(path);
    // A missing path or a folder leaves fileSize at -1 and modified invalid, and that skips both
    // the picture and the header read; FileOnly ends after these two facts.
    if (file.isFile()) {
        info.fileSize = file.size();
        info.modified = file.lastModified();
    }
    if (what == CPhotoInfoReader::ERead::Picture && info.fileSize >= 0)
        info.picture = QImage(path);
    // Once Stop has set the abort flag, the ping is skipped and readable stays false.
    if (what == CPhotoInfoReader::ERead::Header && info.fileSize >= 0 && !manager.progress.abort) {
        info.readable = manager.Ping(path);
        if (info.readable)
            info.properties = manager.GetImageProperties();
    }
    return info;
}

// One read of one photo. It owns all it uses, so it may outlive the reader that asked.
class CPhotoInfoThread : public CWorkerThread
{
    Q_OBJECT

public:
    CPhotoInfoThread(const QString &path, CPhotoInfoReader::ERead what)
        : m_path(path)
        , m_what(what)
    {
        // Reports go to nobody; only the stop counts.
        m_manager.progress.silent = true;
    }
    void Stop() { m_manager.progress.abort = true; }

signals:
    void Read(SPhotoInfo info);

protected:
    void Run() override { emit Read(ReadPhoto(m_path, m_what, m_manager)); }

private:
    const QString m_path;
    const CPhotoInfoReader::ERead m_what;
    CImageManager m_manager;
};

} // namespace

CPhotoInfoReader::CPhotoInfoReader(QObject *parent)
    : QObject(parent)
{
    qRegisterMetaType<SPhotoInfo>();
}

CPhotoInfoReader::~CPhotoInfoReader()
{
    Forget();
}

SPhotoInfo CPhotoInfoReader::ReadNow(const QString &path, ERead what)
{
    CImageManager manager;
    return ReadPhoto(path, what, manager);
}

bool CPhotoInfoReader::MayHaveDateTaken(const QString &path)
{
    const qsizetype dot = path.lastIndexOf(QLatin1Char('.'));
    // With no dot, or with a '/' after the last dot (as in "a.b/photo"), there is no extension to
    // look up, so a date stays possible.
    if (dot < 0 || path.indexOf(QLatin1Char('/'), dot) >= 0)
        return true;
    return !CFormatsEnum::Catalogue().FindByExtension(path.mid(dot + 1)).needsGhostscript;
}

void CPhotoInfoReader::Ask(const QString &path, ERead what)
{
    Forget();
    auto *thread = new CPhotoInfoThread(path, what);
    const quint64 number = ++m_asked;
    connect(
        thread, &CPhotoInfoThread::Read, this,
        [this, number](const SPhotoInfo &info) { Take(number, info); }, Qt::QueuedConnection);
    m_running = thread;
    thread->start();
}

void CPhotoInfoReader::Forget()
{
    if (!m_running)
        return;
    auto *thread = static_cast<CPhotoInfoThread *>(m_running);
    m_running = nullptr;
    // Bumping the number makes Take refuse any answer this thread may already have queued.
    ++m_asked;
    disconnect(thread, nullptr, this, nullptr);
    thread->Stop();
    ReleaseThread(thread);
}

void CPhotoInfoReader::Take(quint64 number, const SPhotoInfo &info)
{
    if (number != m_asked || !m_running)
        return;
    auto *thread = static_cast<CPhotoInfoThread *>(m_running);
    m_running = nullptr;
    // The answer is the thread's last act: joining is quick, and hands its work over.
    thread->wait();
    ReleaseThread(thread);
    emit Answered(info);
}

#include "PhotoInfoReader.moc"
