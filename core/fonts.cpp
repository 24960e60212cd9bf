#include "core/fonts.h"
#include <QFont>

namespace zv {

const std::vector<FaceSubstitute>& faceSubstitutes() {
    // The faces the windows name are not on this system. Their substitutes keep each face's kind
    // (sans, serif, narrow) and draw the Greek the windows show: "Symbol" especially must
    // not fall to the Symbol-encoded PostScript face many desktops carry, which draws
    // nothing for Unicode Greek letters.
    static const std::vector<FaceSubstitute> table = {
        {QStringLiteral("MS Sans Serif"), {QStringLiteral("DejaVu Sans")}},
        {QStringLiteral("Small Fonts"), {QStringLiteral("DejaVu Sans")}},
        {QStringLiteral("Verdana"), {QStringLiteral("DejaVu Sans")}},
        {QStringLiteral("Arial"), {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")}},
        {QStringLiteral("Arial Narrow"),
         {QStringLiteral("Liberation Sans Narrow"), QStringLiteral("Nimbus Sans Narrow"), QStringLiteral("DejaVu Sans")}},
        {QStringLiteral("Times New Roman"), {QStringLiteral("Liberation Serif"), QStringLiteral("DejaVu Serif")}},
        {QStringLiteral("Symbol"), {QStringLiteral("Liberation Serif"), QStringLiteral("DejaVu Serif")}, true},
    };
    return table;
}

QStringList familiesFor(const QString& face) {
    for (const FaceSubstitute& s : faceSubstitutes())
        if (s.alwaysReplaced && s.face.compare(face, Qt::CaseInsensitive) == 0) return s.substitutes;
    return {face};
}

void installFontSubstitutions() {
    for (const FaceSubstitute& s : faceSubstitutes()) {
        QFont::removeSubstitutions(s.face);
        QFont::insertSubstitutions(s.face, s.substitutes);
    }
}

} // namespace zv
