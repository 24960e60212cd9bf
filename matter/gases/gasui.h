#pragma once
// Building helpers for the gas windows: labels and buttons in the windows' fonts at
// twips rectangles, formula pictures, and the focus-loss notice of a scroll bar.
#include "controls.h"
#include "form.h"
#include "scrollbar.h"
#include <QFont>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <functional>

namespace zv::matter::gasui {

QFont face(const QString& family = QStringLiteral("MS Sans Serif"), double points = 8.25, bool bold = false);

// Places w on `parent` (the client area or a frame) at a twips rectangle.
void place(QWidget* w, QWidget* parent, double left, double top, double width, double height);

Label* label(QWidget* parent, const QString& name, const QString& text, double left, double top, double width,
             double height, const QFont& f = face(), Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter);
QPushButton* button(QWidget* parent, const QString& name, const QString& text, double left, double top,
                    double width, double height);
OptionButton* option(QWidget* parent, const QString& name, const QString& text, double left, double top,
                     double width, double height);
ScrollBar* vbar(QWidget* parent, const QString& name, int top, int bottom, int smallStep, int largeStep, int value,
                double left, double topTwips, double width, double height);
QGroupBox* frame(QWidget* parent, const QString& name, const QString& caption, double left, double top,
                 double width, double height);

// An image control whose top left corner stands at (left, top); it takes the size of
// the picture that loadInto() puts in it.
QLabel* image(QWidget* parent, const QString& name, double left, double top);
// Shows a data picture at its own pixel size in an image control. Throws DataError
// naming the picture when it is missing (call it from Form_Load, never a constructor).
void loadInto(QLabel* image, const QString& pictureName);
void showImage(QLabel* image, const QImage& img);

// Runs `handler` when the bar loses the keyboard focus to another control of the same
// window (not when the whole window is deactivated or a menu opens).
void onLostFocus(ScrollBar* bar, std::function<void()> handler);

} // namespace zv::matter::gasui
