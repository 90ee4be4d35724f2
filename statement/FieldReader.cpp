#include "statement/FieldReader.h"

namespace statement {
namespace {

bool IsSeparator(char16_t c)
{
    return c == u',' || c == u'\r' || c == u'\n';
}

} // namespace

FieldReader::FieldReader(std::u16string_view text)
    : text_(text)
{
}

void FieldReader::ConsumeLineEnd()
{
    if (text_[pos_] == u'\r' && pos_ + 1 < text_.size() && text_[pos_ + 1] == u'\n')
        ++pos_;
    ++pos_;
    ++line_;
}

std::u16string_view FieldReader::Read()
{
    while (pos_ < text_.size() && text_[pos_] == u' ')
        ++pos_;
    fieldLine_ = line_;

    std::u16string_view field;
    if (pos_ < text_.size() && text_[pos_] == u'"') {
        field = ReadQuoted();
    } else {
        const std::size_t start = pos_;
        while (pos_ < text_.size() && !IsSeparator(text_[pos_]))
            ++pos_;
        field = text_.substr(start, pos_ - start);
    }

    if (pos_ < text_.size()) {
        if (text_[pos_] == u',')
            ++pos_;
        else
            ConsumeLineEnd();
    }
    return field;
}

std::u16string_view FieldReader::ReadQuoted()
{
    ++pos_; // opening quote
    const std::size_t start = pos_;
    // Most quoted fields hold no quote of their own: hand out a view of the text.
    while (pos_ < text_.size() && text_[pos_] != u'"') {
        if (text_[pos_] == u'\r' || text_[pos_] == u'\n')
            ConsumeLineEnd();
        else
            ++pos_;
    }
    if (pos_ >= text_.size())
        return text_.substr(start);
    const bool simple = pos_ + 1 >= text_.size() || IsSeparator(text_[pos_ + 1]);
    if (simple) {
        const std::u16string_view field = text_.substr(start, pos_ - start);
        ++pos_; // closing quote
        return field;
    }

    scratch_.assign(text_.substr(start, pos_ - start));
    bool quoted = true;
    while (pos_ < text_.size()) {
        const char16_t c = text_[pos_];
        if (quoted) {
            if (c == u'"') {
                if (pos_ + 1 < text_.size() && text_[pos_ + 1] == u'"') {
                    scratch_.push_back(u'"');
                    pos_ += 2;
                } else {
                    quoted = false;
                    ++pos_;
                }
                continue;
            }
            if (c == u'\r' || c == u'\n') {
                const std::size_t from = pos_;
                ConsumeLineEnd();
                scratch_.append(text_.substr(from, pos_ - from));
                continue;
            }
        } else if (IsSeparator(c)) {
            break;
        }
        scratch_.push_back(c);
        ++pos_;
    }
    return scratch_;
}

} // namespace statement
