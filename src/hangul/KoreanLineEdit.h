#pragma once

#include <QLineEdit>

// A line edit whose shown text includes the syllable the input method is
// still composing. Korean is typed that way: without it, a text's last
// syllable would be missing until the next one starts.
class KoreanLineEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit KoreanLineEdit(QWidget* parent = nullptr);

    // text() with the composition at the caret.
    QString ShownText() const;
    // Ends a composition in progress: the input method is asked to hand it to
    // the text, and one that does not is told to drop it, so that it cannot
    // come back into a field emptied meanwhile.
    void FinishComposition();

signals:
    // The composition changed while the text itself may not have.
    void CompositionChanged();

protected:
    void inputMethodEvent(QInputMethodEvent* event) override;

private:
    QString composition_;
};
