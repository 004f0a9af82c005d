// Copies a sound server's raw recording from standard input to a file and
// writes when its first sample was heard, on the monotonic clock the game's
// sound log uses (microseconds):
//   e2e_stamped_capture RECORDING BASE BYTES_PER_SECOND
// Every read says that the bytes so far had all been heard by then; the
// earliest such bound over the whole run is the time base, off by the
// quickest delivery only, and never earlier than the truth.

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <limits>

int main(int argc, char** argv)
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s RECORDING BASE BYTES_PER_SECOND\n", argv[0]);
        return 2;
    }
    std::FILE* out = std::fopen(argv[1], "wb");
    const double bytesPerSecond = std::atof(argv[3]);
    if (!out || bytesPerSecond <= 0) {
        std::perror(argv[1]);
        return 2;
    }
    long long total = 0;
    double base = std::numeric_limits<double>::max();
    char buffer[4096];
    for (;;) {
        const ssize_t got = ::read(0, buffer, sizeof buffer);
        if (got <= 0)
            break;
        const auto now = std::chrono::steady_clock::now().time_since_epoch();
        total += got;
        const double nowUs = static_cast<double>(std::chrono::duration_cast<std::chrono::microseconds>(now).count());
        base = std::min(base, nowUs - static_cast<double>(total) * 1e6 / bytesPerSecond);
        std::fwrite(buffer, 1, static_cast<std::size_t>(got), out);
    }
    std::fclose(out);
    std::FILE* stamp = std::fopen(argv[2], "w");
    if (!stamp || total == 0)
        return 1;
    std::fprintf(stamp, "%.0f\n", base);
    std::fclose(stamp);
    return 0;
}
