#pragma once

// Holds the reads of chosen photos, as a slow disk would, through the image engine's read hook.

#include "ImageEngineSetup.h"

#include <QCoreApplication>
#include <QSet>
#include <QStringList>
#include <QThread>

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>

// A held read lets go by itself after this, so that a window waiting for it fails the test
// instead of hanging it.
inline constexpr qint64 HoldLimitMs = 60000;

// Holds the reads of chosen photos on the threads that make them, as a slow disk would, and
// notes every read made on the window's thread, which must be none. A reader may still be
// inside the hook when the hold goes: the state it uses is shared with the hook.
class CReadHold
{
public:
    CReadHold()
    {
        SetPhotoReadHook([state = state](const QString &path) { state->Read(path); });
    }
    ~CReadHold()
    {
        Release();
        SetPhotoReadHook({});
    }
    void Hold(const QString &path)
    {
        std::lock_guard<std::mutex> locker(state->lock);
        state->held.insert(path);
    }
    void Release()
    {
        std::lock_guard<std::mutex> locker(state->lock);
        state->held.clear();
        state->released.notify_all();
    }
    QStringList WindowThreadReads() const
    {
        std::lock_guard<std::mutex> locker(state->lock);
        return state->windowReads;
    }
    bool Outwaited() const
    {
        std::lock_guard<std::mutex> locker(state->lock);
        return state->outwaited;
    }
    int Waiting() const
    {
        std::lock_guard<std::mutex> locker(state->lock);
        return state->waiting;
    }
    void Clear()
    {
        std::lock_guard<std::mutex> locker(state->lock);
        state->windowReads.clear();
        state->outwaited = false;
    }

private:
    struct SState
    {
        void Read(const QString &path)
        {
            std::unique_lock<std::mutex> locker(lock);
            if (QThread::currentThread() == qApp->thread()) {
                windowReads << path;
                return;
            }
            ++waiting;
            if (!released.wait_for(locker, std::chrono::milliseconds(HoldLimitMs),
                    [&]() { return !held.contains(path); }))
                outwaited = true;
            --waiting;
        }

        std::mutex lock; // guards the rest
        std::condition_variable released;
        QSet<QString> held;
        QStringList windowReads;
        bool outwaited = false;
        int waiting = 0;
    };
    const std::shared_ptr<SState> state = std::make_shared<SState>();
};
