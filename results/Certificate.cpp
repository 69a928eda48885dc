#include "results/Certificate.h"

#include "core/DesignedWindow.h"
#include "core/Resources.h"
#include "core/Settings.h"
#include "platform/Platform.h"
#include "results/ResultTexts.h"

#include <QFontMetricsF>
#include <QPageLayout>
#include <QPainter>
#include <QPrinter>
#include <QRegularExpression>
#include <algorithm>

namespace Certificate {

QString pageText(const QString& name, const QString& dateTime, const QString& scoreSentence,
                 const QString& factorSentence, const QString& timeSentence)
{
    const QString& le = ResultTexts::kLineEnd;
    return QStringLiteral(" ") + le + le + le + le + name + le + dateTime + le + le + scoreSentence + le
           + factorSentence + le + timeSentence + le;
}

namespace {

constexpr double kLeft = 50;
constexpr double kFootBaseline = 715;
constexpr int kTextSize = 18;
constexpr int kSmallestTextSize = 6;
// The name is the fifth line of the page text.
constexpr int kNameLine = 4;

// Draws the page text one line per line end, first baseline at (kLeft, top),
// in the interface font at 18 points. The text only gets smaller where it
// would leave its part of the page: all of it when its lines would reach
// below bottom or a line other than the name would pass the right edge, and
// the name line (nameLine, the pupil's free text) alone when only it would.
void drawPageText(QPainter& painter, double top, double bottom, double right, const QString& text,
                  int nameLine)
{
    static const QRegularExpression lineEnd(QStringLiteral("\\r\\n|\\r|\\n"));
    const QStringList lines = text.split(lineEnd);
    int used = int(lines.size());
    while (used > 0 && lines.at(used - 1).trimmed().isEmpty())
        --used;
    if (used == 0)
        return;

    // The name keeps its place below the banner whatever the text size; the
    // lines from the name on follow at the spacing of the size used.
    QFont font = DesignedWindow::interfaceFont(kTextSize);
    const double designedStep = QFontMetricsF(font, painter.device()).lineSpacing();
    const double nameBaseline = top + nameLine * designedStep;
    const auto baselineOf = [&](int i, double step) {
        return i < nameLine ? top + i * designedStep : nameBaseline + (i - nameLine) * step;
    };
    const auto widthOf = [&](const QFont& f, const QString& line) {
        return QFontMetricsF(f, painter.device()).horizontalAdvance(line);
    };
    const auto fits = [&](const QFont& f) {
        const QFontMetricsF metrics(f, painter.device());
        if (baselineOf(used - 1, metrics.lineSpacing()) + metrics.descent() > bottom)
            return false;
        for (int i = 0; i < used; ++i)
            if (i != nameLine && kLeft + widthOf(f, lines.at(i)) > right)
                return false;
        return true;
    };
    while (font.pixelSize() > kSmallestTextSize && !fits(font))
        font.setPixelSize(font.pixelSize() - 1);
    const double step = QFontMetricsF(font, painter.device()).lineSpacing();

    for (int i = 0; i < used; ++i) {
        QFont lineFont = font;
        while (i == nameLine && lineFont.pixelSize() > kSmallestTextSize
               && kLeft + widthOf(lineFont, lines.at(i)) > right)
            lineFont.setPixelSize(lineFont.pixelSize() - 1);
        painter.setFont(lineFont);
        platform::drawTextLines(painter, kLeft, baselineOf(i, step), lines.at(i));
    }
}

} // namespace

bool print(const QString& pageText, double textBaseline, bool withAwardStar)
{
    std::unique_ptr<QPrinter> printer = platform::askForPage();
    if (!printer)
        return false;
    QPainter painter;
    platform::beginPointPage(painter, *printer);
    if (!painter.isActive())
        return false;
    const QRectF printable = printer->pageLayout().paintRectPoints();

    const QPixmap banner = pResultsBanner();
    if (!banner.isNull())
        painter.drawPixmap(QPointF(kLeft, 100), banner);

    // Sizes are points here: the page is drawn in point units.
    painter.setPen(QColor(0, 0, 0));
    QFont font = DesignedWindow::interfaceFont(10);
    const double footTop = kFootBaseline - QFontMetricsF(font, painter.device()).ascent();
    const QPixmap star = withAwardStar ? pAwardStarPrint() : QPixmap();
    const double textBottom = (star.isNull() ? footTop : 425.0) - 4;
    drawPageText(painter, textBaseline, textBottom, std::max(printable.width() - kLeft, kLeft + 100), pageText,
                 kNameLine);

    if (!star.isNull())
        painter.drawPixmap(QPointF(kLeft, 425), star);

    painter.setFont(font);
    painter.drawText(QPointF(kLeft, kFootBaseline), QString::fromUtf8(Settings::kMakerWebAddress));
    painter.end();
    return true;
}

} // namespace Certificate
