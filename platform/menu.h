#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/win_types.h"

class TMenuImpl;

// A menu: a menu bar or a drop-down, a list of commands, separators and
// drop-downs. A frame shows a menu bar through TDecoratedFrame::SetMenu;
// choosing a command sends WM_COMMAND with its id to the frame, after the
// menu has closed. Changes to a menu shown by a frame show at once.
class TMenu {
public:
    TMenu();
    TMenu(const TMenu&) = delete;
    TMenu& operator=(const TMenu&) = delete;
    ~TMenu();

    // MF_STRING with a command id, or MF_SEPARATOR; MF_GRAYED / MF_CHECKED may be added.
    bool AppendMenu(UINT flags, UINT id = 0, const char* text = nullptr);
    // MF_POPUP: appends popup as a drop-down titled text. The popup stays the
    // caller's; it must outlive its use here.
    bool AppendMenu(UINT flags, TMenu& popup, const char* text);

    // Grays (MF_GRAYED) or enables (MF_ENABLED) the command with that id, in this
    // menu or its drop-downs; the previous flag, or -1 when no command has that id.
    int EnableMenuItem(UINT id, UINT enable);

    struct TItem {
        UINT Flags = 0;
        UINT Id = 0;
        std::string Text;
        TMenu* Popup = nullptr;
    };
    const std::vector<TItem>& Items() const;

    // For the layer: who shows this menu, told of changes and of its end.
    TMenuImpl& GetImpl() const { return *Impl; }

private:
    std::unique_ptr<TMenuImpl> Impl;
};
