#pragma once
// Bordered, filled rectangles used as decoration: the red bars of most
// windows and the drill window's silver header band. They take no input and
// never take the keyboard focus.

#include <QColor>
#include <QWidget>

class VKTRectangleBase : public QWidget
{
    Q_OBJECT
public:
    QColor borderColor() const { return m_border; }
    QColor fillColor() const { return m_fill; }
    int lineWidth() const { return m_lineWidth; }

protected:
    VKTRectangleBase(QColor border, QColor fill, QWidget* parent);
    void paintEvent(QPaintEvent* event) override;
    void setFill(const QColor& color);

private:
    QColor m_border;
    QColor m_fill;
    int m_lineWidth = 2;
};

// A solid red bar.
class VKTRedRectangle : public VKTRectangleBase
{
    Q_OBJECT
public:
    explicit VKTRedRectangle(QWidget* parent = nullptr);
};

// A light grey band with a white edge; its fill changes during a round.
class VKTSilverRectangle : public VKTRectangleBase
{
    Q_OBJECT
public:
    explicit VKTSilverRectangle(QWidget* parent = nullptr);
    void setFillColor(const QColor& color) { setFill(color); }
};
