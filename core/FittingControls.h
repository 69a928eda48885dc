#pragma once
// A static text and a push button that keep their designed text size but
// draw a text that would not fit their box a little smaller, so that no
// language's text is cut off (the interface font falls back to a wider face
// on some systems). A text that fits is drawn as usual.

#include <QFont>
#include <QLabel>
#include <QPushButton>

// The largest font, no larger than `font`, at which `text` fits `box`
// (one line, or word-wrapped when `wrap` is set).
QFont fitTextFont(const QFont& font, const QString& text, const QSize& box, bool wrap);

// A static text showing plain text.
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
    mutable QString m_fitText;
    mutable QFont m_fitFrom;
    mutable QSize m_fitBox;
    mutable QFont m_fitted;
    mutable bool m_fitValid = false;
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
