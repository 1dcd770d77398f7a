#include "Upload.h"

#include "CurlSetup.h"
#include "Email.h"
#include "TextCodecs.h"
#include "Trace.h"
#include "platform/DesktopOpen.h"
#include "platform/TempFolder.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <system_error>

namespace {

const QString UploadTag = QStringLiteral("CUpload::UploadFTP");

// Linux paths are case-sensitive: folders differing only in case are different folders.
constexpr Qt::CaseSensitivity PathCase = Qt::CaseSensitive;

// Errors that every further file would meet too: the upload stops at them.
bool IsSessionError(CURLcode code)
{
    switch (code) {
    case CURLE_UNSUPPORTED_PROTOCOL:
    case CURLE_URL_MALFORMAT:
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_CONNECT:
    case CURLE_FTP_WEIRD_SERVER_REPLY:
    case CURLE_LOGIN_DENIED:
    case CURLE_SSH:
    case CURLE_OPERATION_TIMEDOUT:
        return true;
    default:
        return false;
    }
}

void AppendLine(QString &log, const QString &line)
{
    if (!log.isEmpty())
        log += QStringLiteral("\r\n");
    log += line;
}

// Tags of runs: six letters or digits (36 to the sixth), so that runs into one folder never meet.
constexpr quint32 RunTagCount = 2176782336u;

// The removal of a temporary file that a transfer left waits this long at most.
constexpr long RemovalTimeoutSeconds = 5;

using CommandList = std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)>;

CommandList MakeCommandList(const QList<QByteArray> &commands)
{
    curl_slist *list = nullptr;
    for (const QByteArray &command : commands) {
        curl_slist *longer = curl_slist_append(list, command.constData());
        if (!longer) {
            curl_slist_free_all(list);
            return CommandList(nullptr, &curl_slist_free_all);
        }
        list = longer;
    }
    return CommandList(list, &curl_slist_free_all);
}

// A path for libcurl's SFTP quote commands, quoted. Inside quotes libcurl takes "/~/"
// literally: a path below the home folder is made relative, which the server reads from there.
QByteArray QuotedSftpPath(const QString &path)
{
    QString server = path;
    if (server.startsWith(QStringLiteral("/~/")))
        server.remove(0, 3);
    server.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
    server.replace(QLatin1Char('"'), QStringLiteral("\\\""));
    return '"' + server.toUtf8() + '"';
}

// Where a file goes on the server.
struct SRemoteFile
{
    QString folder; // below the upload's folder: empty, or ending in "/"
    QString name; // the file's own name
    QString partName; // its name while it is sent
    QString serverFolder; // SFTP: the absolute path of its folder, ending in "/"
    bool sftp = false;

    // Once the whole file is there: FTP renames in the folder of the URL; OpenSSH refuses to
    // rename onto an existing file, so over SFTP the old file goes first, if there is one.
    QList<QByteArray> RenameCommands() const
    {
        if (!sftp)
            return { "RNFR " + partName.toUtf8(), "RNTO " + name.toUtf8() };
        const QByteArray target = QuotedSftpPath(serverFolder + name);
        return { "*rm " + target,
            "rename " + QuotedSftpPath(serverFolder + partName) + ' ' + target };
    }
    QByteArray RemoveCommand(const QString &file) const
    {
        return sftp ? "rm " + QuotedSftpPath(serverFolder + file) : "DELE " + file.toUtf8();
    }
};

struct SLogin
{
    QByteArray user;
    QByteArray password;
    long port = 0;
};

// A rename the server refused is tried again this long at most.
constexpr long CommandTimeoutSeconds = 30;

int StopAtFlag(void *flag, curl_off_t, curl_off_t, curl_off_t, curl_off_t)
{
    // A non-zero answer ends the transfer now rather than after the file.
    return static_cast<const std::atomic<bool> *>(flag)->load() ? 1 : 0;
}

// The transfers of `curl` end once `abort` is set.
void HeedAbort(CURL *curl, std::atomic<bool> *abort)
{
    // libcurl calls back at least once a second, also while a server keeps silent.
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, &StopAtFlag);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, abort);
}

// Runs `commands` (none: only logs in) on a connection of its own that ends within `timeout`
// seconds, and at `abort` when given. FTP runs them in the folder of the URL, SFTP before it,
// with whole paths.
CURLcode RunCommands(const QByteArray &folderUrl, const SLogin &login, bool sftp,
    const QList<QByteArray> &commands, long timeout, std::atomic<bool> *abort = nullptr)
{
    const CommandList list = MakeCommandList(commands);
    if (!commands.isEmpty() && !list)
        return CURLE_OUT_OF_MEMORY;
    CURL *curl = NewCurlHandle();
    if (!curl)
        return CURLE_FAILED_INIT;
    curl_easy_setopt(curl, CURLOPT_URL, folderUrl.constData());
    curl_easy_setopt(curl, CURLOPT_PORT, login.port);
    curl_easy_setopt(curl, CURLOPT_USERNAME, login.user.constData());
    curl_easy_setopt(curl, CURLOPT_PASSWORD, login.password.constData());
    curl_easy_setopt(curl, CURLOPT_NOBODY, 1L);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT, timeout);
    curl_easy_setopt(curl, sftp ? CURLOPT_QUOTE : CURLOPT_POSTQUOTE, list.get());
    if (abort)
        HeedAbort(curl, abort);
    const CURLcode result = curl_easy_perform(curl);
    curl_easy_cleanup(curl);
    return result;
}

// Removes the temporary file of a transfer that failed or was aborted, or that the server
// would not rename; the trace tells how it went. The abort flag does not end it: an abort is
// what leaves the file behind.
void RemovePartFile(const QByteArray &folderUrl, const SLogin &login, const SRemoteFile &file)
{
    const CURLcode result = RunCommands(
        folderUrl, login, file.sftp, { file.RemoveCommand(file.partName) }, RemovalTimeoutSeconds);
    LogMessage(UploadTag,
        QStringLiteral("Removing %1: %2")
            .arg(PrintablePath(file.folder + file.partName),
                QString::fromUtf8(curl_easy_strerror(result))));
}

bool ReplaceByRename(const QByteArray &folderUrl, const SLogin &login, const SRemoteFile &file,
    std::atomic<bool> *abort)
{
    // Whether a rename replaces an existing file is the FTP server's choice: for one that
    // refuses, the old file goes first. When there is none, the refusal was the rename's own.
    const auto run = [&](const QString &what, const QList<QByteArray> &commands) {
        const CURLcode result
            = RunCommands(folderUrl, login, false, commands, CommandTimeoutSeconds, abort);
        LogMessage(UploadTag,
            what.arg(PrintablePath(file.folder + file.name),
                QString::fromUtf8(curl_easy_strerror(result))));
        return result == CURLE_OK;
    };
    return run(QStringLiteral("Removing the old %1: %2"), { file.RemoveCommand(file.name) })
        && run(QStringLiteral("Renaming to %1 again: %2"), file.RenameCommands());
}

} // namespace

void CUpload::SetJob(bool keepFiles, bool monitorScript, const QString &temporaryFolder)
{
    m_keepFiles = keepFiles;
    m_monitorScript = monitorScript;
    m_temporaryFolder = temporaryFolder;
}

QString CUpload::TemporaryFolder() const
{
    return m_temporaryFolder.isEmpty() ? Platform::TempWorkFolder()
                                       : QDir::cleanPath(m_temporaryFolder);
}

QString CUpload::SlashedFolder(const QString &folder)
{
    QString path = folder;
    if (!path.startsWith(QLatin1Char('/')))
        path.prepend(QLatin1Char('/'));
    if (!path.endsWith(QLatin1Char('/')))
        path.append(QLatin1Char('/'));
    return path;
}

QString CUpload::BuildUrl(const QString &host, const QString &path, bool sftp, bool encode)
{
    const QString scheme = sftp ? QStringLiteral("sftp://") : QStringLiteral("ftp://");
    return scheme + host + (encode ? PercentEncodedPath(path) : path);
}

size_t CUpload::ReadCallback(char *buffer, size_t size, size_t items, void *stream)
{
    auto *file = static_cast<QFile *>(stream);
    const qint64 read = file->read(buffer, static_cast<qint64>(size * items));
    return read < 0 ? CURL_READFUNC_ABORT : static_cast<size_t>(read);
}

QString CUpload::PartName(const QString &runTag, int index)
{
    return QLatin1Char('.') + runTag + QLatin1Char('-') + QString::number(index, 36)
        + QStringLiteral(".part");
}

bool CUpload::CanName(const QString &path, bool sftp, bool straight)
{
    // Over SFTP every character but NUL travels. libcurl's FTP URLs carry no control character
    // at all, and FTP's commands (the rename's, which carry the name) end at a line break.
    const qsizetype nameStart = path.lastIndexOf(QLatin1Char('/')) + 1;
    for (qsizetype index = 0; index < path.size(); ++index) {
        const char16_t character = path.at(index).unicode();
        if (character == 0)
            return false;
        if (sftp)
            continue;
        const bool inUrl = straight || index < nameStart;
        if (character == '\r' || character == '\n' || (inUrl && character < 0x20))
            return false;
    }
    return true;
}

QString CUpload::GetCommonPath(const QStringList &files, const QString &temporaryFolder) const
{
    if (m_monitorScript) {
        QString folder = temporaryFolder;
        while (folder.endsWith(QLatin1Char('/')))
            folder.chop(1);
        return folder;
    }
    if (files.isEmpty())
        return QString();
    const QString &first = files.first();
    const qsizetype lastSlash = first.lastIndexOf(QLatin1Char('/'));
    if (lastSlash < 0)
        return QString();
    QString candidate = first.left(lastSlash);
    for (const QString &file : files) {
        while (!file.startsWith(candidate + QLatin1Char('/'), PathCase)) {
            const qsizetype cut = candidate.lastIndexOf(QLatin1Char('/'));
            if (cut < 0)
                return QString();
            candidate.truncate(cut);
        }
    }
    return candidate;
}

void CUpload::UploadFTP(const QString &host, const QString &user, const QString &password,
                        int port, const QStringList &files, const QString &folder, bool sftp)
{
    LogMessage(UploadTag, QStringLiteral("FilePaths:"));
    for (const QString &file : files)
        LogMessage(UploadTag, file);

    SLogin login;
    login.user = user.toUtf8();
    login.password = Base64DecodeString(password).toUtf8();
    login.port = port;
    CURL *curl = NewCurlHandle();
    if (curl) {
        curl_easy_setopt(curl, CURLOPT_READFUNCTION, &CUpload::ReadCallback);
        curl_easy_setopt(curl, CURLOPT_UPLOAD, 1L);
        curl_easy_setopt(curl, CURLOPT_PORT, login.port);
        curl_easy_setopt(curl, CURLOPT_FTP_CREATE_MISSING_DIRS, 1L);
        curl_easy_setopt(curl, CURLOPT_USERNAME, login.user.constData());
        curl_easy_setopt(curl, CURLOPT_PASSWORD, login.password.constData());
        HeedAbort(curl, &m_abort);
    }

    const QString folderPath = SlashedFolder(folder);
    LogMessage(UploadTag, QStringLiteral("ftpPath: ") + BuildUrl(host, folderPath, sftp, false));
    const QString base = BuildUrl(host, folderPath, sftp, true);

    const QString temporaryFolder = TemporaryFolder() + QLatin1Char('/');
    const QString commonPath = GetCommonPath(files, temporaryFolder);
    LogMessage(UploadTag, QStringLiteral("commonPath: ") + commonPath);

    // Each file goes under a temporary name of this run's own and is renamed once whole.
    const QString runTag = QString::number(QRandomGenerator::global()->bounded(RunTagCount), 36)
                               .rightJustified(6, QLatin1Char('0'));
    int partCount = 0;
    // Once the server is found not to rename, files go straight under their own names.
    bool straight = false;
    bool aborted = false;
    for (const QString &path : files) {
        if (m_abort.load()) {
            LogMessage(UploadTag, QStringLiteral("User aborted!"));
            aborted = true;
            break;
        }
        QString relative = path;
        if (relative.startsWith(commonPath + QLatin1Char('/'), PathCase))
            relative.remove(0, commonPath.size() + 1);
        else
            relative = QFileInfo(path).fileName();
        SRemoteFile remote;
        remote.sftp = sftp;
        remote.folder = relative.left(relative.lastIndexOf(QLatin1Char('/')) + 1);
        remote.name = relative.mid(remote.folder.size());
        remote.partName = PartName(runTag, ++partCount);
        remote.serverFolder = folderPath + remote.folder;
        const QByteArray folderUrl = (base + PercentEncodedPath(remote.folder)).toUtf8();

        if (!CanName(folderPath + relative, sftp, straight)) {
            const QString line = QStringLiteral("Couldn't upload '%1': %2")
                                     .arg(PrintablePath(path),
                                         QStringLiteral("the name holds control characters"));
            LogMessage(UploadTag, line);
            AppendLine(m_log, line);
            continue;
        }
        QFile file(path);
        std::error_code sizeError;
        const auto size = std::filesystem::file_size(
            std::filesystem::path(QFile::encodeName(path).toStdString()), sizeError);
        if (sizeError) {
            const QString line
                = QStringLiteral("Couldn't open '%1': %2")
                      .arg(PrintablePath(path), QString::fromLocal8Bit(sizeError.message()));
            LogMessage(UploadTag, line);
            AppendLine(m_log, line);
            continue;
        }
        if (!curl || !file.open(QIODevice::ReadOnly)) {
            LogMessage(UploadTag,
                       QStringLiteral("CURL not initialized or file data counld not be read."));
            AppendLine(m_log,
                QStringLiteral("Couldn't open '%1': %2")
                    .arg(PrintablePath(path), file.errorString()));
            continue;
        }
        const CommandList rename = MakeCommandList(remote.RenameCommands());
        const auto send = [&](bool underOwnName) {
            const QByteArray url = folderUrl
                + PercentEncodedPath(underOwnName ? remote.name : remote.partName).toUtf8();
            LogMessage(UploadTag, QStringLiteral("uploadUrl: ") + QString::fromUtf8(url));
            file.seek(0);
            curl_easy_setopt(curl, CURLOPT_URL, url.constData());
            curl_easy_setopt(curl, CURLOPT_READDATA, &file);
            curl_easy_setopt(curl, CURLOPT_INFILESIZE_LARGE, static_cast<curl_off_t>(size));
            // libcurl sends these only after a transfer that succeeded.
            curl_easy_setopt(curl, CURLOPT_POSTQUOTE, underOwnName ? nullptr : rename.get());
            const CURLcode code = curl_easy_perform(curl);
            curl_easy_setopt(curl, CURLOPT_POSTQUOTE, nullptr);
            return code;
        };
        QElapsedTimer timer;
        timer.start();
        bool underPartName = !straight;
        CURLcode result = straight ? send(true) : rename ? send(false) : CURLE_OUT_OF_MEMORY;
        if (result == CURLE_QUOTE_ERROR && underPartName) {
            // The file is whole under its temporary name, and the rename was refused.
            if (!sftp && ReplaceByRename(folderUrl, login, remote, &m_abort)) {
                result = CURLE_OK;
            } else {
                RemovePartFile(folderUrl, login, remote);
                underPartName = false;
                result = send(true);
                if (result == CURLE_OK) {
                    straight = true;
                    const QString line = tr("The server does not allow renaming: the photos "
                                            "are sent under their own names, so a photo whose "
                                            "transfer is cut off may stay there in part.");
                    LogMessage(UploadTag, line);
                    AppendLine(m_log, line);
                }
            }
        }
        file.close();
        if (result == CURLE_OK) {
            ++m_uploadedCount;
            // A transfer too fast to time still reports a finite speed.
            const qint64 elapsed = std::max<qint64>(timer.elapsed(), 1);
            emit ImgUploaded(static_cast<double>(size) * 0.0009765625 / (elapsed / 1000.0));
            continue;
        }
        // Once the transfer began the server holds the temporary file, whole or not.
        curl_off_t transferStart = 0;
        if (underPartName)
            curl_easy_getinfo(curl, CURLINFO_PRETRANSFER_TIME_T, &transferStart);
        if (transferStart > 0)
            RemovePartFile(folderUrl, login, remote);
        bool sessionLost = IsSessionError(result);
        // SFTP states many a refusal of one file as an error of the SSH layer: only a server
        // that no longer lets us in ends the upload.
        if (sftp && result == CURLE_SSH) {
            const CURLcode session
                = RunCommands(base.toUtf8(), login, true, {}, CommandTimeoutSeconds, &m_abort);
            sessionLost = session != CURLE_OK;
            if (session == CURLE_ABORTED_BY_CALLBACK)
                result = session;
        }
        if (result == CURLE_ABORTED_BY_CALLBACK) {
            LogMessage(UploadTag, QStringLiteral("User aborted!"));
            aborted = true;
            break;
        }
        const QString error = QString::fromUtf8(curl_easy_strerror(result));
        LogMessage(UploadTag, error);
        if (sessionLost) {
            AppendLine(m_log, error);
            break;
        }
        AppendLine(
            m_log, QStringLiteral("Couldn't upload '%1': %2").arg(PrintablePath(path), error));
    }
    if (curl)
        curl_easy_cleanup(curl);

    DeleteTemporaryOutput(files);
    emit UploadFinished(m_uploadedCount, m_log, aborted);
}

QString CUpload::TestConnection(const QString &host, const QString &user,
                                const QString &password, int port, const QString &folder,
                                bool sftp)
{
    const QByteArray plainPassword = Base64DecodeString(password).toUtf8();
    const QByteArray userName = user.toUtf8();
    const QByteArray url = BuildUrl(host, SlashedFolder(folder), sftp, true).toUtf8();
    CURL *curl = NewCurlHandle();
    if (!curl)
        return QString();
    curl_easy_setopt(curl, CURLOPT_URL, url.constData());
    curl_easy_setopt(curl, CURLOPT_PORT, static_cast<long>(port));
    curl_easy_setopt(curl, CURLOPT_TIMEOUT, 10L);
    curl_easy_setopt(curl, CURLOPT_USERNAME, userName.constData());
    curl_easy_setopt(curl, CURLOPT_PASSWORD, plainPassword.constData());
    HeedAbort(curl, &m_abort);
    // The listing is only fetched to prove the folder can be read; it is thrown away.
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION,
                     +[](char *, size_t size, size_t items, void *) { return size * items; });
    const CURLcode result = curl_easy_perform(curl);
    curl_easy_cleanup(curl);
    return result == CURLE_OK ? QStringLiteral("Success")
                              : QString::fromUtf8(curl_easy_strerror(result));
}

SEmailMessage CUpload::WriteEmail(const QStringList &files)
{
    SEmailMessage message;
    for (const QString &file : files) {
        if (QFileInfo::exists(file))
            message.files.append(file);
    }
    CEmail email;
    email.subject = QStringLiteral("Quendrasil");
    email.attachments = message.files;
    email.folder = TemporaryFolder();
    const CEmail::EWritten written = email.WriteMessage(&m_abort);
    message.path = email.messagePath;
    message.written = written == CEmail::EWritten::Written;
    message.aborted = written == CEmail::EWritten::Aborted;
    if (message.aborted)
        DeleteTemporaryOutput(message.files);
    return message;
}

bool CUpload::HandOverEmail(const SEmailMessage &message)
{
    m_files = message.files;
    const bool composed = message.written && Platform::OpenLocalPath(message.path);
    if (composed) {
        const bool deleteNow = m_prompts.askYesNo
            && m_prompts.askYesNo(tr("Success"),
                tr("Files attached successfuly. We advise deleting the temporary files that "
                   "Quendrasil may have created in the process (be sure to do that only after "
                   "you have finished sending your e-mail). Delete temporary files now?"));
        if (!deleteNow)
            return true;
    } else {
        LogMessage(QStringLiteral("CUpload::SendByEmail"), message.path);
        if (m_prompts.warn)
            m_prompts.warn(tr("Error"), tr("Could not open default mail client."));
    }
    if (!message.path.isEmpty())
        QFile::remove(message.path);
    DeleteTemporaryOutput(message.files);
    return composed;
}

void CUpload::DeleteTemporaryOutput(const QStringList &files)
{
    m_files = files;
    if (!m_keepFiles) {
        DeleteTemporaryFiles();
        RemoveEmptiedFolders(TemporaryFolder() + QLatin1Char('/'));
    }
}

void CUpload::DeleteTemporaryFiles()
{
    LogMessage(QStringLiteral("CUpload::DeleteTemporaryFiles"));
    for (const QString &file : std::as_const(m_files))
        QFile::remove(file);
}

// Only the folders the run's files left empty go: the work folder also holds files of others.
void CUpload::RemoveEmptiedFolders(const QString &temporaryFolder) const
{
    const QString root = QDir::cleanPath(temporaryFolder);
    for (const QString &file : m_files) {
        QString folder = QFileInfo(file).absolutePath();
        while (folder.startsWith(root + QLatin1Char('/')) && QDir().rmdir(folder))
            folder = QFileInfo(folder).absolutePath();
    }
}
