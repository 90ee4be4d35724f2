#pragma once

#include <system_error>

namespace statement {

/// A Windows error (GetLastError) as the reader reports it: as the POSIX error
/// of the same meaning where there is one, so that a user reads the same words
/// on both systems; otherwise as itself, told in the system's words.
std::error_code WindowsError(unsigned long error);

} // namespace statement
