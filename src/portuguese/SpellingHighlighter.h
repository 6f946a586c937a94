#pragma once

#include <QHash>
#include <QSyntaxHighlighter>

namespace dictionary {
class SpellingDictionary;
}

// Underlines the words the dictionary does not know. Qt calls it only for the
// blocks a change touched, and each word is asked once until the dictionary
// changes, so a keystroke costs a look-up or two at most.
class SpellingHighlighter : public QSyntaxHighlighter {
    Q_OBJECT
public:
    explicit SpellingHighlighter(QTextDocument* document);

    // Null turns the underlining off.
    void SetSpeller(dictionary::SpellingDictionary* speller);
    // The dictionary learnt a word: forget the answers and look again.
    void Refresh();
    bool Knows(const QString& word);

protected:
    void highlightBlock(const QString& text) override;

private:
    dictionary::SpellingDictionary* speller_ = nullptr;
    QHash<QString, bool> known_;
};
