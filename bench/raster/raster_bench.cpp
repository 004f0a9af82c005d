// One 40 x 40 sprite of the board drawn through its mask (AND, then OR) onto a
// 760 x 600 back buffer, against a memcpy of the same forty rows of 40 pixels
// in the same run; and the same sprite through the toolkit's own raster
// operations, to compare with the library path. The run ends with the ratios
// of the mean times per drawing.

#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <map>
#include <string>

#include "platform/bitmap.h"
#include "platform/memory_dc.h"

namespace {

constexpr int Cell = 40;

// A sheet with a mask (black inside a disc) beside its picture (black outside).
struct TSprite {
    TSprite() : Sheet(2 * Cell, Cell), Back(760, 600)
    {
        for (int y = 0; y < Cell; ++y)
            for (int x = 0; x < Cell; ++x) {
                const bool in = (x - 20) * (x - 20) + (y - 20) * (y - 20) < 15 * 15;
                Sheet.SetPixel(x, y, in ? RGB(0, 0, 0) : RGB(255, 255, 255));
                Sheet.SetPixel(Cell + x, y, in ? RGB(40 + x * 4, 200 - y * 3, 90) : RGB(0, 0, 0));
            }
        Back.Image().fill(0xff5a6478u);
        SheetDC.SelectObject(Sheet);
        BackDC.SelectObject(Back);
    }
    TBitmap Sheet;
    TBitmap Back;
    TMemoryDC SheetDC;
    TMemoryDC BackDC;
};

TSprite* Sprite = nullptr;
constexpr int X = 333, Y = 241;  // a cell of the board, off any alignment

void RowCopy(benchmark::State& state)
{
    QImage& back = Sprite->Back.Image();
    const QImage& sheet = Sprite->Sheet.Image();
    for (auto _ : state) {
        auto* d = reinterpret_cast<std::uint32_t*>(back.bits());
        const auto* s = reinterpret_cast<const std::uint32_t*>(sheet.constBits()) + Cell;
        const std::ptrdiff_t dStride = back.bytesPerLine() / 4, sStride = sheet.bytesPerLine() / 4;
        for (int r = 0; r < Cell; ++r)
            std::memcpy(d + (Y + r) * dStride + X, s + r * sStride, Cell * sizeof(std::uint32_t));
        benchmark::ClobberMemory();
    }
}
BENCHMARK(RowCopy);

void MaskedSprite(benchmark::State& state)
{
    for (auto _ : state) {
        Sprite->BackDC.BitBlt(X, Y, Cell, Cell, Sprite->SheetDC, 0, 0, SRCAND);
        Sprite->BackDC.BitBlt(X, Y, Cell, Cell, Sprite->SheetDC, Cell, 0, SRCPAINT);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(MaskedSprite);

void MaskedSpriteToolkit(benchmark::State& state)
{
    QImage& back = Sprite->Back.Image();
    const QImage& sheet = Sprite->Sheet.Image();
    for (auto _ : state) {
        QPainter p(&back);
        p.setCompositionMode(QPainter::RasterOp_SourceAndDestination);
        p.drawImage(X, Y, sheet, 0, 0, Cell, Cell);
        p.setCompositionMode(QPainter::RasterOp_SourceOrDestination);
        p.drawImage(X, Y, sheet, Cell, 0, Cell, Cell);
        p.end();
        benchmark::ClobberMemory();
    }
}
BENCHMARK(MaskedSpriteToolkit);

// The console report, keeping each benchmark's mean time for the ratios.
class TRatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs)
            if (run.iterations > 0)
                Nanos[run.benchmark_name()] = run.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> Nanos;
};

}  // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    TSprite sprite;
    Sprite = &sprite;
    TRatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const auto copy = reporter.Nanos.find("RowCopy");
    if (copy != reporter.Nanos.end() && copy->second > 0)
        for (const char* name : {"MaskedSprite", "MaskedSpriteToolkit"})
            if (const auto it = reporter.Nanos.find(name); it != reporter.Nanos.end())
                std::printf("%s / RowCopy: %.2f\n", name, it->second / copy->second);
    Sprite = nullptr;
    benchmark::Shutdown();
    return 0;
}
