/*
 * Paints each decorative rectangle as a border-coloured area with an inset fill, and repaints only
 * when the fill really changes. The red and silver kinds differ only in the two colours they hand
 * to the base.
 */
#include "core/VKTRectangles.h"

#include <QPainter>

VKTRectangleBase::VKTRectangleBase(QColor border, QColor fill, QWidget* parent)
    : QWidget(parent), m_border(border), m_fill(fill)
{
    setFocusPolicy(Qt::NoFocus);
    // paintEvent paints every pixel, so Qt need not clear the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void VKTRectangleBase::setFill(const QColor& color)
{
    if (m_fill == color)
        return;
    m_fill = color;
    update();
}

void VKTRectangleBase::paintEvent(QPaintEvent*)
{
    // A band LineWidth wide in the border colour along every edge, met
    // exactly by the fill.
    QPainter painter(this);
    painter.fillRect(QRect(0, 0, width(), height()), m_border);
    const int inner = 2 * m_lineWidth;
    // A widget 4 pixels or less across shows only the border colour.
    if (width() > inner && height() > inner)
        painter.fillRect(QRect(m_lineWidth, m_lineWidth, width() - inner, height() - inner), m_fill);
}

VKTRedRectangle::VKTRedRectangle(QWidget* parent)
    : VKTRectangleBase(QColor(0xFF, 0x00, 0x00), QColor(0xFF, 0x00, 0x00), parent)
{
}

VKTSilverRectangle::VKTSilverRectangle(QWidget* parent)
    : VKTRectangleBase(QColor(0xFF, 0xFF, 0xFF), QColor(0xCC, 0xCC, 0xCC), parent)
{
}
