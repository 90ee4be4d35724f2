#include "win32/mainwin/OpenDialog.h"

#include "win32/winapi/OpenFileDialog.h"

#include <commdlg.h>

namespace win32::mainwin {

std::wstring ShowOpenDialog(HWND owner, const std::wstring& filter)
{
    win32::winapi::OpenFileName ofn;
    ofn.owner = owner;
    ofn.filter = filter;
    ofn.filterIndex = 0;
    ofn.title = L"開く";
    ofn.flags = OFN_PATHMUSTEXIST | OFN_FILEMUSTEXIST;
    return win32::winapi::RunOpenFileDialog(ofn) ? ofn.file : std::wstring();
}

} // namespace win32::mainwin
