#pragma once

#include <QElapsedTimer>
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
    // Ends a composition in progress without adding it to the text, for a
    // caller that has already taken it from ShownText().
    void DropComposition();

signals:
    // The composition changed while the text itself may not have.
    void CompositionChanged();

protected:
    void inputMethodEvent(QInputMethodEvent* event) override;

private:
    QString composition_;
    // A dropped composition that the input method may still hand in.
    QString dropped_;
    QElapsedTimer droppedAt_;
};
