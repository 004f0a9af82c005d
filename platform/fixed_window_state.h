#pragma once

// Top-level windows of the game have one size: the frame and the dialogs are
// laid out for it. Their hints offer no maximize, full screen or resize, but a
// window manager may still apply such a state (some offer full screen to any
// window); this puts the window back in its normal state, and so at its size
// and place. A window without a minimize button comes back from a minimized
// state the same way. Internal to platform/.

#include <QObject>

class QWidget;

class TFixedWindowState : public QObject {
public:
    // Undoes a maximized or full-screen state of the top-level window (and a
    // minimized one, when it has no minimize button and the window it belongs
    // to is not minimized), once the event that reported it has been handled.
    static void Restore(QWidget* window);

    // Watches a window that is not one of ours (a message box) the same way.
    explicit TFixedWindowState(QWidget* window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
