/*
 * Tests message composition by CEmail. Each case fills the recipient, subject, body and attachment
 * paths, calls ComposeEmail or WriteMessage, and checks the .eml file written into the temp work
 * folder. init installs a path opener that records every path handed to the desktop and returns
 * openerResult. It also deletes leftover ComposedEmail-*.eml files so the emptiness checks see
 * only this test's output; cleanup removes the opener. Parse runs an independent Python MIME
 * parser over the written message and returns a JSON summary, so the round trip is checked by a
 * reader other than the composer. The last case drives CUpload to check that two runs in quick
 * succession write distinct messages.
 */
#include "ImageEngineSetup.h"
#include "TestMain.h"

#include "Email.h"
#include "Upload.h"
#include "platform/DesktopOpen.h"
#include "platform/TempFolder.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QTemporaryDir>

#include <atomic>

namespace {

// Parses a message with Python's own MIME parser, a reader that shares no code with ours.
const char *ParserScript = R"PY(
import email, email.policy, hashlib, json, sys
with open(sys.argv[1], 'rb') as f:
    msg = email.message_from_binary_file(f, policy=email.policy.default)
out = {'subject': str(msg['subject']), 'to': str(msg['to']), 'defects': len(msg.defects), 'attachments': []}
for part in msg.walk():
    if part.get_content_disposition() == 'attachment':
        data = part.get_payload(decode=True)
        out['attachments'].append({'name': part.get_filename(),
                                   'typeName': part['content-type'].params.get('name'),
                                   'type': part.get_content_type(),
                                   'sha256': hashlib.sha256(data).hexdigest()})
    elif part.get_content_type() == 'text/plain':
        out['body'] = part.get_payload(decode=True).decode('latin-1')
print(json.dumps(out))
)PY";

// Fills a buffer of the given size with random bytes, so attachment content is unlikely to survive
// a wrong encoding by chance.
QByteArray RandomBytes(int size)
{
    // Qt::Uninitialized skips zero-filling, because the loop overwrites every byte.
    QByteArray bytes(size, Qt::Uninitialized);
    for (char &b : bytes)
        b = char(QRandomGenerator::global()->bounded(256));
    return bytes;
}

// Gives the lower-case hex SHA-256 of the bytes, the same form as the script's hexdigest, so the
// two digests compare as plain strings.
QString Sha256(const QByteArray &bytes)
{
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex());
}

// Returns the whole file, or an empty array if it cannot be opened, so a missing message shows up
// as a failed comparison.
QByteArray ReadAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Returns bare file names, not paths; callers put the temp work folder in front themselves.
QStringList ComposedFiles()
{
    return QDir(Platform::TempWorkFolder())
        .entryList({ QStringLiteral("ComposedEmail-*.eml") }, QDir::Files);
}

} // namespace

// init runs before each slot and cleanup after it; opened and openerResult are shared with the
// lambda that init installs.
class TestEmail : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void independentParserReadsTheMessage();
    void headersOutsideAsciiAreEncoded();
    void everyLineEndsInCrLfAndBase64IsWrapped();
    void layoutWithoutAttachments();
    void contentTypeFollowsTheSuffix_data();
    void contentTypeFollowsTheSuffix();
    void unreadableAttachmentWritesNothing();
    void desktopFailureKeepsTheFile();
    void abortStopsAtTheNextAttachment_data();
    void abortStopsAtTheNextAttachment();
    void startsEmpty();
    void runsInOneSecondWriteMessagesOfTheirOwn();

private:
    bool WriteFile(const QString &name, const QByteArray &content, QString *path);
    QJsonObject Parse(const QString &path);

    // Holds the attachment files written by WriteFile; it lives as long as the test object, across
    // all slots.
    QTemporaryDir dir;
    // Paths the opener received, in call order; cleared in init.
    QStringList opened;
    // What the opener reports back; desktopFailureKeepsTheFile sets it to false to make opening
    // fail.
    bool openerResult = true;
};

void TestEmail::init()
{
    QVERIFY(dir.isValid());
    opened.clear();
    openerResult = true;
    // The lambda captures this, so cleanup must remove it before the test object goes away.
    Platform::SetLocalPathOpener([this](const QString &path) {
        opened.append(path);
        return openerResult;
    });
    // Leftovers from earlier runs would make the ComposedFiles().isEmpty() checks fail.
    for (const QString &name : ComposedFiles())
        QFile::remove(Platform::TempWorkFolder() + QLatin1Char('/') + name);
}

void TestEmail::cleanup()
{
    Platform::SetLocalPathOpener({});
}

// Succeeds only if the file opened and every byte was written; *path is set to the full path even
// on failure.
bool TestEmail::WriteFile(const QString &name, const QByteArray &content, QString *path)
{
    *path = dir.filePath(name);
    QFile file(*path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

// On a failed wait or a non-zero exit, logs the child's stderr and returns an empty object, which
// callers reject through isEmpty or failed comparisons.
QJsonObject TestEmail::Parse(const QString &path)
{
    QProcess python;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Fixes the child's stream encoding to UTF-8 whatever the locale is.
    env.insert(QStringLiteral("PYTHONIOENCODING"), QStringLiteral("utf-8"));
    python.setProcessEnvironment(env);
    python.start(QStringLiteral("/usr/bin/python3"),
        { QStringLiteral("-c"), QString::fromLatin1(ParserScript), path });
    // A timeout of -1 waits without limit.
    if (!python.waitForFinished(-1) || python.exitCode() != 0) {
        qWarning() << python.readAllStandardError();
        return QJsonObject();
    }
    return QJsonDocument::fromJson(python.readAllStandardOutput()).object();
}

void TestEmail::independentParserReadsTheMessage()
{
    // Mixes a Latin-1 letter, a dash outside Latin-1 and CJK characters in one name.
    const QString wide = QString::fromUtf8("Zürich – 日本.jpg");
    // Long enough to need several encoded words and RFC 2231 continuations.
    const QString longName = QString::fromUtf8("Ålesund ").repeated(12) + QStringLiteral(".png");
    // Holds a double quote and a backslash, both of which need escaping inside a quoted header
    // parameter.
    const QString quoted = QStringLiteral("say \"cheese\" \\ now.tif");
    // Covers a large file, an upper-case suffix, a long name and an empty file, so zero bytes must
    // also survive as an attachment.
    const QList<QPair<QString, QByteArray>> files = {
        { wide, RandomBytes(10000) },
        { QStringLiteral("plain.JPG"), RandomBytes(4001) },
        { longName, RandomBytes(57) },
        { quoted, QByteArray() },
    };

    CEmail email;
    email.subject = QStringLiteral("Quendrasil");
    // Holds a non-ASCII letter, an "=" that quoted-printable must escape, a space and a tab before
    // line ends, and a 100-character line, longer than one quoted-printable line.
    email.body = QString::fromUtf8("Grüße = 1 \nsecond line\t\n") + QString(100, QLatin1Char('x'));
    for (const auto &[name, content] : files) {
        QString path;
        QVERIFY(WriteFile(name, content, &path));
        email.attachments.append(path);
    }

    // Brackets the call with clock readings so the seconds in the file name can be range-checked.
    const qint64 before = QDateTime::currentSecsSinceEpoch();
    QVERIFY(email.ComposeEmail());
    const qint64 after = QDateTime::currentSecsSinceEpoch();

    // Exactly one path, the message, goes to the desktop opener.
    QCOMPARE(opened, QStringList { email.messagePath });
    const QFileInfo info(email.messagePath);
    QCOMPARE(info.absolutePath(), Platform::TempWorkFolder());
    QVERIFY(info.fileName().startsWith(QStringLiteral("ComposedEmail-")));
    QCOMPARE(info.suffix(), QStringLiteral("eml"));
    // mid(14) skips the 14 characters of "ComposedEmail-", leaving the digits of the seconds
    // stamp.
    const qint64 seconds = info.completeBaseName().mid(14).toLongLong();
    QVERIFY(seconds >= before && seconds <= after);

    const QJsonObject parsed = Parse(email.messagePath);
    QVERIFY(!parsed.isEmpty());
    QCOMPARE(parsed.value(QStringLiteral("subject")).toString(), QStringLiteral("Quendrasil"));
    QCOMPARE(parsed.value(QStringLiteral("defects")).toInt(), 0);
    // The parser may hand back LF line ends; the text itself must come back whole.
    QString body = parsed.value(QStringLiteral("body")).toString();
    body.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    // Expects the body followed by two line ends, which the composed part carries after the text.
    QCOMPARE(body, email.body + QStringLiteral("\n\n"));

    const QJsonArray attachments = parsed.value(QStringLiteral("attachments")).toArray();
    // Attachments come back in the order they were added, so entry i pairs with files.at(i).
    QCOMPARE(attachments.size(), files.size());
    for (int i = 0; i < files.size(); ++i) {
        const QJsonObject a = attachments.at(i).toObject();
        QCOMPARE(a.value(QStringLiteral("name")).toString(), files.at(i).first);
        // Both the disposition filename and the Content-Type name parameter must decode back to
        // the original name.
        QCOMPARE(a.value(QStringLiteral("typeName")).toString(), files.at(i).first);
        QCOMPARE(a.value(QStringLiteral("sha256")).toString(), Sha256(files.at(i).second));
    }
    // Attachment 1 is plain.JPG; its type is "image/" plus the suffix, and the parser reports it
    // in lower case.
    QCOMPARE(attachments.at(1).toObject().value(QStringLiteral("type")).toString(),
        QStringLiteral("image/jpg"));
}

void TestEmail::headersOutsideAsciiAreEncoded()
{
    CEmail email;
    // A non-ASCII display name in the recipient must come through encoded and decode back
    // unchanged.
    email.recipient = QString::fromUtf8("Jörg <jorg@example.org>");
    // Repeated six times so the subject spans far more than one header line and must be folded
    // over several encoded words.
    email.subject = QString::fromUtf8("Fotos – Zürich 日本 ").repeated(6).trimmed();
    QVERIFY(email.ComposeEmail());
    const QByteArray text = ReadAll(email.messagePath);
    // Every byte of the written message must be 7-bit.
    for (const char c : text)
        QVERIFY(uchar(c) < 0x80);
    const QJsonObject parsed = Parse(email.messagePath);
    QCOMPARE(parsed.value(QStringLiteral("subject")).toString(), email.subject);
    QCOMPARE(parsed.value(QStringLiteral("to")).toString(), email.recipient);
}

void TestEmail::everyLineEndsInCrLfAndBase64IsWrapped()
{
    QString path;
    const QByteArray content = RandomBytes(3000);
    QVERIFY(WriteFile(QStringLiteral("a.png"), content, &path));
    CEmail email;
    email.attachments = { path };
    QVERIFY(email.ComposeEmail());

    const QByteArray text = ReadAll(email.messagePath);
    QVERIFY(text.endsWith("\r\n"));
    // Equal counts of '\n', '\r' and "\r\n" mean there is no bare LF or CR anywhere.
    QCOMPARE(text.count('\n'), text.count("\r\n"));
    QCOMPARE(text.count('\r'), text.count("\r\n"));

    const QList<QByteArray> lines = text.split('\n');
    // Adding 2 skips the header line and the blank line after it; if the header is absent, indexOf
    // gives -1, so start is 1 and the next check fails.
    const qsizetype start = lines.indexOf("Content-Transfer-Encoding: base64\r") + 2;
    QVERIFY(start >= 2);
    QByteArray joined;
    qsizetype n = start;
    // Collects the base64 lines up to the next boundary, each without its trailing '\r'.
    for (; n < lines.size() && !lines.at(n).startsWith("--"); ++n) {
        // size() - 1 leaves out the '\r'; 76 characters is the MIME limit for a base64 line.
        QVERIFY2(lines.at(n).size() - 1 <= 76, lines.at(n).constData());
        joined += lines.at(n).chopped(1);
    }
    QCOMPARE(QByteArray::fromBase64(joined), content);
    // The only attachment is the last part, so the base64 runs straight into the closing boundary
    // of the attachments multipart.
    QCOMPARE(lines.at(n), QByteArray("--TarrowLuneMailerBoundaryAttachments--\r"));
}

void TestEmail::layoutWithoutAttachments()
{
    CEmail email;
    email.subject = QStringLiteral("Quendrasil");
    QVERIFY(email.ComposeEmail());
    // Exact bytes for a message with no recipient, body or attachments: an empty To header, an
    // empty quoted-printable part, and an empty attachments multipart as the second alternative.
    const QByteArray expected
        = "Content-Type: multipart/alternative; boundary=\"TarrowLuneMailerBoundary\"\r\n"
          "To: \r\n"
          "Subject: Quendrasil\r\n"
          "Mime-Version: 1.0 \r\n"
          "\r\n"
          "--TarrowLuneMailerBoundary\r\n"
          "Content-Transfer-Encoding: quoted-printable\r\n"
          "Content-Type: text/plain;\r\n"
          "        charset=iso-8859-1\r\n"
          "\r\n"
          "\r\n"
          "\r\n"
          "\r\n"
          "--TarrowLuneMailerBoundary\r\n"
          "Content-Type: multipart/mixed;\r\n"
          "        boundary=\"TarrowLuneMailerBoundaryAttachments\"\r\n"
          "\r\n"
          "--TarrowLuneMailerBoundaryAttachments--\r\n"
          "--TarrowLuneMailerBoundary--\r\n";
    QCOMPARE(ReadAll(email.messagePath), expected);
}

// Each row pairs a file name with the expected Content-Type line: "image/" plus the text after the
// last dot, case kept, and nothing after the slash when the name has no dot.
void TestEmail::contentTypeFollowsTheSuffix_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("header");
    QTest::newRow("upper") << "photo.JPG" << QByteArray("Content-Type: image/JPG;\r\n");
    QTest::newRow("tif") << "photo.tif" << QByteArray("Content-Type: image/tif;\r\n");
    QTest::newRow("none") << "photo" << QByteArray("Content-Type: image/;\r\n");
    QTest::newRow("last dot") << "a.b.webp" << QByteArray("Content-Type: image/webp;\r\n");
}

void TestEmail::contentTypeFollowsTheSuffix()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, header);
    QString path;
    QVERIFY(WriteFile(name, "x", &path));
    CEmail email;
    email.attachments = { path };
    QVERIFY(email.ComposeEmail());
    const QByteArray text = ReadAll(email.messagePath);
    // The type line must sit directly between the disposition line and the name parameter line.
    QVERIFY2(text.contains("Content-Disposition: attachment;\r\n" + header + "        name=\""
                 + name.toLatin1() + "\"\r\n"),
        text.constData());
}

// A missing second attachment must make composition fail before any message is written or opened.
void TestEmail::unreadableAttachmentWritesNothing()
{
    QString path;
    QVERIFY(WriteFile(QStringLiteral("good.jpg"), "x", &path));
    CEmail email;
    email.attachments = { path, dir.filePath(QStringLiteral("missing.jpg")) };
    QVERIFY(!email.ComposeEmail());
    QVERIFY(opened.isEmpty());
    QVERIFY(ComposedFiles().isEmpty());
}

// When the opener reports failure, ComposeEmail fails, yet the message stays on disk and
// messagePath still names it.
void TestEmail::desktopFailureKeepsTheFile()
{
    openerResult = false;
    CEmail email;
    QVERIFY(!email.ComposeEmail());
    QCOMPARE(opened, QStringList { email.messagePath });
    QVERIFY(QFileInfo::exists(email.messagePath));
}

void TestEmail::abortStopsAtTheNextAttachment_data()
{
    QTest::addColumn<int>("attachments");
    QTest::addColumn<int>("abortAt"); // the read of this attachment raises the abort; 0: before
    QTest::newRow("before the first") << 3 << 0;
    QTest::newRow("at the first") << 3 << 1;
    QTest::newRow("at the last, before the file is done") << 3 << 3;
    QTest::newRow("no attachments") << 0 << 0;
}

void TestEmail::abortStopsAtTheNextAttachment()
{
    QFETCH(int, attachments);
    QFETCH(int, abortAt);
    CEmail email;
    for (int index = 0; index < attachments; ++index) {
        QString path;
        QVERIFY(WriteFile(QStringLiteral("abort%1.jpg").arg(index), RandomBytes(5000), &path));
        email.attachments.append(path);
    }
    // With abortAt 0, the flag is set before the call, so no attachment may be read.
    std::atomic<bool> abort { abortAt == 0 };
    QStringList read;
    // The hook runs as each attachment is read. It records the path and raises the flag on the
    // abortAt-th read, so even an abort during the last read must stop the message from being
    // finished.
    SetPhotoReadHook([&](const QString &path) {
        read.append(path);
        if (read.size() == abortAt)
            abort.store(true);
    });
    // Removes the hook on every way out, including an early return from a failed check.
    const auto noHook = qScopeGuard([]() { SetPhotoReadHook({}); });

    QCOMPARE(email.WriteMessage(&abort), CEmail::EWritten::Aborted);
    // The paths read must be exactly the first abortAt attachments, none after the abort.
    QCOMPARE(read, email.attachments.mid(0, abortAt));
    // Nothing half-written stays behind, nor anything QSaveFile started.
    QVERIFY(QDir(Platform::TempWorkFolder())
                .entryList({ QStringLiteral("ComposedEmail-*") }, QDir::Files)
                .isEmpty());
    QVERIFY(opened.isEmpty());
}

void TestEmail::startsEmpty()
{
    // Checks a default-constructed CEmail: all fields empty and no QObject parent.
    const CEmail email;
    QVERIFY(email.recipient.isEmpty());
    QVERIFY(email.subject.isEmpty());
    QVERIFY(email.body.isEmpty());
    QVERIFY(email.attachments.isEmpty());
    QVERIFY(email.messagePath.isEmpty());
    QVERIFY(!email.parent());
}

// Runs of one second write messages of their own, each into its run's folder.
void TestEmail::runsInOneSecondWriteMessagesOfTheirOwn()
{
    QString photo;
    QVERIFY(WriteFile(QStringLiteral("own.jpg"), "1", &photo));
    QStringList messages;
    for (int run = 0; run < 2; ++run) {
        CUpload upload;
        // Each run gets its own process folder made with the prefix "Run".
        upload.SetJob(true, false, Platform::MakeProcessFolder(QStringLiteral("Run")));
        messages << upload.WriteEmail({ photo }).path;
    }
    // Checks only that the first path lies in a "Run-" folder and that the two paths differ.
    QVERIFY(
        messages.first().contains(QStringLiteral("/Run-")) && messages.first() != messages.last());
}

QUENDRASIL_TEST_MAIN_WITH(TestEmail, QCoreApplication, InitializeImageEngine)
#include "tst_email.moc"
