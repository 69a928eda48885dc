/*
 * Fits text to a box by measuring it with QFontMetrics and stepping the pixel size down until it
 * fits, with 6 pixels as the floor. FittingLabel caches the last result, keyed on its text, font
 * and contents box, while FittingButton recomputes on every paint. Each control paints the usual
 * way when the fitted font equals its own, and otherwise draws the text itself in the smaller
 * font.
 */
#include "core/FittingControls.h"

#include <QFontMetrics>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStylePainter>

namespace {
bool fits(const QFont& font, const QString& text, const QSize& box, bool wrap)
{
    const QFontMetrics fm(font);
    if (!wrap)
        return fm.horizontalAdvance(text) <= box.width();
    // The very tall layout box lets the wrapped height show unclipped; a single word wider than
    // the box makes the width test fail.
    const QRect needed = fm.boundingRect(QRect(0, 0, box.width(), 100000),
                                         Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, text);
    return needed.width() <= box.width() && needed.height() <= box.height();
}
} // namespace

QFont fitTextFont(const QFont& font, const QString& text, const QSize& box, bool wrap)
{
    if (text.isEmpty() || box.isEmpty() || fits(font, text, box, wrap))
        return font;
    QFont smaller = font;
    // pixelSize() is -1 for a font sized in points, so the line height in pixels is used instead.
    int size = font.pixelSize() > 0 ? font.pixelSize() : QFontMetrics(font).height();
    if (!wrap) {
        // Start from the proportional guess; at most a step or two remain.
        const int advance = QFontMetrics(font).horizontalAdvance(text);
        // Example: a 12-pixel font, text 150 pixels wide, box 100 wide gives 12*100/150 = 8, so
        // the loop tries 8 and then 7. The qMin forces at least one step down, and the qMax terms
        // keep the size and divisor from reaching zero.
        size = qMax(1, qMin(size - 1, size * box.width() / qMax(1, advance)));
    } else {
        // Wrapped height does not scale in proportion, so the search goes one pixel at a time.
        --size;
    }
    for (; size > 6; --size) {
        smaller.setPixelSize(size);
        if (fits(smaller, text, box, wrap))
            return smaller;
    }
    // The 6-pixel font is returned even when the text still does not fit.
    smaller.setPixelSize(6);
    return smaller;
}

FittingLabel::FittingLabel(QWidget* parent) : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
}

QFont FittingLabel::drawnFont() const
{
    const QSize box = contentsRect().size();
    // The fit is recomputed only when the text, the font or the box has changed since the last
    // call.
    if (!m_fitValid || m_fitText != text() || m_fitFrom != font() || m_fitBox != box) {
        m_fitText = text();
        m_fitFrom = font();
        m_fitBox = box;
        m_fitted = fitTextFont(font(), text(), box, wordWrap());
        m_fitValid = true;
    }
    return m_fitted;
}

void FittingLabel::paintEvent(QPaintEvent* event)
{
    const QFont fitted = drawnFont();
    if (fitted == font()) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    painter.setFont(fitted);
    int flags = int(alignment());
    if (wordWrap())
        flags |= Qt::TextWordWrap;
    style()->drawItemText(&painter, contentsRect(), flags, palette(), isEnabled(), text(),
                          foregroundRole());
}

FittingButton::FittingButton(QWidget* parent) : QPushButton(parent) {}

int FittingButton::room() const
{
    QStyleOptionButton option;
    initStyleOption(&option);
    // A little air between the caption and the bevel.
    return style()->subElementRect(QStyle::SE_PushButtonContents, &option, this).width() - 8;
}

QFont FittingButton::drawnFont() const
{
    return fitTextFont(font(), text(), QSize(room(), height()), false);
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
    // Makes the style lay out the caption with the fitted font's metrics, matching the font the
    // painter draws with.
    option.fontMetrics = QFontMetrics(fitted);
    painter.setFont(fitted);
    painter.drawControl(QStyle::CE_PushButton, option);
}
