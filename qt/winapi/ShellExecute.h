#pragma once

#include <QString>

#include <cstdint>
#include <functional>

class QWidget;

namespace qt::winapi {

inline constexpr int SW_SHOWNORMAL = 1;

/// Results below or at 32 are failures.
inline constexpr std::intptr_t SE_ERR_FNF = 2;
inline constexpr std::intptr_t SE_ERR_NOASSOC = 31;
inline constexpr std::intptr_t kShellExecuteSucceeded = 33;

/// Opens file with the program the desktop has for it, as the shell's "open"
/// does: an address with a scheme ("https://...") is opened as it is, any other
/// text is a file, taken relative to directory when it is not absolute. Only
/// "open" (in any case, or empty) is known; parameters are for programs, and
/// no program is ever run, so they are not used. showCommand is left to the
/// opened program. Gives more than 32 when the desktop opened it.
std::intptr_t ShellExecuteA(QWidget* window, const QString& operation, const QString& file, const QString& parameters,
    const QString& directory, int showCommand);

/// Stands in for ShellExecuteA until reset with an empty one.
using ShellExecuteHandler = std::function<std::intptr_t(QWidget* window, const QString& operation, const QString& file,
    const QString& parameters, const QString& directory, int showCommand)>;
void SetShellExecuteHandler(ShellExecuteHandler handler);

} // namespace qt::winapi
