/*
 * Runs Avahi's watches and timeouts on the toolkit's event loop. Avahi calls the plain functions
 * in the table that UiThreadAvahiPoll returns, and each forwards to an object built on socket
 * notifiers or a timer. When the loop reports a ready socket or an elapsed time, that object calls
 * the callback Avahi registered, with its user data.
 */
#include "platform/avahi_poll.h"

#include <QObject>
#include <QSocketNotifier>
#include <QTimer>

#include <avahi-common/timeval.h>
#include <avahi-common/watch.h>

#include <sys/time.h>

#include <algorithm>

// Avahi frees a watch or a timeout from inside its own callback; the object
// then only goes quiet and the toolkit deletes it once the callback is over.

struct AvahiWatch : QObject {
    AvahiWatch(int fd, AvahiWatchEvent events, AvahiWatchCallback callback, void* userdata)
        : Fd(fd), Callback(callback), UserData(userdata),
          Read(new QSocketNotifier(fd, QSocketNotifier::Read, this)),
          Write(new QSocketNotifier(fd, QSocketNotifier::Write, this))
    {
        QObject::connect(Read, &QSocketNotifier::activated, this, [this] { Fire(AVAHI_WATCH_IN); });
        QObject::connect(Write, &QSocketNotifier::activated, this, [this] { Fire(AVAHI_WATCH_OUT); });
        // A new notifier starts enabled, so this turns off the directions Avahi did not ask for; a
        // writable socket would otherwise keep firing.
        Update(events);
    }

    void Update(AvahiWatchEvent events)
    {
        Read->setEnabled((events & AVAHI_WATCH_IN) != 0);
        Write->setEnabled((events & AVAHI_WATCH_OUT) != 0);
    }

    void Fire(AvahiWatchEvent event)
    {
        if (!Callback)
            return;
        // Set only around the callback: WatchGetEvents answers this event during it and 0
        // afterwards. The reset is valid even if the callback freed the watch, because Free defers
        // the deletion.
        Happened = event;
        Callback(this, Fd, event, UserData);
        Happened = static_cast<AvahiWatchEvent>(0);
    }

    void Free()
    {
        // A notification that still arrives before the deletion finds no callback and is dropped
        // in Fire.
        Callback = nullptr;
        Read->setEnabled(false);
        Write->setEnabled(false);
        deleteLater();
    }

    int Fd;
    AvahiWatchCallback Callback;
    void* UserData;
    QSocketNotifier* Read;
    QSocketNotifier* Write;
    AvahiWatchEvent Happened = static_cast<AvahiWatchEvent>(0);
};

struct AvahiTimeout : QObject {
    AvahiTimeout(const timeval* when, AvahiTimeoutCallback callback, void* userdata)
        : Callback(callback), UserData(userdata), Timer(new QTimer(this))
    {
        Timer->setSingleShot(true);
        QObject::connect(Timer, &QTimer::timeout, this, [this] {
            if (Callback)
                Callback(this, UserData);
        });
        Update(when);
    }

    // when is an absolute time of the wall clock, as Avahi counts; null stops it.
    void Update(const timeval* when)
    {
        Timer->stop();
        if (!when)
            return;
        // The age is negative for a future time, hence the sign change. Microseconds round up to
        // milliseconds: 1500 left gives 2, while a time already past gives 0 and fires on the
        // loop's next pass. The one-day cap, 86400000, fits an int.
        const AvahiUsec left = -avahi_age(when);
        const long long ms = std::max<long long>(0, (left + 999) / 1000);
        Timer->start(static_cast<int>(std::min<long long>(ms, 24LL * 3600 * 1000)));
    }

    void Free()
    {
        Callback = nullptr;
        Timer->stop();
        deleteLater();
    }

    AvahiTimeoutCallback Callback;
    void* UserData;
    QTimer* Timer;
};

namespace {

AvahiWatch* WatchNew(const AvahiPoll*, int fd, AvahiWatchEvent events, AvahiWatchCallback callback, void* userdata)
{
    return new AvahiWatch(fd, events, callback, userdata);
}

void WatchUpdate(AvahiWatch* watch, AvahiWatchEvent events) { watch->Update(events); }

AvahiWatchEvent WatchGetEvents(AvahiWatch* watch) { return watch->Happened; }

void WatchFree(AvahiWatch* watch) { watch->Free(); }

AvahiTimeout* TimeoutNew(const AvahiPoll*, const timeval* when, AvahiTimeoutCallback callback, void* userdata)
{
    return new AvahiTimeout(when, callback, userdata);
}

void TimeoutUpdate(AvahiTimeout* timeout, const timeval* when) { timeout->Update(when); }

void TimeoutFree(AvahiTimeout* timeout) { timeout->Free(); }

}  // namespace

const AvahiPoll* UiThreadAvahiPoll()
{
    // The entries are positional, so their order must match AvahiPoll's fields.
    static const AvahiPoll poll{nullptr,     WatchNew,      WatchUpdate,  WatchGetEvents,
                                WatchFree,   TimeoutNew,    TimeoutUpdate, TimeoutFree};
    return &poll;
}
