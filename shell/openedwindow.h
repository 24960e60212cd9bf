#pragma once
// The base of a window that another window opens in place of a menu row (a clip viewer, a
// determination, its calculation, an approach to equilibrium). The opener opens it through
// shell/shared.h, either waiting for it, disabled (openAndWait: the mass spectrometer, the
// analysis lab, the iron thiocyanate set-up), or beside it, usable (openBeside: the general
// equilibrium set-up, a determination beside its calculation). Whoever opened it is read
// from the notes, never named by the window. When the window leaves, the notes make its
// opener usable again. This base closes what the window opened in turn, and finds the
// opener only while the opener stands (standingOpener), so that a window that writes back
// into its opener never brings a closed one back. Its Form_Load runs inside the opening
// call, before the notes hold it: a window that reads its opener as it opens (an approach
// its set-up window) reads it through the opener's existing(), never its load(), which
// would create a closed one again, hidden.
//
//   class msdisc : public shell::OpenedWindow<msdisc> {
//       static constexpr const char* kName = "msdisc";
//       ...
//   };
//
// A window with more to do when it closes overrides Form_Unload, does its part, then calls
// OpenedWindow::Form_Unload.
#include "platform/form.h"
#include <QString>

namespace zv::shell {

class OpenedForm : public Form {
public:
    using Form::Form;

    // Every close closes what this window opened.
    void Form_Unload(bool& cancel) override;

    // The window that opened this one, while it is open and not closing; nullptr once it
    // has gone, so that a window that writes back into its opener never loads a closed one
    // again.
    Form* standingOpener() const;
};

template <class T>
class OpenedWindow : public FormT<T, OpenedForm> {};

} // namespace zv::shell
