#pragma once

#include <QList>
#include <QString>

#include <curl/curl.h>

#include <atomic>

// The order of the steps that put one photo on a server, apart from the transfers themselves,
// so that it can be followed without a server. The rule it keeps: no refusal, abort or lost
// connection removes the last whole copy of a photo on the server.
namespace UploadSteps {

// How much of the photo the last transfer sent out: none when it never began; every byte, and
// then the rename asked after them, which may have been done.
enum class ESent { None, Some, Every, Renaming };
// What the server holds under a name: the photo whole, another file (a part of it, or an old
// photo), no file for certain, or no answer that tells.
enum class ECopy { Whole, Other, Absent, Unknown };

// What the steps ask of the server. Names are within the photo's folder there.
class CServer
{
public:
    virtual ~CServer() = default;
    // Sends the photo under `name` and, when `renameTo` is not empty, renames it to that once
    // it is whole. An abort ends it.
    virtual CURLcode Send(const QString &name, const QString &renameTo) = 0;
    virtual ESent Sent() const = 0; // by the last Send
    // On the transfers' connection while it lives; an abort does not end them, as they finish
    // what an abort would leave half done. A refusal is CURLE_QUOTE_ERROR.
    virtual ECopy Holds(const QString &name) = 0;
    virtual CURLcode Remove(const QString &name) = 0;
    // CURLE_REMOTE_FILE_NOT_FOUND where the server says `from` is no file.
    virtual CURLcode Rename(const QString &from, const QString &to) = 0;
    // A temporary copy no longer needed, or a part of one: quickly, where the server allows.
    // One that may stay is named in the log.
    virtual CURLcode RemoveLeftover(const QString &name) = 0;
    // Whether the server still answers and lets the upload in; an abort ends it.
    virtual CURLcode LogIn() = 0;
    // Whether a refusal (CURLE_QUOTE_ERROR) is the server's answer for certain. Over SFTP a
    // command whose answer was lost fails alike, so only a look tells what became of it.
    virtual bool TellsRefusals() const = 0;
};

enum class EResult {
    Sent,
    Failed, // this photo alone
    Aborted,
    Lost, // the server no longer answers or lets the upload in: nothing more can be sent
};

struct SPhoto
{
    QString name; // its own name
    QString partName; // its name while it is sent
    bool straight = false; // sent under its own name at once: the server does not rename
    bool nameFitsUrl = true; // its own name can go into a URL for a straight send
    // Its name when it is sent once more, after a rename whose answer was lost left nothing
    // that tells whether it is in place; empty: it is not sent again.
    QString againName;
};

// What stays under a temporary name: the whole photo for certain, a copy that may be whole,
// or a part of the photo.
enum class EKept { Whole, MaybeWhole, Part };

// A copy left under a temporary name: rather than removed while it may be the only whole one,
// or because the server did not let the upload remove it.
struct SKeptCopy
{
    QString name;
    EKept kept = EKept::MaybeWhole;
};

struct SOutcome
{
    EResult result = EResult::Sent;
    QString reason; // why it was not sent
    QList<SKeptCopy> keptCopies; // one for each temporary name it was sent under, at most
    bool wentStraight = false; // sent under its own name after the server refused to rename
    bool cutShort = false; // a part of it may stand under its own name

    // The log line of a photo not sent, naming `path` and the copies kept in `serverFolder`,
    // or of a photo sent whose temporary copy stays; empty for a photo sent and nothing left,
    // and for an abort that left nothing on the server.
    QString Line(const QString &path, const QString &serverFolder) const;
};

// Puts one photo on the server: under its temporary name, renamed once whole. A server whose
// rename keeps an existing name has the old photo removed first; one that does not rename at
// all gets the photo under its own name, and the whole temporary copy goes only after that.
// Once the server is known not to rename (`straight`), a photo whose name holds nothing goes
// there at once; one whose name holds a file goes under its temporary name first all the same.
// No transfer begins after an abort.
SOutcome SendPhoto(CServer &server, const SPhoto &photo, const std::atomic<bool> &abort);

// A photo whose name the upload's commands cannot carry.
SOutcome NameRefused();

} // namespace UploadSteps
