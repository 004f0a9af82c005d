// The main of every suite: a display-less toolkit, no sound card, a settings
// folder of its own, message boxes recorded instead of shown.

#include <gtest/gtest.h>

#include <QApplication>
#include <QByteArray>
#include <QDir>
#include <QString>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/sound_sink.h"
#include "platform/system_metrics.h"
#include "tests/support/gui_helpers.h"
#include "tests/support/message_box_recorder.h"

namespace {

QtMessageHandler DefaultHandler = nullptr;

// The offscreen platform says, harmlessly, what it cannot do (for instance
// "This plugin does not support propagateSizeHints()"); everything else is
// printed as usual.
void FilterMessages(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtWarningMsg && message.contains(QStringLiteral("This plugin does not support")))
        return;
    if (DefaultHandler)
        DefaultHandler(type, context, message);
}

std::string MakeTempDir(const char* pattern)
{
    std::string path = (std::filesystem::temp_directory_path() / pattern).string();
    if (!mkdtemp(path.data())) {
        std::perror("mkdtemp");
        std::exit(2);
    }
    // mkdtemp makes it 0700, as a runtime folder must be.
    return path;
}

// Before each test: message boxes recorded afresh, sounds recorded afresh,
// the real screen metrics.
class TFreshTest : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override
    {
        testsupport::RecordMessageBoxes();
        testsupport::ClearMessageBoxes();
        InstallRecordingSoundSink();
        ClearSystemMetricOverrides();
    }
    void OnTestEnd(const ::testing::TestInfo&) override { testsupport::PumpEvents(); }
};

}  // namespace

int main(int argc, char** argv)
{
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    const std::string runtimeDir = MakeTempDir("quorvane-runtime-XXXXXX");
    const std::string configDir = MakeTempDir("quorvane-config-XXXXXX");
    setenv("XDG_RUNTIME_DIR", runtimeDir.c_str(), 1);
    setenv("XDG_CONFIG_HOME", configDir.c_str(), 1);

    DefaultHandler = qInstallMessageHandler(FilterMessages);
    int result = 0;
    {
        QApplication app(argc, argv);
        InstallRecordingSoundSink();
        testsupport::RecordMessageBoxes();
        ::testing::InitGoogleTest(&argc, argv);
        ::testing::UnitTest::GetInstance()->listeners().Append(new TFreshTest);
        result = RUN_ALL_TESTS();
        testsupport::PumpEvents();
        SetMessageBoxHook(nullptr);
    }
    std::error_code ignored;
    std::filesystem::remove_all(runtimeDir, ignored);
    std::filesystem::remove_all(configDir, ignored);
    return result;
}

// LeakSanitizer's built-in suppressions for the suites. fontconfig keeps the
// fallback-font caches it builds (for Japanese text, say) until the process
// ends and never frees them: the library's design, not a leak of ours. Defined
// here, beside main, so that every suite links it.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig.so\n";
}
