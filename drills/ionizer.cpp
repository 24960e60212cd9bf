#include "drills/ionizer.h"
#include "drills/model/ionicmodel.h"
#include "platform/images.h"
#include "platform/messages.h"
#include <algorithm>

namespace zv::drills {

using namespace kit;

namespace {
// The picture without the blank columns at its joining side (`right`: the cation's, whose
// formula the anion's continues; else the anion's left), less one kept as the letters'
// own spacing: the two pictures side by side then read as one formula, "FePO4", not
// "Fe PO4". Blank is the colour of the picture's corner.
QImage joined(const QImage& img, bool right) {
    if (img.isNull()) return img;
    const QRgb ground = img.pixel(right ? img.width() - 1 : 0, 0);
    const auto blank = [&](int x) {
        for (int y = 0; y < img.height(); ++y)
            if (img.pixel(x, y) != ground) return false;
        return true;
    };
    int first = 0, last = img.width() - 1;
    if (right)
        while (last > 0 && blank(last)) --last;
    else
        while (first < img.width() - 1 && blank(first)) ++first;
    first = std::max(0, first - 1);
    last = std::min(img.width() - 1, last + 1);
    return img.copy(first, 0, last - first + 1, img.height());
}
} // namespace

ionizer::ionizer() {
    setWindowTitle(QStringLiteral("Ionic Compounds"));
    setClientSizeTwips(7350, 5160);
    QWidget* c = client();
    setBackground(c, QColor(192, 192, 192));
    auto* f1 = frame(c, QStringLiteral("Frame3D1"), QStringLiteral("Cations:"), 360, 240, 1575, 4335);
    const double cationTops[10] = {360, 720, 1080, 1440, 1800, 2160, 2520, 2880, 3255, 3600};
    for (int i = 0; i < 10; ++i)
        options[cations()[i].option] = option(f1, QString::fromLatin1(cations()[i].option), QString(), 120, cationTops[i], 255, 255);
    Image1 = image(f1, QStringLiteral("Image1"), 360, 270);
    auto* f2 = frame(c, QStringLiteral("Frame3D2"), QStringLiteral("Anions:"), 5280, 240, 1455, 4335);
    const double anionTops[10] = {345, 720, 1080, 1440, 1800, 2160, 2520, 2880, 3240, 3600};
    for (int i = 0; i < 10; ++i)
        options[anions()[i].option] = option(f2, QString::fromLatin1(anions()[i].option), QString(), 120, anionTops[i], 255, 255);
    Image2 = image(f2, QStringLiteral("Image2"), 345, 330);
    formula = label(c, QStringLiteral("formula"), QStringLiteral("ammonium fluoride"), 2760, 840, 1575, 855, face(),
                    Qt::AlignCenter);
    formula->setWordWrap(true);
    formula->setFrameStyle(QFrame::Panel | QFrame::Raised);
    line(c, QStringLiteral("Line1"), 2760, 2040, 4320, 2040, 1, Qt::white);
    line(c, QStringLiteral("Line2"), 4320, 2040, 4320, 2640, 1, Qt::white);
    line(c, QStringLiteral("Line3"), 4320, 2640, 2760, 2640, 1, Qt::white);
    line(c, QStringLiteral("Line4"), 2760, 2640, 2760, 2040, 1, Qt::white);
    line(c, QStringLiteral("Line5"), 2880, 2160, 4200, 2160, 1, QColor(128, 128, 128));
    line(c, QStringLiteral("Line6"), 4200, 2160, 4200, 2520, 1, QColor(128, 128, 128));
    line(c, QStringLiteral("Line7"), 4200, 2520, 2880, 2520, 1, QColor(128, 128, 128));
    line(c, QStringLiteral("Line8"), 2880, 2520, 2880, 2160, 1, QColor(128, 128, 128));
    catpic = image(c, QStringLiteral("catpic"), 3090, 2250);
    anpic = image(c, QStringLiteral("anpic"), 3360, 2250);
    soluble = label(c, QStringLiteral("soluble"), QString(), 2760, 3000, 1575, 735, face(), Qt::AlignCenter);
    soluble->setWordWrap(true);
    soluble->setFrameStyle(QFrame::Panel | QFrame::Raised);
    Image3 = image(c, QStringLiteral("Image3"), 2400, 4080);

    options[QStringLiteral("nh4")]->setChecked(true);
    options[QStringLiteral("f")]->setChecked(true);
    for (auto& [name, o] : options) {
        const QString n = name;
        connect(o, &OptionButton::click, this, [this, n] { ion_Click(n); });
    }
    tools = addTools(QStringLiteral("ZVinst\\ionic.txt"), QStringLiteral("Ionic Compounds"));
    tools.molecularweight->setObjectName(QStringLiteral("molecule"));
    tools.mnuExit->setObjectName(QStringLiteral("cmdExit"));
}

void ionizer::Form_Load() {
    // The two ion lists shrink with the screen's pixels; nothing else is resized.
    loadInto(Image1, QStringLiteral("ZVpicts\\ionic\\Image1.bmp"));
    loadInto(Image2, QStringLiteral("ZVpicts\\ionic\\Image2.bmp"));
    loadInto(Image3, QStringLiteral("ZVpicts\\ionic\\Image3.bmp"));
    const double X = float(screenFactorX()), Y = float(screenFactorY());
    for (QLabel* im : {Image1, Image2}) {
        im->setScaledContents(true);
        im->resize(int(im->width() * X + 0.5), int(im->height() * Y + 0.5));
    }
    loading = true;
    ion_Click(QStringLiteral("nh4"));
    ion_Click(QStringLiteral("f"));
    showCompound();
    loading = false;
}

void ionizer::ion_Click(const QString& option) {
    for (const Ion& c : cations())
        if (option == QLatin1String(c.option)) {
            cationName = QString::fromLatin1(c.name);
            cationCharge = c.charge;
            cationSymbol = QString::fromLatin1(c.symbol);
        }
    for (const Ion& a : anions())
        if (option == QLatin1String(a.option)) {
            anionName = QString::fromLatin1(a.name);
            anionCharge = a.charge;
            anionSymbol = QString::fromLatin1(a.symbol);
        }
    showCompound();
}

void ionizer::showCompound() {
    formula->setCaption(cationName + anionName);
    const QString cp = cationPicture(cationSymbol, cationCharge, anionCharge);
    const QString ap = anionPicture(anionSymbol, cationCharge);
    try {
        if (!cp.isEmpty()) showImage(catpic, joined(readPicture("ZVpicts\\" + cp), true));
        if (!ap.isEmpty()) showImage(anpic, joined(readPicture("ZVpicts\\" + ap), false));
    } catch (const std::exception& e) {
        if (loading) throw;  // the window is not shown
        showMessage(QString::fromUtf8(e.what()), MessageButtons::Ok, MessageIcon::Warning);
    }
    // The two parts stand side by side, together centred in the grey box around them
    // (2880..4200 by 2160..2520 twips), so that no compound runs past its frame.
    const int boxLeft = twipsToPx(2880), boxWidth = twipsToPx(4200) - boxLeft;
    const int boxTop = twipsToPx(2160), boxHeight = twipsToPx(2520) - boxTop;
    const int left = boxLeft + std::max(0, (boxWidth - catpic->width() - anpic->width()) / 2);
    catpic->move(left, boxTop + std::max(0, (boxHeight - catpic->height()) / 2));
    anpic->move(catpic->x() + catpic->width(), boxTop + std::max(0, (boxHeight - anpic->height()) / 2));
    const QString s = solubility(cationName, anionName);
    if (!s.isEmpty()) soluble->setCaption(s);
}

void ionizer::cmdExit_Click() { exitToMenu(); }

} // namespace zv::drills

#include "moc_ionizer.cpp"
