#pragma once

#include <QObject>

#include <functional>
#include <memory>
#include <thread>
#include <vector>

#include "dictionary/AccentRestorer.h"
#include "dictionary/LanguageData.h"

// The editor's dictionary for the chosen language. It is loaded on first use,
// on a thread of its own, so the window never waits for it; until it is
// there, nothing is restored.
class AccentDictionary : public QObject {
    Q_OBJECT
public:
    using Loader = std::function<dictionary::LanguageData(dictionary::Language)>;

    explicit AccentDictionary(QObject* parent = nullptr);
    ~AccentDictionary() override;

    // Tests load a word list of their own instead of the installed files.
    void SetLoader(Loader loader) { loader_ = std::move(loader); }

    dictionary::Language Language() const { return language_; }
    // A new language drops the loaded one; the next use loads it.
    void SetLanguage(dictionary::Language language);

    // The restorer, or null while loading (the first call starts loading).
    const dictionary::AccentRestorer* Restorer();
    bool Loaded() const { return data_ != nullptr; }
    // The loaded language's speller; null while loading or without its forms.
    dictionary::SpellingDictionary* Speller() const { return data_ ? data_->speller.get() : nullptr; }

signals:
    void Ready();

private:
    void Install(std::shared_ptr<dictionary::LanguageData> data, unsigned generation);

    Loader loader_;
    dictionary::Language language_ = dictionary::Language::Brazilian;
    std::shared_ptr<dictionary::LanguageData> data_;
    std::unique_ptr<dictionary::AccentRestorer> restorer_;
    bool loading_ = false;
    // Loads started for a language since changed are dropped when they end.
    unsigned generation_ = 0;
    // Joined on destruction: no load outlives the editor.
    std::vector<std::thread> loads_;
};
