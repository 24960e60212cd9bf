#include "organic/molstruct.h"
#include "organic/organicpictures.h"

namespace zv::organic {

using namespace kit;

molstruct::molstruct() {
    setWindowTitle(QStringLiteral("Molecular Structure"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setClientSizeTwips(6630, 6420);
    setLeftTwips(2910);
    setTopTwips(2520);
    QWidget* c = client();
    Label1 = label(c, QStringLiteral("Label1"), QStringLiteral("Molecular Structure"), 1800, 120, 2895, 495,
                   face(QStringLiteral("MS Sans Serif"), 13.5, true));
    molecular = image(c, QStringLiteral("molecular"), 840, 720);
}

bool molstruct::showPicture(const QString& pictureName) { return showPictureIn(molecular, pictureName); }

} // namespace zv::organic

#include "moc_molstruct.cpp"
