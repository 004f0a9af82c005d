#pragma once

// The layer's side of a TWindow: its widget, handle, children and kept image.
// Internal to platform/.

#include <QCursor>
#include <QPointer>
#include <QRect>
#include <QRegion>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/bitmap.h"
#include "platform/window.h"

class TWindowImpl {
public:
    TWindowImpl(TWindow* owner, TModule* module);

    static TWindow* Find(std::uintptr_t handle);
    static TWindow* Find(HWND handle) { return Find(reinterpret_cast<std::uintptr_t>(handle)); }
    // The window whose widget is w or holds w, within w's own top-level window.
    static TWindow* FromWidget(const QWidget* w);
    static TWindowImpl& Of(const TWindow& window) { return *window.Impl; }

    // A new handle (handles are never reused); the widget gets it as a property.
    void AllocateHandle();
    void Attach(QWidget* widget);
    void Unregister();
    // Makes child a child of parent (a frame adopts its client window).
    static void Adopt(TWindow& parent, TWindow& child);

    bool IsTopLevel() const;
    // The client area inside the widget: the widget less borders and menu bar.
    QRect ClientArea() const;
    // Border width drawn by the layer around the client area.
    int BorderWidth() const;
    // Places the widget as Attr says.
    void ApplyGeometry();
    // The kept image of a window that is drawn on (null for controls).
    TBitmap* Surface() const { return KeptImage.get(); }
    void MakeSurface();
    // Notes a changed part of the kept image (client coordinates); it goes on
    // screen at the next pause (platform/screen_flush.h).
    void MarkChanged(const TRect& clientRect);
    // Paints a part of the widget: the border and the kept image; calls the
    // window's Paint where the image is not up to date.
    void PaintWidget(QWidget* widget, const QRegion& updateRegion);
    // Sends a mouse message for a widget point.
    void MouseMessage(UINT msg, const QPoint& widgetPoint, Qt::MouseButtons buttons, Qt::KeyboardModifiers mods);
    // Applies a focus that was asked for before the top-level window showed.
    void ApplyPendingFocus();

    TWindow* Owner;
    TModule* Module;
    std::vector<TWindow*> Children;
    QPointer<QWidget> Widget;
    std::uintptr_t Handle = 0;
    std::unique_ptr<TBitmap> KeptImage;
    // Widget coordinates: the rectangles drawn and not yet flushed; being
    // flushed now (the kept image is up to date there, so Paint is not called
    // for it).
    std::vector<QRect> Drawn;
    QRegion BeingFlushed;
    // The union of Drawn, emptied: merged pairwise, since one union after
    // another with a region grown over a frame costs more than the drawing.
    QRegion TakeDrawn();
    bool NeverPainted = true;
    bool EraseNext = false;
    bool KBHandler = false;
    std::optional<QCursor> Cursor;
    std::uintptr_t PendingFocus = 0;
    int MenuHeight = 0;  // a frame's menu bar, above the client area
    bool InPaint = false;
    bool IsFrame = false;    // a TDecoratedFrame: the window manager draws its border
    bool IsControl = false;  // a control: its widget draws itself, no kept image
    // Hooks of the frame: after its geometry changed, when it is activated.
    std::function<void()> AfterGeometry;
    std::function<void()> OnActivate;

    // Set while the layer repaints whole windows from what they already hold,
    // so that Paint is called only for windows never painted.
    static bool Flushing;
};
