#pragma once

#include <cstdint>
#include <optional>
#include <string>

// What one run of the self-play tool is asked to do.
struct TSelfPlayOptions {
    int Rows = 0;
    int Columns = 0;
    int Seats = 0;
    int Level = 0;
    int Games = 1;
    std::optional<uint32_t> Seed;   // none: taken from the clock
    std::string LogFile;            // empty: standard output
    bool Boards = false;
    // --help or --version: print that and play nothing, whatever else is given.
    bool Help = false;
    bool Version = false;

    // Network play: host one game (port; 0 any free), or join one by its link.
    std::optional<uint16_t> HostPort;
    int Remote = 1;                 // seats played by guests when hosting
    std::string Address;            // what the printed link names; empty: this machine's first address
    std::string JoinLink;
    int JoinSeats = 1;              // seats asked for when joining
    int PaceMillis = 0;             // a guest's wait before each of its moves
    std::string TimesFile;          // when and which move was applied here, for the network benchmark
};

// Reads the command line (argv[0] is the program). On a bad argument it returns
// false and error holds one line naming the argument.
bool ParseSelfPlayOptions(int argc, const char* const* argv, TSelfPlayOptions& options, std::string& error);

// The usage line printed with an error.
extern const char* const SelfPlayUsage;
// What --help prints: the usage line and every option.
std::string SelfPlayHelp();
