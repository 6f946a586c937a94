#include "hangul/PronunciationPage.h"

#include <QAction>
#include <QKeyEvent>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

#include "common/DataFile.h"
#include "common/ModelChanges.h"
#include "common/TavorinState.h"
#include "common/seams/Services.h"
#include "hangul/KoreanLineEdit.h"
#include "hangul/PronunciationListMenu.h"
#include "hangul/PronunciationListView.h"
#include "hangul/TranscriptionPanel.h"
#include "util/DataFileLimits.h"
#include "util/DataFileText.h"
#include "util/Text.h"

PronunciationPage::PronunciationPage(PageContext context, QWidget* parent) : QWidget(parent), context_(context)
{
    setObjectName(QStringLiteral("TabSheet2"));
    list_ = new PronunciationListView(this);
    WatchModelChanges(list_->model(), this, &PronunciationPage::Changed);
    panel_ = new TranscriptionPanel(context_.services.clipboard, this);
    pmListPronuncias_ = new PronunciationListMenu(this);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(list_, 1);
    layout->addWidget(panel_);

    list_->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(list_, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { pmListPronuncias_->popup(list_->viewport()->mapToGlobal(at)); });
    connect(pmListPronuncias_, &QMenu::aboutToShow, this, &PronunciationPage::pmListPronunciasPopup);
    connect(list_, &PronunciationListView::DoubleClicked, this, &PronunciationPage::ListViewPronunciationDblClick);

    const auto onItem = [this](const char* name, void (PronunciationPage::*handler)()) {
        connect(pmListPronuncias_->Item(name), &QAction::triggered, this, handler);
    };
    onItem("pmCopyHangle", &PronunciationPage::pmCopyHangleClick);
    onItem("pmCopyPronunciation", &PronunciationPage::pmCopyPronunciationClick);
    onItem("pmCopyHangleAndPronunciation", &PronunciationPage::pmCopyHangleAndPronunciationClick);
    onItem("N96", &PronunciationPage::N96Click);
    onItem("N98", &PronunciationPage::N98Click);

    connect(panel_->sbtnAddToList(), &QToolButton::clicked, this, &PronunciationPage::sbtnAddToListClick);
    panel_->edCoreano()->installEventFilter(this);
    connect(panel_->edCoreano(), &QLineEdit::inputRejected, this, [this] {
        context_.services.messages.Information(
            QStringLiteral("한글 문장에는 %1자까지만 넣을 수 있습니다. 넘는 부분은 넣지 않았습니다.")
                .arg(TranscriptionPanel::kMaxKoreanLength));
    });
    SetDirectInputControlsVisible(false);
}

PronunciationPage::~PronunciationPage()
{
    // The list goes with the widget's children, after this object has stopped
    // being a PronunciationPage: its last signals must not reach it.
    list_->model()->disconnect(this);
}

QLineEdit* PronunciationPage::edCoreano() const
{
    return panel_->edCoreano();
}

QLineEdit* PronunciationPage::edPronuncia() const
{
    return panel_->edPronuncia();
}

std::optional<hangul::PronunciationPair> PronunciationPage::SelectedPair() const
{
    return list_->SelectedPair();
}

QAction* PronunciationPage::pmDirectInputPronunciation() const
{
    return pmListPronuncias_->Item("pmDirectInputPronunciation");
}

void PronunciationPage::SetDirectInputControlsVisible(bool visible)
{
    pmListPronuncias_->Item("pmDirectInputPronunciation")->setVisible(visible);
    pmListPronuncias_->Item("pmDirectInputPronunciationLine")->setVisible(visible);
}

DataFile& PronunciationPage::File()
{
    if (!file_)
        file_ = std::make_unique<DataFile>(context_.services.messages, context_.state.PronunciationPath,
                                           QStringLiteral("발음 목록"), datafile::kMaxPronunciationBytes);
    return *file_;
}

void PronunciationPage::LoadPronunciationList()
{
    list_->clear();
    file_.reset();
    std::string bytes;
    if (File().Read(bytes) != DataFile::Load::Read) return;
    std::string error;
    const std::optional<std::u16string> text = codec::DecodeDataFileText(bytes, context_.services.legacyDecoder, error);
    if (!text) {
        File().ReportUnreadable(QString::fromStdString(error));
        return;
    }
    list_->SetPairs(hangul::ParsePronunciationFile(*text));
}

void PronunciationPage::SavePronunciationList(SaveTiming timing)
{
    std::string bytes = hangul::PronunciationFileBytes(list_->Pairs());
    if (!File().LoadFailed()) {
        if (timing == SaveTiming::InBackground) File().WriteInBackground(std::move(bytes));
        else File().Write(bytes);
        return;
    }
    // The file that could not be read keeps what it holds; pairs added this
    // run go into a new file beside it.
    if (!list_->Pairs().empty()) File().WriteBeside(bytes);
}

bool PronunciationPage::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == panel_->edCoreano() && event->type() == QEvent::KeyPress)
        edCoreanoKeyDown(static_cast<QKeyEvent*>(event)->key());
    return QWidget::eventFilter(watched, event);
}

void PronunciationPage::edCoreanoKeyDown(int key)
{
    if (key == Qt::Key_Return || key == Qt::Key_Enter) sbtnAddToListClick();
}

void PronunciationPage::sbtnAddToListClick()
{
    KoreanLineEdit* korean = panel_->edCoreano();
    // What the field shows, a syllable still being composed included.
    const std::u16string trimmed = text::Trim(korean->ShownText().toStdU16String());
    if (trimmed.empty()) return;
    list_->AddPair({trimmed, panel_->edPronuncia()->text().toStdU16String()});
    korean->DropComposition();
    korean->clear();
    korean->setFocus();
}

void PronunciationPage::CopyText(const std::u16string& text)
{
    context_.services.clipboard.SetText(text);
}

void PronunciationPage::pmCopyHangleClick()
{
    if (const auto pair = list_->SelectedPair()) CopyText(pair->korean);
}

void PronunciationPage::pmCopyPronunciationClick()
{
    if (const auto pair = list_->SelectedPair()) CopyText(pair->pronunciation);
}

void PronunciationPage::pmCopyHangleAndPronunciationClick()
{
    if (const auto pair = list_->SelectedPair()) CopyText(pair->korean + u" " + pair->pronunciation);
}

void PronunciationPage::N96Click()
{
    list_->RemoveSelected();
}

void PronunciationPage::N98Click()
{
    if (context_.services.messages.Question(QStringLiteral("[한국의 브라질어 발음] 목록을 지금 비우시겠습니까?")))
        list_->clear();
}
