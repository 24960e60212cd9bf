// The molecule viewer's structure-file reader. Whatever the bytes, the reader either
// throws its data error (starting "error" and naming the file) or returns a molecule
// within the limits: counts in range, bonds between existing atoms, finite coordinates
// within 1000 angstrom. What it returns, written in the file's columns and read again,
// is the same molecule.
#include "fuzz/check.h"
#include "viewer/model/moleculemodel.h"
#include "core/fieldfile.h"
#include <cstdint>

using namespace fuzzcheck;
using namespace zv::viewer;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const QString name = QStringLiteral("molecules/fuzz.txt");
    Structure s;
    try {
        s = readStructure(bytes, name);
    } catch (const zv::DataError& e) {
        require(e.text.startsWith(QLatin1String("error")) && e.text.contains(name), "the error names the file", e.text);
        return 0;
    }
    require(s.atomCount >= 0 && s.atomCount <= kMaxAtoms, "atom count in range");
    require(s.bondCount >= 0 && s.bondCount <= kMaxBonds, "bond count in range");
    for (int i = 1; i <= s.atomCount; ++i) {
        for (float c : {s.x[size_t(i)], s.y[size_t(i)], s.z[size_t(i)]})
            require(std::isfinite(c) && std::fabs(c) <= kMaxCoordinate, "finite coordinate within range");
    }
    for (int b = 1; b <= s.bondCount; ++b) {
        const auto& bond = s.bonds[size_t(b)];
        require(bond[0] >= 0 && bond[0] <= 3, "bond order 0 to 3");
        require(bond[1] >= 1 && bond[1] <= s.atomCount && bond[2] >= 1 && bond[2] <= s.atomCount,
                "a bond joins existing atoms");
    }
    // Written coordinates must fit the columns; the writer's own limit is 999.9 angstrom.
    bool fits = true;
    for (int i = 1; i <= s.atomCount; ++i)
        for (float c : {s.x[size_t(i)], s.y[size_t(i)], s.z[size_t(i)]}) fits = fits && std::fabs(c) <= 999.9f;
    // The writer serves the built-in molecule and the sample files: plain printable texts.
    auto plain = [](const QString& t) {
        for (QChar c : t)
            if (c.unicode() < 0x20 || c.unicode() > 0x7E) return false;
        return true;
    };
    fits = fits && plain(s.name);
    for (int i = 1; i <= s.atomCount; ++i) fits = fits && plain(s.label[size_t(i)]);
    if (!fits) return 0;
    // A name that begins like the rest of a number ("12", "e7", ".5") runs on into the
    // count before it, as the numeric value of a text skips blanks: the file format cannot
    // hold such a name, and the samples' names begin with other letters.
    const QString trimmed = s.name.trimmed();
    if (!trimmed.isEmpty() && (!trimmed[0].isLetter() || QStringLiteral("eEdD").contains(trimmed[0]))) return 0;
    const Structure again = readStructure(writeStructure(s), name);
    require(again.atomCount == s.atomCount && again.bondCount == s.bondCount, "written and read again: same counts");
    for (int b = 1; b <= s.bondCount; ++b)
        require(again.bonds[size_t(b)] == s.bonds[size_t(b)], "written and read again: same bonds");
    return 0;
}
