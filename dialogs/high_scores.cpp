#include "dialogs/high_scores.h"

#include <cstdio>
#include <string>

#include "app/high_score_table.h"
#include "app/lumo_applic.h"
#include "app/text_ids.h"
#include "app/text_table.h"
#include "dialogs/control_ids.h"

namespace {

// The bytes of a record from offset `from`, at most `count`, up to the first
// zero byte: a damaged field never puts a zero byte into the column's text.
std::string Field(const HighScoreRecord& record, int from, int count)
{
    std::string field;
    for (int i = from; i < from + count && record.Bytes[i] != 0; ++i)
        field += record.Bytes[i];
    return field;
}

}  // namespace

THighScores::THighScores(TLumoApplic* app, TWindow* parent, int resId) : TDialog(parent, resId), App(app)
{
    for (int i = 0; i < 6; ++i)
        Columns[i] = std::make_unique<TStatic>(this, IDC_SCORES_COLUMNS + i);
    Title = std::make_unique<TStatic>(this, IDC_SCORES_TITLE);
    for (int i = 0; i < 4; ++i)
        Headings[i] = std::make_unique<TStatic>(this, IDC_SCORES_HEADINGS + i);
}

THighScores::~THighScores() = default;

void THighScores::SetupWindow()
{
    TDialog::SetupWindow();
    Title->SetText(TextTable::Text(TXT_SCORES_TITLE));
    for (int i = 0; i < 4; ++i)
        Headings[i]->SetText(TextTable::Text(TXT_SCORES_HEADINGS + i));

    HighScoreTable table;
    if (!table.Read(TLumoApplic::HighScoreFile)) {
        const std::string message = std::string(TextTable::Text(TXT_SCOREFILE_FAILED)) + "\n" + TextTable::Text(TXT_SCOREFILE_CONSEQUENCE);
        MessageBox(message.c_str(), TextTable::Text(TXT_ERROR_CAPTION), MB_OK);
        return;
    }

    // Ten lines per column, one per record in file order; a record the file
    // does not hold in whole shows as an empty line.
    std::string lines[6];
    for (int r = 0; r < HighScoreTable::Records; ++r) {
        if (r > 0)
            for (std::string& column : lines)
                column += '\n';
        if (r >= table.Count)
            continue;
        const HighScoreRecord& record = table.Record[r];
        lines[0] += record.Name();
        lines[1] += Field(record, 10, 2);
        lines[2] += Field(record, 12, 1) + "h";
        lines[3] += Field(record, 13, 2) + "min";
        lines[4] += Field(record, 15, 2) + "sec";
        lines[5] += Field(record, 18, 4);
    }
    for (int i = 0; i < 6; ++i)
        Columns[i]->SetText(lines[i].c_str());
}
