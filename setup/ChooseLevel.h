#pragma once
// The start window: every round is set up here. The pupil picks the initial
// factor, the number of questions and the timer; each pick is stored in
// mGlobals at once. OK fixes the round and opens the drill window.

#include "core/DesignedWindow.h"

class QGroupBox;
class QLabel;
class QPushButton;
class RadioButton;
class VKTRedRectangle;

class ChooseLevel : public DesignedWindowT<ChooseLevel>
{
    Q_OBJECT
public:
    ChooseLevel();
    void Event_Open() override;
    void Event_Close() override;

    // Option handlers: each stores its value, then clicks when the pupil picked it.
    void RadioButton1_Action();
    void RadioButton2_Action();
    void RadioButton3_Action();
    void RadioButton4_Action();
    void RadioButton5_Action();
    void RadioButton6_Action();
    void RadioButton7_Action();
    void RadioButton8_Action();
    void RadioButton9_Action();
    void RadioButton10_Action();
    void RadioButton11_Action();
    void RadioButton12_Action();
    void RadioButton13_Action();
    void RadioButton14_Action();
    void RadioButton15_Action();
    void RadioButton16_Action();
    void RadioButton17_Action();
    void RadioButton18_Action();
    void RadioButton19_Action();
    void RadioButton20_Action();
    void RadioButton21_Action();
    void PushButton1_Action();

    void mBeep();
    void mAppearanceUpdate();

    // Controls, by their designed names.
    QGroupBox* GroupBox1 = nullptr; // initial factor
    QGroupBox* GroupBox2 = nullptr; // number of questions
    QGroupBox* GroupBox3 = nullptr; // timer
    RadioButton* RadioButton1 = nullptr;
    RadioButton* RadioButton2 = nullptr;
    RadioButton* RadioButton3 = nullptr;
    RadioButton* RadioButton4 = nullptr;
    RadioButton* RadioButton5 = nullptr;
    RadioButton* RadioButton6 = nullptr;
    RadioButton* RadioButton7 = nullptr;
    RadioButton* RadioButton8 = nullptr;
    RadioButton* RadioButton9 = nullptr;
    RadioButton* RadioButton10 = nullptr; // Random
    RadioButton* RadioButton11 = nullptr;
    RadioButton* RadioButton12 = nullptr;
    RadioButton* RadioButton13 = nullptr;
    RadioButton* RadioButton14 = nullptr;
    RadioButton* RadioButton15 = nullptr;
    RadioButton* RadioButton16 = nullptr;
    RadioButton* RadioButton17 = nullptr; // timer on
    RadioButton* RadioButton18 = nullptr; // timer off
    RadioButton* RadioButton19 = nullptr;
    RadioButton* RadioButton20 = nullptr;
    RadioButton* RadioButton21 = nullptr;
    QPushButton* PushButton1 = nullptr; // OK
    QLabel* Canvas1 = nullptr;          // the picture
    VKTRedRectangle* VKTRedRectangle1 = nullptr;
    VKTRedRectangle* VKTRedRectangle2 = nullptr;

private:
    RadioButton* option(QGroupBox* box, const QString& name, int left, int top, int width,
                        const char* caption, bool selected, void (ChooseLevel::*handler)());
};
