/*
 * Implements the link label, the backdrop canvas and two helpers that frame document windows and
 * style static texts. LinkLabel turns Qt mouse events into calls of its optional std::function
 * handlers. It keeps m_pressClaimed set between a claimed left press and its release, so that only
 * claimed presses produce MouseUp. BackdropCanvas stores one picture and schedules a repaint
 * whenever it changes.
 */
#include "reference/ReferenceControls.h"

#include "core/DesignedWindow.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>

LinkLabel::LinkLabel(QWidget* parent) : QLabel(parent)
{
    // Plain text format keeps link texts from being read as rich text markup.
    setTextFormat(Qt::PlainText);
    setWordWrap(false);
    setFocusPolicy(Qt::NoFocus);
}

void LinkLabel::mousePressEvent(QMouseEvent* event)
{
    const QPoint at = event->position().toPoint();
    // A press is claimed only for the left button with a MouseDown handler that returns true;
    // otherwise the event is ignored and Qt passes it on to the parent widget.
    if (event->button() == Qt::LeftButton && MouseDown && MouseDown(at.x(), at.y())) {
        // Claiming the press keeps the mouse on this label until the release.
        m_pressClaimed = true;
        event->accept();
        return;
    }
    event->ignore();
}

void LinkLabel::mouseReleaseEvent(QMouseEvent* event)
{
    // A release with no claimed press, or from another button, is passed on unhandled.
    if (event->button() != Qt::LeftButton || !m_pressClaimed) {
        event->ignore();
        return;
    }
    // The flag is cleared before MouseUp runs, so the next press starts unclaimed.
    m_pressClaimed = false;
    event->accept();
    // Where the button comes up does not matter.
    const QPoint at = event->position().toPoint();
    if (MouseUp)
        MouseUp(at.x(), at.y());
}

void LinkLabel::mouseMoveEvent(QMouseEvent* event)
{
    // Moves during a claimed press are accepted, so they do not reach the parent.
    if (m_pressClaimed)
        event->accept();
    else
        event->ignore();
}

void LinkLabel::enterEvent(QEnterEvent* event)
{
    // The base handler runs first, then the optional callback; a label without handlers behaves as
    // a plain QLabel.
    QLabel::enterEvent(event);
    if (MouseEnter)
        MouseEnter();
}

void LinkLabel::leaveEvent(QEvent* event)
{
    QLabel::leaveEvent(event);
    if (MouseExit)
        MouseExit();
}

BackdropCanvas::BackdropCanvas(QWidget* parent) : QWidget(parent)
{
    setFocusPolicy(Qt::NoFocus);
}

void BackdropCanvas::setBackdrop(const QPixmap& picture)
{
    m_backdrop = picture;
    update();
}

void BackdropCanvas::paintEvent(QPaintEvent*)
{
    // A null picture leaves the area unpainted; otherwise the picture is drawn at its natural
    // size, and any part larger than the widget is clipped.
    if (m_backdrop.isNull())
        return;
    QPainter painter(this);
    painter.drawPixmap(0, 0, m_backdrop);
}

namespace reference {

void setDocumentFrame(QWidget* window)
{
    window->setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                           | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                           | Qt::WindowCloseButtonHint);
}

void designLabel(QLabel* label, const QString& text, int pixelSize, const QColor& color,
                 bool underlined, Qt::Alignment alignment)
{
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(false);
    // Vertical placement is always top and only the horizontal part comes from the caller, so
    // AlignRight gives right and top.
    label->setAlignment(alignment | Qt::AlignTop);
    QFont font = DesignedWindow::interfaceFont(pixelSize);
    font.setUnderline(underlined);
    label->setFont(font);
    DesignedWindow::setTextColor(label, color);
    label->setText(text);
}

} // namespace reference
