// Makes every picture, cursor, icon and sound of the game into one folder, at
// build time. Usage: quorvane_art_generator <output folder> [icon size...]
// The desktop's icon is drawn at each size given (the build lists them once).
#include "resources/art/generator/bmp_file.h"
#include "resources/art/generator/cursor_painter.h"
#include "resources/art/generator/dispatch_sheet.h"
#include "resources/art/generator/flag_painter.h"
#include "resources/art/generator/game_area_sheet.h"
#include "resources/art/generator/icon_painter.h"
#include "resources/art/generator/logo_painter.h"
#include "resources/art/generator/palette_quantizer.h"
#include "resources/art/generator/sound_book.h"
#include "resources/art/generator/splash_painter.h"
#include "resources/art/generator/trio_painter.h"
#include "resources/art/generator/wave_file.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

bool Report(bool ok, const QString& path)
{
    if (!ok)
        std::fprintf(stderr, "quorvane_art_generator: cannot write %s\n", qPrintable(path));
    return ok;
}

}  // namespace

int main(int argc, char** argv)
{
    bool understood = argc >= 2;
    std::vector<int> iconSizes;
    for (int i = 2; i < argc; ++i) {
        char* end = nullptr;
        const long size = std::strtol(argv[i], &end, 10);
        understood = understood && *end == '\0' && size >= 1 && size <= 1024;
        iconSizes.push_back(static_cast<int>(size));
    }
    if (!understood) {
        std::fprintf(stderr, "usage: quorvane_art_generator <output folder> [icon size 1 to 1024...]\n");
        return 2;
    }
    // Text is drawn with the system's fonts, which needs a GUI application, but
    // never a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    const QDir out(QString::fromLocal8Bit(argv[1]));
    if (!QDir().mkpath(out.path())) {
        std::fprintf(stderr, "quorvane_art_generator: cannot create %s\n", argv[1]);
        return 1;
    }
    auto path = [&out](const char* name) { return out.filePath(QString::fromLatin1(name)); };

    // Every picture twice: as the game has always had it, and at 2x from the same
    // geometry for screens of twice the density ("<NAME>@2x"). The 2x pictures are
    // true colour: their finer shading has more colours than a palette keeps exactly.
    bool ok = true;
    auto write24 = [&](const QImage& image, const char* name) { ok &= Report(TBmpFile::Write24(image, path(name)), path(name)); };
    auto write8 = [&](const QImage& image, const char* name) {
        ok &= Report(TBmpFile::Write8(TPaletteQuantizer::ToIndexed8(image), path(name)), path(name));
    };
    auto writePng = [&](const QImage& image, const char* name) { ok &= Report(image.save(path(name), "PNG"), path(name)); };

    const QImage gameArea = TGameAreaSheet::Paint();
    write8(gameArea, "IDBMP_GAMEAREA_PICTURES.bmp");
    write24(TDispatchSheet::Paint(), "IDBMP_DISPATCH_PICTURES.bmp");
    write24(TSplashPainter::Paint(gameArea.copy(0, 40, 40, 40)), "IDBMP_SPLASH.bmp");
    write24(TLogoPainter::Paint(), "IDBMP_LOGO.bmp");
    write8(TTrioPainter::Paint(), "IDBMP_LUMO_TRIO.bmp");
    write24(TFlagPainter::England(), "IDBMP_ENGLAND.bmp");
    write24(TFlagPainter::France(), "IDBMP_FRANCE.bmp");
    write24(TFlagPainter::Nihon(), "IDBMP_NIHON.bmp");
    writePng(TCursorPainter::Paint(), "IDCUR_LUMOCURSOR.png");
    writePng(TIconPainter::Paint(), "IDICO_LUMOMENU.png");

    const QImage gameArea2x = TGameAreaSheet::Paint(2);
    QImage cell2x = gameArea2x.copy(0, 80, 80, 80);
    cell2x.setDevicePixelRatio(2);
    write24(gameArea2x, "IDBMP_GAMEAREA_PICTURES@2x.bmp");
    write24(TDispatchSheet::Paint(2), "IDBMP_DISPATCH_PICTURES@2x.bmp");
    write24(TSplashPainter::Paint(cell2x, 2), "IDBMP_SPLASH@2x.bmp");
    write24(TLogoPainter::Paint(2), "IDBMP_LOGO@2x.bmp");
    write24(TTrioPainter::Paint(2), "IDBMP_LUMO_TRIO@2x.bmp");
    write24(TFlagPainter::England(2), "IDBMP_ENGLAND@2x.bmp");
    write24(TFlagPainter::France(2), "IDBMP_FRANCE@2x.bmp");
    write24(TFlagPainter::Nihon(2), "IDBMP_NIHON@2x.bmp");
    writePng(TCursorPainter::Paint(2), "IDCUR_LUMOCURSOR@2x.png");
    writePng(TIconPainter::Paint(2), "IDICO_LUMOMENU@2x.png");

    // The desktop's icons are installed, not embedded, so they keep to a folder
    // of their own.
    const QDir icons(out.filePath(QStringLiteral("icons")));
    if (!QDir().mkpath(icons.path())) {
        std::fprintf(stderr, "quorvane_art_generator: cannot create %s\n", qPrintable(icons.path()));
        return 1;
    }
    for (int size : iconSizes) {
        const QString file = icons.filePath(QStringLiteral("quorvane_%1.png").arg(size));
        ok &= Report(TIconPainter::PaintAt(size).save(file, "PNG"), file);
    }
    for (const TSoundBook::TSound& sound : TSoundBook::All()) {
        const QString file = out.filePath(sound.Name + QStringLiteral(".wav"));
        ok &= Report(TWaveFile::Write(sound.Samples, file), file);
    }
    return ok ? 0 : 1;
}
