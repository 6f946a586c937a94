#pragma once

#include <filesystem>
#include <memory>

#include "dictionary/SpellingDictionary.h"

class Hunspell;

namespace dictionary {

// A hunspell dictionary (.aff and .dic, UTF-8) as the program's speller.
class HunspellDictionary : public SpellingDictionary {
public:
    // Null when either file is missing or unreadable.
    static std::unique_ptr<HunspellDictionary> Open(const std::filesystem::path& affix,
                                                    const std::filesystem::path& words);
    ~HunspellDictionary() override;

    bool Knows(std::u16string_view word) const override;
    std::vector<std::u16string> Suggestions(std::u16string_view word) const override;
    void Add(std::u16string_view word) override;

private:
    explicit HunspellDictionary(std::unique_ptr<Hunspell> hunspell);
    std::unique_ptr<Hunspell> hunspell_;
};

}  // namespace dictionary
