/*
 * Checks that a formatted invitation parses back to the same host, port and secret, that harmless
 * variations of a link are accepted, and that malformed links are refused without touching the
 * result. FormatInvitation and ParseInvitation are tested against each other and against fixed
 * strings, so an error they shared would still show.
 */
#include <gtest/gtest.h>

#include "net/invitation.h"

namespace {

constexpr const char* Secret = "00112233445566778899aabbccddeeff";

TEST(Invitation, LinksReadBackToWhatWasWritten)
{
    // The IPv6 hosts contain colons themselves, so they test that the port is still told apart
    // from the address.
    for (const char* host : {"192.168.1.20", "quorvane-box.local", "fe80::1", "::1", "10.0.0.1"}) {
        TInvitation invitation;
        invitation.Host = host;
        invitation.Port = 1;
        // The bytes run from f0 to ff, all with the high bit set, which would show up a sign error
        // in writing or reading the hex digits.
        for (std::size_t i = 0; i < invitation.Secret.size(); ++i)
            invitation.Secret[i] = uint8_t(0xf0 + i);
        TInvitation read;
        ASSERT_TRUE(ParseInvitation(FormatInvitation(invitation), read)) << FormatInvitation(invitation);
        EXPECT_EQ(read.Host, invitation.Host);
        EXPECT_EQ(read.Port, invitation.Port);
        EXPECT_EQ(read.Secret, invitation.Secret);
    }
}

TEST(Invitation, AcceptsWhatAPasteLeavesAround)
{
    TInvitation read;
    ASSERT_TRUE(ParseInvitation(std::string("  QUORVANE://host:41250/") + "00112233445566778899AABBCCDDEEFF/\n", read));
    EXPECT_EQ(read.Host, "host");
    EXPECT_EQ(read.Port, 41250);
    EXPECT_EQ(read.Secret[0], 0x00);
    EXPECT_EQ(read.Secret[15], 0xff);
    // Whatever was pasted, formatting gives one form: lower case, no blanks and no closing slash.
    EXPECT_EQ(FormatInvitation(read), std::string("quorvane://host:41250/") + Secret);
}

TEST(Invitation, RefusesWhatIsNotALink)
{
    const std::string s = Secret;
    for (const std::string& link : {
             std::string(""),
             "http://host:41250/" + s,                 // another scheme
             "quorvane://host/" + s,                   // no port
             "quorvane://host:0/" + s,                 // port 0 is "any" only when hosting
             "quorvane://host:65536/" + s,
             "quorvane://host:041250/" + s,            // more than five digits
             "quorvane://:41250/" + s,                 // no host
             "quorvane://ho st:41250/" + s,
             "quorvane://host;rm:41250/" + s,
             "quorvane://-host:41250/" + s,
             "quorvane://[fe80::1:41250/" + s,         // bracket not closed
             "quorvane://[zz::1]:41250/" + s,
             "quorvane://host:41250/" + s.substr(1),   // 31 digits
             "quorvane://host:41250/" + s + "0",       // 33 digits
             "quorvane://host:41250/" + s.substr(0, 31) + "g",
             "quorvane://host:41250/" + s + "//",
             "quorvane://host:41250" + s,
             std::string("quorvane\x1a//host:41250/") + s,
         }) {
        TInvitation read;
        // A marker value: a refused link must leave the caller's invitation as it was, even when
        // its host part was readable.
        read.Host = "untouched";
        EXPECT_FALSE(ParseInvitation(link, read)) << link;
        EXPECT_EQ(read.Host, "untouched") << link;
    }
}

}  // namespace
