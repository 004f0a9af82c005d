#include "platform/help_viewer.h"

#include <algorithm>
#include <deque>

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QIcon>
#include <QPainter>
#include <QPalette>
#include <QPixmap>
#include <QPointer>
#include <QPolygonF>
#include <QScreen>
#include <QScrollBar>
#include <QShortcut>
#include <QStyle>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>
#include <QWidget>

#include "platform/help_page.h"
#include "platform/layer_start.h"

// The viewer's window: a row of buttons over the page. The buttons carry
// icons (arrows, a house for the start page) rather than words, since the
// viewer shows help in every language of the game.
struct THelpViewer::TView {
    QPointer<QWidget> Frame;
    THelpPage* Page = nullptr;
    QToolButton* BackButton = nullptr;
    QToolButton* ForwardButton = nullptr;
    QToolButton* ContentsButton = nullptr;
    QString Problem;  // the message shown in place of a page

    QUrl Start;  // the file the help command opened last: Contents shows its start

    // The pages shown, oldest first, with how far down each was read, and
    // where the page shown stands among them. Only the latest HistoryLength
    // are kept: a long session of reading must not grow without end.
    struct TVisit {
        QUrl Url;
        int Scroll = 0;
    };
    std::deque<TVisit> History;
    std::size_t Position = 0;
};

namespace {

QString PathOf(const std::string& file)
{
    QString path = QString::fromUtf8(file.c_str());
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return QDir::current().absoluteFilePath(path);
}

// A house: the style has no icon for a start page that reads as one.
QIcon HomeIcon(const QColor& color)
{
    QPixmap pixmap(40, 40);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(color);
    painter.drawPolygon(QPolygonF({{20, 4}, {37, 19}, {32, 19}, {32, 36}, {24, 36}, {24, 26}, {16, 26}, {16, 36},
                                   {8, 36}, {8, 19}, {3, 19}}));
    painter.end();
    pixmap.setDevicePixelRatio(2);
    return QIcon(pixmap);
}

// What the window manager's frame adds around a window: known for the viewer
// once it has been framed; before that, the game's own windows show it.
QMargins FrameMargins(const QWidget* viewer)
{
    QList<QWidget*> windows = QApplication::topLevelWidgets();
    windows.prepend(const_cast<QWidget*>(viewer));
    for (const QWidget* w : windows) {
        if (!w->isVisible())
            continue;
        const QRect outer = w->frameGeometry();
        const QRect inner = w->geometry();
        if (outer != inner)
            return QMargins(inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
                            outer.bottom() - inner.bottom());
    }
    return QMargins();
}

// The viewer opens wholly on the screen's available area: at twice the density
// a small screen holds less than its usual size, and a title bar above the
// screen could not be reached to move it. Its size is bounded by what the area
// leaves inside the frame; a window that would stand out of the area is moved
// back onto it, and the first one is centred.
void FitOnScreen(QWidget* frame, bool first)
{
    QScreen* screen = frame->screen() ? frame->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    const QMargins margins = FrameMargins(frame);
    frame->resize(frame->size().boundedTo(area.size().shrunkBy(margins)));
    QRect outer(frame->pos(), frame->size().grownBy(margins));
    if (first)
        outer.moveCenter(area.center());
    outer.moveLeft(std::clamp(outer.left(), area.left(), area.left() + area.width() - outer.width()));
    outer.moveTop(std::clamp(outer.top(), area.top(), area.top() + area.height() - outer.height()));
    frame->move(outer.topLeft());
}

// The window manager's frame is known only some time after the viewer shows,
// and it may differ from the game's own windows' (a resizable window has a
// handle at its bottom): when the frame the viewer really has is not the one
// it was fitted for, it is fitted again, once. A player who moves it keeps
// the frame, so nothing takes the window from the player.
class TFrameWatch : public QObject {
public:
    explicit TFrameWatch(QWidget* frame) : QObject(frame) { frame->installEventFilter(this); }
    QMargins Fitted;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Move && event->type() != QEvent::Resize)
            return false;
        auto* frame = static_cast<QWidget*>(watched);
        const QMargins margins = FrameMargins(frame);
        if (frame->isVisible() && margins != Fitted) {
            Fitted = margins;
            FitOnScreen(frame, false);
        }
        return false;
    }
};

QUrl WithoutFragment(QUrl url)
{
    url.setFragment(QString());
    return url;
}

}  // namespace

THelpViewer& THelpViewer::Instance()
{
    // Never destroyed: its window goes with the application (see View).
    static THelpViewer* viewer = new THelpViewer;
    return *viewer;
}

THelpViewer::THelpViewer() : Window(std::make_unique<TView>()) {}

THelpViewer::~THelpViewer() = default;

THelpViewer::TView& THelpViewer::View()
{
    TView& view = *Window;
    if (view.Frame)
        return view;

    auto* frame = new QWidget(nullptr, Qt::Window);
    frame->setAttribute(Qt::WA_DeleteOnClose, false);
    frame->setWindowTitle(QStringLiteral("Help"));
    auto* layout = new QVBoxLayout(frame);
    layout->setContentsMargins(4, 4, 4, 4);
    auto* buttons = new QHBoxLayout;
    auto makeButton = [frame, buttons](const QIcon& icon, const char* tip) {
        auto* button = new QToolButton(frame);
        button->setIcon(icon);
        button->setIconSize(QSize(20, 20));
        button->setToolTip(QString::fromUtf8(tip));
        button->setAutoRaise(true);
        buttons->addWidget(button);
        return button;
    };
    view.BackButton = makeButton(frame->style()->standardIcon(QStyle::SP_ArrowBack), "Back");
    view.ForwardButton = makeButton(frame->style()->standardIcon(QStyle::SP_ArrowForward), "Forward");
    // The start page is "home", as in a web browser.
    view.ContentsButton = makeButton(HomeIcon(frame->palette().color(QPalette::ButtonText)), "Contents");
    buttons->addStretch();
    layout->addLayout(buttons);

    view.Page = new THelpPage(frame);
    view.Page->setOpenLinks(false);  // links are ours to follow: other files open as HTML too
    layout->addWidget(view.Page);
    view.BackButton->setEnabled(false);
    view.ForwardButton->setEnabled(false);
    view.ContentsButton->setEnabled(false);

    THelpViewer* self = this;
    QObject::connect(view.BackButton, &QToolButton::clicked, frame, [self] { self->Back(); });
    QObject::connect(view.ForwardButton, &QToolButton::clicked, frame, [self] { self->Forward(); });
    QObject::connect(view.ContentsButton, &QToolButton::clicked, frame, [self] { self->Contents(); });
    // Escape and Ctrl+W close the window as its frame's button does: without
    // a window manager they are the only way. Ctrl+W is named, not taken
    // from the platform's bindings, which give it only under some desktops.
    for (const QKeySequence& keys : {QKeySequence(Qt::Key_Escape), QKeySequence(Qt::CTRL | Qt::Key_W)}) {
        auto* shortcut = new QShortcut(keys, frame);
        QObject::connect(shortcut, &QShortcut::activated, frame, [self] { self->Close(); });
    }
    QObject::connect(view.Page, &QTextBrowser::anchorClicked, frame,
                     [self](const QUrl& url) { self->FollowLink(url.toString().toStdString()); });
    QObject::connect(view.Page, &QTextBrowser::sourceChanged, frame, [&view] {
        QString title = view.Page->documentTitle();
        view.Frame->setWindowTitle(title.isEmpty() ? QFileInfo(view.Page->source().toLocalFile()).completeBaseName()
                                                   : title);
    });
    // The window must not outlive the application it belongs to.
    QObject::connect(qApp, &QCoreApplication::aboutToQuit, frame, &QObject::deleteLater);

    frame->resize(640, 560);
    FitOnScreen(frame, true);
    (new TFrameWatch(frame))->Fitted = FrameMargins(frame);
    view.Frame = frame;
    return view;
}

bool THelpViewer::Open(const std::string& file, const std::string& anchor)
{
    // The help command rereads the file, which may have changed since it was
    // last shown; Contents goes to the start of this file from now on.
    bool found = Visit(file, anchor, true);
    if (found) {
        Window->Start = WithoutFragment(Window->Page->source());
        Window->ContentsButton->setEnabled(true);
    }
    return found;
}

bool THelpViewer::Visit(const std::string& file, const std::string& anchor, bool reread)
{
    TView& view = View();
    if (!view.History.empty() && view.Problem.isEmpty())
        view.History[view.Position].Scroll = view.Page->verticalScrollBar()->value();
    const bool found = Show(file, anchor, reread);
    if (found) {
        // A new page ends the pages ahead of it, as in a web browser.
        if (!view.History.empty())
            view.History.erase(view.History.begin() + static_cast<std::ptrdiff_t>(view.Position) + 1,
                               view.History.end());
        view.History.push_back({view.Page->source(), 0});
        while (view.History.size() > HistoryLength)
            view.History.pop_front();
        view.Position = view.History.size() - 1;
    }
    ShowButtons();
    return found;
}

void THelpViewer::Revisit(std::size_t position)
{
    TView& view = View();
    if (view.Problem.isEmpty())
        view.History[view.Position].Scroll = view.Page->verticalScrollBar()->value();
    view.Position = position;
    const TView::TVisit visit = view.History[position];
    if (Show(visit.Url.toLocalFile().toStdString(), visit.Url.fragment().toStdString(), false)) {
        view.Page->verticalScrollBar()->setValue(visit.Scroll);
    } else {
        // The file has gone since it was shown: its place goes too, and the
        // message stands in front of the page before it.
        view.History.erase(view.History.begin() + static_cast<std::ptrdiff_t>(position));
        view.Position = position > 0 ? position - 1 : 0;
    }
    ShowButtons();
}

void THelpViewer::ShowButtons()
{
    TView& view = View();
    const bool page = view.Problem.isEmpty();
    view.BackButton->setEnabled(!view.History.empty() && (!page || view.Position > 0));
    view.ForwardButton->setEnabled(page && view.Position + 1 < view.History.size());
}

bool THelpViewer::Show(const std::string& file, const std::string& anchor, bool reread)
{
    TView& view = View();
    QFileInfo info(PathOf(file));
    QByteArray bytes;
    const bool found = THelpPage::ReadFile(info.absoluteFilePath(), bytes);
    if (found) {
        QUrl url = QUrl::fromLocalFile(info.absoluteFilePath());
        view.Page->Preload(url, std::move(bytes));
        // setSource on the file already loaded only scrolls: load it again
        // when it is to be reread or when a message stands in its place.
        if ((reread || !view.Problem.isEmpty()) && WithoutFragment(view.Page->source()) == url)
            view.Page->reload();
        view.Problem.clear();
        if (!anchor.empty())
            url.setFragment(QString::fromStdString(anchor));
        view.Page->setSource(url, QTextDocument::HtmlResource);
        // The viewer keeps its own, bounded history.
        view.Page->clearHistory();
    } else {
        QString shown = QString::fromUtf8(file.c_str()).replace(QLatin1Char('\\'), QLatin1Char('/'));
        view.Problem = QStringLiteral("The help file \u201C%1\u201D cannot be found or cannot be read.").arg(shown);
        view.Page->setHtml(QStringLiteral("<p>%1</p>").arg(view.Problem.toHtmlEscaped()));
        view.Frame->setWindowTitle(QStringLiteral("Help"));
    }
    // A viewer closed and opened again may find another screen, or itself
    // moved off this one.
    if (!view.Frame->isVisible())
        FitOnScreen(view.Frame, false);
    view.Frame->show();
    // Where the system frames a window at once, the first fit could not know
    // the frame yet.
    QScreen* screen = view.Frame->screen();
    if (screen && !screen->availableGeometry().contains(view.Frame->frameGeometry()))
        FitOnScreen(view.Frame, false);
    view.Frame->raise();
    view.Frame->activateWindow();
    return found;
}

void THelpViewer::Close()
{
    if (Window->Frame)
        Window->Frame->hide();
}

void THelpViewer::Back()
{
    TView& view = View();
    if (view.History.empty())
        return;
    // The message stands in front of the last page: going back shows that page again.
    if (!view.Problem.isEmpty())
        Revisit(view.Position);
    else if (view.Position > 0)
        Revisit(view.Position - 1);
}

void THelpViewer::Forward()
{
    TView& view = View();
    if (view.Problem.isEmpty() && view.Position + 1 < view.History.size())
        Revisit(view.Position + 1);
}

void THelpViewer::Contents()
{
    TView& view = View();
    if (view.Start.isValid())
        Visit(view.Start.toLocalFile().toStdString(), std::string(), false);
}

void THelpViewer::FollowLink(const std::string& href)
{
    TView& view = View();
    QUrl link(QString::fromStdString(href));
    QUrl base = view.Page->source().isValid() ? view.Page->source()
                                              : QUrl::fromLocalFile(QDir::currentPath() + QLatin1Char('/'));
    QUrl target = base.resolved(link);
    if (!target.isLocalFile()) {
        QDesktopServices::openUrl(target);  // a web or mail address in a page
        return;
    }
    Visit(target.toLocalFile().toStdString(), target.fragment().toStdString(), false);
}

bool THelpViewer::IsShown() const { return Window->Frame && Window->Frame->isVisible(); }

std::string THelpViewer::Title() const
{
    return Window->Frame ? Window->Frame->windowTitle().toStdString() : std::string();
}

std::string THelpViewer::CurrentFile() const
{
    if (!Window->Frame || !Window->Problem.isEmpty())
        return {};
    return Window->Page->source().toLocalFile().toStdString();
}

std::string THelpViewer::CurrentAnchor() const
{
    if (!Window->Frame || !Window->Problem.isEmpty())
        return {};
    return Window->Page->source().fragment().toStdString();
}

std::string THelpViewer::Message() const { return Window->Problem.toStdString(); }

std::string THelpViewer::PageText() const
{
    return Window->Frame ? Window->Page->toPlainText().toStdString() : std::string();
}

bool THelpViewer::CanGoBack() const { return Window->BackButton && Window->BackButton->isEnabled(); }

bool THelpViewer::CanGoForward() const { return Window->ForwardButton && Window->ForwardButton->isEnabled(); }

int THelpViewer::ScrollOffset() const { return Window->Frame ? Window->Page->verticalScrollBar()->value() : 0; }

int WinHelp(const void* /*owner*/, const char* helpFile, unsigned command, unsigned long data)
{
    // The viewer is a window of the game like any other, with its style, font
    // and colours, even when it is the first window a program opens.
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()) || !EnsureLayerStarted())
        return 0;
    switch (command) {
    case HELP_QUIT:
        THelpViewer::Instance().Close();
        return 1;
    case HELP_CONTENTS:
    case HELP_FINDER:
        if (!helpFile)
            return 0;
        THelpViewer::Instance().Open(helpFile, std::string());
        return 1;
    case HELP_CONTEXT:
        if (!helpFile)
            return 0;
        THelpViewer::Instance().Open(helpFile, "context-" + std::to_string(data));
        return 1;
    default:
        return 0;
    }
}
