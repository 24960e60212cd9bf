#include "matter/gases/kelvin.h"
#include "matter/gases/model/kelvinmodel.h"
#include "platform/kit.h"

namespace zv::matter {

using namespace kit;

kelvin::kelvin() : FormT(QStringLiteral("kelvin")) {
    setWindowTitle(QStringLiteral("Kelvin"));
    setClientSizeTwips(3000, 1500);
    QWidget* c = client();
    Celsius = hbar(c, QStringLiteral("Celsius"), -273, 100, 1, 10, 0, 120, 120, 2700, 300);
    Kelvin = label(c, QStringLiteral("Kelvin"), QString(), 120, 600, 2700, 300);
    connect(Celsius, &ScrollBar::change, this, &kelvin::Celsius_Change);
    tools = shell::addToolsMenu(this, QStringLiteral("ZVinst\\kelvin.txt"), QStringLiteral("Kelvin"),
                                [this] { mnuExit_Click(); });
}

void kelvin::Celsius_Change() { Kelvin->setCaption(KelvinModel::kelvinText(Celsius->value()) + QStringLiteral(" K")); }
void kelvin::mnuExit_Click() { unload(); }

} // namespace zv::matter

#include "moc_kelvin.cpp"
