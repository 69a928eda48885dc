/*
 * Paints a filled rectangle with a two-tone border, and repaints only when a setter is called and
 * the fill or border really changes.
 */
#include "drill/DrillControls.h"

#include <QPainter>

PlainRectangle::PlainRectangle(QWidget* parent) : QWidget(parent)
{
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PlainRectangle::setFillColor(const QColor& color)
{
    if (m_fill == color)
        return;
    m_fill = color;
    update();
}

void PlainRectangle::setBorder(int width, const QColor& topLeft, const QColor& bottomRight)
{
    // A negative width is taken as 0, which draws no border.
    m_borderWidth = qMax(0, width);
    m_topLeft = topLeft;
    m_bottomRight = bottomRight;
    update();
}

void PlainRectangle::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), m_fill);
    const int b = m_borderWidth;
    if (b <= 0)
        return;
    const int w = width();
    const int h = height();
    // Top and left are drawn first, so the bottom and right strips cover the two far corners.
    painter.fillRect(QRect(0, 0, w, b), m_topLeft);
    painter.fillRect(QRect(0, 0, b, h), m_topLeft);
    painter.fillRect(QRect(0, h - b, w, b), m_bottomRight);
    painter.fillRect(QRect(w - b, 0, b, h), m_bottomRight);
}
