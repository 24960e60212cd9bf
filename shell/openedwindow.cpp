#include "shell/openedwindow.h"

namespace zv::shell {

void OpenedForm::Form_Unload(bool& cancel) {
    if (cancel) return;  // the window stays open, and its opener behind it
    if (!m_opener.isEmpty()) Forms::enable(m_opener, true);
}

void OpenedForm::backToOpener() {
    if (m_opener.isEmpty()) return;
    if (Form* f = Forms::existing(m_opener)) {
        f->show();
        f->setEnabled(true);
    }
}

} // namespace zv::shell
