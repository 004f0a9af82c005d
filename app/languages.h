#pragma once

#include "app/text_ids.h"
#include "dialogs/control_ids.h"

// The interface languages, numbered as the "Language" setting stores them.
// A language is one row here: its language file, help file, translators'
// text and button in the language dialog. The build reads the file names of
// these rows too (the top-level CMakeLists.txt for the game folder, the
// installation and the launcher; resources/lang/make_mai.py for the language
// files), so keep each row's first four fields as they are written.
struct TLanguageInfo {
    int Number;
    const char* DataFile;     // the language file, in the current directory
    const char* HelpFile;     // as the help engine is given it
    const char* Source;       // the texts the language file is made from (resources/lang/), for the build
    int NameText;             // the language's name in the options dialog
    bool Plurals;             // units take a plural "s" in the winners' sentence
    bool KeyNameFirst;        // the key prompt names the key before asking (Japanese)
    int Button;               // its button in the language dialog
};

inline constexpr TLanguageInfo Languages[] = {
    {1, "data001.mai", "Help\\Quorvane help.hlp", "en.txt", TXT_LANGUAGE_ENGLISH, true, false, IDC_LANGUAGE_ENGLISH},
    {2, "data002.mai", "Help\\Aide sur Quorvane.hlp", "fr.txt", TXT_LANGUAGE_FRENCH, true, false, IDC_LANGUAGE_FRENCH},
    {3, "data003.mai", "Help\\Quorvane no nihongoban help.hlp", "ja.txt", TXT_LANGUAGE_JAPANESE, false, true, IDC_LANGUAGE_JAPANESE},
};

// The "Language" setting before the first start has settled it.
inline constexpr int NoLanguageChosen = 5;

inline constexpr bool IsKnownLanguage(int language)
{
    for (const TLanguageInfo& info : Languages)
        if (info.Number == language)
            return true;
    return false;
}

// The row of a language; any other number gives English's, as the game always did.
inline constexpr const TLanguageInfo& LanguageInfo(int language)
{
    for (const TLanguageInfo& info : Languages)
        if (info.Number == language)
            return info;
    return Languages[0];
}
