#pragma once
// The base of a window that another window opens in place of a menu row (a clip viewer, a
// determination, its calculation, an approach to equilibrium). The opener opens it through
// shell/shared.h, either waiting for it, disabled (openAndWait: the mass spectrometer, the
// analysis lab, the iron thiocyanate set-up), or beside it, usable (openBeside: the general
// equilibrium set-up). This base enables the opener again on every close, unless it still
// waits for another window, so that no window does that by hand; it closes what this window
// opened in turn; and it finds the opener only while the opener stands (standingOpener), so
// that a window that writes back into its opener never brings a closed one back.
//
//   class msdisc : public shell::OpenedWindow<msdisc> {
//       static constexpr const char* kName = "msdisc";
//       static constexpr const char* kOpener = "msform";   // the window enabled on closing
//       ...
//   };
//
// A window that several windows open, only some of which stand disabled behind it, leaves
// kOpener out and is told its opener when it opens (setOpener). A window that hides in
// place of closing calls backToOpener when it hides. A window with more to do
// when it closes overrides Form_Unload, does its part, then calls OpenedWindow::Form_Unload.
#include "platform/form.h"
#include <QString>

namespace zv::shell {

class OpenedForm : public Form {
public:
    OpenedForm(const QString& name, QString opener) : Form(name), m_opener(std::move(opener)) {}

    // The window enabled again when this one closes; "" for none.
    const QString& opener() const { return m_opener; }
    void setOpener(const QString& name) { m_opener = name; }

    // Every close closes what this window opened and enables the opener.
    void Form_Unload(bool& cancel) override;

    // The opener while it is open and not closing; nullptr once it has gone, so that a
    // window that writes back into its opener never loads a closed one again.
    Form* standingOpener() const;

protected:
    // For a window that hides in place of closing: the opener enabled again (a hidden window
    // is one it no longer waits for), unless it still waits for another.
    void backToOpener();

private:
    QString m_opener;
};

template <class T>
class OpenedWindow : public FormT<T, OpenedForm> {
public:
    OpenedWindow() : FormT<T, OpenedForm>(opener()) {}

    static QString opener() {
        if constexpr (requires { T::kOpener; })
            return QString::fromLatin1(T::kOpener);
        else
            return QString();
    }
};

} // namespace zv::shell
