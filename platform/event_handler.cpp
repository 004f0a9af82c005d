#include "platform/event_handler.h"

TEventHandler::~TEventHandler() = default;

bool TEventHandler::Dispatch(UINT msg, WPARAM wParam, LPARAM lParam, LRESULT& result)
{
    return Dispatch(TMessage::Crack(msg, wParam, lParam), result);
}

bool TEventHandler::Dispatch(const TMessage& m, LRESULT& result)
{
    // The most derived class registered last; its table is asked first. The
    // first handler found ends the walk, so a handler may even delete this object.
    for (std::size_t i = Tables.size(); i > 0; --i) {
        const TRegistered& t = Tables[i - 1];
        if (t.Dispatch(t.Table, this, m, result))
            return true;
    }
    return false;
}

bool TEventHandler::Handles(UINT msg, WPARAM wParam, LPARAM lParam) const
{
    const TMessage m = TMessage::Crack(msg, wParam, lParam);
    for (const TRegistered& t : Tables)
        if (t.Handles(t.Table, m))
            return true;
    return false;
}
