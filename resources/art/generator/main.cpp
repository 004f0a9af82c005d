// Makes every picture, cursor, icon and sound of the game into one folder, at
// build time. Usage: quorvane_art_generator <output folder>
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
    if (argc != 2) {
        std::fprintf(stderr, "usage: quorvane_art_generator <output folder>\n");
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

    bool ok = true;
    const QImage gameArea = TGameAreaSheet::Paint();
    ok &= Report(TBmpFile::Write8(TPaletteQuantizer::ToIndexed8(gameArea), path("IDBMP_GAMEAREA_PICTURES.bmp")),
                 path("IDBMP_GAMEAREA_PICTURES.bmp"));
    ok &= Report(TBmpFile::Write24(TDispatchSheet::Paint(), path("IDBMP_DISPATCH_PICTURES.bmp")),
                 path("IDBMP_DISPATCH_PICTURES.bmp"));
    ok &= Report(TBmpFile::Write24(TSplashPainter::Paint(gameArea.copy(0, 40, 40, 40)), path("IDBMP_SPLASH.bmp")),
                 path("IDBMP_SPLASH.bmp"));
    ok &= Report(TBmpFile::Write24(TLogoPainter::Paint(), path("IDBMP_LOGO.bmp")), path("IDBMP_LOGO.bmp"));
    ok &= Report(TBmpFile::Write8(TPaletteQuantizer::ToIndexed8(TTrioPainter::Paint()), path("IDBMP_LUMO_TRIO.bmp")),
                 path("IDBMP_LUMO_TRIO.bmp"));
    ok &= Report(TBmpFile::Write24(TFlagPainter::England(), path("IDBMP_ENGLAND.bmp")), path("IDBMP_ENGLAND.bmp"));
    ok &= Report(TBmpFile::Write24(TFlagPainter::France(), path("IDBMP_FRANCE.bmp")), path("IDBMP_FRANCE.bmp"));
    ok &= Report(TBmpFile::Write24(TFlagPainter::Nihon(), path("IDBMP_NIHON.bmp")), path("IDBMP_NIHON.bmp"));
    ok &= Report(TCursorPainter::Paint().save(path("IDCUR_LUMOCURSOR.png"), "PNG"), path("IDCUR_LUMOCURSOR.png"));
    ok &= Report(TIconPainter::Paint().save(path("IDICO_LUMOMENU.png"), "PNG"), path("IDICO_LUMOMENU.png"));
    for (const TSoundBook::TSound& sound : TSoundBook::All()) {
        const QString file = out.filePath(sound.Name + QStringLiteral(".wav"));
        ok &= Report(TWaveFile::Write(sound.Samples, file), file);
    }
    return ok ? 0 : 1;
}
