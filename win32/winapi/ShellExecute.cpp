#include "win32/winapi/ShellExecute.h"

#include "win32/winapi/WideText.h"

#include <shellapi.h>

#include <utility>

namespace win32::winapi {
namespace {

ShellExecuteHandler& Handler()
{
    static ShellExecuteHandler handler;
    return handler;
}

const char* OrNull(const std::string& text)
{
    return text.empty() ? nullptr : text.c_str();
}

const wchar_t* OrNull(const std::wstring& text)
{
    return text.empty() ? nullptr : text.c_str();
}

} // namespace

std::intptr_t RunShellExecute(HWND window, const std::wstring& operation, const std::wstring& file,
    const std::wstring& parameters, const std::wstring& directory, int showCommand)
{
    if (Handler())
        return Handler()(window, operation, file, parameters, directory, showCommand);
    HINSTANCE result = nullptr;
    if (FitsAnsiCodePage(operation) && FitsAnsiCodePage(file) && FitsAnsiCodePage(parameters)
        && FitsAnsiCodePage(directory)) {
        const std::string ansiOperation = AnsiText(operation);
        const std::string ansiFile = AnsiText(file);
        const std::string ansiParameters = AnsiText(parameters);
        const std::string ansiDirectory = AnsiText(directory);
        result = ShellExecuteA(window, OrNull(ansiOperation), ansiFile.c_str(), OrNull(ansiParameters),
            OrNull(ansiDirectory), showCommand);
    } else {
        result = ShellExecuteW(
            window, OrNull(operation), file.c_str(), OrNull(parameters), OrNull(directory), showCommand);
    }
    return reinterpret_cast<std::intptr_t>(result);
}

void SetShellExecuteHandler(ShellExecuteHandler handler)
{
    Handler() = std::move(handler);
}

} // namespace win32::winapi
