#pragma once
// What a window test checks that a student can read: every text a control shows (labels,
// buttons, options, check boxes, frame titles, list items) lies whole inside its control and
// inside every container up to the window, in the face and cut it is drawn with; no two
// texts are drawn over each other; and every picture with transparent parts shows what lies
// under them. Each fault names the control and its text.
#include <QString>
#include <vector>

class QWidget;

namespace zv {

struct ReadingFault {
    QString control;  // object name (or class) of the control that shows the text or picture
    QString text;     // the text, or the other text it collides with
    QString what;     // what is wrong, in a few words
};

// The faults of one window as it stands (call it after the window has been shown).
std::vector<ReadingFault> readingFaults(const QWidget* window);

// "control \"text\": what" on one line.
QString describe(const ReadingFault& f);

} // namespace zv
