#include "dialogs/new_key.h"

#include "board/game_messages.h"

const TResponseTable<TNewKey> TNewKey::Responses{
    {WM_GETDLGCODE, &TNewKey::EvGetDlgCode},
    {WM_KEYDOWN, &TNewKey::EvKeyDown},
};

TNewKey::TNewKey(TWindow* receiver, int resourceId) : TEdit(receiver, resourceId), Receiver(receiver)
{
    Responds(Responses);
}

TNewKey::~TNewKey()
{
    StopResponding();
}

UINT TNewKey::EvGetDlgCode()
{
    return DLGC_WANTALLKEYS;
}

// Posted, not sent: the dialog handles the key after the key press is over,
// in the order the keys came.
void TNewKey::EvKeyDown(UINT key)
{
    Receiver->PostMessage(UM_KEYCAPTURED, key, 0);
}
