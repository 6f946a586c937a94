#include "app/StatusBar.h"
#include "portuguese/EditorFixture.h"
#include "support/FileSizeLimit.h"

namespace {

class EditorFileCommands : public EditorFixture {
protected:
    QString PathOf(const char* name) const { return QString::fromStdString((dir / name).string()); }
    QString FilePanel() { return Find<StatusBar>("StatusBar1")->PanelText(2); }

    void Open(const char* name)
    {
        fakes.fileDialogs.openAnswers.push_back(PathOf(name));
        Click("sbtnOpen");
    }
    void SaveAs(const QString& path)
    {
        fakes.fileDialogs.saveAnswers.push_back(path);
        Click("sbtnSaveTo");
    }
};

TEST_F(EditorFileCommands, OpeningReadsByByteOrderMarkAndShowsThePath)
{
    Box("ckbAutoAcentos")->click();  // shows the text exactly as read
    const struct {
        const char* name;
        std::string bytes;
        QString text;
    } cases[] = {
        {"utf8.txt",
         "\xEF\xBB\xBF"
         "c\xC3\xA3o\r\nnao",
         QStringLiteral("cão\nnao")},
        {"le.txt",
         std::string("\xFF\xFE"
                     "c\0\xE3\0o\0\n\0",
                     10),
         QStringLiteral("cão\n")},
        {"be.txt", std::string("\xFE\xFF\0c\0\xE3\0o\0\r", 10), QStringLiteral("cão\n")},
        {"plain.txt", "c\xC3\xA3o\rx", QStringLiteral("cão\nx")},
        {"ansi.txt", "c\xE3o", QStringLiteral("cão")},
    };
    for (const auto& c : cases) {
        dir.Write(c.name, c.bytes);
        Open(c.name);
        EXPECT_EQ(Text(), c.text) << c.name;
        EXPECT_EQ(FilePanel(), PathOf(c.name));
    }
    EXPECT_EQ(fakes.fileDialogs.filters.first(), QStringLiteral("Text files (*.txt)"));
    EXPECT_TRUE(fakes.messages.errors.isEmpty());
}

TEST_F(EditorFileCommands, AnOpenedTextIsComposedAndCopiedLikeTypedText)
{
    dir.Write("nao.txt", "nao\r\nvoce");
    Open("nao.txt");
    EXPECT_EQ(Text(), QStringLiteral("não\nvocê"));
    EXPECT_EQ(Clipboard(), QStringLiteral("não\nvocê"));
}

TEST_F(EditorFileCommands, AFileThatCannotBeOpenedLeavesEditorAndPanelAsTheyWere)
{
    SetText(QStringLiteral("mantido"));
    emit page->FilePanelTextChanged(QStringLiteral("/before.txt"));
    dir.Write("big.txt", std::string(1024 * 1024 + 1, 'a'));
    Open("big.txt");
    Open("missing.txt");
    Click("sbtnOpen");  // cancelled
    EXPECT_EQ(Text(), QStringLiteral("mantido"));
    EXPECT_EQ(FilePanel(), QStringLiteral("/before.txt"));
    ASSERT_EQ(fakes.messages.errors.size(), 2);
    EXPECT_TRUE(fakes.messages.errors[0].contains(QStringLiteral("너무 커서")))
        << fakes.messages.errors[0].toStdString();
    EXPECT_TRUE(fakes.messages.errors[1].contains(PathOf("missing.txt")));

    dir.Write("bad.txt", "\xEF\xBB\xBFok\xFF");
    Open("bad.txt");
    EXPECT_EQ(Text(), QStringLiteral("ok\uFFFD"));
    EXPECT_EQ(fakes.messages.informations.size(), 1) << "the replaced bytes are pointed out";
}

TEST_F(EditorFileCommands, SavingWritesUtf8WithAMarkAndCrLfUnderATxtName)
{
    const struct {
        const char* chosen;
        const char* written;
    } names[] = {{"notes", "notes.txt"}, {"NOTES.TXT", "NOTES.TXT"}, {"a.txt.bak", "a.txt.bak"}};
    SetText(QStringLiteral("ção\nfim"));
    for (const auto& n : names) {
        SaveAs(PathOf(n.chosen));
        EXPECT_EQ(dir.Read(n.written), "\xEF\xBB\xBF\xC3\xA7\xC3\xA3o\r\nfim") << n.written;
        EXPECT_EQ(FilePanel(), PathOf(n.written));
    }
    EXPECT_FALSE(dir.Exists("notes"));

    memo->clear();
    SaveAs(PathOf("empty.txt"));
    EXPECT_EQ(dir.Read("empty.txt"), "\xEF\xBB\xBF");
    Click("sbtnSaveTo");  // cancelled
    EXPECT_EQ(FilePanel(), PathOf("empty.txt"));
}

TEST_F(EditorFileCommands, AFailedSaveKeepsThePreviousFileAndTheTextAndSaysSo)
{
    dir.Write("keep.txt", "old contents");
    SetText(QString(2000, QLatin1Char('x')));
    emit page->FilePanelTextChanged(QStringLiteral("/before.txt"));
    {
        FileSizeLimit full(100);
        SaveAs(PathOf("keep.txt"));
    }
    EXPECT_EQ(dir.Read("keep.txt"), "old contents");
    EXPECT_EQ(Text().size(), 2000);
    EXPECT_EQ(FilePanel(), QStringLiteral("/before.txt"));
    ASSERT_EQ(fakes.messages.errors.size(), 1);
    EXPECT_TRUE(fakes.messages.errors[0].contains(QStringLiteral("저장하지 못했습니다")));
    EXPECT_TRUE(fakes.messages.errors[0].contains(PathOf("keep.txt")));
}

}  // namespace
