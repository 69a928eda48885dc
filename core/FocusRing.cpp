/*
 * Draws a focus band around a field as a sibling widget. The ring filters the field's events, and
 * on focus, geometry, visibility or stacking changes it copies the field's geometry grown by
 * kWidth on each side and stacks itself directly below the field.
 */
#include "core/FocusRing.h"

#include <QEvent>
#include <QPainter>

// Sharing the field's parent puts both geometries in the same coordinates; mouse transparency lets
// clicks on the band reach whatever lies beneath it.
FocusRing::FocusRing(QWidget* field) : QWidget(field->parentWidget()), m_field(field)
{
    setObjectName(field->objectName() + QStringLiteral("FocusRing"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    field->installEventFilter(this);
    follow();
}

void FocusRing::follow()
{
    // The QPointer turns null once the field is deleted; the ring then keeps its last place and
    // paints nothing.
    if (!m_field)
        return;
    // Example: a field at (10, 20) sized 100×24 gives a ring at (7, 17) sized 106×30.
    setGeometry(m_field->geometry().adjusted(-kWidth, -kWidth, kWidth, kWidth));
    stackUnder(m_field);
    setVisible(m_field->isVisible() && m_field->hasFocus());
}

bool FocusRing::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_field) {
        switch (event->type()) {
        case QEvent::FocusIn:
        case QEvent::FocusOut:
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::Show:
        case QEvent::Hide:
        case QEvent::ZOrderChange:
            follow();
            break;
        default:
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void FocusRing::paintEvent(QPaintEvent*)
{
    if (!m_field)
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPen pen(m_field->palette().color(QPalette::Active, QPalette::Highlight), kWidth);
    pen.setJoinStyle(Qt::RoundJoin);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    // The stroke is centred on the path, so insetting by half the pen width keeps it inside the
    // widget.
    const qreal half = kWidth / 2.0;
    painter.drawRoundedRect(QRectF(rect()).adjusted(half, half, -half, -half), kWidth, kWidth);
}
