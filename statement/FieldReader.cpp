#include "statement/FieldReader.h"

#include <functional>

namespace statement {

template <typename Unit>
BasicFieldReader<Unit>::BasicFieldReader(View text)
    : text_(text)
{
}

template <typename Unit> bool BasicFieldReader<Unit>::IsInText(View field) const
{
    const std::less_equal<const Unit*> notAfter;
    return notAfter(text_.data(), field.data()) && notAfter(field.data() + field.size(), text_.data() + text_.size());
}

template <typename Unit> auto BasicFieldReader<Unit>::ReadQuoted() -> View
{
    ++pos_; // opening quote
    const std::size_t start = pos_;
    // Most quoted fields hold no quote of their own: hand out a view of the text.
    while (pos_ < text_.size() && text_[pos_] != Unit('"')) {
        if (text_[pos_] == Unit('\r') || text_[pos_] == Unit('\n'))
            ConsumeLineEnd();
        else
            ++pos_;
    }
    if (pos_ >= text_.size()) {
        quoteNeverClosed_ = true;
        return text_.substr(start);
    }
    const bool simple = pos_ + 1 >= text_.size() || field_scan::IsSeparator(text_[pos_ + 1]);
    if (simple) {
        const View field = text_.substr(start, pos_ - start);
        ++pos_; // closing quote
        return field;
    }

    scratch_.assign(text_.substr(start, pos_ - start));
    bool quoted = true;
    while (pos_ < text_.size()) {
        const Unit c = text_[pos_];
        if (quoted) {
            if (c == Unit('"')) {
                if (pos_ + 1 < text_.size() && text_[pos_ + 1] == Unit('"')) {
                    scratch_.push_back(Unit('"'));
                    pos_ += 2;
                } else {
                    quoted = false;
                    ++pos_;
                }
                continue;
            }
            if (c == Unit('\r') || c == Unit('\n')) {
                const std::size_t from = pos_;
                ConsumeLineEnd();
                scratch_.append(text_.substr(from, pos_ - from));
                continue;
            }
        } else if (field_scan::IsSeparator(c)) {
            break;
        }
        scratch_.push_back(c);
        ++pos_;
    }
    quoteNeverClosed_ = quoted;
    return scratch_;
}

std::size_t ReadWrittenFieldInPlace(char16_t* written, std::size_t size)
{
    if (size == 0 || written[0] != u'"')
        return size;
    // A doubled quote inside the quotes stands for one; whatever follows the
    // closing quote is kept as it is.
    std::size_t out = 0;
    bool quoted = true;
    for (std::size_t i = 1; i < size; ++i) {
        if (quoted && written[i] == u'"') {
            if (i + 1 < size && written[i + 1] == u'"')
                ++i;
            else {
                quoted = false;
                continue;
            }
        }
        written[out++] = written[i];
    }
    return out;
}

template class BasicFieldReader<char16_t>;
template class BasicFieldReader<char>;

} // namespace statement
