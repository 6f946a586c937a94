#pragma once

#include <QWidget>

class QCheckBox;
class QComboBox;
class QSpinBox;
struct StoredSettings;

// The font choices at the window's bottom right: the font of the editor, the
// storage box list and the pronunciation field, its size and the editor's bold.
class FontControls : public QWidget {
    Q_OBJECT
public:
    // The text areas whose font the controls set; the editor alone turns bold.
    struct TextAreas {
        QWidget* Memo1 = nullptr;
        QWidget* ListBoxMemo = nullptr;
        QWidget* edPronuncia = nullptr;
    };

    explicit FontControls(TextAreas areas, QWidget* parent = nullptr);

    // The remembered choices, each applied in turn, as at the first activation.
    void Restore(const StoredSettings& stored);

    // What the settings file keeps.
    int FontIndex() const;
    int FontSize() const;
    bool Bold() const;

signals:
    // A choice changed, so the settings differ from the stored ones.
    void Changed();

public slots:
    void cbFontsChange();
    void edFontSizeChange();
    void ckbFontBoldClick();

private:
    // Changes the font of each text area, in order.
    template <typename Change>
    void ChangeTextAreaFonts(Change change);

    TextAreas areas_;
    QComboBox* cbFonts_ = nullptr;
    QSpinBox* upDown1_ = nullptr;
    QCheckBox* ckbFontBold_ = nullptr;
};
