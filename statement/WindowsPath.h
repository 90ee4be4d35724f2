#pragma once

#include <filesystem>
#include <string>

namespace statement {

/// The path as the file system's wide calls take it, whatever its length: one
/// too long for the classic limit (MAX_PATH) is made whole and given in its
/// extended form (\\?\C:\..., \\?\UNC\server\...); any other is left as given.
std::wstring WindowsFilePath(const std::filesystem::path& path);

} // namespace statement
