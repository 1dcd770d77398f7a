#pragma once

// Holds the reads of chosen photos, as a slow disk would, through the image engine's read hook.

#include "ImageEngineSetup.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QMutex>
#include <QMutexLocker>
#include <QSet>
#include <QStringList>
#include <QThread>
#include <QWaitCondition>

// A held read lets go by itself after this, so that a window waiting for it fails the test
// instead of hanging it.
inline constexpr qint64 HoldLimitMs = 60000;

// Holds the reads of chosen photos on the threads that make them, as a slow disk would, and
// notes every read made on the window's thread, which must be none.
class CReadHold
{
public:
    CReadHold()
    {
        SetPhotoReadHook([this](const QString &path) { Read(path); });
    }
    ~CReadHold()
    {
        Release();
        SetPhotoReadHook({});
    }
    void Hold(const QString &path)
    {
        QMutexLocker locker(&lock);
        held.insert(path);
    }
    void Release()
    {
        QMutexLocker locker(&lock);
        held.clear();
        released.wakeAll();
    }
    QStringList WindowThreadReads() const
    {
        QMutexLocker locker(&lock);
        return windowReads;
    }
    bool Outwaited() const
    {
        QMutexLocker locker(&lock);
        return outwaited;
    }
    int Waiting() const
    {
        QMutexLocker locker(&lock);
        return waiting;
    }
    void Clear()
    {
        QMutexLocker locker(&lock);
        windowReads.clear();
        outwaited = false;
    }

private:
    void Read(const QString &path)
    {
        QMutexLocker locker(&lock);
        if (QThread::currentThread() == qApp->thread()) {
            windowReads << path;
            return;
        }
        const QDeadlineTimer deadline(HoldLimitMs);
        ++waiting;
        while (held.contains(path)) {
            if (!released.wait(&lock, deadline)) {
                outwaited = true;
                break;
            }
        }
        --waiting;
    }

    mutable QMutex lock;
    QWaitCondition released;
    QSet<QString> held;
    QStringList windowReads;
    bool outwaited = false;
    int waiting = 0;
};

