// The editor composes only what changed; this compares it, operation by
// operation, with composing the whole text the plain way, and checks that
// undo and redo, which step over compositions, come back to where they were.

#include <random>

#include "portuguese/AccentRules.h"
#include "portuguese/EditorFixture.h"
#include "portuguese/LineComposition.h"
#include "portuguese/PortugueseEditor.h"
#include "util/Text.h"

namespace {

// The plain algorithm over a whole text with LF line breaks.
struct Model {
    std::u16string text;
    int caret = 0;
    int anchor = 0;
    bool autoAccents = true;
    bool autoCopy = true;
    std::u16string clipboard;

    int LineStart(int line) const
    {
        int start = 0;
        for (int i = 0; i < line; ++i) start = static_cast<int>(text.find(u'\n', static_cast<std::size_t>(start))) + 1;
        return start;
    }
    int LineLength(int line) const
    {
        const std::size_t start = static_cast<std::size_t>(LineStart(line));
        const std::size_t end = text.find(u'\n', start);
        return static_cast<int>((end == std::u16string::npos ? text.size() : end) - start);
    }
    LineCaret CaretLine(int position) const
    {
        const int line = static_cast<int>(std::count(text.begin(), text.begin() + position, u'\n'));
        return {line, position - LineStart(line)};
    }
    std::u16string LineText(int line) const
    {
        return text.substr(static_cast<std::size_t>(LineStart(line)), static_cast<std::size_t>(LineLength(line)));
    }
    // The caret's column after its line went from `before` to what it holds now.
    void Follow(LineCaret& at, const std::u16string& before) const
    {
        if (const auto edit = portuguese::DifferingSpan(before, LineText(at.line)))
            at.column = static_cast<int>(portuguese::CaretAfter(*edit, static_cast<std::size_t>(at.column)));
    }
    void PutBack(LineCaret at) { caret = anchor = LineStart(at.line) + std::min(at.column, LineLength(at.line)); }
    int SelectionStart() const { return std::min(caret, anchor); }

    // What the change handler does after the text changed.
    void Changed()
    {
        if (autoAccents) {
            LineCaret at = CaretLine(SelectionStart());
            const std::u16string before = LineText(at.line);
            portuguese::ComposeUntilStable(text);
            Follow(at, before);
            PutBack(at);
        }
        if (autoCopy && !text::IsBlank(text)) clipboard = text;
    }

    void Type(char16_t c)
    {
        const int start = SelectionStart();
        const int end = std::max(caret, anchor);
        text.replace(static_cast<std::size_t>(start), static_cast<std::size_t>(end - start), 1, c);
        caret = anchor = start + 1;
        Changed();
    }
    void Delete(bool backwards)
    {
        int start = SelectionStart();
        int end = std::max(caret, anchor);
        if (start == end) {
            if (backwards && start > 0) --start;
            else if (!backwards && end < static_cast<int>(text.size())) ++end;
        }
        caret = anchor = start;
        if (start == end) return;
        text.erase(static_cast<std::size_t>(start), static_cast<std::size_t>(end - start));
        Changed();
    }
    void InsertAtCaret(const std::u16string& s)
    {
        const int start = SelectionStart();
        caret = anchor = start;
        if (s.empty()) return;
        text.insert(static_cast<std::size_t>(start), s);
        caret = anchor = start + static_cast<int>(s.size());
        Changed();
    }
    void ComposeNow()
    {
        LineCaret at = CaretLine(SelectionStart());
        const std::u16string before = LineText(at.line);
        if (portuguese::ComposeOnce(text)) {
            Follow(at, before);
            Changed();
        }
        PutBack(at);
    }
    void Upper()
    {
        const std::u16string upper = QString::fromStdU16String(text).toUpper().toStdU16String();
        if (upper == text) return;
        const LineCaret at = CaretLine(SelectionStart());
        text = upper;
        Changed();
        PutBack(at);
    }
    void Load(const std::u16string& loaded)
    {
        if (loaded == text) return;
        text = loaded;
        caret = anchor = 0;
        Changed();
    }
};

std::u16string RandomPiece(std::mt19937& rng, std::size_t length, bool lineBreaks)
{
    static const std::u16string pieces[] = {
        u"a", u"e",   u"o",   u"c",   u"s",  u"h",      u"n",    u"A",    u"E", u"'", u"~", u"^", u",", u"\"",  u" ",
        u" ", u"nao", u"eh ", u"oes", u"ca", u"proxim", u"voce", u"apos", u"x", u"u", u"i", u"C", u"O", u"Nao", u"ção"};
    std::u16string piece;
    while (piece.size() < length) {
        if (lineBreaks && rng() % 12 == 0) piece += rng() % 2 ? u"\n" : u"\r\n";
        else piece += pieces[rng() % std::size(pieces)];
    }
    return piece;
}

class EditorDifferential : public EditorFixture {
protected:
    void Expect(const Model& model, const std::string& step)
    {
        ASSERT_EQ(page->Editor()->WholeText(), model.text) << step;
        const QTextCursor cursor = memo->textCursor();
        ASSERT_EQ(cursor.position(), model.caret) << step;
        ASSERT_EQ(cursor.anchor(), model.anchor) << step;
        ASSERT_EQ(fakes.clipboard.text, model.clipboard) << step;
    }
};

TEST_F(EditorDifferential, RandomEditingMatchesComposingTheWholeText)
{
    page->Editor()->SetMaxLength(0);
    const QKeyCombination redo = QKeySequence::keyBindings(QKeySequence::Redo).first()[0];
    std::mt19937 rng(7071);
    for (int sequence = 0; sequence < 120; ++sequence) {
        memo->clear();
        Model model;
        fakes.clipboard.text.clear();
        Box("ckbAutoAcentos")->setChecked(true);
        Box("ckbAutoCopyMemo")->setChecked(true);
        bool alwaysComposed = true;
        for (int step = 0; step < 60; ++step) {
            std::string what;
            const unsigned op = rng() % 100;
            if (op < 45) {
                const std::u16string c = RandomPiece(rng, 1, true).substr(0, 1);
                what = "type";
                model.Type(c[0] == u'\r' ? u'\n' : c[0]);
                Type(QString::fromStdU16String(c[0] == u'\r' ? u"\n" : c.substr(0, 1)));
            } else if (op < 55) {
                const std::u16string piece = RandomPiece(rng, rng() % 12, true);
                what = "paste";
                fakes.clipboard.text = model.clipboard = piece;
                std::u16string lines = QString::fromStdU16String(piece)
                                           .replace(QStringLiteral("\r\n"), QStringLiteral("\n"))
                                           .toStdU16String();
                model.InsertAtCaret(lines);
                SendKey(memo, Qt::Key_V, Qt::ControlModifier);
            } else if (op < 68) {
                const bool backwards = rng() % 3 != 0;
                what = backwards ? "backspace" : "delete";
                model.Delete(backwards);
                SendKey(memo, backwards ? Qt::Key_Backspace : Qt::Key_Delete);
            } else if (op < 78) {
                const int size = static_cast<int>(model.text.size());
                model.anchor = static_cast<int>(rng() % (size + 1));
                model.caret = rng() % 2 ? model.anchor : static_cast<int>(rng() % (size + 1));
                what = "select";
                Place(model.caret, model.anchor);
            } else if (op < 83) {
                // Undo and redo come back to the same text while composition stayed on.
                if (!alwaysComposed) continue;
                what = "undo and redo";
                const bool undoable = memo->document()->isUndoAvailable();
                SendKey(memo, Qt::Key_Z, Qt::ControlModifier);
                SendKey(memo, redo.key(), redo.keyboardModifiers());
                const QTextCursor cursor = memo->textCursor();
                model.caret = cursor.position();
                model.anchor = cursor.anchor();
                if (undoable && model.autoCopy && !text::IsBlank(model.text)) model.clipboard = model.text;
            } else if (op < 86) {
                what = "switch composition";
                model.autoAccents = !model.autoAccents;
                alwaysComposed = false;
                Box("ckbAutoAcentos")->click();
            } else if (op < 89) {
                what = "switch copying";
                model.autoCopy = !model.autoCopy;
                Box("ckbAutoCopyMemo")->click();
            } else if (op < 94) {
                what = "compose now";
                model.ComposeNow();
                EditorItem("N3")->trigger();
            } else if (op < 96) {
                what = "upper case";
                model.Upper();
                EditorItem("N124")->trigger();
            } else {
                std::u16string loaded = RandomPiece(rng, rng() % 2 ? 400 : 40, rng() % 2);
                loaded = QString::fromStdU16String(loaded)
                             .replace(QStringLiteral("\r\n"), QStringLiteral("\n"))
                             .toStdU16String();
                what = "load";
                model.Load(loaded);
                page->Editor()->LoadText(QString::fromStdU16String(loaded));
            }
            Expect(model, "sequence " + std::to_string(sequence) + " step " + std::to_string(step) + " " + what);
            if (HasFatalFailure()) return;
        }
    }
}

}  // namespace
