#pragma once
// The start window's texts, one row per interface language in the order of
// mGlobals::kLanguages. Sizes are in designed pixels.

struct ChooseLevelTexts {
    const char* title;
    const char* initialFactor;     // GroupBox1
    const char* numberOfQuestions; // GroupBox2
    const char* timer;             // GroupBox3
    const char* random;            // RadioButton10
    int randomSize;
    const char* timerOn;           // RadioButton17
    const char* timerOff;          // RadioButton18
    int timerOnOffSize;
};

extern const ChooseLevelTexts kChooseLevelTexts[6];

namespace mGlobals {
// Writes the start window's texts in the interface language; reaches only an open window.
void mChooseLevelLanguageUpdate();
} // namespace mGlobals
