#include "app/FontEquivalents.h"

#include <gtest/gtest.h>

#include <QFont>
#include <QFontInfo>
#include <QSet>

namespace {

// The font box's eight names, and the face the program depends on for each.
const struct {
    const char* name;
    const char* face;
} kFontBox[] = {
    {"Arial", "Liberation Sans"}, {"Tahoma", "DejaVu Sans"},
    {"Verdana", "DejaVu Sans"},   {"Times New Roman", "Liberation Serif"},
    {"Segoe UI", "Open Sans"},    {"Courier New", "Liberation Mono"},
    {"굴림", "NanumGothic"},      {"맑은 고딕", "NanumBarunGothic"},
};

class FontEquivalents : public ::testing::Test {
protected:
    static void SetUpTestSuite() { UseInstalledEquivalentsOfWindowsFonts(); }
};

TEST_F(FontEquivalents, TheEightChoicesAreEightDifferentInstalledFaces)
{
    QSet<QString> seen;
    for (const auto& f : kFontBox) {
        QFont font(QString::fromUtf8(f.name));
        font.setPixelSize(16);
        const QFontInfo info(font);
        // Tahoma is the narrowed Verdana: the same family, condensed.
        EXPECT_TRUE(info.family().startsWith(QString::fromUtf8(f.face)))
            << f.name << " is drawn with " << info.family().toStdString();
        seen.insert(info.family() + QLatin1Char(' ') + info.styleName());
    }
    EXPECT_EQ(seen.size(), std::size(kFontBox));
}

}  // namespace
