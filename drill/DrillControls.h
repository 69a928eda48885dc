#pragma once
// Two small controls of the drill window: a static text that always fits its
// box, and the plain rectangles that form the side bars.

#include <QColor>
#include <QFont>
#include <QLabel>
#include <QWidget>

// A static text showing plain text. When the text is too wide for the box at
// the control's font (the interface font falls back to a wider face on some
// systems), it is drawn a few pixels smaller so that all of it shows; the
// control's own font is left as designed.
class FitLabel : public QLabel
{
    Q_OBJECT
public:
    explicit FitLabel(QWidget* parent = nullptr);
    // The font the text is drawn in: the control's font, or a smaller one.
    QFont fittedFont() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    mutable QString m_fitText;
    mutable QFont m_fitFrom;
    mutable QSize m_fitBox;
    mutable QFont m_fitted;
    mutable bool m_fitValid = false;
};

// The largest font, no larger than `font`, at which `text` fits `box`
// (one line, or word-wrapped when `wrap` is set).
QFont fitTextFont(const QFont& font, const QString& text, const QSize& box, bool wrap);

// A filled rectangle with a one-pixel border whose top and left edges have
// one colour and whose bottom and right edges another.
class PlainRectangle : public QWidget
{
    Q_OBJECT
public:
    explicit PlainRectangle(QWidget* parent = nullptr);
    QColor fillColor() const { return m_fill; }
    void setFillColor(const QColor& color);
    void setBorder(int width, const QColor& topLeft, const QColor& bottomRight);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor m_fill = Qt::white;
    QColor m_topLeft = Qt::black;
    QColor m_bottomRight = Qt::black;
    int m_borderWidth = 1;
};
