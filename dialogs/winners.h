#pragma once

#include <cstdint>
#include <memory>

#include "dialogs/dialog_ids.h"
#include "platform/dialog.h"
#include "platform/edit.h"
#include "platform/static.h"

class TLumoApplic;

// Congratulates a player whose result enters the high-score table and asks for
// the name it is stored under. Closed without OK, Name stays empty.
class TWinners : public TDialog {
public:
    static constexpr int NameSize = 11;   // at most 10 bytes and a terminator

    TWinners(TLumoApplic* app, int level, int time, int score, int seat, TWindow* parent, int resId = IDD_WINNERS);
    ~TWinners() override;

    // The heading and the result sentence; the focus goes into the name edit.
    void SetupWindow() override;
    // The OK button and the Enter key: the name typed, then close.
    void CmOk();

    // --- fields, in this order ---
    TLumoApplic* App;          // for Language
    int32_t Level;
    int32_t Score;
    int32_t Seat;              // 0 to 3 for seats 1 to 4
    int32_t Time;              // hours x 10000 + minutes x 100 + seconds
    char Name[NameSize];       // empty until OK
    std::unique_ptr<TStatic> Sentence;
    std::unique_ptr<TStatic> Heading;
    std::unique_ptr<TEdit> NameEdit;

    static const TResponseTable<TWinners> Responses;
};
