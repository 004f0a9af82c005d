#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "dialogs/dialog_ids.h"
#include "dialogs/new_key.h"
#include "platform/button.h"
#include "platform/dialog.h"
#include "platform/static.h"

class TLumoApplic;

// The four key rows of the people at the keyboard, five keys each, shown as
// crosses of key fields and redefined by pressing the keys. Works on a copy of
// the work zone's key table and writes it back only on confirm, and only when
// every key is defined. A key code stands in one place of the table only.
class TPlayerKey : public TDialog {
public:
    static constexpr int Rows = 4;
    static constexpr int KeysPerRow = 5;   // north, east, south, west, choose

    TPlayerKey(TLumoApplic* app, TWindow* parent, int resId = IDD_PLAYERKEY);
    ~TPlayerKey() override;

    void SetupWindow() override;

    // The name a key field shows for a virtual-key code; the same in every language.
    static std::string KeyName(int code);

    // Starts catching the keys of row s (1 to 4) from key j (0 to 4), unless
    // a capture is under way.
    void StartCapture(int s, int j);

    void CmRow(int id);
    void EvLButtonDown(unsigned modKeys, const TPoint& point);  // a key field: that key only
    void EvKeyCaptured(int code);                               // UM_KEYCAPTURED; -1 writes the prompt only
    void CmOk();
    void CmCancel();

    // --- fields, in this order ---
    TLumoApplic* App;
    std::unique_ptr<TStatic> KeyFields[Rows][KeysPerRow];
    std::unique_ptr<TStatic> Title;
    std::unique_ptr<TStatic> Help;
    std::unique_ptr<TButton> ConfirmButton;
    std::unique_ptr<TButton> CancelButton;
    std::unique_ptr<TButton> RowButtons[Rows];
    std::unique_ptr<TNewKey> CaptureBox;
    int32_t Keys[Rows][KeysPerRow];                         // -1: not defined
    int32_t SelRow;       // 1 to 4 while capturing, else -1
    int32_t SelKey;       // 0 to 4, 5 after the last key, else -1
    uint8_t SingleKey;    // the capture ends after one key

    static const TResponseTable<TPlayerKey> Responses;

private:
    void RefuseWhileCapturing();
    std::string Prompt() const;
};
