/*
 * Lets the players redefine their keys on a copy of the application's key table. A row button
 * captures the row's five keys in turn, a click on a key field captures that key alone.
 * StartCapture sets SelRow and SelKey and shows the capture box; each key pressed there comes back
 * as UM_KEYCAPTURED to EvKeyCaptured, which stores it, moves SelKey on and ends the capture after
 * the last one. While SelKey is not -1 a capture is running, and both a second capture and OK are
 * refused.
 */
#include "dialogs/player_key.h"

#include "app/languages.h"
#include "app/lumo_applic.h"
#include "app/text_ids.h"
#include "app/text_table.h"
#include "board/game_messages.h"
#include "dialogs/control_ids.h"

namespace {

// Names of the keys that have one; every other code shows its character.
struct TKeyName {
    int Code;
    const char* Name;
};
// KeyName searches this table first, so codes such as 32 or 106 to 111 never reach its character
// fallback.
constexpr TKeyName NamedKeys[] = {
    {1, "LBut"},    {2, "RBut"},    {3, "Cancl"},   {4, "MBut"},   {8, "Back"},   {9, "Tab"},
    {12, "Clr"},    {13, "Ret"},    {16, "Shift"},  {17, "Ctrl"},  {18, "Alt"},   {19, "Pause"},
    {20, "Capit"},  {27, "Esc"},    {32, "Spc"},    {33, "PgUp"},  {34, "PgDn"},  {35, "End"},
    {36, "Home"},   {37, "Left"},   {38, "Up"},     {39, "Right"}, {40, "Down"},  {41, "Slct"},
    {42, "Print"},  {43, "Exec"},   {44, "Snp"},    {45, "Ins"},   {46, "Del"},   {47, "Help"},
    {106, "*"},         {107, "+"},     {108, "Sep"},   {109, "-"},    {110, "."},    {111, "/"},
    {144, "NLck"},  {145, "Scrl"},
};

// Windows-1252 characters 0x80 to 0x9F; the five codes it leaves undefined
// keep their own value, as Windows converts them.
constexpr char32_t Cp1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// Encodes one character in one to three bytes, enough for the values KeyName passes, of which
// 0x2122 is the largest. For example 0x20AC becomes E2 82 AC.
std::string Utf8Of(char32_t c)
{
    std::string s;
    if (c < 0x80) {
        s += static_cast<char>(c);
    } else if (c < 0x800) {
        s += static_cast<char>(0xC0 | (c >> 6));
        s += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        s += static_cast<char>(0xE0 | (c >> 12));
        s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (c & 0x3F));
    }
    return s;
}

}  // namespace

const TResponseTable<TPlayerKey> TPlayerKey::Responses{
    OnCommand(IDC_KEYS_ROWS, &TPlayerKey::CmRow),
    OnCommand(IDC_KEYS_ROWS + 1, &TPlayerKey::CmRow),
    OnCommand(IDC_KEYS_ROWS + 2, &TPlayerKey::CmRow),
    OnCommand(IDC_KEYS_ROWS + 3, &TPlayerKey::CmRow),
    {WM_LBUTTONDOWN, &TPlayerKey::EvLButtonDown},
    {UM_KEYCAPTURED, &TPlayerKey::EvKeyCaptured},
    OnCommand(IDC_KEYS_OK, &TPlayerKey::CmOk),
    OnCommand(IDC_KEYS_CANCEL, &TPlayerKey::CmCancel),
};

TPlayerKey::TPlayerKey(TLumoApplic* app, TWindow* parent, int resId)
    : TDialog(parent, resId), App(app), SelRow(-1), SelKey(-1), SingleKey(0)
{
    Responds(Responses);
    // Field ids run row by row: i = 1, j = 3 is IDC_KEYS_FIELDS + 8.
    for (int i = 0; i < Rows; ++i)
        for (int j = 0; j < KeysPerRow; ++j)
            KeyFields[i][j] = std::make_unique<TStatic>(this, IDC_KEYS_FIELDS + KeysPerRow * i + j);
    Title = std::make_unique<TStatic>(this, IDC_KEYS_TITLE);
    Help = std::make_unique<TStatic>(this, IDC_KEYS_HELP);
    ConfirmButton = std::make_unique<TButton>(this, IDC_KEYS_OK);
    CancelButton = std::make_unique<TButton>(this, IDC_KEYS_CANCEL);
    for (int i = 0; i < Rows; ++i)
        RowButtons[i] = std::make_unique<TButton>(this, IDC_KEYS_ROWS + i);
    CaptureBox = std::make_unique<TNewKey>(this, IDC_KEYS_CAPTURE);
    for (auto& row : Keys)
        for (int32_t& key : row)
            key = -1;
}

TPlayerKey::~TPlayerKey()
{
    StopResponding();
}

void TPlayerKey::SetupWindow()
{
    TDialog::SetupWindow();

    Title->SetText(TextTable::Text(TXT_KEYS_TITLE));
    const std::string help = std::string(TextTable::Text(TXT_KEYS_HELP)) + "\n" + TextTable::Text(TXT_KEYS_HELP + 1) + "\n" +
                             TextTable::Text(TXT_KEYS_HELP + 2) + "\n" + TextTable::Text(TXT_KEYS_HELP + 3);
    Help->SetText(help.c_str());

    ConfirmButton->SetWindowText(TextTable::Text(TXT_KEYS_OK));
    CancelButton->SetWindowText(TextTable::Text(TXT_CANCEL));
    for (int i = 0; i < Rows; ++i)
        RowButtons[i]->SetWindowText(TextTable::Text(TXT_KEYS_ROWS + i));

    // The capture box shows only while it waits for keys or refuses a confirm.
    CaptureBox->Show(SW_HIDE);

    for (int i = 0; i < Rows; ++i)
        for (int j = 0; j < KeysPerRow; ++j) {
            Keys[i][j] = App->PlayerKey(i, j);
            KeyFields[i][j]->SetText(KeyName(Keys[i][j]).c_str());
        }
}

// Tries the named keys, then the number pad and function key ranges, then the character itself: 13
// gives "Ret", 97 "Num1", 112 "F1", 135 "F24", 65 "A" and -1 an empty string.
std::string TPlayerKey::KeyName(int code)
{
    for (const TKeyName& k : NamedKeys)
        if (k.Code == code)
            return k.Name;
    // Appended rather than "Num" + ...: GCC 12 at -O2 sees a false overlap in
    // operator+ of a literal and a temporary string (-Wrestrict).
    if (code >= 96 && code <= 105)
        return std::string("Num").append(std::to_string(code - 96));
    if (code >= 112 && code <= 135)
        return std::string("F").append(std::to_string(code - 111));
    // Any other code is one character of the Western 8-bit code page; codes
    // outside a byte (an undefined key, -1) have no character at all.
    if (code <= 0 || code > 0xFF)
        return "";
    // Only 0x80 to 0x9F need the table; the other bytes have the same number in Unicode.
    const char32_t c = code >= 0x80 && code < 0xA0 ? Cp1252High[code - 0x80] : static_cast<char32_t>(code);
    return Utf8Of(c);
}

// The message box takes the focus away, and keys are caught only while the capture box has it, so
// the focus is handed back for the capture to go on.
void TPlayerKey::RefuseWhileCapturing()
{
    MessageBox(TextTable::Text(TXT_KEYS_STILL_CAPTURING), TextTable::Text(TXT_KEYS_STILL_CAPTURING_CAPTION), MB_OK);
    CaptureBox->SetFocus();
}

void TPlayerKey::StartCapture(int s, int j)
{
    if (SelKey != -1) {
        RefuseWhileCapturing();
        return;
    }
    SelRow = s;
    SelKey = j;
    CaptureBox->Show(SW_SHOW);
    // With -1 no key is stored, only the prompt is written. Prompt reads SelRow and SelKey, so
    // both must be set before this call.
    EvKeyCaptured(-1);
    CaptureBox->SetFocus();
}

// The row buttons have consecutive ids: the third is IDC_KEYS_ROWS + 2 and starts row 3 at key 0.
void TPlayerKey::CmRow(int id)
{
    StartCapture(id - IDC_KEYS_ROWS + 1, 0);
}

void TPlayerKey::EvLButtonDown(unsigned /*modKeys*/, const TPoint& point)
{
    for (int i = 0; i < Rows; ++i)
        for (int j = 0; j < KeysPerRow; ++j) {
            // The field's rectangle is in screen coordinates and the click in client coordinates.
            // Converting the corner is enough, as the size is kept.
            TRect field = KeyFields[i][j]->GetWindowRect();
            TPoint topLeft = field.TopLeft();
            ScreenToClient(topLeft);
            if (TRect(topLeft, field.Size()).Contains(point)) {
                // Set even when StartCapture refused: a capture under way then
                // ends after its next key.
                StartCapture(i + 1, j);
                // Must follow StartCapture: its EvKeyCaptured(-1) would otherwise find SingleKey
                // set and end the capture before a key had come.
                SingleKey = 1;
                return;
            }
        }
}

void TPlayerKey::EvKeyCaptured(int code)
{
    // Key messages are posted, so one can arrive after the capture has ended. SelRow is then -1
    // and would index in front of the table.
    if (code != -1 && SelRow == -1)
        return;
    if (code != -1) {
        // One key, one place: it leaves wherever it was, this field included.
        for (int i = 0; i < Rows; ++i)
            for (int j = 0; j < KeysPerRow; ++j)
                if (Keys[i][j] == code) {
                    Keys[i][j] = -1;
                    KeyFields[i][j]->SetText("");
                }
        // Stored after the search above, which would otherwise clear the new entry too. SelRow
        // counts from 1, the table from 0.
        Keys[SelRow - 1][SelKey] = code;
        KeyFields[SelRow - 1][SelKey]->SetText(KeyName(code).c_str());
        ++SelKey;
    }
    if (SelKey < KeysPerRow)
        CaptureBox->SetText(Prompt().c_str());
    // A row capture ends when SelKey reaches 5. A click on field j = 2 ends with SelKey at 3,
    // through SingleKey. Setting both selectors back to -1 is what allows the next capture and OK.
    if (SelKey == KeysPerRow || SingleKey) {
        SingleKey = 0;
        CaptureBox->Show(SW_HIDE);
        SelRow = -1;
        SelKey = -1;
    }
}

// "Player s" and the key's name, in the order the language puts them.
std::string TPlayerKey::Prompt() const
{
    std::string prompt = TextTable::Text(TXT_PROMPT_PLAYER);
    prompt += std::to_string(SelRow);
    if (LanguageInfo(App->Language).KeyNameFirst) {
        prompt += TextTable::Text(TXT_PROMPT_JA_KEYNAMES + SelKey);
        prompt += TextTable::Text(TXT_PROMPT_JA_END);
    } else {
        prompt += TextTable::Text(TXT_PROMPT_KEYFOR);
        prompt += TextTable::Text(TXT_PROMPT_KEYNAMES + SelKey);
    }
    return prompt;
}

void TPlayerKey::CmOk()
{
    if (SelKey != -1) {
        RefuseWhileCapturing();
        return;
    }
    // A key given to a new place leaves -1 in its old one, so a table that was full can have gaps
    // here. The box then shows only the message: no capture is started, and keys typed into it are
    // dropped by EvKeyCaptured.
    for (const auto& row : Keys)
        for (int32_t key : row)
            if (key == -1) {
                CaptureBox->SetText(TextTable::Text(TXT_KEYS_MISSING));
                CaptureBox->Show(SW_SHOW);
                return;
            }
    // Reached only after the whole table has passed, so the application never receives a partly
    // defined set.
    for (int i = 0; i < Rows; ++i)
        for (int j = 0; j < KeysPerRow; ++j)
            App->SetPlayerKey(i, j, Keys[i][j]);
    CloseWindow(IDOK);
}

void TPlayerKey::CmCancel()
{
    CloseWindow(IDCANCEL);
}
