#pragma once
// The drawing both approach windows share: the dotted curves of the species, the value
// labels at both ends (pushed apart where they would overlap) and the final list.
#include "platform/controls.h"
#include "platform/picturebox.h"
#include <QLabel>
#include <QStringList>
#include <array>

namespace zv::equilibrium {

struct ApproachView {
    PictureBox* plot = nullptr;
    QLabel* eiimage = nullptr;
    std::array<Label*, 4> startLabels{};
    std::array<Label*, 4> endLabels{};
    Label* final = nullptr;
    double labelTopOffset = 720;  // twips: the label top of the highest concentration
    bool pushStartUp = false;     // overlapping start labels move up, not left
};

// Species colours: A blue, B black, C red, D teal.
extern const QColor kSpeciesColours[4];

// Draws the approach from `start` to `equilibrium`; B and D only when they take part.
// `names` name the species in the final list.
void drawApproach(ApproachView& v, const std::array<double, 4>& start, const std::array<double, 4>& equilibrium,
                  const QStringList& names, bool hasB, bool hasD);

} // namespace zv::equilibrium
