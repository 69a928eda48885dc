/*
 * Builds a results window's controls from its Design and changes them later, through free
 * functions that each take the window and the Controls they act on. build sets the window's
 * properties, places every control and returns the pointers by value; it connects no handlers, so
 * the caller binds them. writeResultTexts fills the sentences and captions from a ResultTexts
 * block and the shared round state in mGlobals. growForName opens the name row at the grown
 * height, and shrinkAfterPrint returns to the short height.
 */
#include "results/ResultsWindowParts.h"

#include "core/DesignedWindow.h"
#include "core/VKTRectangles.h"
#include "core/mGlobals.h"
#include "platform/Platform.h"
#include "core/FittingControls.h"
#include "core/FocusRing.h"
#include "core/TextRules.h"
#include "results/ResultTexts.h"

#include <QGuiApplication>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace ResultsWindowParts {

namespace {

// Each caption is a FittingButton at size 24, so a caption too wide for its box in some language
// is drawn smaller rather than cut off.
QPushButton* makeButton(DesignedWindow& window, const QString& name, const QRect& r, const QString& caption)
{
    auto* button = window.place<FittingButton>(name, r.x(), r.y(), r.width(), r.height());
    button->setFont(DesignedWindow::interfaceFont(24));
    button->setText(caption);
    return button;
}

// Plain text keeps a '<' in a translated sentence from being read as markup. The given size holds
// until writeResultTexts applies the block's pixel sizes.
QLabel* makeText(DesignedWindow& window, const QString& name, const QRect& r, int size,
                 const QString& text, Qt::Alignment horizontal, bool severalLines)
{
    auto* label = window.place<FittingLabel>(name, r.x(), r.y(), r.width(), r.height());
    label->setTextFormat(Qt::PlainText);
    label->setFont(DesignedWindow::interfaceFont(size));
    label->setAlignment(horizontal | Qt::AlignTop);
    label->setWordWrap(severalLines);
    DesignedWindow::setTextColor(label, Qt::black);
    label->setText(text);
    return label;
}

// Base and Text are both set so the field stays black on white under any platform palette.
void whiteField(QWidget* field)
{
    QPalette pal = field->palette();
    pal.setColor(QPalette::Base, Qt::white);
    pal.setColor(QPalette::Text, Qt::black);
    field->setPalette(pal);
}

// Only the height varies; the width is always kWidth (817).
void resizeContent(DesignedWindow& window, int height)
{
    window.setDesignedSize(kWidth, height);
    // The window takes its new size now, not at the next turn of the event loop.
    if (QLayout* layout = window.layout())
        layout->activate();
}

} // namespace

// The backdrop comes in as a pixmap, and a null one leaves the canvas blank. The canvas is placed
// first and the red bars last, so the bars lie above every other control and the canvas below
// them. Qt's default tab order follows this creation order.
Controls build(DesignedWindow& window, const Design& d, const QPixmap& backdrop)
{
    // The window: the menu bar is installed by the base before this.
    window.setWindowTitle(QStringLiteral("KZB Vedavidirezari Results"));
    window.setCloseBox(false);
    // Closing reports the round, so a quit closes the window first.
    window.setClosesOnQuit(true);
    window.setBackgroundColor(Qt::white);
    resizeContent(window, d.shortHeight);
    window.centreOnScreen();

    Controls c;
    c.Canvas1 = window.place<QLabel>(QStringLiteral("Canvas1"), d.canvas.x(), d.canvas.y(),
                                     d.canvas.width(), d.canvas.height());
    if (!backdrop.isNull())
        c.Canvas1->setPixmap(backdrop);
    c.Canvas1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    c.Canvas1->setFocusPolicy(Qt::NoFocus);

    c.PushButton1 = makeButton(window, QStringLiteral("PushButton1"), d.again, QStringLiteral("Again"));
    c.PushButton2 = makeButton(window, QStringLiteral("PushButton2"), d.quit, QStringLiteral("Quit"));
    c.StaticText1 = makeText(window, QStringLiteral("StaticText1"), d.score, 36,
                             QStringLiteral("You scored __ out of __ questions"), Qt::AlignHCenter, false);
    c.StaticText2 = makeText(window, QStringLiteral("StaticText2"), d.factor, 36,
                             QStringLiteral("using __ as the initial factor."), Qt::AlignHCenter, true);
    c.StaticText3 = makeText(window, QStringLiteral("StaticText3"), d.time, 36,
                             QStringLiteral("Your time was __ seconds."), Qt::AlignHCenter, false);
    c.PushButton3 = makeButton(window, QStringLiteral("PushButton3"), d.print, QStringLiteral("Print"));

    c.EditField1 = window.place<QLineEdit>(QStringLiteral("EditField1"), d.name.x(), d.name.y(),
                                           d.name.width(), d.name.height());
    c.EditField1->setFont(DesignedWindow::interfaceFont(24));
    c.EditField1->setMaxLength(d.nameLimit);
    c.EditField1->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    c.EditField1->setFrame(true);
    whiteField(c.EditField1);
    // The name field and the second Print stay disabled until growForName enables them.
    c.EditField1->setEnabled(false);
    new FocusRing(c.EditField1);

    c.StaticText4 = makeText(window, QStringLiteral("StaticText4"), d.dateTime, 24,
                             QStringLiteral("Time and Date"), Qt::AlignLeft, false);
    c.StaticText5 = makeText(window, QStringLiteral("StaticText5"), d.nameLabel, 24,
                             QStringLiteral("Your name:"), Qt::AlignLeft, false);
    c.PushButton4 = makeButton(window, QStringLiteral("PushButton4"), d.printWithName, QStringLiteral("Print"));
    c.PushButton4->setEnabled(false);
    window.setDefaultButton(c.PushButton4);

    // Without an incorrect rectangle, stIncorrect stays null, and callers must check it, as
    // appearanceUpdate does.
    if (!d.incorrect.isNull()) {
        c.stIncorrect = window.place<QPlainTextEdit>(QStringLiteral("stIncorrect"), d.incorrect.x(),
                                                     d.incorrect.y(), d.incorrect.width(),
                                                     d.incorrect.height());
        c.stIncorrect->setFont(DesignedWindow::interfaceFont(24));
        c.stIncorrect->setReadOnly(true);
        // The list wraps at word boundaries or anywhere, so it never needs horizontal scrolling.
        c.stIncorrect->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        c.stIncorrect->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        c.stIncorrect->setLineWrapMode(QPlainTextEdit::WidgetWidth);
        c.stIncorrect->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        c.stIncorrect->setFrameShape(QFrame::Box);
        whiteField(c.stIncorrect);
    }

    c.VKTRedRectangle1 = window.place<VKTRedRectangle>(QStringLiteral("VKTRedRectangle1"), d.longBar.x(),
                                                       d.longBar.y(), d.longBar.width(), d.longBar.height());
    c.VKTRedRectangle2 = window.place<VKTRedRectangle>(QStringLiteral("VKTRedRectangle2"), d.topBar.x(),
                                                       d.topBar.y(), d.topBar.width(), d.topBar.height());
    return c;
}

// The null check skips stIncorrect in a window without a wrong-answer list.
void appearanceUpdate(const Controls& c)
{
    for (QWidget* control : {static_cast<QWidget*>(c.EditField1), static_cast<QWidget*>(c.PushButton1),
                             static_cast<QWidget*>(c.PushButton2), static_cast<QWidget*>(c.PushButton3),
                             static_cast<QWidget*>(c.PushButton4), static_cast<QWidget*>(c.StaticText1),
                             static_cast<QWidget*>(c.StaticText2), static_cast<QWidget*>(c.StaticText3),
                             static_cast<QWidget*>(c.StaticText4), static_cast<QWidget*>(c.StaticText5),
                             static_cast<QWidget*>(c.stIncorrect)})
        if (control)
            DesignedWindow::setInterfaceFamily(control);
}

// The result sentences come from Score, TotalQuestions, PrimaryFactor, isTimerOn and time in
// mGlobals, not from the block alone.
void writeResultTexts(DesignedWindow& window, const Controls& c, const ResultTexts::Block& block)
{
    using namespace mGlobals;
    window.setWindowTitle(block.title);
    DesignedWindow::setPixelSize(c.StaticText1, block.largeSize);
    DesignedWindow::setPixelSize(c.StaticText2, block.largeSize);
    DesignedWindow::setPixelSize(c.StaticText3, block.largeSize);
    DesignedWindow::setPixelSize(c.StaticText4, block.smallSize);
    DesignedWindow::setPixelSize(c.StaticText5, block.smallSize);

    c.StaticText1->setText(ResultTexts::scoreSentence(block, Score, TotalQuestions));
    // A PrimaryFactor of 999 shows the random-factor text, and adds a period to the score sentence
    // where periodWithRandom is set. Any value below 13 gives factorSentence: for example, 5 gives
    // factorBefore "5" factorAfter. Any other value leaves StaticText2 as it was.
    if (PrimaryFactor == 999) {
        if (block.periodWithRandom)
            c.StaticText1->setText(c.StaticText1->text() + QStringLiteral("."));
        c.StaticText2->setText(block.randomFactor);
    }
    if (PrimaryFactor < 13)
        c.StaticText2->setText(ResultTexts::factorSentence(block, PrimaryFactor));

    // With the timer off the sentence is hidden and keeps its text.
    c.StaticText3->setVisible(isTimerOn);
    // For example, 59 seconds uses the seconds form, while 60 seconds gives minutesBefore "1:00"
    // minutesAfter.
    if (isTimerOn)
        c.StaticText3->setText(ResultTexts::timeSentence(block, mGlobals::time));

    c.StaticText5->setText(block.nameLabel);
    c.PushButton1->setText(block.again);
    c.PushButton2->setText(block.quit);
    c.PushButton3->setText(block.print);
    c.PushButton4->setText(block.printWithName);
}

// The date and time are stamped at the moment the row opens, and the certificate and the report
// later reuse that text.
void growForName(DesignedWindow& window, const Controls& c, const Design& d)
{
    resizeContent(window, d.grownHeight);
    c.EditField1->setEnabled(true);
    c.PushButton4->setEnabled(true);
    c.PushButton4->setVisible(true);
    c.StaticText4->setText(platform::shortDate() + QStringLiteral("  ") + platform::shortTime());
    c.EditField1->setFocus(Qt::OtherFocusReason);
    c.PushButton3->setVisible(false);
}

// The date-and-time text is left as it is, so a later report still carries it.
void shrinkAfterPrint(DesignedWindow& window, const Controls& c, const Design& d)
{
    resizeContent(window, d.shortHeight);
    c.PushButton4->setVisible(false);
    c.PushButton4->setEnabled(false);
    c.PushButton3->setVisible(true);
}

// The field must not be null; control characters are removed, and an empty result stays empty.
QString pupilName(const QLineEdit* field)
{
    return TextRules::withoutControlCharacters(field->text());
}

} // namespace ResultsWindowParts
