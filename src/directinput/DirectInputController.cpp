/*
 * Switches the main window in and out of direct-input mode and hands text from the editor, the
 * storage box and the pronunciation list to the delivery. The mode item's trigger runs the switch,
 * which records the mode in the shared state and then rearranges tabs, widths, items and colours.
 * Each command fetches its text through a hook at the moment it runs, and a hook not yet set
 * counts as nothing there. The popup handlers put the currently selected target into the menu
 * captions just before they are seen.
 */
#include "directinput/DirectInputController.h"

#include <QAction>
#include <QGuiApplication>
#include <QPalette>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QWidget>

#include "common/Delivery.h"
#include "common/MainWindowFacts.h"
#include "common/TavorinState.h"
#include "common/seams/Services.h"
#include "directinput/DirectInputPage.h"
#include "util/Text.h"

namespace {

const QColor kPaleYellow(254, 237, 137);

// A menu shows "&" as an accelerator mark unless it is doubled.
void SetCaption(QAction* item, const QString& caption)
{
    // A target called "A&B" goes in as "A&&B" and is shown as "A&B"; left single, the mark would
    // vanish and underline the B.
    if (item) item->setText(QString(caption).replace(QLatin1Char('&'), QStringLiteral("&&")));
}

void SetBackground(QWidget* widget, const QColor& colour)
{
    if (!widget) return;
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, colour);
    widget->setPalette(palette);
    // Without this a child panel would not paint its own Window colour.
    widget->setAutoFillBackground(true);
}

}  // namespace

DirectInputController::DirectInputController(PageContext context, DirectInputPage& appList, WindowParts window,
                                             QObject* parent)
    : QObject(parent)
    , context_(context)
    , appList_(appList)
    , window_(std::move(window))
{
    // Taken from window_, because the parameter has already been moved from. This action, the
    // window and pageControl must not be null, and each showDeliveryItems entry must be callable;
    // the other parts are tested before use.
    connect(window_.pmDirectInputMode, &QAction::triggered, this, &DirectInputController::pmDirectInputModeClick);
    connect(&appList_, &DirectInputPage::ListBoxAppsClicked, this, &DirectInputController::ListBoxAppsClick);
}

void DirectInputController::pmDirectInputModeClick()
{
    const bool on = window_.pmDirectInputMode->isChecked();
    context_.state.DirectInputMode = on;
    const bool barOnly = window_.pmShowOnlyLeftAcentos && window_.pmShowOnlyLeftAcentos->isChecked();
    QTabWidget* pages = window_.pageControl;
    {
        // A page change the program makes runs no page-change steps by itself.
        const QSignalBlocker quiet(pages);
        // The two branches run in opposite order on purpose. Going on, the tab is made visible
        // before it becomes current; going off, the editor page becomes current before the tab is
        // hidden, so the tab widget never has to choose a page by itself.
        if (on) {
            if (!barOnly) window_.window->setMinimumWidth(common::kDirectInputWidth);
            if (window_.showEnterSide) window_.showEnterSide(true);
            for (const auto& show : window_.showDeliveryItems) show(true);
            pages->setTabVisible(common::kDirectInputPage, true);
            pages->setCurrentIndex(common::kDirectInputPage);
            window_.window->setWindowTitle(common::DirectInputWindowTitle());
        } else {
            if (!barOnly) window_.window->setMinimumWidth(common::kFullWidth);
            if (window_.showEnterSide) window_.showEnterSide(false);
            pages->setCurrentIndex(common::kEditorPage);
            pages->setTabVisible(common::kDirectInputPage, false);
            for (const auto& show : window_.showDeliveryItems) show(false);
            window_.window->setWindowTitle(common::WindowTitle());
        }
        PaintMode(on);
    }
    // Called by hand once everything is in place, and after the blocker is gone, so signals that
    // pages sends during these steps get through.
    if (!barOnly && window_.pageControl1Change) window_.pageControl1Change();
}

void DirectInputController::PaintMode(bool on)
{
    // Leaving the mode takes the application's button colour, not a colour remembered from before.
    const QColor colour = on ? kPaleYellow : QGuiApplication::palette().color(QPalette::Button);
    for (QWidget* widget : {window_.window, window_.panelLeft, window_.panelRight}) SetBackground(widget, colour);
}

void DirectInputController::Deliver(const QString& text)
{
    context_.delivery.Deliver(text);
}

void DirectInputController::pmPasteToOtherAppEditorClick()
{
    const QString text = editor_.text ? editor_.text() : QString();
    if (text::IsBlank(text.toStdU16String())) {
        context_.services.messages.Information(QStringLiteral("편집 창이 비어있습니다!"));
        return;
    }
    Deliver(text);  // whole and untrimmed, line breaks included
}

void DirectInputController::pmPasteDirectToOtherAppMemoClick()
{
    if (!storageBox_.itemCount || storageBox_.itemCount() == 0) {
        context_.services.messages.Information(QStringLiteral("보관함이 비어있습니다!"));
        return;
    }
    // A filled box with nothing selected ends quietly; only an empty one brings the message.
    const std::optional<QString> item = storageBox_.selectedItem ? storageBox_.selectedItem() : std::nullopt;
    if (!item) return;
    Deliver(*item);
}

void DirectInputController::pmDirectInputPronunciationClick()
{
    const auto pair = pronunciation_.selectedPair ? pronunciation_.selectedPair() : std::nullopt;
    if (!pair) {
        context_.services.messages.Information(QStringLiteral("[한글의 브라질어 발음] 항목을 선택하세요!"));
        return;
    }
    // The pair goes out as one text with a single space between: "가" and "ga" become "가 ga".
    Deliver(pair->first + QLatin1Char(' ') + pair->second);
}

void DirectInputController::ListViewPronunciationDblClick()
{
    pmDirectInputPronunciationClick();
}

void DirectInputController::ListBoxAppsClick()
{
    // With no target the old caption stays. This rewrite does not depend on the mode; pmMemoPopup
    // words the same item anew when its menu opens.
    if (const std::optional<QString> target = appList_.TargetAppTitle()) {
        SetCaption(storageBox_.pmPasteDirectToOtherAppMemo, QStringLiteral("[%1]로 바로 붙여넣기").arg(*target));
    }
}

void DirectInputController::PopupMenuEditorPopup()
{
    if (!context_.state.DirectInputMode) return;
    if (const std::optional<QString> target = appList_.TargetAppTitle()) {
        SetCaption(editor_.pmPasteToOtherAppEditor, QStringLiteral("편집 창의 내용을 [ %1 ]로 바로 넣기").arg(*target));
    }
}

void DirectInputController::pmMemoPopup()
{
    if (!storageBox_.selectedItem || !storageBox_.selectedItem() || !context_.state.DirectInputMode) return;
    if (const std::optional<QString> target = appList_.TargetAppTitle()) {
        SetCaption(storageBox_.pmPasteDirectToOtherAppMemo, QStringLiteral("[ %1 ]로 바로 넣기").arg(*target));
    }
}

void DirectInputController::pmListPronunciasPopup()
{
    // No mode test here, unlike the other two menus, since this item delivers in either mode.
    if (!pronunciation_.selectedPair || !pronunciation_.selectedPair()) return;
    if (const std::optional<QString> target = appList_.TargetAppTitle()) {
        SetCaption(pronunciation_.pmDirectInputPronunciation,
                   QStringLiteral("[ %1 ]로 바로 넣기 (더블 클릭)").arg(*target));
    }
}
