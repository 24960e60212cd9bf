// The x-transform and y-transform menus.
#include "platform/messages.h"
#include "core/numtext.h"
#include "core/fieldfile.h"
#include "plotter/xyin.h"

namespace quindo {

// Returns true only when the answer parses as a number into value; a blank answer, which is also
// what Cancel gives, returns false quietly, and an answer that does not parse returns false after
// a warning.
bool xyin::askNumber(const QString& prompt, const QString& title, const QString& def, double& value) {
    QString answer;
    zv::askText(prompt, title, def, answer);
    if (answer.trimmed().isEmpty()) return false;   // Cancel or an empty answer: nothing to do
    if (!answerNumber(answer, value)) {
        // Quoted short, as a damaged data item is: a pasted page of text gives a one-line message.
        zv::showMessage(QStringLiteral("%1 is not a number.").arg(zv::quotedItem(answer)), zv::MessageButtons::Ok,
                   zv::MessageIcon::Warning, title);
        return false;
    }
    return true;
}

// Reads the grid into the arrays first, so that fn works on what the user sees. Column 1 picks the
// x data and any other number picks the y data. A message from fn is shown even when the change is
// kept, so fn can warn as well as refuse. Only a kept change is written back and plotted, but the
// editor is refreshed in every case.
void xyin::transform_Click(int col, Outcome (*fn)(Column&, int, int), bool remind) {
    gridToArrays();
    Column& v = col == 1 ? data.xData : data.yData;
    const Outcome o = fn(v, col, data.pointCount);
    if (!o.message.isEmpty()) zv::showMessage(o.message, zv::MessageButtons::Ok, zv::MessageIcon::None, o.title);
    if (o.kind != Outcome::Refused) {
        arraysToGrid();
        plot();
    }
    refreshEditor();
    if (remind) reminder();
}

// Adding and multiplying ask for one constant and refuse results beyond single precision.
void xyin::constantClick(int col, const QString& prompt, const QString& title, const QString& def,
                         Outcome (*apply)(Column&, int, int, double)) {
    // The grid is read before the question, so the editor is refreshed from current arrays even
    // when the user cancels.
    gridToArrays();
    double c = 0;
    if (askNumber(prompt, title, def, c)) {
        Column& v = col == 1 ? data.xData : data.yData;
        const Outcome o = apply(v, col, data.pointCount, c);
        // Unlike the power and menu transforms, a message is shown only for a refusal; any message
        // on a kept change is dropped.
        if (o.kind == Outcome::Refused) {
            zv::showMessage(o.message, zv::MessageButtons::Ok, zv::MessageIcon::None, o.title);
        } else {
            arraysToGrid();
            plot();
        }
    }
    refreshEditor();
}

void xyin::addClick(int col) {
    constantClick(col, QStringLiteral("Number to add"),
                  QStringLiteral("Add a constant to %1-values").arg(axisName(col)), QStringLiteral("0"), addConstant);
}

void xyin::multClick(int col) {
    constantClick(col, QStringLiteral("Number to multiply"),
                  QStringLiteral("Multiply %1-values by a constant").arg(axisName(col)), QStringLiteral("1"),
                  multiplyConstant);
}

// Works like transform_Click with an asked power, but the reminder comes even when the user
// cancels.
void xyin::powerClick(int col) {
    gridToArrays();
    const QString title = QStringLiteral("Raise %1-values to a power").arg(axisName(col));
    double p = 1;
    if (askNumber(QStringLiteral("What power"), title, QStringLiteral("1"), p)) {
        Column& v = col == 1 ? data.xData : data.yData;
        const Outcome o = raisePower(v, col, data.pointCount, p);
        if (!o.message.isEmpty()) zv::showMessage(o.message, zv::MessageButtons::Ok, zv::MessageIcon::None, o.title);
        if (o.kind != Outcome::Refused) {
            arraysToGrid();
            plot();
        }
    }
    refreshEditor();
    reminder();
}

void xyin::xsort_Click() {
    gridToArrays();
    // The first column is the sort key and the second is reordered with it, so each (x, y) pair
    // stays together.
    sortPairs(data.xData, data.yData, data.pointCount);
    arraysToGrid();
    plot();
    refreshEditor();
}

void xyin::ysort_Click() {
    gridToArrays();
    // Same as the x sort with the roles swapped: y is the key and x follows it.
    sortPairs(data.yData, data.xData, data.pointCount);
    arraysToGrid();
    plot();
    refreshEditor();
}

void xyin::switchxy_Click() {
    gridToArrays();
    switchColumns(data.xData, data.yData, data.pointCount);
    arraysToGrid();
    plot();
    refreshEditor();
    reminder();
}

void xyin::derv_Click() {
    // Sorting by x first means the derivative is taken over ascending x; this already redraws and
    // refreshes once, even when the derivative is then refused.
    xsort_Click();
    const int n = data.pointCount;
    if (n < 1) return;   // no points: nothing to differentiate
    const Outcome o = derivative(data.xData, data.yData, n);
    if (o.kind == Outcome::Refused) {
        zv::showMessage(o.message, zv::MessageButtons::Ok, zv::MessageIcon::None, o.title);
        return;
    }
    // The derivative has one point fewer than the data (5 points give 4), so the old last row is
    // blanked and the count lowered before writing back. This keeps the dropped point's values out
    // of the grid.
    setCellText(n - 1, 1, QString());
    setCellText(n - 1, 2, QString());
    data.pointCount = n - 1;
    arraysToGrid();
    plot();
    refreshEditor();
    reminder();
}

void xyin::ypluvexfit1_Click() {
    gridToArrays();
    // raise brings the fit window to the front when it is already open behind.
    fitin->show();
    fitin->raise();
}

void xyin::cancelme_Click() { fitin->hide(); }

void xyin::ok_Click() {
    // Text3 gives Aeq and Text2 gives Ao, each from its leading number, and both are kept in the
    // float members. Only the y data is changed.
    Aeq = static_cast<float>(zv::leadingNumber(Text3->text()));
    Ao = static_cast<float>(zv::leadingNumber(Text2->text()));
    const Outcome o = pluvexfit(data.yData, data.pointCount, Aeq, Ao);
    if (o.kind == Outcome::Refused) {
        // An empty title is replaced by a single space.
        zv::showMessage(o.message, zv::MessageButtons::Ok, zv::MessageIcon::None, o.title.isEmpty() ? QStringLiteral(" ") : o.title);
    } else {
        arraysToGrid();
        plot();
    }
    refreshEditor();
    // The fit window closes and the reminder comes whether the fit was refused or not.
    fitin->hide();
    reminder();
}

} // namespace quindo
