#include "platform/resources.h"

#include <gtest/gtest.h>

#include <string>

// The fixtures are embedded under :/res/ by the suite's own resource file, as
// the game's art is embedded for the program: IDTXT_SMALL is stored as it is,
// IDTXT_LARGE compresses and is stored compressed.
namespace {

std::string Text(const TResource& resource)
{
    return {static_cast<const char*>(resource.Data), resource.Size};
}

TEST(Resources, UnknownOrImproperNameGivesNothing)
{
    for (const char* name : {"IDWAV_NO_SUCH_SOUND", "", "../IDTXT_SMALL", "fixtures/IDTXT_SMALL", ".", "..", "idtxt_small"}) {
        TResource resource = FindResource(name);
        EXPECT_FALSE(resource) << name;
        EXPECT_EQ(resource.Data, nullptr) << name;
        EXPECT_EQ(resource.Size, 0u) << name;
    }
    EXPECT_FALSE(FindResource(nullptr));
}

TEST(Resources, NamedResourceGivesItsBytesAtOneAddressForTheRun)
{
    for (const char* name : {"IDTXT_SMALL", "IDTXT_LARGE"}) {
        TResource first = FindResource(name);
        ASSERT_TRUE(first) << name;
        TResource again = FindResource(name);
        EXPECT_EQ(again.Data, first.Data) << name;
        EXPECT_EQ(again.Size, first.Size) << name;
        std::size_t size = 0;
        EXPECT_STREQ(ResourceNameOf(first.Data, &size), name);
        EXPECT_EQ(size, first.Size);
    }
    EXPECT_EQ(Text(FindResource("IDTXT_SMALL")), "A small text resource.\n");

    // The compressed one comes back whole, line for line.
    std::string large = Text(FindResource("IDTXT_LARGE"));
    ASSERT_EQ(large.size(), 50u * 44u);
    EXPECT_EQ(large.substr(0, 44), "Line 00 of a resource that compresses well.\n");
    EXPECT_EQ(large.substr(49 * 44), "Line 49 of a resource that compresses well.\n");
}

TEST(Resources, AddressThatIsNoResourceHasNoName)
{
    TResource small = FindResource("IDTXT_SMALL");
    ASSERT_TRUE(small);
    const char local[] = "IDTXT_SMALL";
    EXPECT_EQ(ResourceNameOf(local), nullptr);
    EXPECT_EQ(ResourceNameOf(static_cast<const char*>(small.Data) + 1), nullptr);
    EXPECT_EQ(ResourceNameOf(nullptr), nullptr);
}

}  // namespace
