#pragma once

#include <QStatusBar>

class QLabel;

// A status bar of three fixed-width text panels (70, 600 and 700 pixels).
class StatusBar : public QStatusBar {
    Q_OBJECT
public:
    explicit StatusBar(QWidget* parent = nullptr);

    QString PanelText(int index) const;
    void SetPanelText(int index, const QString& text);

private:
    QLabel* panels_[3];
};
