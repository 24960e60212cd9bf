#pragma once
// The electron-configuration window's model: the 18 subshells in filling order, the
// 56 orbital boxes, the two configuration strings of an element, the spectroscopic
// notation, and the hit test of the small periodic table. No widgets.
#include <QString>
#include <QVariant>
#include <array>
#include <functional>
#include <vector>

namespace zv::atomic::econf {

constexpr int kSubshells = 18;
constexpr int kBoxes = 56;
constexpr int kElements = 106;

// Subshell k (1..18) in filling (n + l) order.
QString subshellName(int k);
// First and last box (1..56) of subshell k.
int firstBox(int k);
int lastBox(int k);
// Designed place of box b in twips.
int boxLeft(int b);
int boxTop(int b);
// Name label of subshell k (Label2 .. Label19): left and top in twips.
int nameLabelLeft(int k);
int nameLabelTop(int k);
// Designed left edge (twips) of the superscript of notation place k.
int superscriptSlotLeft(int k);

// Electrons in a subshell from one character of the counts string: a hexadecimal
// digit, lower case for 10 to 15; anything else counts as the number its text begins
// with (a blank or an upper-case letter: 0).
int subshellCount(const QString& counts, int k);
// The superscript text of subshell k: "a".."f" become "10".."15"; empty when the count is 0.
QString superscriptText(const QString& counts, int k);
// Occupancy (0, 1, 2, or another digit that draws nothing) of box b; a missing character is 0.
int boxOccupancy(const QString& boxes, int b);
// The notation: three blanks and the name of every subshell with electrons.
QString notation(const QString& counts);

// One subshell of the notation as it stands on the line: the left edges (twips) of its
// name and of its superscript.
struct NotationPlace {
    int k = 0;
    double nameLeft = 0, superscriptLeft = 0;
};
struct NotationLayout {
    std::vector<NotationPlace> places;
    double left = 0, right = 0;  // where the row begins and ends, twips
};
// Lays the notation out one subshell after another: a gap, the name, and its superscript
// right after the name; the next subshell begins after the superscript, so that a
// two-digit superscript ("3d10") never runs into the next name. The row begins at `left`,
// or further left, though not left of `leftmost`, when it would pass `rightLimit`.
// `width(text)` is a text's width in twips in the notation's type.
NotationLayout layoutNotation(const QString& counts, double left, double leftmost, double rightLimit, double gap,
                              const std::function<double(const QString&)>& width);

// The element tables the window reads, item k for atomic number k.
struct Tables {
    std::vector<QString> symbol, name, counts, boxes;
    std::vector<QVariant> group, period;
    static Tables load();  // throws zv::DataError naming the file
    double groupOf(int z) const;
    double periodOf(int z) const;
};

// Hit test in pixels of the small table.
struct Cell {
    int row = 0, column = 0;
    int left = 0, top = 0, right = 0, bottom = 0;
};
Cell hitTest(double x, double y);
// Whether (row, column) is a cell of the table.
bool cellValid(int row, int column);
// Candidate atomic numbers of a row (rows 6 and 7 depend on the column).
std::pair<int, int> rowCandidates(int row, int column);
// The element a click on (row, column) shows: 0 for none. Only the clicked row's
// candidates are searched; row 1, column 17 is hydrogen's second cell.
int elementAt(const Tables& t, int row, int column);

// Where a symbol is printed in the small table (pixels); false for 104 to 106.
bool symbolPlace(const Tables& t, int z, double& x, double& y);

} // namespace zv::atomic::econf
