#pragma once

#include "ImageProperties.h"

#include <QDateTime>
#include <QImage>
#include <QMetaType>
#include <QObject>
#include <QString>

class QThread;

// What a read of one photo's file gave.
struct SPhotoInfo
{
    QString path;
    bool readable = false; // the header was read: `properties` hold the photo's
    SImageProperties properties;
    qint64 fileSize = -1; // bytes of a regular file; -1 when there is none
    QDateTime modified; // the file's modification time; invalid when there is none
    QImage picture; // ERead::Picture: the file as Qt reads it (a logo); null when it cannot
};
Q_DECLARE_METATYPE(SPhotoInfo)

// Reads photos' headers (size, resolution, metadata), only their files' facts, or small
// pictures (a logo) off the window's thread: the file may sit on a slow mount, and for many formats ImageMagick's ping
// decodes the whole photo. Ask() starts a read in a thread of its own; the answer comes by the
// queued Answered() in the thread that asked. Asking again, Forget() and the destruction of
// the reader drop the answer of the earlier read, ask it to stop, and never wait for it: it
// finishes on its own. GUI thread only.
class CPhotoInfoReader : public QObject
{
    Q_OBJECT

public:
    // The photo's header; only the file's size and time; the whole file as a Qt picture.
    enum class ERead { Header, FileOnly, Picture };

    explicit CPhotoInfoReader(QObject *parent = nullptr);
    ~CPhotoInfoReader() override;

    void Ask(const QString &path, ERead what = ERead::Header);
    void Forget();
    // The same read on the calling thread, for tools and tests; never on a window's thread.
    static SPhotoInfo ReadNow(const QString &path, ERead what = ERead::Header);

    // False for a file whose format never carries a date taken (what a helper draws:
    // PostScript, PDF): reading it cannot give one.
    static bool MayHaveDateTaken(const QString &path);

signals:
    void Answered(SPhotoInfo info);

private:
    void Take(quint64 number, const SPhotoInfo &info);

    QThread *m_running = nullptr; // the read whose answer is awaited
    quint64 m_asked = 0; // its number
};
