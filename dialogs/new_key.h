#pragma once

#include "platform/edit.h"

// The key catcher of the player keys dialog: while it has the focus it takes
// every key, Tab, Enter and Escape included, and hands each press to its
// receiver as UM_KEYCAPTURED with the virtual-key code. The key goes no further.
class TNewKey : public TEdit {
public:
    TNewKey(TWindow* receiver, int resourceId);
    ~TNewKey() override;

    UINT EvGetDlgCode();          // WM_GETDLGCODE: DLGC_WANTALLKEYS
    void EvKeyDown(UINT key);     // WM_KEYDOWN

    TWindow* Receiver;

    static const TResponseTable<TNewKey> Responses;
};
