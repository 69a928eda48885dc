#pragma once
// The parts of a results window (ResultsWindow): its design as data, and
// its controls, which the window builds from that design.

#include <QPixmap>
#include <QRect>

class Sound;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class VKTRedRectangle;

namespace ResultTexts {
struct Block;
}

namespace ResultsWindowParts {

// Everything that tells one results window from the other.
struct Design {
    // Designed places, left/top/width/height in content pixels.
    QRect canvas, again, quit, score, factor, time, print, name, dateTime, nameLabel, printWithName;
    QRect incorrect; // the wrong-answer list; null where the window has none
    QRect longBar, topBar;
    int shortHeight = 0;
    int grownHeight = 0;
    int nameLimit = 0;

    QPixmap (*picture)() = nullptr;    // behind the result sentences
    const Sound& (*sound)() = nullptr; // played as the window opens
    bool* openFlag = nullptr;          // the window's open flag in mGlobals
    void (*relabel)() = nullptr;       // the window's relabel routine
    // The window's texts in a language, or null for none of the six.
    const ResultTexts::Block* (*texts)(const QString& language) = nullptr;
    QString reportSeparator;           // between the time sentence and the date in the report
    double printBaseline = 0;          // first baseline of the certificate's text, in points
    bool printAwardStar = false;       // the certificate carries the award star
};

struct Controls {
    QLabel* Canvas1 = nullptr;
    QPushButton* PushButton1 = nullptr; // Again
    QPushButton* PushButton2 = nullptr; // Quit
    QLabel* StaticText1 = nullptr;      // score sentence
    QLabel* StaticText2 = nullptr;      // factor sentence
    QLabel* StaticText3 = nullptr;      // time sentence
    QPushButton* PushButton3 = nullptr; // Print: grows the window
    QLineEdit* EditField1 = nullptr;    // the pupil's name
    QLabel* StaticText4 = nullptr;      // date and time
    QLabel* StaticText5 = nullptr;      // name label
    QPushButton* PushButton4 = nullptr; // prints the page
    QPlainTextEdit* stIncorrect = nullptr;
    VKTRedRectangle* VKTRedRectangle1 = nullptr;
    VKTRedRectangle* VKTRedRectangle2 = nullptr;
};

inline constexpr int kWidth = 817;

} // namespace ResultsWindowParts
