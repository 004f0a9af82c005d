#pragma once

#include <string>

// Small checks on shipped texts that both the language and the help tests use.

// True when the bytes are well-formed UTF-8: no stray continuation byte, no
// overlong form, no surrogate, nothing above U+10FFFF.
bool IsValidUtf8(const std::string& bytes);

// A menu text without its access-key marker: "&Game" and "ゲーム(&G)" both
// become what the player reads ("Game", "ゲーム").
std::string WithoutAccessKey(const std::string& menuText);

// The character after the single "&" of a menu text, lower-cased; 0 when the
// text has no access key or more than one.
char AccessKey(const std::string& menuText);

// Runs of blanks and line breaks as one blank, so that a text can be found in
// a page whatever its line wrapping.
std::string CollapseBlanks(const std::string& text);

// The whole contents of a file, or "" when it cannot be read.
std::string ReadFile(const std::string& path);

// Where the build lays out the runnable game.
std::string GameDir();
