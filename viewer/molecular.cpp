#include "viewer/molecular.h"
#include "platform/kit.h"
#include "shell/shared.h"

namespace zv::viewer {

molecular::molecular()
    : MenuT(QStringLiteral("ZVpicts\\menus\\molecular.png"), 9480, 7155, shell::kMolecularMenu) {
    Label1 = kit::label(client(), QStringLiteral("Label1"), QStringLiteral("Molecular Structure and Analysis"), 1080,
                        1920, 4095, 255, kit::face(QStringLiteral("MS Sans Serif"), 12, true));
    rottest = kit::button(client(), QStringLiteral("rottest"), QStringLiteral("Command1"), 6240, 3600, 1455, 375);

    Label1->setCursor(Qt::PointingHandCursor);
    connect(Label1, &Label::clicked, this, [this] { if (isEnabled()) Label1_Click(); });
    connect(rottest, &QPushButton::clicked, this, [this] { rottest_Click(); });
}

void molecular::Form_Load() {
    PictureMenu::Form_Load();  // height 7155 and scaleform
    // The bonding menu is shown after this one and would hide it: stand a little below
    // and to the right of it, so that both stay in sight.
    if (Form* old = Forms::existing(QStringLiteral("molecularOld"))) {
        setLeftTwips(old->leftTwips() + 40 * horizontalTwipsPerPixel());
        setTopTwips(old->topTwips() + 40 * verticalTwipsPerPixel());
    }
    Label1->raise();
    rottest->raise();
}

// Opens the viewer beside the menu, which stays usable and does not wait for it.
void molecular::rottest_Click() { shell::openBeside(this, QStringLiteral("MDIForm1")); }

} // namespace zv::viewer

#include "moc_molecular.cpp"
