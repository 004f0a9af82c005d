#include <array>

#include "dialogs/control_ids.h"
#include "dialogs/dialog_ids.h"
#include "resources/templates/game_dialog_templates.h"
#include "resources/templates/template_parts.h"

using namespace template_parts;

// Four crosses of key fields, one under each row button, linked by etched
// lines; the capture box at the bottom right stays hidden until a capture.
TDialogTemplate PlayerKeyTemplate()
{
    TDialogTemplate t = Dialog(IDD_PLAYERKEY, 187, 123);
    t.Controls = {
        Text(IDC_KEYS_TITLE, SS_CENTER | SS_SUNKEN, 1, 1, 84, 11),
        Text(IDC_KEYS_HELP, SS_CENTER | WS_BORDER, 100, 1, 84, 36),
        PushButton(IDC_KEYS_ROWS, 15, 15, 24, 12),
        PushButton(IDC_KEYS_ROWS + 2, 72, 15, 24, 12),
        PushButton(IDC_KEYS_ROWS + 1, 44, 56, 24, 12),
        PushButton(IDC_KEYS_ROWS + 3, 100, 56, 24, 12),
        PushButton(IDC_KEYS_OK, 128, 41, 56, 16),
        PushButton(IDC_KEYS_CANCEL, 128, 61, 56, 16),
        Edit(IDC_KEYS_CAPTURE, ES_READONLY | ES_MULTILINE | ES_CENTER | WS_BORDER | WS_TABSTOP, 143, 80, 41, 40),
    };
    // Top-left corners of the key fields, row by row: north, east, south,
    // west, choose.
    static constexpr int Corner[4][5][2] = {
        {{15, 28}, {29, 41}, {15, 54}, {1, 41}, {15, 67}},
        {{44, 69}, {58, 82}, {44, 95}, {30, 82}, {44, 108}},
        {{72, 28}, {86, 41}, {72, 54}, {58, 41}, {72, 67}},
        {{100, 69}, {114, 82}, {100, 95}, {86, 82}, {100, 108}},
    };
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 5; ++j)
            t.Controls.push_back(Text(IDC_KEYS_FIELDS + 5 * i + j, SS_CENTER | WS_BORDER, Corner[i][j][0], Corner[i][j][1], 24, 12));
    for (auto [x, y, w, h] : {std::array{55, 41, 1, 13}, {97, 54, 13, 1}, {41, 54, 1, 27}, {30, 80, 12, 1},
                              {69, 54, 1, 27}, {97, 54, 1, 27}, {41, 54, 29, 1}, {69, 80, 29, 1}, {83, 80, 1, 14}})
        t.Controls.push_back(Etched(x, y, w, h));
    return t;
}
