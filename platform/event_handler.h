#pragma once

#include <vector>

#include "platform/message.h"
#include "platform/response_table.h"

// What can receive messages through response tables: windows and the
// application object. Each class of a hierarchy registers its own table in its
// constructor with Responds(Responses); a message is offered to the most
// derived class's table first, then to its bases' tables.
class TEventHandler {
public:
    TEventHandler() = default;
    TEventHandler(const TEventHandler&) = delete;
    TEventHandler& operator=(const TEventHandler&) = delete;
    virtual ~TEventHandler();

    // Offers the message to the registered tables; false when none handles it.
    bool Dispatch(UINT msg, WPARAM wParam, LPARAM lParam, LRESULT& result);
    bool Dispatch(const TMessage& m, LRESULT& result);
    // Whether some registered table has an entry for the message.
    bool Handles(UINT msg, WPARAM wParam = 0, LPARAM lParam = 0) const;

protected:
    template <class T>
    void Responds(const TResponseTable<T>& table)
    {
        static_assert(std::is_base_of_v<TEventHandler, T>);
        Tables.push_back(TRegistered{
            &table,
            [](const void* t, TEventHandler* self, const TMessage& m, LRESULT& result) {
                return static_cast<const TResponseTable<T>*>(t)->Dispatch(static_cast<T*>(self), m, result);
            },
            [](const void* t, const TMessage& m) { return static_cast<const TResponseTable<T>*>(t)->Handles(m); }});
    }

    // Set when destruction has begun: the derived parts are gone, so their
    // tables must no longer be used.
    void StopResponding() { Tables.clear(); }

private:
    struct TRegistered {
        const void* Table;
        bool (*Dispatch)(const void* table, TEventHandler* self, const TMessage& m, LRESULT& result);
        bool (*Handles)(const void* table, const TMessage& m);
    };
    std::vector<TRegistered> Tables;
};
