#include "platform/timer.h"

#include <map>
#include <memory>
#include <utility>

#include <QTimer>

#include "platform/window.h"

namespace {

using TKey = std::pair<HWND, WPARAM>;

std::map<TKey, std::unique_ptr<QTimer>>& Timers()
{
    static std::map<TKey, std::unique_ptr<QTimer>> timers;
    return timers;
}

}  // namespace

bool SetTimer(HWND window, WPARAM id, UINT elapse)
{
    if (!IsWindow(window))
        return false;
    std::unique_ptr<QTimer>& timer = Timers()[TKey{window, id}];
    if (!timer) {
        timer = std::make_unique<QTimer>();
        QObject::connect(timer.get(), &QTimer::timeout, [window, id] {
            // A destroyed window takes its timers with it; they stop here.
            if (!PostMessage(window, WM_TIMER, id, 0))
                KillTimer(window, id);
        });
    }
    timer->start(static_cast<int>(elapse));
    return true;
}

bool KillTimer(HWND window, WPARAM id)
{
    auto found = Timers().find(TKey{window, id});
    if (found == Timers().end())
        return false;
    // Called from the timer's own timeout: the timer must outlive the signal.
    QTimer* timer = found->second.release();
    timer->stop();
    timer->deleteLater();
    Timers().erase(found);
    return true;
}
