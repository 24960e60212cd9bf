#pragma once
// For the plot check's tests: a window of 400 by 300 pixels on the window grey with a plot at
// (100, 50) whose inner 200 by 100 pixels run from -10 to 210 across and 110 down to -10 up
// (a margin of 10 units all round), numbered at 0 and 200 under it and 0 and 100 (or
// `top`) beside it, each number placed at its value. Ticks, marks and legends are each
// test's own.
#include "platform/form.h"
#include "platform/kit.h"
#include "testing/plotcheck.h"
#include <QStringList>

namespace zv {

struct NumberedPlot {
    Form form;
    QWidget* c = nullptr;
    PictureBox* plot = nullptr;
    Label* under0 = nullptr;
    Label* under200 = nullptr;
    Label* beside0 = nullptr;
    Label* beside100 = nullptr;

    explicit NumberedPlot(const QString& name, const char* top = "100") : form(name) {
        setTwipsPerPixel(15, 15);
        form.setClientSizeTwips(6000, 4500);
        c = form.client();
        kit::setWindowBackground(c, QColor(192, 192, 192));
        plot = kit::plotArea(c, "plot", 1485, 735, 3030, 1530);
        plot->setScale(-10, 110, 210, -10);
        under0 = kit::label(c, "under0", "0", 1200, 2310, 300, 255);
        under200 = kit::label(c, "under200", "200", 4200, 2310, 450, 255);
        beside0 = kit::label(c, "beside0", "0", 900, 1800, 450, 255, kit::face(), Qt::AlignRight | Qt::AlignVCenter);
        beside100 = kit::label(c, "beside100", top, 900, 750, 450, 255, kit::face(), Qt::AlignRight | Qt::AlignVCenter);
        placeUnder(under0, plot, 0);
        placeUnder(under200, plot, 200);
        placeBeside(beside0, plot, 0);
        placeBeside(beside100, plot, 100);
    }

    // Every fault the plot check and the number-to-tick check find on the window, shown.
    QStringList faults() {
        form.show();
        QStringList out;
        for (const ReadingFault& f : plotFaults(&form)) out << describe(f);
        for (const ReadingFault& f : numberTickFaults(&form)) out << describe(f);
        return out;
    }
};

} // namespace zv
