/*
 * Builds tab-separated text from a header line and the given rows, fetching each cell through the
 * caller's cellText in the order of rows.
 */
#include "viewer/CopyText.h"

namespace viewer {

std::u16string CopyText(std::span<const std::u16string> headers, std::span<const int> rows, const CellTextOf& cellText,
    std::u16string_view lineEnd)
{
    if (rows.empty())
        return {};
    std::u16string text;
    for (std::size_t column = 0; column < headers.size(); ++column) {
        if (column > 0)
            text += u'\t';
        text += headers[column];
    }
    text += lineEnd;
    for (const int row : rows) {
        // The header count alone sets the width, so cellText is asked for columns 0 to
        // headers.size() - 1.
        for (std::size_t column = 0; column < headers.size(); ++column) {
            if (column > 0)
                text += u'\t';
            text += cellText(row, static_cast<int>(column));
        }
        text += lineEnd;
    }
    return text;
}

} // namespace viewer
