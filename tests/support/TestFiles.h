#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QStringList>

#include <unistd.h>

// Writes the bytes as the whole file, making its folder first; false when it could not.
inline bool WriteFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// The file's bytes, or "<missing>" (which no test file holds) when it cannot be read.
inline QByteArray ReadFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// Every file below a folder, hidden ones too, under whatever name.
inline QStringList FilesBelow(const QString &folder)
{
    QStringList files;
    QDirIterator it(
        folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << it.next();
    return files;
}

// Some file below the folder holds bytes, named or still nameless (open in process `pid`):
// a download into it has begun, even one that is given its name only once whole.
inline bool BytesLandedBelow(const QString &folder, qint64 pid = QCoreApplication::applicationPid())
{
    for (const QString &file : FilesBelow(folder))
        if (QFileInfo(file).size() > 0)
            return true;
    const QString canonical = QFileInfo(folder).canonicalFilePath();
    if (canonical.isEmpty())
        return false;
    const QString fds = QStringLiteral("/proc/%1/fd/").arg(pid);
    for (const QString &fd :
        QDir(fds).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot)) {
        char target[4096];
        const ssize_t length
            = ::readlink(QFile::encodeName(fds + fd).constData(), target, sizeof(target));
        if (length > 0
            && QFile::decodeName(QByteArray(target, length))
                   .startsWith(canonical + QLatin1Char('/'))
            && QFileInfo(fds + fd).size() > 0)
            return true;
    }
    return false;
}
