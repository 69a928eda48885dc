#pragma once
// The one-page certificate a results window prints: the banner, the page
// text in the interface font at 18 points, the award star of a perfect round
// and the maker's web address at the foot. Positions are points from the
// top-left corner of the printable area.

#include <QString>

namespace Certificate {

// The page text: a blank and four line ends keep the name below the banner;
// then the name, the date and time, an empty line and the three result
// sentences, each line ended.
QString pageText(const QString& name, const QString& dateTime, const QString& scoreSentence,
                 const QString& factorSentence, const QString& timeSentence);

// Asks the system print dialog for a page and draws the certificate on it,
// the page text's first baseline at (50, textBaseline). Returns whether a
// page was printed; on Cancel nothing is drawn. A missing picture is left out.
// A page text too long for the space above the foot line (or above the award
// star), or a line too wide for the page, is drawn smaller so that it stays
// on the page; the name keeps its place below the banner.
bool print(const QString& pageText, double textBaseline, bool withAwardStar);

} // namespace Certificate
