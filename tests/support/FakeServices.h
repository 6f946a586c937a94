#pragma once

// Scripted stand-ins for the window's outside world: messages are recorded
// and answered from a queue, the clipboard is a plain variable.

#include <QRect>
#include <QString>
#include <QStringList>

#include <deque>
#include <memory>

#include "common/seams/Services.h"
#include "platform/LegacyDecoders.h"
#include "support/FakeWindowSystem.h"

class FakeMessages final : public MessageService {
public:
    QStringList informations;
    QStringList questions;
    QStringList errors;
    std::deque<bool> answers;  // for questions; "No" when empty

    void Information(const QString& text) override { informations << text; }
    bool Question(const QString& text) override
    {
        questions << text;
        if (answers.empty()) return false;
        const bool answer = answers.front();
        answers.pop_front();
        return answer;
    }
    void Error(const QString& text) override { errors << text; }
};

class FakeInputBox final : public InputBoxService {
public:
    QStringList titles;
    std::deque<QString> answers;  // Cancel (the default text) when empty

    QString Ask(const QString& title, const QString& /*prompt*/, const QString& defaultText) override
    {
        titles << title;
        if (answers.empty()) return defaultText;
        QString answer = answers.front();
        answers.pop_front();
        return answer;
    }
};

class FakeFileDialogs final : public FileDialogService {
public:
    QStringList filters;
    std::deque<QString> openAnswers;
    std::deque<QString> saveAnswers;

    QString OpenFileName(const QString& filter) override { return Next(filter, openAnswers); }
    QString SaveFileName(const QString& filter) override { return Next(filter, saveAnswers); }

private:
    QString Next(const QString& filter, std::deque<QString>& answers)
    {
        filters << filter;
        if (answers.empty()) return {};
        QString answer = answers.front();
        answers.pop_front();
        return answer;
    }
};

class FakeClipboard final : public Clipboard {
public:
    bool hasText = true;
    std::u16string text;
    int writes = 0;

    bool HasText() const override { return hasText; }
    std::u16string Text() const override { return hasText ? text : std::u16string(); }
    void SetText(const std::u16string& value) override
    {
        text = value;
        hasText = true;
        ++writes;
    }
};

class FakeScreen final : public ScreenService {
public:
    QRect geometry{0, 0, 1920, 1080};
    QRect PrimaryScreenGeometry() const override { return geometry; }
};

class FakeShell final : public ShellService {
public:
    struct Call {
        QString target;
        QString parameters;
    };
    std::vector<Call> calls;
    bool opens = true;
    bool Open(const QString& target, const QString& parameters) override
    {
        calls.push_back({target, parameters});
        return opens;
    }
};

struct FakeServices {
    FakeMessages messages;
    FakeInputBox inputBox;
    FakeFileDialogs fileDialogs;
    FakeClipboard clipboard;
    FakeScreen screen;
    FakeShell shell;
    std::unique_ptr<LegacyTextDecoder> legacyDecoder = MakeSystemLegacyDecoder();
    FakeWindowSystem windowSystem;
    Services services{messages, inputBox, fileDialogs, clipboard, screen, shell, *legacyDecoder, windowSystem};
};
