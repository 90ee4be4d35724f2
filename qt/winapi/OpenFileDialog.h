#pragma once

#include <QString>

#include <cstdint>
#include <functional>

class QWidget;

namespace qt::winapi {

inline constexpr std::uint32_t OFN_PATHMUSTEXIST = 0x00000800;
inline constexpr std::uint32_t OFN_FILEMUSTEXIST = 0x00001000;

/// What the open dialog is asked and what it answers, as the system's
/// open-file record holds it. Texts are UTF-16 and have no buffer limit, so the
/// chosen path comes back whole, whatever its length or characters.
struct OpenFileName {
    QWidget* owner = nullptr;
    /// Pairs of a description and its patterns ("*.csv;*.txt"), each text
    /// ended by a NUL character.
    QString filter;
    /// The pair to select, from 1; 0 selects the first. On return, the pair the
    /// user chose.
    int filterIndex = 0;
    /// Empty for the system's default folder.
    QString initialDir;
    QString title;
    std::uint32_t flags = 0;

    /// On return: the full path of the chosen file, and its name alone.
    QString file;
    QString fileTitle;
};

/// Shows the open dialog modal to ofn.owner. True, with ofn.file set, when the
/// user chose a file; false when the user cancelled.
bool GetOpenFileNameA(OpenFileName& ofn);

/// Stands in for the dialog in GetOpenFileNameA until reset with an empty one.
using OpenFileNameHandler = std::function<bool(OpenFileName& ofn)>;
void SetOpenFileNameHandler(OpenFileNameHandler handler);

/// The dialog's name filters for an open-file filter text: "CSV (*.csv)" and
/// "*.csv" give "CSV (*.csv)"; "すべて" and "*.*" give "すべて (*)".
QStringList NameFiltersFromFilter(const QString& filter);

} // namespace qt::winapi
