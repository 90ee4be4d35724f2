#include "qt/winapi/CellTexts.h"

#include "locale/CodePage.h"

#include <algorithm>
#include <cstring>

namespace qt::winapi {

QString CellText::ToQString() const
{
    if (!ascii_.empty())
        return QString::fromLatin1(ascii_.data(), static_cast<qsizetype>(ascii_.size()));
    return QString::fromUtf16(wide_.data(), static_cast<qsizetype>(wide_.size()));
}

std::size_t CellText::EncodeInto(char* out, std::size_t limit) const
{
    if (wide_.empty()) {
        // ASCII is the same in code page 932.
        const std::size_t length = std::min(ascii_.size(), limit);
        if (length > 0)
            std::memcpy(out, ascii_.data(), length);
        return length;
    }
    return locale::cp932::EncodeInto(wide_, out, limit);
}

template <typename Unit> Unit* CellTexts::Blocks<Unit>::Reserve(std::size_t size)
{
    const bool ownBlock = size > kBlockSize;
    if (ownBlock || used_ + size > kBlockSize) {
        blocks_.push_back(std::make_unique_for_overwrite<Unit[]>(ownBlock ? size : kBlockSize));
        used_ = 0;
    }
    return blocks_.back().get() + used_;
}

template <typename Unit> std::uint32_t CellTexts::Blocks<Unit>::Commit(std::size_t size)
{
    const auto start = static_cast<std::uint32_t>(blocks_.size() - 1) << kBlockBits | static_cast<std::uint32_t>(used_);
    used_ = size > kBlockSize ? kBlockSize : used_ + size; // a text of its own fills its block
    return start;
}

template <typename Unit> std::uint32_t CellTexts::Blocks<Unit>::Add(const Unit* units, std::size_t size)
{
    std::memcpy(Reserve(size), units, size * sizeof(Unit));
    return Commit(size);
}

template <typename Unit> void CellTexts::Blocks<Unit>::Clear()
{
    blocks_.clear();
    used_ = kBlockSize;
}

CellTexts::Ref CellTexts::Add(std::u16string_view text)
{
    if (text.empty())
        return {};
    const auto length = static_cast<std::uint32_t>(std::min<std::size_t>(text.size(), kWide - 1));
    text = text.substr(0, length);
    // Copied as ASCII until a unit is not; what was copied is then left unused.
    char* ascii = ascii_.Reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] >= 0x80)
            return {wide_.Add(text.data(), text.size()), length | kWide};
        ascii[i] = static_cast<char>(text[i]);
    }
    return {ascii_.Commit(text.size()), length};
}

CellText CellTexts::Text(Ref ref) const
{
    if (ref.length == 0)
        return {};
    if (ref.length & kWide)
        return CellText(std::u16string_view(wide_.At(ref.start), ref.length & ~kWide));
    return CellText(std::string_view(ascii_.At(ref.start), ref.length));
}

void CellTexts::Clear()
{
    ascii_.Clear();
    wide_.Clear();
}

} // namespace qt::winapi
