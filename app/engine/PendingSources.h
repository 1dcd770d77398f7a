#pragma once

#include <QHash>
#include <QList>
#include <QMutex>
#include <QString>
#include <QStringList>

#include "platform/FileIdentity.h"

// The sources of a run whose photos leave the disk, for a server or an e-mail message: each is
// deleted only once every file made of it is delivered, and stays untouched until then, so a
// failed, refused, aborted or killed delivery never loses a photo. Any thread.
class CPendingSources
{
public:
    // `source`, as it was when its photo was read (`read`), is to go once each of `files` is
    // delivered.
    void Add(const QString &source, const Platform::SFileIdentity &read, const QStringList &files);
    // `file` reached its destination; the source it was made of goes once all its files did.
    void Deliver(const QString &file);
    // The sources still there for want of a delivery, in the order they were added.
    QStringList Kept() const;
    // The sources kept because they were changed or replaced after their photos were read.
    QStringList Changed() const;

    // Deletes a source photo whose output is safe, read-only or not, while it is still the file
    // that was read (`read`): one written or replaced since then was never processed, so it
    // stays and is counted in Changed(). A trace line says when it stays.
    void Delete(const QString &path, const Platform::SFileIdentity &read);

private:
    struct SSource
    {
        QString path;
        Platform::SFileIdentity read; // when its first photo was read
        int undelivered = 0; // files made of it still to deliver
    };
    mutable QMutex m_lock; // guards the four members below
    QList<SSource> m_sources;
    QHash<QString, qsizetype> m_indexOfSource; // a source's path to its index in m_sources
    QHash<QString, qsizetype> m_sourceOfFile; // a file to its source's index in m_sources
    QStringList m_changed;
};
