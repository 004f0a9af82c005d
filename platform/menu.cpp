/*
 * Keeps menus as plain item lists and mirrors them into Qt menu bars. Edits go to the list first;
 * Changed then finds the recorded frames whose bar holds the edited menu at some depth, and ShowIn
 * rebuilds each such bar whole through Fill. A chosen command travels back as a posted WM_COMMAND.
 * Links between a menu and its drop-downs run both ways and own nothing, so the destructor undoes
 * both sides before it tells the frames that had the menu as their bar.
 */
#include "platform/menu.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include <algorithm>

#include "platform/decorated_frame.h"
#include "platform/menu_impl.h"
#include "platform/system_metrics.h"
#include "platform/win_messages.h"
#include "platform/window_impl.h"

namespace {

// Frames that show a menu bar.
std::vector<TDecoratedFrame*>& Showing()
{
    static std::vector<TDecoratedFrame*> frames;
    return frames;
}

// The target is a menu bar or a drop-down, so one of bar and drop is set and the other is null.
// Drop-downs are filled by recursion, which ends because AppendMenu lets no menu contain itself.
void Fill(QWidget* target, const TMenu& menu, std::uintptr_t frameHandle)
{
    auto* bar = qobject_cast<QMenuBar*>(target);
    auto* drop = qobject_cast<QMenu*>(target);
    for (const TMenu::TItem& item : menu.Items()) {
        const QString text = QString::fromUtf8(item.Text);
        if (item.Flags & MF_SEPARATOR) {
            if (bar)
                bar->addSeparator();
            else
                drop->addSeparator();
            continue;
        }
        if ((item.Flags & MF_POPUP) && item.Popup) {
            QMenu* sub = bar ? bar->addMenu(text) : drop->addMenu(text);
            Fill(sub, *item.Popup, frameHandle);
            sub->setEnabled(!(item.Flags & (MF_GRAYED | MF_DISABLED)));
            continue;
        }
        QAction* action = bar ? bar->addAction(text) : drop->addAction(text);
        action->setEnabled(!(item.Flags & (MF_GRAYED | MF_DISABLED)));
        if (item.Flags & MF_CHECKED) {
            action->setCheckable(true);
            action->setChecked(true);
        }
        const UINT id = item.Id;
        // Posted: the command runs once the menu has closed, as on the old platform.
        QObject::connect(action, &QAction::triggered, action, [frameHandle, id] {
            // The frame is looked up by handle when the command is chosen; if the handle no longer
            // finds a window, the command is dropped.
            if (TWindow* frame = TWindowImpl::Find(frameHandle))
                frame->PostMessage(WM_COMMAND, MAKEWPARAM(id, 0), 0);
        });
    }
}

}  // namespace

TMenuImpl::~TMenuImpl() = default;

void TMenuImpl::Show(TDecoratedFrame& frame)
{
    auto& frames = Showing();
    if (std::find(frames.begin(), frames.end(), &frame) == frames.end())
        frames.push_back(&frame);
}

void TMenuImpl::Unshow(TDecoratedFrame& frame) { std::erase(Showing(), &frame); }

bool TMenuImpl::Contains(const TMenu* menu) const
{
    if (menu == Self)
        return true;
    for (const TMenu::TItem& item : Items)
        if (item.Popup && item.Popup->GetImpl().Contains(menu))
            return true;
    return false;
}

void TMenuImpl::Changed()
{
    const std::vector<TDecoratedFrame*> frames = Showing();
    // The rebuild starts from the frame's own menu, not from Self, which may sit several levels
    // below the bar.
    for (TDecoratedFrame* frame : frames)
        if (frame->GetMenu() && frame->GetMenu()->GetImpl().Contains(Self))
            ShowIn(*frame, frame->GetMenu());
}

void TMenuImpl::ShowIn(TDecoratedFrame& frame, TMenu* bar)
{
    TWindowImpl& impl = TWindowImpl::Of(frame);
    QWidget* w = impl.Widget;
    if (!w)
        return;
    auto* qbar = w->findChild<QMenuBar*>(QString(), Qt::FindDirectChildrenOnly);
    if (!qbar)
        return;
    // The drop-downs of the old bar go with it (clear() only drops the actions).
    qDeleteAll(qbar->findChildren<QMenu*>(QString(), Qt::FindDirectChildrenOnly));
    qbar->clear();
    if (!bar) {
        qbar->hide();
        impl.MenuHeight = 0;
    } else {
        Fill(qbar, *bar, impl.Handle);
        impl.MenuHeight = GetSystemMetrics(SM_CYMENU);
        qbar->setFixedHeight(impl.MenuHeight);
        qbar->show();
    }
    impl.ApplyGeometry();
}

TMenu::TMenu() : Impl(std::make_unique<TMenuImpl>(this)) {}

TMenu::~TMenu()
{
    // Out of the menus that hold it, and out of the frames that show it.
    const std::vector<TMenu*> parents = Impl->Parents;
    for (TMenu* parent : parents) {
        // A parent holding this menu twice is listed twice: the first pass removes both items, the
        // second finds none. The items go before Changed, or the rebuild would show the dying menu
        // again.
        std::erase_if(parent->Impl->Items, [this](const TItem& item) { return item.Popup == this; });
        parent->Impl->Changed();
    }
    for (TItem& item : Impl->Items)
        if (item.Popup)
            std::erase(item.Popup->Impl->Parents, this);
    // A copy, so that the loop stays valid if MenuGone takes a frame off the list.
    const std::vector<TDecoratedFrame*> frames = Showing();
    for (TDecoratedFrame* frame : frames)
        if (frame->GetMenu() == this)
            frame->MenuGone(this);
}

bool TMenu::AppendMenu(UINT flags, UINT id, const char* text)
{
    if (flags & MF_POPUP)
        return false;  // a drop-down is appended with the TMenu& form
    TItem item;
    item.Flags = flags;
    item.Id = id;
    item.Text = text ? text : "";
    Impl->Items.push_back(item);
    Impl->Changed();
    return true;
}

bool TMenu::AppendMenu(UINT flags, TMenu& popup, const char* text)
{
    // Refuses a cycle, which would make Contains and Fill recurse without end. If A already holds
    // B, appending A to B finds B inside A and returns false.
    if (&popup == this || popup.Impl->Contains(this))
        return false;
    TItem item;
    item.Flags = flags | MF_POPUP;
    item.Text = text ? text : "";
    item.Popup = &popup;
    Impl->Items.push_back(item);
    popup.Impl->Parents.push_back(this);
    Impl->Changed();
    return true;
}

const std::vector<TMenu::TItem>& TMenu::Items() const { return Impl->Items; }

// Searches depth first and stops at the first command with the id. Graying an enabled command
// returns 0, and graying it again returns MF_GRAYED; neither is negative, so a caller one level up
// can tell a hit from -1.
int TMenu::EnableMenuItem(UINT id, UINT enable)
{
    for (TItem& item : Impl->Items) {
        if (item.Popup) {
            const int found = item.Popup->EnableMenuItem(id, enable);
            if (found >= 0)
                return found;
            continue;
        }
        if ((item.Flags & MF_SEPARATOR) || item.Id != id)
            continue;
        const int before = static_cast<int>(item.Flags & MF_GRAYED);
        item.Flags = (item.Flags & ~(MF_GRAYED | MF_DISABLED)) | (enable & MF_GRAYED);
        if (static_cast<UINT>(before) != (enable & MF_GRAYED))
            Impl->Changed();
        return before;
    }
    return -1;
}
