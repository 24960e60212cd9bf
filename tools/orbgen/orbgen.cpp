// zv_orbgen: writes one picture per orbital into the given folder, named after the
// orbital with the extension ".orb" (the content is PNG). Each picture shows the
// real hydrogen-like orbital in the plane of its two axes, the nucleus at the
// centre pixel.
//
//   QT_QPA_PLATFORM=offscreen zv_orbgen data/orb
#include "atomic/orbitals/model/hydrogenorbital.h"
#include "core/fonts.h"
#include "tools/common/toolargs.h"
#include <QDir>
#include <QGuiApplication>
#include <cstdio>

int main(int argc, char** argv) {
    zvtools::checkArgs(argc, argv, "usage: zv_orbgen OUTPUT_FOLDER", 1, 1);
    QGuiApplication app(argc, argv);
    zv::installFontSubstitutions();
    const QString out = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(out);
    int failed = 0;
    for (const QString& name : zv::atomic::orbitalPictureNames()) {
        zv::atomic::OrbitalSpec orbital;
        if (!zv::atomic::orbitalFromName(name, orbital)) {
            std::fprintf(stderr, "not an orbital: %s\n", qPrintable(name));
            ++failed;
            continue;
        }
        QImage img = zv::atomic::renderOrbital(orbital, zv::atomic::kOrbitalPictureWidth,
                                               zv::atomic::kOrbitalPictureHeight);
        const QString path = out + "/" + name + ".orb";
        if (!img.save(path, "PNG")) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            ++failed;
        } else {
            std::printf("%s\n", qPrintable(path));
        }
    }
    return failed ? 1 : 0;
}
