#pragma once
// Small control classes shared by the windows.

#include <QRadioButton>

// A radio button whose action runs on every selection, from a click or from
// code. select() runs the action exactly once, even when the button was
// already selected.
class RadioButton : public QRadioButton
{
    Q_OBJECT
public:
    explicit RadioButton(QWidget* parent = nullptr) : QRadioButton(parent)
    {
        connect(this, &QAbstractButton::toggled, this, [this](bool on) {
            if (on)
                emit action();
        });
    }
    void select()
    {
        if (isChecked())
            emit action();
        else
            setChecked(true);
    }

signals:
    void action();
};
