#pragma once

#include <cstdint>

class QWidget;

namespace qt::winapi {

// Message parameters and results, as wide as a pointer.
using WPARAM = std::uintptr_t;
using LPARAM = std::intptr_t;
using LRESULT = std::intptr_t;

/// The handle of a window as message parameters carry it, and back.
WPARAM HandleOf(QWidget* window);
QWidget* WindowFromHandle(LPARAM handle);

/// Orders two rows of a list view by their item data: negative puts the first
/// row before the second, zero keeps them equal, positive puts it after.
/// lParamSort is the wParam of LVM_SORTITEMS.
using PFNLVCOMPARE = int (*)(LPARAM lParam1, LPARAM lParam2, LPARAM lParamSort);

/// wParam: passed to every comparison as lParamSort; lParam: a PFNLVCOMPARE.
/// Reorders all rows before returning; gives 1, or 0 when nothing was sorted.
constexpr unsigned LVM_SORTITEMS = 0x1030;
/// wParam: the row; lParam: an LVITEM whose iSubItem, pszText and cchTextMax
/// are set. Copies at most cchTextMax - 1 bytes of the text in code page 932,
/// then a NUL, and gives the number of bytes copied.
constexpr unsigned LVM_GETITEMTEXTA = 0x102D;
/// wParam: unused; lParam: an LVITEM whose mask is LVIF_PARAM. Gives row
/// iItem lParam as its item data, which other rows may carry too, and gives
/// 1; gives 0 and sets nothing for a row that is not there or another field.
constexpr unsigned LVM_SETITEMA = 0x1006;

constexpr unsigned LVIF_TEXT = 0x0001;
constexpr unsigned LVIF_PARAM = 0x0004;

/// One cell of a list view row, in the code page's layout of texts.
struct LVITEM {
    unsigned mask = 0;
    int iItem = 0;
    int iSubItem = 0;
    unsigned state = 0;
    unsigned stateMask = 0;
    char* pszText = nullptr;
    int cchTextMax = 0;
    int iImage = 0;
    LPARAM lParam = 0;
};

/// Sends a message to a window and gives its answer. A window that does not
/// know the message answers 0.
LRESULT SendMessageA(QWidget* window, unsigned message, WPARAM wParam, LPARAM lParam);

} // namespace qt::winapi
