#include "util/PieceText.h"

#include <algorithm>

namespace {

// Small enough that copying one is cheap, large enough that a long text has
// few of them.
constexpr std::size_t kPieceLength = 4096;

std::size_t CountNonBlank(std::u16string_view text)
{
    return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char16_t c) { return c > u' '; }));
}

}  // namespace

void PieceText::Assign(std::u16string_view text)
{
    pieces_.clear();
    for (std::size_t at = 0; at < text.size(); at += kPieceLength)
        pieces_.push_back(std::make_shared<std::u16string>(text.substr(at, kPieceLength)));
    size_ = text.size();
    nonBlank_ = CountNonBlank(text);
}

std::u16string& PieceText::Own(std::size_t index)
{
    Piece& piece = pieces_[index];
    if (piece.use_count() > 1) piece = std::make_shared<std::u16string>(*piece);
    return *piece;
}

void PieceText::SplitIfLong(std::size_t index)
{
    if (pieces_[index]->size() <= 2 * kPieceLength) return;
    const std::u16string whole = std::move(*pieces_[index]);
    std::vector<Piece> parts;
    for (std::size_t at = 0; at < whole.size(); at += kPieceLength)
        parts.push_back(std::make_shared<std::u16string>(whole.substr(at, kPieceLength)));
    pieces_.erase(pieces_.begin() + static_cast<std::ptrdiff_t>(index));
    pieces_.insert(pieces_.begin() + static_cast<std::ptrdiff_t>(index), parts.begin(), parts.end());
}

void PieceText::Replace(std::size_t position, std::size_t removed, std::u16string_view inserted)
{
    // The piece that holds `position`, and where it starts.
    std::size_t index = 0;
    std::size_t start = 0;
    while (index < pieces_.size() && start + pieces_[index]->size() <= position) start += pieces_[index++]->size();

    for (std::size_t i = index, left = removed, at = position - start; left > 0 && i < pieces_.size();) {
        const std::size_t n = std::min(left, pieces_[i]->size() - at);
        nonBlank_ -= CountNonBlank(std::u16string_view(*pieces_[i]).substr(at, n));
        if (n == pieces_[i]->size()) {
            pieces_.erase(pieces_.begin() + static_cast<std::ptrdiff_t>(i));
        } else {
            Own(i).erase(at, n);
            ++i;
        }
        left -= n;
        at = 0;
    }
    size_ -= removed;
    if (inserted.empty()) return;

    if (index == pieces_.size()) {
        // At the very end: the last piece takes it, or a new one.
        if (index > 0 && pieces_[index - 1]->size() < kPieceLength) {
            --index;
            start -= pieces_[index]->size();
        } else {
            pieces_.push_back(std::make_shared<std::u16string>());
        }
    }
    Own(index).insert(position - start, inserted);
    size_ += inserted.size();
    nonBlank_ += CountNonBlank(inserted);
    SplitIfLong(index);
}

PieceText::Copy PieceText::Share() const
{
    return std::make_shared<const std::vector<std::shared_ptr<const std::u16string>>>(pieces_.begin(), pieces_.end());
}

std::u16string PieceText::Text() const
{
    return Render(Share());
}

std::u16string PieceText::Render(const Copy& copy)
{
    std::u16string text;
    std::size_t length = 0;
    for (const auto& piece : *copy) length += piece->size();
    text.reserve(length);
    for (const auto& piece : *copy) text += *piece;
    return text;
}
