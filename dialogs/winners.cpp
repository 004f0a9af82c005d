#include "dialogs/winners.h"

#include <string>

#include "app/languages.h"
#include "app/lumo_applic.h"
#include "app/text_ids.h"
#include "app/text_table.h"
#include "dialogs/control_ids.h"

const TResponseTable<TWinners> TWinners::Responses{
    OnCommand(IDOK, &TWinners::CmOk),
};

TWinners::TWinners(TLumoApplic* app, int level, int time, int score, int seat, TWindow* parent, int resId)
    : TDialog(parent, resId),
      App(app),
      Level(level),
      Score(score),
      Seat(seat),
      Time(time),
      Name{},
      Sentence(new TStatic(this, IDC_WINNERS_SENTENCE)),
      Heading(new TStatic(this, IDC_WINNERS_HEADING)),
      // The limit counts the terminator and never cuts a character: at most
      // 10 bytes can be typed, as the high-score file's name field holds.
      NameEdit(new TEdit(this, IDC_WINNERS_NAME, NameSize))
{
    Responds(Responses);
}

TWinners::~TWinners()
{
    StopResponding();
}

void TWinners::SetupWindow()
{
    TDialog::SetupWindow();

    const std::string heading =
        std::string(TextTable::Text(TXT_WINNERS_HEADING)) + "\n" + TextTable::Text(TXT_WINNERS_HEADING + 1) + "\n" + TextTable::Text(TXT_WINNERS_HEADING + 2);
    Heading->SetText(heading.c_str());

    const int hours = Time / 10000;
    const int minutes = (Time % 10000) / 100;
    const int seconds = Time % 100;
    const bool plurals = LanguageInfo(App->Language).Plurals;
    const auto unit = [plurals](int value, int text) {
        // Appended piece by piece: GCC 12 at -O2 sees a false overlap in
        // operator+ of a literal and a temporary string (-Wrestrict).
        std::string part(" ");
        part.append(std::to_string(value)).append(TextTable::Text(text));
        if (plurals && value > 1)
            part += "s";
        return part;
    };

    std::string sentence = Seat >= 0 && Seat <= 3 ? TextTable::Text(TXT_SEAT_COLOURS + Seat) : "";
    sentence += TextTable::Text(TXT_RESULT_WINS) + std::to_string(Score);
    sentence += TextTable::Text(TXT_RESULT_IN) + unit(hours, TXT_RESULT_HOURS);
    sentence += unit(minutes, TXT_RESULT_MINUTES);
    sentence += unit(seconds, TXT_RESULT_SECONDS);
    sentence += TextTable::Text(TXT_RESULT_ATLEVEL) + std::to_string(Level) + "!";
    Sentence->SetText(sentence.c_str());

    NameEdit->SetFocus();
}

void TWinners::CmOk()
{
    NameEdit->GetText(Name, NameSize);
    CloseWindow(IDCANCEL);
}
