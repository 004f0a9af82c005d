/*
 * Turns invitation links into host, port and secret, and back. Parsing works from left to right on
 * a shrinking view: blanks go first, then scheme, host, port and slash are each checked and cut
 * off, until only the secret's hex digits may remain. The first part that doesn't fit ends it with
 * false. Formatting writes the same layout, with the secret in lower case.
 */
#include "net/invitation.h"

#include "platform/hex_digit.h"

namespace {

constexpr std::string_view Scheme = "quorvane://";

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

bool StartsWithScheme(std::string_view text)
{
    if (text.size() < Scheme.size())
        return false;
    for (std::size_t i = 0; i < Scheme.size(); ++i)
    {
        // Only the link's letters are folded, so Scheme itself must stay in lower case.
        const char c = text[i] >= 'A' && text[i] <= 'Z' ? char(text[i] + ('a' - 'A')) : text[i];
        if (c != Scheme[i])
            return false;
    }
    return true;
}

// A host name of letters, digits, '-' and '.', as DNS allows, or an IPv4
// address (the same characters); nothing that a resolver or a shell could
// read as something else.
bool IsHostName(std::string_view host)
{
    if (host.empty() || host.size() > 253 || host.front() == '-' || host.front() == '.')
        return false;
    for (char c : host)
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '.'))
            return false;
    return true;
}

bool IsIPv6(std::string_view host)
{
    // 45 characters is the longest text form, an IPv6 address with an IPv4 tail; that tail is why
    // dots pass below.
    if (host.size() < 2 || host.size() > 45)
        return false;
    int colons = 0;
    for (char c : host) {
        if (c == ':')
            ++colons;
        else if (HexDigitValue(c) < 0 && c != '.')
            return false;
    }
    return colons >= 2;
}

}  // namespace

bool ParseInvitation(std::string_view link, TInvitation& invitation)
{
    while (!link.empty() && IsBlank(link.front()))
        link.remove_prefix(1);
    while (!link.empty() && IsBlank(link.back()))
        link.remove_suffix(1);
    if (!StartsWithScheme(link))
        return false;
    link.remove_prefix(Scheme.size());

    // Filled in apart from the caller's invitation, which stays untouched on every false return.
    TInvitation parsed;
    std::size_t hostEnd = 0;
    if (!link.empty() && link.front() == '[') {
        hostEnd = link.find(']');
        if (hostEnd == std::string_view::npos || !IsIPv6(link.substr(1, hostEnd - 1)))
            return false;
        parsed.Host = std::string(link.substr(1, hostEnd - 1));
        ++hostEnd;
    } else {
        hostEnd = link.find(':');
        if (hostEnd == std::string_view::npos || !IsHostName(link.substr(0, hostEnd)))
            return false;
        parsed.Host = std::string(link.substr(0, hostEnd));
    }
    // Both branches leave hostEnd just past the host: in [::1]:80 the bracket is at 4, so the
    // colon is expected at 5.
    if (hostEnd >= link.size() || link[hostEnd] != ':')
        return false;
    link.remove_prefix(hostEnd + 1);

    uint32_t port = 0;
    std::size_t digits = 0;
    // Stopping after five digits keeps port at 99999 or less, so it cannot overflow; a sixth digit
    // then stands where the slash must be and the link is refused.
    while (digits < link.size() && link[digits] >= '0' && link[digits] <= '9' && digits < 5)
        port = port * 10 + uint32_t(link[digits++] - '0');
    if (digits == 0 || port == 0 || port > 65535 || digits >= link.size() || link[digits] != '/')
        return false;
    parsed.Port = static_cast<uint16_t>(port);
    link.remove_prefix(digits + 1);

    if (!link.empty() && link.back() == '/')
        link.remove_suffix(1);
    if (link.size() != 2 * TInvitation::SecretSize)
        return false;
    for (std::size_t i = 0; i < TInvitation::SecretSize; ++i) {
        const int high = HexDigitValue(link[2 * i]), low = HexDigitValue(link[2 * i + 1]);
        if (high < 0 || low < 0)
            return false;
        // The first digit is the high half: "af" gives 10 << 4 | 15, which is 175.
        parsed.Secret[i] = static_cast<uint8_t>(high << 4 | low);
    }
    invitation = parsed;
    return true;
}

std::string FormatInvitation(const TInvitation& invitation)
{
    static const char digits[] = "0123456789abcdef";
    std::string link(Scheme);
    // A parsed host name cannot hold a colon, so one marks IPv6; the brackets keep its colons
    // apart from the port's.
    const bool v6 = invitation.Host.find(':') != std::string::npos;
    link += v6 ? "[" + invitation.Host + "]" : invitation.Host;
    link += ':' + std::to_string(invitation.Port) + '/';
    for (uint8_t byte : invitation.Secret) {
        link.push_back(digits[byte >> 4]);
        link.push_back(digits[byte & 15]);
    }
    return link;
}
