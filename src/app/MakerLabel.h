#pragma once

#include <QLabel>

// lbKestrune: the maker's name as a link, lit up while the pointer is on it.
class MakerLabel : public QLabel {
    Q_OBJECT
public:
    explicit MakerLabel(QWidget* parent = nullptr);

    static QColor HighlightColour() { return QColor(18, 158, 211); }

signals:
    void clicked();

public slots:
    void lbKestruneMouseEnter();
    void lbKestruneMouseLeave();

protected:
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void SetTextColour(const QColor& colour);
};
