#include "app/FontControls.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QSpinBox>

#include "common/SettingsRecord.h"

namespace {

const char* const kFontNames[8] = {"Arial",    "Tahoma",      "Verdana", "Times New Roman",
                                   "Segoe UI", "Courier New", "굴림",    "맑은 고딕"};

// What a first start shows when no usable entry is named.
constexpr int kFallbackFontIndex = 0;

}  // namespace

template <typename Change>
void FontControls::ChangeTextAreaFonts(Change change)
{
    for (QWidget* area : {areas_.Memo1, areas_.ListBoxMemo, areas_.edPronuncia}) {
        QFont font = area->font();
        change(font);
        area->setFont(font);
    }
}

FontControls::FontControls(TextAreas areas, QWidget* parent) : QWidget(parent), areas_(areas)
{
    setObjectName(QStringLiteral("FontControls"));
    cbFonts_ = new QComboBox(this);
    cbFonts_->setObjectName(QStringLiteral("cbFonts"));
    for (const char* name : kFontNames) cbFonts_->addItem(QString::fromUtf8(name));
    cbFonts_->setCurrentIndex(4);

    upDown1_ = new QSpinBox(this);
    upDown1_->setObjectName(QStringLiteral("UpDown1"));
    upDown1_->setRange(7, 100);
    upDown1_->setValue(9);
    // The spinner's text is only a display; it changes through the arrows.
    auto* edFontSize = upDown1_->findChild<QLineEdit*>();
    edFontSize->setObjectName(QStringLiteral("edFontSize"));
    edFontSize->setReadOnly(true);

    ckbFontBold_ = new QCheckBox(QStringLiteral("진하게"), this);
    ckbFontBold_->setObjectName(QStringLiteral("ckbFontBold"));

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(cbFonts_);
    row->addWidget(upDown1_);
    row->addWidget(ckbFontBold_);

    connect(cbFonts_, &QComboBox::currentIndexChanged, this, &FontControls::cbFontsChange);
    connect(upDown1_, &QSpinBox::valueChanged, this, &FontControls::edFontSizeChange);
    connect(ckbFontBold_, &QCheckBox::toggled, this, &FontControls::ckbFontBoldClick);
    connect(cbFonts_, &QComboBox::currentIndexChanged, this, &FontControls::Changed);
    connect(upDown1_, &QSpinBox::valueChanged, this, &FontControls::Changed);
    connect(ckbFontBold_, &QCheckBox::toggled, this, &FontControls::Changed);
}

void FontControls::Restore(const StoredSettings& stored)
{
    // The controls are set quietly and the fonts changed once at the end:
    // each change lays the text areas out again in a face that is loaded.
    {
        const QSignalBlocker quiet(cbFonts_);
        const bool known = stored.fontIndex >= 0 && stored.fontIndex < cbFonts_->count();
        cbFonts_->setCurrentIndex(known ? stored.fontIndex : kFallbackFontIndex);
    }
    {
        const QSignalBlocker quiet(upDown1_);
        upDown1_->setValue(stored.fontSize);  // the spinner keeps itself within 7..100
    }
    {
        const QSignalBlocker quiet(ckbFontBold_);
        ckbFontBold_->setChecked(!stored.fontBold.empty());
    }
    const QString family = cbFonts_->currentText();
    const int size = upDown1_->value();
    ChangeTextAreaFonts([&family, size](QFont& font) {
        font.setFamily(family);
        font.setPointSize(size);
    });
    ckbFontBoldClick();
}

int FontControls::FontIndex() const
{
    return cbFonts_->currentIndex() < 0 ? kFallbackFontIndex : cbFonts_->currentIndex();
}

int FontControls::FontSize() const
{
    return upDown1_->value();
}

bool FontControls::Bold() const
{
    return ckbFontBold_->isChecked();
}

void FontControls::cbFontsChange()
{
    if (cbFonts_->currentIndex() < 0) {
        const QSignalBlocker quiet(cbFonts_);
        cbFonts_->setCurrentIndex(kFallbackFontIndex);
    }
    const QString family = cbFonts_->currentText();
    ChangeTextAreaFonts([&family](QFont& font) { font.setFamily(family); });
}

void FontControls::edFontSizeChange()
{
    // The spinner's position, never the text of its display.
    const int size = upDown1_->value();
    ChangeTextAreaFonts([size](QFont& font) { font.setPointSize(size); });
}

void FontControls::ckbFontBoldClick()
{
    QFont font = areas_.Memo1->font();
    font.setBold(ckbFontBold_->isChecked());
    areas_.Memo1->setFont(font);
}
