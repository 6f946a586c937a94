#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include <gtest/gtest.h>

#include "common/seams/QtServices.h"

namespace {

TEST(QtClipboard, OfferedTextIsMadeOnlyWhenAskedForAndPastesAsSetTextWould)
{
    QtServices services;
    Clipboard& clipboard = services.services().clipboard;
    const std::u16string text = u"não\nção \u2028 😀";
    int renders = 0;
    clipboard.OfferText([&] {
        ++renders;
        return text;
    });
    EXPECT_EQ(renders, 0);
    const QMimeData* offered = QGuiApplication::clipboard()->mimeData();
    ASSERT_NE(offered, nullptr);
    EXPECT_TRUE(offered->hasText());
    EXPECT_EQ(renders, 0);
    EXPECT_EQ(QGuiApplication::clipboard()->text().toStdU16String(), text);
    EXPECT_EQ(clipboard.Text(), text);
    EXPECT_EQ(renders, 1) << "made once, then kept";

    clipboard.SetText(text);
    const QMimeData* set = QGuiApplication::clipboard()->mimeData();
    const QStringList formats = set->formats();
    const QByteArray bytes = set->data(QStringLiteral("text/plain"));
    clipboard.OfferText([&] { return text; });
    offered = QGuiApplication::clipboard()->mimeData();
    EXPECT_EQ(offered->formats(), formats);
    EXPECT_EQ(offered->data(QStringLiteral("text/plain")), bytes);
}

}  // namespace
