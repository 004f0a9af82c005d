/*
 * Backs the language and help tests with byte-level checks on shipped texts. The functions share
 * no state and work on std::string bytes, so multi-byte characters pass through the blank and
 * access-key handling untouched. Tests typically read a file below GameDir, check its encoding,
 * and then search it for menu texts with their markers removed.
 */
#include "tests/lang/text_check.h"

#include <cctype>
#include <fstream>
#include <sstream>

bool IsValidUtf8(const std::string& bytes)
{
    std::size_t i = 0;
    while (i < bytes.size()) {
        const auto lead = static_cast<unsigned char>(bytes[i]);
        int follow = 0;
        unsigned long code = 0;
        if (lead < 0x80) {
            ++i;
            // 0xC0 and 0xC1 could only begin overlong forms, so two-byte leads start at 0xC2.
            continue;
        } else if (lead >= 0xC2 && lead <= 0xDF) {
            follow = 1;
            code = lead & 0x1F;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            follow = 2;
            code = lead & 0x0F;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            follow = 3;
            code = lead & 0x07;
        } else {
            return false;
        }
        // i + follow is the index of the character's last byte, so it must lie below the size.
        if (i + follow >= bytes.size())
            return false;  // the character runs past the end
        for (int k = 1; k <= follow; ++k) {
            const auto next = static_cast<unsigned char>(bytes[i + k]);
            if ((next & 0xC0) != 0x80)
                return false;
            code = (code << 6) | (next & 0x3F);
        }
        // Indexed by the number of following bytes: E0 80 80 decodes to 0, below 0x800, and is
        // refused as overlong.
        const unsigned long smallest[] = {0, 0x80, 0x800, 0x10000};
        if (code < smallest[follow] || (code >= 0xD800 && code <= 0xDFFF) || code > 0x10FFFF)
            return false;
        i += follow + 1;
    }
    return true;
}

std::string WithoutAccessKey(const std::string& menuText)
{
    std::string text = menuText;
    // The Japanese form puts the key in brackets after the words.
    const std::size_t bracket = text.find("(&");
    // Erases the four bytes of a form such as "(&G)"; anything else falls through to dropping just
    // the "&".
    if (bracket != std::string::npos && bracket + 3 < text.size() && text[bracket + 3] == ')')
        return text.erase(bracket, 4);
    const std::size_t amp = text.find('&');
    if (amp != std::string::npos)
        text.erase(amp, 1);
    return text;
}

char AccessKey(const std::string& menuText)
{
    const std::size_t amp = menuText.find('&');
    if (amp == std::string::npos || amp + 1 >= menuText.size() || menuText.find('&', amp + 1) != std::string::npos)
        return 0;
    // std::tolower is undefined for negative values, hence the cast to unsigned char first.
    return static_cast<char>(std::tolower(static_cast<unsigned char>(menuText[amp + 1])));
}

std::string CollapseBlanks(const std::string& text)
{
    std::string out;
    // A blank is only remembered here and written before the next visible character, so leading
    // and trailing blanks vanish.
    bool blank = false;
    for (char c : text) {
        if (c == ' ' || c == '\n' || c == '\t' || c == '\r') {
            blank = true;
            continue;
        }
        if (blank && !out.empty())
            out.push_back(' ');
        blank = false;
        out.push_back(c);
    }
    return out;
}

std::string ReadFile(const std::string& path)
{
    // Binary mode keeps line breaks as stored, which byte-for-byte comparison needs.
    std::ifstream file(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

std::string GameDir() { return QUORVANE_GAME_DIR; }
