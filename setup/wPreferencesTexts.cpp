#include "setup/wPreferencesTexts.h"

// UTF-8 throughout, blanks as shown: "Francés  - French" has two blanks,
// "Langue " and "Lingua " end with one.
const wPreferencesTexts kPreferencesTexts[6] = {
    // English
    {"Preferences", "Sound", "Language", "On", "Off",
     {"English - Inglés", "Spanish - Español", "German - Deutsch", "French - French",
      "Italian - Italiano", "Polish - Polsku"},
     12},
    // Spanish
    {"Preferencias", "Sonido", "Lengua", "En", "De",
     {"Inglés - English", "Español - Spanish", "Alemán - German", "Francés  - French",
      "Italiano - Italian", "Polaco - Polish"},
     12},
    // German
    {"Einstellungen", "Audio", "Sprache", "Ein", "Aus",
     {"Englisch - English", "Spanisch - Spanish", "Deutsch - German", "Französisch - French",
      "Italienisch - Italian", "Polnisch - Polish"},
     12},
    // French
    {"Préférences", "Bruit", "Langue ", "Oui", "Non",
     {"Anglais - English", "Espagnol - Spanish", "Allemand - German", "French - French",
      "Italien - Italian", "Polonais - Polish"},
     12},
    // Italian
    {"Preferenze", "Suono", "Lingua ", "Acceso", "Spento",
     {"Inglese - English", "Spagnolo - Spanish", "Tedesco - German", "Francese - French",
      "Italiano - Italian", "Polacco - Polish"},
     12},
    // Polish
    {"Preferencje", "Akustyczny", "Język", "Włączony", "Wyłączony",
     {"Angielsku - English", "Hiszpańsku - Spanish", "Niemiecku - German", "Francusku - French",
      "Włosku - Italian", "Polsku - Polish"},
     10},
};
