#include "reactions/netionic/solutable.h"
#include "core/fieldfile.h"
#include "platform/images.h"
#include "platform/kit.h"
#include "platform/messages.h"

namespace zv::reactions {

using namespace kit;

solutable::solutable() {
    setWindowTitle(QStringLiteral("Solubility Table"));
    // The table's picture (593 x 222 pixels) and the button 8 pixels under it.
    setClientSizeTwips(8895, 3945);
    QWidget* c = client();
    setWindowBackground(c, Qt::white);
    table = image(c, QStringLiteral("table"), 0, 0);
    returnButton = button(c, QStringLiteral("return"), QStringLiteral("Return"), 3720, 3450, 1575, 375);
    connect(returnButton, &QPushButton::clicked, this, &solutable::return_Click);
}

void solutable::Form_Load() {
    // A missing picture leaves the window blank but still closable.
    loadOrBlank(table, QStringLiteral("ZVpicts\\netionic\\soltable.bmp"));
}

} // namespace zv::reactions

#include "moc_solutable.cpp"
