#include "portuguese/EditorPage.h"

#include <QToolButton>

#include "app/TfrmTavorin.h"
#include "portuguese/EditorFixture.h"

namespace {

using Editor = EditorFixture;

TEST_F(Editor, TypingComposesAndCopiesWithBothBoxesTicked)
{
    Type(QStringLiteral("nao"));
    EXPECT_EQ(Text(), QStringLiteral("não"));
    EXPECT_EQ(Clipboard(), QStringLiteral("não"));
    memo->clear();
    Type(QStringLiteral("a'"));
    EXPECT_EQ(Text(), QStringLiteral("á"));
    EXPECT_EQ(Clipboard(), QStringLiteral("á"));
}

}  // namespace
