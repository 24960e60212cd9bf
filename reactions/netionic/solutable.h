#pragma once
// The solubility rules as one fixed picture, consulted beside the net ionic drill.
#include "platform/controls.h"
#include "platform/form.h"
#include <QLabel>

namespace zv::reactions {

class solutable : public FormT<solutable> {
    Q_OBJECT
public:
    static constexpr const char* kName = "solutable";
    solutable();
    void Form_Load() override;
    void return_Click() { unload(); }

    QLabel* table;
    CommandButton* returnButton;  // "return"
};

} // namespace zv::reactions
