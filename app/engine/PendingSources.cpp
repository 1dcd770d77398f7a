#include "PendingSources.h"

#include <QFile>
#include <QMutexLocker>

#include "Trace.h"
#include "platform/FileTimes.h"

namespace {

// The same file with the same size and time of its last write; by its inode only where the
// file system keeps one for the file's life. The change time is left out: it moves with the
// file's permissions and links, its content the same.
bool Unchanged(
    const Platform::SFileIdentity &now, const Platform::SFileIdentity &read, bool inodesMadeUp)
{
    return now.device == read.device && (inodesMadeUp || now.inode == read.inode)
        && now.size == read.size && now.modifiedNs == read.modifiedNs;
}

} // namespace

void CPendingSources::Add(
    const QString &source, const Platform::SFileIdentity &read, const QStringList &files)
{
    QMutexLocker lock(&m_lock);
    // A photo named twice in the run goes once both its outputs are delivered, and only as the
    // file its first photo was read from.
    const qsizetype index = m_indexOfSource.value(source, m_sources.size());
    if (index == m_sources.size()) {
        m_indexOfSource.insert(source, index);
        m_sources.append(SSource { source, read, 0 });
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
    SSource source;
    {
        QMutexLocker lock(&m_lock);
        const auto found = m_sourceOfFile.constFind(file);
        if (found == m_sourceOfFile.cend())
            return;
        const qsizetype index = *found;
        m_sourceOfFile.erase(found);
        if (--m_sources[index].undelivered > 0)
            return;
        source = m_sources.at(index);
    }
    Delete(source.path, source.read);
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

QStringList CPendingSources::Changed() const
{
    QMutexLocker lock(&m_lock);
    return m_changed;
}

void CPendingSources::Delete(const QString &path, const Platform::SFileIdentity &read)
{
    const QString tag = QStringLiteral("CPendingSources::Delete");
    const bool inodesMadeUp = Platform::MakesUpInodes(path);
    Platform::SFileIdentity now;
    if (!Platform::ReadFileIdentity(path, now)) {
        LogMessage(tag, QStringLiteral("The source is gone already: %1").arg(path));
        return;
    }
    if (!Unchanged(now, read, inodesMadeUp)) {
        LogMessage(tag, QStringLiteral("Source kept, changed since it was read: %1").arg(path));
        QMutexLocker lock(&m_lock);
        m_changed.append(path);
        return;
    }
    // Nothing is read or awaited from the look to the removal.
    Platform::SetReadOnly(path, false);
    if (!QFile::remove(path))
        LogMessage(tag, QStringLiteral("Cannot delete the source: %1").arg(path));
}
