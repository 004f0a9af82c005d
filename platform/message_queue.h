#pragma once

// The queue of posted messages. One queue in the one UI thread keeps them in
// the order they were posted; the toolkit's event loop (the main loop or a
// modal loop) delivers one message per turn, so input and painting go on
// between them. A message whose window has been destroyed is dropped at
// delivery. Hold stops delivery (a Sleep blocks the thread, but the layer may
// have to let the toolkit expose a window meanwhile). Internal to platform/.
//
// The loop is woken by a zero-time timer, not by a posted event: every poster
// is the UI thread itself, so the loop is never asleep when a message comes,
// and a posted event would cost two writes to the loop's wake-up descriptor
// per message. What a delivered message drew goes on screen when its handler
// returns to the loop, or, while more messages wait, once a display frame.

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
    // Whether a message waits and may be delivered.
    bool Deliverable() const { return Holds == 0 && !Queue.empty(); }
    // Delivers the first message, if any and not held; called by the toolkit
    // when the timer with that id fires.
    void DeliverOne(int timerId);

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
    int WakeTimer = 0;  // the waker's running zero-time timer, 0 when none
    int Holds = 0;
};
