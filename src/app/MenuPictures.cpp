#include "app/MenuPictures.h"

#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include <functional>

namespace {

const QColor kInk(40, 90, 160);

using Drawing = std::function<void(QPainter&)>;

// A picture drawn on a 16-unit grid, at 16 and 32 pixels.
QIcon Drawn(const Drawing& draw)
{
    QIcon icon;
    for (int side : {16, 32}) {
        QPixmap pixmap(side, side);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.scale(side / 16.0, side / 16.0);
        painter.setPen(QPen(kInk, 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        draw(painter);
        icon.addPixmap(pixmap);
    }
    return icon;
}

// An arrow towards a bar at the left or right edge.
void DrawArrowToEdge(QPainter& p, bool right)
{
    const qreal bar = right ? 14 : 2;
    const qreal tip = right ? 11 : 5;
    const qreal tail = right ? 2 : 14;
    const qreal back = right ? -4 : 4;
    p.drawLine(QPointF(bar, 2), QPointF(bar, 14));
    p.drawLine(QPointF(tail, 8), QPointF(tip, 8));
    p.drawLine(QPointF(tip, 8), QPointF(tip + back, 4));
    p.drawLine(QPointF(tip, 8), QPointF(tip + back, 12));
}

void DrawCentred(QPainter& p)
{
    p.drawRect(QRectF(1.5, 2.5, 13, 11));
    p.fillRect(QRectF(5, 5.5, 6, 5), kInk);
}

void DrawLetter(QPainter& p, const QString& letter)
{
    QFont font = p.font();
    font.setPixelSize(13);
    font.setBold(true);
    p.setFont(font);
    p.drawText(QRectF(0, 0, 16, 16), Qt::AlignCenter, letter);
}

void DrawSmile(QPainter& p)
{
    p.drawEllipse(QRectF(1.5, 1.5, 13, 13));
    p.setBrush(kInk);
    p.drawEllipse(QPointF(5.5, 6.5), 0.8, 0.8);
    p.drawEllipse(QPointF(10.5, 6.5), 0.8, 0.8);
    p.setBrush(Qt::NoBrush);
    QPainterPath mouth;
    mouth.moveTo(4.5, 9.5);
    mouth.quadTo(8, 13, 11.5, 9.5);
    p.drawPath(mouth);
}

struct Picture {
    const char* item;
    const char* themeName;
    Drawing fallback;
};

const Picture* FindPicture(const QString& itemName)
{
    static const Picture pictures[] = {
        {"pmPositionToRight", "go-last", [](QPainter& p) { DrawArrowToEdge(p, true); }},
        {"pmPositionToLeft", "go-first", [](QPainter& p) { DrawArrowToEdge(p, false); }},
        {"N69", "zoom-fit-best", DrawCentred},
        {"N102", "accessories-text-editor", [](QPainter& p) { DrawLetter(p, QStringLiteral("á")); }},
        {"N103", "preferences-desktop-locale", [](QPainter& p) { DrawLetter(p, QStringLiteral("한")); }},
        {"N62", "face-smile", DrawSmile},
    };
    for (const Picture& picture : pictures) {
        if (itemName == QLatin1String(picture.item)) return &picture;
    }
    return nullptr;
}

QIcon Resolve(const Picture& picture)
{
    const QString themeName = QString::fromLatin1(picture.themeName);
    if (QIcon::hasThemeIcon(themeName)) return QIcon::fromTheme(themeName);
    return Drawn(picture.fallback);
}

// Looks the picture up in the theme, or draws it, only when a menu first
// shows it: the lookup reads the theme's index, which start-up need not wait for.
class LazyPicture final : public QIconEngine {
public:
    explicit LazyPicture(const Picture& picture) : picture_(picture) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        Icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return Icon().pixmap(size, mode, state);
    }
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override
    {
        return Icon().pixmap(size, scale, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return Icon().actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        return Icon().availableSizes(mode, state);
    }
    bool isNull() override { return false; }
    QString key() const override { return QStringLiteral("LazyPicture"); }
    QIconEngine* clone() const override { return new LazyPicture(picture_); }

private:
    const QIcon& Icon()
    {
        if (icon_.isNull()) icon_ = Resolve(picture_);
        return icon_;
    }

    const Picture& picture_;
    QIcon icon_;
};

}  // namespace

QIcon MenuPicture(const QString& itemName)
{
    const Picture* picture = FindPicture(itemName);
    if (!picture) return {};
    return QIcon(new LazyPicture(*picture));
}
