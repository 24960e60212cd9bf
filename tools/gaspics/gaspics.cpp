// zv_gaspics: draws the pictures of the gas windows.
//
//   QT_QPA_PLATFORM=offscreen zv_gaspics /work/main/data
//
// writes
//   ZVpicts/gases/<formula>.bmp  formula pictures with subscripts (PNG data, transparent),
//   sybwmf/<name>.svg            the five equations of state with their fraction bars.
//
// With --preview FOLDER as further arguments it also renders each equation three times
// larger to FOLDER/<name>.png, to check the layout by eye.
//
// Everything is lettered in the program's one sans face, DejaVu Sans, and the equations are
// laid out with its metrics, so that the SVG text sits where it was measured. The formula
// pictures' texts are listed in gases.lettering beside this file (tools/common/lettering.h).

#include "core/canvas.h"
#include "core/fonts.h"
#include "core/formulatext.h"
#include "tools/common/lettering.h"
#include "tools/common/picturefile.h"
#include "tools/common/toolargs.h"

#include <QDir>
#include <QFile>
#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QString>
#include <QSvgRenderer>
#include <QTextStream>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

// The family the SVG names: the one the equations are measured in.
QString face() { return zvtools::sans(12).family(); }

// ---------------------------------------------------------------------------
// Formula pictures: element symbols at full size, counts as subscripts.

QImage formulaPicture(const QString& formula, zvtools::Lettering& lettering, const QString& name) {
    zv::FormulaStyle style;
    style.line = zvtools::sans(17, true);
    style.lowered = style.raised = style.line;
    style.lowered.setPixelSize(12);
    style.drop = 4;
    style.characterByCharacter = true;
    // Every digit is a count: no formula here begins with a coefficient.
    zv::MarkupRules rules;
    rules.digitsLowered = true;
    const auto runs = zv::parseFormulaMarkup(formula, rules);
    const double w = 2 + zv::formulaWidth(runs, style);
    const int width = static_cast<int>(std::ceil(w + 2));
    const int height = 24;
    zv::Canvas canvas(QSize(width, height), QPainter::TextAntialiasing);
    QPainter& p = canvas.painter();
    p.setPen(QColor(0, 0, 128));
    zv::drawFormula(p, runs, style, QPointF(2, 17));
    QPainterPath ink;
    zv::addFormula(ink, runs, style, QPointF(2, 17));
    lettering.add(name, ink.boundingRect(), formula);
    return canvas.take();
}

// ---------------------------------------------------------------------------
// A small box layout for equations, written out as SVG.

struct Box {
    double width = 0, ascent = 0, descent = 0;
    virtual ~Box() = default;
    virtual void draw(QTextStream& out, double x, double base) const = 0;
};
using BoxPtr = std::shared_ptr<Box>;

QString esc(const QString& s) {
    QString r = s;
    r.replace('&', "&amp;").replace('<', "&lt;").replace('>', "&gt;");
    return r;
}

struct Text : Box {
    QString text;
    double size;
    bool italic;
    Text(const QString& t, double sz, bool it) : text(t), size(sz), italic(it) {
        QFont f = zvtools::sans(static_cast<int>(size));
        f.setItalic(italic);
        QFontMetricsF fm(f);
        width = fm.horizontalAdvance(text);
        ascent = fm.ascent() * 0.8;
        descent = fm.descent() * 0.6;
    }
    void draw(QTextStream& out, double x, double base) const override {
        out << QStringLiteral("<text x=\"%1\" y=\"%2\" font-size=\"%3\"%4>%5</text>\n")
                   .arg(x, 0, 'f', 2)
                   .arg(base, 0, 'f', 2)
                   .arg(size)
                   .arg(italic ? QStringLiteral(" font-style=\"italic\"") : QString())
                   .arg(esc(text));
    }
};

struct Space : Box {
    explicit Space(double w) { width = w; }
    void draw(QTextStream&, double, double) const override {}
};

struct Row : Box {
    std::vector<BoxPtr> items;
    explicit Row(std::vector<BoxPtr> it) : items(std::move(it)) {
        for (const auto& b : items) {
            width += b->width;
            ascent = std::max(ascent, b->ascent);
            descent = std::max(descent, b->descent);
        }
    }
    void draw(QTextStream& out, double x, double base) const override {
        for (const auto& b : items) {
            b->draw(out, x, base);
            x += b->width;
        }
    }
};

// A raised exponent.
struct Sup : Box {
    BoxPtr base, exp;
    double raise;
    Sup(BoxPtr b, BoxPtr e, double size) : base(std::move(b)), exp(std::move(e)), raise(size * 0.42) {
        width = base->width + exp->width + 1;
        ascent = std::max(base->ascent, raise + exp->ascent);
        descent = base->descent;
    }
    void draw(QTextStream& out, double x, double b) const override {
        base->draw(out, x, b);
        exp->draw(out, x + base->width + 1, b - raise);
    }
};

struct Frac : Box {
    BoxPtr num, den;
    double axis, gap = 3;
    Frac(BoxPtr n, BoxPtr d, double size) : num(std::move(n)), den(std::move(d)), axis(size * 0.3) {
        width = std::max(num->width, den->width) + 6;
        ascent = axis + gap + num->descent + num->ascent;
        descent = gap + den->ascent + den->descent - axis;
    }
    void draw(QTextStream& out, double x, double base) const override {
        const double bar = base - axis;
        out << QStringLiteral("<line x1=\"%1\" y1=\"%2\" x2=\"%3\" y2=\"%2\" stroke=\"black\" stroke-width=\"1.1\"/>\n")
                   .arg(x + 1, 0, 'f', 2)
                   .arg(bar, 0, 'f', 2)
                   .arg(x + width - 1, 0, 'f', 2);
        num->draw(out, x + (width - num->width) / 2, bar - gap - num->descent);
        den->draw(out, x + (width - den->width) / 2, bar + gap + den->ascent);
    }
};

struct Sqrt : Box {
    BoxPtr inner;
    explicit Sqrt(BoxPtr in) : inner(std::move(in)) {
        width = inner->width + 9;
        ascent = inner->ascent + 3;
        descent = inner->descent + 1;
    }
    void draw(QTextStream& out, double x, double base) const override {
        const double top = base - inner->ascent - 2, bottom = base + inner->descent;
        out << QStringLiteral("<polyline points=\"%1,%2 %3,%4 %5,%6 %7,%8 %9,%8\" fill=\"none\" stroke=\"black\" "
                              "stroke-width=\"1.1\"/>\n")
                   .arg(x, 0, 'f', 2).arg(base - 4, 0, 'f', 2)
                   .arg(x + 2.5, 0, 'f', 2).arg(base - 5.5, 0, 'f', 2)
                   .arg(x + 5, 0, 'f', 2).arg(bottom, 0, 'f', 2)
                   .arg(x + 8, 0, 'f', 2).arg(top, 0, 'f', 2)
                   .arg(x + width, 0, 'f', 2);
        inner->draw(out, x + 8.5, base);
    }
};

constexpr double kSize = 14;   // equation text, px: the widest equation fits the box
constexpr double kSmall = 10;  // exponents

BoxPtr t(const QString& s, bool italic = true, double size = kSize) { return std::make_shared<Text>(s, size, italic); }
BoxPtr sp(double w) { return std::make_shared<Space>(w); }
BoxPtr row(std::vector<BoxPtr> v) { return std::make_shared<Row>(std::move(v)); }
BoxPtr frac(BoxPtr n, BoxPtr d, double size = kSize) { return std::make_shared<Frac>(std::move(n), std::move(d), size); }
BoxPtr sup(BoxPtr b, BoxPtr e, double size = kSize) { return std::make_shared<Sup>(std::move(b), std::move(e), size); }
BoxPtr sqrtOf(BoxPtr b) { return std::make_shared<Sqrt>(std::move(b)); }
BoxPtr op(const QString& s) { return row({sp(4), t(s, false), sp(4)}); }

BoxPtr nRT() { return t(QStringLiteral("nRT")); }
BoxPtr vMinusNb() { return row({t(QStringLiteral("V")), op(QStringLiteral("\u2212")), t(QStringLiteral("nb"))}); }
BoxPtr an2() { return sup(t(QStringLiteral("an")), t(QStringLiteral("2"), false, kSmall)); }
BoxPtr v2() { return sup(t(QStringLiteral("V")), t(QStringLiteral("2"), false, kSmall)); }
BoxPtr pEq() { return row({t(QStringLiteral("P")), op(QStringLiteral("="))}); }
BoxPtr attraction() { return frac(nRT(), vMinusNb()); }

struct Equation {
    const char* file;
    const char* title;
    BoxPtr body;
};

void writeSvg(const QString& path, const Equation& e) {
    const int W = 204, H = 132;
    QString svg;
    QTextStream out(&svg);
    out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    out << QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%1\" height=\"%2\" viewBox=\"0 0 %1 %2\">\n")
               .arg(W).arg(H);
    out << QStringLiteral("<rect x=\"0.5\" y=\"0.5\" width=\"%1\" height=\"%2\" fill=\"white\" stroke=\"#808080\"/>\n")
               .arg(W - 1).arg(H - 1);
    out << QStringLiteral("<g font-family=\"%1\" fill=\"black\">\n").arg(face());
    out << QStringLiteral("<text x=\"%1\" y=\"20\" font-size=\"13\" font-weight=\"bold\" text-anchor=\"middle\" "
                          "fill=\"#000080\">%2</text>\n")
               .arg(W / 2)
               .arg(esc(QString::fromUtf8(e.title)));
    const Box& b = *e.body;
    const double x = std::max(4.0, (W - b.width) / 2);
    // The equation is centred in the space between the title and the constant's line.
    const double top = 30, bottom = H - 22;
    const double base = top + (bottom - top - (b.ascent + b.descent)) / 2 + b.ascent;
    b.draw(out, x, base);
    out << QStringLiteral("<text x=\"%1\" y=\"%2\" font-size=\"11\" text-anchor=\"middle\">R = 0.08206 L\u00b7atm/(mol\u00b7K)</text>\n")
               .arg(W / 2)
               .arg(H - 8);
    out << "</g>\n</svg>\n";
    if (b.width > W - 8) std::fprintf(stderr, "warning: %s is %.0f px wide\n", e.file, b.width);
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return;
    }
    f.write(svg.toUtf8());
}

} // namespace

int main(int argc, char** argv) {
    const zvtools::ToolArgs args =
        zvtools::checkArgs(argc, argv, "usage: zv_gaspics DATA_FOLDER [--preview folder]", 1, 1, {{"--preview", true}});
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    zv::installFontSubstitutions();
    const QString data = QString::fromLocal8Bit(args.operands[0]);
    QDir().mkpath(data + "/ZVpicts/gases");
    QDir().mkpath(data + "/sybwmf");

    const char* formulas[] = {"Xe", "Ar", "He", "CH4", "C4H10", "CO2", "CCl4", "H2O", "Cl2", "O2", "N2", "H2"};
    int failed = 0;
    zvtools::Lettering lettering(QStringLiteral("ZVpicts/gases"));
    for (const char* f : formulas) {
        const QString name = QString::fromLatin1(f);
        const QString file = name.toLower() + ".bmp";
        const QString path = data + "/ZVpicts/gases/" + file;
        if (!formulaPicture(name, lettering, file).save(path, "PNG")) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            ++failed;
        }
    }
    if (!lettering.write()) {
        std::fprintf(stderr, "cannot write the gas pictures' lettering list\n");
        ++failed;
    }

    const std::vector<Equation> eqs = {
        {"ideal", "Ideal Gas Law", row({pEq(), frac(nRT(), t(QStringLiteral("V")))})},
        {"vander", "Van der Waals Equation", row({pEq(), attraction(), op(QStringLiteral("\u2212")), frac(an2(), v2())})},
        {"brthlot", "Berthelot Equation",
         row({pEq(), attraction(), op(QStringLiteral("\u2212")), frac(an2(), row({t(QStringLiteral("T")), v2()}))})},
        {"dieter", "Dieterici Equation",
         row({pEq(), attraction(), sp(2),
              sup(t(QStringLiteral("e"), false),
                  row({t(QStringLiteral("\u2212"), false, kSmall), t(QStringLiteral("an/RTV"), true, kSmall)}))})},
        {"redlich", "Redlich-Kwong Equation",
         row({pEq(), attraction(), op(QStringLiteral("\u2212")),
              frac(an2(), row({sqrtOf(t(QStringLiteral("T"))), sp(1), t(QStringLiteral("V")), t(QStringLiteral("("), false),
                              t(QStringLiteral("V")), op(QStringLiteral("+")), t(QStringLiteral("nb")),
                              t(QStringLiteral(")"), false)}))})},
    };
    QString preview;
    if (args.has("--preview")) {
        preview = QString::fromLocal8Bit(args.value("--preview"));
        QDir().mkpath(preview);
    }
    for (const Equation& e : eqs) {
        const QString svg = data + "/sybwmf/" + QString::fromLatin1(e.file) + ".svg";
        writeSvg(svg, e);
        if (preview.isEmpty()) continue;
        QSvgRenderer r(svg);
        QImage img(r.defaultSize() * 3, QImage::Format_ARGB32_Premultiplied);
        img.fill(Qt::white);
        QPainter p(&img);
        r.render(&p);
        p.end();
        img.save(preview + "/" + QString::fromLatin1(e.file) + ".png");
    }
    return failed ? 1 : 0;
}
