#pragma once
// The preferences window: sound on or off and the interface language. Every
// click takes effect at once; a language click relabels this window at once.
// Closing (the close box is the only way out) saves what changed and carries
// the language to the menus and the other open windows.

#include "core/DesignedWindow.h"

class QGroupBox;
class RadioButton;
class VKTRedRectangle;

class wPreferences : public DesignedWindowT<wPreferences>
{
    Q_OBJECT
public:
    wPreferences();
    void Event_Open() override;
    void Event_Close() override;

    void RadioButton1_Action(); // sound on
    void RadioButton2_Action(); // sound off
    void RadioButton3_Action(); // English
    void RadioButton4_Action(); // Spanish
    void RadioButton5_Action(); // German
    void RadioButton6_Action(); // French
    void RadioButton7_Action(); // Italian
    void RadioButton8_Action(); // Polish
    void mAppearanceUpdate();

    // The settings as they stood when the window opened.
    bool bSoundWasOff = false;
    QString languageWas() const { return sLanguageWas; }

    QGroupBox* GroupBox1 = nullptr; // sound
    RadioButton* RadioButton1 = nullptr;
    RadioButton* RadioButton2 = nullptr;
    QGroupBox* GroupBox2 = nullptr; // language
    RadioButton* RadioButton3 = nullptr;
    RadioButton* RadioButton4 = nullptr;
    RadioButton* RadioButton5 = nullptr;
    RadioButton* RadioButton6 = nullptr;
    RadioButton* RadioButton7 = nullptr;
    RadioButton* RadioButton8 = nullptr;
    VKTRedRectangle* VKTRedRectangle1 = nullptr;

protected:
    QString sLanguageWas;

private:
    void placeBesideStartWindow();
    RadioButton* option(QGroupBox* box, const QString& name, int left, int top, int width,
                        const char* caption, void (wPreferences::*handler)());
    // A language button: when it is selected, the language and this window's texts.
    void languageChosen(RadioButton* button, int language);
    // Title, group captions and every button caption in the current language.
    void relabel();
};
