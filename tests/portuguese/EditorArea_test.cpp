#include "portuguese/EditorArea.h"

#include <gtest/gtest.h>

namespace {

using namespace portuguese;

TEST(EditorArea, EnlargedEditorKeepsTheBottomsWhereTheyWere)
{
    const EditorAreaLayout normal = EditorArea(400, false);
    EXPECT_EQ(normal.frameTop, 162);
    EXPECT_EQ(normal.frameHeight, 200);
    EXPECT_EQ(normal.editorTop, 178);
    EXPECT_EQ(normal.editorHeight, 170);

    const EditorAreaLayout enlarged = EditorArea(400, true);
    EXPECT_EQ(enlarged.frameTop, 10);
    EXPECT_EQ(enlarged.frameHeight, 352);
    EXPECT_EQ(enlarged.editorTop, 26);
    EXPECT_EQ(enlarged.editorHeight, 322);

    EXPECT_EQ(normal.frameTop + normal.frameHeight, enlarged.frameTop + enlarged.frameHeight);
    EXPECT_EQ(normal.editorTop + normal.editorHeight, enlarged.editorTop + enlarged.editorHeight);
}

}  // namespace
