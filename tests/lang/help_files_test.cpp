#include "app/text_table.h"
#include "tests/lang/text_check.h"

#include <gtest/gtest.h>

#include <ostream>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace {

struct HelpFile {
    int language;
    const char* name;  // as the game asks for it, under Help/
    const char* languageName;
};

void PrintTo(const HelpFile& file, std::ostream* out) { *out << '"' << file.name << '"'; }

const HelpFile HelpFiles[] = {
    {1, "Quorvane help.hlp", "English"},
    {2, "Aide sur Quorvane.hlp", "French"},
    {3, "Quorvane no nihongoban help.hlp", "Japanese"},
};

std::vector<std::string> Matches(const std::string& page, const std::regex& pattern)
{
    std::vector<std::string> found;
    for (std::sregex_iterator it(page.begin(), page.end(), pattern), end; it != end; ++it)
        found.push_back((*it)[1].str());
    return found;
}

// The words of the page as the viewer shows them: tags out, the few entities
// the files use turned back into their characters, blanks collapsed.
std::string PageText(const std::string& page)
{
    std::string text = std::regex_replace(page, std::regex("<style>[\\s\\S]*?</style>|<[^>]*>"), " ");
    const std::pair<const char*, const char*> entities[] = {
        {"&nbsp;", "\u00a0"}, {"&#8239;", "\u202f"}, {"&lt;", "<"}, {"&gt;", ">"}, {"&amp;", "&"}};
    for (const auto& [entity, character] : entities)
        text = std::regex_replace(text, std::regex(entity), character);
    return CollapseBlanks(text);
}

class HelpFileTest : public ::testing::TestWithParam<HelpFile> {
protected:
    void SetUp() override
    {
        Page = ReadFile(GameDir() + "/Help/" + GetParam().name);
        ASSERT_FALSE(Page.empty()) << GetParam().name << " is missing from " << GameDir() << "/Help";
    }
    std::string Page;
};

// The viewer decodes a page by its own charset declaration.
TEST_P(HelpFileTest, IsUtf8HtmlThatSaysSo)
{
    EXPECT_TRUE(IsValidUtf8(Page));
    EXPECT_EQ(Page.rfind("<!DOCTYPE html>", 0), 0u) << "the viewer must see HTML from the first line";
    EXPECT_NE(Page.find("<meta charset=\"utf-8\">"), std::string::npos);
    EXPECT_NE(Page.find("<title>"), std::string::npos) << "the viewer's window takes its title from the page";
}

// The file's start is the contents page, and the help topic command opens context 1.
TEST_P(HelpFileTest, ContentsComeFirstAndLeadToHowToPlay)
{
    const std::size_t link = Page.find("href=\"#context-1\"");
    const std::size_t anchor = Page.find("name=\"context-1\"");
    ASSERT_NE(anchor, std::string::npos) << "no anchor context-1";
    ASSERT_NE(link, std::string::npos) << "the contents do not link to context-1";
    EXPECT_LT(link, anchor) << "the contents page must come before the topics";
}

TEST_P(HelpFileTest, EveryLinkLeadsToAnAnchorOfTheFile)
{
    const std::vector<std::string> names = Matches(Page, std::regex("<a name=\"([^\"]+)\""));
    const std::set<std::string> anchors(names.begin(), names.end());
    EXPECT_EQ(anchors.size(), names.size()) << "an anchor name is used twice";
    for (const std::string& target : Matches(Page, std::regex("href=\"([^\"]*)\""))) {
        ASSERT_FALSE(target.empty());
        EXPECT_EQ(target[0], '#') << "link outside the file: " << target;
        EXPECT_TRUE(anchors.count(target.substr(1))) << "no anchor for " << target;
    }
}

// Every element that is opened is closed, in order, so the viewer lays the
// page out as written rather than guessing.
TEST_P(HelpFileTest, ElementsNestProperly)
{
    const std::set<std::string> empty = {"meta", "br", "hr", "img", "!DOCTYPE"};
    std::vector<std::string> open;
    const std::regex tag("<(/?)([!A-Za-z][A-Za-z0-9]*)[^>]*>");
    for (std::sregex_iterator it(Page.begin(), Page.end(), tag), end; it != end; ++it) {
        const bool closing = !(*it)[1].str().empty();
        const std::string name = (*it)[2].str();
        if (empty.count(name))
            continue;
        if (!closing) {
            open.push_back(name);
            continue;
        }
        ASSERT_FALSE(open.empty()) << "</" << name << "> closes nothing";
        ASSERT_EQ(open.back(), name) << "</" << name << "> closes <" << open.back() << ">";
        open.pop_back();
    }
    EXPECT_TRUE(open.empty()) << "<" << (open.empty() ? "" : open.back()) << "> is never closed";
}

// The help names menus, dialog fields and buttons exactly as the language file
// has them on screen, so a player can find what the help speaks of.
TEST_P(HelpFileTest, NamesCommandsAndSettingsAsTheGameShowsThem)
{
    TextTable::Clear();
    ASSERT_TRUE(TextTable::LoadFile(GameDir() + "/" + TextTable::FileName(GetParam().language)));
    const std::string text = PageText(Page);
    const int menuItems[] = {2, 3, 4, 5, 6, 7, 8, 9, 11, 12, 13, 14, 129, 130, 131};
    for (int k : menuItems)
        EXPECT_NE(text.find(WithoutAccessKey(TextTable::Text(k))), std::string::npos)
            << "menu text " << k << ": " << WithoutAccessKey(TextTable::Text(k));
    const int shownAsIs[] = {15,  16,  17,  60,  61,  62,  63,  64,  65,  66,  67,  68,  69,  70,  76, 77,
                             80,  127, 134, 135, 136, 137, 139, 140, 145, 146, 147};
    for (int k : shownAsIs)
        EXPECT_NE(text.find(CollapseBlanks(TextTable::Text(k))), std::string::npos)
            << "text " << k << ": " << TextTable::Text(k);
}

INSTANTIATE_TEST_SUITE_P(AllLanguages, HelpFileTest, ::testing::ValuesIn(HelpFiles),
                         [](const auto& info) { return std::string(info.param.languageName); });

}  // namespace
