#include "portuguese/EditorPage.h"

#include <QToolButton>

#include <random>

#include "app/StatusBar.h"
#include "app/TfrmTavorin.h"
#include "portuguese/EditorCommands.h"
#include "portuguese/EditorFixture.h"
#include "portuguese/InstantMenu.h"
#include "portuguese/PortugueseEditor.h"
#include "util/Text.h"

namespace {

using Editor = EditorFixture;

TEST_F(Editor, PanelFrameAndEditorKeepTheirDistancesToThePageEdges)
{
    auto* panel = Find<QWidget>("panelAccent");
    auto* frame = Find<QWidget>("shpText");
    EXPECT_EQ(panel->geometry().topLeft(), QPoint(0, 0));
    EXPECT_EQ(panel->width(), page->width());
    EXPECT_EQ(panel->height(), 160);
    EXPECT_EQ(frame->y(), 162);
    EXPECT_EQ(memo->y(), 178);
    const QRect before = memo->geometry();
    const int frameBottomGap = page->height() - frame->geometry().bottom();

    window->resize(window->width() + 100, window->height() + 60);
    QApplication::processEvents();
    EXPECT_EQ(panel->width(), page->width());
    EXPECT_EQ(page->height() - frame->geometry().bottom(), frameBottomGap);
    const QSize grown = memo->size() - before.size();
    EXPECT_EQ(grown, QSize(100, 60));

    // Placed anew (the enlarged editor area), it keeps the new distances.
    panel->hide();
    frame->setGeometry(frame->x(), 10, frame->width(), frame->height() + 152);
    memo->setGeometry(memo->x(), 26, memo->width(), memo->height() + 152);
    window->resize(window->width(), window->height() - 60);
    QApplication::processEvents();
    EXPECT_EQ(memo->y(), 26);
    EXPECT_EQ(page->height() - frame->geometry().bottom(), frameBottomGap);
}

TEST_F(Editor, TypingComposesAndCopiesWhileBothBoxesAreTicked)
{
    EXPECT_TRUE(Box("ckbAutoAcentos")->isChecked());
    EXPECT_TRUE(Box("ckbAutoCopyMemo")->isChecked());
    Type(QStringLiteral("nao"));
    EXPECT_EQ(Text(), QStringLiteral("não"));
    EXPECT_EQ(Clipboard(), QStringLiteral("não"));
    memo->clear();
    Type(QStringLiteral("a'"));
    EXPECT_EQ(Text(), QStringLiteral("á"));
    EXPECT_EQ(Clipboard(), QStringLiteral("á"));

    // Emptying, or a text of spaces and line breaks, leaves the clipboard alone.
    memo->clear();
    Type(QStringLiteral("  \n "));
    EXPECT_EQ(Clipboard(), QStringLiteral("á"));

    Box("ckbAutoCopyMemo")->click();
    Type(QStringLiteral("nao"));
    EXPECT_EQ(Clipboard(), QStringLiteral("á")) << "copying is off";
    Box("ckbAutoAcentos")->click();
    Type(QStringLiteral(" nao"));
    EXPECT_EQ(Text(), QStringLiteral("  \n não nao"));
}

TEST_F(Editor, AutoCopyKeepsTheClipboardEqualToTheTextThroughAnyEdit)
{
    auto* editor = page->Editor();
    std::mt19937 random(7);
    std::u16string expected = fakes.clipboard.text;
    const auto Check = [&](const char* step) {
        const std::u16string whole = editor->WholeText();
        if (!text::IsBlank(whole)) expected = whole;
        ASSERT_EQ(fakes.clipboard.text, expected) << step;
    };
    const auto AnyPosition = [&] { return static_cast<int>(random() % static_cast<unsigned>(Text().size() + 1)); };
    const QString typed[] = {QStringLiteral("nao "),    QStringLiteral("c,a~o"), QStringLiteral("e'"),
                             QStringLiteral("\n"),      QStringLiteral(" "),     QStringLiteral("x"),
                             QStringLiteral("a\u00A0b")};
    for (int step = 0; step < 300; ++step) {
        switch (random() % 7) {
        case 0:
            Place(AnyPosition());
            Type(typed[random() % std::size(typed)]);
            Check("type");
            break;
        case 1:
            Place(AnyPosition());
            SendKey(memo, random() % 2 ? Qt::Key_Backspace : Qt::Key_Delete);
            Check("delete");
            break;
        case 2:
            Place(AnyPosition(), AnyPosition());
            fakes.clipboard.text = u"cola\nnao ";
            SendKey(memo, Qt::Key_V, Qt::ControlModifier);
            Check("paste over a selection");
            break;
        case 3:
            SendKey(memo, Qt::Key_Z, Qt::ControlModifier | (random() % 3 == 0 ? Qt::ShiftModifier : Qt::NoModifier));
            Check("undo or redo");
            break;
        case 4:
            Place(AnyPosition());
            editor->InsertAtCaret(QStringLiteral("ç\n"));
            Check("insert at the caret");
            break;
        case 5:
            if (random() % 4 == 0)
                editor->LoadText(random() % 2 ? QStringLiteral("novo texto\nsao") : QStringLiteral(" \n"));
            Check("load");
            break;
        default:
            Place(AnyPosition(), AnyPosition());
            // The cut text stays on the clipboard when no text is left to copy.
            if (HasSelection())
                expected = memo->textCursor().selectedText().replace(QChar::ParagraphSeparator, u'\n').toStdU16String();
            SendKey(memo, Qt::Key_X, Qt::ControlModifier);
            Check("cut");
            break;
        }
    }
}

TEST_F(Editor, EhSharingItsSpaceIsComposedByTheRepeatedPassOrBySecondPress)
{
    auto* composeNow = Find<QToolButton>("sbtnCorrigirAcentos");
    EXPECT_FALSE(composeNow->isEnabled()) << "disabled from the first activation while composition is on";
    fakes.clipboard.text = u"ele eh eh bom";
    SendKey(memo, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(Text(), QStringLiteral("ele é é bom"));

    memo->clear();
    Box("ckbAutoAcentos")->click();
    EXPECT_TRUE(composeNow->isEnabled());
    fakes.clipboard.text = u"ele eh eh bom";
    SendKey(memo, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(Text(), QStringLiteral("ele eh eh bom"));
    composeNow->click();
    EXPECT_EQ(Text(), QStringLiteral("ele é eh bom"));
    EXPECT_EQ(Clipboard(), QStringLiteral("ele é eh bom"));
    composeNow->click();
    EXPECT_EQ(Text(), QStringLiteral("ele é é bom"));
    Box("ckbAutoAcentos")->click();
    EXPECT_FALSE(composeNow->isEnabled());
}

TEST_F(Editor, CompositionLeavesTheCaretRightBehindTheComposedText)
{
    Type(QStringLiteral("ba"));
    Type(QStringLiteral("'"));
    EXPECT_EQ(Text(), QStringLiteral("bá"));
    EXPECT_EQ(Caret(), 2) << "the end of the text";

    // In the middle of a line the next key lands right after the composed
    // letters, not as far to the right as characters were taken away.
    struct Case {
        const char* what;
        QString text;
        int caret;
        QString typed;
        QString composed;
        int caretAfter;
    };
    const Case cases[] = {
        {"a mark after a letter", QStringLiteral("xz"), 1, QStringLiteral("a'"), QStringLiteral("xáz"), 2},
        {"two compositions in a row", QStringLiteral("x\nyz"), 3, QStringLiteral("c,a~o"), QStringLiteral("x\nyçãoz"),
         6},
        {"a mark before a letter", QStringLiteral("xz"), 1, QStringLiteral("'a"), QStringLiteral("xàz"), 2},
        {"a word rule", QStringLiteral("x  z"), 2, QStringLiteral("nao"), QStringLiteral("x não z"), 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetText(c.text, c.caret);
        Type(c.typed);
        EXPECT_EQ(Text(), c.composed);
        EXPECT_EQ(Caret(), c.caretAfter);
        Type(QStringLiteral("k"));
        EXPECT_EQ(Text(), QString(c.composed).insert(c.caretAfter, u'k'))
            << "the next key lands behind the composition";
    }

    // A composition that starts at the caret, behind it, leaves it in place.
    SetText(QStringLiteral("nxao"), 1);
    SendKey(memo, Qt::Key_Delete);
    EXPECT_EQ(Text(), QStringLiteral("não"));
    EXPECT_EQ(Caret(), 1);

    // Composition on an earlier line leaves the caret where it was on its line.
    Box("ckbAutoAcentos")->click();
    SetText(QStringLiteral("nao a' e'\nabc e'"), 16);
    EditorItem("N3")->trigger();
    EXPECT_EQ(Text(), QStringLiteral("não á é\nabc é"));
    EXPECT_EQ(memo->textCursor().block().blockNumber(), 1);
    EXPECT_EQ(memo->textCursor().positionInBlock(), 5) << "the column is kept within the shortened line";

    // Nothing to compose: the selection still collapses to its start.
    SetText(QStringLiteral("abc\ndef"));
    Place(6, 4);
    EditorItem("N3")->trigger();
    EXPECT_FALSE(HasSelection());
    EXPECT_EQ(Caret(), 4);
}

TEST_F(Editor, UndoTakesBackAKeystrokeTogetherWithItsComposition)
{
    const QKeyCombination redo = QKeySequence::keyBindings(QKeySequence::Redo).first()[0];
    SetText(QStringLiteral("xa"));
    Type(QStringLiteral("'"));
    Place(0);
    Type(QStringLiteral("z"));
    EXPECT_EQ(Text(), QStringLiteral("zxá"));
    SendKey(memo, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Text(), QStringLiteral("xá"));
    SendKey(memo, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Text(), QStringLiteral("xa"));
    EXPECT_EQ(Clipboard(), QStringLiteral("xa"));
    SendKey(memo, redo.key(), redo.keyboardModifiers());
    EXPECT_EQ(Text(), QStringLiteral("xá"));
    SendKey(memo, redo.key(), redo.keyboardModifiers());
    EXPECT_EQ(Text(), QStringLiteral("zxá"));

    // With composition off, undo goes one change at a time.
    SetText(QStringLiteral("xa"));
    Box("ckbAutoAcentos")->click();
    Type(QStringLiteral("'"));
    SendKey(memo, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Text(), QStringLiteral("xa"));
}

TEST_F(Editor, AccentButtonsInsertAtTheStartOfTheSelectionWithoutReplacingIt)
{
    SetText(QStringLiteral("xyz"));
    Place(3, 0);
    Click("sbtnA3");
    EXPECT_EQ(Text(), QStringLiteral("âxyz"));
    EXPECT_FALSE(HasSelection());
    EXPECT_EQ(Caret(), 1);
    EXPECT_EQ(memo->window()->focusWidget(), memo);

    SetText(QStringLiteral("ab\ncd"), 4);
    Click("sbtnC1");
    Click("SpeedButton15");
    EXPECT_EQ(Text(), QStringLiteral("ab\ncç☞d"));
    EXPECT_EQ(Caret(), 6);
}

TEST_F(Editor, CapitalModeSwitchesBothTogglesAllLettersAndTheirCaptions)
{
    auto* cap = Find<QToolButton>("sbtnCap");
    auto* capSide = Find<QToolButton>("sbtnCapSide");
    EXPECT_EQ(Find<QToolButton>("sbtnUSeg")->text(), QStringLiteral("ǔ")) << "the designed caption";
    EXPECT_EQ(Find<QToolButton>("sbtnUSegSide")->text(), QStringLiteral("ǔ"));

    cap->click();
    EXPECT_TRUE(cap->isChecked());
    EXPECT_TRUE(capSide->isChecked());
    EXPECT_EQ(window->State().AccentLetters.join(QString()), QStringLiteral("ÀÁÂÃÉÊÍÓÔÕÚÜÇƏŬ"));
    EXPECT_EQ(Find<QToolButton>("sbtnA1")->text(), QStringLiteral("À"));
    EXPECT_EQ(Find<QToolButton>("sbtnUSeg")->text(), QStringLiteral("Ŭ"));
    EXPECT_EQ(Find<QToolButton>("sbtnC1Side")->text(), QStringLiteral("Ç"));
    EXPECT_EQ(Find<QToolButton>("sbtnOSegSide")->text(), QStringLiteral("Ə"));
    Click("sbtnA1");
    EXPECT_EQ(Text(), QStringLiteral("À"));

    // Clicking the pressed toggle does not raise it; the switch raises both.
    capSide->click();
    EXPECT_FALSE(cap->isChecked());
    EXPECT_FALSE(capSide->isChecked());
    EXPECT_EQ(Find<QToolButton>("sbtnUSeg")->text(), QStringLiteral("ŭ"));
    EXPECT_EQ(Find<QToolButton>("sbtnUSegSide")->text(), QStringLiteral("ŭ"));
    EXPECT_EQ(window->State().AccentLetters.join(QString()), QStringLiteral("àáâãéêíóôõúüçəŭ"));

    // The menus keep their fixed captions in capital mode.
    cap->click();
    EXPECT_EQ(EditorItem("N4")->text(), QStringLiteral("à"));
    EXPECT_EQ(Find<InstantMenu>("PopupMenuInstant")->Item("N23")->text(), QStringLiteral("á"));
    EditorItem("N4")->trigger();
    EXPECT_EQ(Text(), QStringLiteral("Àà"));
}

TEST_F(Editor, CopyNowCopiesTheWholeUntrimmedTextAndFlashesYellow)
{
    SetText(QStringLiteral(" abc def\n"));
    Place(8, 5);
    fakes.clipboard.text = u"before";
    SendKey(memo, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(Clipboard(), QStringLiteral(" abc def\n"));
    ASSERT_EQ(flashPauses.size(), 2u);
    EXPECT_EQ(flashPauses[0].milliseconds, 180);
    EXPECT_EQ(flashPauses[0].background, EditorCommands::kCopyTint);
    EXPECT_EQ(flashPauses[1].milliseconds, 180);
    EXPECT_EQ(flashPauses[1].background, QApplication::palette(memo).color(QPalette::Base));
    EXPECT_EQ(memo->palette().color(QPalette::Base), QApplication::palette(memo).color(QPalette::Base));

    // A blank text is not copied, but the button still flashes.
    SetText(QStringLiteral(" \n\t"));
    fakes.clipboard.text = u"kept";
    Click("sbtnCopiarAgora");
    EXPECT_EQ(Clipboard(), QStringLiteral("kept"));
    EXPECT_EQ(flashPauses.size(), 4u);
}

TEST_F(Editor, PasteInsertsTheClipboardAtTheSelectionStartAndFlashesCyan)
{
    SetText(QStringLiteral("xyz"));
    Place(3, 0);
    fakes.clipboard.text = u"ção";
    SendKey(memo, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(Text(), QStringLiteral("çãoxyz"));
    EXPECT_EQ(Caret(), 3);
    EXPECT_FALSE(HasSelection());
    ASSERT_EQ(flashPauses.size(), 2u);
    EXPECT_EQ(flashPauses[0].background, EditorCommands::kPasteTint);

    // Line breaks of any kind, composed like typed text.
    SetText(QStringLiteral("ab"), 1);
    fakes.clipboard.text = u"nao\r\nc,a~o\rx";
    EditorItem("pmPaste")->trigger();
    EXPECT_EQ(Text(), QStringLiteral("anão\nção\nxb"));
    EXPECT_EQ(Caret(), 10) << "right behind the pasted text, as composed";

    // No text on the clipboard: nothing goes in, the selection collapses.
    SetText(QStringLiteral("abc"));
    Place(3, 1);
    fakes.clipboard.hasText = false;
    EditorItem("pmPaste")->trigger();
    EXPECT_EQ(Text(), QStringLiteral("abc"));
    EXPECT_FALSE(HasSelection());
    EXPECT_EQ(Caret(), 1);
    EXPECT_EQ(flashPauses.size(), 6u);
}

TEST_F(Editor, EmptyingTouchesNeitherTheClipboardNorTheFilePanelUnlessTheButtonSaysSo)
{
    auto* status = Find<StatusBar>("StatusBar1");
    emit page->FilePanelTextChanged(QStringLiteral("/tmp/last.txt"));
    SetText(QStringLiteral("texto"));
    fakes.clipboard.text = u"kept";
    EditorItem("pmEmptyMemo")->trigger();
    EXPECT_EQ(Text(), QString());
    EXPECT_EQ(Clipboard(), QStringLiteral("kept"));
    EXPECT_EQ(status->PanelText(2), QStringLiteral("/tmp/last.txt"));

    SetText(QStringLiteral("texto"));
    Click("sbtnEmpty");
    EXPECT_EQ(Text(), QString());
    EXPECT_EQ(status->PanelText(2), QString());
}

TEST_F(Editor, CaseConversionMapsCharacterForCharacterAndComposesTheResult)
{
    SetText(QStringLiteral("NAO"));
    EditorItem("N125")->trigger();
    EXPECT_EQ(Text(), QStringLiteral("não"));

    SetText(QStringLiteral("àç ß ə\nvocê"), 3);
    EditorItem("N124")->trigger();
    EXPECT_EQ(Text(), QStringLiteral("ÀÇ ß Ə\nVOCÊ")) << "ß has no one-letter capital";
    EXPECT_EQ(Caret(), 3);
    EditorItem("N125")->trigger();
    EXPECT_EQ(Text(), QStringLiteral("àç ß ə\nvocê"));

    const int writes = fakes.clipboard.writes;
    SetText(QStringLiteral("123"));
    const int afterSet = fakes.clipboard.writes;
    EditorItem("N124")->trigger();
    EXPECT_EQ(fakes.clipboard.writes, afterSet) << "no change, no change notification";
    EXPECT_GT(afterSet, writes);
}

TEST_F(Editor, TypingStopsAtTheLimitAndLongerInsertionsAreRefusedWhole)
{
    ASSERT_EQ(page->Editor()->MaxLength(), 4096);
    SetText(QString(4094, QLatin1Char('x')));
    Type(QStringLiteral("y"));
    Type(QStringLiteral("\n"));  // a line break counts as two
    EXPECT_EQ(Text().size(), 4095);
    Type(QStringLiteral("z"));
    Type(QStringLiteral("z"));
    EXPECT_EQ(Text().size(), 4096);
    EXPECT_TRUE(fakes.messages.informations.isEmpty());

    // Typing over a selection that makes room is fine.
    Place(4096, 4094);
    Type(QStringLiteral("a"));
    EXPECT_EQ(Text().size(), 4095);

    fakes.clipboard.text = u"12";
    EditorItem("pmPaste")->trigger();
    EXPECT_EQ(Text().size(), 4095) << "nothing of it went in";
    ASSERT_EQ(fakes.messages.informations.size(), 1);
    EXPECT_TRUE(fakes.messages.informations[0].contains(QStringLiteral("4096")));
    Click("sbtnA1");
    EXPECT_EQ(Text().size(), 4096);
    Click("sbtnA1");
    EXPECT_EQ(Text().size(), 4096);
    EXPECT_EQ(fakes.messages.informations.size(), 2);

    // Text set as a whole may be longer; typing then stops.
    page->Editor()->LoadText(QString(5000, QLatin1Char('x')));
    Type(QStringLiteral("y"));
    EXPECT_EQ(Text().size(), 5000);
}

TEST_F(Editor, OverTheLimitANonTextPasteCollapsesAndFlashesAndRefusedTypingIsExplainedOnce)
{
    page->Editor()->LoadText(QString(5000, QLatin1Char('x')));
    Place(20, 10);
    fakes.clipboard.hasText = false;
    SendKey(memo, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(Text().size(), 5000);
    EXPECT_FALSE(HasSelection());
    EXPECT_EQ(Caret(), 10);
    EXPECT_EQ(flashPauses.size(), 2u);
    EXPECT_TRUE(fakes.messages.informations.isEmpty());

    auto* status = Find<StatusBar>("StatusBar1");
    status->SetPanelText(1, QString());
    Type(QStringLiteral("y"));
    EXPECT_TRUE(status->PanelText(1).contains(QStringLiteral("4096"))) << status->PanelText(1).toStdString();
    status->SetPanelText(1, QString());
    Type(QStringLiteral("yy"));
    EXPECT_TRUE(status->PanelText(1).isEmpty()) << "said once";
    EXPECT_EQ(Text().size(), 5000);
    EXPECT_TRUE(fakes.messages.informations.isEmpty());

    // Once typing goes in again, a new refusal is told again.
    SetText(QString(4095, QLatin1Char('x')));
    Type(QStringLiteral("a"));
    Type(QStringLiteral("b"));
    EXPECT_FALSE(status->PanelText(1).isEmpty());
}

TEST_F(Editor, TheEditorsOwnClipboardKeysGoThroughTheProgramsClipboard)
{
    SetText(QStringLiteral("abc def"));
    Place(7, 4);
    SendKey(memo, Qt::Key_Insert, Qt::ControlModifier);
    EXPECT_EQ(Clipboard(), QStringLiteral("def"));
    SendKey(memo, Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(Text(), QStringLiteral("abc "));
    EXPECT_EQ(Clipboard(), QStringLiteral("abc ")) << "the cut, then the automatic copy of the rest";
    fakes.clipboard.text = u"nao";
    SendKey(memo, Qt::Key_Insert, Qt::ShiftModifier);
    EXPECT_EQ(Text(), QStringLiteral("abc não"));
}

}  // namespace
