#pragma once

#include <string>

// The desktop's clipboard, for texts: what a player copies here can be pasted
// into a chat or a mail, and the other way round. UTF-8 both ways.
bool SetClipboardText(const std::string& text);
// The clipboard's text, or "" when it holds none.
std::string GetClipboardText();
