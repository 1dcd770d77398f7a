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

// A line break in a quote command would start a command of its own on the server.
bool HoldsControlCharacters(const QString &text)
{
    return std::any_of(text.cbegin(), text.cend(),
        [](QChar character) { return character.unicode() < 0x20 || character.unicode() == 0x7f; });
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
    QByteArray RemoveCommand() const
    {
        return sftp ? "rm " + QuotedSftpPath(serverFolder + partName) : "DELE " + partName.toUtf8();
    }
};

struct SLogin
{
    QByteArray user;
    QByteArray password;
    long port = 0;
};

// Removes the temporary file of a transfer that failed or was aborted, on a connection of its
// own that ends within seconds; the trace tells how it went. The abort flag does not end it:
// an abort is what leaves the file behind. FTP runs the command in the folder of the URL,
// SFTP before it, with the file's path.
void RemovePartFile(const QByteArray &folderUrl, const SLogin &login, const SRemoteFile &file)
{
    const CommandList commands = MakeCommandList({ file.RemoveCommand() });
    CURL *curl = commands ? NewCurlHandle() : nullptr;
    if (!curl)
        return;
    curl_easy_setopt(curl, CURLOPT_URL, folderUrl.constData());
    curl_easy_setopt(curl, CURLOPT_PORT, login.port);
    curl_easy_setopt(curl, CURLOPT_USERNAME, login.user.constData());
    curl_easy_setopt(curl, CURLOPT_PASSWORD, login.password.constData());
    curl_easy_setopt(curl, CURLOPT_NOBODY, 1L);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT, RemovalTimeoutSeconds);
    curl_easy_setopt(curl, file.sftp ? CURLOPT_QUOTE : CURLOPT_POSTQUOTE, commands.get());
    const CURLcode result = curl_easy_perform(curl);
    curl_easy_cleanup(curl);
    LogMessage(UploadTag,
        QStringLiteral("Removing %1: %2")
            .arg(PrintablePath(file.folder + file.partName),
                QString::fromUtf8(curl_easy_strerror(result))));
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

int CUpload::ProgressCallback(void *client, curl_off_t, curl_off_t, curl_off_t, curl_off_t)
{
    // A non-zero answer ends the transfer now rather than after the file.
    return static_cast<CUpload *>(client)->m_abort.load() ? 1 : 0;
}

void CUpload::HeedAbort(CURL *curl)
{
    // libcurl calls back at least once a second, also while a server keeps silent.
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, &CUpload::ProgressCallback);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, this);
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
        HeedAbort(curl);
    }

    const QString folderPath = SlashedFolder(folder);
    LogMessage(UploadTag, QStringLiteral("ftpPath: ") + BuildUrl(host, folderPath, sftp, false));
    const QString base = BuildUrl(host, folderPath, sftp, true);

    const QString temporaryFolder = TemporaryFolder() + QLatin1Char('/');
    const QString commonPath = GetCommonPath(files, temporaryFolder);
    LogMessage(UploadTag, QStringLiteral("commonPath: ") + commonPath);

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
        remote.partName = QLatin1Char('.') + remote.name + QStringLiteral(".part");
        remote.serverFolder = folderPath + remote.folder;
        const QByteArray folderUrl = (base + PercentEncodedPath(remote.folder)).toUtf8();
        const QByteArray url = folderUrl + PercentEncodedPath(remote.partName).toUtf8();
        LogMessage(UploadTag, QStringLiteral("uploadUrl: ") + QString::fromUtf8(url));

        if (HoldsControlCharacters(folderPath + relative)) {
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
        curl_easy_setopt(curl, CURLOPT_URL, url.constData());
        curl_easy_setopt(curl, CURLOPT_READDATA, &file);
        curl_easy_setopt(curl, CURLOPT_INFILESIZE_LARGE, static_cast<curl_off_t>(size));
        // libcurl sends these only after a transfer that succeeded.
        curl_easy_setopt(curl, CURLOPT_POSTQUOTE, rename.get());
        QElapsedTimer timer;
        timer.start();
        const CURLcode result = rename ? curl_easy_perform(curl) : CURLE_OUT_OF_MEMORY;
        curl_easy_setopt(curl, CURLOPT_POSTQUOTE, nullptr);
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
        if (rename)
            curl_easy_getinfo(curl, CURLINFO_PRETRANSFER_TIME_T, &transferStart);
        if (transferStart > 0)
            RemovePartFile(folderUrl, login, remote);
        if (result == CURLE_ABORTED_BY_CALLBACK) {
            LogMessage(UploadTag, QStringLiteral("User aborted!"));
            aborted = true;
            break;
        }
        const QString error = QString::fromUtf8(curl_easy_strerror(result));
        LogMessage(UploadTag, error);
        if (IsSessionError(result)) {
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
    HeedAbort(curl);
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
