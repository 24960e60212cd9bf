#pragma once
// Program-wide shared variables and the hand-offs between windows: the instruction
// viewer and the lent tools (periodic table, molecular weight). The way back from a topic
// window to its menu is the topic-window base's (shell/topicwindow.h).
#include "platform/form.h"
#include <QString>
#include <QPointer>
#include <functional>
#include <vector>

namespace zv::shell {

// Relative path of the instruction text the viewer reads when it is created, and the
// title its caller gives it.
extern QString instructionFile;
extern QString instructionTitle;
// The window that asked for a tool last (the main menu when none did since a tool closed,
// the tools menu after any click on it). A tool goes back to the windows that lent it,
// noted at each lend; returnForm is where a tool goes when nothing open lent it.
extern QString returnForm;
// Folder prefix put in front of some picture and data names ("orb\\").
extern QString dataFolder;
// Largest reaction extent tried by the equilibrium solver while it runs.
extern double maxExtent;

// Opens the instruction viewer with a topic's text and sets its title. The viewer reads
// its file only when it is created; while it is open only the title changes.
void showInstructions(const QString& file, const QString& title);

// Lends `tool` ("periodic" or "molweight") to `asker`: returnForm names the asker, the
// asker is noted as the tool's lender and disabled, and the tool shown. If the tool cannot
// be created the asker is enabled again at once and nothing is noted.
void lendTool(Form* asker, const QString& tool);
// Notes who lent a tool when the lender does its own showing/disabling (the tools menu).
void noteLender(const QString& tool, const QString& lender);

// Opening another window. A window opens another in one of two ways, each one call, which
// notes who opened what (by the instance: a note of a window that has closed, or of an
// opener that has, falls away by itself):
//
// - openAndWait: the opener stands disabled under the window it opens and waits for it (a
//   menu under the window of its row, the main menu under its About window, the mass
//   spectrometer under its clips or isotope table, the analysis lab under a determination
//   or a calculation, the iron thiocyanate set-up under its approach). Only the leaving of
//   that window (its close, or its hiding in place of one) may make it usable again:
//   whichever way back would enable it (a window that goes back to a menu it did not open,
//   the units window going back to the tools menu that lent a tool meanwhile), it stays
//   disabled while it still waits for another window.
// - openBeside: the opener stays usable beside the window it opens (the general
//   equilibrium set-up beside its approach, the net ionic drill beside its solubility
//   table), and the window closes with its opener.
//
// Either way, a window closes the windows it opened when it closes (the topic-window and
// opened-window bases do it first thing, before their way back), so that nothing opened from
// a window outlives it, and a window waits for what the windows it waits for opened as well.
// The windows a menu shows without waiting for them (the units window and the plotter
// beside the tools menu, the molecule viewer beside its menu) are not noted: they go back
// to the menu if it still stands and leave it usable.
//
// `open` creates or shows the window and returns it, or nullptr when it could not be
// created: then nothing is noted, and an opener that would have waited is usable again.
Form* openAndWait(Form* waiter, const std::function<Form*()>& open);
// Shows the registered window `window` (Forms::show) for the waiter.
Form* openAndWait(Form* waiter, const QString& window);
Form* openBeside(Form* opener, const std::function<Form*()>& open);
Form* openBeside(Form* opener, const QString& window);
// A window that closes for another taking its place (a switch between the drills of a set,
// between the two polarity windows): the windows that waited for it, collected by
// waitersFor before it closes, wait for `successor` from then on (handOverWaits), so that
// its menu stays disabled under whichever of the set stands.
std::vector<QPointer<Form>> waitersFor(const Form* window);
void handOverWaits(const std::vector<QPointer<Form>>& waiters, Form* successor);
// Closes every window `opener` opened, by either call, that is still loaded (shown or
// hidden): run by the close of every topic window and opened window before its way back.
void closeWhatItOpened(const Form* opener);
// Whether `window` waits for a window still shown and not closing: one it opened to wait
// for, or a window that one opened in turn, or a tool it lent.
bool waitsForOpenWindow(const QString& window);
// Enables `window` when it is open, not closing, and waits for nothing still open.
void enableUnlessWaiting(const QString& window);
// Shows `window` (loading it when it is closed, raising it), and enables it unless it waits.
Form* showAndEnableUnlessWaiting(const QString& window);
// A lender that leaves while tools it lent stay open (a menu going back to the main menu):
// those tools no longer wait on it, and go back to `wentTo`, the window it went back to,
// when they close, if that window is still open then; else to none.
void handOverLent(const QString& lender, const QString& wentTo);

// The close of a lent tool: every window that lent it and is still open is shown and
// enabled again (unless it waits for another window still open), the tool and the viewer
// are destroyed, and returnForm is set back to the main menu. A tool whose lenders left
// without it goes back to the window its lender went back to (handOverLent) when that is
// still open, else to none; only a tool nothing lent goes back to returnForm (the main menu
// loaded again if it names it). Each tool of a chain thus goes back to its own lender:
// the periodic table to the molecular weight that lent it, the molecular weight to the
// window that lent it. The
// tools this tool lent in turn close with it (closeToolsLentBy), and a tool closing with
// its lender goes back to none: the lender's own close brings back what lies under it.
void closeToReturnForm(Form* tool);

// The close of a window that lent tools: a tool that no other open window lent as well
// closes with it, as that window waited for it and cannot take it back; one that another
// open window lent stays and goes back to that window alone. Run by every close of a
// lent tool and of a topic window.
void closeToolsLentBy(const QString& lender);

} // namespace zv::shell
