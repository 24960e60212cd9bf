#pragma once
// A bar of degrees Celsius and the kelvin value beside it.
#include "platform/controls.h"
#include "platform/form.h"
#include "platform/scrollbar.h"
#include "shell/shared.h"

namespace zv::matter {

class kelvin : public FormT<kelvin> {
    Q_OBJECT
public:
    kelvin();
    void Celsius_Change();
    void mnuExit_Click();

    ScrollBar* Celsius;
    Label* Kelvin;
    shell::ToolsMenu tools;
};

} // namespace zv::matter
