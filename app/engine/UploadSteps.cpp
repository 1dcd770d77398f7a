#include "UploadSteps.h"

#include <optional>
#include <utility>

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

SOutcome Keeping(SOutcome outcome, const QString &partName, EKept kept)
{
    outcome.keptCopies.append({ partName, kept });
    return outcome;
}

// Whether a failed command was refused for certain, the server's answer telling so.
bool Refused(const CServer &server, CURLcode code)
{
    return code == CURLE_QUOTE_ERROR && server.TellsRefusals();
}

// Removes a temporary copy no longer needed; one the server did not let go is named.
SOutcome WithoutLeftover(CServer &server, SOutcome outcome, const QString &partName, EKept kept)
{
    const CURLcode removed = server.RemoveLeftover(partName);
    if (removed == CURLE_OK)
        return outcome;
    if (removed == CURLE_QUOTE_ERROR && !Refused(server, removed)) {
        // Refused or its answer lost: what is left tells.
        const ECopy left = server.Holds(partName);
        if (left == ECopy::Absent)
            return outcome;
        if (left != ECopy::Unknown)
            return Keeping(outcome, partName, kept);
    }
    // Cut off, the removal may have been done.
    if (kept == EKept::Whole && !Refused(server, removed))
        kept = EKept::MaybeWhole;
    return Keeping(outcome, partName, kept);
}

SOutcome Unsent(EResult result, const QString &reason)
{
    SOutcome outcome;
    outcome.result = result;
    outcome.reason = reason;
    return outcome;
}

QString Interrupted()
{
    return QStringLiteral("the upload was interrupted");
}

// The outcome of a transfer or command that failed with `code`: an error about this photo
// fails it alone, and anything else does only while the server still lets the upload in.
SOutcome Failure(CServer &server, CURLcode code)
{
    const QString reason = QString::fromUtf8(curl_easy_strerror(code));
    if (code == CURLE_ABORTED_BY_CALLBACK)
        return Unsent(EResult::Aborted, reason);
    if (ConcernsThePhoto(code))
        return Unsent(EResult::Failed, reason);
    // Many a refusal of one file comes as an error of the connection (SFTP states them as
    // errors of the SSH layer), and an answer may come late or be lost on a server that works.
    const CURLcode session = server.LogIn();
    if (session == CURLE_ABORTED_BY_CALLBACK)
        return Unsent(EResult::Aborted, reason);
    return Unsent(session == CURLE_OK ? EResult::Failed : EResult::Lost, reason);
}

// Sends the photo straight under its own name; one cut short there is named whatever ended it.
SOutcome SendStraight(CServer &server, const QString &name)
{
    const CURLcode code = server.Send(name, QString());
    if (code == CURLE_OK)
        return SOutcome();
    const bool begun = server.Sent() != ESent::None;
    SOutcome outcome = Failure(server, code);
    outcome.cutShort = begun;
    if (begun && outcome.result == EResult::Aborted)
        outcome.reason = Interrupted();
    return outcome;
}

// What a look finds once a rename to the photo's own name may have been done with its answer
// lost. Only an answer puts the photo in place: the rename asked again and answered OK.
enum class EAfterRename {
    Placed,
    // The temporary name is gone or nothing shows it, and the name is not shown free: it may
    // hold the photo, or an old photo of its size. Only a new send tells.
    Unsettled,
    Looked, // the temporary name holds what the look returned
};

ECopy HoldsAfterRename(CServer &server, const SPhoto &photo, EAfterRename &after)
{
    after = EAfterRename::Looked;
    ECopy copy = server.Holds(photo.partName);
    if (copy == ECopy::Unknown) {
        // Nothing shows whether the temporary name is gone: the rename asked again tells.
        const CURLcode again = server.Rename(photo.partName, photo.name);
        if (again == CURLE_OK) {
            after = EAfterRename::Placed;
            return ECopy::Absent;
        }
        if (again == CURLE_REMOTE_FILE_NOT_FOUND)
            copy = ECopy::Absent;
    }
    if ((copy == ECopy::Absent || copy == ECopy::Unknown)
        && server.Holds(photo.name) != ECopy::Absent)
        after = EAfterRename::Unsettled;
    return copy;
}

// Sends an unsettled photo once more, under its second temporary name, where its rename's
// answer alone counts it sent; one unsettled again fails. The first temporary copy (`first`
// found by the look) is named unless the look showed it gone, and removed once the photo is in
// place.
SOutcome SendAgain(CServer &server, const SPhoto &photo, const std::atomic<bool> &abort,
    CURLcode lost, ECopy first)
{
    SOutcome outcome;
    if (photo.againName.isEmpty()) {
        outcome = Failure(server, lost);
    } else if (abort.load()) {
        outcome = Unsent(EResult::Aborted, Interrupted());
    } else {
        SPhoto again = photo;
        again.partName = std::exchange(again.againName, QString());
        outcome = SendPhoto(server, again, abort);
    }
    if (first == ECopy::Absent)
        return outcome;
    if (outcome.result == EResult::Sent)
        return WithoutLeftover(server, outcome, photo.partName, EKept::MaybeWhole);
    return Keeping(outcome, photo.partName, EKept::MaybeWhole);
}

// Renames the whole temporary copy to the photo's own name; none when the rename was refused
// with the copy still there, or found the copy gone without the photo in place (`gone`).
std::optional<SOutcome> IntoPlace(
    CServer &server, const SPhoto &photo, const std::atomic<bool> &abort, bool &gone)
{
    const CURLcode renamed = server.Rename(photo.partName, photo.name);
    if (renamed == CURLE_OK)
        return SOutcome();
    if (Refused(server, renamed))
        return std::nullopt;
    // Cut off, or failed where that may hide a lost answer: the rename may have been done.
    EAfterRename after;
    const ECopy copy = HoldsAfterRename(server, photo, after);
    if (after == EAfterRename::Placed)
        return SOutcome();
    if (after == EAfterRename::Unsettled)
        return SendAgain(server, photo, abort, renamed, copy);
    gone = copy == ECopy::Absent;
    if (gone || (renamed == CURLE_QUOTE_ERROR && copy == ECopy::Whole))
        return std::nullopt;
    return Keeping(Failure(server, renamed), photo.partName, EKept::MaybeWhole);
}

QString KeptWording(EKept kept)
{
    switch (kept) {
    case EKept::Whole:
        return QStringLiteral("the whole photo stays");
    case EKept::MaybeWhole:
        return QStringLiteral("a whole copy may stay");
    case EKept::Part:
        break;
    }
    return QStringLiteral("a part of it may stay");
}

} // namespace

QString SOutcome::Line(const QString &path, const QString &serverFolder) const
{
    if (keptCopies.isEmpty()
        && (result == EResult::Sent || (result == EResult::Aborted && !cutShort)))
        return QString();
    QString line = result == EResult::Sent
        ? QStringLiteral("Couldn't remove the temporary copy of '%1'").arg(path)
        : QStringLiteral("Couldn't upload '%1': %2").arg(path, reason);
    for (const SKeptCopy &copy : keptCopies) {
        line += QStringLiteral("; %1 on the server as '%2%3'")
                    .arg(KeptWording(copy.kept), serverFolder, copy.name);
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
        // Where the name holds nothing, a send cut short there loses nothing.
        const ECopy old = server.Holds(photo.name);
        if (abort.load())
            return Unsent(EResult::Aborted, Interrupted());
        if (old == ECopy::Absent)
            return SendStraight(server, photo.name);
    }
    bool gone = false; // the whole temporary copy went, not into place
    const CURLcode sent = server.Send(photo.partName, photo.straight ? QString() : photo.name);
    if (sent == CURLE_OK && !photo.straight)
        return SOutcome();
    if (sent != CURLE_OK && !Refused(server, sent)) {
        // Cut off, refused or aborted on the way, or a rename failed where that may hide a lost
        // answer. Once every byte went out, the server tells whether the copy is whole.
        if (server.Sent() == ESent::None)
            return Failure(server, sent);
        EAfterRename after = EAfterRename::Looked;
        const bool renamedNothing = sent == CURLE_REMOTE_FILE_NOT_FOUND;
        const ECopy copy = renamedNothing      ? ECopy::Absent
            : server.Sent() == ESent::Some     ? ECopy::Other
            : server.Sent() == ESent::Renaming ? HoldsAfterRename(server, photo, after)
                                               : server.Holds(photo.partName);
        if (after == EAfterRename::Placed)
            return SOutcome();
        if (after == EAfterRename::Unsettled)
            return SendAgain(server, photo, abort, sent, copy);
        if (copy == ECopy::Unknown)
            return Keeping(Failure(server, sent), photo.partName, EKept::MaybeWhole);
        // A whole copy gone once its rename was asked, not into place: the photo can still go.
        gone = copy == ECopy::Absent && (renamedNothing || server.Sent() == ESent::Renaming);
        if (copy == ECopy::Absent && !gone)
            return Failure(server, sent);
        if (copy != ECopy::Whole && !gone)
            return WithoutLeftover(server, Failure(server, sent), photo.partName, EKept::Part);
        // Whole: it goes into place whatever the abort flag says; a rename that failed with
        // the copy still there was refused.
        if (!photo.straight && sent != CURLE_QUOTE_ERROR && !gone) {
            if (const auto placed = IntoPlace(server, photo, abort, gone))
                return *placed;
        }
    }
    if (!photo.straight && !gone) {
        // Whole under its temporary name, and the rename was refused: a server whose rename
        // keeps an existing name has the old photo removed first. From then on the new one
        // stays.
        CURLcode removed = server.Remove(photo.name);
        if (removed != CURLE_OK && !Refused(server, removed)) {
            // Cut off, answered late or failed either way: the removal may have been done.
            const ECopy left = server.Holds(photo.name);
            if (left == ECopy::Absent)
                removed = CURLE_OK;
            else if (removed != CURLE_QUOTE_ERROR || left == ECopy::Unknown)
                return Keeping(Failure(server, removed), photo.partName, EKept::Whole);
        }
        if (removed == CURLE_OK) {
            if (const auto placed = IntoPlace(server, photo, abort, gone))
                return *placed;
        }
    }
    // The server does not rename, or let the temporary copy go: the photo goes under its own
    // name, and a whole copy stays until it is there.
    const auto keeping = [&](const SOutcome &outcome) {
        return gone ? outcome : Keeping(outcome, photo.partName, EKept::Whole);
    };
    if (abort.load())
        return keeping(Unsent(EResult::Aborted, Interrupted()));
    if (!photo.nameFitsUrl)
        return keeping(NameRefused());
    SOutcome outcome = SendStraight(server, photo.name);
    if (outcome.result != EResult::Sent || gone)
        return keeping(outcome);
    outcome.wentStraight = !photo.straight;
    return WithoutLeftover(server, outcome, photo.partName, EKept::Whole);
}

} // namespace UploadSteps
