#pragma once

#include <functional>
#include <initializer_list>
#include <tuple>
#include <utility>
#include <type_traits>
#include <vector>

#include "platform/message.h"
#include "platform/win_messages.h"

// A response table: a plain list of message numbers (or command ids) and the
// member functions that handle them. A class declares
//
//     static const TResponseTable<TDispatcher> Responses;
//
// defines it as
//
//     const TResponseTable<TDispatcher> TDispatcher::Responses{
//         {UM_CELLCHOSEN, &TDispatcher::EvCellChosen},       // void EvCellChosen(TLumoCell*)
//         {WM_MOUSEMOVE, &TDispatcher::EvMouseMove},         // void EvMouseMove(unsigned, const TPoint&)
//         OnCommand(50001, &TLumoApplic::CmNewGame),         // void CmNewGame()
//         OnNotify(101, CBN_DROPDOWN, &TNewGame::FillSizes), // void FillSizes()
//     };
//
// and its constructor calls Responds(Responses). A handler declares what the
// message carries and gets exactly that: a TPoint parameter takes the mouse
// point; the other parameters take TMessage::Values in order (a pointer type
// gets the value as a pointer, so UM_CELLCHOSEN's wParam arrives as a
// TLumoCell*); a `const TMessage&` parameter takes the whole message. A handler
// that returns a value (WM_GETDLGCODE) has it returned to the sender; a void
// handler answers 0. The first matching entry of the most derived class wins.

// How a response entry matches a message.
enum class TResponseKind { Message, Command, Notify };

// An entry made by OnCommand or OnNotify, before it knows the table it joins;
// it becomes a TResponse<T> of any class T that derives from the handler's class.
template <class H>
struct TPendingResponse {
    TResponseKind Kind;
    int Id;
    UINT Code;
    H Handler;
};

template <class T>
class TResponse {
public:
    template <class B, class R, class... A>
        requires std::is_base_of_v<B, T>
    TResponse(UINT msg, R (B::*handler)(A...)) : Msg(msg), Call(Bind(handler)) {}

    template <class B, class R, class... A>
        requires std::is_base_of_v<B, T>
    TResponse(UINT msg, R (B::*handler)(A...) const) : Msg(msg), Call(Bind(handler)) {}

    template <class H>
    TResponse(const TPendingResponse<H>& p)
        : Kind(p.Kind), Msg(WM_COMMAND), Id(p.Id), Code(p.Code), Call(Bind(p.Handler)) {}

    bool Matches(const TMessage& m) const
    {
        if (m.Msg != Msg)
            return false;
        if (Kind == TResponseKind::Message)
            return true;
        // Ids are 16-bit: menu commands above 32767 and IDC_STATIC (-1) compare as their low word.
        const bool sameId = LOWORD(m.WParam) == static_cast<WORD>(Id);
        const UINT code = HIWORD(m.WParam);
        // A command: a menu item or a button (code 0), or an accelerator (code 1
        // without a control; a control's code 1 is a notification, CBN_SELCHANGE).
        if (Kind == TResponseKind::Command)
            return sameId && (code == BN_CLICKED || (code == 1 && m.LParam == 0));
        return sameId && code == Code;
    }

    LRESULT Invoke(T* self, const TMessage& m) const { return Call(self, m); }

private:
    template <class A>
    static decltype(auto) Arg(const TMessage& m, int& next)
    {
        using D = std::remove_cvref_t<A>;
        if constexpr (std::is_same_v<D, TPoint>) {
            return (m.Point);
        } else if constexpr (std::is_same_v<D, TMessage>) {
            return (m);
        } else {
            static_assert(std::is_pointer_v<D> || std::is_integral_v<D> || std::is_enum_v<D>,
                          "a handler parameter is a TPoint, a TMessage, an integer, an enum or a pointer");
            const std::intptr_t v = next < 3 ? m.Values[next] : 0;
            ++next;
            if constexpr (std::is_pointer_v<D>)
                return reinterpret_cast<D>(v);
            else
                return static_cast<D>(v);
        }
    }

    template <class R, class Obj, class H, class... A>
    static LRESULT Run(Obj* self, H handler, const TMessage& m)
    {
        int next = 0;
        // A braced list evaluates left to right, so the values are taken in order.
        std::tuple<decltype(Arg<A>(m, next))...> args{Arg<A>(m, next)...};
        (void)next;
        if constexpr (std::is_void_v<R>) {
            std::apply([&](auto&&... a) { (self->*handler)(std::forward<decltype(a)>(a)...); }, args);
            return 0;
        } else {
            R r = std::apply([&](auto&&... a) { return (self->*handler)(std::forward<decltype(a)>(a)...); }, args);
            if constexpr (std::is_pointer_v<R>)
                return reinterpret_cast<LRESULT>(r);
            else
                return static_cast<LRESULT>(r);
        }
    }

    template <class B, class R, class... A>
    static std::function<LRESULT(T*, const TMessage&)> Bind(R (B::*handler)(A...))
    {
        static_assert(std::is_base_of_v<B, T>, "the handler belongs to this class or a base of it");
        return [handler](T* self, const TMessage& m) {
            return Run<R, B, decltype(handler), A...>(static_cast<B*>(self), handler, m);
        };
    }
    template <class B, class R, class... A>
    static std::function<LRESULT(T*, const TMessage&)> Bind(R (B::*handler)(A...) const)
    {
        static_assert(std::is_base_of_v<B, T>, "the handler belongs to this class or a base of it");
        return [handler](T* self, const TMessage& m) {
            return Run<R, const B, decltype(handler), A...>(static_cast<const B*>(self), handler, m);
        };
    }

    TResponseKind Kind = TResponseKind::Message;
    UINT Msg;
    int Id = 0;
    UINT Code = 0;
    std::function<LRESULT(T*, const TMessage&)> Call;
};

// Entries for commands (menu items, push buttons: WM_COMMAND with that id) and
// for control notifications (WM_COMMAND with that id and notification code).
template <class H>
TPendingResponse<H> OnCommand(int id, H handler)
{
    return TPendingResponse<H>{TResponseKind::Command, id, 0, handler};
}
template <class H>
TPendingResponse<H> OnNotify(int id, UINT code, H handler)
{
    return TPendingResponse<H>{TResponseKind::Notify, id, code, handler};
}

template <class T>
class TResponseTable {
public:
    TResponseTable(std::initializer_list<TResponse<T>> entries) : Entries(entries) {}

    // The first entry that matches handles the message; false when none does.
    bool Dispatch(T* self, const TMessage& m, LRESULT& result) const
    {
        for (const TResponse<T>& e : Entries) {
            if (e.Matches(m)) {
                result = e.Invoke(self, m);
                return true;
            }
        }
        return false;
    }

    bool Handles(const TMessage& m) const
    {
        for (const TResponse<T>& e : Entries)
            if (e.Matches(m))
                return true;
        return false;
    }

private:
    std::vector<TResponse<T>> Entries;
};
