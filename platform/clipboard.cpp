#include "platform/clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QString>

#include "platform/layer_start.h"

bool SetClipboardText(const std::string& text)
{
    if (!EnsureLayerStarted())
        return false;
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->setText(QString::fromStdString(text), QClipboard::Clipboard);
    // Middle-click pasting reads the selection, so a player who pastes that way
    // gets the same text.
    if (clipboard->supportsSelection())
        clipboard->setText(QString::fromStdString(text), QClipboard::Selection);
    return true;
}

std::string GetClipboardText()
{
    if (!EnsureLayerStarted())
        return {};
    return QGuiApplication::clipboard()->text(QClipboard::Clipboard).toStdString();
}
