#include "testing/wordingcheck.h"
#include "platform/axisnumbers.h"
#include "platform/captions.h"
#include "platform/kit.h"
#include "testing/controltexts.h"
#include "testing/painted.h"
#include <QAction>
#include <QFontInfo>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QRegularExpression>
#include <QTextDocument>
#include <algorithm>
#include <set>

namespace zv {

namespace {

// How near a rectangle comes to the edges of a window of `size`, and which edge that is.
struct EdgeRoom {
    int pixels;
    const char* edge;
};
EdgeRoom nearestEdge(const QRect& r, const QSize& size) {
    const EdgeRoom rooms[] = {{r.left(), "left"},
                              {size.width() - 1 - r.right(), "right"},
                              {r.top(), "top"},
                              {size.height() - 1 - r.bottom(), "bottom"}};
    return *std::min_element(std::begin(rooms), std::end(rooms), [](const EdgeRoom& a, const EdgeRoom& b) { return a.pixels < b.pixels; });
}

// The smallest rectangle round the pixels of `r` that differ from its commonest colour: a
// text's painted ink within its laid-out box.
QRect inkIn(const QImage& shot, const QRect& r) {
    const QRect in = r.intersected(shot.rect());
    const QRgb back = painted::opaque(painted::backgroundOf(shot, in).rgb());
    int left = in.right() + 1, right = in.left() - 1, top = in.bottom() + 1, bottom = in.top() - 1;
    for (int y = in.top(); y <= in.bottom(); ++y)
        for (int x = in.left(); x <= in.right(); ++x)
            if (painted::opaque(shot.pixel(x, y)) != back) {
                left = std::min(left, x), right = std::max(right, x);
                top = std::min(top, y), bottom = std::max(bottom, y);
            }
    return left > right ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

} // namespace

QString wordingFault(const QString& text) {
    struct Rule {
        QRegularExpression pattern;
        const char* why;
    };
    // A number: not part of a word or a formula before it ("H2O", "C12", "1s2" are no
    // quantities), with its decimals.
    const QString number = QStringLiteral("(?<![\\w.\\x{2070}-\\x{209F}])[-+\\x{2212}]?(\\d+[.,]?\\d*|[.,]\\d+)");
    // The units a quantity carries in these windows, longest first so that "mmHg" is not
    // read as "m"; none that an orbital's letter (s, p, d, f) or a bare symbol could be.
    const QString units = QStringLiteral(
        "(mmHg|torr|kPa|atm|mL|nm|pm|cm|mm|\\x{00C5}|\\x{212B}|\\x{00B0}C|\\x{00B0}F|kJ|kcal|cal|J|K|g|kg|mg|"
        "mol|M|L|Pa|eV|amu|Hz|V|mV|A|mA)");
    static const std::vector<Rule> rules = {
        {QRegularExpression(number + units + QStringLiteral("(?![\\w\\x{2070}-\\x{209F}])")),
         "a number glued to its unit"},
        {QRegularExpression(QStringLiteral("\\bangstroms?\\b"), QRegularExpression::CaseInsensitiveOption),
         "the unit spelt out (\u00C5)"},
        {QRegularExpression(QStringLiteral("\\bdeg(rees?|\\.)?\\s*(C|Celsius|centigrade)\\b"),
                            QRegularExpression::CaseInsensitiveOption),
         "the unit spelt out (\u00B0C)"},
        {QRegularExpression(QStringLiteral("^\\s*[-+\\x{2212}]\\s+\\d+\\s*$")), "a charge with a blank after its sign"},
        {QRegularExpression(QStringLiteral("^\\s*\\d+[A-Z][a-z]?\\s*$")),
         "a count before an element's symbol, read as its mass number"},
    };
    for (const Rule& r : rules) {
        const QRegularExpressionMatch m = r.pattern.match(text);
        if (m.hasMatch()) return QStringLiteral("%1 (\"%2\")").arg(QString::fromUtf8(r.why), m.captured(0).trimmed());
    }
    // A formula broken by a blank: a short text of two or three formulas (element symbols,
    // counts and charges), one of them with a lowered count, read as one ("Fe PO₄").
    static const QRegularExpression formula(QStringLiteral(
        "^\\(?([A-Z][a-z]?[\\x{2080}-\\x{2089}]*)+\\)?[\\x{2080}-\\x{2089}]*[\\x{00B2}\\x{00B3}\\x{00B9}\\x{2070}-\\x{207B}]*$"));
    static const QRegularExpression lowered(QStringLiteral("[\\x{2080}-\\x{2089}]"));
    const QStringList parts = text.simplified().split(QLatin1Char(' '));
    if (parts.size() >= 2 && parts.size() <= 3 && text.contains(lowered) &&
        std::all_of(parts.begin(), parts.end(), [](const QString& p) { return formula.match(p).hasMatch(); }))
        return QStringLiteral("a formula broken by a blank (\"%1\")").arg(text.simplified());
    return QString();
}

QString programFace() { return QFontInfo(kit::face()).family(); }

std::vector<ReadingFault> wordingFaults(const QWidget* window) {
    std::vector<ReadingFault> faults;
    const QString face = programFace();
    QImage shot;  // the window's paint, grabbed when a text comes near its side
    std::set<QString> seen;  // each text and fault once
    const auto check = [&](const QWidget* c, QString text, const QFont* font) {
        if (text.trimmed().isEmpty()) return;
        const QString why = wordingFault(text);
        if (!why.isEmpty() && seen.insert(text + why).second) faults.push_back({controlName(c), text, why});
        if (!font) return;
        // One fault a face, naming the first text found in it.
        const QString family = QFontInfo(*font).family();
        if (family != face && seen.insert(family).second)
            faults.push_back({QStringLiteral("texts"), QString(),
                              QStringLiteral("in %1, not the program's %2 (%3 \"%4\" first)").arg(family, face, controlName(c), text)});
    };
    // Kept off the window's four edges: a text against one reads as cut. Its laid-out box
    // (in the control `c`, shown there within `clip`) tells which texts come near an edge;
    // their painted ink, how near.
    const auto offTheEdges = [&](const QWidget* c, const QString& text, const QRect& laidInControl, const QRect& clip) {
        if (text.trimmed().isEmpty()) return;
        const QRect laid = (laidInControl & clip).translated(c->mapTo(window, QPoint(0, 0)));
        if (laid.isEmpty() || nearestEdge(laid, window->size()).pixels >= kEdgeMargin) return;
        if (shot.isNull()) shot = const_cast<QWidget*>(window)->grab().toImage();
        const QRect ink = inkIn(shot, laid);
        const EdgeRoom room = ink.isEmpty() ? EdgeRoom{kEdgeMargin, nullptr} : nearestEdge(ink, shot.size());
        if (room.pixels < kEdgeMargin && seen.insert(text + QStringLiteral("edge")).second)
            faults.push_back({controlName(c), text,
                              QStringLiteral("stands %1 px from the window's %2 edge, not %3")
                                  .arg(room.pixels)
                                  .arg(QLatin1String(room.edge))
                                  .arg(kEdgeMargin)});
    };
    for (const QWidget* c : window->findChildren<QWidget*>()) {
        if (!c->isVisibleTo(window)) continue;
        for (const DrawnText& t : drawnTexts(c)) {
            if (!t.scrolls) offTheEdges(c, t.text, QFontMetrics(t.font).boundingRect(t.room, t.flags, t.text), t.clip);
            QString text = t.text;
            if (t.rich) {
                QTextDocument doc;
                doc.setHtml(text);
                text = doc.toPlainText();
            }
            check(c, text, &t.font);
        }
        if (const auto* box = qobject_cast<const PictureBox*>(c))
            for (const PictureBox::PrintedText& t : box->printedTexts()) {
                // Printed on the drawing, up from its position when it reads upward.
                const QFontMetricsF fm(t.font);
                const QSizeF line(fm.horizontalAdvance(t.text) + 1, fm.height());
                const QRect inner = box->contentsRect();
                offTheEdges(c, t.text, QRectF(t.at + QPointF(inner.topLeft()), t.upward ? line.transposed() : line).toAlignedRect(),
                            inner);
                check(c, t.text, &t.font);
            }
        if (const auto* edit = qobject_cast<const QLineEdit*>(c)) check(c, edit->text(), nullptr);
    }
    // Two captions side by side on one line, closer than a blank, read as one text ("3"
    // and "C" read "3C").
    struct Piece {
        const QWidget* control;
        QString text;
        QRect area;
        int blank;
    };
    std::vector<Piece> pieces;
    for (const QLabel* l : window->findChildren<QLabel*>()) {
        if (!l->isVisibleTo(window) || l->text().trimmed().isEmpty() || !l->pixmap().isNull()) continue;
        const std::vector<DrawnText> texts = drawnTexts(l);
        if (texts.size() != 1 || texts.front().rich || texts.front().text.contains(QLatin1Char('\n'))) continue;
        const QFontMetrics fm(texts.front().font);
        pieces.push_back({l, texts.front().text, textsArea(l, window), fm.horizontalAdvance(QLatin1Char(' '))});
    }
    // The piece that stands right after each, closer than a blank, on its line.
    const auto next = [&](const Piece& a) -> const Piece* {
        const Piece* found = nullptr;
        for (const Piece& b : pieces) {
            const int gap = b.area.left() - a.area.right() - 1;
            const int common = std::min(a.area.bottom(), b.area.bottom()) - std::max(a.area.top(), b.area.top()) + 1;
            if (&a != &b && gap >= -1 && gap < a.blank && 2 * common >= std::min(a.area.height(), b.area.height()) &&
                (!found || b.area.left() < found->area.left()))
                found = &b;
        }
        return found;
    };
    std::set<const Piece*> followers;
    for (const Piece& a : pieces)
        if (const Piece* b = next(a)) followers.insert(b);
    for (const Piece& first : pieces) {
        if (followers.count(&first)) continue;
        // A run of pieces read as one text, each piece fine alone ("C", "4", "H", "6" read
        // "C4H6"; "3" and "C" read "3C").
        QString joined = first.text.trimmed();
        QStringList names{controlName(first.control)};
        bool fineAlone = wordingFault(first.text).isEmpty();
        for (const Piece* p = next(first); p && names.size() < 12; p = next(*p)) {
            joined += p->text.trimmed();
            names << QStringLiteral("%1 \"%2\"").arg(controlName(p->control), p->text);
            fineAlone &= wordingFault(p->text).isEmpty();
        }
        if (names.size() < 2 || !fineAlone) continue;
        const QString why = wordingFault(joined);
        if (!why.isEmpty() && seen.insert(joined + why).second)
            faults.push_back({controlName(first.control), first.text,
                              QStringLiteral("beside %1 reads as one: %2").arg(names.mid(1).join(QStringLiteral(", ")), why)});
    }
    for (const QMenuBar* bar : window->findChildren<QMenuBar*>())
        for (const QAction* a : bar->findChildren<QAction*>()) check(bar, QString(a->text()).remove(QLatin1Char('&')), nullptr);
    check(window, window->windowTitle(), nullptr);
    return faults;
}

} // namespace zv
