#pragma once
// The laboratory's hub: hands out unknown samples by category, opens the four
// determination windows and checks the molecular formula the student proposes.
#include "platform/controls.h"
#include "platform/form.h"
#include "platform/kit.h"
#include "analysis/model/labmodel.h"
#include "shell/shared.h"
#include "shell/topicwindow.h"
#include <QLineEdit>
#include <vector>

class QAction;

namespace zv::analysis {

class Analysis : public shell::TopicWindow<Analysis> {
    Q_OBJECT
public:
    static constexpr const char* kName = "Analysis";
    Analysis();
    void Form_Load() override;

    void CandHcommand_Click();
    void Ncommand_Click();
    void Scommand_Click();
    void ClandIcommand_Click();
    void RandomSample_Click() { sampleCategory(Category::Random); }
    void OxygenSample_Click() { sampleCategory(Category::Oxygen); }
    void NitrogenSample_Click() { sampleCategory(Category::Nitrogen); }
    void SulfurSample_Click() { sampleCategory(Category::Sulfur); }
    void HalogenSample_Click() { sampleCategory(Category::Halogen); }
    void HydrocarbonSample_Click() { sampleCategory(Category::Hydrocarbon); }
    void submit_Click();
    void newSample_Click();
    void calculation_Click();

    Label* Label1;
    CommandButton* CandHcommand;
    CommandButton* Ncommand;
    CommandButton* Scommand;
    CommandButton* ClandIcommand;
    Label* Label4;
    Label* Label2;
    QLineEdit* Text1;
    CommandButton* calculation;
    CommandButton* submit;
    CommandButton* newSample;
    Label* Label3;
    shell::ToolsMenu tools;
    QAction* samples[kCategories] = {};

    std::vector<QString> elementSymbols;  // 0..106 by atomic number

private:
    void sampleCategory(Category c);
    void drawSample();
};

// Shows the verdict label at its width, as tall as its wrapped text needs.
void growToText(Label* l);

} // namespace zv::analysis
