#pragma once
// Dimensional analysis: a chain of conversion factors picked from a palette, multiplied
// out with the units that remain; the Quizzes menu puts a starting quantity in slot 1.
#include "drills/model/dimanmodel.h"
#include "platform/controls.h"
#include "platform/form.h"
#include "platform/kit.h"
#include "platform/picturebox.h"
#include "shell/shared.h"
#include "shell/topicwindow.h"
#include <QImage>
#include <array>
#include <map>

namespace zv::drills {

class quiz : public FormT<quiz> {
    Q_OBJECT
public:
    static constexpr const char* kName = "quiz";
    quiz();
    void Form_Load() override { GradeAns->setCaption(QString()); }
    Label *Question, *Label3, *GradeAns;
};

class diman : public shell::TopicWindow<diman> {
    Q_OBJECT
public:
    static constexpr const char* kName = "diman";
    diman();
    void Form_Load() override;
    void calc();
    void Report();
    void ClearIt();
    void quizmech();
    void Conversion_Click(int Index);
    void Operation_Click(int Index);
    void OperationDup1_Click();
    void OptLengthMass_Click();
    void OptMolarityMW_Click();
    void OptDensityVolume_Click();
    void Quizes_Click();
    // A quiz item: its question and starting quantity (a factor 60 to 69).
    void quizItem_Click(const QString& question, int start);
    void ComQuizWin_Click();
    void About_Click();
    // Shows the quiz window beside this one; nullptr when it could not be created.
    Form* openQuiz();

    FactorChain chain;  // the factors in slots 1 to 9
    float quizStart = 0;

    std::map<int, PictureBox*> Conversion;  // by factor k
    std::array<PictureBox*, 10> Operation{};  // slot 0 is the hidden empty picture
    PictureBox* OperationDup1;
    std::array<Label*, 10> Multsign{};        // 2 to 9
    Label *Label3, *Directions, *Warning, *answer, *toplabel, *botlabel, *normlabel;
    kit::LineShape* Line1;
    QGroupBox* Frame2;
    OptionButton *OptLengthMass, *OptMolarityMW, *OptDensityVolume;
    CommandButton* ComQuizWin;
    QMenu* Quizes;
    shell::ToolsMenu tools;

private:
    void removeSlot(int j);
    // The slots, their multiplication signs and the repeat of slot 5 as the chain holds them.
    void showChain();
    void showGroup(int first, int last);
};

// The picture of a conversion factor: its numerator over a line over its denominator,
// with chemical names' subscripts and cm³, or one line for a starting quantity.
QImage factorPicture(int k, int width, int height);

} // namespace zv::drills
