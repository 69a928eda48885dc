#pragma once
// A static text and a push button that keep their designed text size but
// draw a text that would not fit their box a little smaller, so that no
// language's text is cut off. A text that fits is drawn as usual.

#include <QLabel>
#include <QPushButton>

class FittingLabel : public QLabel
{
    Q_OBJECT
public:
    explicit FittingLabel(QWidget* parent = nullptr);
    // The font the text is drawn in: the label's own, or smaller when the
    // text would not fit.
    QFont drawnFont() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool fits(const QFont& font) const;
};

class FittingButton : public QPushButton
{
    Q_OBJECT
public:
    explicit FittingButton(QWidget* parent = nullptr);
    QFont drawnFont() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int room() const;
};
