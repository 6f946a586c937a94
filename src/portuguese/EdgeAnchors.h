#pragma once

#include <QObject>
#include <QSize>

#include <vector>

class QWidget;

// Keeps children placed by hand at their distance from all four edges of their
// parent while it resizes: they grow and shrink with it. Whoever moves such a
// child later sets new distances, kept from then on.
class EdgeAnchors : public QObject {
    Q_OBJECT
public:
    // `parent` has its designed size now.
    explicit EdgeAnchors(QWidget& parent);

    // `child` stretches in width only (`stretchHeight` false) or in both.
    void Anchor(QWidget* child, bool stretchHeight);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Anchored {
        QWidget* widget;
        bool stretchHeight;
        // The size the distances ask for, which may be below zero while the
        // parent is very small, and the size last given.
        QSize wanted;
        QSize given;
    };
    QWidget& parent_;
    QSize lastSize_;
    std::vector<Anchored> children_;
};
