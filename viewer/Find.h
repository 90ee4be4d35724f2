#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace viewer {

/// The text a user looks for in a list, folded once: full-width letters,
/// digits and signs are found as their half-width forms and half-width
/// katakana as full-width ones (so "０３" finds "03" and "ｶﾞｲ" finds "ガイ"),
/// letters in either case unless matchCase, and a text without a hyphen also
/// finds a number written with hyphens ("0312345678" finds "03-1234-5678").
class FindText {
public:
    explicit FindText(std::u16string_view text, bool matchCase = false);

    bool empty() const { return folded_.empty(); }
    /// Whether cell holds the text.
    bool FoundIn(std::u16string_view cell) const;

private:
    std::u16string folded_;
    bool matchCase_ = false;
    bool skipHyphens_ = false;
};

enum class FindDirection { Next, Previous };

/// A cell's text, by 0-based row and column in the list's order.
using CellTextOf = std::function<std::u16string(int row, int column)>;

/// The first row after from (before it, for Previous) in which a cell holds
/// text, going on from the other end of the list and ending with from itself;
/// from is -1 when no row is current, so that the search starts at the first
/// row (the last, for Previous). Nothing when no row holds it or text is empty.
std::optional<int> FindRow(
    const FindText& text, int rowCount, int columnCount, int from, FindDirection direction, const CellTextOf& cellText);

/// What the Find dialog says when no row holds text.
std::u16string NotFoundText(std::u16string_view text);

} // namespace viewer
