#pragma once

#include <cstdint>

#include "dialogs/dialog_ids.h"
#include "platform/dialog.h"

// The choice of the interface language: three buttons, each labelled in its
// own language with its flag under it. It can come before any language file
// is read, so all its texts are in its template. Choice stays 0 when the
// dialog is left without a button (Escape).
class TLanguage : public TDialog {
public:
    explicit TLanguage(TWindow* parent, int resId = IDD_LANGUAGE);
    ~TLanguage() override;

    void CmChooseLanguage(int id);

    int32_t Choice;   // a language of app/languages.h; 0 until a button is pressed

    static const TResponseTable<TLanguage> Responses;
};
