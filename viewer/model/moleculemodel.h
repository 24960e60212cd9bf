#pragma once
// The molecule viewer's model, with no widget in it: one molecule at a time (coordinates
// in angstrom, labels, bonds), its centring, the rotation and perspective projection that
// turn it into screen positions, the structure-file reader, the depth order of the
// ball-and-stick drawing, atom picking and the three measurements with their texts.
#include <QByteArray>
#include <QString>
#include <array>
#include <cstdint>
#include <vector>

namespace zv::viewer {

constexpr int kMaxAtoms = 105;
constexpr int kMaxBonds = 200;
constexpr int kMaxRecords = 400;                 // records a structure file may hold
constexpr qint64 kMaxFileBytes = 1024 * 1024;    // a larger file is not read at all
constexpr double kMaxCoordinate = 1000;          // angstrom, either sign
constexpr int kCentre = 193;                     // pixel of the drawing centre, both ways
constexpr int kSpriteOffset = 177;               // kCentre - 16: a 32 by 32 sprite centred on its atom
constexpr int kLabelX = 189, kLabelY = 187;      // where an atom's label text starts
constexpr int kPickHalf = 5;                     // pixels each way that a click may miss an atom centre

// What one structure file (or the built-in molecule) holds. Index 0 is never used.
struct Structure {
    QString name;                                   // columns 18 to 39 of the first record
    int16_t atomCount = 0, bondCount = 0;
    std::array<float, kMaxAtoms + 1> x{}, y{}, z{};
    std::array<QString, kMaxAtoms + 1> label;
    std::array<std::array<int16_t, 3>, kMaxBonds + 1> bonds{};  // order, first atom, second atom
};

// p-dichlorobenzene, flat in the xy plane: the molecule each opening of the viewer shows.
Structure defaultMolecule();

// Reads a structure file from its bytes, as a text shown whole is read: UTF-8 when all of
// it is valid UTF-8, else the 8-bit Western code page (UTF-16 and UTF-32 are refused, and so
// is UTF-8 text, by a letter or its mark, that holds a byte that is no UTF-8); its columns
// count letters. Throws zv::DataError whose text starts with "error", names the file and
// says what is wrong (a control character but a tab or a line end, or the first byte that
// is no UTF-8 of mixed text, by its line and its byte in that line); nothing is returned
// half-read.
Structure readStructure(const QByteArray& bytes, const QString& fileName);
// The same from a path; a file over kMaxFileBytes is refused without being read.
Structure readStructureFile(const QString& path);
// Writes a structure in the file's columns (the generator of the sample files writes the
// same layout), in UTF-8. Whatever readStructure returns is written so that it reads back the same:
// the counts, bonds, name and labels, and every coordinate to the digits its 7 columns
// hold (within 1000 angstrom, as the reader allows).
QByteArray writeStructure(const Structure& s);

// The kind of sprite an atom label takes: the whole label is compared.
enum class SpriteKind { H, C, O, N, Cl, F, S, Other };
SpriteKind spriteKind(const QString& label);

// One step of the ball-and-stick drawing, far atoms first: the bonds that reach no atom
// drawn before, then the atom's sprite (its top left corner) over them. So every stick
// lies under the balls at both its ends and over everything farther away.
struct SpriteStep {
    int atom = 0;
    int16_t left = 0, top = 0;
    std::vector<int> bonds;
};

// Nearest whole number (halves to even), clamped to the 16-bit range; NaN gives 0.
int16_t toInt16(double v);

class MoleculeModel {
public:
    // The molecule (index 0 unused).
    int16_t atomCount = 0, bondCount = 0;
    std::array<float, kMaxAtoms + 1> atomX{}, atomY{}, atomZ{};
    std::array<QString, kMaxAtoms + 1> atomLabel;
    std::array<std::array<int16_t, 3>, kMaxBonds + 1> bonds{};  // order, first atom, second atom

    // The current projection.
    std::array<float, kMaxAtoms + 1> turnedX{}, turnedY{}, turnedZ{};
    std::array<float, kMaxAtoms + 1> screenX{}, screenY{};  // pixels from the drawing centre
    double angleA = 0;       // about the vertical axis, radians
    float angleB = 0;        // about the horizontal axis, radians
    char dragFlag = 'n';     // 'y' from a press in Rotate mode to the release
    float radPerPixel = 50.0f / 1500.0f;
    float viewDistance = 0;

    // The last centring.
    double molSpan = 0;
    double xMin = 0, xMax = 0, yMin = 0, yMax = 0, zMax = 0;
    float zMin = 0;
    double xCentre = 0, yCentre = 0;
    float zCentre = 0;

    // Atoms picked in Query mode, from index 1.
    std::array<double, 6> selAtoms{};
    int16_t selCount = 0;

    // Replaces the molecule (atoms, labels, bonds, both counts).
    void install(const Structure& s);
    void loadDefaultMolecule() { install(defaultMolecule()); }

    // Moves the centre of the bounding box to the origin and sets molSpan.
    void centreMolecule();
    // Turns the base coordinates by angleA and angleB and projects them with the
    // panel's size (scal, 0..100) and perspective (threed, 1..100).
    void rotateAndProject(int scal, int threed);
    // A drag step: the angles follow the pointer's position in the window (pixels).
    void dragTo(double X, double Y);
    // The end of a drag: the turned coordinates become the base.
    void commitRotation();
    // sensitivity_Change: radians per pixel from the bar's value.
    void setSensitivity(int value) { radPerPixel = static_cast<float>(value) / 1500.0f; }

    // The size bar's setting after a load of n atoms: larger molecules start smaller.
    static int scalForAtoms(int n) { return 60 - n / 2; }

    // Where an atom's bonds end on the drawing surface, in pixels (clamped to the 16-bit range).
    float lineX(int atom) const;
    float lineY(int atom) const;

    // The ball-and-stick order: far atoms first, each followed by its bonds not yet
    // drawn. Bonds of order 0 become single bonds.
    std::vector<SpriteStep> spriteOrder();
    // Pen width of a bond in the bond-order drawing (1, 2, 4) and in the sprite drawing (2, 3, 5).
    static int orderWidth(int order);
    static int spriteBondWidth(int order);

    // The first atom whose centre lies less than 5 pixels from the drawing-surface
    // point (X, Y) both ways; 0 when there is none.
    int atomAt(double X, double Y) const;

    // Empties the selection.
    void resetSelection();
    enum class Pick { Missed, Restart, Marked };
    // A Query-mode click on atom k (0: empty space). Missed and Restart mean: reset and
    // redraw the wireframe; Marked means: draw the pick mark, then show result().
    Pick pick(int k);
    // The result line for the present selection: empty, a distance, an angle or a torsion.
    QString result() const;

    // Whether bond i lies in a six-membered ring whose bonds alternate single and double
    // (a Kekule ring such as benzene's): its electrons are shared around the ring, so it is
    // an aromatic bond, neither single nor double.
    bool aromaticBond(int i) const;
    QString bondLengthText(int a, int b) const;
    QString angleText(int a, int b, int c) const;
    QString torsionText(int a, int b, int c, int d) const;
    // The measurements themselves (single precision, as the texts show them).
    float distance(int a, int b) const;
    float angle(int a, int b, int c) const;     // degrees, at b
    float torsion(int a, int b, int c, int d) const;  // degrees, 0 to 180
};

} // namespace zv::viewer
