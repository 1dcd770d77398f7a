#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

#include <atomic>

// Writes one MIME message file with the given files attached and hands it to the desktop's
// mail client, where the user completes and sends it. Lines end in CR LF; the text is
// Latin-1, so the body loses characters outside Latin-1 ("?"), while headers and file names
// outside printable ASCII are encoded so that they survive.
class CEmail : public QObject
{
    Q_OBJECT

public:
    enum class EWritten { Written, Failed, Aborted };

    CEmail();

    // Builds the message, writes it into `folder` (the work folder when empty) as
    // "ComposedEmail-<seconds>.eml" (replacing a file of the same second) and stores its path.
    // Failed when an attachment cannot be read or the file cannot be written; Aborted once
    // `abort` is set, which is heeded before each attachment and before the file is completed.
    // Neither leaves a file.
    // Safe off the GUI thread: it reads and writes files only.
    EWritten WriteMessage(const std::atomic<bool> *abort = nullptr);
    // WriteMessage, then opens the message. False when it was not written or the desktop
    // could not open it (the file then stays for the caller to remove).
    bool ComposeEmail();

    QString recipient;
    QString subject;
    QString body;
    QStringList attachments;
    QString folder; // a run's own, so that no other run's message meets this one
    QString messagePath;

private:
    // The message text for the current fields; false when an attachment cannot be read or
    // `abort` was set.
    bool BuildMessage(QByteArray &text, const std::atomic<bool> *abort) const;
};
