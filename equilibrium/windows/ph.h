#pragma once
// The pH of acids and bases: the student picks one of thirteen substances, types its
// concentration and dips a strip of pH paper into the beaker; the strip's end takes the
// colour of the pH range and a panel shows the pH.
#include "platform/controls.h"
#include "platform/form.h"
#include "shell/topicwindow.h"
#include <QLabel>
#include <QLineEdit>
#include <array>

class QAction;

namespace zv::kit { class LineShape; }

namespace zv::equilibrium {

class ph : public shell::TopicWindow<ph> {
    Q_OBJECT
public:
    static constexpr const char* kName = "ph";
    ph();
    void Form_Load() override;
    void substance_Click(int index);
    void dipbut_Click();
    void dipDown();
    void dipUp();
    void showPH();
    void cmdExit_Click();

    Label* Label1;
    Label* Label5;
    QFrame* Shape1;
    QFrame* Shape2;
    QFrame* Shape3;
    Label* toplab;
    Label* Label3;
    std::array<kit::LineShape*, 8> lines{};  // Line1 (the surface) .. Line8
    Label* sollab;
    CommandButton* dipbut;
    QLineEdit* Text1;
    Label* Label4;
    Label* pHlab;
    std::array<QLabel*, 13> Image1{};
    std::array<QAction*, 13> items{};
    shell::ToolsMenu tools;

    QString speciesKey;
    float concentration = 0;
    float solutionPH = 0;
};

} // namespace zv::equilibrium
