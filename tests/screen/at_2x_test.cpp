// The board and the panel on a screen of twice the density (the suite sets
// QT_SCALE_FACTOR=2): the game draws in logical pixels as ever, and every device
// pixel of its back buffers is the 2x art's, region by region.

#include <QApplication>
#include <QCursor>
#include <QFile>
#include <QImage>
#include <QtGlobal>
#include <QMouseEvent>
#include <QPixmap>
#include <QTest>
#include <QWindow>
#include <QWidget>

#include "platform/cursor_pos.h"
#include "tests/screen/screen_fixture.h"

namespace {

// The whole suite runs as on a screen of twice the density: set before main
// makes the toolkit application.
[[maybe_unused]] const bool TwiceTheDensity = qputenv("QT_SCALE_FACTOR", "2");

QImage Art2x(const char* name)
{
    QFile file(QStringLiteral(":/res/") + QString::fromLatin1(name) + QStringLiteral("@2x"));
    QImage image;
    if (file.open(QIODevice::ReadOnly))
        image.loadFromData(file.readAll());
    return image.convertToFormat(QImage::Format_RGB32);
}

bool IsBlack(QRgb c) { return (c & 0xffffff) == 0; }

}  // namespace

class At2xTest : public ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        Board = Art2x("IDBMP_GAMEAREA_PICTURES");
        PanelArt = Art2x("IDBMP_DISPATCH_PICTURES");
        ASSERT_EQ(Board.size(), QSize(196, 640));
        ASSERT_EQ(PanelArt.size(), QSize(296, 496));
    }

    const QImage& BoardBack() { return Area().BackBufferBitmap->Image(); }
    const QImage& PanelBackImage() { return Panel().BackBuffer->GetBitmap()->Image(); }

    // The first device pixel of the logical rectangle (x, y, w, h) of image that
    // is not expected(dx, dy) (device pixels from the rectangle's corner), or "".
    static std::string Mismatch(const QImage& image, int x, int y, int w, int h,
                                const std::function<QRgb(int dx, int dy)>& expected)
    {
        for (int dy = 0; dy < 2 * h; ++dy)
            for (int dx = 0; dx < 2 * w; ++dx) {
                const QRgb shown = image.pixel(2 * x + dx, 2 * y + dy) & 0xffffff;
                const QRgb wanted = expected(dx, dy) & 0xffffff;
                if (shown != wanted) {
                    char text[120];
                    std::snprintf(text, sizeof text, "device pixel (%d,%d) shows %06x, expected %06x", dx, dy, shown,
                                  wanted);
                    return text;
                }
            }
        return "";
    }

    // The 2x art of a board cell's background at device (dx, dy) of the cell.
    QRgb CellArt(const TCellPos* pos, int dx, int dy) { return Board.pixel((pos->Cell->IsJunction() ? 80 : 0) + dx, 80 + dy); }

    QImage Board, PanelArt;
};

TEST_F(At2xTest, SheetsBackBuffersAndTheWindowImageAreHeldAtTwiceThePixels)
{
    ASSERT_EQ(Area().Pictures->Ratio(), 2);
    EXPECT_EQ(Area().Pictures->Width(), 98);
    EXPECT_EQ(Area().Pictures->Image().convertToFormat(QImage::Format_RGB32), Board);
    EXPECT_EQ(Panel().Pictures->Image().convertToFormat(QImage::Format_RGB32), PanelArt);
    EXPECT_EQ(Area().BackBufferBitmap->Ratio(), 2);
    EXPECT_EQ(BoardBack().size(), QSize(2 * (Area().Attr.W - 6), 2 * (Area().Attr.H - 6)));
    EXPECT_EQ(Panel().BackBuffer->GetBitmap()->Ratio(), 2);
    // The window's own image, which the game draws on through a client DC.
    TClientDC window(Area());
    EXPECT_EQ(window.GetSize(), TSize(Area().Attr.W - 6, Area().Attr.H - 6));
}

TEST_F(At2xTest, ACellWithLumosAndTheOwnersDotIsThe2xArtThroughIts2xMasks)
{
    ShowFixture(TwoSeats, 2);
    const TCellPos* pos = Pos(3, 2);
    TLumoCell* cell = pos->Cell;
    const int placeX[3] = {4, 28, 16}, placeY[3] = {4, 4, 28};
    bool dot = false;
    const auto expected = [&](int dx, int dy) {
        const int ox = dx - 34, oy = dy - 34;   // the dot at (17, 17)
        if (dot && ox >= 0 && ox < 14 && oy >= 0 && oy < 14 && IsBlack(Board.pixel(174 + ox, 72 + oy)))
            return Board.pixel(160 + ox, 72 + oy);
        for (int s = 0; s < 3; ++s) {
            const int lx = dx - 2 * placeX[s], ly = dy - 2 * placeY[s];
            const int seat = cell->Slots[s];
            if (seat >= 1 && lx >= 0 && lx < 18 && ly >= 0 && ly < 18 && IsBlack(Board.pixel(178 + lx, ly)))
                return Board.pixel(160 + lx, 18 * (seat - 1) + ly);
        }
        return CellArt(pos, dx, dy);
    };
    Area().SetCellSlots(cell, 1, 1);
    Area().SetCellSlots(cell, 2, 2);
    Area().SetCellSlots(cell, 1, 3);
    EXPECT_EQ(Mismatch(BoardBack(), pos->Left, pos->Top, 40, 40, expected), "");

    // Emptied, a slot gets its hole back, device pixel for device pixel.
    Area().SetCellSlots(cell, -1, 2);
    EXPECT_EQ(Mismatch(BoardBack(), pos->Left, pos->Top, 40, 40, expected), "");

    Area().SetCellSlots(cell, 1, 2);
    Area().SetCellSlots(cell, 5, 1);   // the owner is set: the dot
    ASSERT_EQ(cell->OwnerSet, 1);
    dot = true;
    EXPECT_EQ(Mismatch(BoardBack(), pos->Left, pos->Top, 40, 40, expected), "");
}

TEST_F(At2xTest, TheCursorOnAJunctionIsThe2xBlueCursorAndLeavesNoTraceWhenItMoves)
{
    ShowFixture(TwoSeats, 2);
    Panel().StartTurn();
    HoverCell(2, 2);
    const TCellPos* junction = Pos(2, 2);
    ASSERT_EQ(junction->Cell->Kind, 1);
    ASSERT_EQ(Area().CursorCell, junction->Cell);
    // No seat may choose a junction: the blue cursor at (0, 280), drawn through
    // the cursor mask over the junction picture, its corner pixels left alone.
    const auto withCursor = [&](int dx, int dy) {
        const bool corner = dy / 2 == 12 && (dx / 2 == 10 || dx / 2 == 30);
        if (!corner && IsBlack(Board.pixel(80 + dx, dy)))
            return Board.pixel(dx, 560 + dy);
        return CellArt(junction, dx, dy);
    };
    EXPECT_EQ(Mismatch(BoardBack(), junction->Left, junction->Top, 40, 40, withCursor), "");
    int cursorPixels = 0;
    for (int dy = 0; dy < 80; ++dy)
        for (int dx = 0; dx < 80; ++dx)
            cursorPixels += withCursor(dx, dy) != CellArt(junction, dx, dy);
    EXPECT_GT(cursorPixels, 200);

    HoverCell(3, 2);
    EXPECT_EQ(Mismatch(BoardBack(), junction->Left, junction->Top, 40, 40,
                       [&](int dx, int dy) { return CellArt(junction, dx, dy); }),
              "");
}

TEST_F(At2xTest, GaugesAndBarsAreThe2xArt)
{
    ShowFixture(TwoSeats, 2);
    Panel().StartTurn();
    Panel().Lumos[0] = 130;
    Panel().OwnerPoints[0] = 2;
    Panel().UpdateGauges();
    const int rows = Area().Rows;
    // Seat 1's gauge: 2 owner points, then 130 of the seat, in strips of 120 two
    // pixels wide from the bottom; the frame's own picture above them.
    for (int k = 0; k < 2; ++k) {
        const int x = 4 + 2 * k, top = 40 * rows - 21 - 119;
        const auto strip = [&](int dx, int dy) {
            const int j = 119 - dy / 2;   // height in the strip
            const int at = 120 * k + j;
            const int sheetRow = 2 * (247 - j) + dy % 2;
            if (at < 2)
                return PanelArt.pixel(180 + dx, sheetRow);
            if (at < 132)
                return PanelArt.pixel(164 + dx, sheetRow);
            return PanelArt.pixel(2 * (120 + x - 2) + dx, 2 * (124 + top - (40 * rows - 142)) + dy);
        };
        EXPECT_EQ(Mismatch(PanelBackImage(), x, top, 2, 120, strip), "") << "strip " << k;
    }
    // Seat 1 to move: its bar lit, seat 2's dim, each the bar's 2x picture.
    const int barY = 40 * rows - 15;
    EXPECT_EQ(Mismatch(PanelBackImage(), 4, barY, 24, 6, [&](int dx, int dy) { return PanelArt.pixel(184 + dx, 378 + dy); }),
              "");
    EXPECT_EQ(Mismatch(PanelBackImage(), 33, barY, 24, 6, [&](int dx, int dy) { return PanelArt.pixel(184 + dx, 342 + dy); }),
              "");
}

TEST_F(At2xTest, TheWindowShowsTheBackBuffersDevicePixelsOneForOne)
{
    Game.Frame->Show(SW_SHOW);
    ShowFixture(TwoSeats, 2);
    Panel().StartTurn();
    HoverCell(6, 1);
    Game.Pump(5);
    QWidget* widget = Area().GetWidget();
    const QImage shown = widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(shown.size(), widget->size() * 2);
    // The client area starts inside the three-pixel frame.
    for (int y = 0; y < 2 * 200; ++y)
        for (int x = 0; x < 2 * 280; ++x)
            ASSERT_EQ(shown.pixel(6 + x, 6 + y) & 0xffffff, BoardBack().pixel(x, y) & 0xffffff) << x << "," << y;
}

TEST_F(At2xTest, TheCellUnderTheMousesDevicePixelIsTheOneDrawnThere)
{
    Game.Frame->Show(SW_SHOW);
    ShowFixture(TwoSeats, 2);
    Panel().StartTurn();
    Game.Pump(5);
    QWidget* widget = Area().GetWidget();
    QWindow* window = widget->window()->windowHandle();
    ASSERT_NE(window, nullptr);
    // Through the window system, as the display reports a pointer: a device
    // position in the window, here in logical halves. The last device column
    // and row of cell (1, 2) lie at 39.5 and 79.5, inside the three-pixel frame.
    const QPointF client = QPointF(widget->mapTo(widget->window(), QPoint(3, 3)));
    struct Case {
        double x, y;
        int column, row;
    };
    for (const Case& c : {Case{39.5, 60.5, 1, 2}, Case{40.0, 60.5, 2, 2}, Case{20.5, 79.5, 1, 2}, Case{20.5, 80.0, 1, 3},
                          Case{79.5, 119.5, 2, 3}}) {
        const QPointF at = client + QPointF(c.x, c.y);
        qt_handleMouseEvent(window, at, window->mapToGlobal(at), Qt::NoButton, Qt::NoButton, QEvent::MouseMove,
                            Qt::NoModifier, 0);
        Game.Pump(3);
        EXPECT_EQ(Area().CursorCell, Pos(c.column, c.row)->Cell) << c.x << "," << c.y;
    }
}

TEST_F(At2xTest, MagnetMouseWarpsToTheCellCentreInLogicalPixels)
{
    Game.App.MagnetMouse = true;
    Game.Frame->Show(SW_SHOW);
    ShowFixture(TwoSeats, 2);
    Game.Pump(5);
    SetCursorPos(1, 1);
    Area().BeginTurn(1, 1);   // seat 1's start corner, (7, 1)
    TPoint centre(6 * 40 + 20, 20);
    Area().ClientToScreen(centre);
    TPoint pointer;
    ASSERT_TRUE(GetCursorPos(pointer));
    EXPECT_EQ(pointer, centre);
    Game.Pump(5);
    EXPECT_EQ(Area().CursorCell, Pos(7, 1)->Cell);
}

TEST_F(At2xTest, TheBoardsPointerIsThe2xPictureWithItsHotSpotStillAtTheTip)
{
    const QCursor cursor = Area().GetWidget()->cursor();
    EXPECT_EQ(cursor.pixmap().size(), QSize(64, 64));
    EXPECT_EQ(cursor.pixmap().devicePixelRatio(), 2.0);
    EXPECT_EQ(cursor.hotSpot(), QPoint(0, 0));
}
