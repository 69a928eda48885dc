#pragma once
// Small pieces shared by the help and reference windows: a static text that
// works as a link, a drawing surface showing a backdrop picture, and the
// placement and frame of these document windows.

#include <QLabel>
#include <QPixmap>
#include <QWidget>
#include <functional>

// A static text acting as a link. Its handlers are bound by the window that
// holds it. A press claimed by MouseDown (returning true) makes the label
// receive the matching release, wherever the pointer is then; MouseEnter and
// MouseExit run when the pointer comes over the label and leaves it.
class LinkLabel : public QLabel
{
    Q_OBJECT
public:
    explicit LinkLabel(QWidget* parent = nullptr);

    std::function<bool(int x, int y)> MouseDown;
    std::function<void(int x, int y)> MouseUp;
    std::function<void()> MouseEnter;
    std::function<void()> MouseExit;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    bool m_pressClaimed = false;
};

// A drawing surface whose backdrop picture is drawn from its top-left corner
// at the picture's natural size. Without a picture it shows an empty area.
class BackdropCanvas : public QWidget
{
    Q_OBJECT
public:
    explicit BackdropCanvas(QWidget* parent = nullptr);
    void setBackdrop(const QPixmap& picture);
    QPixmap backdrop() const { return m_backdrop; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap m_backdrop;
};

namespace reference {

// A document window with close and minimise boxes and no zoom box.
void setDocumentFrame(QWidget* window);
// A single-line static text: plain text, no wrapping, designed font and colour.
void designLabel(QLabel* label, const QString& text, int pixelSize, const QColor& color,
                 bool underlined = false, Qt::Alignment alignment = Qt::AlignLeft);

} // namespace reference
