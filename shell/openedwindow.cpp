#include "shell/openedwindow.h"
#include "shell/shared.h"

namespace zv::shell {

void OpenedForm::Form_Unload(bool& cancel) {
    if (cancel) return;  // the window stays open, and its opener behind it
    closeWhatItOpened(this);
    if (!m_opener.isEmpty()) enableUnlessWaiting(m_opener);
}

Form* OpenedForm::standingOpener() const {
    Form* f = m_opener.isEmpty() ? nullptr : Forms::existing(m_opener);
    return f && !f->isUnloading() ? f : nullptr;
}

void OpenedForm::backToOpener() {
    // The opener stood shown, disabled, all along: it only needs enabling.
    if (!m_opener.isEmpty()) enableUnlessWaiting(m_opener);
}

} // namespace zv::shell
