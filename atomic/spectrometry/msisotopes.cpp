#include "atomic/spectrometry/msisotopes.h"
#include "platform/kit.h"
#include <QFontMetrics>

namespace zv::atomic {

namespace {
struct RowSpec {
    const char* name;
    double left, top;
    const char* text;
    std::vector<std::pair<const char*, int>> massLabels;  // label name, mass number
};
const std::vector<RowSpec>& tableRows() {
    static const std::vector<RowSpec> rows = {
        {"try", 600, 960, "H      99.985%            H      0.015%", {{"Label12", 1}, {"Label13", 2}}},
        {"Label2", 720, 1320, "B    19.9%                B    80.1%", {{"Label14", 10}, {"Label3", 11}}},
        {"Label4", 720, 1680, "C    98.9%                C      1.1%", {{"Label15", 12}, {"Label16", 13}}},
        {"Label5", 720, 2040, "N    99.63%              N      0.37%", {{"Label17", 14}, {"Label18", 15}}},
        {"Label6", 720, 2400, "O    99.76%              O      0.04%             O     0.20 %",
         {{"Label19", 16}, {"Label20", 17}, {"Label21", 18}}},
        {"Label7", 720, 2760, "F   100%", {{"Label22", 19}}},
        {"Label8", 720, 3120, "S    95.02%              S      0.75%              S     4.21%",
         {{"Label23", 32}, {"Label24", 33}, {"Label25", 34}}},
        {"Label9", 720, 3480, "Cl   75.77%              Cl    24.23%", {{"Label26", 35}, {"Label27", 37}}},
        {"Label10", 720, 3840, "Br   50.69%              Br    49.31%", {{"Label28", 79}, {"Label29", 81}}},
        {"Label11", 840, 4200, "I    100%", {{"Label30", 127}}},
    };
    return rows;
}

// Pixel offsets of the element symbols in a row text: the words that start with a letter.
std::vector<int> symbolOffsets(const QString& text, const QFontMetrics& fm) {
    std::vector<int> xs;
    for (int i = 0; i < text.size(); ++i) {
        const bool wordStart = text[i] != ' ' && (i == 0 || text[i - 1] == ' ');
        if (wordStart && text[i].isLetter()) xs.push_back(fm.horizontalAdvance(text.left(i)));
    }
    return xs;
}
} // namespace

msisotopes::msisotopes() {
    setWindowTitle(QStringLiteral("Table of Isotopes"));
    setClientSizeTwips(6450, 4755);
    const QFont f = kit::face(QStringLiteral("MS Sans Serif"), 8);
    const QFont rowFont = kit::face(QStringLiteral("MS Sans Serif"), 10);
    const QFont massFont = kit::face(QStringLiteral("MS Sans Serif"), 7);
    client()->setFont(f);

    // Our title font is wider than the one the table was laid out for: centre the title
    // over the table on the whole width rather than clip it.
    Label1 = kit::label(client(), QStringLiteral("Label1"), QStringLiteral("Table of Isotopes"), 120, 120, 6210, 615,
                        kit::face(QStringLiteral("MS Sans Serif"), 24, true), Qt::AlignCenter);
    const QFontMetrics fm(rowFont);
    for (const RowSpec& entry : tableRows()) {
        const QString text = QString::fromLatin1(entry.text);
        Row r;
        r.row = kit::label(client(), QString::fromLatin1(entry.name), text, entry.left, entry.top,
                           6450 - entry.left - 60, 330, rowFont);
        // Each mass number stands a little above and left of its symbol.
        const std::vector<int> xs = symbolOffsets(text, fm);
        for (size_t i = 0; i < entry.massLabels.size(); ++i) {
            const double symbolLeft = entry.left + (i < xs.size() ? pxToTwips(xs[i]) : 0);
            r.massNumbers.push_back(kit::label(client(), QString::fromLatin1(entry.massLabels[i].first),
                                               QString::number(entry.massLabels[i].second), symbolLeft - 435,
                                               entry.top - 75, 420, 240, massFont, Qt::AlignRight | Qt::AlignTop));
        }
        rows.push_back(r);
    }
    Command1 = kit::button(client(), QStringLiteral("Command1"), QStringLiteral("Return"), 4800, 4320, 1575, 375, f);

    kit::setTextColor(Label1, QColor(0, 0, 255));
    for (Row& r : rows) {
        r.row->setTextFormat(Qt::PlainText);
        r.row->raise();
    }
    Command1->raise();
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
}

// Hidden in place of closed: its hiding is its leaving, and makes the mass spectrometer
// usable again (shell/shared.h).
void msisotopes::Command1_Click() { hide(); }

} // namespace zv::atomic

#include "moc_msisotopes.cpp"
