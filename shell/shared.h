#pragma once
// Program-wide shared variables and the hand-offs between windows: the instruction viewer,
// who opened which window and who waits for whom (the notes), and the lent tools (periodic
// table, molecular weight). The way back from a topic window to its menu is the
// topic-window base's (shell/topicwindow.h).
#include "platform/form.h"
#include <QString>
#include <functional>

namespace zv::shell {

// Relative path of the instruction text the viewer reads when it is created, and the
// title its caller gives it.
extern QString instructionFile;
extern QString instructionTitle;
// The window that asked for a tool last (the main menu when none did since a tool closed,
// the tools menu after any click on it). A tool goes back to the windows that lent it, as
// the notes hold them; returnForm is where a tool goes when nothing open lent it.
extern QString returnForm;
// Folder prefix put in front of some picture and data names ("orb\\").
extern QString dataFolder;
// Largest reaction extent tried by the equilibrium solver while it runs.
extern double maxExtent;

// Opens the instruction viewer with a topic's text and sets its title. The viewer reads
// its file only when it is created; while it is open only the title changes.
void showInstructions(const QString& file, const QString& title);

// Opening another window. A window opens another only through these calls (the menus aside:
// the main menu and a menu's way back open one another themselves, each closing as the
// other opens, and a topic window's way back shows its menus). Each notes who
// opened which window, and how; a tool whose lenders left without it is noted as handed
// over (handOverLent), so the notes are the one record of where every window goes back.
// The record keeps the two kinds apart: the openings and the hand-overs are each read
// through a view of their own, and a hand-over is never read as an opening. The notes hold
// the windows themselves: a note of a window that has closed, or of an opener that has,
// falls away by itself (a hand-over only with its tool).
//
// - openAndWait: the opener is disabled and waits for the window (a menu under the window
//   of its row, the main menu under its About window, the mass spectrometer under its clips
//   or isotope table, the analysis lab under a determination or a calculation, the iron
//   thiocyanate set-up under its approach).
// - openBeside: the opener stays usable beside the window (the general equilibrium set-up
//   beside its approach, the gas-law window beside its dialog, a determination beside its
//   calculation and titration, the tools menu beside the units window, the molecule menu
//   beside the viewer, the net ionic drill beside its solubility table, the acidity window
//   beside its structure picture, the dimensional-analysis drill beside its quiz and
//   credits).
// - lendTool: the lender is disabled and waits for the tool.
// - switchWindows: a window closes for another that takes its place (the drills of a set,
//   the two polarity windows; a topic window calls it through TopicForm::switchTo). Whoever
//   opened the first stands to the second as it stood to the first: a window that waited
//   for the first waits for the second, disabled again though the windows that closed with
//   the first freed it (each polarity window closes the other).
//
// A wait noted is a waiter disabled, whichever call notes it. One rule makes a window
// usable again. When a window leaves (it closes, or hides in place of closing), every
// window that waited for it, or for the window that opened it, is enabled, unless it still
// waits for another window. A window waits for a window it waits for while that window
// stands, or while a window that one opened stands. No window enables itself or its opener
// by hand. A window on its way out is never enabled.
//
// `open` creates or shows the window and returns it, or nullptr when it could not be
// created: then nothing is noted, and an opener that would have waited is usable again.
Form* openAndWait(Form* waiter, const std::function<Form*()>& open);
// Shows the registered window `window` (Forms::show) for the waiter.
Form* openAndWait(Form* waiter, const QString& window);
Form* openBeside(Form* opener, const std::function<Form*()>& open);
Form* openBeside(Form* opener, const QString& window);
// Lends `tool` ("periodic" or "molweight") to `asker`, as openAndWait opens a window, and
// sets returnForm to the asker. If the tool cannot be created, nothing is lent.
void lendTool(Form* asker, const QString& tool);
// `close` closes `leaving` (false when it refused), and `open` opens the window that takes
// its place. The windows that opened `leaving` are held aside while it closes, so that its
// leaving frees none of them; then they are noted as the openers of the new window, or made
// usable again when none opened. Returns the new window, or nullptr.
Form* switchWindows(Form* leaving, const std::function<bool()>& close, const std::function<Form*()>& open);

// Closes every window `opener` opened or lent that is still loaded (shown or hidden). A tool
// that another open window lent as well stays, and goes back to that window alone. Run by
// the close of every topic window and opened window, first thing: nothing opened from a
// window outlives it. A menu does not run it: going back to the main menu leaves what it
// opened beside it open.
void closeWhatItOpened(const Form* opener);

// The window that opened `window`, by any call, while it stands and is not closing; else
// nullptr.
Form* openerOf(const Form* window);
// Raises the window that opened `window` to the front, and activates it, while it stands
// shown and not closing: a window that stays open beside its opener and hands the student
// back to it (the gas-law dialog's Submit brings the gas-law window forward). Never loads,
// shows or enables a window. Returns the opener raised, or nullptr.
Form* raiseOpener(const Form* window);
// Whether `window` was opened by one of the calls above and its opener is still loaded.
bool isNoted(const Form* window);
// Whether `window` waits for a window that stands (shown and not closing): one it opened
// to wait for, a tool it lent, or a window one of those opened in turn.
bool waitsForOpenWindow(const QString& window);
// Enables `window` when it is loaded, not closing, and waits for nothing that stands.
void enableUnlessWaiting(const QString& window);
// Shows `window` (loading it when it is closed, raising it), and enables it unless it waits.
Form* showAndEnableUnlessWaiting(const QString& window);
// A lender that leaves while tools it lent stay open (a menu going back to the main menu):
// those tools no longer wait on it, and are noted as handed over to `wentTo`, the window it
// went back to, as that window stands now. Each goes back there when it closes, if that
// window is still open then (not one of its name loaded again since); else to none.
void handOverLent(const Form* lender, const QString& wentTo);

// The close of a lent tool: every window that lent it and is still open is shown and
// enabled again (unless it waits for another window still open), the tools it lent in turn
// close, the tool and the viewer are destroyed, and returnForm is set back to the main
// menu. A tool whose lenders left without it goes back to the window it was handed over to
// (handOverLent) when that is still open, else to none. Only a tool nothing lent goes
// back to returnForm (the main menu loaded again if it names it). Each tool of a chain thus
// goes back to its own lender: the periodic table to the molecular weight that lent it,
// the molecular weight to the window that lent it. A tool closing with its lender goes back
// to none: the lender's own close brings back what lies under it.
void closeToReturnForm(Form* tool);

} // namespace zv::shell
