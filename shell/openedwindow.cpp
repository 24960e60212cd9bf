#include "shell/openedwindow.h"
#include "shell/shared.h"

namespace zv::shell {

void OpenedForm::Form_Unload(bool& cancel) {
    if (cancel) return;  // the window stays open, and its opener behind it
    closeWhatItOpened(this);
}

Form* OpenedForm::standingOpener() const { return openerOf(this); }

} // namespace zv::shell
