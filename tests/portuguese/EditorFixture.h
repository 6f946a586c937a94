#pragma once

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QTextBlock>

#include "portuguese/EditorMenu.h"
#include "portuguese/EditorPage.h"
#include "support/WindowFixture.h"

// A shown main window with the editor page at hand; the flash does not pause
// but records the editor's background at each of its pauses.
class EditorFixture : public WindowFixture {
protected:
    void SetUp() override
    {
        dir.Write("tavorin_memo.ini", "");  // a program folder as after a first run
        CreateAndShow();
        ASSERT_TRUE(fakes.messages.informations.isEmpty()) << fakes.messages.informations.join('|').toStdString();
        page = Find<EditorPage>("TabSheet1");
        memo = page->Memo1();
        page->SetFlashWait([this](int milliseconds) {
            flashPauses.push_back({milliseconds, memo->palette().color(QPalette::Base)});
        });
    }

    static void SendKey(QWidget* target, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
                        const QString& text = {})
    {
        QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
        QApplication::sendEvent(target, &press);
        QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
        QApplication::sendEvent(target, &release);
    }

    // Types like a keyboard: one key press per character, Enter for "\n".
    void Type(const QString& text)
    {
        for (QChar c : text) {
            if (c == QLatin1Char('\n')) SendKey(memo, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
            else
                SendKey(memo, c.unicode() < 0x80 ? int(c.toUpper().unicode()) : int(Qt::Key_unknown), Qt::NoModifier,
                        c);
        }
    }

    QString Text() const { return memo->toPlainText(); }
    int Caret() const { return memo->textCursor().position(); }
    bool HasSelection() const { return memo->textCursor().hasSelection(); }
    QString Clipboard() const { return QString::fromStdU16String(fakes.clipboard.text); }

    void SetText(const QString& text, int caret = -1)
    {
        memo->setPlainText(text);
        Place(caret < 0 ? static_cast<int>(text.size()) : caret);
    }
    void Place(int caret, int anchor = -1)
    {
        QTextCursor cursor = memo->textCursor();
        cursor.setPosition(anchor < 0 ? caret : anchor);
        if (anchor >= 0) cursor.setPosition(caret, QTextCursor::KeepAnchor);
        memo->setTextCursor(cursor);
    }

    void Click(const char* name) { Find<QAbstractButton>(name)->click(); }
    QCheckBox* Box(const char* name) { return Find<QCheckBox>(name); }
    QAction* EditorItem(const char* name) const { return page->PopupMenuEditor()->Item(name); }

    struct Pause {
        int milliseconds;
        QColor background;
    };
    EditorPage* page = nullptr;
    QPlainTextEdit* memo = nullptr;
    std::vector<Pause> flashPauses;
};
