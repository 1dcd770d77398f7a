#pragma once

#include <QHash>
#include <QList>
#include <QMutex>
#include <QString>
#include <QStringList>

// The sources of a run whose photos leave the disk, for a server or an e-mail message: each is
// deleted only once every file made of it is delivered, and stays untouched until then, so a
// failed, refused, aborted or killed delivery never loses a photo. Any thread.
class CPendingSources
{
public:
    // `source` is to go once each of `files` is delivered.
    void Add(const QString &source, const QStringList &files);
    // `file` reached its destination; the source it was made of goes once all its files did.
    void Deliver(const QString &file);
    // The sources still there for want of a delivery, in the order they were added.
    QStringList Kept() const;

    // Deletes a source photo whose output is safe, read-only or not; a trace line says when it
    // stays.
    static void DeleteSource(const QString &path);

private:
    struct SSource
    {
        QString path;
        int undelivered = 0; // files made of it still to deliver
    };
    mutable QMutex m_lock; // guards the three members below
    QList<SSource> m_sources;
    QHash<QString, qsizetype> m_indexOfSource; // a source's path to its index in m_sources
    QHash<QString, qsizetype> m_sourceOfFile; // a file to its source's index in m_sources
};
