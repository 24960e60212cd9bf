// zv_clipgen: draws the movie clips of the teaching program frame by frame with
// QPainter and writes each as an MJPEG AVI file.
//
//   QT_QPA_PLATFORM=offscreen zv_clipgen data/movies            (all clips)
//   QT_QPA_PLATFORM=offscreen zv_clipgen --png /tmp/frames data/movies
//                                        (also every 5th frame of each clip as PNG)
//
// The windows choose frames by number: the gas-law window turns the piston and the
// gauge to frames that follow volume and pressure, the vapor-pressure window shows a
// flask frame that grows with the vapor pressure, the decay window shows the frame of
// the fraction decayed. The numbers that tie a frame to its
// quantity live in clipgeometry.h, shared with the movie control's tests.

#include "core/fonts.h"
#include "tools/clipgen/aviwriter.h"
#include "tools/clipgen/clipgeometry.h"
#include "tools/common/toolargs.h"

#include <QDir>
#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <random>
#include <vector>

extern "C" {
#include <libavutil/log.h>
}

using namespace clipgeom;

namespace {

QString g_pngDir;  // when set, every 5th frame is also saved as a PNG for a look

QFont sans(double px, bool bold = false) {
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(std::max(1, int(std::lround(px))));
    f.setBold(bold);
    f.setHintingPreference(QFont::PreferFullHinting);
    return f;
}

bool writeClip(const QString& dir, const QString& name, int w, int h, int frames, int fps,
               const std::function<void(QPainter&, int)>& draw) {
    AviWriter out;
    QString path = dir + '/' + name;
    if (!out.open(path, w, h, fps, 3)) {
        std::fprintf(stderr, "%s: %s\n", qPrintable(path), qPrintable(out.error()));
        return false;
    }
    for (int f = 0; f < frames; ++f) {
        QImage img(w, h, QImage::Format_RGB32);
        img.fill(Qt::white);
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::TextAntialiasing);
        draw(p, f);
        p.end();
        if (!g_pngDir.isEmpty() && (f % 5 == 0 || f == frames - 1))
            img.save(QStringLiteral("%1/%2_%3.png").arg(g_pngDir, QString(name).replace(".avi", ""))
                         .arg(f, 3, 10, QChar('0')));
        if (!out.write(img)) {
            std::fprintf(stderr, "%s: %s\n", qPrintable(path), qPrintable(out.error()));
            return false;
        }
    }
    if (!out.close()) {
        std::fprintf(stderr, "%s: %s\n", qPrintable(path), qPrintable(out.error()));
        return false;
    }
    std::printf("%s: %d frames of %dx%d\n", qPrintable(path), frames, w, h);
    return true;
}

// A shaded ball, as molecules are drawn in every clip.
void ball(QPainter& p, QPointF c, double r, QColor col) {
    QRadialGradient g(c + QPointF(-r * 0.35, -r * 0.35), r * 1.3);
    g.setColorAt(0, col.lighter(170));
    g.setColorAt(0.5, col);
    g.setColorAt(1, col.darker(160));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(c, r, r);
}

// ---------------------------------------------------------------- burette
// A 50 mL burette of sodium hydroxide: a glass tube marked every mL (longer marks and
// numbers every 5 and 10 mL, 0 at the top), a stopcock and a tip. The liquid's surface
// falls by the volume delivered.
void drawBurette(QPainter& p, int f) {
    const QColor glass(235, 242, 250), liquid(120, 170, 255), ink(30, 30, 30);
    const double top = kPipZeroY - 14, bottom = kPipZeroY + 50 * kPipPixelsPerMl + 6;
    const double level = std::min(pipLevelY(f), bottom);
    p.setPen(Qt::NoPen);
    p.setBrush(glass);
    p.drawRect(QRectF(kPipTubeLeft, top, kPipTubeRight - kPipTubeLeft, bottom - top));
    p.setBrush(liquid);
    p.drawRect(QRectF(kPipTubeLeft, level, kPipTubeRight - kPipTubeLeft, bottom - level));
    // Stopcock and tip; the tip stays full while any liquid is left above the 50 mark.
    const double mid = (kPipTubeLeft + kPipTubeRight) / 2.0;
    QPainterPath tip;
    tip.moveTo(kPipTubeLeft, bottom);
    tip.lineTo(kPipTubeRight, bottom);
    tip.lineTo(mid + 2, bottom + 16);
    tip.lineTo(mid + 2, kPipHeight - 4);
    tip.lineTo(mid - 2, kPipHeight - 4);
    tip.lineTo(mid - 2, bottom + 16);
    tip.closeSubpath();
    p.setBrush(f < kPipFrames - 1 ? liquid : glass);
    p.setPen(QPen(ink, 1.2));
    p.drawPath(tip);
    p.setBrush(QColor(90, 90, 90));
    p.drawRect(QRectF(mid - 12, bottom + 8, 24, 5));
    p.setBrush(Qt::NoBrush);
    p.drawLine(QPointF(kPipTubeLeft, top), QPointF(kPipTubeLeft, bottom));
    p.drawLine(QPointF(kPipTubeRight, top), QPointF(kPipTubeRight, bottom));
    // The marks stand on the left part of the tube, clear of the probe column.
    p.setFont(sans(9));
    for (int ml = 0; ml <= 50; ++ml) {
        const double y = kPipZeroY + ml * kPipPixelsPerMl;
        const double len = ml % 10 == 0 ? 10 : ml % 5 == 0 ? 7 : 4;
        p.setPen(QPen(ink, ml % 5 == 0 ? 1.1 : 0.7));
        p.drawLine(QPointF(kPipTubeLeft, y), QPointF(kPipTubeLeft + len, y));
        if (ml % 10 == 0)
            p.drawText(QRectF(0, y - 7, kPipTubeLeft - 3, 14), Qt::AlignRight | Qt::AlignVCenter, QString::number(ml));
    }
    p.setFont(sans(9, true));
    p.drawText(QRectF(kPipTubeRight + 2, kPipZeroY - 7, kPipWidth - kPipTubeRight - 2, 14), Qt::AlignCenter,
               QStringLiteral("mL"));
}

// ---------------------------------------------------------------- piston
void drawPiston(QPainter& p, int f) {
    const double face = pistonFaceY(f);
    const double floorY = kGasFloorY;
    const int L = kCylinderInnerLeft, R = kCylinderInnerRight;
    const double topY = floorY - 2.5 * kPixelsPerLitre - 12;  // the cylinder's open rim

    p.fillRect(QRect(0, 0, kPistonWidth, kPistonHeight), QColor(236, 240, 245));

    // Volume scale on the left: a tick every 0.1 L, a number every 0.5 L.
    p.setPen(QPen(QColor(40, 40, 60), 1));
    p.setFont(sans(9));
    for (int i = 0; i <= 24; ++i) {
        double y = floorY - i * 0.1 * kPixelsPerLitre;
        bool major = i % 5 == 0;
        p.drawLine(QPointF(L - 6 - (major ? 7 : 3), y), QPointF(L - 6, y));
        if (major) {
            QString t = QString::number(i / 10.0, 'f', 1);
            QRectF r(0, y - 7, L - 15, 14);
            p.drawText(r, Qt::AlignRight | Qt::AlignVCenter, t);
        }
    }
    p.drawLine(QPointF(L - 6, floorY), QPointF(L - 6, floorY - 2.4 * kPixelsPerLitre));
    p.setFont(sans(10, true));
    p.drawText(QRectF(0, topY - 26, L + 4, 14), Qt::AlignCenter, QStringLiteral("Liters"));

    // Cylinder: thick glass walls and a floor.
    QColor wall(120, 130, 145);
    p.fillRect(QRectF(L - 4, topY, 4, floorY - topY + 4), wall);
    p.fillRect(QRectF(R, topY, 4, floorY - topY + 4), wall);
    p.fillRect(QRectF(L - 4, floorY, R - L + 8, 6), wall);
    p.fillRect(QRectF(L, topY, R - L, floorY - topY), QColor(250, 252, 255));

    // The gas under the piston: tinted, with molecules spread through the space it has.
    double gasH = floorY - face;
    if (gasH > 0.5) {
        QLinearGradient g(0, face, 0, floorY);
        g.setColorAt(0, QColor(200, 225, 250));
        g.setColorAt(1, QColor(165, 200, 240));
        p.fillRect(QRectF(L, face, R - L, gasH), g);
        std::mt19937 rng(7);
        std::uniform_real_distribution<double> u(0, 1);
        for (int i = 0; i < 36; ++i) {
            double x = L + 5 + u(rng) * (R - L - 10), v = u(rng);
            if (gasH < 8) continue;
            double y = face + 4 + v * (gasH - 8);
            ball(p, QPointF(x, y), 2.6, QColor(40, 90, 200));
        }
    }

    // Piston with its rod and handle.
    const double pTop = face - kPistonThickness;
    QLinearGradient steel(L, 0, R, 0);
    steel.setColorAt(0, QColor(70, 78, 90));
    steel.setColorAt(0.45, QColor(125, 135, 150));
    steel.setColorAt(1, QColor(60, 66, 78));
    p.fillRect(QRectF(L, pTop, R - L, kPistonThickness), steel);
    p.fillRect(QRectF(L, face - 3, R - L, 2), QColor(40, 40, 48));  // seal ring
    double cx = (L + R) / 2.0;
    double rodTop = pTop - 40;
    p.fillRect(QRectF(cx - 4, rodTop, 8, 40), steel);
    p.fillRect(QRectF(cx - 18, rodTop - 6, 36, 6), QColor(70, 78, 90));
    // No figure of the volume: a frame stands for a band of volumes (the window rounds
    // to the nearest of 46 frames), so the scale is read against the piston and the
    // window prints the exact volume beside the clip.
}

// ---------------------------------------------------------------- meter
void drawMeter(QPainter& p, int f) {
    p.fillRect(QRect(0, 0, kMeterWidth, kMeterHeight), QColor(236, 240, 245));
    const QPointF c(kDialX, kDialY);
    // Bezel and face.
    QRadialGradient bez(c, kDialRadius + 4);
    bez.setColorAt(0.85, QColor(90, 95, 105));
    bez.setColorAt(1, QColor(40, 42, 48));
    p.setPen(Qt::NoPen);
    p.setBrush(bez);
    p.drawEllipse(c, kDialRadius + 4, kDialRadius + 4);
    p.setBrush(QColor(252, 252, 246));
    p.drawEllipse(c, kDialRadius, kDialRadius);
    // A red band at the top of the range.
    p.setPen(QPen(QColor(220, 60, 50), 3, Qt::SolidLine, Qt::FlatCap));
    p.setBrush(Qt::NoBrush);
    QRectF arcR(c.x() - kDialRadius + 4, c.y() - kDialRadius + 4, 2 * kDialRadius - 8, 2 * kDialRadius - 8);
    p.drawArc(arcR, int(needleDegrees(2000) * 16), int((needleDegrees(1600) - needleDegrees(2000)) * 16));
    // Ticks every 100 mmHg, long ones every 500.
    for (int mm = 0; mm <= 2000; mm += 100) {
        double a = needleDegrees(mm) * M_PI / 180;
        bool major = mm % 500 == 0;
        double r1 = kDialRadius - 2, r2 = kDialRadius - (major ? 9 : 5);
        p.setPen(QPen(QColor(30, 30, 30), major ? 1.6 : 0.8));
        p.drawLine(c + QPointF(r1 * std::cos(a), -r1 * std::sin(a)), c + QPointF(r2 * std::cos(a), -r2 * std::sin(a)));
    }
    p.setPen(QColor(20, 20, 20));
    p.setFont(sans(7.5));
    for (int mm : {0, 1000, 2000}) {
        double a = needleDegrees(mm) * M_PI / 180, r = kDialRadius - 16;
        QPointF q = c + QPointF(r * std::cos(a), -r * std::sin(a));
        p.drawText(QRectF(q.x() - 14, q.y() - 6, 28, 12), Qt::AlignCenter, QString::number(mm));
    }
    p.setFont(sans(7.5, true));
    p.drawText(QRectF(c.x() - 20, c.y() + 23, 40, 10), Qt::AlignCenter, QStringLiteral("mmHg"));
    // Needle with a counterweight, and its hub.
    double a = needleDegrees(meterMmHg(f)) * M_PI / 180;
    QPointF tip = c + QPointF(kNeedleLength * std::cos(a), -kNeedleLength * std::sin(a));
    QPointF tail = c - QPointF(7 * std::cos(a), -7 * std::sin(a));
    p.setPen(QPen(QColor(200, 20, 20), 2.2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(tail, tip);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 40, 40));
    p.drawEllipse(c, 3.5, 3.5);
}

// ---------------------------------------------------------------- flasks
QPainterPath flaskOutline() {
    // An Erlenmeyer flask: a neck, sloping sides and a rounded foot.
    QPainterPath path;
    path.moveTo(50, 12);
    path.lineTo(50, kVaporTopY);
    path.lineTo(14, 130);
    path.quadTo(10, 142, 22, 142);
    path.lineTo(98, 142);
    path.quadTo(110, 142, 106, 130);
    path.lineTo(70, kVaporTopY);
    path.lineTo(70, 12);
    path.closeSubpath();
    return path;
}

void drawFlask(QPainter& p, int k, QColor liquid) {
    p.fillRect(QRect(0, 0, kFlaskWidth, kFlaskHeight), Qt::white);
    QPainterPath flask = flaskOutline();
    // Glass interior.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(245, 248, 252));
    p.drawPath(flask);
    // Vapor: a tint that deepens, and molecules whose number follows the pressure.
    p.save();
    p.setClipPath(flask);
    QColor haze = liquid;
    haze.setAlpha(std::min(110, 8 + k * 3 / 2));
    if (k == 0) haze.setAlpha(0);
    QLinearGradient hg(0, 12, 0, kLiquidTopY);
    QColor hazeTop = haze;
    hazeTop.setAlpha(haze.alpha() / 3);
    hg.setColorAt(0, hazeTop);
    hg.setColorAt(1, haze);
    p.fillRect(QRectF(0, 12, kFlaskWidth, kLiquidTopY - 12), hg);
    // The same random places every frame: frame k adds molecules to frame k-1's.
    std::mt19937 rng(11);
    std::uniform_real_distribution<double> ux(12, 108), uy(14, kLiquidTopY - 3);
    int wanted = vaporDots(k), drawn = 0;
    while (drawn < wanted) {
        QPointF q(ux(rng), uy(rng));
        // Denser near the liquid: keep a high point only now and then.
        double keep = 0.35 + 0.65 * (q.y() - 14) / (kLiquidTopY - 17);
        if (std::uniform_real_distribution<double>(0, 1)(rng) > keep) continue;
        if (!flask.contains(q)) continue;
        ball(p, q, 1.9, liquid.darker(115));
        ++drawn;
    }
    // The liquid.
    QLinearGradient lg(0, kLiquidTopY, 0, 142);
    lg.setColorAt(0, liquid.lighter(125));
    lg.setColorAt(1, liquid.darker(130));
    p.fillRect(QRectF(0, kLiquidTopY, kFlaskWidth, 142 - kLiquidTopY), lg);
    p.fillRect(QRectF(0, kLiquidTopY, kFlaskWidth, 1.5), liquid.lighter(160));
    p.restore();
    // Glass outline and stopper.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(90, 110, 130), 2.2));
    p.drawPath(flask);
    p.setPen(QPen(QColor(255, 255, 255, 200), 1.5));
    p.drawLine(QPointF(54, 50), QPointF(24, 126));  // a highlight on the glass
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(110, 80, 60));
    p.drawRoundedRect(QRectF(46, 4, 28, 12), 2, 2);
}

// ---------------------------------------------------------------- vapor01
// Molecules of a liquid jiggle in place; those at the surface escape now and then
// and fly about above it until they hit the surface again and may stay. The liquid
// warms through the clip, so the jiggling grows and escapes come faster.
struct VaporSim {
    struct Mol { double x, y, vx, vy; };
    static constexpr double kLeft = 12, kRight = 262, kTop = 36, kSurface = 236, kBottom = 345, kR = 6;
    struct Slot { double x, y; double ph1, ph2, w1, w2; bool filled; };
    std::vector<Slot> places;
    std::vector<Mol> gas;
    std::mt19937 rng{2024};
    int topRowCount = 0;

    double uni(double a, double b) { return std::uniform_real_distribution<double>(a, b)(rng); }

    VaporSim() {
        const double dx = 12.2, dy = 10.6;
        int row = 0;
        for (double y = kSurface + kR; y < kBottom - kR + 1; y += dy, ++row) {
            double x0 = kLeft + kR + 1 + (row % 2 ? dx / 2 : 0);
            for (double x = x0; x <= kRight - kR - 1; x += dx) {
                places.push_back({x, y, uni(0, 6.28), uni(0, 6.28), uni(0.7, 1.3), uni(0.7, 1.3), true});
                if (row == 0) ++topRowCount;
            }
        }
    }
    static double celsius(int f) { return 20 + 70.0 * f / (kVaporFrames - 1); }

    void advance(int f) {
        double T = celsius(f);
        double speed = 2.6 * std::sqrt((T + 273) / 293.0) * (1 + (T - 20) / 140);
        // Escapes per frame grow steeply with temperature.
        double rate = 0.0625 * std::exp(0.042 * (T - 20));
        int n = std::poisson_distribution<int>(rate)(rng);
        for (int i = 0; i < n; ++i) {
            std::vector<int> open;
            for (int s = 0; s < topRowCount; ++s)
                if (places[s].filled) open.push_back(s);
            if (open.empty()) break;
            int s = open[std::uniform_int_distribution<int>(0, int(open.size()) - 1)(rng)];
            places[s].filled = false;
            double ang = uni(-0.6, 0.6);
            gas.push_back({places[s].x, places[s].y - 2, speed * 1.3 * std::sin(ang), -speed * 1.3 * std::cos(ang)});
        }
        for (size_t i = 0; i < gas.size();) {
            Mol& m = gas[i];
            m.x += m.vx;
            m.y += m.vy;
            if (m.x < kLeft + kR) { m.x = 2 * (kLeft + kR) - m.x; m.vx = -m.vx; }
            if (m.x > kRight - kR) { m.x = 2 * (kRight - kR) - m.x; m.vx = -m.vx; }
            if (m.y < kTop + kR) { m.y = 2 * (kTop + kR) - m.y; m.vy = -m.vy; }
            if (m.y > kSurface - kR && m.vy > 0) {
                // Back at the surface: it sticks in the nearest empty place, or bounces.
                int best = -1;
                double bd = 1e9;
                for (int s = 0; s < topRowCount; ++s)
                    if (!places[s].filled && std::fabs(places[s].x - m.x) < bd) { bd = std::fabs(places[s].x - m.x); best = s; }
                if (best >= 0 && uni(0, 1) < 0.6) {
                    places[best].filled = true;
                    gas.erase(gas.begin() + long(i));
                    continue;
                }
                m.y = 2 * (kSurface - kR) - m.y;
                m.vy = -std::fabs(m.vy);
                m.vx += uni(-0.8, 0.8);
            }
            // Keep the speeds of the warming vapor.
            double v = std::hypot(m.vx, m.vy);
            if (v > 0) { m.vx *= speed / v; m.vy *= speed / v; }
            ++i;
        }
    }

    void draw(QPainter& p, int f) {
        double T = celsius(f);
        p.fillRect(QRect(0, 0, kVaporWidth, kVaporHeight), QColor(232, 236, 242));
        // Container.
        p.fillRect(QRectF(kLeft, kTop, kRight - kLeft, kBottom - kTop), QColor(250, 251, 253));
        QLinearGradient lg(0, kSurface, 0, kBottom);
        lg.setColorAt(0, QColor(185, 210, 245));
        lg.setColorAt(1, QColor(140, 175, 230));
        p.fillRect(QRectF(kLeft, kSurface - 1, kRight - kLeft, kBottom - kSurface + 1), lg);
        const QColor mol(40, 90, 210);
        double amp = 0.4 + 2.4 * (T - 20) / 70;
        double t = f * 0.9;
        for (const Slot& s : places) {
            if (!s.filled) continue;
            ball(p, QPointF(s.x + amp * std::sin(s.w1 * t + s.ph1), s.y + amp * std::sin(s.w2 * t + s.ph2)), kR, mol);
        }
        for (const Mol& m : gas) {
            QColor trail = mol;
            trail.setAlpha(70);
            p.setPen(QPen(trail, 2.5, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(QPointF(m.x, m.y), QPointF(m.x - 2.2 * m.vx, m.y - 2.2 * m.vy));
            ball(p, QPointF(m.x, m.y), kR, QColor(80, 150, 245));
        }
        p.setPen(QPen(QColor(70, 80, 95), 3));
        p.setBrush(Qt::NoBrush);
        p.drawLine(QPointF(kLeft - 1.5, kTop), QPointF(kLeft - 1.5, kBottom + 1.5));
        p.drawLine(QPointF(kLeft - 1.5, kBottom + 1.5), QPointF(kRight + 1.5, kBottom + 1.5));
        p.drawLine(QPointF(kRight + 1.5, kBottom + 1.5), QPointF(kRight + 1.5, kTop));
        p.drawLine(QPointF(kLeft - 1.5, kTop - 1.5), QPointF(kRight + 1.5, kTop - 1.5));
        // Labels.
        p.setPen(QColor(30, 30, 50));
        p.setFont(sans(12, true));
        p.drawText(QRectF(kLeft, 6, kRight - kLeft, 24), Qt::AlignLeft | Qt::AlignVCenter,
                   QStringLiteral("Temperature: %1 \u00B0C").arg(int(std::lround(T))));
        p.setFont(sans(10));
        p.drawText(QRectF(kLeft + 6, kTop + 4, 120, 14), Qt::AlignLeft, QStringLiteral("vapor"));
                p.setPen(QColor(255, 255, 255));
        p.setFont(sans(10, true));
        p.drawText(QRectF(kLeft + 6, kBottom - 18, 120, 14), Qt::AlignLeft, QStringLiteral("liquid"));
        p.setPen(QColor(30, 30, 50));
        p.setFont(sans(10));
        p.drawText(QRectF(kLeft, 6, kRight - kLeft, 24), Qt::AlignRight | Qt::AlignVCenter,
                   QStringLiteral("in the vapor: %1").arg(gas.size()));
        // Thermometer on the right.
        const double tx = 286, tTop = 44, tBot = 318;
        p.setPen(QPen(QColor(90, 90, 100), 1.2));
        p.setBrush(QColor(255, 255, 255));
        p.drawRoundedRect(QRectF(tx - 6, tTop - 6, 12, tBot - tTop + 10), 6, 6);
        p.setBrush(QColor(220, 30, 30));
        p.drawEllipse(QPointF(tx, tBot + 12), 10, 10);
        double yT = tBot - (tBot - tTop) * T / 100.0;
        p.setPen(Qt::NoPen);
        p.fillRect(QRectF(tx - 3, yT, 6, tBot + 6 - yT), QColor(220, 30, 30));
        p.setPen(QColor(30, 30, 50));
        p.setFont(sans(8));
        for (int c = 0; c <= 100; c += 20) {
            double y = tBot - (tBot - tTop) * c / 100.0;
            p.drawLine(QPointF(tx + 6, y), QPointF(tx + 10, y));
            p.drawText(QRectF(tx + 10, y - 6, 24, 12), Qt::AlignLeft | Qt::AlignVCenter, QString::number(c));
        }
        p.setFont(sans(9, true));
        p.drawText(QRectF(tx - 16, 16, 40, 14), Qt::AlignCenter, QStringLiteral("\u00B0C"));
    }
};

// ---------------------------------------------------------------- spectrometer
// Ions made in the source are accelerated through two slit plates and enter a
// magnetic field (into the page) that bends each into a half circle whose radius
// grows with the square root of its mass; the detector above the field counts them
// where they land. Light ions are the fastest and bend most.
const QColor kIonColour[3] = {QColor(215, 35, 30), QColor(20, 140, 50), QColor(30, 70, 215)};
const char* const kIonName[3] = {"light", "medium", "heavy"};

struct Spectrometer {
    static constexpr double kSourceY = 72, kPlate1Y = 98, kPlate2Y = 124, kDetectorY = kFieldTopY - 6;
    static constexpr double kDriftSpeed = 8;  // px per frame before the accelerator
    static double speed(int kind) { return 880.0 / kRadius[kind]; }

    // Position of an ion `age` frames after it left the source; false once it landed.
    static bool ionAt(int kind, double age, QPointF& at, double& heading) {
        double s1 = kPlate2Y - kSourceY;
        double drift = s1 / kDriftSpeed;
        double straight = kFieldTopY - kPlate2Y, r = kRadius[kind];
        double s;
        if (age < drift) {
            at = QPointF(kBeamX, kSourceY + age * kDriftSpeed);
            heading = M_PI / 2;
            return true;
        }
        s = (age - drift) * speed(kind);
        if (s < straight) {
            at = QPointF(kBeamX, kPlate2Y + s);
            heading = M_PI / 2;
            return true;
        }
        double th = (s - straight) / r;
        if (th > M_PI) return false;
        at = QPointF(kBeamX + r - r * std::cos(th), kFieldTopY + r * std::sin(th));
        heading = M_PI / 2 - th;
        return true;
    }
    static double flightFrames(int kind) {
        double drift = (kPlate2Y - kSourceY) / kDriftSpeed;
        return drift + (kFieldTopY - kPlate2Y + M_PI * kRadius[kind]) / speed(kind);
    }

    static void draw(QPainter& p, int f, const std::vector<int>& kinds, const QString& caption) {
        const double W = kSpecWidth, H = kSpecHeight;
        p.fillRect(QRectF(0, 0, W, H), QColor(192, 192, 192));
        // Magnetic field region with its field marks.
        QRectF field(8, kFieldTopY, W - 16, H - kFieldTopY - 30);
        p.setPen(QPen(QColor(120, 110, 160), 1.2));
        p.setBrush(QColor(214, 210, 232));
        p.drawRect(field);
        p.setPen(QPen(QColor(150, 140, 190), 1));
        for (double y = kFieldTopY + 14; y < field.bottom() - 6; y += 22)
            for (double x = 22; x < W - 14; x += 22) {
                p.drawLine(QPointF(x - 3, y - 3), QPointF(x + 3, y + 3));
                p.drawLine(QPointF(x - 3, y + 3), QPointF(x + 3, y - 3));
            }
        p.setPen(QColor(70, 60, 110));
        p.setFont(sans(10, true));
        p.drawText(QRectF(field.left(), field.bottom() - 18, field.width() - 6, 16), Qt::AlignRight,
                   QStringLiteral("magnetic field"));
        // Ion source.
        p.setPen(QPen(QColor(60, 60, 70), 1.5));
        p.setBrush(QColor(225, 225, 215));
        p.drawRect(QRectF(kBeamX - 26, 30, 52, kSourceY - 30));
        p.setPen(QPen(QColor(230, 120, 20), 2));
        p.drawLine(QPointF(kBeamX - 18, 42), QPointF(kBeamX + 18, 42));  // the heated filament
        p.setPen(QColor(20, 20, 30));
        p.setFont(sans(10, true));
        p.drawText(QRectF(kBeamX + 30, 30, 120, 14), Qt::AlignLeft, QStringLiteral("ion source"));
        p.setFont(sans(9));
        p.drawText(QRectF(kBeamX + 30, 44, 140, 14), Qt::AlignLeft, QStringLiteral("sample becomes + ions"));
        // Accelerator plates with their slits.
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(60, 60, 70));
        for (double y : {kPlate1Y, kPlate2Y}) {
            p.drawRect(QRectF(kBeamX - 30, y - 2, 26, 4));
            p.drawRect(QRectF(kBeamX + 4, y - 2, 26, 4));
        }
        p.setPen(QColor(20, 20, 30));
        p.setFont(sans(11, true));
        p.drawText(QRectF(kBeamX - 46, kPlate1Y - 8, 14, 16), Qt::AlignCenter, QStringLiteral("+"));
        p.drawText(QRectF(kBeamX - 46, kPlate2Y - 8, 14, 16), Qt::AlignCenter, QStringLiteral("\u2212"));
        p.setFont(sans(10, true));
        p.drawText(QRectF(kBeamX + 36, kPlate1Y + 2, 140, 14), Qt::AlignLeft, QStringLiteral("accelerator"));
        // Detector plate above the field.
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(50, 50, 60));
        p.drawRect(QRectF(kBeamX + 30, kDetectorY - 3, W - kBeamX - 40, 6));
        p.setPen(QColor(20, 20, 30));
        p.drawText(QRectF(W - 110, kDetectorY - 64, 100, 14), Qt::AlignRight, QStringLiteral("detector"));

        // Ions leave the source every 3 frames until near the end of the clip (each kind a
        // frame after the other, so that the three are told apart in the shared beam).
        int hits[3] = {0, 0, 0};
        for (int kind : kinds) {
            // The beam's path so far, traced faintly behind the leading ion.
            QPainterPath trace;
            QPointF at;
            double heading;
            double leadAge = f;
            bool started = false;
            for (double a = 0; a <= std::min<double>(leadAge, flightFrames(kind)); a += 0.25) {
                if (!ionAt(kind, a, at, heading)) break;
                if (!started) trace.moveTo(at), started = true;
                else trace.lineTo(at);
            }
            QColor faint = kIonColour[kind];
            faint.setAlpha(90);
            p.setPen(QPen(faint, 1.4, Qt::DashLine));
            p.setBrush(Qt::NoBrush);
            if (started) p.drawPath(trace);
            for (int born = kind % 3; born <= f && born < kSpecFrames - 10; born += 3) {
                double age = f - born;
                if (ionAt(kind, age, at, heading)) {
                    QPointF back(std::cos(heading), std::sin(heading));
                    QColor tail = kIonColour[kind];
                    tail.setAlpha(110);
                    double len = age * 1.0 > 1 ? std::min(14.0, speed(kind) * 0.9) : 0;
                    p.setPen(QPen(tail, 3, Qt::SolidLine, Qt::RoundCap));
                    p.drawLine(at, at - back * len);
                    ball(p, at, 4.2, kIonColour[kind]);
                } else {
                    ++hits[kind];
                }
            }
        }
        // The detector's count: a peak grows where each kind lands.
        for (int kind : kinds) {
            if (hits[kind] == 0) continue;
            double x = landingX(kind), h = std::min(48.0, 4.0 * hits[kind]);
            p.setPen(Qt::NoPen);
            p.setBrush(kIonColour[kind]);
            p.drawRect(QRectF(x - 5, kDetectorY - 3 - h, 10, h));
            QRadialGradient flash(QPointF(x, kDetectorY), 9);
            QColor c = kIonColour[kind].lighter(150);
            flash.setColorAt(0, c);
            c.setAlpha(0);
            flash.setColorAt(1, c);
            p.setBrush(flash);
            p.drawEllipse(QPointF(x, kDetectorY + 2), 9, 5);
        }
        // Legend.
        p.setFont(sans(10, true));
        double ly = H - 22;
        p.setPen(QColor(20, 20, 30));
        p.drawText(QRectF(10, ly, 120, 16), Qt::AlignLeft | Qt::AlignVCenter, caption);
        double lx = 10 + QFontMetricsF(sans(10, true)).horizontalAdvance(caption) + 10;
        for (int kind : kinds) {
            ball(p, QPointF(lx + 5, ly + 8), 4.2, kIonColour[kind]);
            p.setPen(QColor(20, 20, 30));
            QString name = QString::fromLatin1(kIonName[kind]);
            p.drawText(QRectF(lx + 13, ly, 80, 16), Qt::AlignLeft | Qt::AlignVCenter, name);
            lx += 13 + QFontMetricsF(sans(10, true)).horizontalAdvance(name) + 12;
        }
        p.setFont(sans(11, true));
        p.drawText(QRectF(10, 6, W - 20, 18), Qt::AlignLeft, QStringLiteral("Mass spectrometer"));
    }
};

// ---------------------------------------------------------------- radioactive decay
// The two clips of the decay window, seeked to the same frame: the parent nuclei of a
// sample in one, the inert products they become in the other. Frame k stands for k / 50
// of the sample decayed, so the clips follow the fraction decayed, not the time, and
// serve every isotope. The nuclei that decay in frame k burst as they leave (their
// alpha or beta particle flying off) and arrive with a trail among the products.
const QColor kParent(205, 55, 40), kProduct(80, 100, 150);

// The order in which the parent nuclei decay: a fixed shuffle, made with the raw
// Mersenne Twister (fully specified) so every build draws the same clip.
const std::vector<int>& decayOrder() {
    static const std::vector<int> order = [] {
        std::vector<int> o(kRadioNuclei);
        for (int i = 0; i < kRadioNuclei; ++i) o[size_t(i)] = i;
        std::mt19937 rng(238);
        for (int i = kRadioNuclei - 1; i > 0; --i) std::swap(o[size_t(i)], o[size_t(rng() % unsigned(i + 1))]);
        return o;
    }();
    return order;
}

void drawRadioParents(QPainter& p, int f) {
    p.fillRect(QRect(0, 0, kRadioShWidth, kRadioShHeight), QColor(250, 248, 244));
    p.setPen(QPen(QColor(150, 140, 125), 1.5));
    p.setBrush(QColor(238, 233, 222));
    p.drawRoundedRect(QRectF(5, 38, kRadioShWidth - 10, 126), 8, 8);
    const int gone = radioDecayed(f), goneBefore = f > 0 ? radioDecayed(f - 1) : 0;
    const std::vector<int>& order = decayOrder();
    for (int n = 0; n < kRadioNuclei; ++n) {
        const int slot = order[size_t(n)];
        const QPointF c(radioParentX(slot), radioParentY(slot));
        if (n >= gone) {
            ball(p, c, kRadioBall, kParent);
        } else if (n >= goneBefore) {
            // Decaying now: a burst where it stood and its particle flying off.
            p.setPen(QPen(QColor(240, 190, 30), 1.6, Qt::SolidLine, Qt::RoundCap));
            for (int r = 0; r < 8; ++r) {
                const double a = r * M_PI / 4 + 0.3;
                p.drawLine(c + QPointF(5 * std::cos(a), 5 * std::sin(a)), c + QPointF(10 * std::cos(a), 10 * std::sin(a)));
            }
        } else {
            // Gone: an empty place in the sample.
            p.setPen(QPen(QColor(205, 198, 186), 1));
            p.setBrush(Qt::NoBrush);
            p.drawEllipse(c, 3, 3);
        }
    }
    p.setPen(QColor(40, 30, 30));
    p.setFont(sans(13, true));
    p.drawText(QRectF(8, 6, kRadioShWidth - 16, 26), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("Parent nuclei: %1").arg(kRadioNuclei - gone));
    p.setFont(sans(10));
    p.drawText(QRectF(8, 164, kRadioShWidth - 16, 16), Qt::AlignRight | Qt::AlignVCenter,
               QStringLiteral("%1% decayed").arg(2 * f));
}

void drawRadioProducts(QPainter& p, int f) {
    p.fillRect(QRect(0, 0, kRadioExWidth, kRadioExHeight), QColor(246, 248, 250));
    const int made = radioDecayed(f), madeBefore = f > 0 ? radioDecayed(f - 1) : 0;
    // A tray the products settle in.
    p.setPen(QPen(QColor(110, 120, 135), 2.5));
    p.drawLine(QPointF(3, 60), QPointF(3, 170));
    p.drawLine(QPointF(3, 170), QPointF(kRadioExWidth - 3, 170));
    p.drawLine(QPointF(kRadioExWidth - 3, 170), QPointF(kRadioExWidth - 3, 60));
    for (int i = 0; i < made; ++i) {
        const QPointF c(radioProductX(i), radioProductY(i));
        if (i >= madeBefore) {
            // Just arrived: a faint trail from above.
            QLinearGradient g(c.x(), c.y() - 34, c.x(), c.y());
            QColor t = kProduct;
            t.setAlpha(0);
            g.setColorAt(0, t);
            t.setAlpha(70);
            g.setColorAt(1, t);
            p.setPen(Qt::NoPen);
            p.setBrush(g);
            p.drawRect(QRectF(c.x() - 3, c.y() - 34, 6, 34 - kRadioBall));
        }
        ball(p, c, kRadioBall, kProduct);
    }
    p.setPen(QColor(30, 35, 50));
    p.setFont(sans(13, true));
    p.drawText(QRectF(8, 6, kRadioExWidth - 16, 26), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("Product nuclei: %1").arg(made));
}

} // namespace

int main(int argc, char** argv) {
    const zvtools::ToolArgs args =
        zvtools::checkArgs(argc, argv, "usage: zv_clipgen [--png folder] output-folder", 1, 1, {{"--png", true}});
    QGuiApplication app(argc, argv);
    zv::installFontSubstitutions();
    av_log_set_level(AV_LOG_ERROR);  // the converter's notes on full-range JPEG colour are expected
    if (args.has("--png")) {
        g_pngDir = QString::fromLocal8Bit(args.value("--png"));
        QDir().mkpath(g_pngDir);
    }
    const QString dir = QString::fromLocal8Bit(args.operands[0]);
    QDir().mkpath(dir);
    bool ok = true;
    ok &= writeClip(dir, "piston.avi", kPistonWidth, kPistonHeight, kPistonFrames, 15, drawPiston);
    ok &= writeClip(dir, "meter.avi", kMeterWidth, kMeterHeight, kMeterFrames, 15, drawMeter);
    ok &= writeClip(dir, "smflask.avi", kFlaskWidth, kFlaskHeight, kFlaskFrames, 15,
                    [](QPainter& p, int f) { drawFlask(p, f, QColor(205, 45, 40)); });
    ok &= writeClip(dir, "smallblu.avi", kFlaskWidth, kFlaskHeight, kFlaskFrames, 15,
                    [](QPainter& p, int f) { drawFlask(p, f, QColor(40, 80, 215)); });
    {
        VaporSim sim;
        ok &= writeClip(dir, "vapor01.avi", kVaporWidth, kVaporHeight, kVaporFrames, kVaporFps, [&](QPainter& p, int f) {
            if (f > 0) sim.advance(f);
            sim.draw(p, f);
        });
    }
    struct Spec { const char* file; std::vector<int> kinds; const char* caption; };
    const Spec specs[] = {{"CFast.avi", {0}, "Ions:"}, {"Cmed.avi", {1}, "Ions:"},
                          {"Cslow.avi", {2}, "Ions:"}, {"CAll.avi", {0, 1, 2}, "Ions:"}};
    for (const Spec& s : specs)
        ok &= writeClip(dir, s.file, kSpecWidth, kSpecHeight, kSpecFrames, 15, [&](QPainter& p, int f) {
            Spectrometer::draw(p, f, s.kinds, QString::fromLatin1(s.caption));
        });
    ok &= writeClip(dir, "pip.avi", kPipWidth, kPipHeight, kPipFrames, 15, drawBurette);
    ok &= writeClip(dir, "radiosh.avi", kRadioShWidth, kRadioShHeight, kRadioFrames, 15, drawRadioParents);
    ok &= writeClip(dir, "radioex.avi", kRadioExWidth, kRadioExHeight, kRadioFrames, 15, drawRadioProducts);
    return ok ? 0 : 1;
}
