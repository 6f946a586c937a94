#include "portuguese/AccentPanel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QToolButton>
#include <QVBoxLayout>

#include "common/AccentLetterFace.h"

namespace {

struct ButtonSpec {
    const char* name;
    const char* caption;
};

constexpr ButtonSpec kSymbols[] = {
    {"SpeedButton4", "²"},  {"SpeedButton5", "³"},  {"SpeedButton7", "ª"},  {"SpeedButton8", "º"},
    {"SpeedButton41", "№"}, {"SpeedButton98", "‥"}, {"SpeedButton99", "…"}, {"SpeedButton28", "•"},
    {"sbtnOSeg", "ə"},      {"SpeedButton2", "∂"},  {"SpeedButton6", "æ"},  {"SpeedButton12", "œ"},
    {"SpeedButton9", "ø"},  {"SpeedButton10", "ʌ"}, {"SpeedButton17", "ɛ"}, {"SpeedButton15", "☞"},
    {"SpeedButton16", "☜"}, {"sbtnUSeg", "ǔ"},      {"SpeedButton13", "§"}, {"SpeedButton11", "¿"},
    {"SpeedButton3", "±"},
};

// Groups of a, e, i, o, u and c, a button's width apart.
constexpr ButtonSpec kLetterGroups[6][4] = {
    {{"sbtnA1", "à"}, {"sbtnA2", "á"}, {"sbtnA3", "â"}, {"sbtnA4", "ã"}},
    {{"sbtnE1", "é"}, {"sbtnE2", "ê"}},
    {{"sbtnI1", "í"}},
    {{"sbtnO1", "ó"}, {"sbtnO2", "ô"}, {"sbtnO3", "õ"}},
    {{"sbtnU1", "ú"}, {"sbtnU2", "ü"}},
    {{"sbtnC1", "ç"}},
};

constexpr int kButtonSize = 26;

}  // namespace

AccentPanel::AccentPanel(QWidget* parent) : QFrame(parent)
{
    setObjectName(QStringLiteral("panelAccent"));
    setFixedHeight(kHeight);

    autoCopy_ = new QCheckBox(QStringLiteral("입력하는 내용을 메모리로 자동 복사"), this);
    autoCopy_->setObjectName(QStringLiteral("ckbAutoCopyMemo"));
    autoCopy_->setChecked(true);
    autoAccents_ = new QCheckBox(QStringLiteral("악센트 자동 붙여주기"), this);
    autoAccents_->setObjectName(QStringLiteral("ckbAutoAcentos"));
    autoAccents_->setChecked(true);
    composeNow_ = AddCommandButton("sbtnCorrigirAcentos", QStringLiteral("지금 악센트 처리하기"));
    autoRestore_ = new QCheckBox(QStringLiteral("악센트 자동 복원"), this);
    autoRestore_->setObjectName(QStringLiteral("ckbAutoRestore"));
    spelling_ = new QCheckBox(QStringLiteral("맞춤법 검사"), this);
    spelling_->setObjectName(QStringLiteral("ckbSpelling"));
    language_ = new QComboBox(this);
    language_->setObjectName(QStringLiteral("cmbDictionaryLanguage"));
    language_->addItems({QStringLiteral("브라질 포르투갈어"), QStringLiteral("포르투갈 포르투갈어")});
    auto* options = new QHBoxLayout;
    options->addWidget(autoCopy_);
    options->addWidget(autoAccents_);
    options->addWidget(autoRestore_);
    options->addWidget(composeNow_);
    options->addStretch();

    auto* symbols = new QHBoxLayout;
    symbols->setSpacing(0);
    for (const ButtonSpec& entry : kSymbols) symbols->addWidget(AddCharacterButton(entry.name, entry.caption));
    symbols->addStretch();
    findChild<QToolButton*>(QStringLiteral("SpeedButton28"))->setToolTip(QStringLiteral("Bullet"));

    capital_ = new QToolButton(this);
    capital_->setObjectName(QStringLiteral("sbtnCap"));
    capital_->setText(QStringLiteral("대문자"));
    capital_->setCursor(Qt::PointingHandCursor);
    capital_->setFixedHeight(kButtonSize);
    auto* letters = new QHBoxLayout;
    letters->setSpacing(0);
    letters->addWidget(capital_);
    std::size_t index = 0;
    for (const auto& group : kLetterGroups) {
        letters->addSpacing(kButtonSize);
        for (const ButtonSpec& entry : group) {
            if (!entry.name) break;
            letters_[index++] = AddCharacterButton(entry.name, entry.caption);
            letters->addWidget(letters_[index - 1]);
        }
    }
    letters->addStretch();
    letters_[13] = findChild<QToolButton*>(QStringLiteral("sbtnOSeg"));
    letters_[14] = findChild<QToolButton*>(QStringLiteral("sbtnUSeg"));

    copyNow_ = AddCommandButton("sbtnCopiarAgora", QStringLiteral("지금 메모리로 복사하기"));
    open_ = AddCommandButton("sbtnOpen", QStringLiteral("열기"));
    save_ = AddCommandButton("sbtnSaveTo", QStringLiteral("저장하기"));
    empty_ = AddCommandButton("sbtnEmpty", QStringLiteral("비우기"));
    auto* commands = new QHBoxLayout;
    for (QToolButton* button : {copyNow_, open_, save_, empty_}) commands->addWidget(button);
    commands->addStretch();
    // The dictionary's own choices, at the end of the row.
    commands->addWidget(spelling_);
    commands->addWidget(language_);

    auto* rows = new QVBoxLayout(this);
    rows->setContentsMargins(8, 6, 8, 6);
    rows->addLayout(options);
    rows->addLayout(symbols);
    rows->addLayout(letters);
    rows->addLayout(commands);
}

QToolButton* AccentPanel::AddCharacterButton(const char* name, const char* caption)
{
    auto* button = new QToolButton(this);
    button->setObjectName(QString::fromLatin1(name));
    button->setText(QString::fromUtf8(caption));
    button->setAutoRaise(true);
    QFont verdana(AccentLetterFace());
    verdana.setPixelSize(16);
    button->setFont(verdana);
    button->setFixedSize(kButtonSize, kButtonSize);
    inserting_ << button;
    return button;
}

QToolButton* AccentPanel::AddCommandButton(const char* name, const QString& caption)
{
    auto* button = new QToolButton(this);
    button->setObjectName(QString::fromLatin1(name));
    button->setText(caption);
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    return button;
}
