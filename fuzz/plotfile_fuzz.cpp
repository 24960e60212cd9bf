// Quindo's Open File, then Save File and Open File again, and what Open File hands to
// plot(): Auto Axes, the tick values and labels of both axes (an automatic label reads its
// tick's value), and the least-squares line with the reason it gives where there is none.
// The input is the file, and the file with a UTF-16 mark before it, which is named as UTF-16
// text, and the input after DATA (and after blanks, tabs, line ends and NUL characters)
// written in UTF-16 and UTF-32 without a mark, which is named by its encoding too; bytes
// without a NUL are never named so.
#include "plotter/model/axes.h"
#include "fuzz/check.h"
#include "plotter/model/fit.h"
#include "core/datatext.h"
#include "core/numtext.h"
#include "plotter/model/plotfile.h"
#include <QStringEncoder>
#include <cstdint>

using namespace fuzzcheck;
using namespace quindo;

namespace {

const QString kName = QStringLiteral("/home/student/fuzz.dat");

// The tick labels cut a small negative tick to "-0.0" or "-0.00" (lo -2.5, hi 0, tick 0.152
// with the automatic precision; lo -0.002, hi 0.022, tick 0.002 with 2 digits chosen).
// Until the label rule is mended they are checked for infinities and NaN only.
constexpr bool kTickLabelsWithoutNegativeZero = true;

bool same(const PlotFileContents& a, const PlotFileContents& b) {
    return a.xTexts == b.xTexts && a.yTexts == b.yTexts && a.info == b.info && a.labels == b.labels;
}

// One axis as plot() draws it: ticks from lo to hi, then their labels, with the automatic
// precision (the first drawing, then the next one with the precision it settled on) and
// with a precision of `chosen` digits that the student set.
void checkAxis(double lo, double hi, double tick, int chosen) {
    if (!std::isfinite(tick)) tick = 0;
    const Ticks t = tickValues(lo, hi, tick);
    if (t.tooMany || t.values.empty()) return;
    require(int(t.values.size()) <= kMaxTicks, "no more ticks than the limit");
    for (double v : t.values) require(std::isfinite(v), "every tick is finite");
    int automatic = -1;
    for (int drawing = 0; drawing < 3; ++drawing) {
        const bool isAutomatic = drawing < 2;
        int& precision = isAutomatic ? automatic : chosen;
        const QString axis = QStringLiteral("lo %1, hi %2, tick %3, precision %4 %5: ")
                                 .arg(zv::plainText(lo), zv::plainText(hi), zv::plainText(tick))
                                 .arg(precision)
                                 .arg(isAutomatic ? QStringLiteral("automatic") : QStringLiteral("chosen"));
        const std::vector<QString> labels = axisLabels(lo, hi, tick, t.values, precision, isAutomatic);
        require(labels.size() == t.values.size(), "one label for every tick");
        for (const QString& s : labels) {
            const QString why = kTickLabelsWithoutNegativeZero ? shownFault(s) : infOrNan(s);
            if (!why.isEmpty()) fail("a tick label", axis + why + QStringLiteral(" in ") + s);
        }
        if (!isAutomatic) continue;
        // An automatic label reads its tick's value, to a millionth of the tick or of the
        // spacing (the noise of single-precision limits), and ticks that stand apart read apart.
        for (size_t k = 0; k < labels.size(); ++k) {
            const double v = t.values[k], read = zv::leadingNumber(labels[k]);
            if (!(std::fabs(read - v) <= 1e-6 * std::max(std::fabs(v), std::fabs(tick))))
                fail("an automatic tick label reads its tick's value",
                     axis + labels[k] + QStringLiteral(" under ") + zv::plainText(v));
            if (k > 0 && std::fabs(v - t.values[k - 1]) > 1e-12 * std::max(std::fabs(v), std::fabs(t.values[k - 1])) &&
                labels[k] == labels[k - 1])
                fail("automatic tick labels of ticks apart read apart", axis + labels[k]);
        }
    }
}

// The steps of plot() after Auto Axes (or with the boxes as the file gave them).
void checkPlot(const PlotData& data, const std::array<QString, 6>& box, int chosenDigits) {
    const double xMin = zv::leadingNumber(box[0]), xMax = zv::leadingNumber(box[1]);
    const double yMin = zv::leadingNumber(box[2]), yMax = zv::leadingNumber(box[3]);
    for (int i = 0; i < 4; ++i)
        if (box[i].isEmpty()) return;  // "You must enter plot limits!"
    if (!std::isfinite(xMin) || !std::isfinite(xMax) || !std::isfinite(yMin) || !std::isfinite(yMax)) return;
    const double xScale = 4000 / (xMax - xMin), yScale = 4000 / (yMax - yMin);
    if (!(xMin < xMax) || !std::isfinite(xScale) || !(xScale > 0)) return;
    if (!(yMin < yMax) || !std::isfinite(yScale) || !(yScale > 0)) return;
    requireShown(zv::plainText(xScale), "the x scale");
    requireShown(zv::plainText(yScale), "the y scale");
    checkAxis(xMin, xMax, zv::leadingNumber(box[4]), chosenDigits);
    checkAxis(yMin, yMax, zv::leadingNumber(box[5]), chosenDigits);
    const int n = data.pointCount;
    if (n >= 2) {
        const FitOutcome outcome = leastSquares(data, xMin, xMax);
        require(outcome.fit.has_value() == (outcome.fault == FitFault::None), "a fit has a line or says why not");
        // The reason given is true of the points in the x range.
        int inRange = 0;
        bool oneX = true;
        float firstX = 0;
        for (int k = 1; k <= n; ++k) {
            const float xk = data.xData[size_t(k)];
            if (!(xMin <= xk && xk <= xMax)) continue;
            if (inRange++ == 0) firstX = xk;
            oneX = oneX && xk == firstX;
        }
        if (outcome.fault == FitFault::FewInRange)
            require(inRange < 2, "a fit said to have fewer than 2 points in the x range has so");
        if (outcome.fault == FitFault::SameX)
            require(inRange >= 2 && oneX, "a fit said to have one x for the points of the x range has so");
        if (const std::optional<Fit>& fit = outcome.fit) {
            require(std::isfinite(fit->slope) && std::isfinite(fit->intercept) && std::isfinite(fit->correlation),
                    "the fitted line is finite", fit->text);
            requireShown(fit->text, "the fit's result line");
            if (auto seg = clipFitLine(fit->slope, fit->intercept, xMin, xMax, yMin, yMax))
                require(std::isfinite(seg->x1) && std::isfinite(seg->y1) && std::isfinite(seg->x2) &&
                            std::isfinite(seg->y2),
                        "the drawn part of the line is finite", fit->text);
        }
    }
}

// A file written two or four bytes a letter is refused, not as another program's file but
// named by its encoding: the message `says` it.
void requireNamedWide(const QByteArray& wide, const QString& says) {
    try {
        readPlotFile(wide, kName);
        fail("a UTF-16 or UTF-32 file is refused", says);
    } catch (const OpenError& error) {
        require(!error.incompatible && error.text.contains(kName) && error.text.contains(says),
                "a UTF-16 or UTF-32 file is named by its encoding", error.text);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    // The input as one field's bytes: read whole, as UTF-8 or as 8-bit text, never with a
    // byte left out (an 8-bit letter at the end begins no UTF-8 sequence to wait for).
    const QString latin1 = QString::fromLatin1(bytes);
    const QString eightBit = decodeField(latin1, TextEncoding::EightBit);
    require(eightBit.size() == bytes.size(), "an 8-bit field is a letter a byte", eightBit);
    for (qsizetype i = 0; i < eightBit.size(); ++i) {
        char back = 0;
        require(zv::eightBitByte(eightBit[i], back) && back == bytes[i], "an 8-bit letter is written back as its byte",
                eightBit);
    }
    const QString field = decodeField(latin1, TextEncoding::Utf8);
    require(field.toUtf8() == bytes || field == eightBit, "a field is read whole", field);

    // The input typed or pasted into a cell, read as 8-bit text, as UTF-8 and as UTF-16 (which
    // may hold half a letter): the cell takes every character the rule allows, in order, and
    // nothing it refuses; a save of it opens again with the same texts.
    const QString utf16 = QString(reinterpret_cast<const QChar*>(data), qsizetype(size / 2));
    for (const QString& typed : {eightBit.left(40), QString::fromUtf8(bytes.left(80)), utf16.left(40)}) {
        const QString entry = cellEntry(typed);
        require(firstRefused(entry) < 0, "a cell takes no character the rule refuses", entry);
        QString kept;
        for (qsizetype i = 0; i < typed.size(); ++i) {
            const bool pair = typed[i].isHighSurrogate() && i + 1 < typed.size() && typed[i + 1].isLowSurrogate();
            const char32_t c = pair ? QChar::surrogateToUcs4(typed[i], typed[i + 1]) : typed[i].unicode();
            if (cellMayHold(c)) kept += typed.mid(i, pair ? 2 : 1);
            if (pair) ++i;
        }
        require(entry == kept, "a cell keeps every character the rule allows", entry);
        PlotFileContents pasted;
        pasted.xTexts = {entry};
        pasted.yTexts = {QStringLiteral("2")};
        pasted.labels[2] = entry;
        try {
            const PlotFileContents back = readPlotFile(plotFileBytes(pasted), kName);
            // A text written in quotes (a comma, blanks at an end, a leading double quote) has
            // its double quotes written as single ones, as a save has always done.
            const bool quoted = entry.contains(QLatin1Char(',')) || entry.startsWith(QLatin1Char(' ')) ||
                                entry.endsWith(QLatin1Char(' ')) || entry.startsWith(QLatin1Char('"'));
            require(back.labels[2] == (quoted ? QString(entry).replace(QLatin1Char('"'), QLatin1Char('\'')) : entry),
                    "a pasted text saves and opens again as it stands", back.labels[2]);
        } catch (const OpenError& e) {
            fail("a file with a pasted text opens again", e.text);
        } catch (const SaveRefusal& e) {
            fail("a pasted text is saved", e.text);
        }
        // A refused character put into the title all the same: the save is refused, not changed.
        if (const qsizetype at = firstRefused(typed); at >= 0) {
            PlotFileContents refused = pasted;
            refused.labels[2] = typed.mid(at);
            bool saved = true;
            try {
                plotFileBytes(refused);
            } catch (const SaveRefusal&) {
                saved = false;
            }
            require(!saved, "a text holding a refused character is never saved", refused.labels[2]);
        }
    }
    // A file written two or four bytes a letter, by its byte-order mark, is named so: this
    // input with a UTF-16 mark before it (of either byte order, by the input's length), and
    // the input itself where it has a mark.
    const QByteArray mark = size % 2 ? QByteArray("\xFF\xFE") : QByteArray("\xFE\xFF");
    for (const QByteArray& wide : {mark + bytes, bytes}) {
        const zv::TextEncoding e = zv::textEncoding(wide);
        const bool utf16 = e == zv::TextEncoding::Utf16LittleEnd || e == zv::TextEncoding::Utf16BigEnd;
        const bool utf32 = e == zv::TextEncoding::Utf32LittleEnd || e == zv::TextEncoding::Utf32BigEnd;
        if (!utf16 && !utf32) continue;
        requireNamedWide(wide, utf16 ? QStringLiteral("is UTF-16 text") : QStringLiteral("is UTF-32 text"));
    }

    // Without a mark, a file that begins with DATA written two or four bytes a letter is
    // named by its encoding all the same, in either byte order: this input after DATA, and
    // after blanks, tabs, line ends and NUL characters that the input's first bytes choose.
    QString before;
    for (qsizetype i = 0; i < std::min<qsizetype>(bytes.size(), 4); ++i)
        before += QLatin1Char("\0 \t\r\n"[static_cast<unsigned char>(bytes[i]) % 5]);
    for (const QString& lead : {QString(), before}) {
        const QString text = lead + QStringLiteral("DATA") + QString::fromLatin1(bytes.left(60));
        const struct { QStringConverter::Encoding encoding; const char* says; } wides[] = {
            {QStringConverter::Utf16LE, "is UTF-16 text without a byte-order mark"},
            {QStringConverter::Utf16BE, "is UTF-16 text without a byte-order mark"},
            {QStringConverter::Utf32LE, "is UTF-32 text without a byte-order mark"},
            {QStringConverter::Utf32BE, "is UTF-32 text without a byte-order mark"},
        };
        for (const auto& w : wides) {
            QStringEncoder encoder(w.encoding);
            requireNamedWide(encoder.encode(text), QString::fromLatin1(w.says));
        }
    }

    // Bytes without a NUL (every 8-bit and UTF-8 file) are never named as wide text without
    // a mark.
    if (!bytes.contains('\0')) {
        const zv::TextEncoding e = zv::textEncoding(bytes);
        const bool marked = e == zv::TextEncoding::Utf16LittleEnd || e == zv::TextEncoding::Utf16BigEnd ||
                            e == zv::TextEncoding::Utf32LittleEnd || e == zv::TextEncoding::Utf32BigEnd;
        require(marked || wideTextFault(bytes).isEmpty(), "a file without a NUL byte is no wide text",
                wideTextFault(bytes));
    }

    PlotFileContents c;
    try {
        c = readPlotFile(bytes, kName);
    } catch (const OpenError& e) {
        require(e.text.contains(kName), "an open error names the file", e.text);
        return 0;
    } catch (...) {
        fail("Open File throws only its open error", QString());
    }
    require(c.xTexts.size() == c.yTexts.size() && int(c.xTexts.size()) <= kMaxPoints, "at most 200 points, x and y alike");
    require(c.encoding == detectEncoding(bytes), "a file is read in the encoding of its bytes");
    // No text Open File hands to a cell or a box holds a character the rule refuses: not a
    // tab or a line end, a NUL, an escape, DEL, a C1 control, a format character or a
    // separator.
    {
        std::vector<QString> all = c.xTexts;
        all.insert(all.end(), c.yTexts.begin(), c.yTexts.end());
        all.insert(all.end(), c.info.begin(), c.info.end());
        all.insert(all.end(), c.labels.begin(), c.labels.end());
        for (const QString& t : all) require(firstRefused(t) < 0, "no refused character is read", t);
    }
    // An 8-bit file holds only 8-bit texts, so an unchanged one is saved as 8-bit again (its
    // bytes stay as the student's 8-bit programs wrote them), unless its texts' bytes are
    // all valid UTF-8 and would read back as other letters.
    if (c.encoding.text == TextEncoding::EightBit) {
        std::vector<QString> texts = c.xTexts;
        texts.insert(texts.end(), c.yTexts.begin(), c.yTexts.end());
        texts.insert(texts.end(), c.info.begin(), c.info.end());
        texts.insert(texts.end(), c.labels.begin(), c.labels.end());
        bool allUtf8 = true;
        for (const QString& t : texts) {
            require(fitsEightBit(t), "an 8-bit file's texts are 8-bit");
            QByteArray b(t.size(), '\0');
            for (qsizetype i = 0; i < t.size(); ++i) zv::eightBitByte(t[i], b[i]);
            allUtf8 = allUtf8 && detectEncoding(b).text == TextEncoding::Utf8;
        }
        require(savedEncoding(c).text == TextEncoding::EightBit || allUtf8, "an unchanged 8-bit file is saved as 8-bit");
    }

    // Save File, then Open File again: the same file, in the same encoding.
    QByteArray saved;
    try {
        saved = plotFileBytes(c);
    } catch (const SaveRefusal& e) {
        fail("a file read is saved", e.text);
    }
    try {
        const PlotFileContents again = readPlotFile(saved, kName);
        require(same(c, again), "a file read, saved and read again is unchanged", QString::fromUtf8(saved));
        require(again.encoding.byteOrderMark == c.encoding.byteOrderMark, "a save keeps the file's mark");
        require(again.encoding.text == savedEncoding(c).text || again.encoding.text == TextEncoding::Utf8,
                "a file saved as 8-bit reads as 8-bit (or as UTF-8 when all it keeps is ASCII)");
        require(plotFileBytes(again) == saved, "a second save writes the same bytes", QString::fromUtf8(saved));
    } catch (const OpenError& e) {
        fail("a saved file opens again", e.text);
    }
    // Whatever is pasted into a cell, what the cell takes saves into a file that opens again
    // with the same point.
    {
        PlotFileContents pasted = c;
        const QString entry = cellEntry(eightBit.left(40));
        pasted.xTexts = {entry.isEmpty() ? QStringLiteral("1") : entry};
        pasted.yTexts = {QStringLiteral("2")};
        try {
            const PlotFileContents back = readPlotFile(plotFileBytes(pasted), kName);
            require(back.xTexts.size() == 1, "a pasted point saves as one point", entry);
        } catch (const OpenError& e) {
            fail("a file with a pasted point opens again", e.text);
        } catch (const SaveRefusal& e) {
            fail("a file with a pasted point is saved", e.text);
        }
    }
    // A text that 8-bit text cannot hold (a Greek capital delta; the euro sign is a letter
    // of the code page), typed into the title: the save reads back whole.
    PlotFileContents typed = c;
    typed.labels[2] += QChar(0x0394);
    try {
        const PlotFileContents back = readPlotFile(plotFileBytes(typed), kName);
        require(same(typed, back), "a text beyond 8-bit reads back whole", back.labels[2]);
        require(back.encoding.text == TextEncoding::Utf8, "a text beyond 8-bit makes the file UTF-8");
    } catch (const OpenError& e) {
        fail("a file with a text beyond 8-bit opens again", e.text);
    } catch (const SaveRefusal& e) {
        fail("a file with a text beyond 8-bit is saved", e.text);
    }

    // What Open File hands to the grid and plot().
    PlotData grid;
    const int n = int(c.xTexts.size());
    grid.pointCount = n;
    for (int v = 0; v < n; ++v) {
        grid.setCell(v, 1, c.xTexts[size_t(v)]);
        grid.setCell(v, 2, c.yTexts[size_t(v)]);
    }
    grid.gridToArrays();
    for (int k = 1; k <= grid.pointCount; ++k)
        require(std::isfinite(grid.xData[size_t(k)]) && std::isfinite(grid.yData[size_t(k)]), "every point is finite");

    const AutoAxes a = autoAxes(grid.xData, grid.yData, grid.pointCount);
    for (const QString& s : a.box) requireShown(s, "an Auto Axes box");
    for (const QString& s : a.extreme) requireShown(s, "a data extreme");
    for (const QString& s : extremeTexts(dataExtremes(grid.xData, grid.yData, grid.pointCount)))
        requireShown(s, "a data extreme");
    const int chosenDigits = 1 + int(size % 20);  // "Number of x-digits": 1 to 20
    checkPlot(grid, a.box, chosenDigits);   // Auto Axes on
    checkPlot(grid, c.info, chosenDigits);  // Auto Axes off: the boxes as the file gave them
    return 0;
}
