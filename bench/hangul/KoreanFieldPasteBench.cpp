// Pasting a long Korean text into the pronunciation page's Korean field,
// offscreen: the time from the paste until the shown field has been painted.
// The field keeps its length limit, so the paste stays as quick as a short one
// however long the clipboard text is.

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>

#include <cstdio>
#include <string>

#include "hangul/KoreanLineEdit.h"
#include "hangul/TranscriptionPanel.h"
#include "util/Clipboard.h"

namespace {

class NoClipboard final : public Clipboard {
public:
    bool HasText() const override { return false; }
    std::u16string Text() const override { return {}; }
    void SetText(const std::u16string&) override {}
};

// Hangul sentences with spaces, as a pasted book would have them.
QString Hangul(qsizetype bytes)
{
    const QString sentence = QStringLiteral("한국어 문장을 포르투갈어 발음으로 옮깁니다. ");
    QString text;
    text.reserve(bytes / 3 + sentence.size());
    while (text.size() * 3 < bytes) text += sentence;
    return text;
}

}  // namespace

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    NoClipboard clipboard;
    for (const qsizetype megabytes : {1, 10}) {
        TranscriptionPanel panel(clipboard);
        panel.resize(700, 200);
        panel.show();
        QApplication::processEvents();
        const QString text = Hangul(megabytes * 1024 * 1024);
        QElapsedTimer clock;
        clock.start();
        panel.edCoreano()->insert(text);
        panel.repaint();
        QApplication::processEvents();
        const qint64 elapsed = clock.elapsed();
        std::printf("paste %lld MB of Hangul into the Korean field: %lld ms, %lld characters kept (limit %d)\n",
                    static_cast<long long>(megabytes), static_cast<long long>(elapsed),
                    static_cast<long long>(panel.edCoreano()->text().size()), TranscriptionPanel::kMaxKoreanLength);
    }
    return 0;
}
