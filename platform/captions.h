#pragma once
// How the controls lay out their words. The substitute faces run wider
// than the faces the windows were laid out in, so a caption wider than its room is drawn
// in a narrower cut of its face; the controls paint with these functions, and a window
// test reads them to check that every word a student is shown can be read.
#include <QFont>
#include <QRect>
#include <QString>
#include <vector>

class QAbstractButton;
class QLabel;
class QWidget;

namespace zv {

// The narrowest cut, in per cent of the face's width, that a caption is drawn in: narrower
// letters would be harder to read than a cut caption.
constexpr int kNarrowestStretch = 70;

// The face a caption is drawn in so that its widest line fits `width` pixels: the face
// itself when it fits, else a narrower cut of it, down to kNarrowestStretch.
QFont fittingFont(const QFont& f, const QString& text, qreal width);

// The widest line of a caption, and its widest word (what must fit a line when it wraps).
qreal widestLine(const QFont& f, const QString& text);
QString longestWord(const QFont& f, const QString& text);

// A caption the control's own painting draws as plain text (no markup or access key).
bool plainCaption(const QString& text, bool richAllowed = false);

// The room beside an option's or check box's mark.
QRect markedCaptionRoom(const QAbstractButton* b);

// The face an option or check box draws its caption in. The options of one container
// form a list, as do its check boxes: every caption of a list is drawn in the same cut,
// the narrowest any of them needs to fit beside its mark, so the list reads evenly.
QFont captionFont(const QAbstractButton* b);

// A caption that needs more than the narrowest cut gets room: its control grows to its
// text, keeping the side (or the centre) its text is aligned to, where the growth stays
// inside its container and covers no other control; else, where the control is high
// enough for the lines, its caption wraps between words. For labels, options and check
// boxes; true when the control changed. A window does this for all its controls when it
// is shown, and a label of ours whenever its caption changes in a shown window.
bool makeRoomForCaption(QWidget* control);
void makeRoomForCaptions(QWidget* window);

// Whether an option's or check box's caption is drawn wrapped (makeRoomForCaption).
bool wrapsMarkedCaption(const QAbstractButton* b);

// One text as a control draws it, in the control's own pixels.
struct DrawnText {
    const QWidget* control = nullptr;
    QString text;
    QFont font;           // the face it is drawn in, after any narrower cut
    QRect room;           // the rectangle it is laid out in
    int flags = 0;        // Qt::Alignment and Qt::TextFlag values it is laid out with
    QRect clip;           // the part of the control that shows it
    bool scrolls = false; // a list's item: the list scrolls it into view up and down
    bool rich = false;    // laid out as rich text (a label's markup)
};

// A label's caption as Qt's label, or ours, lays it out.
std::vector<DrawnText> labelTexts(const QLabel* l);

// Every text a control shows as a caption: a label's, a command button's, an option's or
// check box's beside its mark, a frame's title, each item of a list box (a label of ours
// that draws its own way says what it draws: Label::shownTexts). Nothing for a control
// that shows a picture or an empty caption, or for other controls.
std::vector<DrawnText> drawnTexts(const QWidget* w);

} // namespace zv
