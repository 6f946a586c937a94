#pragma once

#include <QObject>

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
    // change; the caret goes back to its line and column, the selection
    // collapses.
    void ComposeChanges();

    // A change went by uncomposed; the next ComposeChanges looks at all lines.
    void ForgetChanges();

    // One pass of the rules over the whole text, as an undo step of its own,
    // with the caret put back likewise.
    void ComposeOnce();

    // Our own edit is under way: its change notification needs no handling.
    bool Applying() const { return applying_; }

private:
    void OnContentsChange(int position, int removed, int added);

    PortugueseEditor& editor_;
    bool knownComposed_ = true;
    int dirtyBegin_ = -1;
    int dirtyEnd_ = -1;
    bool applying_ = false;
};
