#include "atomic/spectrometry/model/spectrometrypics.h"
#include "core/fonts.h"
#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

namespace zv::atomic {

QColor wavelengthColor(double nm) {
    double r = 0, g = 0, b = 0;
    if (nm >= 380 && nm < 440) { r = (440 - nm) / 60; b = 1; }
    else if (nm >= 440 && nm < 490) { g = (nm - 440) / 50; b = 1; }
    else if (nm >= 490 && nm < 510) { g = 1; b = (510 - nm) / 20; }
    else if (nm >= 510 && nm < 580) { r = (nm - 510) / 70; g = 1; }
    else if (nm >= 580 && nm < 645) { r = 1; g = (645 - nm) / 65; }
    else if (nm >= 645 && nm <= 780) { r = 1; }
    // The eye's sensitivity falls off at both ends of the range.
    double f = 0;
    if (nm >= 380 && nm < 420) f = 0.3 + 0.7 * (nm - 380) / 40;
    else if (nm >= 420 && nm <= 700) f = 1;
    else if (nm > 700 && nm <= 780) f = 0.3 + 0.7 * (780 - nm) / 80;
    auto level = [f](double c) { return c <= 0 ? 0 : static_cast<int>(std::lround(255 * std::pow(c * f, 0.8))); };
    return QColor(level(r), level(g), level(b));
}

QFont pictureFace(int pixels) {
    // Named as the windows name their texts' face, so that the one font table draws the
    // pictures' numbers and signs in the program's sans face like every other text.
    QFont f;
    f.setFamilies(familiesFor(QStringLiteral("MS Sans Serif")));
    f.setPixelSize(std::max(1, pixels));
    return f;
}

double stripWavelength(int p, int width, double leftNm, double rightNm) {
    return leftNm + (p + 0.5) * (rightNm - leftNm) / std::max(1, width);
}

QImage spectrumStrip(QSize size, double leftNm, double rightNm) {
    size = size.expandedTo(QSize(1, 1));
    QImage img(size, QImage::Format_RGB32);
    img.fill(Qt::black);
    const int band = std::clamp(size.height() / 3, 0, 16);
    const int colourHeight = size.height() - band;
    QPainter p(&img);
    for (int x = 0; x < size.width(); ++x) {
        p.setPen(wavelengthColor(stripWavelength(x, size.width(), leftNm, rightNm)));
        p.drawLine(x, 0, x, colourHeight - 1);
    }
    if (band >= 8) {
        // The scale under the colours: a tick every 50 nm hanging from the colours, and under
        // every 100 nm tick its number, centred on the tick's column, a blank gap between
        // them so that the tick reads as a mark of its own and not as part of a digit.
        const int tick = std::max(2, band / 4), gap = 2;
        const int digitsRoom = band - tick - gap - 1;  // a blank row left at the bottom
        const double perNm = size.width() / (rightNm - leftNm);
        const auto columnOf = [&](int nm) { return static_cast<int>(std::floor((nm - leftNm) * perNm)); };
        const int firstHundred = static_cast<int>(std::ceil(leftNm / 100) * 100);
        const int lastHundred = static_cast<int>(std::floor(rightNm / 100) * 100);
        // The largest face whose digits fit under the ticks and whose end numbers, centred on
        // their ticks, stay whole inside the picture (the last with its unit).
        QFont f = pictureFace(digitsRoom);
        const auto fits = [&](const QFont& face) {
            const QFontMetrics m(face);
            const double firstLeft = columnOf(firstHundred) + 0.5 - m.horizontalAdvance(QString::number(firstHundred)) / 2.0;
            const double lastRight = columnOf(lastHundred) + 0.5 + m.horizontalAdvance(QString::number(lastHundred)) / 2.0 +
                                     m.horizontalAdvance(QStringLiteral(" nm"));
            return m.tightBoundingRect(QStringLiteral("0123456789")).height() <= digitsRoom && firstLeft >= 1 &&
                   lastRight <= size.width() - 1;
        };
        int pixels = digitsRoom * 3 / 2;
        f.setPixelSize(pixels);
        while (pixels > 5 && !fits(f)) f.setPixelSize(--pixels);
        const QFontMetrics fm(f);
        const int baseline = colourHeight + tick + gap - fm.tightBoundingRect(QStringLiteral("0123456789")).top();
        p.setFont(f);
        p.setPen(Qt::white);
        for (int nm = static_cast<int>(std::ceil(leftNm / 50) * 50); nm <= rightNm; nm += 50) {
            const int column = columnOf(nm);
            p.drawLine(column, colourHeight, column, colourHeight + tick - 1);
            if (nm % 100 != 0) continue;
            const QString number = QString::number(nm);
            const double left = column + 0.5 - fm.horizontalAdvance(number) / 2.0;
            p.drawText(QPointF(left, baseline), number);
            // The unit once, after the last number.
            if (nm == lastHundred) p.drawText(QPointF(left + fm.horizontalAdvance(number), baseline), QStringLiteral(" nm"));
        }
    }
    return img;
}

QImage apparatusPicture(QSize size) {
    size = size.expandedTo(QSize(1, 1));
    QImage img(size, QImage::Format_RGB32);
    img.fill(QColor(192, 192, 192));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const double w = size.width(), h = size.height();
    // Designed for 193 by 249 pixels; scale to the box.
    p.scale(w / 193.0, h / 249.0);

    // Leads: anode up and over to the right, cathode down and over to the right.
    QPen wire(QColor(40, 40, 40), 2);
    p.setPen(wire);
    p.drawLine(QPointF(118, 52), QPointF(118, 18));
    p.drawLine(QPointF(118, 18), QPointF(186, 18));
    p.drawLine(QPointF(186, 18), QPointF(186, 199));
    p.drawLine(QPointF(186, 199), QPointF(193, 199));
    p.drawLine(QPointF(62, 160), QPointF(62, 226));
    p.drawLine(QPointF(62, 226), QPointF(193, 226));
    // A battery on the anode lead: long thin plate (+) and short thick plate (-).
    p.setPen(QPen(QColor(192, 192, 192), 6));
    p.drawLine(QPointF(153, 18), QPointF(159, 18));
    p.setPen(QPen(Qt::black, 2));
    p.drawLine(QPointF(152, 6), QPointF(152, 30));
    p.setPen(QPen(Qt::black, 4));
    p.drawLine(QPointF(160, 11), QPointF(160, 25));
    p.setFont(pictureFace(10));
    p.setPen(Qt::black);
    p.drawText(QPointF(140, 40), QStringLiteral("+"));
    p.drawText(QPointF(165, 40), QStringLiteral("\u2013"));

    // Glass envelope.
    QPainterPath glass;
    glass.addRoundedRect(QRectF(28, 48, 152, 118), 50, 50);
    p.setPen(QPen(QColor(70, 90, 120), 2));
    p.setBrush(QColor(225, 238, 248));
    p.drawPath(glass);
    // Base of the tube.
    p.setBrush(QColor(90, 90, 90));
    p.setPen(Qt::NoPen);
    p.drawRect(QRectF(48, 162, 30, 10));

    // Cathode: a curved plate of the metal, hollow side towards the light.
    QPainterPath cathode;
    cathode.moveTo(58, 70);
    cathode.quadTo(92, 105, 58, 140);
    cathode.lineTo(50, 140);
    cathode.quadTo(82, 105, 50, 70);
    cathode.closeSubpath();
    QLinearGradient metal(50, 70, 90, 140);
    metal.setColorAt(0, QColor(235, 235, 240));
    metal.setColorAt(0.5, QColor(150, 150, 165));
    metal.setColorAt(1, QColor(210, 210, 220));
    p.setBrush(metal);
    p.setPen(QPen(QColor(60, 60, 70), 1));
    p.drawPath(cathode);
    p.setPen(QPen(QColor(60, 60, 70), 2));
    p.drawLine(QPointF(58, 140), QPointF(62, 162));

    // Anode: a thin wire down the middle of the tube.
    p.setPen(QPen(QColor(120, 60, 20), 2));
    p.drawLine(QPointF(118, 52), QPointF(118, 84));
    p.drawEllipse(QPointF(118, 90), 3, 6);

    // A few freed electrons on their way from the cathode to the anode.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 192));
    const QPointF electrons[] = {{84, 92}, {96, 84}, {88, 118}, {104, 100}};
    for (const QPointF& e : electrons) p.drawEllipse(e, 2.2, 2.2);
    p.setPen(QPen(QColor(0, 0, 192), 1));
    p.setFont(pictureFace(10));
    p.drawText(QPointF(78, 80), QStringLiteral("e\u207B"));
    return img;
}

QImage bulbPicture(QSize size, QPointF filamentPx) {
    size = size.expandedTo(QSize(1, 1));
    QImage img(size, QImage::Format_RGB32);
    img.fill(QColor(192, 192, 192));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const double w = size.width(), h = size.height();
    const double cx = filamentPx.x();
    const double cy = filamentPx.y() + 2;
    const double r = std::min({w * 0.36, cy + 0.0, 24.0});
    // Glass globe narrowing into the neck.
    QPainterPath glass;
    glass.addEllipse(QPointF(cx, cy), r, r);
    QPainterPath neck;
    neck.addRect(QRectF(cx - r * 0.45, cy + r * 0.6, r * 0.9, h * 0.2));
    glass = glass.united(neck);
    p.setPen(QPen(QColor(90, 90, 110), 1.5));
    p.setBrush(QColor(245, 245, 250));
    p.drawPath(glass);
    // Screw base.
    const double baseTop = cy + r * 0.6 + h * 0.2;
    p.setPen(QPen(QColor(80, 80, 80), 1));
    p.setBrush(QColor(160, 150, 120));
    p.drawRect(QRectF(cx - r * 0.45, baseTop, r * 0.9, h - baseTop - 4));
    for (double y = baseTop + 3; y < h - 5; y += 4) p.drawLine(QPointF(cx - r * 0.45, y), QPointF(cx + r * 0.45, y));
    p.setBrush(QColor(60, 60, 60));
    p.drawRect(QRectF(cx - r * 0.2, h - 5, r * 0.4, 4));
    // Filament supports and coil.
    p.setPen(QPen(QColor(90, 90, 90), 1));
    p.drawLine(QPointF(cx - 6, cy - 2), QPointF(cx - 4, baseTop));
    p.drawLine(QPointF(cx + 6, cy - 2), QPointF(cx + 4, baseTop));
    QPainterPath coil;
    coil.moveTo(cx - 6, cy - 2);
    for (int i = 1; i <= 6; ++i) coil.lineTo(cx - 6 + 2 * i, cy - 2 + (i % 2 ? -3 : 0));
    p.setPen(QPen(QColor(60, 60, 60), 1));
    p.setBrush(Qt::NoBrush);
    p.drawPath(coil);
    return img;
}

} // namespace zv::atomic
