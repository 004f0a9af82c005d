/*
 * Checks that self-play runs can be repeated, obey the game's rules and refuse bad arguments. Some
 * tests play inside the test process through PlayInProcess; others start the built program through
 * a shell and look at its exit status, output and files. The log text is the common ground: logs
 * are compared as text, and ExpectLogReplays loads the logged boards into a ReplayBoard and asks
 * the game's own dispatcher about each move. The network test also reads the times files, which
 * show in what order the two ends applied a move.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "board/cell_pos.h"
#include "board/choice.h"
#include "board/game_area.h"
#include "board/lumo_cell.h"
#include "platform/calendar_time.h"
#include "rules/dispatcher.h"
#include "tests/board/game_harness.h"
#include "tools/selfplay/selfplay_applic.h"
#include "tools/selfplay/selfplay_options.h"

namespace {

TSelfPlayOptions Options(int rows, int columns, int seats, int level, int games, unsigned seed, bool boards)
{
    TSelfPlayOptions options;
    options.Rows = rows;
    options.Columns = columns;
    options.Seats = seats;
    options.Level = level;
    options.Games = games;
    options.Seed = seed;
    options.Boards = boards;
    return options;
}

// A run that does not succeed marks the calling test as failed, but its log still comes back, so
// the test can go on to compare it.
std::string PlayInProcess(const TSelfPlayOptions& options)
{
    std::ostringstream log;
    {
        // The inner block destroys the application before the clock is released and the log is
        // read.
        TSelfPlayApplic app(options, *options.Seed, log);
        app.Run();
        EXPECT_TRUE(app.Succeeded());
    }
    // A run holds the calendar clock at its seed for the whole process; without the release, later
    // code in this process would still see that held time.
    ReleaseCalendarTime();
    return log.str();
}

// The log without the two measured lines of the summary.
std::string WithoutTimings(const std::string& log)
{
    // Measured durations differ between two otherwise equal runs, so they have to go before logs
    // are compared.
    std::istringstream in(log);
    std::string line, kept;
    while (std::getline(in, line))
        if (line.rfind("time per ", 0) != 0)
            kept += line + '\n';
    return kept;
}

std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// The value of key=... in a log line.
int Field(const std::string& line, const std::string& key)
{
    // The blank in front keeps a key from matching the tail of a longer one. In "move 1 seat=1
    // column=19 row=1" the key "column" is found at 13, the value starts at 13 + 6 + 2 = 21, and
    // stoi stops at the next blank and gives 19. A missing key gives -1000, which is no seat,
    // column or row.
    auto at = line.find(' ' + key + '=');
    return at == std::string::npos ? -1000 : std::stoi(line.substr(at + key.size() + 2));
}

struct TCommandResult {
    int Status;
    std::string Output;
};

// Runs the program through the shell and waits for it. Status is the exit code, or -1 when the
// pipe could not be opened or the program did not exit normally. The arguments reach the shell as
// they are, so callers quote paths themselves.
TCommandResult RunSelfPlay(const std::string& arguments)
{
    // Standard error is joined to standard output, so that Output holds the error messages too.
    const std::string command = std::string("'") + QUORVANE_SELFPLAY + "' " + arguments + " 2>&1";
    TCommandResult result{-1, ""};
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe)
        return result;
    std::array<char, 4096> buffer;
    // Reads to the end of the output before pclose, so the program is never stopped by a full or
    // closed pipe.
    while (size_t n = fread(buffer.data(), 1, buffer.size(), pipe))
        result.Output.append(buffer.data(), n);
    const int status = pclose(pipe);
    result.Status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

// The game's own board and rules, to judge a logged game with.
class ReplayBoard {
public:
    // The sizes must be set before BuildBoard, which makes the cells from them. The seats are all
    // computer players, as in a local run.
    ReplayBoard(int rows, int columns, int seats)
    {
        Area().Rows = rows;
        Area().Columns = columns;
        Area().HumanPlayers = 0;
        Area().ComputerPlayers = seats;
        Area().BuildBoard();
    }

    TGameArea& Area() { return *Game.Area; }
    TDispatcher& Dispatcher() { return *Game.Dispatcher; }

    // Writes a logged board (one line a row) into the cells; false when a line
    // does not fit the board, or a junction stands where the board has none.
    bool Load(const std::vector<std::string>& rows)
    {
        // The cells are walked along the Next chain, the same order in which TMoveLog::WriteBoard
        // wrote them. A false return leaves the cells before the misfit already overwritten.
        TCellPos* pos = Area().FirstPos;
        for (const std::string& row : rows) {
            std::istringstream in(row);
            for (std::string cell; in >> cell; pos = pos->Next) {
                if (!pos || cell.size() != 4 || (cell[3] == 'J') != (pos->Cell->IsJunction()))
                    return false;
                // An empty slot becomes -1, a digit the seat number: "12.*" gives the slots 1, 2,
                // -1 and sets OwnerSet.
                for (int slot = 0; slot < 3; ++slot)
                    pos->Cell->Slots[slot] = cell[slot] == '.' ? -1 : cell[slot] - '0';
                pos->Cell->OwnerSet = cell[3] == '*';
            }
        }
        // Cells left over mean that the log held too few, which is a misfit as well.
        return pos == nullptr;
    }

    TLumoCell* CellAt(int column, int row) { return Game.Cell(column, row); }

private:
    TGameHarness Game;
};

}  // namespace

TEST(SelfPlay, SeededRunLogsTheSameGamesTwiceInOneProcess)
{
    // Two games from seed 41: the second game is expected to run with seed 42, so the seed goes up
    // by one a game.
    const auto options = Options(7, 9, 4, 2, 2, 41, false);
    const std::string first = PlayInProcess(options);
    const std::string second = PlayInProcess(options);
    EXPECT_NE(first.find("game 2 size=7x9 seats=4 level=2 seed=42"), std::string::npos) << first;
    EXPECT_NE(first.find("end scores="), std::string::npos);
    EXPECT_EQ(WithoutTimings(first), WithoutTimings(second));
}

TEST(SelfPlay, SeededRunLogsTheSameAcrossTwoRuns)
{
    // The process id in the name keeps test processes running at the same time out of each other's
    // directory.
    const auto dir = std::filesystem::temp_directory_path() / ("quorvane_selfplay_" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    const std::string args = "--size 5x7 --seats 2 --level 3 --games 3 --seed 9 --boards --log ";
    ASSERT_EQ(RunSelfPlay(args + "'" + (dir / "a.log").string() + "'").Status, 0);
    ASSERT_EQ(RunSelfPlay(args + "'" + (dir / "b.log").string() + "'").Status, 0);
    auto read = [](const std::filesystem::path& file) {
        std::ifstream in(file, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    const std::string a = read(dir / "a.log");
    EXPECT_NE(a.find("summary games=3"), std::string::npos) << a;
    EXPECT_EQ(WithoutTimings(a), WithoutTimings(read(dir / "b.log")));
    // The run writes its log and nothing else.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir), {}), 2);
    std::filesystem::remove_all(dir);
}

namespace {

// Replays the boards of a logged game (--boards) through the game's own
// classification: each move was a choosable cell of its seat with the logged
// effect, and the final scores are what the last board holds.
void ExpectLogReplays(const std::vector<std::string>& lines, const TSelfPlayOptions& options)
{
    // One board serves the whole log, because Load overwrites each cell.
    ReplayBoard replay(options.Rows, options.Columns, options.Seats);
    std::vector<std::string> board;
    int moves = 0;
    bool ended = false;
    for (size_t i = 0; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        // A "game" line only supplies the starting board. A "move" line is judged first, against
        // the board kept from the event before it, and then supplies the next board.
        if (line.rfind("game ", 0) == 0 || line.rfind("move ", 0) == 0) {
            if (line[0] == 'm') {
                ASSERT_TRUE(replay.Load(board)) << line;
                // Whether a cell can be chosen depends on whose turn it is, so the seat is set
                // before the classification.
                replay.Dispatcher().CurrentSeat.Value = Field(line, "seat");
                const int effect =
                    replay.Dispatcher().ClassifyChoice(replay.CellAt(Field(line, "column"), Field(line, "row")));
                // The effect is the last field of the line, so the rest of the line is the name.
                const std::string name = line.substr(line.find("effect=") + 7);
                const int expected = name == "add"      ? ChoiceAdd
                                   : name == "spread" ? ChoiceSpread
                                   : name == "owner"  ? ChoiceSetOwner
                                                      : -2;
                ASSERT_EQ(effect, expected) << line;
                ++moves;
            }
            // Guards the copy below against a log that is cut off in the middle of a board.
            ASSERT_LE(i + 1 + options.Rows, lines.size()) << line;
            board.assign(lines.begin() + i + 1, lines.begin() + i + 1 + options.Rows);
            i += options.Rows;
        } else if (line.rfind("end scores=", 0) == 0) {
            ended = true;
            // A filled slot counts one for its seat, and the first slot of an owner-set cell two
            // more. So "1..*" gives seat 1 three points, while "112J" gives seat 1 two and seat 2
            // one.
            std::vector<int> counted(options.Seats, 0);
            for (const std::string& row : board) {
                std::istringstream in(row);
                for (std::string cell; in >> cell;)
                    for (int slot = 0; slot < 3; ++slot)
                        if (cell[slot] != '.')
                            counted[cell[slot] - '1'] += 1 + (slot == 0 && cell[3] == '*' ? 2 : 0);
            }
            std::string expected = "end scores=";
            for (int s = 0; s < options.Seats; ++s)
                expected += (s ? "," : "") + std::to_string(counted[s]);
            EXPECT_EQ(line.substr(0, expected.size()), expected);
            // The blank makes sure that the last score ends here; otherwise an expected 12 would
            // also match a logged 120.
            EXPECT_EQ(line[expected.size()], ' ');
        }
    }
    // Without these two checks a log with no moves or no end would pass unnoticed.
    EXPECT_GT(moves, 0);
    EXPECT_TRUE(ended);
}

// A file that cannot be opened gives an empty string, so callers check for content where it
// matters.
std::string ReadFile(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

}  // namespace

namespace {

// A --times file: the time each move was applied, in order, and the bytes sent.
struct TMoveTimes {
    std::vector<long long> Applied;
    unsigned long long Sent = 0;
};

TMoveTimes ReadTimes(const std::filesystem::path& file)
{
    TMoveTimes times;
    std::istringstream in(ReadFile(file));
    std::string first;
    // Each entry is a pair: the move number and its nanoseconds, or the word "sent" and the byte
    // count.
    while (in >> first) {
        if (first == "sent") {
            in >> times.Sent;
            continue;
        }
        long long nanos = 0;
        in >> nanos;
        // Move numbers must run 1, 2, 3 without a gap, so that the index in Applied names the same
        // move at both ends.
        EXPECT_EQ(std::stoul(first), times.Applied.size() + 1) << file;
        times.Applied.push_back(nanos);
    }
    return times;
}

}  // namespace

TEST(SelfPlay, EveryLoggedMoveWasChoosableAndTheScoresMatchTheLastBoard)
{
    for (auto options : {Options(5, 7, 2, 1, 1, 3, true), Options(9, 11, 4, 2, 1, 5, true)})
        ExpectLogReplays(Lines(PlayInProcess(options)), options);
}

// A hosted game on this machine's loopback with computer guests: every log,
// the host's and each guest's, is the same line for line, and replays
// against the rules. Each end's times say that a guest applied each move after
// the host did, never before.
TEST(SelfPlay, ANetworkGameLogsTheSameOnTheHostAndEveryGuest)
{
    struct TCase {
        // Remote is the number of seats left to guests, and GuestSeats says how many each guest
        // asks for. They must add up to Remote, since the host starts once the seats are taken: 2
        // + 1 = 3 in the second case.
        int Seats, Remote;
        std::vector<int> GuestSeats;
    };
    for (const TCase& c : {TCase{2, 1, {1}}, TCase{4, 3, {2, 1}}}) {
        const auto dir = std::filesystem::temp_directory_path() /
                         ("quorvane_netplay_" + std::to_string(getpid()) + "_" + std::to_string(c.Seats));
        std::filesystem::create_directories(dir);
        const std::string program = std::string("'") + QUORVANE_SELFPLAY + "'";
        // The host runs in the background and writes its link to a file. The script polls for that
        // line up to 100 times at 0.1 s, about ten seconds, before it hands the link to the
        // guests. The timeouts end a process that hangs.
        std::string script = "cd '" + dir.string() + "' || exit 1; timeout 120 " + program +
                             " --host 0 --address 127.0.0.1 --size 9x11 --seats " + std::to_string(c.Seats) +
                             " --remote " + std::to_string(c.Remote) +
                              " --level 2 --seed 7 --boards --log host.log --times host.times >link 2>host.err & "
                             "i=0; while [ $i -lt 100 ] && ! grep -q '^link ' link; do sleep 0.1; i=$((i+1)); done; "
                             "L=$(sed -n 's/^link //p' link); ";
        // The guests play at levels 1 and 2 of their own, yet their logs must equal the host's,
        // because a guest takes the header's values from the host's start message.
        for (std::size_t g = 0; g < c.GuestSeats.size(); ++g)
            script += "timeout 120 " + program + " --join \"$L\" --level " + std::to_string(1 + g) + " --seats " +
                      std::to_string(c.GuestSeats[g]) + " --boards --log guest" + std::to_string(g) +
                      ".log --times guest" + std::to_string(g) + ".times 2>guest" + std::to_string(g) + ".err & ";
        // A plain wait returns zero whatever the jobs returned, so success is judged by the logs
        // and times below.
        script += "wait";
        ASSERT_EQ(std::system(script.c_str()), 0) << script;
        const std::string host = ReadFile(dir / "host.log");
        ASSERT_NE(host.find("end scores="), std::string::npos) << ReadFile(dir / "host.err");
        for (std::size_t g = 0; g < c.GuestSeats.size(); ++g)
            EXPECT_EQ(ReadFile(dir / ("guest" + std::to_string(g) + ".log")), host)
                << "guest " << g << ": " << ReadFile(dir / ("guest" + std::to_string(g) + ".err"));
        ExpectLogReplays(Lines(host), Options(9, 11, c.Seats, 2, 1, 7, true));

        const TMoveTimes hostTimes = ReadTimes(dir / "host.times");
        std::size_t moves = 0;
        for (const std::string& line : Lines(host))
            moves += line.rfind("move ", 0) == 0;
        // The times file must hold one entry for each move in the log.
        EXPECT_EQ(hostTimes.Applied.size(), moves);
        EXPECT_GT(hostTimes.Sent, 0u);
        for (std::size_t g = 0; g < c.GuestSeats.size(); ++g) {
            const TMoveTimes guestTimes = ReadTimes(dir / ("guest" + std::to_string(g) + ".times"));
            // This has to stop the test, since the loop below indexes both lists up to the same
            // count.
            ASSERT_EQ(guestTimes.Applied.size(), moves) << "guest " << g;
            EXPECT_GT(guestTimes.Sent, 0u) << "guest " << g;
            // The times can be compared across processes because they come from the steady clock
            // of one machine.
            for (std::size_t m = 0; m < moves; ++m)
                EXPECT_GE(guestTimes.Applied[m], hostTimes.Applied[m]) << "guest " << g << ", move " << m + 1;
        }
        // A failed ASSERT returns before this line, and the logs and error files then stay for
        // inspection.
        std::filesystem::remove_all(dir);
    }
}

TEST(SelfPlay, BadArgumentsExitWithStatusTwoAndNameTheArgument)
{
    struct Case {
        const char* Arguments;
        const char* Named;
    };
    // Each case breaks one rule and names the argument that the message must begin with. The
    // unwritable log path is found when main opens the file, the others by the option parser.
    for (auto c : {Case{"--size 6x6 --seats 2 --level 1", "--size"}, Case{"--size 5x7 --seats 3 --level 1", "--seats"},
                   Case{"--size 5x7 --seats 2 --level 0", "--level"},
                   Case{"--size 5x7 --seats 2 --level 1 --seed 12ab", "--seed"},
                   Case{"--size 5x7 --seats 2 --level 1 --log /nonexistent-dir/x.log", "--log"},
                   Case{"--size 5x7 --seats 2 --level 1 --frobnicate", "--frobnicate"},
                   Case{"--seats 2 --level 1", "--size"},
                   Case{"--size 5x7 --seats 2 --level 1 --times t", "--times"}}) {
        const auto result = RunSelfPlay(c.Arguments);
        EXPECT_EQ(result.Status, 2) << c.Arguments;
        // The name must come right after the program's prefix; the usage text that may follow
        // would otherwise satisfy a plain search.
        EXPECT_EQ(result.Output.rfind("quorvane-selfplay: " + std::string(c.Named), 0), 0u) << result.Output;
        // Bad arguments must be found before a game begins.
        EXPECT_EQ(result.Output.find("game 1"), std::string::npos) << c.Arguments;
    }
}
