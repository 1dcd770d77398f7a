#pragma once

// Where Monitor's watch threads keep their scripts and downloads.

#include "platform/TempFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStringList>

// The watch threads' folders of the process `pid`, as paths.
inline QStringList WatchFolders(qint64 pid = QCoreApplication::applicationPid())
{
    const QDir work(Platform::TempWorkFolder());
    QStringList folders;
    for (const QString &name :
        work.entryList({ QStringLiteral("Watch-%1-*").arg(pid) }, QDir::Dirs, QDir::Name))
        folders << work.filePath(name);
    return folders;
}

// The download folders of the FTP job `folderName` ("<Name>-<Id>") in those folders.
inline QStringList DownloadFolders(
    const QString &folderName, qint64 pid = QCoreApplication::applicationPid())
{
    QStringList folders;
    for (const QString &watch : WatchFolders(pid))
        if (QFileInfo(watch + QLatin1Char('/') + folderName).isDir())
            folders << watch + QLatin1Char('/') + folderName;
    return folders;
}
