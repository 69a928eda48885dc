#pragma once
// The plain rectangles that form the drill window's side bars.

#include <QColor>
#include <QWidget>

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
