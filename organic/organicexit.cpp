#include "organic/organicexit.h"
#include "shell/instructions.h"

namespace zv::organic {

void backToMenu(bool tools) {
    if (Form* menu = Forms::show(QStringLiteral("Organic"))) menu->setEnabled(true);
    if (tools) {
        Forms::unload(QStringLiteral("molweight"));
        shell::Instructions::unloadIfLoaded();
    }
    Forms::unload(QStringLiteral("molstruct"));
}

} // namespace zv::organic
