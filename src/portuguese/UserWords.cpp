#include "portuguese/UserWords.h"

#include "common/DataFile.h"
#include "util/Text.h"
#include "util/TextCodec.h"

namespace {

// A list of words stays far below this; a larger file is not ours.
constexpr std::uintmax_t kMaxUserWordsBytes = 16u << 20;

}  // namespace

UserWords::UserWords(MessageService& messages, QString path)
    : file_(std::make_unique<DataFile>(messages, std::move(path), QStringLiteral("사용자 단어"), kMaxUserWordsBytes))
{}

UserWords::~UserWords() = default;

const std::set<std::u16string>& UserWords::Words()
{
    if (read_) return words_;
    read_ = true;
    std::string bytes;
    if (file_->Read(bytes) != DataFile::Load::Read) return words_;
    std::size_t bad = 0;
    const std::optional<std::u16string> text = codec::DecodeUtf8Strict(bytes, &bad);
    if (!text) {
        file_->ReportUnreadable(QStringLiteral("UTF-8이 아닌 바이트가 %1번째 바이트에 있습니다.").arg(bad + 1));
        return words_;
    }
    for (const std::u16string& line : codec::SplitLines(*text)) {
        const std::u16string word = text::Trim(line);
        if (!word.empty()) words_.insert(word);
    }
    return words_;
}

bool UserWords::Add(const std::u16string& word)
{
    Words();
    if (!words_.insert(word).second) return true;
    // A file that could not be read is not replaced by what this run knows.
    if (file_->LoadFailed()) return false;
    std::u16string text;
    for (const std::u16string& known : words_) text += known + u"\n";
    return file_->Write(codec::EncodeUtf8(text));
}
