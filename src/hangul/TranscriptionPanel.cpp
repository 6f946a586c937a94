#include "hangul/TranscriptionPanel.h"

#include <QCheckBox>
#include <QFontDatabase>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

#include <limits>

#include "hangul/KoreanLineEdit.h"
#include "hangul/TranscribeHangul.h"
#include "util/Clipboard.h"
#include "util/Text.h"

namespace {

QToolButton* MakeSpeedButton(const char* name, QWidget* parent)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setAutoRaise(true);
    return button;
}

}  // namespace

TranscriptionPanel::TranscriptionPanel(Clipboard& clipboard, QWidget* parent) : QWidget(parent), clipboard_(clipboard)
{
    edCoreano_ = new KoreanLineEdit(this);
    edCoreano_->setObjectName(QStringLiteral("edCoreano"));
    edCoreano_->setToolTip(QStringLiteral("Texto em coreano"));
    QFont bold = edCoreano_->font();
    bold.setBold(true);
    edCoreano_->setFont(bold);
    // A text cut at the limit is announced by the page; the pronunciation is
    // several times longer than its Korean text and is never cut.
    edCoreano_->setMaxLength(kMaxKoreanLength);

    edPronuncia_ = new QLineEdit(this);
    edPronuncia_->setObjectName(QStringLiteral("edPronuncia"));
    edPronuncia_->setToolTip(QStringLiteral("Transcrição fonética"));
    edPronuncia_->setReadOnly(true);
    edPronuncia_->setFrame(false);
    QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    fixed.setBold(true);
    edPronuncia_->setFont(fixed);
    edPronuncia_->setMaxLength(std::numeric_limits<int>::max());

    sbtnAddToList_ = MakeSpeedButton("sbtnAddToList", this);
    sbtnAddToList_->setText(QStringLiteral("목록에 넣기"));
    speedButton22_ = MakeSpeedButton("SpeedButton22", this);
    speedButton22_->setToolTip(QStringLiteral("이 발음 복사"));
    speedButton22_->setIcon(QIcon::fromTheme(QStringLiteral("edit-copy")));
    if (speedButton22_->icon().isNull()) speedButton22_->setText(QStringLiteral("복사"));

    ckbInserirSilableMark_ = MakeCheckBox("ckbInserirSilableMark", QStringLiteral("음절 구분기호 (.) 넣기"), true);
    ckbInserirSlash_ = MakeCheckBox("ckbInserirSlash", QStringLiteral("앞뒤에  [   ]  기호 넣기"), true);
    chkOTransform_ = MakeCheckBox("chkOTransform", QStringLiteral("ə -> ó"), true);
    ckbAutocopyPronuncia_ = MakeCheckBox("ckbAutocopyPronuncia", QStringLiteral("발음을 클립보드로 자동 복사"), false);

    auto* fields = new QGridLayout;
    fields->addWidget(new QLabel(QStringLiteral("한글 문장"), this), 0, 0);
    fields->addWidget(edCoreano_, 0, 1);
    fields->addWidget(sbtnAddToList_, 0, 2);
    fields->addWidget(new QLabel(QStringLiteral("발음"), this), 1, 0);
    fields->addWidget(edPronuncia_, 1, 1);
    fields->addWidget(speedButton22_, 1, 2);
    auto* options = new QHBoxLayout;
    for (QCheckBox* box : {ckbInserirSilableMark_, ckbInserirSlash_, chkOTransform_, ckbAutocopyPronuncia_})
        options->addWidget(box);
    options->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(fields);
    layout->addLayout(options);

    connect(edCoreano_, &QLineEdit::textChanged, this, &TranscriptionPanel::edCoreanoChange);
    connect(edCoreano_, &KoreanLineEdit::CompositionChanged, this, &TranscriptionPanel::edCoreanoChange);
    connect(edPronuncia_, &QLineEdit::textChanged, this, &TranscriptionPanel::edPronunciaChange);
    connect(ckbInserirSilableMark_, &QCheckBox::clicked, this, &TranscriptionPanel::ckbInserirSilableMarkClick);
    connect(ckbInserirSlash_, &QCheckBox::clicked, this, &TranscriptionPanel::ckbInserirSlashClick);
    connect(chkOTransform_, &QCheckBox::clicked, this, &TranscriptionPanel::chkOTransformClick);
    connect(speedButton22_, &QToolButton::clicked, this, &TranscriptionPanel::SpeedButton22Click);
}

QCheckBox* TranscriptionPanel::MakeCheckBox(const char* name, const QString& caption, bool checked)
{
    auto* box = new QCheckBox(caption, this);
    box->setObjectName(QString::fromLatin1(name));
    box->setChecked(checked);
    return box;
}

void TranscriptionPanel::edCoreanoChange()
{
    const std::u16string korean = edCoreano_->ShownText().toStdU16String();
    hangul::TranscribeOptions options{ckbInserirSilableMark_->isChecked(), false, chkOTransform_->isChecked()};
    // Without brackets first, then with them: auto-copy leaves the clipboard
    // holding what the field finally shows.
    edPronuncia_->setText(QString::fromStdU16String(hangul::TranscribeHangul(korean, options)));
    if (ckbInserirSlash_->isChecked()) {
        options.brackets = true;
        edPronuncia_->setText(QString::fromStdU16String(hangul::TranscribeHangul(korean, options)));
    }
}

void TranscriptionPanel::edPronunciaChange()
{
    if (ckbAutocopyPronuncia_->isChecked()) CopyPronunciation();
}

void TranscriptionPanel::ckbInserirSilableMarkClick()
{
    edCoreanoChange();
}
void TranscriptionPanel::ckbInserirSlashClick()
{
    edCoreanoChange();
}
void TranscriptionPanel::chkOTransformClick()
{
    edCoreanoChange();
}

void TranscriptionPanel::SpeedButton22Click()
{
    CopyPronunciation();
}

void TranscriptionPanel::CopyPronunciation()
{
    const std::u16string trimmed = text::Trim(edPronuncia_->text().toStdU16String());
    if (!trimmed.empty()) clipboard_.SetText(trimmed);
}
