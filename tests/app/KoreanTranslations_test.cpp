#include "app/KoreanTranslations.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QTranslator>

namespace {

// The buttons of the program's questions and messages read in Korean.
TEST(KoreanTranslations, TheToolkitsButtonsReadInKorean)
{
    ASSERT_TRUE(InstallKoreanTranslations(*QCoreApplication::instance()))
        << "qtbase_ko.qm not found: the test command installs qt6-translations-l10n";
    QDialogButtonBox box(QDialogButtonBox::Yes | QDialogButtonBox::No | QDialogButtonBox::Ok
                         | QDialogButtonBox::Cancel);
    const struct {
        QDialogButtonBox::StandardButton button;
        const char* korean;
    } cases[] = {{QDialogButtonBox::Yes, "예"},
                 {QDialogButtonBox::No, "아니요"},
                 {QDialogButtonBox::Ok, "확인"},
                 {QDialogButtonBox::Cancel, "취소"}};
    for (const auto& c : cases)
        EXPECT_TRUE(box.button(c.button)->text().contains(QString::fromUtf8(c.korean)))
            << box.button(c.button)->text().toStdString();
    for (QTranslator* t : QCoreApplication::instance()->findChildren<QTranslator*>())
        QCoreApplication::removeTranslator(t);
}

}  // namespace
