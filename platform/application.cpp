#include "platform/application.h"

#include <QApplication>
#include <QEventLoop>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "platform/decorated_frame.h"
#include "platform/first_frame.h"
#include "platform/layer_start.h"
#include "platform/sound.h"
#include "platform/window.h"

class TApplicationImpl {
public:
    TWindow* MainWindow = nullptr;
    bool OwnsToolkit = false;
    bool Running = false;
    bool QuitAsked = false;
    int ExitCode = 0;
};

namespace {

TApplication* CurrentApp = nullptr;
int Argc = 0;
char** Argv = nullptr;
std::string DesktopFileName;

bool IsSet(const char* name)
{
    const char* value = std::getenv(name);
    return value && *value;
}

// While the toolkit starts, its messages are held back: when no platform can
// start it only aborts, after a screenful about plugins. The player gets one
// line with the reason instead (the first message, such as "could not connect
// to display :1"), and exit status 1. After a good start the messages held
// back are passed on as they came.
QtMessageHandler PreviousHandler = nullptr;
std::vector<std::pair<QtMsgType, QString>> HeldMessages;

void StartMessageHandler(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type != QtFatalMsg) {
        HeldMessages.emplace_back(type, message);
        return;
    }
    const char* name = Argv && Argv[0] ? std::strrchr(Argv[0], '/') : nullptr;
    name = name ? name + 1 : Argv && Argv[0] ? Argv[0] : "quorvane";
    const std::string reason =
        HeldMessages.empty() ? "the window system did not start" : HeldMessages.front().second.toStdString();
    std::fprintf(stderr, "%s: no display to show the game on (%s)\n", name, reason.c_str());
    std::fflush(stderr);
    std::_Exit(1);
}

void StartToolkit()
{
    PreviousHandler = qInstallMessageHandler(StartMessageHandler);
    new QApplication(Argc, Argv);
    qInstallMessageHandler(PreviousHandler);
    for (const auto& [type, message] : HeldMessages)
        if (PreviousHandler)
            PreviousHandler(type, QMessageLogContext(), message);
    HeldMessages.clear();
}

}  // namespace

void TApplication::SetDesktopFileName(const char* id) { DesktopFileName = id ? id : ""; }

bool TApplication::HasDisplay() { return IsSet("QT_QPA_PLATFORM") || IsSet("DISPLAY") || IsSet("WAYLAND_DISPLAY"); }

void TApplication::SetArguments(int argc, char** argv)
{
    Argc = argc;
    Argv = argv;
}

TApplication* TApplication::Current() { return CurrentApp; }

TApplication::TApplication(const char* name) : nCmdShow(SW_SHOW), Impl(std::make_unique<TApplicationImpl>())
{
    (void)name;
    CurrentApp = this;
    if (!QApplication::instance() && Argv) {
        // The game places its window, warps the pointer and reads X key codes:
        // on a desktop that offers X (also through XWayland) it runs on X.
        if (!std::getenv("QT_QPA_PLATFORM") && std::getenv("DISPLAY"))
            setenv("QT_QPA_PLATFORM", "xcb", 1);
        // Sharp pixel art on high-DPI screens: whole scale factors only.
        QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::Round);
        if (!DesktopFileName.empty())
            QGuiApplication::setDesktopFileName(QString::fromStdString(DesktopFileName));
        StartToolkit();
        Impl->OwnsToolkit = true;
    }
    EnsureLayerStarted();
}

TApplication::~TApplication()
{
    TWindow* main = Impl->MainWindow;
    // Cleared before the delete, so GetMainWindow answers null while the window is being
    // destroyed.
    Impl->MainWindow = nullptr;
    delete main;
    // Widgets of destroyed windows wait for the loop to delete them.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    if (CurrentApp == this)
        CurrentApp = nullptr;
    if (Impl->OwnsToolkit)
        delete QCoreApplication::instance();
}

void TApplication::InitMainWindow()
{
    SetMainWindow(new TDecoratedFrame(nullptr, nullptr, new TWindow(nullptr)));
}

TWindow* TApplication::SetMainWindow(TWindow* window)
{
    TWindow* old = Impl->MainWindow;
    Impl->MainWindow = window;
    return old;
}

TWindow* TApplication::GetMainWindow() const { return Impl->MainWindow; }

void TApplication::Quit(int exitCode)
{
    Impl->QuitAsked = true;
    Impl->ExitCode = exitCode;
    // exit() has no effect on a loop that is not running, so an earlier call is only recorded for
    // Run to find.
    if (Impl->Running)
        QCoreApplication::exit(exitCode);
}

int TApplication::Run()
{
    if (!EnsureLayerStarted())
        return 1;
    Impl->QuitAsked = false;
    InitMainWindow();
    TWindow* main = Impl->MainWindow;
    if (!main || Impl->QuitAsked)
        return Impl->ExitCode;
    if (!main->Create())
        return 1;
    main->Show(nCmdShow);
    if (Impl->QuitAsked || !main->IsWindow())
        return Impl->ExitCode;
    // Sound is loaded only once the player sees the game, never before.
    CallAfterFirstFrame(main->GetWidget(), &PrepareSoundDevice);
    Impl->Running = true;
    const int code = QApplication::exec();
    Impl->Running = false;
    return code;
}
