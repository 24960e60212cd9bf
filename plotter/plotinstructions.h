#pragma once
// Quindo's instruction window (its own text, plotter.txt, a paragraph a line, wrapped to
// the box) and its credits window.
#include "platform/controls.h"
#include "platform/form.h"
#include "platform/kit.h"
#include <QPlainTextEdit>
#include <QPushButton>

namespace quindo {

class Instructions : public zv::FormT<Instructions> {
    Q_OBJECT
public:
    static constexpr const char* kName = "Instructions";
    Instructions();
    void Form_Load() override;
    void Text1_Change();
    void Command1_Click();

    zv::Label* Label1;
    QPlainTextEdit* Text1;
    zv::CommandButton* Command1;
    zv::kit::LineShape* Line1;
    QString storedText;   // the file's text as read

private:
    // Puts the stored text into the box.
    void showStoredText();
    QString m_boxText;        // the box's text just after the stored text was put in
    bool m_restoring = false; // while the stored text is being put in
};

class aboutplot : public zv::FormT<aboutplot> {
    Q_OBJECT
public:
    static constexpr const char* kName = "aboutplot";
    aboutplot();
};

} // namespace quindo
