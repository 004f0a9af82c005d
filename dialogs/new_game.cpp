#include "dialogs/new_game.h"

#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <string>

#include "app/lumo_applic.h"
#include "app/text_ids.h"
#include "app/text_table.h"
#include "board/board_sizes.h"
#include "dialogs/control_ids.h"
#include "platform/system_metrics.h"

namespace {

// The slider's three stops and the levels they stand for.
constexpr int StopGap = 50;
int LevelOfStop(int stop) { return stop / StopGap + 1; }
int StopOfLevel(int level) { return (level - 1) * StopGap; }

// A size the screen is too narrow for is listed with the screen it needs.
bool FitsScreen(const TBoardSize& size)
{
    return GetSystemMetrics(SM_CXSCREEN) >= size.MinScreenWidth;
}

std::string SizeEntry(const TBoardSize& size)
{
    char entry[32];
    if (FitsScreen(size))
        std::snprintf(entry, sizeof entry, "%2dx%2d", size.Rows, size.Columns);
    else
        std::snprintf(entry, sizeof entry, "%2dx%2d (%dx%d)", size.Rows, size.Columns, size.MinScreenWidth,
                      size.MinScreenHeight);
    return entry;
}

// The list holds the sizes in the order of BoardSizes, so an entry's index is its size.
const TBoardSize* SizeAt(int index)
{
    return index >= 0 && index < int(std::size(BoardSizes)) ? &BoardSizes[index] : nullptr;
}

// The number at the start of text, leading blanks allowed; 0 when there is none.
int NumberAt(const std::string& text, std::size_t at)
{
    return at < text.size() ? std::atoi(text.c_str() + at) : 0;
}

// Which computer count is shown after the human count changed to h, given the
// computer count c shown before. Going to no human seat from one human and
// three computers keeps the four-seat game: four computers, not two.
int ComputersAfterChange(int h, int c)
{
    switch (h) {
    case 0: return c >= 3 ? 4 : 2;
    case 1: return c >= 3 ? 3 : 1;
    case 2: return c >= 2 ? 2 : 0;
    case 3: return 1;
    default: return 0;
    }
}

}  // namespace

const TResponseTable<TNewGame> TNewGame::Responses{
    OnNotify(IDC_NEWGAME_SIZES, CBN_DROPDOWN, &TNewGame::FillSizes),
    OnNotify(IDC_NEWGAME_SIZES, CBN_SELENDOK, &TNewGame::CheckSize),
    OnNotify(IDC_NEWGAME_HUMANS, CBN_SELCHANGE, &TNewGame::HumansChanged),
    {WM_HSCROLL, &TNewGame::EvHScroll},
    OnCommand(IDC_NEWGAME_START, &TNewGame::CmStart),
};

TNewGame::TNewGame(TLumoApplic* app, TWindow* parent, int resId)
    : TDialog(parent, resId),
      App(app),
      SizeList(new TComboBox(this, IDC_NEWGAME_SIZES)),
      HumanList(new TComboBox(this, IDC_NEWGAME_HUMANS)),
      ComputerList(new TComboBox(this, IDC_NEWGAME_COMPUTERS)),
      LevelName(new TStatic(this, IDC_NEWGAME_LEVELNAME)),
      Labels{std::make_unique<TStatic>(this, IDC_NEWGAME_LABELS), std::make_unique<TStatic>(this, IDC_NEWGAME_LABELS + 1),
             std::make_unique<TStatic>(this, IDC_NEWGAME_LABELS + 2), std::make_unique<TStatic>(this, IDC_NEWGAME_LABELS + 3)},
      StartButton(new TButton(this, IDC_NEWGAME_START)),
      CancelButton(new TButton(this, IDCANCEL)),
      LevelSlider(new THSlider(this, 0, 6, 100, 190, 17))
{
    Responds(Responses);
    LevelSlider->Attr.Style |= WS_BORDER | WS_THICKFRAME;
    // Ticks every 50 with snapping: exactly three stops, 0, 50 and 100.
    LevelSlider->SetRange(0, 100);
    LevelSlider->SetRuler(StopGap, true);
    LevelSlider->SetLineMagnitude(StopGap);
    LevelSlider->SetPageMagnitude(StopGap);
}

TNewGame::~TNewGame()
{
    StopResponding();
}

void TNewGame::SetupWindow()
{
    TDialog::SetupWindow();
    FillSizes();

    for (int i = 0; i < 4; ++i)
        Labels[i]->SetText(TextTable::Text(TXT_NEWGAME_LABELS + i));
    StartButton->SetWindowText(TextTable::Text(TXT_NEWGAME_APPLY));
    CancelButton->SetWindowText(TextTable::Text(TXT_CANCEL));

    for (const char* count : {"0", "1", "2", "3", "4"})
        HumanList->AddString(count);

    const TGameSetup setup = App->GameSetup();
    const int h = setup.HumanPlayers;
    const int c = setup.ComputerPlayers;
    AddComputerChoices(h);
    HumanList->SetSelString(std::to_string(h).c_str());
    ComputerList->SetSelString(std::to_string(c).c_str());
    // A count outside the lists would leave nothing to read at CmStart.
    if (HumanList->GetSelIndex() < 0) {
        HumanList->SetSelString("1");
        HumansChanged();
    } else if (ComputerList->GetSelIndex() < 0) {
        ComputerList->SetSelString(std::to_string(ComputersAfterChange(h, c)).c_str());
    }

    int level = setup.Level;
    if (level < 1 || level > 3)
        level = 2;
    LevelSlider->SetPosition(StopOfLevel(level));
    ShowLevelName(StopOfLevel(level));
}

void TNewGame::FillSizes()
{
    SizeList->ClearList();
    for (const TBoardSize& size : BoardSizes)
        SizeList->AddString(SizeEntry(size).c_str());

    // A large board in use on a narrow screen selects its marked entry.
    const TGameSetup setup = App->GameSetup();
    for (const TBoardSize& size : BoardSizes)
        if (size.Rows == setup.Rows && size.Columns == setup.Columns)
            SizeList->SetSelIndex(int(&size - BoardSizes));
}

void TNewGame::CheckSize()
{
    const TBoardSize* chosen = SizeAt(SizeList->GetSelIndex());
    if (!chosen || FitsScreen(*chosen))
        return;
    FillSizes();
    for (int index = int(std::size(BoardSizes)) - 1; index >= 0; --index)
        if (FitsScreen(BoardSizes[index])) {
            SizeList->SetSelIndex(index);
            return;
        }
}

void TNewGame::HumansChanged()
{
    const int h = NumberAt(HumanList->GetString(HumanList->GetSelIndex()), 0);
    const int c = NumberAt(ComputerList->GetString(ComputerList->GetSelIndex()), 0);
    ComputerList->ClearList();
    AddComputerChoices(h);
    ComputerList->SetSelString(std::to_string(ComputersAfterChange(h, c)).c_str());
}

void TNewGame::AddComputerChoices(int humans)
{
    switch (humans) {
    case 0: ComputerList->AddString("2"); ComputerList->AddString("4"); break;
    case 1: ComputerList->AddString("1"); ComputerList->AddString("3"); break;
    case 2: ComputerList->AddString("0"); ComputerList->AddString("2"); break;
    case 3: ComputerList->AddString("1"); break;
    default: ComputerList->AddString("0"); break;
    }
}

void TNewGame::EvHScroll(UINT code, int /*position*/, HWND /*slider*/)
{
    const int p = LevelSlider->GetPosition();
    int q;
    switch (code) {
    case SB_LINELEFT:
    case SB_PAGELEFT: q = p - StopGap; break;
    case SB_LINERIGHT:
    case SB_PAGERIGHT: q = p + StopGap; break;
    default: return;   // thumb, top, bottom, end of scroll: the level stays
    }
    if (q == p)
        return;
    // The slider keeps itself within 0 to 100, so a step beyond an end
    // leaves it, and the name, where they were.
    LevelSlider->SetPosition(q);
    if (q == 0 || q == 50 || q == 100)
        ShowLevelName(q);
}

void TNewGame::ShowLevelName(int stop)
{
    LevelName->SetText(TextTable::Text(TXT_LEVELS + LevelOfStop(stop) - 1));
}

void TNewGame::CmStart()
{
    const TBoardSize* size = SizeAt(SizeList->GetSelIndex());
    const int humans = NumberAt(HumanList->GetString(HumanList->GetSelIndex()).substr(0, 1), 0);
    const int computers = NumberAt(ComputerList->GetString(ComputerList->GetSelIndex()).substr(0, 1), 0);
    const int level = LevelOfStop(LevelSlider->GetPosition());

    CloseWindow(IDOK);

    TGameSetup setup = App->GameSetup();
    // No size chosen keeps the board.
    if (size) {
        setup.Rows = size->Rows;
        setup.Columns = size->Columns;
    }
    setup.HumanPlayers = humans;
    setup.ComputerPlayers = computers;
    setup.Level = level;
    App->ChangeGameSetup(setup);
}
