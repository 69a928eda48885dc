#pragma once
// The focus ring of an edit field: a highlight-coloured band drawn just
// outside the field while the field has the keyboard focus. The field keeps
// its whole box, so its text neither moves nor loses room.

#include <QPointer>
#include <QWidget>

class FocusRing : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kWidth = 3;

    // Stands behind `field`, on the same parent, and follows its place, size
    // and focus from then on.
    explicit FocusRing(QWidget* field);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void follow();
    QPointer<QWidget> m_field;
};
