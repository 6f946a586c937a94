#include "app/PageCommands.h"

#include <QTabWidget>

#include "app/StatusBar.h"

namespace {

const QString kPageHints[common::kPageCount] = {
    QStringLiteral(
        "모음 (앞)뒤에 악센트 기호를 쓰면, 자동으로 악센트 모음으로 바뀝니다.  보기) c,a~o ☞ ção  /  'a  ☞ à"),
    QStringLiteral("한글을 입력하면 브라질어로 발음 기호를 만들어 줍니다."),
    QStringLiteral("특수문자, 이모티콘을 쉽게 복사하세요. 상자 안의 내용은 더블클릭하여 복사합니다."),
    QStringLiteral("문자, 텍스트, 발음, 보관함의 내용을 선택한 어플리케이션으로 바로 붙여 넣습니다."),
};

}  // namespace

PageCommands::PageCommands(QTabWidget* pages, PageInputs inputs, StatusBar* statusBar,
                           std::function<bool()> accentBarOnly, QObject* parent)
    : QObject(parent)
    , pages_(pages)
    , inputs_(inputs)
    , statusBar_(statusBar)
    , accentBarOnly_(std::move(accentBarOnly))
{
    setObjectName(QStringLiteral("PageCommands"));
    connect(pages_, &QTabWidget::currentChanged, this, &PageCommands::PageControl1Change);
}

QString PageCommands::Hint(int page)
{
    return page >= 0 && page < common::kPageCount ? kPageHints[page] : QString();
}

void PageCommands::PageControl1Change()
{
    if (showingPage_) return;
    const int page = pages_->currentIndex();
    if (page < 0 || page >= common::kPageCount) return;
    if (QWidget* input = inputs_[static_cast<std::size_t>(page)]) input->setFocus();
    statusBar_->SetPanelText(1, kPageHints[page]);
}

void PageCommands::N102Click()
{
    ShowPage(common::kEditorPage);
}

void PageCommands::N103Click()
{
    ShowPage(common::kPronunciationPage);
}

void PageCommands::N62Click()
{
    ShowPage(common::kPalettePage);
}

void PageCommands::ShowPage(int page)
{
    // The page-change steps run once below, and not at all while the pages
    // are hidden.
    showingPage_ = true;
    pages_->setCurrentIndex(page);
    showingPage_ = false;
    if (!accentBarOnly_()) PageControl1Change();
}
