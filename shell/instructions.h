#pragma once
#include "platform/controls.h"
#include "platform/form.h"
#include "platform/kit.h"
#include <QPlainTextEdit>

namespace zv::shell {

// The one window in which every topic shows its instruction text, read-only. The texts
// are written a paragraph a line: the viewer wraps each paragraph to its width and keeps
// the blank lines between them.
class Instructions : public FormT<Instructions> {
    Q_OBJECT
public:
    static constexpr const char* kName = "Instructions";
    Instructions();
    void Form_Load() override;

    Label* Label1;            // the topic's title, set by the window that shows the viewer
    kit::LineShape* Line1;
    QPlainTextEdit* text1;
    QString shownText;        // the file's text as read, line ends as they stand
};

} // namespace zv::shell
