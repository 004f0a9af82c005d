#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

// The one link a host hands out: quorvane://HOST:PORT/SECRET. HOST is a name,
// an IPv4 address or an IPv6 address in brackets; SECRET is the game's key,
// 32 hex digits (128 bits). Whoever holds the link can join the game, so it is
// shown to the player to pass on and never written to a log.
struct TInvitation {
    static constexpr uint16_t DefaultPort = 41250;
    static constexpr std::size_t SecretSize = 16;

    std::string Host;
    uint16_t Port = DefaultPort;
    std::array<uint8_t, SecretSize> Secret{};
};

// False when the text is not such a link. Blanks around it (a paste) and one
// '/' after the secret are allowed; a port is required, so that a link never
// means a port the host did not choose.
bool ParseInvitation(std::string_view link, TInvitation& invitation);

std::string FormatInvitation(const TInvitation& invitation);
