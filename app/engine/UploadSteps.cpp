#include "UploadSteps.h"

namespace UploadSteps {

namespace {

// Errors about the one photo: a refused command, name or folder, a full disk, the local file.
bool ConcernsThePhoto(CURLcode code)
{
    switch (code) {
    case CURLE_QUOTE_ERROR:
    case CURLE_UPLOAD_FAILED:
    case CURLE_REMOTE_ACCESS_DENIED:
    case CURLE_REMOTE_FILE_NOT_FOUND:
    case CURLE_REMOTE_DISK_FULL:
    case CURLE_REMOTE_FILE_EXISTS:
    case CURLE_FILESIZE_EXCEEDED:
    case CURLE_READ_ERROR:
        return true;
    default:
        return false;
    }
}

SOutcome Keeping(SOutcome outcome, const QString &partName, bool whole)
{
    outcome.keptName = partName;
    outcome.keptWhole = whole;
    return outcome;
}

SOutcome Unsent(EResult result, const QString &reason)
{
    SOutcome outcome;
    outcome.result = result;
    outcome.reason = reason;
    return outcome;
}

// The outcome of a transfer or command that failed with `code`: an error about this photo
// fails it alone, a stall ends the upload, and anything else does only when the server no
// longer lets the upload in.
SOutcome Failure(CServer &server, CURLcode code)
{
    const QString reason = QString::fromUtf8(curl_easy_strerror(code));
    if (code == CURLE_ABORTED_BY_CALLBACK)
        return Unsent(EResult::Aborted, reason);
    if (ConcernsThePhoto(code))
        return Unsent(EResult::Failed, reason);
    // Nothing moved for the time allowed.
    if (code == CURLE_OPERATION_TIMEDOUT)
        return Unsent(EResult::Lost, reason);
    // Many a refusal of one file comes as an error of the connection (SFTP states them as
    // errors of the SSH layer): only a server that no longer lets the upload in ends it.
    const CURLcode session = server.LogIn();
    if (session == CURLE_ABORTED_BY_CALLBACK)
        return Unsent(EResult::Aborted, reason);
    return Unsent(session == CURLE_OK ? EResult::Failed : EResult::Lost, reason);
}

} // namespace

QString SOutcome::Line(const QString &path, const QString &serverFolder) const
{
    if (result == EResult::Sent || (result == EResult::Aborted && keptName.isEmpty()))
        return QString();
    QString line = QStringLiteral("Couldn't upload '%1': %2").arg(path, reason);
    if (!keptName.isEmpty()) {
        const QString kept = keptWhole ? QStringLiteral("; the whole photo stays on the server as")
                                       : QStringLiteral("; a whole copy may stay on the server as");
        line += kept + QStringLiteral(" '") + serverFolder + keptName + QLatin1Char('\'');
    }
    return line;
}

SOutcome NameRefused()
{
    return Unsent(EResult::Failed, QStringLiteral("the name holds control characters"));
}

SOutcome SendPhoto(CServer &server, const SPhoto &photo, const std::atomic<bool> &abort)
{
    if (photo.straight) {
        const CURLcode code = server.Send(photo.name, QString());
        return code == CURLE_OK ? SOutcome() : Failure(server, code);
    }
    const CURLcode sent = server.Send(photo.partName, photo.name);
    if (sent == CURLE_OK)
        return SOutcome();
    if (sent != CURLE_QUOTE_ERROR) {
        // Cut off, refused or aborted on the way. Once every byte went out, the server tells
        // whether the copy is whole.
        if (server.Sent() == ESent::None)
            return Failure(server, sent);
        const ECopy copy
            = server.Sent() == ESent::Every ? server.Holds(photo.partName) : ECopy::Partial;
        if (copy == ECopy::Unknown)
            return Keeping(Failure(server, sent), photo.partName, false);
        if (copy == ECopy::Partial) {
            server.RemoveLeftover(photo.partName);
            return Failure(server, sent);
        }
        // Whole: it goes into place whatever the abort flag says.
        const CURLcode renamed = server.Rename(photo.partName, photo.name);
        if (renamed == CURLE_OK)
            return SOutcome();
        // Cut off, the rename may have been done.
        if (renamed != CURLE_QUOTE_ERROR)
            return Keeping(Failure(server, renamed), photo.partName, false);
    }
    // Whole under its temporary name, and the rename was refused: a server whose rename keeps
    // an existing name has the old photo removed first. From then on the new one stays.
    const CURLcode removed = server.Remove(photo.name);
    const CURLcode renamed
        = removed == CURLE_OK ? server.Rename(photo.partName, photo.name) : removed;
    if (renamed == CURLE_OK)
        return SOutcome();
    if (renamed != CURLE_QUOTE_ERROR) {
        // Cut off: whether the command took effect is unknown, so nothing more is tried.
        return Keeping(Failure(server, renamed), photo.partName, removed != CURLE_OK);
    }
    // The server does not rename: the photo goes under its own name, and its whole copy stays
    // until it is there.
    if (abort.load())
        return Keeping(Unsent(EResult::Aborted, QStringLiteral("the upload was interrupted")),
            photo.partName, true);
    if (!photo.nameFitsUrl)
        return Keeping(NameRefused(), photo.partName, true);
    const CURLcode straight = server.Send(photo.name, QString());
    if (straight != CURLE_OK)
        return Keeping(Failure(server, straight), photo.partName, true);
    server.RemoveLeftover(photo.partName);
    SOutcome outcome;
    outcome.wentStraight = true;
    return outcome;
}

} // namespace UploadSteps
