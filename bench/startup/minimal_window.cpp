// The yardstick of the start-up benchmark: the smallest Qt Widgets program
// that shows a window with a caption and a menu bar, as the game's main
// window has.
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle("Minimal window");
    window.menuBar()->addMenu("Game");
    window.menuBar()->addMenu("Help");
    window.setFixedSize(400, 300);
    window.show();
    return app.exec();
}
