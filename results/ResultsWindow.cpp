/*
 * Builds a results window from its Design and runs it. mCreateControls places every control at its
 * designed rectangle. The handlers then move the window between a short height and a grown height
 * that shows the name row. Event_Open resets the height, sets the design's open flag and relabels,
 * and mLanguageUpdate fills the sentences from the shared round state in mGlobals through the
 * language's ResultTexts block. The certificate and the score report are both composed from the
 * texts the labels show at that moment.
 */
#include "results/ResultsWindow.h"

#include "core/FittingControls.h"
#include "core/FocusRing.h"
#include "core/Program.h"
#include "core/Resources.h"
#include "core/TextRules.h"
#include "core/VKTRectangles.h"
#include "core/mGlobals.h"
#include "platform/Platform.h"
#include "results/Certificate.h"
#include "results/ResultTexts.h"
#include "results/ScoreReport.h"
#include "setup/ChooseLevel.h"

#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>

using namespace ResultsWindowParts;

namespace {

// Each caption is a FittingButton at size 24, so a caption too wide for its designed box in some
// language is drawn smaller instead of being cut off.
QPushButton* makeButton(DesignedWindow& window, const QString& name, const QRect& r, const QString& caption)
{
    auto* button = window.place<FittingButton>(name, r.x(), r.y(), r.width(), r.height());
    button->setFont(DesignedWindow::interfaceFont(24));
    button->setText(caption);
    return button;
}

// The sizes passed here (36 for the sentences, 24 for the small lines) hold only until
// mWriteResultTexts sets the language's pixel sizes. Plain text keeps a '<' in a translated
// sentence from being read as markup. Only the factor sentence is created wrapping.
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

// Base and Text are both set so the fields stay black on white whatever the platform palette is.
void whiteField(QWidget* field)
{
    QPalette pal = field->palette();
    pal.setColor(QPalette::Base, Qt::white);
    pal.setColor(QPalette::Text, Qt::black);
    field->setPalette(pal);
}


} // namespace

void ResultsWindow::mCreateControls()
{
    // The canvas is created first so later controls lie above the backdrop, and the two red bars
    // are created last so they lie above everything.
    const Design& d = m_design;
    // The window: the menu bar is installed by the base before this.
    setWindowTitle(QStringLiteral("KZB Vedavidirezari Results"));
    setCloseBox(false);
    // Closing reports the round, so a quit closes the window first.
    setClosesOnQuit(true);
    setBackgroundColor(Qt::white);
    mResize(d.shortHeight);
    centreOnScreen();

    m_c.Canvas1 = place<QLabel>(QStringLiteral("Canvas1"), d.canvas.x(), d.canvas.y(), d.canvas.width(),
                                d.canvas.height());
    // A null picture leaves the canvas an empty label on the white background.
    if (const QPixmap backdrop = d.picture(); !backdrop.isNull())
        m_c.Canvas1->setPixmap(backdrop);
    m_c.Canvas1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_c.Canvas1->setFocusPolicy(Qt::NoFocus);

    m_c.PushButton1 = makeButton(*this, QStringLiteral("PushButton1"), d.again, QStringLiteral("Again"));
    m_c.PushButton2 = makeButton(*this, QStringLiteral("PushButton2"), d.quit, QStringLiteral("Quit"));
    m_c.StaticText1 = makeText(*this, QStringLiteral("StaticText1"), d.score, 36,
                               QStringLiteral("You scored __ out of __ questions"), Qt::AlignHCenter, false);
    m_c.StaticText2 = makeText(*this, QStringLiteral("StaticText2"), d.factor, 36,
                               QStringLiteral("using __ as the initial factor."), Qt::AlignHCenter, true);
    m_c.StaticText3 = makeText(*this, QStringLiteral("StaticText3"), d.time, 36,
                               QStringLiteral("Your time was __ seconds."), Qt::AlignHCenter, false);
    m_c.PushButton3 = makeButton(*this, QStringLiteral("PushButton3"), d.print, QStringLiteral("Print"));

    m_c.EditField1 = place<QLineEdit>(QStringLiteral("EditField1"), d.name.x(), d.name.y(), d.name.width(),
                                      d.name.height());
    m_c.EditField1->setFont(DesignedWindow::interfaceFont(24));
    // The name field stays disabled until PushButton3_Action opens the name row; nameLimit caps
    // how many characters can be typed.
    m_c.EditField1->setMaxLength(d.nameLimit);
    m_c.EditField1->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_c.EditField1->setFrame(true);
    whiteField(m_c.EditField1);
    m_c.EditField1->setEnabled(false);
    new FocusRing(m_c.EditField1);

    m_c.StaticText4 = makeText(*this, QStringLiteral("StaticText4"), d.dateTime, 24,
                               QStringLiteral("Time and Date"), Qt::AlignLeft, false);
    m_c.StaticText5 = makeText(*this, QStringLiteral("StaticText5"), d.nameLabel, 24,
                               QStringLiteral("Your name:"), Qt::AlignLeft, false);
    m_c.PushButton4 = makeButton(*this, QStringLiteral("PushButton4"), d.printWithName, QStringLiteral("Print"));
    // The second Print stays disabled until PushButton3_Action enables it.
    m_c.PushButton4->setEnabled(false);
    setDefaultButton(m_c.PushButton4);

    // Only a design with a non-null incorrect rectangle gets the wrong-answer list. Otherwise
    // stIncorrect stays null, and mAppearanceUpdate, mLanguageUpdate and PushButton4_Action each
    // check for that.
    if (!d.incorrect.isNull()) {
        m_c.stIncorrect = place<QPlainTextEdit>(QStringLiteral("stIncorrect"), d.incorrect.x(), d.incorrect.y(),
                                                d.incorrect.width(), d.incorrect.height());
        m_c.stIncorrect->setFont(DesignedWindow::interfaceFont(24));
        m_c.stIncorrect->setReadOnly(true);
        // The list only wraps and never scrolls sideways; an entry with no blank still breaks
        // anywhere inside it.
        m_c.stIncorrect->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        m_c.stIncorrect->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        m_c.stIncorrect->setLineWrapMode(QPlainTextEdit::WidgetWidth);
        m_c.stIncorrect->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        m_c.stIncorrect->setFrameShape(QFrame::Box);
        whiteField(m_c.stIncorrect);
    }

    m_c.VKTRedRectangle1 = place<VKTRedRectangle>(QStringLiteral("VKTRedRectangle1"), d.longBar.x(), d.longBar.y(),
                                                  d.longBar.width(), d.longBar.height());
    m_c.VKTRedRectangle2 = place<VKTRedRectangle>(QStringLiteral("VKTRedRectangle2"), d.topBar.x(), d.topBar.y(),
                                                  d.topBar.width(), d.topBar.height());

    connect(m_c.PushButton1, &QPushButton::clicked, this, &ResultsWindow::PushButton1_Action);
    connect(m_c.PushButton2, &QPushButton::clicked, this, &ResultsWindow::PushButton2_Action);
    connect(m_c.PushButton3, &QPushButton::clicked, this, &ResultsWindow::PushButton3_Action);
    connect(m_c.PushButton4, &QPushButton::clicked, this, &ResultsWindow::PushButton4_Action);
}

void ResultsWindow::mResize(int height)
{
    // Only the height changes; the width is always kWidth (817).
    setDesignedSize(kWidth, height);
    // The window takes its new size now, not at the next turn of the event loop.
    if (QLayout* l = layout())
        l->activate();
}

void ResultsWindow::Event_Open()
{
    *m_design.openFlag = true;
    // A window reopened after being left at the grown height starts again at the short height.
    mResize(m_design.shortHeight);
    installMenuBar();
    mAppearanceUpdate();
    m_design.relabel();
    mPlaySound(m_design.sound());
    // The second Print's caption is set to "Print" before the click. Clicking PushButton3 runs
    // PushButton3_Action, which grows the window, stamps the date and focuses the enabled name
    // field.
    if (mGlobals::bTallykeepActive) {
        // The companion collects the name: open ready for it.
        m_c.PushButton4->setText(QStringLiteral("Print"));
        m_c.PushButton3->click();
    }
}

void ResultsWindow::mAppearanceUpdate()
{
    // stIncorrect is null in a window without a wrong-answer list, hence the check.
    for (QWidget* control : {static_cast<QWidget*>(m_c.EditField1), static_cast<QWidget*>(m_c.PushButton1),
                             static_cast<QWidget*>(m_c.PushButton2), static_cast<QWidget*>(m_c.PushButton3),
                             static_cast<QWidget*>(m_c.PushButton4), static_cast<QWidget*>(m_c.StaticText1),
                             static_cast<QWidget*>(m_c.StaticText2), static_cast<QWidget*>(m_c.StaticText3),
                             static_cast<QWidget*>(m_c.StaticText4), static_cast<QWidget*>(m_c.StaticText5),
                             static_cast<QWidget*>(m_c.stIncorrect)})
        if (control)
            DesignedWindow::setInterfaceFamily(control);
}

void ResultsWindow::PushButton1_Action()
{
    ChooseLevel::instance()->Show();
    close();
}

// The window closes as part of the quit (setClosesOnQuit in mCreateControls), so Event_Close still
// sends the round's report.
void ResultsWindow::PushButton2_Action() { Program::quit(0); }

void ResultsWindow::PushButton3_Action()
{
    // The name row comes into view, with a fresh date and time.
    mResize(m_design.grownHeight);
    m_c.EditField1->setEnabled(true);
    m_c.PushButton4->setEnabled(true);
    m_c.PushButton4->setVisible(true);
    // The platform's short date and short time are joined by two blanks; this is the line the
    // certificate and the score report carry.
    m_c.StaticText4->setText(platform::shortDate() + QStringLiteral("  ") + platform::shortTime());
    m_c.EditField1->setFocus(Qt::OtherFocusReason);
    m_c.PushButton3->setVisible(false);
}

void ResultsWindow::PushButton4_Action()
{
    // The page is built from the texts the labels show, so it prints in the interface language as
    // seen on screen.
    QString text = Certificate::pageText(pupilName(), m_c.StaticText4->text(),
                                         m_c.StaticText1->text(), m_c.StaticText2->text(),
                                         m_c.StaticText3->text());
    // The printable list, with a line end after every fifth entry, follows the page text after one
    // line end.
    if (m_c.stIncorrect)
        text += ResultTexts::kLineEnd + sIncorrectText;
    // The print dialog runs its own event loop: the window may be closed, and
    // even deleted, before it returns.
    const QPointer<ResultsWindow> self(this);
    Certificate::print(text, m_design.printBaseline, m_design.printAwardStar);
    if (!self || isClosed())
        return;
    // Printed or cancelled: back to the short height.
    mResize(m_design.shortHeight);
    m_c.PushButton4->setVisible(false);
    m_c.PushButton4->setEnabled(false);
    m_c.PushButton3->setVisible(true);
}

void ResultsWindow::Event_Close()
{
    // The report takes the shown sentences and StaticText4's date and time as last written there.
    // An empty name is reported as "NoName,".
    ScoreReport::send(ScoreReport::composeLine(pupilName(), m_c.StaticText1->text(),
                                               m_c.StaticText2->text(), m_c.StaticText3->text(),
                                               m_design.reportSeparator, m_c.StaticText4->text()));
    *m_design.openFlag = false;
}

void ResultsWindow::mLanguageUpdate()
{
    // A language that none of the six blocks names gives null, and the sentences and captions then
    // keep their current texts.
    const ResultTexts::Block* block = m_design.texts(mGlobals::sLanguage);
    if (block)
        mWriteResultTexts(*block);
    if (!m_c.stIncorrect)
        return;
    // The list is rebuilt from the start under the language's heading.
    if (block)
        sIncorrectText = block->listHeader + ResultTexts::kLineEnd;
    // The list is read anew from wrongAnswerList on each update. For example, with seven wrong
    // answers the printable form breaks the line after the fifth entry, while the screen form
    // keeps all seven in one run.
    const ResultTexts::WrongAnswerList list = ResultTexts::wrongAnswerList();
    sIncorrectText += list.printable;
    // With no wrong answers the screen form is empty and the field keeps its earlier text.
    if (block && !list.screen.isEmpty())
        m_c.stIncorrect->setPlainText(block->listHeader + ResultTexts::kLineEnd + list.screen);
}

void ResultsWindow::mWriteResultTexts(const ResultTexts::Block& block)
{
    using namespace mGlobals;
    setWindowTitle(block.title);
    DesignedWindow::setPixelSize(m_c.StaticText1, block.largeSize);
    DesignedWindow::setPixelSize(m_c.StaticText2, block.largeSize);
    DesignedWindow::setPixelSize(m_c.StaticText3, block.largeSize);
    DesignedWindow::setPixelSize(m_c.StaticText4, block.smallSize);
    DesignedWindow::setPixelSize(m_c.StaticText5, block.smallSize);

    // For example, a score of 18 out of 20 gives scoreBefore "18" scoreMiddle "20" scoreAfter.
    m_c.StaticText1->setText(ResultTexts::scoreSentence(block, Score, TotalQuestions));
    // A PrimaryFactor of 999 gives the random-factor sentence, plus a period after the score
    // sentence where the block asks for one. Any value below 13 goes to factorSentence: for
    // example, 7 gives factorBefore "7" factorAfter. Any other value leaves StaticText2 unchanged.
    if (PrimaryFactor == 999) {
        if (block.periodWithRandom)
            m_c.StaticText1->setText(m_c.StaticText1->text() + QStringLiteral("."));
        m_c.StaticText2->setText(block.randomFactor);
    }
    if (PrimaryFactor < 13)
        m_c.StaticText2->setText(ResultTexts::factorSentence(block, PrimaryFactor));

    // With the timer off the sentence is hidden and keeps its text.
    m_c.StaticText3->setVisible(isTimerOn);
    // For example, 45 seconds gives secondsBefore "45" secondsAfter, and 75 seconds gives
    // minutesBefore "1:15" minutesAfter.
    if (isTimerOn)
        m_c.StaticText3->setText(ResultTexts::timeSentence(block, mGlobals::time));

    m_c.StaticText5->setText(block.nameLabel);
    m_c.PushButton1->setText(block.again);
    m_c.PushButton2->setText(block.quit);
    m_c.PushButton3->setText(block.print);
    m_c.PushButton4->setText(block.printWithName);
}

QString ResultsWindow::pupilName() const { return TextRules::withoutControlCharacters(m_c.EditField1->text()); }
