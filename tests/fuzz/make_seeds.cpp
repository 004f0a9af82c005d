// Writes the seed corpus of every fuzz target from the game's own files and
// code: the three language files, the default and a damaged high-score table,
// the settings file the game writes and one edited by hand, and the game's
// sounds. Usage: make_seeds OUT_DIR LANG_DIR WAVE_DIR

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "app/high_score_table.h"
#include "net/frame_codec.h"
#include "net/invitation.h"
#include "platform/settings_file.h"

namespace fs = std::filesystem;

namespace {

void Put(const fs::path& path, const std::string& bytes)
{
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}

void CopyAll(const fs::path& from, const std::string& extension, const fs::path& to)
{
    fs::create_directories(to);
    for (const auto& entry : fs::directory_iterator(from))
        if (entry.path().extension() == extension)
            fs::copy_file(entry.path(), to / entry.path().filename(), fs::copy_options::overwrite_existing);
}

// The high-score target's input: flags, level, time code, score, then the file.
std::string ScoreInput(unsigned flags, int level, int timeCode, int score, const std::string& file)
{
    std::string input;
    input += char(flags);
    input += char(level);
    input += char(timeCode & 0xff);
    input += char((timeCode >> 8) & 0xff);
    input += char((timeCode >> 16) & 0xff);
    input += char(score & 0xff);
    input += char((score >> 8) & 0xff);
    return input + file;
}

// The settings target's input: a name, a type and bytes to set, then the file.
std::string SettingsInput(const std::string& name, unsigned type, const std::string& bytes, const std::string& file)
{
    return char(name.size()) + name + char(type) + char(bytes.size()) + bytes + file;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s OUT_DIR LANG_DIR WAVE_DIR\n", argv[0]);
        return 2;
    }
    const fs::path out = argv[1];
    CopyAll(argv[2], ".mai", out / "text_table");
    CopyAll(argv[3], ".wav", out / "wave");

    const std::string table = HighScoreTable::Default().Bytes();
    Put(out / "high_score" / "two_winners", ScoreInput(5, 3, 700, 1100, table));
    Put(out / "high_score" / "damaged", ScoreInput(15, 1, 100, 1, table.substr(0, 3 * 23 + 11)));

    TSettingsFile game;
    const BYTE on = 1, english[4] = {1, 0, 0, 0};
    for (const char* flag : {"Show splash", "Play sounds", "Show cells", "Magnet mouse"})
        game.Set(flag, 3, &on, 1);
    game.Set("Language", 3, english, 4);
    Put(out / "settings_file" / "game", SettingsInput("Language", 3, std::string("\2\0\0\0", 4), game.Format()));
    Put(out / "settings_file" / "hand_edited",
        SettingsInput("Show cells", 4, std::string(1, '\0'),
                      "; settings\r\n\r\n# another\r\n  \"Show cells\" = hex: 00\r\n\"Other\"=hex(4):2A,00,00,00\r\n"
                      "\"Lang\\x41\\\\\\\"\"=hex:01\r\ngarbage\n\"Language\"=hex:01,00,00,00\n\"language\"=hex:03"));

    // A guest's side of a short game as one stream, and a link.
    std::string stream;
    TNetMessage m;
    m.Type = TNetMessageType::Hello, m.Seats = 1;
    stream += NetFrame::EncodeFrame(m);
    m = TNetMessage{}, m.Type = TNetMessageType::Welcome, m.Token = 42, m.SeatMask = 2;
    stream += NetFrame::EncodeFrame(m);
    m = TNetMessage{}, m.Type = TNetMessageType::Start, m.Rows = 5, m.Columns = 7, m.SeatCount = 2, m.Level = 2;
    m.SeatMask = m.RemoteMask = 2, m.Corners[0][0] = m.Corners[0][1] = 1, m.Corners[1][0] = 7, m.Corners[1][1] = 5;
    stream += NetFrame::EncodeFrame(m);
    m = TNetMessage{}, m.Type = TNetMessageType::Move, m.Turn = 1, m.Seat = 1, m.Column = 2, m.Row = 1, m.Digest = 77;
    stream += NetFrame::EncodeFrame(m);
    m = TNetMessage{}, m.Type = TNetMessageType::Choice, m.Turn = 1, m.Seat = 2, m.Column = 6, m.Row = 5;
    stream += NetFrame::EncodeFrame(m);
    m = TNetMessage{}, m.Type = TNetMessageType::GiveUp, m.Turn = 2, m.Seat = 2;
    stream += NetFrame::EncodeFrame(m);
    m = TNetMessage{}, m.Type = TNetMessageType::Blocked, m.Turn = 2, m.Seat = 1;
    stream += NetFrame::EncodeFrame(m);
    m = TNetMessage{}, m.Type = TNetMessageType::End, m.Turn = 3, m.SeatCount = 2, m.Scores[0] = 3;
    stream += NetFrame::EncodeFrame(m);
    m = TNetMessage{}, m.Type = TNetMessageType::Refuse, m.Reason = TNetRefusal::Full;
    stream += NetFrame::EncodeFrame(m) + NetFrame::EncodeFrame(TNetMessage{});
    Put(out / "net_frame" / "game", stream);
    TInvitation invitation;
    invitation.Host = "fe80::1";
    Put(out / "net_frame" / "link", FormatInvitation(invitation));
    return 0;
}
