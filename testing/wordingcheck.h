#pragma once
// What every text of every window must be, checked on the window as it stands: written one
// way (wordingFault), drawn in the program's face, and kept off the window's edges.
#include "platform/windowcheck.h"
#include <QString>
#include <QWidget>
#include <vector>

namespace zv {

// Why a text a student reads is written the wrong way: a number glued to its unit ("50mL",
// "13.99K"), a unit spelt out where the program writes its symbol ("Angstroms", "degrees C"),
// a charge with a blank after its sign ("+ 1"), a count glued before an element's symbol
// that reads as a mass number ("3C"), a formula broken by a blank ("Fe PO₄"). Empty when
// the text is fine.
QString wordingFault(const QString& text);

// The face every text of every window is drawn in.
QString programFace();

// The faults of the texts of a window: every text wordingFault refuses (alone, or as it
// reads with the captions right beside it), every text drawn in another face than the
// program's, and every text whose ink comes closer than the kit's kEdgeMargin
// (platform/axisnumbers.h) to any of the window's four edges: left, right, top or bottom.
std::vector<ReadingFault> wordingFaults(const QWidget* window);

} // namespace zv
