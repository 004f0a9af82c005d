/*
 * Puts a Qt text widget behind an edit control and keeps the control's Title in step with it.
 * Typing goes from the widget's textChanged signal to TEditWidget::Typed, which stores the text as
 * UTF-8 and sends the parent EN_CHANGE. Text set by the program goes the other way, through
 * WM_SETTEXT, with the widget's signals blocked so that it does not come back as typing.
 */
#include "platform/edit.h"

#include <QLineEdit>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>
#include <QValidator>

#include "platform/utf8_text.h"
#include "platform/window_impl.h"

namespace {

// Refuses input that would take the text beyond its limit in UTF-8 bytes.
class TByteLimit : public QValidator {
public:
    TByteLimit(QObject* parent, std::size_t maxBytes) : QValidator(parent), MaxBytes(maxBytes) {}
    // Invalid makes QLineEdit refuse the change. The size is taken after conversion to UTF-8, so
    // an accented letter such as é counts as two bytes.
    State validate(QString& input, int&) const override
    {
        return static_cast<std::size_t>(input.toUtf8().size()) <= MaxBytes ? Acceptable : Invalid;
    }
    std::size_t MaxBytes;
};

Qt::Alignment AlignmentOf(DWORD style)
{
    // Left is the case with neither bit set; a style with both bits also ends up left.
    const DWORD align = style & (ES_CENTER | ES_RIGHT);
    return align == ES_CENTER ? Qt::AlignHCenter : align == ES_RIGHT ? Qt::AlignRight : Qt::AlignLeft;
}

// Alignment belongs to each paragraph in a QTextEdit, so this runs after the text is filled in.
// Merging a format that holds only the alignment leaves the other paragraph settings alone.
void AlignAll(QTextEdit& edit, Qt::Alignment alignment)
{
    QTextCursor cursor(edit.document());
    cursor.select(QTextCursor::Document);
    QTextBlockFormat format;
    format.setAlignment(alignment);
    cursor.mergeBlockFormat(format);
}

}  // namespace

// Keeps the object's text up to date with what the player types.
class TEditWidget {
public:
    static void Typed(HWND handle, const QString& text)
    {
        auto* edit = dynamic_cast<TEdit*>(TWindow::FromHandle(handle));
        if (!edit)
            return;
        std::string utf8 = text.toStdString();
        // One byte is kept for the terminator: a limit of 11 cuts at 10.
        if (edit->TextLimit > 0)
            utf8.resize(Utf8CutLength(utf8, edit->TextLimit - 1));
        // QTextEdit also reports mere formatting changes; without this test the parent would get
        // EN_CHANGE for the same text.
        if (utf8 == edit->Title)
            return;
        // Stored before the parent is told, so its handler reads the new text. The edit is not
        // used after the send.
        edit->Title = utf8;
        if (TWindow* parent = edit->GetParent())
            parent->SendMessage(WM_COMMAND, MAKEWPARAM(static_cast<unsigned>(edit->GetId()), EN_CHANGE),
                                reinterpret_cast<LPARAM>(handle));
    }
};

TEdit::TEdit(TWindow* parent, int id, const char* text, int x, int y, int w, int h, UINT textLimit, bool multiline,
             TModule* module)
    : TControl(parent, id, text, x, y, w, h, module), TextLimit(textLimit)
{
    Attr.Style |= WS_TABSTOP | WS_BORDER | ES_LEFT | ES_AUTOHSCROLL | (multiline ? ES_MULTILINE : 0);
}

TEdit::TEdit(TWindow* parent, int resourceId, UINT textLimit, TModule* module)
    : TControl(parent, resourceId, module), TextLimit(textLimit)
{
}

QWidget* TEdit::CreateWidget(QWidget* parentWidget)
{
    // The signal handlers capture the handle, not this, and Typed looks the edit up again on each
    // change.
    const HWND handle = GetHandle();
    const QString text = QString::fromUtf8(GetWindowTextString());
    if (Attr.Style & ES_MULTILINE) {
        auto* w = new QTextEdit(parentWidget);
        w->setAcceptRichText(false);
        w->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        w->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        w->setReadOnly(Attr.Style & ES_READONLY);
        w->setFrameShape((Attr.Style & WS_BORDER) ? QFrame::StyledPanel : QFrame::NoFrame);
        w->document()->setDocumentMargin(2);
        w->setPlainText(text);
        AlignAll(*w, AlignmentOf(Attr.Style));
        w->setFocusPolicy(Qt::StrongFocus);
        // Connected only after the text and alignment are set, so filling the new widget does not
        // count as typing.
        QObject::connect(w, &QTextEdit::textChanged, w, [w, handle] { TEditWidget::Typed(handle, w->toPlainText()); });
        return w;
    }
    auto* w = new QLineEdit(parentWidget);
    w->setFrame((Attr.Style & WS_BORDER) != 0);
    w->setAlignment(AlignmentOf(Attr.Style) | Qt::AlignVCenter);
    w->setReadOnly(Attr.Style & ES_READONLY);
    w->setText(text);
    // A limit of 0 means no limit; the test also keeps the unsigned TextLimit - 1 from wrapping.
    // The line edit owns the validator.
    if (TextLimit > 0)
        w->setValidator(new TByteLimit(w, TextLimit - 1));
    w->setFocusPolicy(Qt::StrongFocus);
    QObject::connect(w, &QLineEdit::textChanged, w, [handle](const QString& t) { TEditWidget::Typed(handle, t); });
    return w;
}

LRESULT TEdit::DefWindowProc(UINT msg, WPARAM wParam, LPARAM lParam)
{
    switch (msg) {
    case WM_SETTEXT: {
        // The text comes from the control, not from lParam, so it must be stored before the
        // message gets here. With no widget yet, both casts give null and CreateWidget picks the
        // text up later.
        const QString text = QString::fromUtf8(GetWindowTextString());
        if (auto* line = qobject_cast<QLineEdit*>(GetWidget())) {
            const QSignalBlocker quiet(line);
            line->setText(text);
        } else if (auto* edit = qobject_cast<QTextEdit*>(GetWidget())) {
            const QSignalBlocker quiet(edit);
            edit->setPlainText(text);
            AlignAll(*edit, AlignmentOf(Attr.Style));
        }
        return 1;
    }
    case WM_GETDLGCODE:
        return DLGC_WANTCHARS | DLGC_HASSETSEL | DLGC_WANTARROWS;
    case WM_KEYDOWN:
    case WM_KEYUP:
        return 1;  // typing is the edit's own
    default:
        return TControl::DefWindowProc(msg, wParam, lParam);
    }
}
