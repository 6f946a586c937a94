#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// A long text held in pieces that its copies share: an edit copies only the
// pieces it touches, and a copy costs a pointer a piece. An editor's text can
// so be copied at every keystroke, and each copy kept unchanged for as long as
// anyone may ask for it, without copying the whole text each time.
class PieceText {
public:
    // An unchanging copy; Render gives its text.
    using Copy = std::shared_ptr<const std::vector<std::shared_ptr<const std::u16string>>>;

    std::size_t size() const { return size_; }
    // Holds no character above U+0020 (as text::IsBlank).
    bool IsBlank() const { return nonBlank_ == 0; }

    void Assign(std::u16string_view text);
    // `removed` characters at `position` give way to `inserted`; both must lie
    // within the text.
    void Replace(std::size_t position, std::size_t removed, std::u16string_view inserted);

    Copy Share() const;
    std::u16string Text() const;
    static std::u16string Render(const Copy& copy);

private:
    using Piece = std::shared_ptr<std::u16string>;
    // The piece at `index`, copied first if a shared copy holds it.
    std::u16string& Own(std::size_t index);
    void SplitIfLong(std::size_t index);

    std::vector<Piece> pieces_;
    std::size_t size_ = 0;
    std::size_t nonBlank_ = 0;
};
