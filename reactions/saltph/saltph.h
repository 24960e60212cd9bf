#pragma once
// pH of salts: the student picks a cation and an anion and reads the pH of a 1 M
// solution of the salt they form, with a note for the insoluble hydroxides.
#include "platform/controls.h"
#include "platform/form.h"
#include "reactions/saltph/model/saltphmodel.h"
#include "shell/topicwindow.h"
#include <QFrame>
#include <QGroupBox>
#include <array>

namespace zv::reactions {

class saltph : public shell::TopicWindow<saltph> {
    Q_OBJECT
public:
    static constexpr const char* kName = "saltph";
    saltph();
    void Form_Load() override;

    void findph();
    void cation_Click(int index);
    void anion_Click(int index);
    void ph_Change();

    QGroupBox* Frame1;
    std::array<OptionButton*, salts::kCations> cation{};
    QGroupBox* Frame2;
    std::array<OptionButton*, salts::kAnions> anion{};
    QFrame* Shape1;
    Label* Label1;
    Label* ph;
    Label* Label2;
    Label* labppt;
    Label* range;
    shell::ToolsMenu tools;

    salts::SaltState state;

private:
    static int selected(const OptionButton* const* group, int n);
};

} // namespace zv::reactions
