#pragma once
// The program's pictures, sounds and help texts, each loaded by name from the
// resource folder on first use and kept for the run. A picture that is not
// loaded yet is looked for again at every call; a sound or a help text is
// looked for once, and stays missing (silent, empty) when it was missing then.

#include <QByteArray>
#include <QPixmap>
#include <QString>

// A sound loaded from the resource folder: the whole WAV file, read once and
// handed to the player from memory. Playing a missing sound does nothing.
class Sound
{
public:
    Sound() = default;
    Sound(const QString& path, const QByteArray& wave) : m_path(path), m_wave(wave) {}
    bool isValid() const { return !m_path.isEmpty(); }
    QString path() const { return m_path; }
    void play() const;

private:
    QString m_path;
    QByteArray m_wave;
};

// Pictures.
QPixmap exclsmall();
QPixmap VKTCompNamPict();
QPixmap multi();
QPixmap pResultsBanner();
QPixmap pAwardStarPrint();
QPixmap pAwardStarOnScreen();
QPixmap multTableSmallPict();

// Sounds.
const Sound& sndContinue();
const Sound& chime();
const Sound& Clunk();
const Sound& correct();
const Sound& sndPerfectScore1();

// Help texts.
QString HelpGuide0Mac();
QString HelpGuide1Mac();
QString HelpGuide2Mac();
QString HelpGuide3Mac();
QString HelpGuide5Mac();
QString HelpGuide6Mac();
QString HelpGuide7Mac();

// Plays a sound unless sound is switched off.
void mPlaySound(const Sound& sound);

namespace Resources {
// Releases the cached sounds and help texts (at exit), so they are looked
// for anew on their next use.
void releaseSoundsAndTexts();
// Forgets every cached resource, pictures included.
void releaseAll();
} // namespace Resources
