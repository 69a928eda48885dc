/*
 * Finds a language's index by exact comparison with mGlobals::kLanguages.
 */
#include "core/Language.h"

#include "core/mGlobals.h"

int languageIndex(const QString& language)
{
    for (int i = 0; i < 6; ++i)
        if (language == QLatin1String(mGlobals::kLanguages[i]))
            return i;
    return -1;
}
