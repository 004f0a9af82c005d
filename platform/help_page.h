#pragma once

#include <cstddef>

#include <QByteArray>
#include <QTextBrowser>
#include <QUrl>
#include <QVariant>

// The help viewer's page view. Every file it shows or takes a picture or a
// style sheet from is read like the game's other files: a regular file only,
// and never more than a bound that our help files fit many times over, so an
// oversized or endless file is turned away at once instead of being laid out
// for minutes (or crashing the layout).
class THelpPage : public QTextBrowser {
public:
    // Our help files are some 20 KB.
    static constexpr std::size_t MaxFileSize = std::size_t{2} << 20;

    explicit THelpPage(QWidget* parent);

    // Reads the local file path; false when it is missing, not a regular file,
    // unreadable or larger than MaxFileSize.
    static bool ReadFile(const QString& path, QByteArray& bytes);

    // The bytes of file as the viewer has just read them: the page is laid out
    // from these, so what was checked is what shows.
    void Preload(const QUrl& file, QByteArray bytes);

    QVariant loadResource(int type, const QUrl& name) override;

private:
    QUrl PreloadedFile;
    QByteArray Preloaded;
};
