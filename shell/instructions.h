#pragma once
#include "controls.h"
#include "form.h"
#include <QFrame>
#include <QPlainTextEdit>

namespace zv::shell {

// The one window in which every topic shows its instruction text, read-only.
class Instructions : public FormT<Instructions> {
    Q_OBJECT
public:
    Instructions();
    void Form_Load() override;

    Label* Label1;            // the topic's title, set by the window that shows the viewer
    QFrame* Line1;
    QPlainTextEdit* text1;
    QString shownText;        // the file's exact text
};

} // namespace zv::shell
