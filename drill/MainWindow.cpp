/*
 * Runs one drill round: the window shows a question and checks the typed product. On a wrong
 * answer it grows to show the correct fact, blinks the side bars red and waits until all three
 * numbers are retyped. All round state lives in mGlobals, and MoveToNextQuestion moves the
 * counters, relabels the header and asks QuestionEngine for the question the window then shows. OK
 * and Continue are enabled in turn; the enabled one becomes the default button and decides whether
 * the focus timer pulls focus back to the answer field. mEndRound opens one of two results windows
 * and closes this one.
 */
#include "drill/MainWindow.h"

#include "core/Menu.h"
#include "core/Resources.h"
#include "core/VKTRectangles.h"
#include "core/mGlobals.h"
#include "core/FittingControls.h"
#include "core/FocusRing.h"
#include "drill/DrillControls.h"
#include "drill/MainWindowTexts.h"
#include "drill/QuestionEngine.h"
#include "drill/TextToNumber.h"
#include "platform/Platform.h"
#include "results/EndGame.h"
#include "results/EndGame2.h"
#include "setup/ChooseLevel.h"

#include <QAction>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLayout>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

namespace {

// Header line colours at round start: progress lines blue, score red, time green.
// PushButton2_Action swaps them for the After Correction set once a correction is accepted.
const QColor kProgressBlue(0x18, 0x22, 0xCD);
const QColor kScoreRed(0xED, 0x18, 0x1E);
const QColor kTimeGreen(0x2F, 0x8B, 0x20);
// The colours of the header band and its lines once a correction is accepted.
const QColor kBandAfterCorrection(194, 194, 204);
const QColor kProgressAfterCorrection(23, 33, 204);
const QColor kScoreAfterCorrection(255, 0, 0);
const QColor kTimeAfterCorrection(46, 140, 46);
// After the first accepted correction, stCAWpri and edtCorrected1 move to this x, three pixels
// right of their designed 78, and stay there for the rest of the window's life.
constexpr int kShiftedLeft = 81;

// Turns the UTF-8 texts of DrillTexts into QString.
QString u8(const char* text) { return QString::fromUtf8(text); }

// A static text: designed font size, weight, alignment and colour.
FittingLabel* makeText(MainWindow& w, QWidget* container, const char* name, int left, int top, int width,
                   int height, int pixelSize, bool bold, Qt::Alignment horizontal, const QColor& color,
                   const QString& text = QString())
{
    // Placed on container, so the header lines on Rectangle1 use coordinates inside the band:
    // StaticText2 at 40,13 sits 38,11 from the window corner, because the band starts at -2,-2.
    auto* label = w.placeOn<FittingLabel>(container, QString::fromLatin1(name), left, top, width, height);
    label->setFont(DesignedWindow::interfaceFont(pixelSize, bold));
    label->setAlignment(horizontal | Qt::AlignTop);
    DesignedWindow::setTextColor(label, color);
    label->setText(text);
    return label;
}

// A borderless edit field, 60 bold, black on white.
QLineEdit* makeField(MainWindow& w, const char* name, int left, int top, int width, int height,
                     int limit, Qt::Alignment horizontal)
{
    // limit caps the characters typed: 3 for the answer and product fields, 2 for the two factor
    // fields.
    auto* field = w.place<QLineEdit>(QString::fromLatin1(name), left, top, width, height);
    field->setFont(DesignedWindow::interfaceFont(60, true));
    field->setFrame(false);
    field->setMaxLength(limit);
    field->setAlignment(horizontal | Qt::AlignVCenter);
    QPalette pal = field->palette();
    pal.setColor(QPalette::Text, Qt::black);
    pal.setColor(QPalette::Base, Qt::white);
    field->setPalette(pal);
    return field;
}

QPushButton* makeButton(MainWindow& w, const char* name, int left, int top, int width, int height,
                        const QString& caption)
{
    auto* button = w.place<QPushButton>(QString::fromLatin1(name), left, top, width, height);
    button->setFont(DesignedWindow::interfaceFont(36, false));
    button->setText(caption);
    return button;
}

PlainRectangle* makeSideBar(MainWindow& w, const char* name, int left)
{
    // The bar is 60 by 526, starts at y -2 and is white with a white border, so it shows nothing
    // against the white window until timerBlinkRed fills it red.
    auto* bar = w.place<PlainRectangle>(QString::fromLatin1(name), left, -2, 60, 526);
    bar->setFillColor(Qt::white);
    bar->setBorder(1, Qt::white, Qt::white);
    return bar;
}

QTimer* makeTimer(MainWindow& w, const char* name, int period, bool running)
{
    // The timer is parented to the window, so it goes away with it; one made with running false
    // stays idle until a handler starts it.
    auto* timer = new QTimer(&w);
    timer->setObjectName(QString::fromLatin1(name));
    timer->setInterval(period);
    if (running)
        timer->start();
    return timer;
}

// Only x changes and y is kept; the sliding side bars and the shifted correction row use this.
void moveLeft(QWidget* control, int left) { control->move(left, control->y()); }

} // namespace

MainWindow::MainWindow()
{
    // Layout: the shared menu bar (installed by the base), then the design.
    setWindowTitle(QStringLiteral("Vedavidirezari Practice"));
    // The window is built at full height with the correction area; Event_Open shrinks it to the
    // short height before the first question.
    setDesignedSize(kWidth, kFullHeight);
    setBackgroundColor(Qt::white);
    // Without a close box, the ways out shown here are finishing the round through mEndRound and
    // the abort menu item.
    setCloseBox(false);

    _CreateControls0();
    AddMenuHandlers();

    // Centred on the main screen at the designed size.
    centreOnScreen();
}

void MainWindow::_CreateControls0()
{
    MainWindow& w = *this;
    QWidget* const top = content();
    const Qt::Alignment centre = Qt::AlignHCenter;

    // The band is 804 wide from x -2, so its two-pixel white edge lies just outside the window's
    // left and top edges.
    Rectangle1 = place<VKTSilverRectangle>(QStringLiteral("Rectangle1"), -2, -2, 804, 108);
    Rectangle1->setFillColor(QColor(0xCC, 0xCC, 0xCC));
    StaticText2 = makeText(w, Rectangle1, "StaticText2", 40, 13, 360, 34, 24, false, centre, kProgressBlue,
                           QStringLiteral("Question 1 of __"));
    StaticText3 = makeText(w, Rectangle1, "StaticText3", 40, 58, 360, 34, 24, false, centre, kProgressBlue,
                           QStringLiteral("__ Questions Remaining"));
    StaticText4 = makeText(w, Rectangle1, "StaticText4", 407, 13, 320, 34, 24, false, centre, kScoreRed,
                           QStringLiteral("Current Score 0"));
    // Event_Open and Timer1 give the time line its text; it stays hidden when the timer option is
    // off.
    StaticText10 = makeText(w, Rectangle1, "StaticText10", 407, 58, 320, 34, 24, false, centre, kTimeGreen);

    // The answer field alone shows a focus ring, outside its box; the
    // correction fields show none.
    EditField1 = makeField(w, "EditField1", 385, 130, 137, 67, 3, Qt::AlignLeft);
    // The window filters the keys of every field and the enable changes of both buttons; see
    // eventFilter.
    EditField1->installEventFilter(this);
    new FocusRing(EditField1);
    PushButton1 = makeButton(w, "PushButton1", 535, 149, 185, 42, QStringLiteral("OK"));
    connect(PushButton1, &QPushButton::clicked, this, &MainWindow::PushButton1_Action);
    PushButton1->installEventFilter(this);

    // StaticText6 holds the correct product in the correction row. It starts black, and
    // timerBlinkRed fades it to red.
    StaticText6 = makeText(w, top, "StaticText6", 385, 318, 137, 62, 60, true, Qt::AlignLeft, Qt::black);
    StaticText7 = makeText(w, top, "StaticText7", 54, 388, 689, 37, 14, false, centre, Qt::black,
                           u8(DrillTexts::kRelabel[0].instruction));
    StaticText7->setWordWrap(true);

    // Continue is disabled before its filter is installed, so that change goes unseen;
    // mFollowEnabledButton is therefore called by hand to make OK the default button.
    PushButton2 = makeButton(w, "PushButton2", 535, 438, 188, 42, QStringLiteral("Continue"));
    PushButton2->setEnabled(false);
    connect(PushButton2, &QPushButton::clicked, this, &MainWindow::PushButton2_Action);
    PushButton2->installEventFilter(this);
    mFollowEnabledButton();

    // Ticks every second from construction on and counts the round time into mGlobals::time.
    Timer1 = makeTimer(w, "Timer1", 1000, true);
    connect(Timer1, &QTimer::timeout, this, &MainWindow::Timer1_Action);

    // The side bars start at x -64 and 803, and timerBlinkRed slides them in during a correction.
    Rectangle2 = makeSideBar(w, "Rectangle2", -64);
    Rectangle3 = makeSideBar(w, "Rectangle3", 803);

    // The retyped factors are two wide digits in an 85-pixel box: let the
    // text use the whole box.
    edtCorrected1 = makeField(w, "edtCorrected1", 78, 421, 85, 62, 2, Qt::AlignHCenter);
    edtCorrected1->setTextMargins(-2, 0, -2, 0);
    connect(edtCorrected1, &QLineEdit::textChanged, this, &MainWindow::edtCorrected1_TextChange);
    edtCorrected1->installEventFilter(this);
    edtCorrected2 = makeField(w, "edtCorrected2", 238, 421, 85, 62, 2, Qt::AlignHCenter);
    edtCorrected2->setTextMargins(-2, 0, -2, 0);
    connect(edtCorrected2, &QLineEdit::textChanged, this, &MainWindow::edtCorrected2_TextChange);
    edtCorrected2->installEventFilter(this);
    // The retyped product has the same box and alignment as the answer field above it.
    edtCorrected3 = makeField(w, "edtCorrected3", 385, 421, 137, 67, 3, Qt::AlignLeft);
    edtCorrected3->installEventFilter(this);

    // Period 25 ms; a wrong answer starts it and an accepted correction stops it.
    timerBlinkRed = makeTimer(w, "timerBlinkRed", 25, false);
    connect(timerBlinkRed, &QTimer::timeout, this, &MainWindow::timerBlinkRed_Action);

    stCAWpri = makeText(w, top, "stCAWpri", 78, 318, 85, 62, 60, true, centre, Qt::black);

    // Every 250 ms it puts focus back on the answer field while OK is enabled.
    tCheckFocus = makeTimer(w, "tCheckFocus", 250, true);
    connect(tCheckFocus, &QTimer::timeout, this, &MainWindow::tCheckFocus_Action);

    const QString times = QStringLiteral("X");
    const QString equals = QStringLiteral("=");
    stCAWsec = makeText(w, top, "stCAWsec", 238, 318, 85, 62, 60, true, centre, Qt::black);
    stXsign2 = makeText(w, top, "stXsign2", 171, 427, 59, 61, 60, true, centre, Qt::black, times);
    stCorrectAnswerWas = makeText(w, top, "stCorrectAnswerWas", 65, 245, 669, 60, 42, true, centre, Qt::black,
                                  QStringLiteral("The correct answer was"));
    stXsign1 = makeText(w, top, "stXsign1", 171, 319, 59, 61, 60, true, centre, Qt::black, times);
    stEquSign1 = makeText(w, top, "stEquSign1", 332, 318, 50, 50, 60, false, centre, Qt::black, equals);
    stEquSign2 = makeText(w, top, "stEquSign2", 332, 431, 50, 50, 60, false, centre, Qt::black, equals);
    stXsign3 = makeText(w, top, "stXsign3", 171, 140, 59, 61, 60, true, centre, Qt::black, times);
    StaticText1 = makeText(w, top, "StaticText1", 332, 139, 50, 50, 60, false, centre, Qt::black, equals);
    stPriFact = makeText(w, top, "stPriFact", 78, 139, 85, 62, 60, true, centre, Qt::black);
    stSecFact = makeText(w, top, "stSecFact", 238, 139, 85, 62, 60, true, centre, Qt::black);

    setTabOrder(EditField1, PushButton1);
    setTabOrder(PushButton1, PushButton2);
    setTabOrder(PushButton2, edtCorrected1);
    setTabOrder(edtCorrected1, edtCorrected2);
    setTabOrder(edtCorrected2, edtCorrected3);
}

void MainWindow::AddMenuHandlers()
{
    // The menu item is found by its name, and the handler's bool goes back to the menu code.
    bindMenuHandler(QStringLiteral("FileAbortThisDrill"), [this] { return _FileAbortThisDrill_Action(); });
}

void MainWindow::mAppearanceUpdate()
{
    // Every control that shows text; the rectangles draw none and are left out.
    QWidget* const controls[] = {
        EditField1, edtCorrected1, edtCorrected2, edtCorrected3, PushButton1, PushButton2,
        StaticText1, StaticText10, StaticText2, StaticText3, StaticText4, StaticText6,
        StaticText7, stCAWpri, stCAWsec, stCorrectAnswerWas, stEquSign1, stEquSign2,
        stPriFact, stSecFact, stXsign1, stXsign2, stXsign3,
    };
    for (QWidget* control : controls)
        setInterfaceFamily(control);
}

void MainWindow::mSetFormHeight(int height)
{
    // Width stays kWidth. The short height keeps the lower correction area out of view and the
    // full height shows it.
    setDesignedSize(kWidth, height);
    // Take the new size at once rather than at the next layout pass.
    layout()->activate();
}

void MainWindow::Event_Open()
{
    using namespace mGlobals;
    // Fonts and window-wide texts come first, then the short height, so the correction area is
    // hidden before the first question is written.
    mAppearanceUpdate();
    mMainWindowLanguageUpdate();
    mSetFormHeight(kShortHeight);
    // This is one of the open flags shared in mGlobals for windows that other code relabels.
    MainWindowIsOpen = true;
    StaticText10->setVisible(isTimerOn);
    // OK is enabled and Continue disabled, so the filter makes OK the default button.
    PushButton1->setEnabled(true);
    PushButton2->setEnabled(false);

    // These lines overwrite the header texts mMainWindowLanguageUpdate has just written with the
    // round-start wording. A missing language entry, or a null part, keeps the earlier text.
    if (const DrillTexts::RoundStart* t = DrillTexts::roundStartFor(sLanguage)) {
        if (t->progress)
            StaticText2->setText(u8(t->progress) + QString::number(TotalQuestions));
        if (t->remaining)
            StaticText3->setText(QString::number(QuestionsRemaining) + u8(t->remaining));
        if (t->beforeScore)
            StaticText4->setText(u8(t->beforeScore) + QString::number(Score));
        StaticText10->setText(u8(t->time));
    }

    // The first question is not compared with the previous round's last.
    mShowQuestion(QuestionEngine::firstQuestion(), true);
}

void MainWindow::mShowQuestion(const QuestionEngine::Question& q, bool withFirstFactor)
{
    // The correct fact is written in advance, while the correction area is
    // still hidden.
    StaticText6->setText(QString::number(q.product));
    // The question row (stPriFact, stSecFact) and the correction row (stCAWpri, stCAWsec,
    // StaticText6) get the same factors; only the product stays off the question row.
    if (withFirstFactor) {
        stPriFact->setText(QString::number(q.first));
        stCAWpri->setText(QString::number(q.first));
    }
    stSecFact->setText(QString::number(q.second));
    stCAWsec->setText(QString::number(q.second));
}

// Puts the window back into answering: OK enabled, Continue disabled and the focus timer running
// again.
void MainWindow::mAwaitAnswer()
{
    PushButton1->setEnabled(true);
    if (!tCheckFocus->isActive())
        tCheckFocus->start();
    PushButton2->setEnabled(false);
}

// Re-enables the answer field that a wrong answer disabled, empties all four fields, then focuses
// the answer field.
void MainWindow::mClearAnswerFields()
{
    EditField1->setEnabled(true);
    EditField1->clear();
    edtCorrected1->clear();
    edtCorrected2->clear();
    edtCorrected3->clear();
    EditField1->setFocus(Qt::OtherFocusReason);
}

void MainWindow::Event_Close() { mGlobals::MainWindowIsOpen = false; }

void MainWindow::Event_EnableMenuItems() { FileAbortThisDrill()->setEnabled(true); }

// The level chooser is shown before this window closes.
bool MainWindow::_FileAbortThisDrill_Action()
{
    ChooseLevel::instance()->Show();
    if (MainWindow* w = MainWindow::existing())
        w->close(); // deletion is deferred: nothing is freed under this handler
    return false;
}

// These key hooks consume nothing: each returns false, so every key reaches its field.
bool MainWindow::EditField1_KeyDown(const QString&) { return false; }
bool MainWindow::edtCorrected1_KeyDown(const QString&) { return false; }
bool MainWindow::edtCorrected2_KeyDown(const QString&) { return false; }
bool MainWindow::edtCorrected3_KeyDown(const QString&) { return false; }

bool MainWindow::eventFilter(QObject* watched, QEvent* event)
{
    // Any enable change on either button picks the default button again.
    if (event->type() == QEvent::EnabledChange && (watched == PushButton1 || watched == PushButton2))
        mFollowEnabledButton();
    if (event->type() == QEvent::KeyPress) {
        // This is the key's text, which is empty for keys such as arrows.
        const QString key = static_cast<QKeyEvent*>(event)->text();
        bool handled = false;
        if (watched == EditField1)
            handled = EditField1_KeyDown(key);
        else if (watched == edtCorrected1)
            handled = edtCorrected1_KeyDown(key);
        else if (watched == edtCorrected2)
            handled = edtCorrected2_KeyDown(key);
        else if (watched == edtCorrected3)
            handled = edtCorrected3_KeyDown(key);
        if (handled)
            return true;
    }
    // Everything not consumed goes on to the base class filter.
    return DesignedWindow::eventFilter(watched, event);
}

// When neither button is enabled, the previous default button stays.
void MainWindow::mFollowEnabledButton()
{
    // Both buttons are default buttons and exactly one of them is enabled:
    // that one carries the look, and Return presses it, never a disabled one.
    if (PushButton1->isEnabled())
        setDefaultButton(PushButton1);
    else if (PushButton2->isEnabled())
        setDefaultButton(PushButton2);
}

void MainWindow::PushButton1_Action()
{
    using namespace mGlobals;
    const QString typed = EditField1->text();
    const int answer = mTextToWholeNumber(typed);

    // A 0 from any text other than "0" counts as no answer: a clunk, the field is emptied and
    // nothing is recorded, so the same question stays open.
    if (answer == 0 && typed != QLatin1String("0")) {
        mPlaySound(Clunk());
        EditField1->clear();
        return;
    }

    if (answer == Result) {
        mPlaySound(correct());
        Score = Score + 1;
        // QuestionsRemaining counts the current question, so 1 means this was the last one.
        if (QuestionsRemaining <= 1)
            mEndRound();
        else
            MoveToNextQuestion();
        return;
    }

    // A wrong answer opens the correction.
    mPlaySound(Clunk());
    // The side bars go back outside so that they slide in anew.
    moveLeft(Rectangle2, -64);
    moveLeft(Rectangle3, 803);
    // StaticText6's red starts at 0 and rises with each blink tick.
    iCorrectAnsRed = 0;
    mSetFormHeight(kFullHeight);
    // Disabling OK also stops tCheckFocus from pulling focus back to the answer field while the
    // factors are retyped.
    EditField1->setEnabled(false);
    PushButton1->setEnabled(false);
    PushButton2->setEnabled(true);
    edtCorrected1->setFocus(Qt::OtherFocusReason);
    // The fact is stored under the question number, e.g. "7x8=56" at entry 3 for question 3;
    // recordWrongAnswer drops numbers outside 1 to 100.
    recordWrongAnswer(CurrentQuestion, QString::number(NumToUseAsPri) + QLatin1Char('x')
                                           + QString::number(SecondaryFactor) + QLatin1Char('=')
                                           + QString::number(Result));
    // While the correction is open, the header band turns red and its four lines white.
    Rectangle1->setFillColor(QColor(255, 0, 0));
    // The bar red starts at 249 and goes down; see timerBlinkRed_Action.
    iRed = 249;
    bRedDown = true;
    timerBlinkRed->start(25);
    for (QWidget* line : {static_cast<QWidget*>(StaticText2), static_cast<QWidget*>(StaticText3),
                          static_cast<QWidget*>(StaticText4), static_cast<QWidget*>(StaticText10)})
        setTextColor(line, QColor(255, 255, 255));
}

void MainWindow::PushButton2_Action()
{
    using namespace mGlobals;
    // Each field is read only when the ones before it matched.
    const bool accepted = mTextToNumber(edtCorrected1->text()) == double(NumToUseAsPri)
                          && mTextToNumber(edtCorrected2->text()) == double(SecondaryFactor)
                          && mTextToNumber(edtCorrected3->text()) == double(Result);

    // Accepted: the window shrinks, the blinking stops and the bars turn white and move back
    // outside. The band and lines take the After Correction colours, which last until the next
    // wrong answer.
    if (accepted) {
        mSetFormHeight(kShortHeight);
        timerBlinkRed->stop();
        Rectangle2->setFillColor(QColor(255, 255, 255));
        moveLeft(Rectangle2, -64);
        Rectangle3->setFillColor(QColor(255, 255, 255));
        moveLeft(Rectangle3, 803);
        Rectangle1->setFillColor(kBandAfterCorrection);
        setTextColor(StaticText2, kProgressAfterCorrection);
        setTextColor(StaticText3, kProgressAfterCorrection);
        setTextColor(StaticText4, kScoreAfterCorrection);
        setTextColor(StaticText10, kTimeAfterCorrection);
        // On the last question there is no continue sound; the round goes straight to the results.
        if (QuestionsRemaining <= 1) {
            mEndRound();
            return;
        }
        mPlaySound(sndContinue());
        // The move to 81 happens once; later calls leave the controls there.
        if (stCAWpri->x() != kShiftedLeft)
            moveLeft(stCAWpri, kShiftedLeft);
        if (edtCorrected1->x() != kShiftedLeft)
            moveLeft(edtCorrected1, kShiftedLeft);
        MoveToNextQuestion();
        return;
    }

    mPlaySound(Clunk());
    // An empty message, meaning no text for the language, skips the box.
    const QString message = DrillTexts::rejectedCorrectionMessage(sLanguage);
    if (!message.isEmpty()) {
        // The modal box runs its own event loop. If meanwhile this window is deleted or replaced
        // by another drill window, nothing more is done here.
        const QPointer<MainWindow> self(this);
        platform::showMessage(this, message); // modal to this window
        if (!self || MainWindow::existing() != this)
            return;
        // The pupil goes on typing here once the box is gone.
        activateWindow();
    }
    // Rejected: all three fields are emptied, even ones that matched, and typing starts again at
    // the first.
    edtCorrected1->clear();
    edtCorrected2->clear();
    edtCorrected3->clear();
    edtCorrected1->setFocus(Qt::OtherFocusReason);
}

void MainWindow::mEndRound()
{
    // The results window reads the round from the shared state as it opens.
    if (mGlobals::anyWrongAnswer())
        EndGame2::instance()->Show();
    else
        EndGame::instance()->Show();
    if (MainWindow* w = MainWindow::existing())
        w->close(); // deletion is deferred: the caller returns at once
}

// Typing the right first factor jumps to the second field (NumToUseAsPri 7 and text "7"); a wrong
// or partial value leaves the focus where it is.
void MainWindow::edtCorrected1_TextChange()
{
    if (mTextToNumber(edtCorrected1->text()) == double(mGlobals::NumToUseAsPri))
        edtCorrected2->setFocus(Qt::OtherFocusReason);
}

// The right second factor moves on to the product field. The product field has no such jump;
// Continue checks it.
void MainWindow::edtCorrected2_TextChange()
{
    if (mTextToNumber(edtCorrected2->text()) == double(mGlobals::SecondaryFactor))
        edtCorrected3->setFocus(Qt::OtherFocusReason);
}

void MainWindow::Timer1_Action()
{
    int& seconds = mGlobals::time;
    seconds = seconds + 1;
    // Past 32000 the count starts again at 1, so tick 32001 shows as 1 second.
    if (seconds > 32000)
        seconds = 1;
    // timeLine gives a null string when it has nothing for the language; the label then keeps its
    // text.
    const QString line = DrillTexts::timeLine(mGlobals::sLanguage, seconds);
    if (!line.isNull())
        StaticText10->setText(line);
}

void MainWindow::timerBlinkRed_Action()
{
    // Each 25 ms tick moves iRed by 30: from 249 down to 39, then up to 249 again, so the bars
    // pulse between 39 and 249.
    iRed += bRedDown ? -30 : 30;
    if (iRed < 40)
        bRedDown = false;
    if (iRed > 220)
        bRedDown = true;
    // StaticText6 fades from black to full red in 26 ticks: 0, 10, and so on up to 250, then 255.
    if (iCorrectAnsRed < 255) {
        iCorrectAnsRed = qMin(iCorrectAnsRed + 10, 255);
        setTextColor(StaticText6, QColor(iCorrectAnsRed, 0, 0));
    }
    // The bars slide one pixel per tick until Rectangle2 reaches -2 (62 ticks from -64) and
    // Rectangle3 reaches 740 (63 ticks from 803).
    if (Rectangle2->x() < -2)
        moveLeft(Rectangle2, Rectangle2->x() + 1);
    if (Rectangle3->x() > 740)
        moveLeft(Rectangle3, Rectangle3->x() - 1);
    // In the 39 to 249 cycle that starts at 249 the clamp never acts; it holds the value in
    // QColor's 0 to 255 range.
    iRed = qBound(0, iRed, 255);
    Rectangle2->setFillColor(QColor(iRed, 0, 0));
    Rectangle3->setFillColor(QColor(iRed, 0, 0));
}

void MainWindow::tCheckFocus_Action()
{
    // Focus moves within this window only: setting it on a window that is
    // not active just marks the field for when the pupil comes back, and
    // never raises or activates the window.
    if (PushButton1->isEnabled() && focusWidget() != EditField1)
        EditField1->setFocus(Qt::OtherFocusReason);
    // Restarts the timer if something has stopped it.
    if (!tCheckFocus->isActive())
        tCheckFocus->start();
}

// Does nothing unless a drill window is open and sLanguage has a relabel entry.
void mGlobals::mMainWindowLanguageUpdate()
{
    MainWindow* w = MainWindow::existing();
    if (!w)
        return;
    const DrillTexts::Relabel* t = DrillTexts::relabelFor(sLanguage);
    if (!t)
        return;
    w->setWindowTitle(u8(t->title));
    w->StaticText2->setText(u8(t->beforeQuestion) + QString::number(CurrentQuestion) + u8(t->ofTotal)
                            + QString::number(TotalQuestions));
    // remainingMany is used for 2 and above, remainingOne for 1 and also for 0.
    w->StaticText3->setText(QString::number(QuestionsRemaining)
                            + u8(QuestionsRemaining > 1 ? t->remainingMany : t->remainingOne));
    w->StaticText4->setText(u8(t->beforeScore) + QString::number(Score));
    w->StaticText7->setText(u8(t->instruction));
    w->PushButton2->setText(u8(t->continueCaption));
    w->stCorrectAnswerWas->setText(u8(t->correctAnswerWas));
}

void mGlobals::MoveToNextQuestion()
{
    // The round moves on by one question: the engine draws it, the drill
    // window shows it. Only ever called from the open drill window's own
    // handlers; never bring up a window from here.
    MainWindow* w = MainWindow::existing();
    if (!w)
        return;

    // Answer mode comes first, so OK is the default button again.
    w->mAwaitAnswer();
    // The counters move before relabelling, so the header shows the new question: question 3 of 10
    // with 8 remaining becomes question 4 with 7.
    QuestionsRemaining = QuestionsRemaining - 1;
    CurrentQuestion = CurrentQuestion + 1;
    mMainWindowLanguageUpdate();
    const QuestionEngine::Question q = QuestionEngine::nextQuestion();
    // The fields are cleared after the draw and before the new question is shown.
    w->mClearAnswerFields();
    // A chosen first factor keeps the labels the round start wrote.
    w->mShowQuestion(q, PrimaryFactor == 999);
}
