#pragma once

// The layer's side of a TMenu: its items, the menus that hold it as a
// drop-down, and the frames whose menu bar shows it. Internal to platform/.

#include <vector>

#include "platform/menu.h"

class TDecoratedFrame;

class TMenuImpl {
public:
    explicit TMenuImpl(TMenu* self) : Self(self) {}
    ~TMenuImpl();

    // The frame shows this menu as its bar, or stops showing it.
    void Show(TDecoratedFrame& frame);
    void Unshow(TDecoratedFrame& frame);
    // Something in this menu changed: the frames showing it rebuild their bar.
    void Changed();
    bool Contains(const TMenu* menu) const;

    // Builds the frame's menu bar from bar (null: no bar).
    static void ShowIn(TDecoratedFrame& frame, TMenu* bar);

    TMenu* Self;
    std::vector<TMenu::TItem> Items;
    std::vector<TMenu*> Parents;
};
