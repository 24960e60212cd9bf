// A caption's colour is chosen on what is painted: the darkest ink of its letters, measured
// against the background, with a margin over the 4.5:1 a text needs.
#include "core/captionink.h"
#include "core/palette.h"
#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>

using namespace zv;

namespace {

QImage ground(const QColor& back) {
    QImage img(12, 6, QImage::Format_ARGB32);
    img.fill(back);
    return img;
}

// One step lighter on the same hue, as captionInk scales it: k / 255 of each channel of c.
QColor scaled(const QColor& c, int k) { return QColor(c.red() * k / 255, c.green() * k / 255, c.blue() * k / 255); }

} // namespace

TEST(CaptionInk, TheDarkestInkIsTheSecondMostStandingOutPixel) {
    const QColor white(Qt::white), black(Qt::black), grey(0x76, 0x76, 0x76);  // #767676: 4.54 on white
    // Nothing drawn, or one stray black pixel: no ink to read (1).
    EXPECT_DOUBLE_EQ(darkestInk(ground(white), white), 1.0);
    QImage one = ground(white);
    one.setPixelColor(3, 3, black);
    EXPECT_DOUBLE_EQ(darkestInk(one, white), 1.0);
    // A black pixel and a grey one: the grey is what two pixels reach.
    one.setPixelColor(5, 3, grey);
    EXPECT_NEAR(darkestInk(one, white), 4.54, 0.005);
    // Two black pixels: black on white, 21.
    one.setPixelColor(5, 3, black);
    EXPECT_NEAR(darkestInk(one, white), 21.0, 1e-9);
    // A clear picture shows the background through it: black at 128/255 cover over white
    // shows the grey 127/255, linear ((0.49804 + 0.055) / 1.055)^2.4 = 0.21219, so 1.05 /
    // (0.21219 + 0.05) = 4.00:1.
    QImage clear(4, 4, QImage::Format_ARGB32);
    clear.fill(Qt::transparent);
    clear.setPixelColor(1, 1, QColor(0, 0, 0, 128));
    clear.setPixelColor(2, 1, QColor(0, 0, 0, 128));
    EXPECT_NEAR(darkestInk(clear, white), 4.00, 0.005);
}

TEST(CaptionInk, AColourKeepsItsHueAndReadsWithAMargin) {
    const QColor white(Qt::white), face(236, 236, 236);
    // In a large bold face the strokes are painted in their full colour: the colour's own
    // margin holds. Red on white reads at 6:1 while 0.2126 lin(k) + 0.05 <= 1.05 / 6, lin(k)
    // <= 0.58795, k / 255 <= 1.055 x 0.58795^(1/2.4) - 0.055 = 0.79063, k <= 201.6.
    QFont bold(QStringLiteral("DejaVu Sans"));
    bold.setPixelSize(40);
    bold.setBold(true);
    EXPECT_EQ(captionInk(QColor(255, 0, 0), white, bold, QStringLiteral("Hl")), QColor(201, 0, 0));
    // A colour that reads with the margin already is kept: navy 14.4:1 on the face.
    QFont small(QStringLiteral("DejaVu Sans"));
    small.setPointSizeF(8.25);
    EXPECT_EQ(captionInk(QColor(0, 0, 128), face, small, QStringLiteral("ethylene")), QColor(0, 0, 128));
    // Thin faces, whose smoothed strokes may never show their colour (an 8-point caption, a
    // 6-pixel one): both hold, the hue is kept, and the colour is just dark enough (a step
    // lighter fails one of the two).
    QFont tiny(QStringLiteral("DejaVu Sans"));
    tiny.setPixelSize(6);
    const QString text = QStringLiteral("2,3-Dimethyl-1-Butene");
    for (const QFont& f : {small, tiny})
        for (const QColor& c : {QColor(255, 0, 0), QColor(0, 128, 128), QColor(128, 128, 0), QColor(255, 0, 255)}) {
            const std::string name = c.name().toStdString() + " at " + std::to_string(f.pixelSize()) + " px";
            const QColor ink = captionInk(c, face, f, text);
            EXPECT_GE(contrastRatio(ink, face), kCaptionColour) << name;
            EXPECT_GE(paintedContrast(text, f, ink, face), kCaptionPainted) << name;
            EXPECT_EQ(ink.hue(), c.hue()) << name;
            int k = 255;
            while (k > 0 && scaled(c, k) != ink) --k;
            ASSERT_EQ(scaled(c, k), ink) << name;
            const QColor lighter = scaled(c, k + 1);
            EXPECT_TRUE(contrastRatio(lighter, face) < kCaptionColour ||
                        paintedContrast(text, f, lighter, face) < kCaptionPainted)
                << name;
        }
    // In the 6-pixel face no stroke is painted whole: red must be darker than its colour's
    // margin alone asks. On the face (lin(236/255) = 0.8388) 6:1 asks 0.2126 lin(k) + 0.05
    // <= 0.8888 / 6, lin(k) <= 0.46157, k / 255 <= 1.055 x 0.46157^(1/2.4) - 0.055 = 0.7095,
    // k <= 180.9: (180, 0, 0), as the bold face shows it.
    EXPECT_EQ(captionInk(QColor(255, 0, 0), face, bold, QStringLiteral("Hl")), QColor(180, 0, 0));
    EXPECT_LT(captionInk(QColor(255, 0, 0), face, tiny, text).red(), 180);
}

// The fast measure (each pixel value measured once, the ground passed over, the channel
// values made linear from a table) against the plain one: every pixel turned into a colour
// and its contrast worked out from the WCAG formula, pixel by pixel. The two must agree to
// the last bit, so that every caption keeps its colour.
namespace {

double plainLuminance(const QColor& c) {
    const auto linear = [](int v) {
        const double s = v / 255.0;
        return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(c.red()) + 0.7152 * linear(c.green()) + 0.0722 * linear(c.blue());
}

double plainContrast(const QColor& a, const QColor& b) {
    const double la = plainLuminance(a), lb = plainLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

Ink plainDarkestOf(const std::vector<QRgb>& pixels, const QColor& background) {
    Ink best{1, background.rgb()}, second = best;
    for (QRgb c : pixels) {
        const Ink ink{plainContrast(QColor(c), background), c};
        if (ink.ratio > best.ratio) second = best, best = ink;
        else if (ink.ratio > second.ratio) second = ink;
    }
    return second;
}

double plainDarkestInk(const QImage& painted, const QColor& background) {
    const QColor back = background.toRgb();
    std::vector<QRgb> shown;
    for (int y = 0; y < painted.height(); ++y)
        for (int x = 0; x < painted.width(); ++x) {
            const QColor px = QColor::fromRgba(painted.pixel(x, y));
            const double a = px.alphaF();
            shown.push_back(QColor::fromRgbF(float(px.redF() * a + back.redF() * (1 - a)),
                                             float(px.greenF() * a + back.greenF() * (1 - a)),
                                             float(px.blueF() * a + back.blueF() * (1 - a)))
                                .rgb());
        }
    return plainDarkestOf(shown, back).ratio;
}

QImage paintedText(const QString& text, const QFont& font, const QColor& ink, const QColor& background,
                   QImage::Format format) {
    const QFontMetricsF fm(font);
    QImage img(int(std::ceil(fm.horizontalAdvance(text))) + 8, int(std::ceil(fm.height())) + 8, format);
    img.fill(background);
    QPainter p(&img);
    p.setFont(font);
    p.setPen(ink);
    p.drawText(QPointF(4, 4 + fm.ascent()), text);
    return img;
}

double plainPaintedContrast(const QString& text, const QFont& font, const QColor& ink, const QColor& background) {
    return plainDarkestInk(paintedText(text, font, ink, background, QImage::Format_RGB32), background);
}

QColor plainCaptionInk(const QColor& c, const QColor& background, const QFont& font, const QString& text) {
    const auto reads = [&](const QColor& ink) {
        return plainContrast(ink, background) >= kCaptionColour &&
               plainPaintedContrast(text, font, ink, background) >= kCaptionPainted;
    };
    if (reads(c)) return c;
    int lo = 0, hi = 255;
    while (hi - lo > 1) {
        const int mid = (lo + hi) / 2;
        (reads(scaled(c, mid)) ? lo : hi) = mid;
    }
    return scaled(c, lo);
}

QFont faceOf(const QString& family, double points, int pixels, bool bold) {
    QFont f(family);
    if (pixels > 0) f.setPixelSize(pixels);
    else f.setPointSizeF(points);
    f.setBold(bold);
    return f;
}

struct Caption {
    QFont font;
    QString text;
};

// The faces and texts the windows choose caption colours for, and the extremes: a 6-pixel
// face no stroke of which is painted whole, and a large bold one painted in its full colour.
std::vector<Caption> captions() {
    const QString sans = QStringLiteral("MS Sans Serif");
    return {
        {faceOf(sans, 8.25, 0, false), QStringLiteral("Ag")},
        {faceOf(sans, 8.25, 0, false), QStringLiteral("2,3-Dimethyl-1-Butene")},
        {faceOf(sans, 8.25, 0, false), QStringLiteral("Carboxylic Acid")},
        {faceOf(sans, 8.25, 0, true), QStringLiteral("Alcohol")},
        {faceOf(sans, 12, 0, false), QStringLiteral("0123456789")},
        {faceOf(QStringLiteral("DejaVu Sans"), 0, 6, false), QStringLiteral("cis-2-Butene")},
        {faceOf(QStringLiteral("DejaVu Sans"), 0, 40, true), QStringLiteral("Hl")},
        {faceOf(QStringLiteral("Arial"), 9.75, 0, true), QStringLiteral("Methyl (CH3)")},
    };
}

const std::vector<QColor>& inks() {
    static const std::vector<QColor> c = {QColor(255, 0, 0),   QColor(0, 128, 128), QColor(128, 128, 0),
                                          QColor(255, 0, 255), QColor(0, 0, 128),   QColor(0, 255, 0),
                                          QColor(255, 255, 0), QColor(91, 160, 210)};
    return c;
}

const std::vector<QColor>& grounds() {
    static const std::vector<QColor> c = {QColor(Qt::white), QColor(236, 236, 236), QColor(192, 192, 192)};
    return c;
}

} // namespace

TEST(CaptionInk, TheMeasureOfPaintedTextIsThePlainOneToTheLastBit) {
    // Every kind of picture the measure is given: an opaque ground, a clear one whose smoothed
    // edges show the background through them (two channel layouts), and one of fewer colours.
    const QImage::Format formats[] = {QImage::Format_RGB32, QImage::Format_ARGB32,
                                      QImage::Format_ARGB32_Premultiplied, QImage::Format_RGB16};
    for (const Caption& caption : captions())
        for (const QColor& ink : inks())
            for (const QColor& back : grounds())
                for (QImage::Format format : formats) {
                    const bool clear = format == QImage::Format_ARGB32 || format == QImage::Format_ARGB32_Premultiplied;
                    const QImage img = paintedText(caption.text, caption.font, ink, clear ? Qt::transparent : back, format);
                    EXPECT_EQ(darkestInk(img, back), plainDarkestInk(img, back))
                        << caption.text.toStdString() << " in " << ink.name().toStdString() << " on "
                        << back.name().toStdString() << ", format " << int(format);
                }
}

TEST(CaptionInk, TheDarkestOfAFewPixelsIsThePlainOneEvenInTies) {
    const QColor white(Qt::white);
    const QRgb black = qRgb(0, 0, 0), grey = qRgb(0x76, 0x76, 0x76), red = qRgb(200, 0, 0);
    // Colours of the same contrast (black twice, then a grey met again), a single darkest
    // pixel, the background itself, and nothing at all.
    const std::vector<std::vector<QRgb>> cases = {
        {},           {black},           {black, black},      {grey, black, grey},        {black, red, red, black},
        {red, grey},  {0xffffffffu, grey}, {grey, grey, grey}, {red, black, grey, black, red},
    };
    for (const auto& pixels : cases) {
        const Ink fast = darkestOf(pixels, white), plain = plainDarkestOf(pixels, white);
        EXPECT_EQ(fast.ratio, plain.ratio) << pixels.size() << " pixels";
        EXPECT_EQ(fast.colour, plain.colour) << pixels.size() << " pixels";
    }
}

TEST(CaptionInk, ACaptionsColourIsThePlainSearchsColour) {
    for (const Caption& caption : captions())
        for (const QColor& c : inks())
            for (const QColor& back : grounds())
                EXPECT_EQ(captionInk(c, back, caption.font, caption.text), plainCaptionInk(c, back, caption.font, caption.text))
                    << caption.text.toStdString() << " in " << c.name().toStdString() << " on "
                    << back.name().toStdString();
}
