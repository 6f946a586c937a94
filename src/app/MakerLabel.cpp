#include "app/MakerLabel.h"

#include <QApplication>
#include <QMouseEvent>

MakerLabel::MakerLabel(QWidget* parent) : QLabel(QStringLiteral("Kestrune"), parent)
{
    setObjectName(QStringLiteral("lbKestrune"));
    setCursor(Qt::PointingHandCursor);
}

void MakerLabel::lbKestruneMouseEnter()
{
    SetTextColour(HighlightColour());
}

void MakerLabel::lbKestruneMouseLeave()
{
    SetTextColour(QApplication::palette().color(QPalette::WindowText));
}

void MakerLabel::enterEvent(QEnterEvent* event)
{
    QLabel::enterEvent(event);
    lbKestruneMouseEnter();
}

void MakerLabel::leaveEvent(QEvent* event)
{
    QLabel::leaveEvent(event);
    lbKestruneMouseLeave();
}

void MakerLabel::mouseReleaseEvent(QMouseEvent* event)
{
    QLabel::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) emit clicked();
}

void MakerLabel::SetTextColour(const QColor& colour)
{
    QPalette colours = palette();
    colours.setColor(QPalette::WindowText, colour);
    setPalette(colours);
}
