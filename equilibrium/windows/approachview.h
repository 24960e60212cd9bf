#pragma once
// The drawing both approach windows share: the curves of the species, each a line with its
// marks some 30 pixels apart along it, the value labels beside both ends (spread apart where
// they would overlap) and the final list.
#include "platform/controls.h"
#include "platform/picturebox.h"
#include "platform/plotmarks.h"
#include <QLabel>
#include <QStringList>
#include <array>
#include <vector>

namespace zv::equilibrium {

struct ApproachView {
    PictureBox* plot = nullptr;
    QLabel* eiimage = nullptr;
    std::array<Label*, 4> startLabels{};
    std::array<Label*, 4> endLabels{};
    Label* final = nullptr;
    // Controls the value labels must keep clear of (the lists above the plot, the button
    // and the time caption below it).
    std::vector<QWidget*> obstacles;
};

// Species colours: A blue, B black, C red, D teal.
extern const QColor kSpeciesColours[4];

// Draws the approach from `start` to `equilibrium`; B and D only when they take part.
// `names` name the species in the final list. The starting-value labels stand left of
// the plot, right-aligned to it, the equilibrium-value labels right of it, each level
// with its curve's end unless that would overlap another label or a control.
void drawApproach(ApproachView& v, const std::array<double, 4>& start, const std::array<double, 4>& equilibrium,
                  const QStringList& names, bool hasB, bool hasD);

} // namespace zv::equilibrium
