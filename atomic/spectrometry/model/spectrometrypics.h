#pragma once
// Pictures that the spectrometry windows keep: the visible spectrum strip, the phototube
// apparatus and the lamp's bulb. Drawn when a window is created, at the pixel size of
// the picture box that shows them.
#include <QColor>
#include <QFont>
#include <QImage>
#include <QSize>

namespace zv::atomic {

// The face the pictures letter their numbers and signs in, `pixels` high: the program's one
// sans face, through the same font table as the windows' texts.
QFont pictureFace(int pixels);

// The colour of light of a wavelength (nm): violet through red, dimmer towards the ends
// of the visible range, black outside 380 to 780 nm.
QColor wavelengthColor(double nm);

// The visible spectrum, the wavelength running linearly from leftNm at the left edge to
// rightNm at the right edge: pixel column p shows the colour of the wavelength at its centre.
// A thin band at the bottom carries tick marks every 50 nm.
QImage spectrumStrip(QSize size, double leftNm, double rightNm);

// The wavelength (nm) at the centre of pixel column p of a strip `width` pixels wide.
double stripWavelength(int p, int width, double leftNm, double rightNm);

// The phototube: a glass envelope with a curved metal cathode facing the light on the
// right, an anode wire, and the leads of the circuit.
QImage apparatusPicture(QSize size);

// The lamp: a clear bulb with its filament at the place where the glow is drawn, and a base.
// filamentPx is the filament's centre in pixels.
QImage bulbPicture(QSize size, QPointF filamentPx);

} // namespace zv::atomic
