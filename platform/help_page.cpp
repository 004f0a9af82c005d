/*
 * Local pages, pictures and style sheets all load through one size-bounded read, except the page
 * last given to Preload, which comes from memory if Preload precedes setSource or reload.
 */
#include "platform/help_page.h"

#include <string>

#include <QFile>
#include <QTextDocument>

#include "platform/regular_file.h"

THelpPage::THelpPage(QWidget* parent) : QTextBrowser(parent) {}

bool THelpPage::ReadFile(const QString& path, QByteArray& bytes)
{
    // One byte past the bound tells a file at the bound from a larger one.
    std::string read;
    if (ReadRegularFile(QFile::encodeName(path).constData(), MaxFileSize + 1, read) != TReadResult::Read ||
        read.size() > MaxFileSize)
        return false;
    bytes = QByteArray(read.data(), static_cast<qsizetype>(read.size()));
    return true;
}

void THelpPage::Preload(const QUrl& file, QByteArray bytes)
{
    // loadResource drops the fragment too, so page.html#context-5 still matches page.html.
    PreloadedFile = file.adjusted(QUrl::RemoveFragment);
    Preloaded = std::move(bytes);
}

QVariant THelpPage::loadResource(int type, const QUrl& name)
{
    // Without a valid base URL in the document, relative names resolve against the page's source.
    const QUrl base = document()->baseUrl().isValid() ? document()->baseUrl() : source();
    QUrl url = name.isRelative() ? base.resolved(name) : name;
    if (!url.isLocalFile())
        return QTextBrowser::loadResource(type, name);
    url = url.adjusted(QUrl::RemoveFragment);
    // These bytes stay until the next Preload, so a reload alone shows no change on disk.
    if (url == PreloadedFile)
        return Preloaded;
    QByteArray bytes;
    if (!ReadFile(url.toLocalFile(), bytes))
        return QVariant();
    return bytes;
}
