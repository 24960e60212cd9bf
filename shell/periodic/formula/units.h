#pragma once
// Units of concentration: grams and molar mass of a solute, volume and density of its
// water solution in; molarity, molality, mole fraction and weight percent out.
#include "platform/controls.h"
#include "platform/form.h"
#include "shell/shared.h"
#include "shell/topicwindow.h"
#include <QLineEdit>
#include <QPushButton>

namespace zv::periodic {

class units : public shell::TopicWindow<units> {
    Q_OBJECT
public:
    static constexpr const char* kName = "units";
    units();

    void calc_Click();
    void instruct_Click();
    void periodictable_Click();
    void molecularweight_Click();

    QLineEdit* grams;
    QLineEdit* mw;
    QLineEdit* liters;
    QLineEdit* den;
    Label* molarity;
    Label* molality;
    Label* fraction;
    Label* weight;
    CommandButton* calc;
    shell::ToolsMenu toolsMenu;
};

} // namespace zv::periodic
