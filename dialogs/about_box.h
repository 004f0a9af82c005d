#pragma once

#include <memory>
#include <string>

#include "platform/button.h"
#include "platform/dialog.h"
#include "platform/resources.h"
#include "platform/static.h"

class TLumoApplic;

// What the two about boxes share: a title, and a button that plays the box's
// sound to its end, whatever the "Play sounds" setting, and then closes the
// box; Escape and Enter close it silently.
class TAboutBox : public TDialog {
public:
    ~TAboutBox() override;

    void CmClose();

    TLumoApplic* App;
    std::unique_ptr<TStatic> Title;
    std::unique_ptr<TButton> CloseButton;
    TResource Sound;

protected:
    TAboutBox(TLumoApplic* app, TWindow* parent, int resId, int titleId, int closeId, const char* sound);

    // Texts first to first + count - 1, one a line.
    static std::string Lines(int first, int count);
};
