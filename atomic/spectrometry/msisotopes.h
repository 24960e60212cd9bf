#pragma once
// A fixed table of the natural isotopes of the elements the mass-spectrometry window uses.
#include "platform/controls.h"
#include "platform/form.h"
#include "shell/openedwindow.h"
#include <vector>

namespace zv::atomic {

class msisotopes : public shell::OpenedWindow<msisotopes> {
    Q_OBJECT
public:
    static constexpr const char* kName = "msisotopes";
    msisotopes();
    void Command1_Click();

    Label* Label1;
    CommandButton* Command1;
    struct Row {
        Label* row;
        std::vector<Label*> massNumbers;
    };
    std::vector<Row> rows;

protected:
    // It has no close of its own: closing it returns, as the Return button does,
    // so that the mass-spectrometry window is never left disabled.
    void closeRequested() override { Command1_Click(); }
};

} // namespace zv::atomic
