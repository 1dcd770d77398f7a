#pragma once

#include <QIODevice>
#include <QMetaType>
#include <QObject>
#include <QString>
#include <QStringList>

#include <curl/curl.h>

#include "PendingSources.h"

#include <atomic>
#include <cstddef>
#include <functional>
#include <memory>

// The questions of the e-mail hand-off, answered by a window. Unattended runs set none: nothing
// is asked and the composed message and its files stay.
struct SEmailPrompts
{
    std::function<bool(const QString &title, const QString &text)> askYesNo; // true for Yes
    std::function<void(const QString &title, const QString &text)> warn;
};

// An e-mail message written off the GUI thread, for the hand-off to the mail client.
struct SEmailMessage
{
    QString path; // the message file; it exists only when written
    QStringList files; // the run's files that still existed, attached
    bool written = false;
    bool aborted = false; // nothing was written, and the temporary files are gone
};
Q_DECLARE_METATYPE(SEmailMessage)

// Sends a run's output files to an FTP or SFTP server and tests connections to it.
class CUpload : public QObject
{
    Q_OBJECT

public:
    CUpload() = default;

    // What the run's job says: whether its output stays on disk (else the files written for
    // the upload or e-mail are deleted afterwards), whether it came from Monitor, and the folder
    // the run wrote its temporary files into (the work folder when empty). Until set, nothing
    // is deleted.
    void SetJob(bool keepFiles, bool monitorScript, const QString &temporaryFolder = QString());
    // The run's sources that go once their files are on the server; none unless set.
    void SetPendingSources(std::shared_ptr<CPendingSources> sources)
    {
        m_pendingSources = std::move(sources);
    }

    // password is base64 text, as the job keeps it; folder begins and ends with "/". Each file
    // is sent under a temporary name in its folder and renamed to its own once whole; a name
    // the server already holds is replaced. No refusal, abort or lost connection removes the
    // last whole copy of a photo there: one left under its temporary name is named in the
    // log. On a server that does not rename, files are sent straight under their own names (a
    // log line says so once); one whose name holds a file goes under its temporary name first
    // all the same. A path the commands cannot carry (see CanName) is not sent. A fault of one
    // file (one that cannot be read included) fails it alone; only a server that no longer lets
    // the upload in ends it, and then every file not sent is named. Replacing a file costs no
    // login of its own: the commands run on the transfers' connection while it lives. Every
    // request gets an answer within the stall limit or is taken as cut off; a server silent for
    // one and a half stall limits ends the upload, and an abort ends it within half a minute,
    // naming the whole copies it leaves. A temporary copy the server does not let go is named.
    void UploadFTP(const QString &host, const QString &user, const QString &password, int port,
                   const QStringList &files, const QString &folder, bool sftp);
    // "Success", libcurl's text for the error, or empty when no session could be started.
    // Heeds the abort flag within a second, even while the server does not answer.
    QString TestConnection(const QString &host, const QString &user, const QString &password,
                           int port, const QString &folder, bool sftp);
    // The e-mail in two halves. WriteEmail, off the GUI thread, writes one message with the
    // files that still exist attached; aborted, it stops at the next attachment, writes
    // nothing and deletes the temporary files. HandOverEmail, on the GUI thread, opens the
    // written message in the mail client, then offers to delete the temporary files; false
    // when the message was not written or not opened.
    SEmailMessage WriteEmail(const QStringList &files);
    bool HandOverEmail(const SEmailMessage &message);
    void SetEmailPrompts(SEmailPrompts prompts) { m_prompts = std::move(prompts); }
    void DeleteTemporaryFiles();
    // The deepest folder holding every file, matched by whole path components.
    QString GetCommonPath(const QStringList &files, const QString &temporaryFolder) const;

    // Written by the GUI thread, read by the upload, e-mail or connection test thread.
    void SetAbort(bool abort) { m_abort.store(abort); }
    // A connection, transfer or command of an upload during which nothing moves this long
    // fails; the upload then goes on only where the server still lets it in.
    void SetStallLimit(int seconds) { m_stallSeconds = seconds; }
    // What an upload reads a file from, not yet open; the file itself unless set.
    using PhotoOpener = std::function<std::unique_ptr<QIODevice>(const QString &path)>;
    void SetPhotoOpener(PhotoOpener opener) { m_openPhoto = std::move(opener); }

    // The folder with a "/" at its start and its end, as URLs and the job keep it.
    static QString SlashedFolder(const QString &folder);
    // The URL of a folder, each path segment percent-encoded; host is taken as given.
    static QString BuildUrl(const QString &host, const QString &path, bool sftp, bool encode);

    // The temporary name of a run's `index`th file: short and of a fixed form, so that it
    // meets no length limit of the server that the file's own name passes; `runTag` keeps runs
    // into one folder apart.
    static QString PartName(const QString &runTag, int index);
    // Whether the file at `path` (below the server's root) can be named in the upload's
    // commands, sent `straight` under its own name or else under a temporary one.
    static bool CanName(const QString &path, bool sftp, bool straight);

signals:
    void ImgUploaded(double speed);
    // aborted: the upload stopped at the abort flag with files left unsent.
    void UploadFinished(int count, QString log, bool aborted);

private:
    // The run's temporary folder, without a "/" at its end.
    QString TemporaryFolder() const;
    void RemoveEmptiedFolders(const QString &temporaryFolder) const;
    // Unless the job keeps its output, deletes the files and the folders they leave empty.
    void DeleteTemporaryOutput(const QStringList &files);
    bool m_keepFiles = true; // nothing written by the run is deleted here
    bool m_monitorScript = false;
    QString m_temporaryFolder;
    std::atomic<bool> m_abort { false };
    int m_stallSeconds = 60;
    QString m_log;
    QStringList m_files;
    int m_uploadedCount = 0;
    SEmailPrompts m_prompts;
    PhotoOpener m_openPhoto;
    std::shared_ptr<CPendingSources> m_pendingSources;
};
