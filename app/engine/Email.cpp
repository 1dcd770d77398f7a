/*
 * Builds a MIME message from CEmail's recipient, subject, body and attachment paths, saves it as a
 * .eml file and hands that file to the desktop. BuildMessage writes a multipart/alternative
 * wrapper holding a quoted-printable Latin-1 text part, then a nested multipart/mixed part with
 * each attachment base64-encoded. The helpers above it encode header words, quoted names, RFC 2231
 * filename parameters and the "image/" subtype. WriteMessage builds the text and commits it
 * through QSaveFile, and ComposeEmail opens the file only when it was written. The abort flag is
 * checked before each attachment and once more before the commit.
 */
#include "Email.h"

#include "ImageEngineSetup.h"
#include "TextCodecs.h"
#include "Trace.h"
#include "platform/DesktopOpen.h"
#include "platform/TempFolder.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace {

const QByteArray Crlf("\r\n");
// Eight leading spaces mark a folded header line, which a reader joins to the header line above
// it.
const QByteArray Indent("        ");
constexpr qsizetype Base64LineLength = 76;
constexpr qsizetype QuotedPrintableLineLength = 76;
// 45 bytes give 60 base64 characters: with "=?UTF-8?B?" and "?=" a word stays within 75.
constexpr qsizetype EncodedWordBytes = 45;
// Each filename*N piece holds at most 60 encoded characters, so its line stays short even with the
// indent and prefix.
constexpr qsizetype ContinuationLength = 60;

void Trace(const QString &detail)
{
    LogMessage(QStringLiteral("CEmail::ComposeEmail"), detail);
}

// Tab and every non-ASCII character count as not printable; an empty string counts as printable.
bool IsPrintableAscii(const QString &text)
{
    for (const QChar c : text) {
        if (c.unicode() < 0x20 || c.unicode() > 0x7E)
            return false;
    }
    return true;
}

// A cut inside a UTF-8 sequence would leave each piece undecodable.
qsizetype Utf8Cut(const QByteArray &bytes, qsizetype from, qsizetype maxLength)
{
    // Moves the cut back while the byte at `end` is a UTF-8 continuation byte (10xxxxxx). Example:
    // from 0 with a two-byte character at bytes 44–45, end starts at 45 and backs up to 44. It
    // never goes below from + 1, so the loop always advances.
    qsizetype end = qMin(from + maxLength, bytes.size());
    while (end > from + 1 && end < bytes.size() && (uchar(bytes.at(end)) & 0xC0) == 0x80)
        --end;
    return end;
}

// RFC 2047 words, for header text outside printable ASCII.
QByteArray EncodedWords(const QString &text, const QByteArray &separator)
{
    const QByteArray utf8 = text.toUtf8();
    QByteArray out;
    for (qsizetype at = 0; at < utf8.size();) {
        const qsizetype end = Utf8Cut(utf8, at, EncodedWordBytes);
        if (!out.isEmpty())
            out += separator;
        out += "=?UTF-8?B?" + Base64Encode(utf8.mid(at, end - at)) + "?=";
        at = end;
    }
    return out;
}

// Only the words outside printable ASCII are encoded, so that an address in "To" stays
// readable; a run of such words becomes one encoded text to keep its spaces.
QByteArray HeaderText(const QString &text)
{
    if (IsPrintableAscii(text))
        return text.toLatin1();
    // Splitting on single spaces turns double spaces into empty words; these count as printable
    // and are kept, so the spacing survives.
    const QStringList words = text.split(QLatin1Char(' '));
    QByteArray out;
    for (qsizetype i = 0; i < words.size();) {
        if (i > 0)
            out += ' ';
        if (IsPrintableAscii(words.at(i))) {
            out += words.at(i).toLatin1();
            ++i;
            continue;
        }
        qsizetype end = i + 1;
        while (end < words.size() && !IsPrintableAscii(words.at(end)))
            ++end;
        out += EncodedWords(words.mid(i, end - i).join(QLatin1Char(' ')), Crlf + ' ');
        i = end;
    }
    return out;
}

QByteArray QuotedName(const QString &name)
{
    if (!IsPrintableAscii(name))
        return '"' + EncodedWords(name, " ") + '"';
    QByteArray out = name.toLatin1();
    // Backslashes are escaped before quotes, so the backslash added for a quote is not doubled.
    out.replace('\\', "\\\\");
    out.replace('"', "\\\"");
    return '"' + out + '"';
}

// The RFC 2231 filename parameter lines, split into continuations so no line grows long.
QByteArray FilenameParameterLines(const QString &name)
{
    static const QByteArray AttrChars("!#$&+-.^_`|~");
    QByteArray encoded;
    // Letters, digits and the attribute signs are kept as they are; every other UTF-8 byte becomes
    // %XX. Example: a space becomes "%20", and "é" becomes "%C3%A9".
    for (const char c : name.toUtf8()) {
        const uchar u = uchar(c);
        if ((u >= '0' && u <= '9') || (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z')
            || AttrChars.contains(c)) {
            encoded += c;
        } else {
            encoded += '%' + QByteArray::number(u, 16).rightJustified(2, '0').toUpper();
        }
    }
    if (encoded.size() <= ContinuationLength)
        return Indent + "filename*=UTF-8''" + encoded + Crlf;

    QList<QByteArray> pieces;
    for (qsizetype at = 0; at < encoded.size();) {
        qsizetype end = qMin(at + ContinuationLength, encoded.size());
        // Never split a "%XX" triplet.
        if (end < encoded.size() && encoded.at(end - 1) == '%')
            end -= 1;
        else if (end < encoded.size() && end >= 2 && encoded.at(end - 2) == '%')
            end -= 2;
        pieces.append(encoded.mid(at, end - at));
        at = end;
    }
    QByteArray out;
    for (qsizetype i = 0; i < pieces.size(); ++i) {
        // Example: 130 encoded characters with no "%" near a cut give pieces of 60, 60 and 10
        // characters. They are written as filename*0*=UTF-8''…; filename*1*=…; filename*2*=…, and
        // only the first carries the charset prefix.
        out += Indent + "filename*" + QByteArray::number(i) + "*=";
        if (i == 0)
            out += "UTF-8''";
        out += pieces.at(i);
        out += (i + 1 < pieces.size() ? ";" : "") + Crlf;
    }
    return out;
}

// Only a MIME token can follow "image/"; anything else would break the header.
QByteArray SuffixToken(const QString &fileName)
{
    const qsizetype dot = fileName.lastIndexOf(QLatin1Char('.'));
    // A name without a dot, or with a disallowed suffix character, gives an empty token, so the
    // header reads "image/;".
    if (dot < 0)
        return QByteArray();
    const QString suffix = fileName.mid(dot + 1);
    static const QString Allowed = QStringLiteral("!#$&+-.^_`|~");
    for (const QChar c : suffix) {
        // The check below 0x80 keeps isLetterOrNumber to ASCII letters and digits.
        const bool letterOrDigit = c.unicode() < 0x80 && c.isLetterOrNumber();
        if (!letterOrDigit && !Allowed.contains(c))
            return QByteArray();
    }
    return suffix.toLatin1();
}

QByteArray WrappedBase64(const QByteArray &content)
{
    const QByteArray encoded = Base64Encode(content);
    QByteArray out;
    out.reserve(encoded.size() + encoded.size() / Base64LineLength * 2 + 2);
    for (qsizetype at = 0; at < encoded.size(); at += Base64LineLength)
        out += encoded.mid(at, Base64LineLength) + Crlf;
    // An empty file still gets one blank line as its encoded body.
    if (encoded.isEmpty())
        out += Crlf;
    return out;
}

// The body part is declared quoted-printable, so it is encoded that way.
QByteArray QuotedPrintable(const QString &text)
{
    QString normal = text;
    // CRLF and lone CR become LF before splitting. toLatin1 turns characters outside Latin-1 into
    // "?".
    normal.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    normal.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    const QList<QByteArray> lines = normal.toLatin1().split('\n');

    QByteArray out;
    for (qsizetype n = 0; n < lines.size(); ++n) {
        const QByteArray &line = lines.at(n);
        QByteArray current;
        for (qsizetype i = 0; i < line.size(); ++i) {
            const uchar u = uchar(line.at(i));
            const bool last = i + 1 == line.size();
            QByteArray piece;
            // A space or tab at the end of a line becomes =20 or =09, and "=" becomes "=3D", so
            // line-end trimming cannot change the text.
            if ((u >= 33 && u <= 126 && u != '=') || ((u == ' ' || u == '\t') && !last))
                piece = QByteArray(1, char(u));
            else
                piece = '=' + QByteArray::number(u, 16).rightJustified(2, '0').toUpper();
            // Room is kept for the "=" of a soft line break.
            if (current.size() + piece.size() > QuotedPrintableLineLength - 1) {
                // Example: a line of 80 "a" gives 75 characters plus "=" and CRLF, then the
                // remaining 5.
                out += current + '=' + Crlf;
                current.clear();
            }
            current += piece;
        }
        out += current;
        if (n + 1 < lines.size())
            out += Crlf;
    }
    return out;
}

} // namespace

CEmail::CEmail() = default;

bool CEmail::BuildMessage(QByteArray &text, const std::atomic<bool> *abort) const
{
    text.clear();
    // The closing delimiters written after the loop must use these same two boundary strings.
    text += "Content-Type: multipart/alternative; boundary=\"TarrowLuneMailerBoundary\"" + Crlf;
    text += "To: " + HeaderText(recipient) + Crlf;
    text += "Subject: " + HeaderText(subject) + Crlf;
    text += "Mime-Version: 1.0 " + Crlf + Crlf;
    text += "--TarrowLuneMailerBoundary" + Crlf;
    text += "Content-Transfer-Encoding: quoted-printable" + Crlf;
    text += "Content-Type: text/plain;" + Crlf;
    text += Indent + "charset=iso-8859-1" + Crlf + Crlf;
    text += QuotedPrintable(body) + Crlf + Crlf + Crlf;
    text += "--TarrowLuneMailerBoundary" + Crlf;
    text += "Content-Type: multipart/mixed;" + Crlf;
    text += Indent + "boundary=\"TarrowLuneMailerBoundaryAttachments\"" + Crlf + Crlf;

    for (const QString &path : attachments) {
        if (abort && abort->load())
            return false;
        // Runs whatever hook SetPhotoReadHook installed, before each attachment is read.
        RunPhotoReadHook(path);
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            Trace(QStringLiteral("Cannot read attachment %1").arg(path));
            return false;
        }
        const QByteArray content = file.readAll();
        file.close();

        const QString name = QFileInfo(path).fileName();
        text += "--TarrowLuneMailerBoundaryAttachments" + Crlf;
        text += "Content-Disposition: attachment;" + Crlf;
        // The RFC 2231 parameter is added only for names outside printable ASCII; name= is always
        // written.
        if (!IsPrintableAscii(name))
            text += FilenameParameterLines(name);
        text += "Content-Type: image/" + SuffixToken(name) + ";" + Crlf;
        text += Indent + "name=" + QuotedName(name) + Crlf;
        text += "Content-Transfer-Encoding: base64" + Crlf + Crlf;
        text += WrappedBase64(content);
    }

    text += "--TarrowLuneMailerBoundaryAttachments--" + Crlf;
    text += "--TarrowLuneMailerBoundary--" + Crlf;
    return true;
}

CEmail::EWritten CEmail::WriteMessage(const std::atomic<bool> *abort)
{
    const auto aborted = [abort]() { return abort && abort->load(); };
    QByteArray text;
    // BuildMessage returns false for both an unreadable file and an abort; the flag tells the two
    // apart.
    if (!BuildMessage(text, abort))
        return aborted() ? EWritten::Aborted : EWritten::Failed;

    const QString target = folder.isEmpty() ? Platform::TempWorkFolder() : folder;
    if (target.isEmpty()) {
        Trace(QStringLiteral("No work folder"));
        return EWritten::Failed;
    }
    // The name has one-second resolution, so two messages in the same second and folder replace
    // each other.
    messagePath
        = target + QStringLiteral("/ComposedEmail-%1.eml").arg(QDateTime::currentSecsSinceEpoch());

    // A failed write must not leave a cut message for the mail client.
    QSaveFile file(messagePath);
    // The write counts only when every byte was written.
    const bool written = file.open(QIODevice::WriteOnly) && file.write(text) == text.size();
    if (written && aborted()) {
        // cancelWriting discards the temporary file, so nothing appears at messagePath, although
        // messagePath keeps its value.
        file.cancelWriting();
        return EWritten::Aborted;
    }
    if (!written || !file.commit()) {
        Trace(QStringLiteral("Cannot write %1: %2").arg(messagePath, file.errorString()));
        return EWritten::Failed;
    }
    return EWritten::Written;
}

bool CEmail::ComposeEmail()
{
    // Short-circuit: the desktop is asked to open the file only after a Written result.
    return WriteMessage() == EWritten::Written && Platform::OpenLocalPath(messagePath);
}
