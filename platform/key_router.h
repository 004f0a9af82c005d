#pragma once

// Keyboard handling for every window of the layer, as one event filter on the
// application: a key press becomes WM_KEYDOWN with its virtual-key code for
// the focused window, after the dialog-style check (WM_GETDLGCODE; Tab,
// Enter, Escape) of dialogs and of frames with EnableKBHandler. Qt would
// otherwise spend Tab on its own focus chain. Internal to platform/.

#include <QObject>

class QKeyEvent;
class QWidget;
class TWindow;

class TKeyRouter : public QObject {
public:
    static void Install();

    // The virtual-key code of a toolkit key event.
    static int VirtualKey(const QKeyEvent& event);
    // The focus moves to the next (or previous) tab stop of the dialog host.
    static void MoveFocus(TWindow& host, bool backwards);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool KeyPress(QWidget* receiver, QKeyEvent& event);
    bool KeyRelease(QWidget* receiver, QKeyEvent& event);
};
