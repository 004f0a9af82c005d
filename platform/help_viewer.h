#pragma once

#include <cstddef>
#include <memory>
#include <string>

// The help engine: WinHelp opens our help viewer, a window of its own with a
// page view and Back, Forward and Contents buttons, on a help file. A help
// file is UTF-8 HTML; its start is the contents page and context number n is
// the anchor "context-n". Links to anchors in the file and to other files in
// its folder are followed inside the viewer. A file that cannot be found is
// reported in the viewer itself.

// WinHelp commands, with their Windows values.
constexpr unsigned HELP_CONTEXT = 0x0001;   // data: the context number
constexpr unsigned HELP_QUIT = 0x0002;      // closes the viewer
constexpr unsigned HELP_CONTENTS = 0x0003;  // the contents page
constexpr unsigned HELP_FINDER = 0x000B;    // the contents page as well: there is no separate finder

// Opens (or raises) the one help viewer on helpFile, a path relative to the
// current directory in which '\' reads as '/' ("Help\Quorvane help.hlp").
// owner is the calling window; the viewer is a window of its own and does not
// depend on it. Returns nonzero when the command was carried out, a missing
// file included (the viewer shows what is wrong); zero for an unknown command,
// a null file name or a program without a user interface.
int WinHelp(const void* owner, const char* helpFile, unsigned command, unsigned long data);

class THelpViewer {
public:
    // The one viewer of the program, made on first use.
    static THelpViewer& Instance();

    // Shows file (a path as WinHelp takes it) at anchor, or at its start when
    // anchor is empty; Contents goes to the start of this file from then on.
    // False when the file cannot be found or read: the viewer then shows a
    // message saying so.
    bool Open(const std::string& file, const std::string& anchor);
    void Close();

    // The buttons, and what a click on a link in the page does.
    void Back();
    void Forward();
    void Contents();
    void FollowLink(const std::string& href);

    // What the viewer shows, as a player sees it.
    bool IsShown() const;
    std::string Title() const;        // the window's title: the page's <title>
    std::string CurrentFile() const;  // absolute path of the page shown, "" for a message
    std::string CurrentAnchor() const;
    std::string Message() const;      // the text shown instead of a page, "" when a page shows
    std::string PageText() const;     // the plain text of the page or message
    int ScrollOffset() const;         // how far down the page the view is, in pixels
    bool CanGoBack() const;           // whether the Back and Forward buttons can be pressed
    bool CanGoForward() const;

    // Back and Forward retrace this many pages at most: the latest ones.
    static constexpr std::size_t HistoryLength = 100;

    THelpViewer(const THelpViewer&) = delete;
    THelpViewer& operator=(const THelpViewer&) = delete;

private:
    THelpViewer();
    ~THelpViewer();

    struct TView;
    TView& View();
    // Visit shows a page and adds it to the history; Revisit shows the page
    // at that place of the history; Show shows a page (or the message that
    // it cannot be read) and changes no history.
    bool Visit(const std::string& file, const std::string& anchor, bool reread);
    void Revisit(std::size_t position);
    bool Show(const std::string& file, const std::string& anchor, bool reread);
    void ShowButtons();
    std::unique_ptr<TView> Window;  // made when first needed
};
