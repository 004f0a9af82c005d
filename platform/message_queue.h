#pragma once

// The queue of posted messages. One queue in the one UI thread keeps them in
// the order they were posted; the toolkit's event loop (the main loop or a
// modal loop) delivers one message per turn, so input and painting go on
// between them. A message whose window has been destroyed is dropped at
// delivery. Hold stops delivery (a Sleep blocks the thread, but the layer may
// have to let the toolkit expose a window meanwhile). Internal to platform/.

#include <cstddef>
#include <cstdint>
#include <deque>

#include "platform/win_types.h"

class QObject;

class TMessageQueue {
public:
    static TMessageQueue& Instance();

    void Post(std::uintptr_t window, UINT msg, WPARAM wParam, LPARAM lParam);
    void Hold();
    void Release();
    std::size_t Pending() const { return Queue.size(); }
    // Delivers the first message, if any and not held; called by the toolkit.
    void DeliverOne();

private:
    TMessageQueue() = default;
    void Wake();

    struct TPosted {
        std::uintptr_t Window;
        UINT Msg;
        WPARAM WParam;
        LPARAM LParam;
    };
    std::deque<TPosted> Queue;
    QObject* Waker = nullptr;
    bool WakePending = false;
    int Holds = 0;
};
