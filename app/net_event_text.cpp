/*
 * Maps a network event to a text id, with -1 for silence, then looks the text up once, or once per
 * masked seat for the two seat events.
 */
#include "app/net_event_text.h"

#include "app/text_ids.h"
#include "app/text_table.h"
#include "net/net_events.h"
#include "net/net_message.h"

namespace {

int TextOf(int event, std::intptr_t detail)
{
    switch (event) {
    case NetGuestWaiting:
        return TXT_NET_SEATDROPPED;
    case NetGuestGaveUp:
        return TXT_NET_SEATGAVEUP;
    case NetReconnecting:
        return TXT_NET_RECONNECTING;
    case NetHostGone:
        return TXT_NET_HOSTGONE;
    case NetVersionMismatch:
        return TXT_NET_VERSION;
    case NetDigestMismatch:
        return TXT_NET_DIGEST;
    case NetWrongSecret:
        return TXT_NET_WRONGLINK;
    case NetUnreachable:
        return TXT_NET_UNREACHABLE;
    case NetRefused:
        switch (static_cast<TNetRefusal>(detail)) {
        case TNetRefusal::Version:
            return TXT_NET_VERSION;
        case TNetRefusal::UnknownToken:
            return TXT_NET_SEATSLOST;
        case TNetRefusal::Full:
            break;
        }
        // Full gets here by its break, as does a refusal value the inner switch doesn't list.
        return TXT_NET_FULL;
    default:
        return -1;
    }
}

}  // namespace

std::string NetEventMessage(int event, std::intptr_t detail)
{
    const int text = TextOf(event, detail);
    if (text < 0)
        return "";
    if (event != NetGuestWaiting && event != NetGuestGaveUp)
        return TextTable::Text(text);
    std::string lines;
    for (int seat = 1; seat <= 4; ++seat) {
        // Bit 0 is seat 1, so a detail of 5 names seats 1 and 3; a mask without seats gives an
        // empty string.
        if (!(detail & (1 << (seat - 1))))
            continue;
        if (!lines.empty())
            lines += "\n";
        // The colour texts must keep consecutive ids in seat order.
        lines += std::string(TextTable::Text(TXT_SEAT_COLOURS + seat - 1)) + TextTable::Text(text);
    }
    return lines;
}
