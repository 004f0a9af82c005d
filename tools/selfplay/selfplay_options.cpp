/*
 * Turns the self-play tool's command line into a TSelfPlayOptions and supplies its usage and help
 * texts. Parsing goes over the arguments twice, first for a request for help or the version, then
 * to read and range-check each option by itself. Rules that tie options together wait until both
 * passes are done, so options may come in any order. The board size table serves the size check,
 * the error message and the help alike, so these agree on what is offered. The first problem found
 * ends the parsing with one line of error text.
 */
#include "tools/selfplay/selfplay_options.h"

#include <charconv>
#include <cstring>
#include <string_view>

#include "app/program_identity.h"
#include "board/board_sizes.h"

// There is no newline at the end; SelfPlayHelp adds its own. The extern declaration in the header
// is what gives this const pointer external linkage.
const char* const SelfPlayUsage =
    "usage: quorvane-selfplay --size ROWSxCOLUMNS --seats 2|4 --level 1|2|3"
    " [--games N] [--seed S] [--log FILE] [--boards]\n"
    "       quorvane-selfplay --host PORT --size ROWSxCOLUMNS --seats 2|4 --level 1|2|3"
    " [--remote K] [--address HOST] [--seed S] [--log FILE] [--times FILE] [--boards]\n"
    "       quorvane-selfplay --join LINK --level 1|2|3 [--seats K] [--pace MS] [--log FILE] [--times FILE] [--boards]";

namespace {

// A whole decimal number and nothing else.
template <typename T>
bool ReadNumber(std::string_view text, T& value)
{
    // The target type sets the limits: std::from_chars reports a number that does not fit instead
    // of wrapping it, and takes a minus sign only for signed types. It skips no leading blanks and
    // accepts no plus sign.
    if (text.empty())
        return false;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Parsing stops at the first character that is not a digit, so "12x" reads 12 without an
    // error; comparing end with the end of the text is what refuses it. The value has been
    // overwritten by then.
    return ec == std::errc() && end == text.data() + text.size();
}

bool ReadSize(std::string_view text, int& rows, int& columns)
{
    auto x = text.find('x');
    if (x == std::string_view::npos)
        return false;
    // Read into locals so that rows and columns change only when the whole size is accepted. For
    // "5x7" the x is at index 1, giving "5" and "7"; "5x7x9" fails because "7x9" is not a whole
    // number.
    int r = 0, c = 0;
    if (!ReadNumber(text.substr(0, x), r) || !ReadNumber(text.substr(x + 1), c))
        return false;
    for (auto size : BoardSizes)
        if (size.Rows == r && size.Columns == c) {
            rows = r;
            columns = c;
            return true;
        }
    return false;
}

// "5x7, 7x9, ... or 15x19": the sizes the game offers.
std::string SizeChoices()
{
    std::string choices;
    for (const TBoardSize& size : BoardSizes) {
        // The last entry is recognised by its address, so the loop must go by reference; a copy
        // would never compare equal and " or " would not appear.
        if (!choices.empty())
            choices += &size == std::end(BoardSizes) - 1 ? " or " : ", ";
        choices += std::to_string(size.Rows) + "x" + std::to_string(size.Columns);
    }
    return choices;
}

}  // namespace

std::string SelfPlayHelp()
{
    // The std::string comes first because two plain character pointers cannot be added.
    return std::string(SelfPlayUsage) +
           "\n"
           "Plays games of Quorvane between computer players, without a window, and\n"
           "logs every move.\n"
           "\n"
           "  --size ROWSxCOLUMNS  the board: " + SizeChoices() + "\n"
           "  --seats 2|4          the number of seats, all played by the computer\n"
           "  --level 1|2|3        the computer players' level\n"
           "  --games N            play N games (1 when not given)\n"
           "  --seed S             the first game's seed, 0 to 4294967295; a run with a\n"
           "                       seed repeats (without one it comes from the clock)\n"
           "  --log FILE           write the log to FILE instead of the standard output\n"
           "  --boards             print the whole board after every move\n"
           "\n"
           "Network games (one game; the log is the host's on every machine):\n"
           "  --host PORT          host it on PORT (0: any free port); the first line out\n"
           "                       is its link, quorvane://HOST:PORT/SECRET\n"
           "  --remote K           seats played by guests (1 when not given)\n"
           "  --address HOST       the host's name or address in the link\n"
           "  --join LINK          join the game of the link as a computer player\n"
           "  --seats K            with --join: the seats asked for (1 when not given)\n"
           "  --pace MS            with --join: wait MS ms before sending each move\n"
           "  --times FILE         write each move's number and the time it was applied\n"
           "                       here (the monotonic clock, in nanoseconds) to FILE\n"
           "\n"
           "  --help               show this help and exit\n"
           "  --version            show the version and exit\n"
           "\n"
           "Exit status: 0 when every game came to its end, 1 when one did not or the\n"
           "log could not be written, 2 for a bad argument; a guest 3 when the host went\n"
           "away, 4 when its board differed, 5 for a wrong secret, 6 when no host answered,\n"
           "7 when refused, 8 for another protocol version. See quorvane-selfplay(6).\n"
           "\n"
           "Report bugs at <" + BugTracker + ">.\n";
}

bool ParseSelfPlayOptions(int argc, const char* const* argv, TSelfPlayOptions& options, std::string& error)
{
    // Start from the defaults, so that nothing from an earlier use of the struct survives. After a
    // failure the options may be partly filled in.
    options = TSelfPlayOptions{};
    // As in GNU programs, --help and --version answer whatever else is given.
    for (int i = 1; i < argc; ++i) {
        // Values are looked at too, so "--log --help" shows the help. The first of the two names
        // found wins, and no other argument is checked.
        const std::string_view name = argv[i];
        if (name == "--help" || name == "--version") {
            (name == "--help" ? options.Help : options.Version) = true;
            return true;
        }
    }
    // These tell an option that was given from one left at its default, which decides the checks
    // after the loop.
    bool haveSize = false, haveSeats = false, haveLevel = false;
    for (int i = 1; i < argc; ++i) {
        std::string_view name = argv[i];
        if (name == "--boards") {
            options.Boards = true;
            continue;
        }
        // Keep this list in step with the chain below: its final else treats whatever remains as
        // --log, so a name added only here would set the log file.
        bool takesValue = name == "--size" || name == "--seats" || name == "--level" || name == "--games" ||
                          name == "--seed" || name == "--log" || name == "--host" || name == "--remote" ||
                          name == "--address" || name == "--join" || name == "--pace" || name == "--times";
        if (!takesValue) {
            error = std::string(name) + ": unknown argument";
            return false;
        }
        if (i + 1 >= argc) {
            error = std::string(name) + " needs a value";
            return false;
        }
        // The next argument is taken as the value even if it looks like an option, and the loop
        // then steps past it.
        std::string_view value = argv[++i];
        auto bad = [&](const std::string& what) {
            error = std::string(name) + ": '" + std::string(value) + "' is not " + what;
            return false;
        };
        if (name == "--size") {
            if (!ReadSize(value, options.Rows, options.Columns))
                return bad("a board size (" + SizeChoices() + ")");
            haveSize = true;
        } else if (name == "--seats") {
            // Only a rough range here, since --join may still follow. A 3 passes this test, is
            // fine for a guest, and is refused after the loop for other runs.
            if (!ReadNumber(value, options.Seats) || options.Seats < 1 || options.Seats > 4)
                return bad("2 or 4 (1 to 3 with --join)");
            haveSeats = true;
        } else if (name == "--host") {
            // The 16-bit type does the range check: 65536 does not fit and is refused. Port 0
            // still sets the optional, so later tests of HostPort ask whether --host was given,
            // not whether the port is nonzero.
            uint16_t port = 0;
            if (!ReadNumber(value, port))
                return bad("a port (0 for any free one)");
            options.HostPort = port;
        } else if (name == "--remote") {
            if (!ReadNumber(value, options.Remote) || options.Remote < 1 || options.Remote > 4)
                return bad("a number of remote seats from 1 to 4");
        } else if (name == "--address") {
            if (value.empty())
                return bad("a host name or address");
            options.Address = std::string(value);
        } else if (name == "--pace") {
            if (!ReadNumber(value, options.PaceMillis) || options.PaceMillis < 0 || options.PaceMillis > 60000)
                return bad("a time in milliseconds from 0 to 60000");
        } else if (name == "--times") {
            if (value.empty())
                return bad("a file name");
            options.TimesFile = std::string(value);
        } else if (name == "--join") {
            options.JoinLink = std::string(value);
        } else if (name == "--level") {
            if (!ReadNumber(value, options.Level) || options.Level < 1 || options.Level > 3)
                return bad("a level 1, 2 or 3");
            haveLevel = true;
        } else if (name == "--games") {
            if (!ReadNumber(value, options.Games) || options.Games < 1)
                return bad("a number of games of 1 or more");
        } else if (name == "--seed") {
            // Unsigned 32-bit, so 4294967296 and negative numbers fail to read. Seed 0 is a real
            // seed, distinct from none given.
            uint32_t seed = 0;
            if (!ReadNumber(value, seed))
                return bad("a seed (a whole number from 0 to 4294967295)");
            options.Seed = seed;
        } else {
            if (value.empty())
                return bad("a file name");
            options.LogFile = std::string(value);
        }
    }
    if (!options.TimesFile.empty() && !options.HostPort && options.JoinLink.empty()) {
        error = "--times: only a network game (--host or --join) is timed";
        return false;
    }
    if (!options.JoinLink.empty()) {
        // The host says the size and the seats; this machine asks for a count.
        if (options.HostPort) {
            error = "--host and --join cannot go together";
            return false;
        }
        if (haveSeats && options.Seats > 3) {
            error = "--seats: a guest asks for 1 to 3 seats";
            return false;
        }
        // A guest's count goes to JoinSeats, and --size is not required on this path; only --level
        // is.
        options.JoinSeats = haveSeats ? options.Seats : 1;
        if (!haveLevel)
            error = "--level is missing";
        return haveLevel;
    }
    // Without the haveSeats test, leaving out --seats would be reported as '0' instead of as
    // missing.
    if (haveSeats && options.Seats != 2 && options.Seats != 4) {
        error = "--seats: '" + std::to_string(options.Seats) + "' is not 2 or 4";
        return false;
    }
    // Only the first missing option is named, in the order size, seats, level. The remote count is
    // compared last, when Seats is known to be 2 or 4: with --host and 2 seats, --remote 2 passes
    // and --remote 3 fails.
    if (!haveSize)
        error = "--size is missing";
    else if (!haveSeats)
        error = "--seats is missing";
    else if (!haveLevel)
        error = "--level is missing";
    else if (options.HostPort && options.Remote > options.Seats)
        error = "--remote: more remote seats than seats";
    else
        return true;
    return false;
}
