#include "platform/combo_box.h"

#include <QComboBox>
#include <QFontMetrics>

#include "platform/utf8_text.h"
#include "platform/window_impl.h"

// A drop-down list that tells its parent what the player does with it. The
// program's own changes are made with the signals blocked, so they notify nothing.
class TComboBoxWidget : public QComboBox {
public:
    TComboBoxWidget(QWidget* parent, HWND handle) : QComboBox(parent), Handle(handle)
    {
        connect(this, &QComboBox::currentIndexChanged, this, [this] { Notify(CBN_SELCHANGE); });
        connect(this, &QComboBox::activated, this, [this] { Notify(CBN_SELENDOK); });
    }

    void showPopup() override
    {
        // The parent may fill the list now, before it opens.
        Notify(CBN_DROPDOWN);
        if (TWindow::FromHandle(Handle))
            QComboBox::showPopup();
    }

private:
    void Notify(UINT code)
    {
        if (TWindow* box = TWindow::FromHandle(Handle))
            if (TWindow* parent = box->GetParent())
                parent->SendMessage(WM_COMMAND, MAKEWPARAM(static_cast<unsigned>(box->GetId()), code),
                                    reinterpret_cast<LPARAM>(Handle));
    }

    HWND Handle;
};

namespace {

QComboBox* Box(const TComboBox& c) { return qobject_cast<QComboBox*>(c.GetWidget()); }

}  // namespace

TComboBox::TComboBox(TWindow* parent, int id, int x, int y, int w, int h, DWORD style, UINT textLimit,
                     TModule* module)
    : TControl(parent, id, nullptr, x, y, w, h, module)
{
    (void)textLimit;
    Attr.Style |= style | WS_TABSTOP;
}

TComboBox::TComboBox(TWindow* parent, int resourceId, UINT textLimit, TModule* module)
    : TControl(parent, resourceId, module)
{
    (void)textLimit;
}

QWidget* TComboBox::CreateWidget(QWidget* parentWidget)
{
    auto* w = new TComboBoxWidget(parentWidget, GetHandle());
    w->setEditable(false);
    w->setFocusPolicy(Qt::StrongFocus);
    // The rectangle's height is the dropped-down height; the closed box is as
    // high as its font needs, the list shows as many items as fit in the rest.
    const QFontMetrics metrics(parentWidget ? parentWidget->font() : w->font());
    const int closed = metrics.height() + 8;
    const int listHeight = Attr.H - closed;
    w->setMaxVisibleItems(std::max(1, listHeight / std::max(1, metrics.height() + 2)));
    Attr.H = closed;
    return w;
}

int TComboBox::AddString(const char* text)
{
    QComboBox* box = Box(*this);
    if (!box)
        return CB_ERR;
    const QString item = QString::fromUtf8(text ? text : "");
    int index = box->count();
    if (Attr.Style & CBS_SORT) {
        // After the items that sort before or equal to it.
        index = 0;
        while (index < box->count() && QString::compare(box->itemText(index), item, Qt::CaseInsensitive) <= 0)
            ++index;
    }
    return InsertString(text, index);
}

int TComboBox::InsertString(const char* text, int index)
{
    QComboBox* box = Box(*this);
    if (!box)
        return CB_ERR;
    if (index < 0 || index > box->count())
        index = box->count();
    const QSignalBlocker quiet(box);
    const int selected = box->currentIndex();
    box->insertItem(index, QString::fromUtf8(text ? text : ""));
    // The toolkit selects the first item added to an empty list; a list box
    // of the old platform selects nothing by itself.
    if (selected < 0)
        box->setCurrentIndex(-1);
    return index;
}

void TComboBox::ClearList()
{
    if (QComboBox* box = Box(*this)) {
        const QSignalBlocker quiet(box);
        box->clear();
    }
}

int TComboBox::GetCount() const
{
    const QComboBox* box = Box(*this);
    return box ? box->count() : CB_ERR;
}

std::string TComboBox::GetString(int index) const
{
    const QComboBox* box = Box(*this);
    if (!box || index < 0 || index >= box->count())
        return std::string();
    return box->itemText(index).toStdString();
}

int TComboBox::GetText(char* buffer, int maxChars) const { return CopyUtf8(GetString(GetSelIndex()), buffer, maxChars); }

int TComboBox::GetSelIndex() const
{
    const QComboBox* box = Box(*this);
    return box ? box->currentIndex() : CB_ERR;
}

int TComboBox::SetSelIndex(int index)
{
    QComboBox* box = Box(*this);
    if (!box || index < -1 || index >= box->count())
        return CB_ERR;
    const QSignalBlocker quiet(box);
    box->setCurrentIndex(index);
    return index < 0 ? CB_ERR : index;
}

int TComboBox::FindString(const char* prefix, int startIndex) const
{
    const QComboBox* box = Box(*this);
    if (!box || box->count() == 0)
        return CB_ERR;
    const QString p = QString::fromUtf8(prefix ? prefix : "");
    const int n = box->count();
    const int first = (startIndex < -1 || startIndex >= n) ? 0 : startIndex + 1;
    for (int k = 0; k < n; ++k) {
        const int i = (first + k) % n;
        if (box->itemText(i).startsWith(p, Qt::CaseInsensitive))
            return i;
    }
    return CB_ERR;
}

int TComboBox::SetSelString(const char* prefix, int startIndex)
{
    const int index = FindString(prefix, startIndex);
    if (index == CB_ERR)
        return CB_ERR;
    return SetSelIndex(index);
}

LRESULT TComboBox::DefWindowProc(UINT msg, WPARAM wParam, LPARAM lParam)
{
    switch (msg) {
    case WM_GETDLGCODE:
        return DLGC_WANTARROWS | DLGC_WANTCHARS;
    case WM_KEYDOWN:
    case WM_KEYUP:
        return 1;  // the list's own keys
    default:
        return TControl::DefWindowProc(msg, wParam, lParam);
    }
}
