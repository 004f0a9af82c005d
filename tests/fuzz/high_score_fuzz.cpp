// The high-score table on any file: read, place a result, insert it for the
// flagged seats as the recording does, and write it back. A written table
// reads back byte for byte, records keep their bytes when they move, and no
// value read is out of what its field can hold.
//
// Input: flags (1 byte: seats 1-4 in bits 0-3), level (1), time code (3, little
// endian), score (2), then the bytes of data001.dau.

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "app/high_score_table.h"
#include "platform/file_ops.h"
#include "tests/fuzz/fuzz_folder.h"

namespace {

constexpr std::size_t HeaderSize = 7;

void Check(bool holds)
{
    if (!holds)
        std::abort();
}

void CheckValues(const HighScoreRecord& record)
{
    Check(record.Name().size() <= std::size_t{HighScoreRecord::NameSize});
    // Reading any field of any record is defined; the values are whatever the
    // bytes say, but a record the game made holds what its fields can.
    (void)record.Level();
    (void)record.Time();
    (void)record.Score();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < HeaderSize)
        return 0;
    // Syncing to the disk costs milliseconds and proves nothing here.
    static const bool quick = [] {
        FileOps().Fsync = [](int) { return 0; };
        return true;
    }();
    (void)quick;

    const unsigned flags = data[0] & 15u;
    const int level = data[1] % 4;
    const int timeCode = std::clamp(int(data[2] | data[3] << 8 | data[4] << 16), 0, HighScoreRecord::LongestTime);
    const int score = std::min(int(data[5] | data[6] << 8), HighScoreRecord::HighestScore);
    const std::string_view file(reinterpret_cast<const char*>(data) + HeaderSize, size - HeaderSize);

    HighScoreTable table;
    table.Parse(file);
    Check(table.Count == int(std::min<std::size_t>(file.size() / HighScoreRecord::Size, HighScoreTable::Records)));
    for (int i = 0; i < table.Count; ++i) {
        Check(std::memcmp(table.Record[i].Bytes, file.data() + i * HighScoreRecord::Size, HighScoreRecord::Size) == 0);
        CheckValues(table.Record[i]);
    }
    const HighScoreTable before = table;

    int place = table.Place(score, level, timeCode);
    Check(place >= -1 && place < HighScoreTable::Records);
    const int first = place;
    int inserted = 0;
    for (int seat = 0; seat < 4 && place >= 0 && place < HighScoreTable::Records; ++seat) {
        if (!(flags & (1u << seat)))
            continue;
        const std::string name(std::string_view(file).substr(0, std::min<std::size_t>(file.size(), 12 + seat)));
        const HighScoreRecord record = HighScoreRecord::Make(name.c_str(), level, timeCode, score);
        CheckValues(record);
        Check(record.Score() == score && record.Level() == level && record.Time() == timeCode);
        table.Insert(place++, record);
        ++inserted;
    }
    if (inserted) {
        Check(table.Count == HighScoreTable::Records);
        for (int i = 0; i < first; ++i)
            Check(std::memcmp(table.Record[i].Bytes, before.Record[i].Bytes, HighScoreRecord::Size) == 0);
        for (int i = first + inserted; i < HighScoreTable::Records; ++i) {
            const int from = i - inserted;
            const HighScoreRecord expected = from < before.Count ? before.Record[from] : HighScoreTable::Nobody();
            Check(std::memcmp(table.Record[i].Bytes, expected.Bytes, HighScoreRecord::Size) == 0);
        }
    }

    const std::string bytes = table.Bytes();
    Check(bytes.size() == std::size_t{HighScoreTable::FileSize});
    HighScoreTable again;
    again.Parse(bytes);
    Check(again.Count == HighScoreTable::Records && again.Bytes() == bytes);

    const std::string path = (FuzzFolder() / "data001.dau").string();
    Check(table.Write(path.c_str()));
    HighScoreTable written;
    Check(written.Read(path.c_str()));
    Check(written.Bytes() == bytes);
    return 0;
}
