// The pictures the generators of tools/ draw, as they are shipped: every text they letter
// reads at 4.5:1 as painted, the equation pictures name the program's one face, and the
// program's highlight lets white words read on it.
//
// Each generator lists where it lettered its pictures (tools/common/lettering.h) in a
// "*.lettering" file beside its source; the pictures are read as committed under data/. A
// text's ink is what core/captionink.h measures (the painted pixel standing out most from
// the colour round it, shown by two pixels at least). What is round it is the band of
// pixels 2 and 3 pixels outside its ink box, less what is nearer the ink's colour than the
// band's commonest one (a rule or an outline drawn like the text); the text reads against
// the least contrasting of those colours, the rarest tenth left out (a smoothed edge), so a
// text on a gradient is read on its palest part.
#include "core/captionink.h"
#include "core/palette.h"
#include "platform/form.h"
#include "testing/flushevents.h"
#include "tools/common/picturefile.h"
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QRegularExpression>
#include <gtest/gtest.h>
#include <algorithm>
#include <map>

namespace {

struct Lettered {
    QString picture, text;
    QRect ink;
};

struct Reading {
    double ratio;
    QColor ink, round;
};

// The pixel colours of `r` in `img`, or of the band between `r` and `outer` when given.
std::vector<QRgb> pixelsOf(const QImage& img, const QRect& r, const QRect& outer = QRect()) {
    std::vector<QRgb> px;
    const QRect area = (outer.isNull() ? r : outer).intersected(img.rect());
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (outer.isNull() || !r.contains(x, y)) px.push_back(img.pixel(x, y) | 0xFF000000u);
    return px;
}

QRgb commonest(const std::vector<QRgb>& px) {
    std::map<QRgb, int> count;
    for (QRgb c : px) ++count[c];
    QRgb best = 0xFFFFFFFFu;
    int most = -1;
    for (const auto& [c, n] : count)
        if (n > most) most = n, best = c;
    return best;
}

// How a text whose ink lies in `box` reads in the painted picture.
Reading readingOf(const QImage& img, const QRect& box) {
    const QRect inside = box.adjusted(-1, -1, 1, 1);
    std::vector<QRgb> round = pixelsOf(img, inside, box.adjusted(-3, -3, 3, 3));
    const std::vector<QRgb> ink = pixelsOf(img, inside);
    if (round.empty()) round = {commonest(ink)};  // a text filling its picture: its ground
    const QColor ground = QColor::fromRgb(commonest(round));
    const QColor darkest = QColor::fromRgb(zv::darkestOf(ink, ground).colour);
    std::vector<std::pair<double, QRgb>> against;
    for (QRgb c : round) {
        const double fromInk = zv::contrastRatio(darkest, QColor::fromRgb(c));
        if (zv::contrastRatio(ground, QColor::fromRgb(c)) <= fromInk) against.push_back({fromInk, c});
    }
    std::sort(against.begin(), against.end());
    const auto& least = against[against.size() / 10];
    return {least.first, darkest, QColor::fromRgb(least.second)};
}

const QString kRoot = QStringLiteral(ZV_SOURCE_ROOT);
const QString kData = kRoot + QStringLiteral("/data");

// Every generator's lettering list, each text with its picture's path.
std::vector<Lettered> allLettering(QStringList& lists) {
    std::vector<Lettered> all;
    QDirIterator it(kRoot + QStringLiteral("/tools"), {QStringLiteral("*.lettering")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        lists << QDir(kRoot).relativeFilePath(path);
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly)) continue;
        QDir folder(kData);
        for (const QString& line : QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
            const QStringList cell = line.split(QLatin1Char('\t'));
            if (cell.size() == 2 && cell[0] == QLatin1String("pictures")) {
                folder = QDir(kData + QLatin1Char('/') + cell[1]);
                continue;
            }
            EXPECT_EQ(cell.size(), 6) << line.toStdString();
            if (cell.size() != 6) continue;
            all.push_back({folder.filePath(cell[0]), cell[5],
                           QRect(cell[1].toInt(), cell[2].toInt(), cell[3].toInt(), cell[4].toInt())});
        }
    }
    return all;
}

// The picture as a window shows it, read as PNG data whatever its name says. A transparent
// picture is shown on white and on the light grey of the windows' boxes: a dark text that
// reads on both reads on every ground between them.
std::vector<QImage> shown(const QString& path) {
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    const QImage img = reader.read();
    if (img.isNull() || !img.hasAlphaChannel()) return {img.convertToFormat(QImage::Format_RGB32)};
    std::vector<QImage> grounds;
    for (const QColor& ground : {QColor(Qt::white), zv::kLightGrey}) {
        QImage out(img.size(), QImage::Format_RGB32);
        out.fill(ground);
        QPainter(&out).drawImage(0, 0, img);
        grounds.push_back(out);
    }
    return grounds;
}

TEST(GeneratedPictures, EveryLetteredTextReadsAsPainted) {
    QStringList lists;
    const std::vector<Lettered> texts = allLettering(lists);
    lists.sort();
    EXPECT_EQ(lists, QStringList({"tools/gaspics/gases.lettering", "tools/menuart/menus.lettering",
                                  "tools/netionpics/netion.lettering"}));
    std::map<QString, std::vector<QImage>> pictures;
    for (const Lettered& t : texts) {
        auto [at, added] = pictures.try_emplace(t.picture);
        if (added) at->second = shown(t.picture);
        const std::string what =
            QStringLiteral("%1 \"%2\"").arg(QDir(kData).relativeFilePath(t.picture), t.text).toStdString();
        for (const QImage& img : at->second) {
            ASSERT_FALSE(img.isNull()) << what;
            EXPECT_TRUE(img.rect().contains(t.ink)) << what;
            const Reading r = readingOf(img, t.ink);
            EXPECT_GE(r.ratio, 4.5) << what << ": " << r.ink.name().toStdString() << " round "
                                    << r.round.name().toStdString();
        }
    }
    EXPECT_GT(texts.size(), 100u);
}

// The measure itself: white words on the orange of the old Basic Tasks button read below
// 4.5:1; black ones on white far above it, a black rule along them not counted as their
// ground; blue ones read on the palest colour round them.
TEST(GeneratedPictures, TheMeasureReadsTheInkAgainstWhatIsRoundIt) {
    QImage img(120, 40, QImage::Format_RGB32);
    img.fill(QColor(0xd9, 0x8a, 0x12));
    QPainter p(&img);
    p.setFont(zvtools::sans(14, true));
    p.setPen(Qt::white);
    p.drawText(QRect(10, 10, 100, 20), Qt::AlignCenter, QStringLiteral("Main Menu"));
    const QRect box = p.boundingRect(QRect(10, 10, 100, 20), Qt::AlignCenter, QStringLiteral("Main Menu"));
    EXPECT_NEAR(readingOf(img, box).ratio, zv::contrastRatio(Qt::white, QColor(0xd9, 0x8a, 0x12)), 0.01);
    img.fill(Qt::white);
    p.setPen(Qt::black);
    p.drawText(QRect(10, 10, 100, 20), Qt::AlignCenter, QStringLiteral("Main Menu"));
    p.drawLine(0, box.top() - 3, 119, box.top() - 3);
    EXPECT_GT(readingOf(img, box).ratio, 15);
    // Blue words whose band is pale blue below them: read on the pale blue, 3.0:1.
    const QColor blue(0, 90, 200), pale(150, 180, 230);
    img.fill(Qt::white);
    p.setPen(blue);
    p.drawText(QRect(10, 10, 100, 20), Qt::AlignCenter, QStringLiteral("Main Menu"));
    p.fillRect(QRect(0, box.bottom() + 2, 120, 2), pale);
    EXPECT_NEAR(readingOf(img, box).ratio, zv::contrastRatio(blue, pale), 0.01);
}

// The equation pictures name the program's one face and no other.
TEST(GeneratedPictures, EquationPicturesNameTheOneFace) {
    int named = 0;
    QDirIterator it(kData, {QStringLiteral("*.svg")}, QDir::Files, QDirIterator::Subdirectories);
    static const QRegularExpression family(QStringLiteral("font-family=\"([^\"]*)\""));
    while (it.hasNext()) {
        QFile f(it.next());
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QString svg = QString::fromUtf8(f.readAll());
        for (auto m = family.globalMatch(svg); m.hasNext(); ++named)
            EXPECT_EQ(m.next().captured(1), zvtools::sans(12).family()) << f.fileName().toStdString();
        EXPECT_FALSE(svg.contains(QStringLiteral("font:"))) << f.fileName().toStdString();
    }
    EXPECT_GE(named, 5);
}

// White words on the program's highlight, as the style paints an open menu title and the
// menu item under the pointer, read at 4.5:1 with a margin.
TEST(GeneratedPictures, WhiteReadsOnTheHighlight) {
    zv::Form w(QStringLiteral("highlightProbe"));
    QMenu* menu = w.menuBar()->addMenu(QStringLiteral("Graph &Period vs ..."));
    menu->addAction(QStringLiteral("Atomic Radius"));
    menu->addAction(QStringLiteral("Ionization Energy"));
    w.show();
    zv::flushEvents();
    w.menuBar()->setActiveAction(menu->menuAction());
    zv::flushEvents();
    menu->setActiveAction(menu->actions().first());
    zv::flushEvents();
    const QImage bar = w.menuBar()->grab().toImage();
    const QRect title = w.menuBar()->actionGeometry(menu->menuAction());
    const QImage items = menu->grab().toImage();
    const QRect item = menu->actionGeometry(menu->actions().first());
    for (const auto& [img, r] : {std::pair(bar, title), std::pair(items, item)}) {
        const QRect inner = r.adjusted(2, 2, -2, -2);
        const std::vector<QRgb> px = pixelsOf(img, inner);
        const QColor ground = QColor::fromRgb(commonest(px));
        EXPECT_EQ(ground, zv::kChosenRow);
        EXPECT_GE(zv::darkestOf(px, ground).ratio, 5.0);
    }
    menu->hide();
    w.close();
}

} // namespace
