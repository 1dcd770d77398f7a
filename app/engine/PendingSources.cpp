#include "PendingSources.h"

#include <QFile>
#include <QMutexLocker>

#include "Trace.h"
#include "platform/FileTimes.h"

void CPendingSources::Add(const QString &source, const QStringList &files)
{
    QMutexLocker lock(&m_lock);
    // A photo named twice in the run goes once both its outputs are delivered.
    const qsizetype index = m_indexOfSource.value(source, m_sources.size());
    if (index == m_sources.size()) {
        m_indexOfSource.insert(source, index);
        m_sources.append(SSource { source, 0 });
    }
    for (const QString &file : files) {
        if (!m_sourceOfFile.contains(file)) {
            m_sourceOfFile.insert(file, index);
            ++m_sources[index].undelivered;
        }
    }
}

void CPendingSources::Deliver(const QString &file)
{
    QString source;
    {
        QMutexLocker lock(&m_lock);
        const auto found = m_sourceOfFile.constFind(file);
        if (found == m_sourceOfFile.cend())
            return;
        const qsizetype index = *found;
        m_sourceOfFile.erase(found);
        if (--m_sources[index].undelivered > 0)
            return;
        source = m_sources.at(index).path;
    }
    DeleteSource(source);
}

QStringList CPendingSources::Kept() const
{
    QMutexLocker lock(&m_lock);
    QStringList kept;
    for (const SSource &source : m_sources) {
        if (source.undelivered > 0)
            kept.append(source.path);
    }
    return kept;
}

void CPendingSources::DeleteSource(const QString &path)
{
    Platform::SetReadOnly(path, false);
    if (!QFile::remove(path))
        LogMessage(QStringLiteral("CPendingSources::DeleteSource"),
            QStringLiteral("Cannot delete the source: %1").arg(path));
}
