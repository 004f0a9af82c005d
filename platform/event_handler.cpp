#include "platform/event_handler.h"

TEventHandler::~TEventHandler() = default;

bool TEventHandler::Dispatch(UINT msg, WPARAM wParam, LPARAM lParam, LRESULT& result)
{
    return Dispatch(TMessage::Crack(msg, wParam, lParam), result);
}

bool TEventHandler::Dispatch(const TMessage& m, LRESULT& result)
{
    // The most derived class registered last; its table is asked first. A
    // handler may destroy tables (by deleting this object), so walk by index on
    // a copy.
    const std::vector<TRegistered> tables = Tables;
    for (auto it = tables.rbegin(); it != tables.rend(); ++it)
        if (it->Dispatch(it->Table, this, m, result))
            return true;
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
