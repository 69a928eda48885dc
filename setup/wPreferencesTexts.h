#pragma once
// The preferences window's texts, one row per interface language in the
// order of mGlobals::kLanguages.

struct wPreferencesTexts {
    const char* title;
    const char* sound;    // GroupBox1
    const char* language; // GroupBox2
    const char* soundOn;  // RadioButton1
    const char* soundOff; // RadioButton2
    // RadioButton3 to RadioButton8: English, Spanish, German, French,
    // Italian, Polish.
    const char* languages[6];
    int soundOnOffSize; // pixel size of RadioButton1 and RadioButton2
};

extern const wPreferencesTexts kPreferencesTexts[6];
