#include "drill/QuestionEngine.h"

#include "core/mGlobals.h"
#include "drill/MainWindow.h"
#include "core/FittingControls.h"
#include "platform/Platform.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

int mFactorDraw()
{
    double r = platform::randomReal();
    // Keep the conversion defined even for a draw outside [0, 1] (or NaN).
    if (!(r >= 0.0))
        r = 0.0;
    if (r > 1.0)
        r = 1.0;
    int f = static_cast<int>(r * 14.0) - 1;
    if (f < 0)
        f = 0;
    if (f > 12)
        f = 12;
    return f;
}

void mGlobals::MoveToNextQuestion()
{
    // Only ever called from the open drill window's own handlers; never
    // bring up a window from here.
    MainWindow* w = MainWindow::existing();
    if (!w)
        return;

    w->PushButton1->setEnabled(true);
    if (!w->tCheckFocus->isActive())
        w->tCheckFocus->start();
    w->PushButton2->setEnabled(false);

    QuestionsRemaining = QuestionsRemaining - 1;
    CurrentQuestion = CurrentQuestion + 1;
    mMainWindowLanguageUpdate();

    // Neither factor repeats the previous question's; a chosen first factor
    // stays for the whole round.
    int p = NumToUseAsPri;
    if (PrimaryFactor == 999) {
        p = mFactorDraw();
        while (p == NumToUseAsPri)
            p = mFactorDraw();
        NumToUseAsPri = p;
    }
    if (PrimaryFactor < 13) {
        p = PrimaryFactor;
        NumToUseAsPri = PrimaryFactor;
    }
    int s = mFactorDraw();
    while (s == SecondaryFactor)
        s = mFactorDraw();
    SecondaryFactor = s;
    Result = p * s;

    w->EditField1->setEnabled(true);
    w->EditField1->clear();
    w->edtCorrected1->clear();
    w->edtCorrected2->clear();
    w->edtCorrected3->clear();
    w->EditField1->setFocus(Qt::OtherFocusReason);

    w->StaticText6->setText(QString::number(Result));
    if (PrimaryFactor == 999) {
        w->stPriFact->setText(QString::number(p));
        w->stCAWpri->setText(QString::number(p));
    }
    w->stSecFact->setText(QString::number(s));
    w->stCAWsec->setText(QString::number(s));
}
