#pragma once

#include <QObject>

#include <optional>

#include "portuguese/LineComposition.h"

class QTextBlock;
class PortugueseEditor;

// Keeps the editor composed while the user types without rescanning the whole
// text. It remembers the stretch that changed since the text was last known
// composed and composes only the lines, and in a long line only the part,
// around it: no rule reaches across a line break, and a composed line can only
// compose anew where it changed. The result is the same as composing the
// whole text until nothing changes.
class IncrementalComposer : public QObject {
    Q_OBJECT
public:
    explicit IncrementalComposer(PortugueseEditor& editor);

    // Composes what changed until stable, as part of the undo step of the
    // change; the caret stays behind the text it followed (right after the
    // composed letters when they were typed before it), the selection
    // collapses.
    void ComposeChanges();

    // A change went by uncomposed; the next ComposeChanges looks at all lines.
    void ForgetChanges();

    // One pass of the rules over the whole text, as an undo step of its own,
    // with the caret kept likewise.
    void ComposeOnce();

    // Whether composing what changed would change the text (known only while
    // the rest of the text is known to be composed).
    bool WouldCompose();

    // Our own edit is under way: its change notification needs no handling.
    bool Applying() const { return applying_; }

    // Whether the text changed since the last call: an edit step that changed
    // nothing still announces a change.
    bool TakeChange();

private:
    void OnContentsChange(int position, int removed, int added);
    // The lines that changed; false when none did.
    bool ChangedLines(int& first, int& last);
    std::optional<portuguese::LineEdit> EditFor(const QTextBlock& line) const;

    PortugueseEditor& editor_;
    bool knownComposed_ = true;
    int dirtyBegin_ = -1;
    int dirtyEnd_ = -1;
    bool applying_ = false;
    bool changed_ = false;
};
