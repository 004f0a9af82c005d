#pragma once

#include <string>

#include "platform/control.h"

// A drop-down list (CBS_DROPDOWNLIST), sorted (CBS_SORT) or in insertion
// order. It tells its parent, by WM_COMMAND with its id and the code:
// CBN_DROPDOWN before the list opens (the parent may refill it then),
// CBN_SELCHANGE when the player changes the selection, CBN_SELENDOK when the
// player confirms a choice. Changes made by the program notify nothing.
// The list calls need the window: before Create they return CB_ERR.
class TComboBox : public TControl {
public:
    TComboBox(TWindow* parent, int id, int x, int y, int w, int h, DWORD style = CBS_DROPDOWNLIST,
              UINT textLimit = 0, TModule* module = nullptr);
    TComboBox(TWindow* parent, int resourceId, UINT textLimit = 0, TModule* module = nullptr);

    // Adds at the sorted place (CBS_SORT, compared without regard to case) or
    // at the end; returns the index.
    int AddString(const char* text);
    // Inserts at index (-1: at the end), never sorted; returns the index.
    int InsertString(const char* text, int index);
    void ClearList();
    void Clear() { ClearList(); }
    int GetCount() const;
    // The item's text, "" for an index out of range.
    std::string GetString(int index) const;
    // The selection's text into buffer (cut on a character boundary); bytes copied.
    int GetText(char* buffer, int maxChars) const;
    int GetSelIndex() const;
    // Selects index (-1: none); returns it, or CB_ERR when out of range.
    int SetSelIndex(int index);
    // The first item from startIndex + 1 on (wrapping) that begins with prefix,
    // without regard to case; CB_ERR when none.
    int FindString(const char* prefix, int startIndex = -1) const;
    // Selects the item FindString finds; returns its index or CB_ERR.
    int SetSelString(const char* prefix, int startIndex = -1);

protected:
    QWidget* CreateWidget(QWidget* parentWidget) override;
    LRESULT DefWindowProc(UINT msg, WPARAM wParam, LPARAM lParam) override;

private:
    friend class TComboBoxWidget;
};
