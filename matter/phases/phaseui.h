#pragma once
// Small building helpers shared by this group's windows: labels in the windows' fonts,
// pictures shown at their pixel size, and the screen fitting of pictures.
#include "controls.h"
#include "form.h"
#include <QFont>
#include <QLabel>
#include <QPushButton>
#include <QString>

namespace zv::matter {

QFont uiFont(const QString& family = QStringLiteral("MS Sans Serif"), double points = 8.25, bool bold = false);

// A label at a twips rectangle.
Label* makeLabel(QWidget* parent, const QString& name, const QString& text, double left, double top,
                 double width, double height, const QFont& font = uiFont());
QPushButton* makeButton(QWidget* parent, const QString& name, const QString& text, double left,
                        double top, double width, double height);

// An image control: shows a data picture unscaled at (left, top); its size is the
// picture's, multiplied by the screen factors so that the picture keeps its pixels.
// Throws DataError naming the picture when it is missing.
void showPicture(QLabel* image, const QString& pictureName, double left, double top);


} // namespace zv::matter
