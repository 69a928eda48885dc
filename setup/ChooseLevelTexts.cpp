#include "setup/ChooseLevelTexts.h"

#include "core/Controls.h"
#include "core/Language.h"
#include "core/mGlobals.h"
#include "setup/ChooseLevel.h"

#include <QGroupBox>

// UTF-8 throughout. The French title has two blanks before "de"; the Spanish
// one carries no version number.
const ChooseLevelTexts kChooseLevelTexts[6] = {
    // English
    {"Quorvane Vedavidirezari 5.3", "Initial Factor", "Number of Questions", "Timer",
     "Random", 16, "On", "Off", 16},
    // Spanish
    {"Quorvane Multiplicación", "El Factor Inicial", "Número de Problemas", "Temporizador",
     "Azar", 16, "En", "De", 16},
    // German
    {"Quorvane Multiplikation 5.3", "Anfangsfaktor", "Aufgabenanzahl", "Stoppuhr",
     "Zufallsauswahl", 12, "Ein", "Aus", 16},
    // French
    {"Quorvane  de Vedavidirezari 5.3", "Facteur initial", "Nombre de problèmes", "Minuterie",
     "Aléatoire", 16, "Oui", "Non", 16},
    // Italian
    {"Quorvane Vedavidirezari 5.3", "Fattore Iniziale", "Numero di Problemi", "Timer",
     "Casuale", 16, "Acceso", "Spento", 16},
    // Polish
    {"Quorvane Vedavidirezari 5.3", "Czynnik początkowy", "Ilość zadań", "Zegar",
     "Losowo", 16, "Włączony", "Wyłączony", 14},
};

// Relabels the start window in the current language; a language that is none
// of the six changes nothing. Never creates the window.
void mGlobals::mChooseLevelLanguageUpdate()
{
    ChooseLevel* w = ChooseLevel::existing();
    if (!w)
        return;
    const ChooseLevelTexts* t = languageRow(kChooseLevelTexts, sLanguage);
    if (!t)
        return;
    w->setWindowTitle(QString::fromUtf8(t->title));
    w->GroupBox1->setTitle(QString::fromUtf8(t->initialFactor));
    w->GroupBox2->setTitle(QString::fromUtf8(t->numberOfQuestions));
    w->GroupBox3->setTitle(QString::fromUtf8(t->timer));
    w->RadioButton10->setText(QString::fromUtf8(t->random));
    DesignedWindow::setPixelSize(w->RadioButton10, t->randomSize);
    w->RadioButton17->setText(QString::fromUtf8(t->timerOn));
    w->RadioButton18->setText(QString::fromUtf8(t->timerOff));
    DesignedWindow::setPixelSize(w->RadioButton17, t->timerOnOffSize);
    DesignedWindow::setPixelSize(w->RadioButton18, t->timerOnOffSize);
}
