// Speed of accent composition, of a keystroke and of opening a long text in
// the editor, offscreen. A keystroke with both boxes ticked is compared with
// the floor, the same key in a bare QPlainTextEdit followed by reading its
// whole text and putting it on the clipboard, and with the same key in the
// bare QPlainTextEdit alone: the clipboard is offered the text, not given it.

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QTextBlock>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <functional>
#include <string>
#include <vector>

#include "common/PageContext.h"
#include "common/TavorinState.h"
#include "common/seams/QtServices.h"
#include "directinput/DirectInputPage.h"
#include "directinput/TargetAppDelivery.h"
#include "portuguese/AccentRules.h"
#include "portuguese/EditorPage.h"
#include "portuguese/PortugueseEditor.h"

namespace {

// The interface thread's own processor time: the machine may be busy with
// other work, and a keystroke's cost should not include waiting for it.
struct Clock {
    using duration = std::chrono::nanoseconds;
    using time_point = std::chrono::time_point<Clock, duration>;
    static time_point now()
    {
#ifdef _WIN32
        return time_point(std::chrono::duration_cast<duration>(std::chrono::steady_clock::now().time_since_epoch()));
#else
        timespec ts{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
        return time_point(std::chrono::seconds(ts.tv_sec) + std::chrono::nanoseconds(ts.tv_nsec));
#endif
    }
};

// Portuguese typed the plain way, with marks and unaccented words.
const char* const kSentences[] = {
    "A informacao sobre as licoes de portugues esta' no site da escola. ",
    "Voce sabe se o taxi chega antes do sabado? Nao sei, mas acho que sim. ",
    "As c,a~o e as o~es sao faceis: basta escrever a marca depois da letra. ",
    "O numero da sala e' o proximo na lista; a duvida e' se ele eh bom. ",
    "Na terca-feira vamos ouvir um audio e ver um video sobre a lingua. ",
    "E' dificil escolher entre o plastico e o vidro, mas o otimo e' inimigo do bom. ",
};

std::string PlainPortuguese(std::size_t bytes)
{
    std::string text;
    std::size_t lineLength = 0;
    for (std::size_t i = 0; text.size() < bytes; ++i) {
        const std::string sentence = kSentences[i % std::size(kSentences)];
        if (lineLength + sentence.size() > 90) {
            text += "\n";
            lineLength = 0;
        }
        text += sentence;
        lineLength += sentence.size();
    }
    text.resize(bytes);
    return text;
}

double Median(std::vector<double> samples)
{
    std::sort(samples.begin(), samples.end());
    return samples[samples.size() / 2];
}

double Microseconds(Clock::duration d)
{
    return std::chrono::duration<double, std::micro>(d).count();
}

void SendKey(QWidget* target, int key, const QString& text)
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(target, &release);
}

void PlaceCaret(QPlainTextEdit* editor, int position)
{
    QTextCursor cursor = editor->textCursor();
    cursor.setPosition(position);
    editor->setTextCursor(cursor);
}

// One timed keystroke `x` at `position`, then an untimed Backspace.
double TimeKeystroke(QPlainTextEdit* editor, int position, const std::function<void()>& afterKey)
{
    PlaceCaret(editor, position);
    QApplication::processEvents();
    const Clock::time_point start = Clock::now();
    SendKey(editor, Qt::Key_X, QStringLiteral("x"));
    afterKey();
    const Clock::duration took = Clock::now() - start;
    SendKey(editor, Qt::Key_Backspace, QString());
    QApplication::processEvents();
    return Microseconds(took);
}

struct Keystrokes {
    double floor = 0;
    double bare = 0;
    double ours = 0;
};

Keystrokes MeasureKeystrokes(QPlainTextEdit* bare, QPlainTextEdit* memo, bool middle, int rounds)
{
    std::vector<double> floor;
    std::vector<double> bareOnly;
    std::vector<double> ours;
    for (int i = 0; i < rounds; ++i) {
        const auto at = [middle](QPlainTextEdit* e) {
            const int end = e->document()->characterCount() - 1;
            return middle ? e->document()->findBlock(end / 2).position() + 20 : end;
        };
        floor.push_back(TimeKeystroke(bare, at(bare), [bare] {
            const QString text = bare->toPlainText();
            QGuiApplication::clipboard()->setText(text);
        }));
        // Freeing the floor's long text would otherwise fall into the next
        // timed keystroke that puts something on the clipboard.
        QGuiApplication::clipboard()->setText(QStringLiteral("-"));
        bareOnly.push_back(TimeKeystroke(bare, at(bare), [] {}));
        ours.push_back(TimeKeystroke(memo, at(memo), [] {}));
    }
    return {Median(floor), Median(bareOnly), Median(ours)};
}

double MeasureCompose(const std::u16string& text, int rounds)
{
    std::vector<double> samples;
    for (int i = 0; i < rounds; ++i) {
        std::u16string copy = text;
        const Clock::time_point start = Clock::now();
        portuguese::ComposeOnce(copy);
        samples.push_back(Microseconds(Clock::now() - start));
    }
    return Median(samples);
}

// 1 MiB of typed Portuguese as one line, or in lines of 80 characters.
QString OneMebibyte(bool oneLine)
{
    std::string text = PlainPortuguese(1024 * 1024);
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\n') text[i] = ' ';
        if (!oneLine && i % 81 == 80) text[i] = '\n';
    }
    return QString::fromUtf8(text);
}

// Milliseconds from handing over the text to the editor shown with it.
double TimeOpen(QPlainTextEdit* editor, const std::function<void()>& open)
{
    editor->clear();
    QApplication::processEvents();
    const Clock::time_point start = Clock::now();
    open();
    QApplication::processEvents();
    editor->viewport()->repaint();
    return Microseconds(Clock::now() - start) / 1000;
}

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QtServices services;
    TavorinState state;
    DirectInputPage appList(state, services.services());
    TargetAppDelivery delivery(state, services.services().clipboard, services.services().windowSystem,
                               services.services().messages, appList);
    EditorPage page(PageContext{state, services.services(), delivery});
    page.resize(800, 500);
    page.show();
    PortugueseEditor* memo = page.Editor();
    memo->SetMaxLength(0);  // measured far beyond the typing limit
    page.findChild<QCheckBox*>(QStringLiteral("ckbAutoAcentos"))->setChecked(true);
    page.findChild<QCheckBox*>(QStringLiteral("ckbAutoCopyMemo"))->setChecked(true);

    QPlainTextEdit bare;
    bare.setFont(memo->font());
    bare.setLineWrapMode(memo->lineWrapMode());
    bare.setWordWrapMode(memo->wordWrapMode());
    bare.setVerticalScrollBarPolicy(memo->verticalScrollBarPolicy());
    bare.setFrameShape(memo->frameShape());
    bare.resize(memo->size());
    bare.show();

    std::printf("%-34s %12s %12s %8s %12s %8s\n", "", "floor (us)", "ours (us)", "ratio", "bare (us)", "ratio");
    double worst[2] = {0, 0};
    double worstBare[2] = {0, 0};
    const std::size_t sizes[2] = {4 * 1024, 1024 * 1024};
    const char* const names[2] = {"4 KB", "1 MB"};
    for (int s = 0; s < 2; ++s) {
        const std::string plain = PlainPortuguese(sizes[s]);
        const std::u16string typed = QString::fromUtf8(plain).toStdU16String();
        std::printf("ComposeAccents, one pass, %-8s %12s %12.1f\n", names[s], "",
                    MeasureCompose(typed, s == 0 ? 400 : 15));

        memo->LoadText(QString::fromStdU16String(typed));  // composed on loading
        bare.setPlainText(memo->toPlainText());
        QApplication::processEvents();
        const int rounds = s == 0 ? 600 : 60;
        for (bool middle : {false, true}) {
            const Keystrokes k = MeasureKeystrokes(&bare, memo, middle, rounds);
            const double ratio = k.ours / k.floor;
            const double bareRatio = k.ours / k.bare;
            worst[s] = std::max(worst[s], ratio);
            worstBare[s] = std::max(worstBare[s], bareRatio);
            std::printf("keystroke %-6s at the %-6s       %12.1f %12.1f %8.2f %12.1f %8.2f\n", names[s],
                        middle ? "middle" : "end", k.floor, k.ours, ratio, k.bare, bareRatio);
        }
    }

    std::printf("\n%-34s %12s %12s\n", "", "bare (ms)", "ours (ms)");
    double slowestOpen = 0;
    for (bool oneLine : {true, false}) {
        const QString text = OneMebibyte(oneLine);
        const double bareOpen = TimeOpen(&bare, [&] { bare.setPlainText(text); });
        const double ours = TimeOpen(memo, [&] { memo->LoadText(text); });
        slowestOpen = std::max(slowestOpen, ours);
        std::printf("open 1 MiB, %-22s %12.1f %12.1f\n", oneLine ? "one line" : "80-character lines", bareOpen, ours);
    }

    std::printf("\nkeystroke / floor: %.2f at 4 KB, %.2f at 1 MB (target: at most 1.50)\n", worst[0], worst[1]);
    std::printf("open 1 MiB: %.0f ms at the slowest (target: under 1000)\n", slowestOpen);
    std::printf("keystroke / bare editor: %.2f at 4 KB, %.2f at 1 MB\n", worstBare[0], worstBare[1]);
    const bool met =
        worst[0] <= 1.5 && worst[1] <= 1.5 && worstBare[0] <= 1.5 && worstBare[1] <= 1.5 && slowestOpen < 1000;
    return met ? 0 : 1;
}
