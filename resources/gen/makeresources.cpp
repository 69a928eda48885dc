// makeresources: draws the program's pictures and synthesizes its sounds.
//
// Usage: makeresources <output folder>
//
// Pictures are written as PNG data under the exact names the program asks for
// (Qt recognises the format from the content, so ".pict" or no extension is
// fine). Sounds are 16-bit mono PCM WAV files, 44100 Hz, with no extension.
// Every run writes every file, so the build can rely on the time stamps.

#include <QBuffer>
#include <QByteArray>
#include <QColor>
#include <QDir>
#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QRadialGradient>
#include <QSaveFile>
#include <QString>
#include <QtMath>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <initializer_list>
#include <utility>
#include <vector>

namespace {

// ---------------------------------------------------------------- pictures

// 72 dots per inch, so one pixel is one point on a printed page.
constexpr int kDotsPerMeter72 = 2835;

const QColor kInk(0x33, 0x3A, 0x48);
const QColor kBlue(0x4A, 0x90, 0xD9);
const QColor kSoftBlue(0xDC, 0xEB, 0xF9);
const QColor kGreen(0x5C, 0xB8, 0x5C);
const QColor kOrange(0xF0, 0x9A, 0x30);
const QColor kRed(0xE3, 0x5D, 0x5B);
const QColor kPurple(0x9B, 0x6B, 0xC8);
const QColor kGold(0xF7, 0xC9, 0x48);
const QColor kGoldDeep(0xE0, 0x9E, 0x1A);
const QColor kGoldEdge(0xB9, 0x7A, 0x0E);

QImage newCanvas(int w, int h, const QColor &fill = Qt::transparent)
{
    QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
    img.fill(fill);
    img.setDotsPerMeterX(kDotsPerMeter72);
    img.setDotsPerMeterY(kDotsPerMeter72);
    return img;
}

QFont sansFont(int pixelSize, bool bold = false)
{
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setStyleHint(QFont::SansSerif);
    f.setPixelSize(pixelSize);
    f.setBold(bold);
    return f;
}

// Five-pointed star centred at c; inner radius as a fraction of the outer.
QPolygonF starPolygon(QPointF c, qreal outer, qreal innerRatio = 0.5)
{
    QPolygonF poly;
    for (int i = 0; i < 10; ++i) {
        const qreal r = (i % 2 == 0) ? outer : outer * innerRatio;
        const qreal a = qDegreesToRadians(-90.0 + i * 36.0);
        poly << QPointF(c.x() + r * std::cos(a), c.y() + r * std::sin(a));
    }
    return poly;
}

// A gold star with a soft shine and a darker rim.
void drawGoldStar(QPainter &p, QPointF c, qreal outer)
{
    const QPolygonF poly = starPolygon(c, outer, 0.48);
    QPainterPath path;
    path.addPolygon(poly);
    path.closeSubpath();

    // soft drop shadow
    p.save();
    p.translate(outer * 0.03, outer * 0.04);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 40));
    p.drawPath(path);
    p.restore();

    QRadialGradient g(c - QPointF(outer * 0.25, outer * 0.3), outer * 1.1);
    g.setColorAt(0.0, QColor(0xFF, 0xF1, 0xA8));
    g.setColorAt(0.45, kGold);
    g.setColorAt(1.0, kGoldDeep);
    QPen rim(kGoldEdge, std::max<qreal>(1.5, outer * 0.045));
    rim.setJoinStyle(Qt::RoundJoin);
    p.setPen(rim);
    p.setBrush(g);
    p.drawPath(path);

    // inner highlight star
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 70));
    p.drawPolygon(starPolygon(c - QPointF(0, outer * 0.05), outer * 0.45, 0.48));
}

void drawSparkle(QPainter &p, QPointF c, qreal r, const QColor &col)
{
    QPainterPath path;
    path.moveTo(c.x(), c.y() - r);
    path.quadTo(c, QPointF(c.x() + r, c.y()));
    path.quadTo(c, QPointF(c.x(), c.y() + r));
    path.quadTo(c, QPointF(c.x() - r, c.y()));
    path.quadTo(c, QPointF(c.x(), c.y() - r));
    p.setPen(Qt::NoPen);
    p.setBrush(col);
    p.drawPath(path);
}

// Results window with mistakes: a friendly "have a look" sign. The canvas is
// 139 x 161 and starts 13 pixels left of the window; red bars cover its top 9
// and bottom 29 rows, so the sign sits in the part that shows.
QImage makeExclSmall()
{
    QImage img = newCanvas(139, 161);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF c(76, 72);
    const qreal r = 46;

    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 35));
    p.drawEllipse(c + QPointF(2, 3), r, r);

    QRadialGradient g(c - QPointF(14, 16), r * 1.3);
    g.setColorAt(0.0, QColor(0xFF, 0xD8, 0x8A));
    g.setColorAt(1.0, kOrange);
    p.setPen(QPen(QColor(0xD0, 0x7A, 0x18), 3));
    p.setBrush(g);
    p.drawEllipse(c, r, r);

    // the exclamation mark: a rounded bar and a dot
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    QPainterPath bar;
    bar.moveTo(c.x() - 9, c.y() - 32);
    bar.lineTo(c.x() + 9, c.y() - 32);
    bar.lineTo(c.x() + 5, c.y() + 12);
    bar.lineTo(c.x() - 5, c.y() + 12);
    bar.closeSubpath();
    QPainterPathStroker round;
    round.setWidth(6);
    round.setJoinStyle(Qt::RoundJoin);
    p.drawPath(bar.united(round.createStroke(bar)));
    p.drawEllipse(QPointF(c.x(), c.y() + 27), 7.5, 7.5);

    drawSparkle(p, QPointF(c.x() + r - 4, c.y() - r + 6), 9, kGold);
    return img;
}

// The maker's name across the top of the About window (392 x 60).
QImage makeCompanyName()
{
    QImage img = newCanvas(392, 60);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);

    const QString name = QStringLiteral("Quorvane");
    const QColor letters[] = {kBlue, kGreen, kOrange, kRed, kPurple, kBlue, kGreen, kOrange};
    const QFont font = sansFont(40, true);
    const QFontMetrics fm(font);
    const int textWidth = fm.horizontalAdvance(name);

    // emblem: a gold star in a soft round badge
    const int emblem = 46;
    const int gap = 10;
    const int total = emblem + gap + textWidth;
    const int x0 = (392 - total) / 2;
    const QRectF badge(x0, 7, emblem, emblem);
    p.setPen(QPen(kBlue, 2));
    p.setBrush(kSoftBlue);
    p.drawEllipse(badge.adjusted(1, 1, -1, -1));
    drawGoldStar(p, badge.center() + QPointF(0, 1.5), 19);

    p.setFont(font);
    int x = x0 + emblem + gap;
    const int baseline = 30 + (fm.ascent() - fm.descent()) / 2;
    for (int i = 0; i < name.size(); ++i) {
        const QString ch = name.mid(i, 1);
        p.setPen(QColor(0, 0, 0, 30));
        p.drawText(x + 1, baseline + 2, ch);
        p.setPen(letters[i % 8]);
        p.drawText(x, baseline, ch);
        x += fm.horizontalAdvance(ch);
    }
    return img;
}

// Start window and help window: 3 x 4 = 12 with the matching array of dots.
// Sized to the smaller of the two canvases (157 x 120 and 160 x 116).
QImage makeMulti()
{
    QImage img = newCanvas(157, 116);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);

    const QRectF panel(3, 3, 151, 110);
    p.setPen(QPen(kBlue, 2));
    p.setBrush(kSoftBlue);
    p.drawRoundedRect(panel, 14, 14);

    // the fact
    const QFont font = sansFont(24, true);
    p.setFont(font);
    const QFontMetrics fm(font);
    struct Piece { QString text; QColor colour; };
    const Piece pieces[] = {
        {QStringLiteral("3"), kRed},
        {QStringLiteral(" \u00D7 "), kInk},
        {QStringLiteral("4"), kGreen},
        {QStringLiteral(" = "), kInk},
        {QStringLiteral("12"), kPurple},
    };
    int width = 0;
    for (const Piece &pc : pieces)
        width += fm.horizontalAdvance(pc.text);
    int x = int(panel.center().x()) - width / 2;
    for (const Piece &pc : pieces) {
        p.setPen(pc.colour);
        p.drawText(x, 36, pc.text);
        x += fm.horizontalAdvance(pc.text);
    }

    // 3 rows of 4 dots
    const qreal d = 14, step = 20;
    const qreal left = panel.center().x() - (3 * step + d) / 2;
    const QColor rowColours[] = {kRed, kOrange, kGreen};
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 4; ++col) {
            const QRectF dot(left + col * step, 48 + row * step, d, d);
            p.setPen(QPen(rowColours[row].darker(120), 1.5));
            p.setBrush(rowColours[row]);
            p.drawEllipse(dot);
        }
    }
    return img;
}

// The certificate banner, printed at (50, 100) points; the name line follows
// about four text lines lower, so the banner stays 60 points high.
QImage makeResultsBanner()
{
    const int w = 480, h = 60;
    QImage img = newCanvas(w, h, Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);

    // ribbon tails
    const QColor tail = kBlue.darker(125);
    p.setPen(Qt::NoPen);
    p.setBrush(tail);
    p.drawPolygon(QPolygonF({QPointF(2, 16), QPointF(40, 16), QPointF(40, 54), QPointF(2, 54), QPointF(14, 35)}));
    p.drawPolygon(QPolygonF({QPointF(w - 2, 16), QPointF(w - 40, 16), QPointF(w - 40, 54), QPointF(w - 2, 54), QPointF(w - 14, 35)}));
    p.setBrush(tail.darker(130));
    p.drawPolygon(QPolygonF({QPointF(30, 48), QPointF(40, 48), QPointF(40, 54)}));
    p.drawPolygon(QPolygonF({QPointF(w - 30, 48), QPointF(w - 40, 48), QPointF(w - 40, 54)}));

    // ribbon body
    const QRectF body(30, 4, w - 60, 44);
    QLinearGradient g(body.topLeft(), body.bottomLeft());
    g.setColorAt(0.0, kBlue.lighter(120));
    g.setColorAt(1.0, kBlue);
    p.setBrush(g);
    p.setPen(QPen(kBlue.darker(140), 1.5));
    p.drawRoundedRect(body, 6, 6);
    p.setPen(QPen(QColor(255, 255, 255, 150), 1, Qt::DashLine));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(body.adjusted(4, 4, -4, -4), 4, 4);

    // stars either side of the title
    drawGoldStar(p, QPointF(body.left() + 24, body.center().y()), 13);
    drawGoldStar(p, QPointF(body.right() - 24, body.center().y()), 13);

    const QFont font = sansFont(22, true);
    p.setFont(font);
    const QFontMetrics fm(font);
    const QString title = QStringLiteral("Quorvane Vedavidirezari");
    const int tw = fm.horizontalAdvance(title);
    const int tx = int(body.center().x()) - tw / 2;
    const int ty = int(body.center().y()) + (fm.ascent() - fm.descent()) / 2;
    p.setPen(QColor(0, 0, 0, 60));
    p.drawText(tx + 1, ty + 1, title);
    p.setPen(Qt::white);
    p.drawText(tx, ty, title);
    return img;
}

// The award star printed at (50, 425) points on a perfect round's page; it
// must end above the foot line at 715, and the page text ends near 300.
QImage makeAwardStarPrint()
{
    const int w = 480, h = 260;
    QImage img = newCanvas(w, h, Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);

    const QPointF c(w / 2.0, 130);
    // soft rays behind the star
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 16; ++i) {
        const qreal a0 = qDegreesToRadians(i * 22.5 - 4.0);
        const qreal a1 = qDegreesToRadians(i * 22.5 + 4.0);
        const qreal R = 120;
        QPolygonF ray({c, QPointF(c.x() + R * std::cos(a0), c.y() + R * std::sin(a0)),
                       QPointF(c.x() + R * std::cos(a1), c.y() + R * std::sin(a1))});
        p.setBrush(QColor(0xFF, 0xE6, 0x8A, i % 2 ? 110 : 170));
        p.drawPolygon(ray);
    }
    p.setBrush(Qt::white);
    p.drawEllipse(c, 36, 36);

    drawGoldStar(p, c, 112);

    drawGoldStar(p, QPointF(76, 176), 34);
    drawGoldStar(p, QPointF(w - 76, 176), 34);
    drawSparkle(p, QPointF(110, 60), 12, kGold);
    drawSparkle(p, QPointF(w - 110, 60), 12, kGold);
    drawSparkle(p, QPointF(40, 110), 8, kGoldDeep);
    drawSparkle(p, QPointF(w - 40, 110), 8, kGoldDeep);
    return img;
}

// The perfect-round results window's picture (121 x 115).
QImage makeAwardStarOnScreen()
{
    QImage img = newCanvas(121, 115);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    drawGoldStar(p, QPointF(60, 60), 54);
    drawSparkle(p, QPointF(12, 14), 8, kGold);
    drawSparkle(p, QPointF(110, 100), 7, kGoldDeep);
    return img;
}

// The fact chart: a real 0..12 x 0..12 multiplication table (472 x 387).
QImage makeMultTable()
{
    const int w = 472, h = 387;
    const int n = 14; // header plus 0..12
    const int cw = 33, ch = 27;
    const int x0 = (w - n * cw) / 2, y0 = (h - n * ch) / 2;
    QImage img = newCanvas(w, h, Qt::white);
    QPainter p(&img);

    const QColor headerFill(0xCF, 0xE2, 0xF6);
    const QColor cornerFill(0x4A, 0x90, 0xD9);
    const QColor squareFill(0xFF, 0xF1, 0xC4);
    const QColor bandFill(0xF4, 0xF8, 0xFC);
    const QColor grid(0xA9, 0xB7, 0xC6);

    // cell backgrounds
    for (int r = 0; r < n; ++r) {
        for (int c = 0; c < n; ++c) {
            const QRect cell(x0 + c * cw, y0 + r * ch, cw, ch);
            QColor fill = Qt::white;
            if (r == 0 && c == 0)
                fill = cornerFill;
            else if (r == 0 || c == 0)
                fill = headerFill;
            else if (r == c)
                fill = squareFill;
            else if (r % 2 == 0)
                fill = bandFill;
            p.fillRect(cell, fill);
        }
    }

    // grid lines, crisp one-pixel lines; heavier under and beside the headers
    p.setPen(QPen(grid, 1));
    for (int i = 0; i <= n; ++i) {
        p.drawLine(x0 + i * cw, y0, x0 + i * cw, y0 + n * ch);
        p.drawLine(x0, y0 + i * ch, x0 + n * cw, y0 + i * ch);
    }
    p.setPen(QPen(kBlue.darker(130), 2));
    p.drawLine(x0 + cw, y0, x0 + cw, y0 + n * ch);
    p.drawLine(x0, y0 + ch, x0 + n * cw, y0 + ch);
    p.setPen(QPen(kBlue.darker(130), 1));
    p.drawRect(x0, y0, n * cw, n * ch);

    // numbers
    p.setRenderHint(QPainter::TextAntialiasing);
    const QFont headFont = sansFont(15, true);
    const QFont cellFont = sansFont(13);
    for (int r = 0; r < n; ++r) {
        for (int c = 0; c < n; ++c) {
            const QRect cell(x0 + c * cw, y0 + r * ch, cw, ch);
            QString text;
            if (r == 0 && c == 0) {
                p.setFont(headFont);
                p.setPen(Qt::white);
                text = QStringLiteral("\u00D7");
            } else if (r == 0 || c == 0) {
                p.setFont(headFont);
                p.setPen(kBlue.darker(160));
                text = QString::number(r == 0 ? c - 1 : r - 1);
            } else {
                p.setFont(cellFont);
                p.setPen(kInk);
                text = QString::number((r - 1) * (c - 1));
            }
            p.drawText(cell, Qt::AlignCenter, text);
        }
    }
    return img;
}

bool writeFile(const QString &path, const QByteArray &data)
{
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly)) {
        std::fprintf(stderr, "makeresources: cannot write %s\n", qPrintable(path));
        return false;
    }
    f.write(data);
    if (!f.commit()) {
        std::fprintf(stderr, "makeresources: cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

bool writePicture(const QDir &dir, const QString &name, const QImage &img)
{
    QImage out = img.convertToFormat(QImage::Format_ARGB32);
    out.setDotsPerMeterX(kDotsPerMeter72);
    out.setDotsPerMeterY(kDotsPerMeter72);
    QByteArray bytes;
    QBuffer buf(&bytes);
    if (!buf.open(QIODevice::WriteOnly) || !out.save(&buf, "PNG")) {
        std::fprintf(stderr, "makeresources: cannot encode %s\n", qPrintable(name));
        return false;
    }
    return writeFile(dir.filePath(name), bytes);
}

// ------------------------------------------------------------------ sounds

constexpr int kRate = 44100;

struct Sound {
    std::vector<double> samples;

    explicit Sound(double seconds) : samples(size_t(seconds * kRate + 0.5), 0.0) {}

    // Adds a tone with the given partials (frequency multiples and weights),
    // a short attack and an exponential decay.
    void tone(double start, double length, double freq, double amp,
              std::initializer_list<std::pair<double, double>> partials,
              double attack = 0.005, double decay = 6.0)
    {
        const size_t first = size_t(start * kRate);
        const size_t count = size_t(length * kRate);
        double norm = 0;
        for (const auto &pt : partials)
            norm += pt.second;
        for (size_t i = 0; i < count && first + i < samples.size(); ++i) {
            const double t = double(i) / kRate;
            double env = std::exp(-decay * t);
            if (t < attack)
                env *= t / attack;
            const double tailLeft = length - t;
            if (tailLeft < 0.01)
                env *= std::max(0.0, tailLeft / 0.01);
            double v = 0;
            for (const auto &pt : partials)
                v += pt.second * std::sin(2 * M_PI * freq * pt.first * t);
            samples[first + i] += amp * env * v / norm;
        }
    }

    // Keeps the loudest sample at the given level and fades both ends.
    void finish(double peak)
    {
        double m = 0;
        for (double s : samples)
            m = std::max(m, std::abs(s));
        if (m > 0)
            for (double &s : samples)
                s *= peak / m;
        const size_t fade = std::min(samples.size() / 2, size_t(0.004 * kRate));
        for (size_t i = 0; i < fade; ++i) {
            const double k = double(i) / fade;
            samples[i] *= k;
            samples[samples.size() - 1 - i] *= k;
        }
    }

    QByteArray wav() const
    {
        const quint32 dataBytes = quint32(samples.size() * 2);
        QByteArray out;
        out.reserve(int(44 + dataBytes));
        auto u32 = [&out](quint32 v) {
            for (int i = 0; i < 4; ++i)
                out.append(char((v >> (8 * i)) & 0xFF));
        };
        auto u16 = [&out](quint16 v) {
            out.append(char(v & 0xFF));
            out.append(char((v >> 8) & 0xFF));
        };
        out.append("RIFF", 4);
        u32(36 + dataBytes);
        out.append("WAVE", 4);
        out.append("fmt ", 4);
        u32(16);          // chunk size
        u16(1);           // PCM
        u16(1);           // mono
        u32(kRate);       // sample rate
        u32(kRate * 2);   // byte rate
        u16(2);           // block align
        u16(16);          // bits per sample
        out.append("data", 4);
        u32(dataBytes);
        for (double s : samples) {
            const long v = std::lround(std::clamp(s, -1.0, 1.0) * 32767.0);
            u16(quint16(qint16(v)));
        }
        return out;
    }
};

// Right answer and click: a short bright two-note ding.
Sound makeCorrect()
{
    Sound s(0.25);
    const auto bell = {std::make_pair(1.0, 1.0), std::make_pair(2.0, 0.35), std::make_pair(3.0, 0.12)};
    s.tone(0.0, 0.10, 1046.50, 0.8, bell, 0.003, 14.0);  // C6
    s.tone(0.08, 0.17, 1567.98, 0.9, bell, 0.003, 12.0); // G6
    s.finish(0.5);
    return s;
}

// Wrong answer: a dull low thud with a falling pitch and a little noise.
Sound makeClunk()
{
    Sound s(0.25);
    uint32_t seed = 12345;
    double lowNoise = 0;
    for (size_t i = 0; i < s.samples.size(); ++i) {
        const double t = double(i) / kRate;
        // pitch falls from 150 Hz towards 70 Hz
        const double phase = 2 * M_PI * (70.0 * t + (80.0 / 25.0) * (1 - std::exp(-25.0 * t)));
        double v = std::sin(phase) + 0.35 * std::sin(2.0 * phase + 0.3);
        seed = seed * 1664525u + 1013904223u;
        const double white = (double(seed >> 8) / double(1 << 24)) * 2 - 1;
        lowNoise += 0.08 * (white - lowNoise);
        v += 1.2 * lowNoise * std::exp(-40.0 * t);
        double env = std::exp(-16.0 * t);
        if (t < 0.002)
            env *= t / 0.002;
        s.samples[i] = v * env;
    }
    s.finish(0.55);
    return s;
}

// Results with mistakes: a gentle two-strike bell chime, about a second.
Sound makeChime()
{
    Sound s(1.0);
    // bell-like inharmonic partials
    const auto bell = {std::make_pair(1.0, 1.0), std::make_pair(2.0, 0.45), std::make_pair(2.76, 0.25),
                       std::make_pair(4.07, 0.12), std::make_pair(5.4, 0.06)};
    s.tone(0.0, 1.0, 783.99, 0.8, bell, 0.004, 3.5);  // G5
    s.tone(0.28, 0.72, 659.25, 0.7, bell, 0.004, 4.0); // E5
    s.finish(0.45);
    return s;
}

// Correction accepted: a short rising "go on" blip.
Sound makeContinue()
{
    Sound s(0.3);
    double phase = 0;
    for (size_t i = 0; i < s.samples.size(); ++i) {
        const double t = double(i) / kRate;
        const double f = 520.0 * std::pow(2.0, t / 0.3 * 1.2); // rises about an octave
        phase += 2 * M_PI * f / kRate;
        double env = std::sin(M_PI * std::min(1.0, t / 0.3));
        env = std::pow(env, 0.7);
        s.samples[i] = env * (std::sin(phase) + 0.25 * std::sin(2 * phase));
    }
    s.finish(0.45);
    return s;
}

// Perfect round: a small brassy fanfare, C5 E5 G5 C6 and a held chord.
Sound makePerfectScore()
{
    Sound s(1.5);
    const auto brass = {std::make_pair(1.0, 1.0), std::make_pair(2.0, 0.55), std::make_pair(3.0, 0.35),
                        std::make_pair(4.0, 0.2), std::make_pair(5.0, 0.1)};
    s.tone(0.00, 0.16, 523.25, 0.7, brass, 0.015, 3.0);  // C5
    s.tone(0.15, 0.16, 659.25, 0.7, brass, 0.015, 3.0);  // E5
    s.tone(0.30, 0.16, 783.99, 0.7, brass, 0.015, 3.0);  // G5
    s.tone(0.45, 0.22, 1046.50, 0.8, brass, 0.015, 3.0); // C6
    s.tone(0.70, 0.80, 783.99, 0.6, brass, 0.020, 2.2);  // G5 + C6 + E6 held
    s.tone(0.70, 0.80, 1046.50, 0.7, brass, 0.020, 2.2);
    s.tone(0.70, 0.80, 1318.51, 0.5, brass, 0.020, 2.2);
    s.finish(0.5);
    return s;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: makeresources <output folder>\n");
        return 2;
    }
    QGuiApplication app(argc, argv);

    QDir dir(QString::fromLocal8Bit(argv[1]));
    if (!dir.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "makeresources: cannot create %s\n", argv[1]);
        return 1;
    }

    bool ok = true;
    ok &= writePicture(dir, QStringLiteral("exclsmall.pict"), makeExclSmall());
    ok &= writePicture(dir, QStringLiteral("VKTCompNamPict"), makeCompanyName());
    ok &= writePicture(dir, QStringLiteral("multi.pict"), makeMulti());
    ok &= writePicture(dir, QStringLiteral("pResultsBanner"), makeResultsBanner());
    ok &= writePicture(dir, QStringLiteral("pAwardStarPrint.pict"), makeAwardStarPrint());
    ok &= writePicture(dir, QStringLiteral("pAwardStarOnScreen.pict"), makeAwardStarOnScreen());
    ok &= writePicture(dir, QStringLiteral("multTableSmallPict.pict"), makeMultTable());

    ok &= writeFile(dir.filePath(QStringLiteral("correct")), makeCorrect().wav());
    ok &= writeFile(dir.filePath(QStringLiteral("Clunk")), makeClunk().wav());
    ok &= writeFile(dir.filePath(QStringLiteral("chime")), makeChime().wav());
    ok &= writeFile(dir.filePath(QStringLiteral("sndContinue")), makeContinue().wav());
    ok &= writeFile(dir.filePath(QStringLiteral("sndPerfectScore1")), makePerfectScore().wav());

    return ok ? 0 : 1;
}
