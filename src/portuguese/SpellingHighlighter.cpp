#include "portuguese/SpellingHighlighter.h"

#include <QTextCharFormat>

#include "dictionary/AccentRestorer.h"
#include "dictionary/SpellingDictionary.h"

namespace {

// Far more words than one text holds; the answers are cheap to find again.
constexpr qsizetype kRememberedWords = 50000;

}  // namespace

SpellingHighlighter::SpellingHighlighter(QTextDocument* document) : QSyntaxHighlighter(document) {}

void SpellingHighlighter::SetSpeller(dictionary::SpellingDictionary* speller)
{
    speller_ = speller;
    Refresh();
}

void SpellingHighlighter::Refresh()
{
    known_.clear();
    rehighlight();
}

bool SpellingHighlighter::Knows(const QString& word)
{
    if (!speller_) return true;
    const auto found = known_.constFind(word);
    if (found != known_.constEnd()) return *found;
    if (known_.size() >= kRememberedWords) known_.clear();
    const bool knows = speller_->Knows(word.toStdU16String());
    known_.insert(word, knows);
    return knows;
}

void SpellingHighlighter::highlightBlock(const QString& text)
{
    if (!speller_) return;
    QTextCharFormat unknown;
    // A wavy line falls below the line of a small font, where nothing shows.
    unknown.setUnderlineStyle(QTextCharFormat::SingleUnderline);
    unknown.setUnderlineColor(Qt::red);
    const std::u16string_view view(reinterpret_cast<const char16_t*>(text.utf16()),
                                   static_cast<std::size_t>(text.size()));
    for (const dictionary::WordSpan& word : dictionary::FindWordsOutsideAddresses(view)) {
        const auto begin = static_cast<int>(word.begin);
        const auto length = static_cast<int>(word.end - word.begin);
        if (!Knows(text.mid(begin, length))) setFormat(begin, length, unknown);
    }
}
