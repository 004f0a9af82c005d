#include "platform/button.h"

#include <QPainter>
#include <QPushButton>
#include <QRegularExpression>
#include <QStringList>
#include <QStyleOptionButton>

#include "platform/window_impl.h"

namespace {

// The lines of a multi-line button: a run of two or more blanks ends a line
// (a template lays out a button's lines so: "   言語の   選択" is two lines),
// and the blanks around a line are not shown, so each line stands centred.
// A line too long for the button still wraps between its words.
QString LaidOutLines(const QString& text)
{
    QStringList lines;
    for (const QString& part : text.split(QRegularExpression(QStringLiteral(" {2,}")), Qt::SkipEmptyParts))
        if (const QString line = part.trimmed(); !line.isEmpty())
            lines.append(line);
    return lines.join(QLatin1Char('\n'));
}

// A push button; BS_MULTILINE wraps its text over the lines it needs.
class TPushButtonWidget : public QPushButton {
public:
    TPushButtonWidget(QWidget* parent, bool multiline) : QPushButton(parent), Multiline(multiline) {}

protected:
    void paintEvent(QPaintEvent* event) override
    {
        if (!Multiline) {
            QPushButton::paintEvent(event);
            return;
        }
        QPainter p(this);
        QStyleOptionButton option;
        initStyleOption(&option);
        option.text.clear();
        style()->drawControl(QStyle::CE_PushButton, &option, &p, this);
        const QRect area = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
        p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
        p.drawText(area, Qt::AlignCenter | Qt::TextWordWrap | Qt::TextShowMnemonic, LaidOutLines(text()));
    }

private:
    bool Multiline;
};

}  // namespace

TButton::TButton(TWindow* parent, int id, const char* text, int x, int y, int w, int h, bool isDefault,
                 TModule* module)
    : TControl(parent, id, text, x, y, w, h, module)
{
    Attr.Style |= WS_TABSTOP | (isDefault ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON);
}

TButton::TButton(TWindow* parent, int resourceId, TModule* module) : TControl(parent, resourceId, module) {}

QWidget* TButton::CreateWidget(QWidget* parentWidget)
{
    auto* w = new TPushButtonWidget(parentWidget, (Attr.Style & BS_MULTILINE) != 0);
    w->setText(QString::fromUtf8(GetWindowTextString()));
    w->setFocusPolicy(Qt::StrongFocus);
    w->setAutoDefault(false);
    w->setDefault((Attr.Style & BS_TYPEMASK) == BS_DEFPUSHBUTTON);
    const HWND handle = GetHandle();
    QObject::connect(w, &QPushButton::clicked, w, [handle] {
        if (auto* button = dynamic_cast<TButton*>(TWindow::FromHandle(handle)))
            if (TWindow* parent = button->GetParent())
                parent->SendMessage(WM_COMMAND, MAKEWPARAM(static_cast<unsigned>(button->GetId()), BN_CLICKED),
                                    reinterpret_cast<LPARAM>(handle));
    });
    return w;
}

void TButton::Click()
{
    if (auto* w = qobject_cast<QPushButton*>(GetWidget()))
        w->click();
    else
        NotifyParent(BN_CLICKED);
}

LRESULT TButton::DefWindowProc(UINT msg, WPARAM wParam, LPARAM lParam)
{
    switch (msg) {
    case WM_SETTEXT:
        if (auto* w = qobject_cast<QPushButton*>(GetWidget()))
            w->setText(QString::fromUtf8(GetWindowTextString()));
        return 1;
    case WM_GETDLGCODE:
        return DLGC_BUTTON |
               ((Attr.Style & BS_TYPEMASK) == BS_DEFPUSHBUTTON ? DLGC_DEFPUSHBUTTON : DLGC_UNDEFPUSHBUTTON);
    case WM_KEYDOWN:
    case WM_KEYUP:
        return 1;  // the button's own keys (Space clicks it)
    default:
        return TControl::DefWindowProc(msg, wParam, lParam);
    }
}
