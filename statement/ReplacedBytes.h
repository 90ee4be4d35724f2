#pragma once

#include "statement/Model.h"
#include "statement/StatementEncoding.h"

#include <string_view>

namespace statement {

/// Where the text of a file (from its TextStart on) has bytes that are no
/// character in its encoding, which the reader shows as U+FFFD: how many
/// places, and the first one's line with its text.
ReplacedBytes FindReplacedBytes(std::string_view text, StatementEncoding encoding);

} // namespace statement
