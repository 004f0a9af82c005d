#pragma once

// The widget of a window that draws itself (TWindow, TDialog, the frame):
// shows the window's kept image and its border, and turns the toolkit's mouse
// and close events into window messages. Internal to platform/.

#include <QWidget>

#include <cstdint>

class THostWidget : public QWidget {
public:
    THostWidget(QWidget* parent, std::uintptr_t handle, Qt::WindowFlags flags = {});

    std::uintptr_t Handle;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool event(QEvent* event) override;
};
