#pragma once
// The two settings kept between runs, each in a one-character file:
// "KZBMultSnd" ("0" sound off, "1" sound on) and "KZBMultLang" (the digit of
// the interface language, "0" English to "5" Polish). No line end follows the
// character.
//
// Reading looks in the user's preferences folder first, then in the
// application-support folder. Writing replaces the copy that reading would
// find: the preferences folder when a readable file of that name is there
// (and nowhere else, since nothing else would be read), otherwise the
// application-support folder, and the preferences folder when that fails.
// A write is all or nothing: the file is replaced through a temporary file,
// or, where none can be made beside it, overwritten in place; the folder is
// created when missing. No other file is touched: a temporary file that an
// interrupted save left behind stays where it is.

#include <QString>
#include <optional>

namespace PreferenceFiles {

inline const QString kSoundFileName = QStringLiteral("KZBMultSnd");
inline const QString kLanguageFileName = QStringLiteral("KZBMultLang");

// The first line of the preference file of that name (the bytes before the
// first CR or LF, at most a few), or nothing when no readable regular file
// of that name exists in either folder.
std::optional<QByteArray> readFirstLine(const QString& fileName);

// Replaces the preference file of that name with the one character. Returns
// whether it was written in one of the two folders.
bool writeCharacter(const QString& fileName, char character);

// Reads "KZBMultSnd": a first line "0" turns sound off, any other line turns
// it on, a missing file changes nothing.
void readSoundPreference();

// Reads "KZBMultLang" into mGlobals::sLanguage and mGlobals::bLanguagePrefFound.
// Returns false when the file is missing or its content is unusable (the
// language is then English and the preferences window has to open).
bool readLanguagePreference();

// Save the current sound switch and language; return whether the file was written.
bool saveSoundPreference();
bool saveLanguagePreference();

} // namespace PreferenceFiles
