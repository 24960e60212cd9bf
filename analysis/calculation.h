#pragma once
// The worked calculations: a column of step headings, each followed by its arithmetic,
// fractions drawn as a numerator over a line over a denominator.
#include "analysis/model/calcmodel.h"
#include "platform/controls.h"
#include "platform/form.h"
#include "shell/openedwindow.h"
#include "platform/kit.h"
#include <QEvent>
#include <map>

namespace zv::analysis {

// What the four calculation windows share: labels by name, filled from the record. The hub
// waits for the one it opens; a determination stands beside its own.
class CalculationWindow {
public:
    std::map<QString, Label*> labels;
protected:
    Label* step(QWidget* c, const char* name, const char* design, double left, double top);
    Label* text(QWidget* c, const char* name, double left, double top);
    void fill(const CalcTexts& texts);
    // The percent's fraction: the bar (designed from `left` to `right` at `top`, twips) as
    // wide as the wider of its numerator and denominator, and the label right of it moved
    // past the bar's end when the bar had to grow.
    void fitFraction(const char* numerator, const char* denominator, const char* result, kit::LineShape* bar,
                     double left, double right, double top, double resultLeft);
};

class CandHcalculation : public shell::OpenedWindow<CandHcalculation>, public CalculationWindow {
    Q_OBJECT
public:
    static constexpr const char* kName = "CandHcalculation";
    CandHcalculation();
    void Form_Load() override { Form_Activate(); }
    void Form_Activate();
    kit::LineShape* Line1;
    kit::LineShape* Line2;
protected:
    void changeEvent(QEvent* e) override;
};

class Ncalculation : public shell::OpenedWindow<Ncalculation>, public CalculationWindow {
    Q_OBJECT
public:
    static constexpr const char* kName = "Ncalculation";
    Ncalculation();
    void Form_Load() override;
    kit::LineShape* Line1;
    kit::LineShape* Line2;
};

class Scalculation : public shell::OpenedWindow<Scalculation>, public CalculationWindow {
    Q_OBJECT
public:
    static constexpr const char* kName = "Scalculation";
    Scalculation();
    void Form_Load() override;
    kit::LineShape* Line1;
};

class ClandIcalculation : public shell::OpenedWindow<ClandIcalculation>, public CalculationWindow {
    Q_OBJECT
public:
    static constexpr const char* kName = "ClandIcalculation";
    ClandIcalculation();
    void Form_Load() override { Form_Activate(); }
    void Form_Activate();
    kit::LineShape* Line1;
protected:
    void changeEvent(QEvent* e) override;
};

} // namespace zv::analysis
