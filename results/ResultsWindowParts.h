#pragma once
// The parts of a results window (ResultsWindow): its design as data, its
// controls built from that design, the font step, the relabelling of the
// result texts, and the two states of the print sequence.

#include <QPixmap>
#include <QRect>

class DesignedWindow;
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

// Applies the window's designed properties and creates its controls in
// design order (also the tab order). Handlers are bound by the window.
Controls build(DesignedWindow& window, const Design& design, const QPixmap& backdrop);

// Sets the interface font on the text controls, keeping their sizes.
void appearanceUpdate(const Controls& c);

// Writes the title, text sizes, result sentences, name label and captions
// from the shared round state.
void writeResultTexts(DesignedWindow& window, const Controls& c, const ResultTexts::Block& block);

// The first Print button: the name row comes into view, with a fresh date
// and time.
void growForName(DesignedWindow& window, const Controls& c, const Design& design);
// After the print dialog, printed or cancelled: back to the short height.
void shrinkAfterPrint(DesignedWindow& window, const Controls& c, const Design& design);

// The pupil's name as typed, without control characters (line ends, tabs).
QString pupilName(const QLineEdit* field);

} // namespace ResultsWindowParts
