#pragma once
// The faces the windows name (the faces they were designed in) mapped to faces this
// system has. Every program, test, benchmark and tool installs the same table once, at
// start, so that a window is laid out and drawn in the same type wherever it opens.
#include <QString>
#include <QStringList>
#include <vector>

namespace zv {

struct FaceSubstitute {
    QString face;             // as a window names it
    QStringList substitutes;  // tried in order; each draws Latin and Greek letters
    // The face is replaced even where a font of its name is installed: a Symbol-encoded
    // font draws nothing for the Unicode letters the windows give it.
    bool alwaysReplaced = false;
};

// The whole table. A face a window asks for that is not in it is left to the system's
// font matching.
const std::vector<FaceSubstitute>& faceSubstitutes();

// The face a window asks for as it is drawn: the substitutes in place of a face that is
// always replaced, else the face itself (the installed table maps it when it is missing).
QStringList familiesFor(const QString& face);

// Installs the table with QFont::insertSubstitutions (after the application exists).
void installFontSubstitutions();

} // namespace zv
