#include "drill/DrillControls.h"

#include <QFontMetrics>
#include <QPainter>
#include <QStyle>

namespace {
bool fits(const QFont& font, const QString& text, const QSize& box, bool wrap)
{
    const QFontMetrics fm(font);
    if (!wrap)
        return fm.horizontalAdvance(text) <= box.width();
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
    int size = font.pixelSize() > 0 ? font.pixelSize() : QFontMetrics(font).height();
    if (!wrap) {
        // Start from the proportional guess; at most a step or two remain.
        const int advance = QFontMetrics(font).horizontalAdvance(text);
        size = qMax(1, qMin(size - 1, size * box.width() / qMax(1, advance)));
    } else {
        --size;
    }
    for (; size > 6; --size) {
        smaller.setPixelSize(size);
        if (fits(smaller, text, box, wrap))
            return smaller;
    }
    smaller.setPixelSize(6);
    return smaller;
}

FitLabel::FitLabel(QWidget* parent) : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
}

QFont FitLabel::fittedFont() const
{
    const QSize box = contentsRect().size();
    if (!m_fitValid || m_fitText != text() || m_fitFrom != font() || m_fitBox != box) {
        m_fitText = text();
        m_fitFrom = font();
        m_fitBox = box;
        m_fitted = fitTextFont(font(), text(), box, wordWrap());
        m_fitValid = true;
    }
    return m_fitted;
}

void FitLabel::paintEvent(QPaintEvent* event)
{
    const QFont fitted = fittedFont();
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
    painter.fillRect(QRect(0, 0, w, b), m_topLeft);
    painter.fillRect(QRect(0, 0, b, h), m_topLeft);
    painter.fillRect(QRect(0, h - b, w, b), m_bottomRight);
    painter.fillRect(QRect(w - b, 0, b, h), m_bottomRight);
}
