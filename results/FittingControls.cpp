/*
 * Label and push button that draw their text at a smaller pixel size when it would not fit. Both
 * step the size down one pixel at a time through shrunkUntil, stopping at 8, and recompute on
 * every paint; when their own font already fits, the stock Qt painting runs unchanged.
 */
#include "results/FittingControls.h"

#include <QFontMetrics>
#include <QPainter>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <climits>

namespace {
constexpr int kSmallestSize = 8;

// The largest pixel size, from the font's own down, for which the test holds.
template <class Fits>
QFont shrunkUntil(QFont font, Fits fits)
{
    // A font sized in points reports a pixel size of -1 and is returned as it is, never shrunk.
    if (font.pixelSize() <= 0)
        return font;
    while (font.pixelSize() > kSmallestSize && !fits(font))
        font.setPixelSize(font.pixelSize() - 1);
    return font;
}
} // namespace

FittingLabel::FittingLabel(QWidget* parent) : QLabel(parent) {}

bool FittingLabel::fits(const QFont& font) const
{
    const QFontMetrics metrics(font);
    const QRect area = contentsRect();
    if (!wordWrap())
        return metrics.horizontalAdvance(text()) <= area.width();
    // The tall box lets the wrapped height depend only on the text, so it can be compared with the
    // real height.
    const QRect needed = metrics.boundingRect(QRect(area.x(), area.y(), area.width(), INT_MAX / 4),
                                              int(alignment()) | Qt::TextWordWrap, text());
    return needed.height() <= area.height() && needed.width() <= area.width();
}

QFont FittingLabel::drawnFont() const
{
    return shrunkUntil(font(), [this](const QFont& f) { return fits(f); });
}

void FittingLabel::paintEvent(QPaintEvent* event)
{
    if (fits(font())) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    // Only the text is drawn here, in the label's foreground colour, with its own alignment and
    // wrapping.
    painter.setFont(drawnFont());
    painter.setPen(palette().color(foregroundRole()));
    painter.drawText(contentsRect(), int(alignment()) | (wordWrap() ? Qt::TextWordWrap : 0), text());
}

FittingButton::FittingButton(QWidget* parent) : QPushButton(parent) {}

// Example: a contents rectangle 120 wide leaves 112 for the caption.
int FittingButton::room() const
{
    QStyleOptionButton option;
    initStyleOption(&option);
    // A little air between the caption and the bevel.
    return style()->subElementRect(QStyle::SE_PushButtonContents, &option, this).width() - 8;
}

QFont FittingButton::drawnFont() const
{
    const int width = room();
    return shrunkUntil(font(), [&](const QFont& f) { return QFontMetrics(f).horizontalAdvance(text()) <= width; });
}

void FittingButton::paintEvent(QPaintEvent* event)
{
    const QFont fitted = drawnFont();
    if (fitted == font()) {
        QPushButton::paintEvent(event);
        return;
    }
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    // The style measures the caption with these metrics, so they must match the shrunk font.
    option.fontMetrics = QFontMetrics(fitted);
    painter.setFont(fitted);
    painter.drawControl(QStyle::CE_PushButton, option);
}
