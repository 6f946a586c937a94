#include "portuguese/AccentBar.h"

#include <QFontInfo>
#include <QImage>
#include <QPainter>
#include <QToolButton>

#include "portuguese/EditorFixture.h"
#include "portuguese/InstantMenu.h"

namespace {

using AccentBarTest = EditorFixture;

TEST_F(AccentBarTest, LettersGoToTheClipboardAndNeverIntoTheEditor)
{
    SetText(QStringLiteral("abc"));
    Click("sbtnC1Side");
    EXPECT_EQ(Clipboard(), QStringLiteral("ç"));
    EXPECT_EQ(Text(), QStringLiteral("abc"));
    Click("sbtnUSegSide");
    EXPECT_EQ(Clipboard(), QStringLiteral("ǔ")) << "the designed caption until capital mode is switched";

    Click("sbtnCapSide");
    Click("sbtnA1Side");
    EXPECT_EQ(Clipboard(), QStringLiteral("À"));

    auto* enter = Find<QToolButton>("sbtnEnterSide");
    EXPECT_FALSE(enter->isVisible()) << "shown only in direct-input mode";
    const int writes = fakes.clipboard.writes;
    enter->click();
    EXPECT_EQ(fakes.clipboard.writes, writes);
    EXPECT_EQ(Text(), QStringLiteral("abc"));
}

TEST_F(AccentBarTest, TheInstantMenuHandsOutItsFixedCaptions)
{
    auto* menu = Find<InstantMenu>("PopupMenuInstant");
    ASSERT_EQ(menu->Items().size(), 41);
    Click("sbtnCap");  // capital mode changes nothing here
    menu->Item("ES2")->trigger();
    EXPECT_EQ(Clipboard(), QStringLiteral("ÇÕES"));
    menu->Item("pmPopupMenuItemToClipboard")->trigger();
    EXPECT_EQ(Clipboard(), QStringLiteral("à"));

    // Where the platform puts a popup asked for at a point, to allow for it.
    for (int i = 0; i < 2; ++i) {
        menu->Popup(QPoint(100, 100));
        menu->hide();
    }
    const QPoint platformShift = menu->pos() - QPoint(100, 100);

    auto* button = Find<QToolButton>("sbtnInstantCopy");
    button->click();
    ASSERT_TRUE(menu->isVisible());
    EXPECT_EQ(menu->ColumnCount(), 4);
    const QRect frame = window->frameGeometry();
    const QPoint wanted(frame.left() + button->x(), frame.top() + button->y() + button->height());
    if (QGuiApplication::primaryScreen()->availableGeometry().contains(QRect(wanted, menu->size()))) {
        EXPECT_EQ(menu->pos(), wanted + platformShift);
    }
    for (const char* name : {"N35", "N47", "N50"}) {
        EXPECT_EQ(menu->ItemRect(menu->Item(name)).top(),
                  menu->ItemRect(menu->Item("pmPopupMenuItemToClipboard")).top())
            << name << " begins a column";
    }
    SendKey(menu, Qt::Key_End);
    SendKey(menu, Qt::Key_Space);
    EXPECT_EQ(Clipboard(), QStringLiteral("†"));
}

// A letter as the accent bar draws it.
QImage Drawn(const QString& letter, const QFont& font)
{
    QImage image(32, 32, QImage::Format_Grayscale8);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(image.rect(), Qt::AlignCenter, letter);
    return image;
}

int DifferingPixels(const QImage& a, const QImage& b)
{
    int differing = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x)
            if (std::abs(qGray(a.pixel(x, y)) - qGray(b.pixel(x, y))) > 64) ++differing;
    }
    return differing;
}

TEST_F(AccentBarTest, ATildeDoesNotLookLikeAMacron)
{
    const QFont font = Find<QToolButton>("sbtnA1Side")->font();
    for (const auto& [tilde, macron] : {std::pair{u"ã", u"ā"}, std::pair{u"õ", u"ō"}}) {
        const int differing =
            DifferingPixels(Drawn(QString::fromUtf16(tilde), font), Drawn(QString::fromUtf16(macron), font));
        EXPECT_GE(differing, 6) << QString::fromUtf16(tilde).toStdString() << " with "
                                << QFontInfo(font).family().toStdString();
    }
}

}  // namespace
