#include "Upload.h"

#include "CurlSetup.h"
#include "Email.h"
#include "TextCodecs.h"
#include "Trace.h"
#include "UploadSteps.h"
#include "platform/DesktopOpen.h"
#include "platform/TempFolder.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSet>

#include <algorithm>
#include <array>
#include <chrono>
#include <filesystem>
#include <limits>
#include <memory>
#include <system_error>
#include <utility>

namespace {

const QString UploadTag = QStringLiteral("CUpload::UploadFTP");

// Linux paths are case-sensitive: folders differing only in case are different folders.
constexpr Qt::CaseSensitivity PathCase = Qt::CaseSensitive;

void AppendLine(QString &log, const QString &line)
{
    if (line.isEmpty())
        return;
    LogMessage(UploadTag, line);
    if (!log.isEmpty())
        log += QStringLiteral("\r\n");
    log += line;
}

// Tags of runs: six letters or digits (36 to the sixth), so that runs into one folder never meet.
constexpr quint32 RunTagCount = 2176782336u;

// A folder's listing holds at most this much; one of this many names may have been cut there.
constexpr qsizetype ListingBytes = 1 << 20;
constexpr int ListingNames = 10000;
// The removal of a temporary copy no longer needed waits this long at most.
constexpr qint64 RemovalTimeoutMs = 5000;
// After an abort, what finishes a half-done replacement may take this long in all, so that the
// upload ends within half a minute whatever the server does.
constexpr qint64 FinishingMs = 20000;
constexpr qint64 Never = std::numeric_limits<qint64>::max();

qint64 NowMs()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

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

struct SLogin
{
    QString host;
    QByteArray user;
    QByteArray password;
    long port = 0;
    bool sftp = false;
    long stallSeconds = 60;
};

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

// What a transfer reads the photo from; `failed` once a read of it failed.
struct SReadSource
{
    QIODevice *file = nullptr;
    bool failed = false;
};

size_t ReadCallback(char *buffer, size_t size, size_t items, void *source)
{
    auto *photo = static_cast<SReadSource *>(source);
    const qint64 read = photo->file->read(buffer, static_cast<qint64>(size * items));
    if (read >= 0)
        return static_cast<size_t>(read);
    photo->failed = true;
    return CURL_READFUNC_ABORT;
}

// Ends each request of an upload's connection where libcurl would not: its own limits leave an
// SFTP command waiting for an answer for good, and an abort would wait for one. A request ends
// once nothing has moved for the stall time, at its own limit, or, while none of its bytes has
// moved, once the time given to a server that went silent is over; at the user's abort it ends
// at once, or, where it finishes what the abort would leave half done, once the time for
// finishing is over. libcurl asks at least once a second, also while nothing moves.
class CWatch
{
public:
    enum class EEnd { None, Abort, Stall, Limit };

    CWatch(const std::atomic<bool> *abort, qint64 stallMs)
        : m_abort(abort)
        , m_stallMs(stallMs)
        , m_finishingMs(std::min(stallMs / 3, FinishingMs))
    {
    }
    // A limit as long as the stall time ends a request that moved nothing as a stall.
    void Begin(bool heedAbort, qint64 limitMs, qint64 silentUntil)
    {
        m_heedAbort = heedAbort;
        m_lastMove = NowMs();
        m_endAt = limitMs > 0 ? m_lastMove + limitMs : Never;
        m_silentUntil = silentUntil;
        m_moved = 0;
        m_ended = EEnd::None;
    }
    // Why the request ends now, if it does; `moved` counts its bytes so far.
    EEnd Check(curl_off_t moved)
    {
        const qint64 now = NowMs();
        if (m_abort->load()) {
            if (m_abortSeenAt < 0)
                m_abortSeenAt = now;
            if (m_heedAbort || now - m_abortSeenAt >= m_finishingMs)
                return m_ended = EEnd::Abort;
        }
        if (moved != m_moved) {
            m_moved = moved;
            m_lastMove = now;
        }
        // A server taking data is not silent, however long the data takes.
        if (now - m_lastMove >= m_stallMs || (m_moved == 0 && now >= m_silentUntil))
            return m_ended = EEnd::Stall;
        if (now >= m_endAt)
            return m_ended = EEnd::Limit;
        return EEnd::None;
    }
    EEnd Ended() const { return m_ended; }
    bool Moved() const { return m_moved != 0; }
    qint64 LastMove() const { return m_lastMove; }
    qint64 StallMs() const { return m_stallMs; }

    static int Callback(
        void *watch, curl_off_t, curl_off_t downloaded, curl_off_t, curl_off_t uploaded)
    {
        return static_cast<CWatch *>(watch)->Check(downloaded + uploaded) != EEnd::None;
    }

private:
    const std::atomic<bool> *m_abort;
    const qint64 m_stallMs;
    const qint64 m_finishingMs;
    qint64 m_abortSeenAt = -1; // for the whole upload
    bool m_heedAbort = true;
    qint64 m_endAt = Never;
    qint64 m_silentUntil = Never;
    curl_off_t m_moved = 0;
    qint64 m_lastMove = 0;
    EEnd m_ended = EEnd::None;
};

// The server's address and account, and a connection that fails once nothing has moved for
// the stall time: while connecting, waiting for an answer or sending.
void SetLogin(CURL *curl, const SLogin &login)
{
    curl_easy_setopt(curl, CURLOPT_PORT, login.port);
    curl_easy_setopt(curl, CURLOPT_USERNAME, login.user.constData());
    curl_easy_setopt(curl, CURLOPT_PASSWORD, login.password.constData());
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, login.stallSeconds);
    curl_easy_setopt(curl, CURLOPT_SERVER_RESPONSE_TIMEOUT, login.stallSeconds);
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, login.stallSeconds);
}

// The server of an upload through libcurl: one connection for the transfers and the commands
// between them, as long as it lives.
class CCurlServer final : public UploadSteps::CServer
{
public:
    CCurlServer(const SLogin &login, const std::atomic<bool> *abort)
        : m_login(login)
        , m_watch(abort, login.stallSeconds * 1000)
    {
    }
    ~CCurlServer() override { Drop(false); }
    CCurlServer(const CCurlServer &) = delete;
    CCurlServer &operator=(const CCurlServer &) = delete;

    // The photo to send next, open, and its folder on the server (ending in "/").
    void SetPhoto(QIODevice *file, qint64 size, const QString &folder)
    {
        m_source.file = file;
        m_size = size;
        m_folder = folder;
        m_sizedIn.clear();
    }

    CURLcode Send(const QString &name, const QString &renameTo) override
    {
        m_sent = UploadSteps::ESent::None;
        CURL *curl = Handle();
        if (!curl)
            return CURLE_FAILED_INIT;
        const CommandList rename = MakeCommandList(
            renameTo.isEmpty() ? QList<QByteArray>() : RenameCommands(name, renameTo));
        if (!renameTo.isEmpty() && !rename)
            return CURLE_OUT_OF_MEMORY;
        const QByteArray url = FileUrl(name);
        LogMessage(UploadTag, QStringLiteral("uploadUrl: ") + QString::fromUtf8(url));
        m_source.file->seek(0);
        m_source.failed = false;
        curl_easy_setopt(curl, CURLOPT_URL, url.constData());
        curl_easy_setopt(curl, CURLOPT_READDATA, &m_source);
        curl_easy_setopt(curl, CURLOPT_INFILESIZE_LARGE, curl_off_t(m_size));
        // libcurl sends these only after a transfer that succeeded.
        curl_easy_setopt(curl, CURLOPT_POSTQUOTE, rename.get());
        CURLcode code = Perform(curl, true);
        curl_easy_setopt(curl, CURLOPT_POSTQUOTE, nullptr);
        // The read callback can only abort: a photo that cannot be read is no abort of the user.
        if (code == CURLE_ABORTED_BY_CALLBACK && m_source.failed)
            code = CURLE_READ_ERROR;
        // A request not made leaves the figures of the one before.
        curl_off_t transferStart = 0;
        curl_off_t sentBytes = 0;
        if (m_performed) {
            curl_easy_getinfo(curl, CURLINFO_PRETRANSFER_TIME_T, &transferStart);
            curl_easy_getinfo(curl, CURLINFO_SIZE_UPLOAD_T, &sentBytes);
        }
        if (transferStart > 0)
            m_sent = sentBytes >= m_size ? UploadSteps::ESent::Every : UploadSteps::ESent::Some;
        // Over FTP RNTO goes out once RNFR is answered 350, which the answers as they came tell
        // (libcurl keeps no code after a failed read). SFTP renames once every byte is written.
        if (m_sent == UploadSteps::ESent::Every && !renameTo.isEmpty()
            && (m_login.sftp || m_answers.back().startsWith("350")))
            m_sent = UploadSteps::ESent::Renaming;
        // After a failed MKD libcurl still takes its connection for one inside the folder:
        // the next transfer starts on a fresh one. A refused rename is no failed transfer.
        if (code != CURLE_OK && code != CURLE_QUOTE_ERROR)
            Drop();
        return code == CURLE_QUOTE_ERROR && RenamedNothing() ? CURLE_REMOTE_FILE_NOT_FOUND : code;
    }
    UploadSteps::ESent Sent() const override { return m_sent; }
    UploadSteps::ECopy Holds(const QString &name) override
    {
        const bool sizesAnswered = m_sizedIn == m_folder;
        const CURLcode result = Command(FileUrl(name), {}, false);
        LogMessage(UploadTag,
            QStringLiteral("Size of %1: %2 (%3)")
                .arg(PrintablePath(m_folder + name), QString::number(m_answerSize),
                    QString::fromUtf8(curl_easy_strerror(result))));
        // SFTP tells "no such file" from "not allowed"; FTP answers 550 to SIZE for either,
        // but for "no such file" where it has just given a size in the same folder, unless the
        // name begins with a dot, which some servers refuse to size at all.
        if (result == CURLE_REMOTE_FILE_NOT_FOUND) {
            if (m_login.sftp)
                return UploadSteps::ECopy::Absent;
            if (name.startsWith(QLatin1Char('.')))
                return UploadSteps::ECopy::Unknown;
            return sizesAnswered ? UploadSteps::ECopy::Absent : Listed(name);
        }
        if (result != CURLE_OK || m_answerSize < 0)
            return UploadSteps::ECopy::Unknown;
        m_sizedIn = m_folder;
        return m_answerSize == m_size ? UploadSteps::ECopy::Whole : UploadSteps::ECopy::Other;
    }

    CURLcode Remove(const QString &name) override
    {
        return Run(QStringLiteral("Removing %1: %2"), { RemoveCommand(name) }, name, 0);
    }
    CURLcode RemoveLeftover(const QString &name) override
    {
        return Run(
            QStringLiteral("Removing %1: %2"), { RemoveCommand(name) }, name, RemovalTimeoutMs);
    }
    CURLcode Rename(const QString &from, const QString &to) override
    {
        const CURLcode result
            = Run(QStringLiteral("Renaming to %1: %2"), RenameCommands(from, to), to, 0);
        return result == CURLE_QUOTE_ERROR && RenamedNothing() ? CURLE_REMOTE_FILE_NOT_FOUND
                                                               : result;
    }
    bool TellsRefusals() const override { return !m_login.sftp; }
    CURLcode LogIn() override
    {
        const QByteArray root
            = CUpload::BuildUrl(m_login.host, QStringLiteral("/"), m_login.sftp, true).toUtf8();
        const CURLcode result = Command(root, {}, true);
        LogMessage(UploadTag,
            QStringLiteral("Logging in again: %1")
                .arg(QString::fromUtf8(curl_easy_strerror(result))));
        return result;
    }

private:
    CURL *Handle()
    {
        if (m_curl)
            return m_curl;
        m_curl = NewCurlHandle();
        if (!m_curl)
            return nullptr;
        curl_easy_setopt(m_curl, CURLOPT_READFUNCTION, &ReadCallback);
        curl_easy_setopt(m_curl, CURLOPT_UPLOAD, 1L);
        curl_easy_setopt(m_curl, CURLOPT_FTP_CREATE_MISSING_DIRS, 1L);
        curl_easy_setopt(m_curl, CURLOPT_WRITEFUNCTION, &CollectListing);
        curl_easy_setopt(m_curl, CURLOPT_WRITEDATA, &m_listing);
        curl_easy_setopt(m_curl, CURLOPT_HEADERFUNCTION, &CollectAnswer);
        curl_easy_setopt(m_curl, CURLOPT_HEADERDATA, &m_answers);
        SetLogin(m_curl, m_login);
        curl_easy_setopt(m_curl, CURLOPT_NOPROGRESS, 0L);
        curl_easy_setopt(m_curl, CURLOPT_XFERINFOFUNCTION, &CWatch::Callback);
        curl_easy_setopt(m_curl, CURLOPT_XFERINFODATA, &m_watch);
        return m_curl;
    }
    // Keeps at most ListingBytes of a listing, however much the server sends: a short count
    // ends the request.
    static size_t CollectListing(char *data, size_t size, size_t items, void *listing)
    {
        auto *held = static_cast<QByteArray *>(listing);
        const qsizetype wanted = held->size() + qsizetype(size * items);
        if (wanted > ListingBytes)
            return 0;
        if (wanted > held->capacity())
            held->reserve(std::min(ListingBytes, std::max(wanted, held->capacity() * 2)));
        held->append(data, qsizetype(size * items));
        return size * items;
    }
    // FTP hands every line of the control connection's answers here as it comes: the last two
    // whole answers of a request are kept ("code text"), last one last.
    static size_t CollectAnswer(char *data, size_t size, size_t items, void *answers)
    {
        const QByteArrayView line(data, qsizetype(size * items));
        const auto digit
            = [&line](qsizetype index) { return line.at(index) >= '0' && line.at(index) <= '9'; };
        if (line.size() >= 4 && digit(0) && digit(1) && digit(2) && line.at(3) == ' ') {
            auto *held = static_cast<std::array<QByteArray, 2> *>(answers);
            held->front() = std::move(held->back());
            held->back() = line.trimmed().toByteArray();
        }
        return size * items;
    }
    // Whether the last request's rename failed as RNFR found no such file (RNTO would have
    // followed a 350).
    bool RenamedNothing() const
    {
        const QByteArray refusal = m_answers.back().toLower();
        return !m_login.sftp && refusal.startsWith("550 ") && !m_answers.front().startsWith("350")
            && (refusal.contains("no such file") || refusal.contains("not found")
                || refusal.contains("does not exist") || refusal.contains("doesn't exist"));
    }
    // Performs the request set on `curl` under the watch, ending at the user's abort when
    // `heedAbort`, and within `limitMs` when not 0. Once a request found the server silent, the
    // looks and logins that tell whether it is still there get half a stall time more in all,
    // and no more than one and a half from its last sign. m_performed: the request was made.
    CURLcode Perform(CURL *curl, bool heedAbort, qint64 limitMs = 0)
    {
        m_sizedIn.clear();
        m_answers = {};
        m_watch.Begin(heedAbort, limitMs, m_silentUntil);
        m_performed = m_watch.Check(0) == CWatch::EEnd::None;
        CURLcode code = m_performed ? curl_easy_perform(curl) : CURLE_ABORTED_BY_CALLBACK;
        const CWatch::EEnd ended = m_watch.Ended();
        if (code == CURLE_ABORTED_BY_CALLBACK
            && (ended == CWatch::EEnd::Stall || ended == CWatch::EEnd::Limit))
            code = CURLE_OPERATION_TIMEDOUT;
        // A request that ran into a limit of its own tells nothing of a silent server, but a
        // server whose bytes stopped gets no more than one and a half stall times after them.
        const qint64 lastSignAndMore = m_watch.LastMove() + m_watch.StallMs() * 3 / 2;
        if (code != CURLE_OPERATION_TIMEDOUT)
            m_silentUntil = Never;
        else if (m_silentUntil == Never && ended != CWatch::EEnd::Limit)
            m_silentUntil = std::min(NowMs() + m_watch.StallMs() / 2, lastSignAndMore);
        else if (m_silentUntil == Never && m_watch.Moved())
            m_silentUntil = lastSignAndMore;
        return code;
    }
    // Over FTP a name counts as free only where a whole listing of its folder leaves it out. A
    // listing that ran into its bounds (the stall time in all, ListingBytes, ListingNames, where
    // servers cut theirs) proves nothing, and its folder is not listed again.
    UploadSteps::ECopy Listed(const QString &name)
    {
        // Many servers leave names that begin with a dot out of their listings.
        if (name.startsWith(QLatin1Char('.')) || m_unlisted.contains(m_folder))
            return UploadSteps::ECopy::Unknown;
        const CURLcode result = Command(FolderUrl(), {}, false, m_watch.StallMs(), true);
        LogMessage(UploadTag,
            QStringLiteral("Listing %1: %2 (%3), %4 bytes")
                .arg(PrintablePath(m_folder), QString::fromLatin1(m_answers.back().left(3)),
                    QString::fromUtf8(curl_easy_strerror(result)),
                    QString::number(m_listing.size())));
        const QByteArray listing = std::exchange(m_listing, QByteArray());
        if (result == CURLE_WRITE_ERROR || result == CURLE_OPERATION_TIMEDOUT)
            m_unlisted.insert(m_folder);
        // libcurl takes a 450 answer for an empty listing: only a finished one tells.
        if (result != CURLE_OK
            || !(m_answers.back().startsWith("226 ") || m_answers.back().startsWith("250 ")))
            return UploadSteps::ECopy::Unknown;
        int names = 0;
        bool listed = false;
        for (qsizetype start = 0; start < listing.size();) {
            qsizetype end = listing.indexOf('\n', start);
            if (end < 0)
                end = listing.size();
            QByteArrayView line = QByteArrayView(listing).sliced(start, end - start);
            start = end + 1;
            if (line.endsWith('\r'))
                line.chop(1);
            if (line.isEmpty())
                continue;
            ++names;
            // A server on a disk that ignores case stores the photo over a name in other case.
            listed = listed
                || QString::fromUtf8(line.sliced(line.lastIndexOf('/') + 1))
                        .compare(name, Qt::CaseInsensitive)
                    == 0;
        }
        if (names >= ListingNames)
            m_unlisted.insert(m_folder);
        if (listed)
            return UploadSteps::ECopy::Other;
        return names < ListingNames ? UploadSteps::ECopy::Absent : UploadSteps::ECopy::Unknown;
    }
    // Ends the connection; one left after a failure is cut, as its server may be silent.
    void Drop(bool cut = true)
    {
        if (!m_curl)
            return;
        if (cut)
            CutConnection(m_curl);
        curl_easy_cleanup(m_curl);
        m_curl = nullptr;
    }
    QByteArray FolderUrl() const
    {
        return CUpload::BuildUrl(m_login.host, m_folder, m_login.sftp, true).toUtf8();
    }
    QByteArray FileUrl(const QString &name) const
    {
        return FolderUrl() + PercentEncodedPath(name).toUtf8();
    }
    // FTP names files in the folder of the URL; SFTP needs whole paths.
    QByteArray RemoveCommand(const QString &name) const
    {
        return m_login.sftp ? "rm " + QuotedSftpPath(m_folder + name) : "DELE " + name.toUtf8();
    }
    QList<QByteArray> RenameCommands(const QString &from, const QString &to) const
    {
        if (!m_login.sftp)
            return { "RNFR " + from.toUtf8(), "RNTO " + to.toUtf8() };
        return { "rename " + QuotedSftpPath(m_folder + from) + ' '
            + QuotedSftpPath(m_folder + to) };
    }
    // Runs `commands` (none: only looks at `url`, or `list`s the folder it names) on the
    // transfers' connection, or a new one once that has ended, within `limitMs` when not 0.
    // FTP runs them in the folder of the URL, SFTP before it, with whole paths. A refusal, or a
    // file not there, keeps the connection; any other failure ends it. The size of the file
    // the URL names (-1 when the server gives none), the last FTP answers and the listing
    // come back in m_answerSize, m_answers and m_listing.
    CURLcode Command(const QByteArray &url, const QList<QByteArray> &commands, bool heedAbort,
        qint64 limitMs = 0, bool list = false)
    {
        const CommandList commandList = MakeCommandList(commands);
        if (!commands.isEmpty() && !commandList)
            return CURLE_OUT_OF_MEMORY;
        CURL *curl = Handle();
        if (!curl)
            return CURLE_FAILED_INIT;
        curl_easy_setopt(curl, CURLOPT_URL, url.constData());
        curl_easy_setopt(curl, CURLOPT_UPLOAD, 0L);
        curl_easy_setopt(curl, CURLOPT_NOBODY, list ? 0L : 1L);
        curl_easy_setopt(curl, CURLOPT_DIRLISTONLY, list ? 1L : 0L);
        curl_easy_setopt(curl, m_login.sftp ? CURLOPT_QUOTE : CURLOPT_POSTQUOTE, commandList.get());
        m_listing.clear();
        const CURLcode result = Perform(curl, heedAbort, limitMs);
        m_answerSize = -1;
        if (m_performed)
            curl_easy_getinfo(curl, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &m_answerSize);
        // Back to transfers: NOBODY first, as clearing it also clears the upload.
        curl_easy_setopt(curl, m_login.sftp ? CURLOPT_QUOTE : CURLOPT_POSTQUOTE, nullptr);
        curl_easy_setopt(curl, CURLOPT_NOBODY, 0L);
        curl_easy_setopt(curl, CURLOPT_DIRLISTONLY, 0L);
        curl_easy_setopt(curl, CURLOPT_UPLOAD, 1L);
        // A refused listing comes as a failed download.
        if (result != CURLE_OK && result != CURLE_QUOTE_ERROR
            && result != CURLE_REMOTE_FILE_NOT_FOUND && result != CURLE_FTP_COULDNT_RETR_FILE)
            Drop();
        return result;
    }
    // The abort flag does not end these at once: they finish what an abort would leave half
    // done.
    CURLcode Run(
        const QString &what, const QList<QByteArray> &commands, const QString &name, qint64 limitMs)
    {
        const CURLcode result = Command(FolderUrl(), commands, false, limitMs);
        LogMessage(UploadTag,
            what.arg(PrintablePath(m_folder + name),
                QString::fromUtf8(curl_easy_strerror(result))));
        return result;
    }

    SLogin m_login;
    CWatch m_watch;
    // Until then a server that went silent is given for looks and logins; Never while it answers.
    qint64 m_silentUntil = Never;
    bool m_performed = false;
    curl_off_t m_answerSize = -1;
    std::array<QByteArray, 2> m_answers; // the last two FTP answers of the request, in order
    QByteArray m_listing;
    QSet<QString> m_unlisted; // folders whose listing ran into a bound
    QString m_sizedIn; // the folder whose file's size the last request gave, if it did
    SReadSource m_source;
    qint64 m_size = 0;
    QString m_folder;
    CURL *m_curl = nullptr;
    UploadSteps::ESent m_sent = UploadSteps::ESent::None;
};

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
    login.host = host;
    login.user = user.toUtf8();
    login.password = Base64DecodeString(password).toUtf8();
    login.port = port;
    login.sftp = sftp;
    login.stallSeconds = m_stallSeconds;
    CCurlServer server(login, &m_abort);

    const QString folderPath = SlashedFolder(folder);
    LogMessage(UploadTag, QStringLiteral("ftpPath: ") + BuildUrl(host, folderPath, sftp, false));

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
    for (qsizetype index = 0; index < files.size(); ++index) {
        const QString &path = files.at(index);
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
        const QString serverFolder
            = folderPath + relative.left(relative.lastIndexOf(QLatin1Char('/')) + 1);
        UploadSteps::SPhoto photo;
        photo.name = relative.mid(relative.lastIndexOf(QLatin1Char('/')) + 1);
        photo.partName = PartName(runTag, ++partCount);
        // Numbers past every first temporary name of the run.
        photo.againName = PartName(runTag, int(files.size()) + partCount);
        photo.straight = straight;
        photo.nameFitsUrl = CanName(folderPath + relative, sftp, true);

        if (!CanName(folderPath + relative, sftp, straight)) {
            AppendLine(m_log, UploadSteps::NameRefused().Line(PrintablePath(path), QString()));
            continue;
        }
        const std::unique_ptr<QIODevice> file
            = m_openPhoto ? m_openPhoto(path) : std::make_unique<QFile>(path);
        std::error_code sizeError;
        const auto size = std::filesystem::file_size(
            std::filesystem::path(QFile::encodeName(path).toStdString()), sizeError);
        if (sizeError) {
            AppendLine(m_log,
                QStringLiteral("Couldn't open '%1': %2")
                    .arg(PrintablePath(path), QString::fromLocal8Bit(sizeError.message())));
            continue;
        }
        if (!file->open(QIODevice::ReadOnly)) {
            LogMessage(UploadTag,
                       QStringLiteral("CURL not initialized or file data counld not be read."));
            AppendLine(m_log,
                QStringLiteral("Couldn't open '%1': %2")
                    .arg(PrintablePath(path), file->errorString()));
            continue;
        }
        server.SetPhoto(file.get(), qint64(size), serverFolder);
        QElapsedTimer timer;
        timer.start();
        const UploadSteps::SOutcome outcome = UploadSteps::SendPhoto(server, photo, m_abort);
        file->close();
        AppendLine(m_log, outcome.Line(PrintablePath(path), serverFolder));
        if (outcome.result == UploadSteps::EResult::Sent) {
            ++m_uploadedCount;
            if (m_pendingSources)
                m_pendingSources->Deliver(path);
            // A transfer too fast to time still reports a finite speed.
            const qint64 elapsed = std::max<qint64>(timer.elapsed(), 1);
            emit ImgUploaded(static_cast<double>(size) * 0.0009765625 / (elapsed / 1000.0));
            if (outcome.wentStraight && !straight) {
                straight = true;
                AppendLine(m_log,
                    tr("The server does not allow renaming: the photos are sent under their "
                       "own names, so a photo whose transfer is cut off may stay there in part."));
            }
            continue;
        }
        if (outcome.result == UploadSteps::EResult::Aborted) {
            LogMessage(UploadTag, QStringLiteral("User aborted!"));
            aborted = true;
            break;
        }
        if (outcome.result == UploadSteps::EResult::Lost) {
            // Every photo left is named too: the log tells exactly what is not on the server.
            UploadSteps::SOutcome unsent = outcome;
            unsent.keptCopies.clear();
            for (qsizetype rest = index + 1; rest < files.size(); ++rest)
                AppendLine(m_log, unsent.Line(PrintablePath(files.at(rest)), QString()));
            break;
        }
    }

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
