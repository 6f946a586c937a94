#include "platform/Shell.h"

#include <gtest/gtest.h>

using namespace platform;

namespace {

TEST(VersionText, TheProgramIsVersionFiveBuildSeventy)
{
    EXPECT_EQ(GetFileVersionText(), u"5.0.1.70");
    EXPECT_EQ(GetVersionText(), u"5.0 build 70");
}

TEST(GetAppDir, IsTheProgramsFolderWithoutATrailingSeparator)
{
    const std::u16string dir = GetAppDir();
    ASSERT_FALSE(dir.empty());
    EXPECT_NE(dir.back(), u'/');
    EXPECT_NE(dir.back(), u'\\');
}

}  // namespace
