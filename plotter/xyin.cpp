#include "plotter/xyin.h"
#include "plotter/model/axes.h"
#include "plotter/plotinstructions.h"
#include "platform/captions.h"
#include "platform/kit.h"
#include "platform/messages.h"
#include "core/numtext.h"
#include "plotter/plotform.h"
#include "platform/scrollbar.h"
#include <QAction>
#include <QApplication>
#include <QFont>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <QTimer>
#include <QWheelEvent>
#include <cstdint>

namespace quindo {

namespace {

// A box whose text a file keeps (the cell editor, the axis boxes, the labels) takes only
// what a file holds: a pasted tab, line end, control or format character is taken out at
// once, the caret kept after what it followed.
void takeOutRefused(QLineEdit* box) {
    const QString typed = box->text();
    const QString clean = cellEntry(typed);
    if (clean == typed) return;
    const int caret = static_cast<int>(cellEntry(typed.left(box->cursorPosition())).size());
    box->setText(clean);
    box->setCursorPosition(caret);
}

// The key code the text handlers take for a Qt key (Tab 9, Enter 13, arrows 37 to 40).
int keyCode(int key) {
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter: return 13;
    case Qt::Key_Tab: return 9;
    case Qt::Key_Left: return 37;
    case Qt::Key_Up: return 38;
    case Qt::Key_Right: return 39;
    case Qt::Key_Down: return 40;
    default: return key < 128 ? key : 0;
    }
}
// The character code a key press delivers, or -1 for a key that types nothing
// (arrows, Delete, function keys), which the filter never sees.
int charCode(const QKeyEvent* e) {
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) return 13;
    if (e->key() == Qt::Key_Backspace) return 8;
    const QString t = e->text();
    if (t.isEmpty()) return -1;
    const int c = t.at(0).unicode();
    if (c == 127) return -1;
    return c;
}

// The formula of the Aeq/Ao transform, drawn as a fraction with subscripts.
class FormulaPicture : public QWidget {
public:
    using QWidget::QWidget;
protected:
    // Width of "A" with its subscript, or draws it at (x, base) when p is given.
    static int term(QPainter* p, const QFont& f, const QFont& sub, int x, int base, const QString& s) {
        QFontMetrics fm(f), sm(sub);
        if (p) {
            p->setFont(f);
            p->drawText(x, base, QStringLiteral("A"));
            p->setFont(sub);
            p->drawText(x + fm.horizontalAdvance('A'), base + sm.ascent() / 3, s);
        }
        return fm.horizontalAdvance('A') + sm.horizontalAdvance(s) + 2;
    }
    static int side(QPainter* p, const QFont& f, const QFont& sub, int x, int base, const QString& b) {
        QFontMetrics fm(f);
        const QString minus = QStringLiteral(" \u2212 ");
        int w = term(p, f, sub, x, base, QStringLiteral("eq"));
        if (p) { p->setFont(f); p->drawText(x + w, base, minus); }
        w += fm.horizontalAdvance(minus);
        w += term(p, f, sub, x + w, base, b);
        return w;
    }
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.fillRect(rect(), Qt::white);
        p.setPen(Qt::black);
        p.drawRect(rect().adjusted(0, 0, -1, -1));
        QFont f(QStringLiteral("Times New Roman"));
        f.setPointSizeF(13);
        f.setItalic(true);
        QFont sub = f;
        sub.setPointSizeF(9);
        QFontMetrics fm(f);
        const int wn = side(nullptr, f, sub, 0, 0, QStringLiteral("t"));
        const int wd = side(nullptr, f, sub, 0, 0, QStringLiteral("o"));
        const int w = std::max(wn, wd) + 8;
        const QString ln = QStringLiteral("ln ");
        const int lnw = fm.horizontalAdvance(ln);
        const int x0 = (width() - lnw - w) / 2;
        const int mid = height() / 2;
        p.setFont(f);
        p.drawText(x0, mid + fm.ascent() / 2 - 2, ln);
        const int fx = x0 + lnw;
        side(&p, f, sub, fx + (w - wn) / 2, mid - fm.descent() - 3, QStringLiteral("t"));
        p.drawLine(fx, mid, fx + w, mid);
        side(&p, f, sub, fx + (w - wd) / 2, mid + fm.ascent() + 1, QStringLiteral("o"));
    }
};
} // namespace

// ---------------------------------------------------------------- grid model

QVariant GridModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) return {};
    const int r = index.row(), c = index.column();
    switch (role) {
    case Qt::DisplayRole: return m_data.cell(r, c);
    case Qt::TextAlignmentRole:
        return c == 0 ? QVariant(int(Qt::AlignCenter)) : QVariant(int(Qt::AlignLeft | Qt::AlignVCenter));
    case Qt::BackgroundRole:
        if (c == 0) return QBrush(QColor(192, 192, 192));
        return {};
    case Qt::ForegroundRole: return QBrush(Qt::black);
    case Qt::FontRole: return c == 0 ? QVariant(rowNumberFont) : QVariant();
    default: return {};
    }
}

Qt::ItemFlags GridModel::flags(const QModelIndex& index) const {
    // The row-number column is a fixed header column: it never becomes the current cell.
    if (!index.isValid() || index.column() == 0) return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
}

void GridModel::cellChanged(int row, int col) { emit dataChanged(index(row, col), index(row, col)); }
void GridModel::refresh() { emit dataChanged(index(0, 1), index(kGridRows - 1, 2)); }

// ---------------------------------------------------------------- window

std::function<QString(bool, const QString&)> xyin::fileDialogHook;
std::function<bool()> xyin::printerAvailableHook;

xyin::xyin() {
    setWindowTitle(QStringLiteral("Quindo"));
    QFont f(QStringLiteral("MS Sans Serif"));
    f.setPointSizeF(8.25);
    setFont(f);
    buildMenus();
    // Wide enough that the graph settings stand clear of the Aeq/Ao panel, which is laid
    // over the grid and reaches 5295 twips across.
    setClientSizeTwips(9600, 5460);
    buildControls();
    installEventFilter(this);
}

void xyin::buildMenus() {
    QMenuBar* mb = menuBar();
    auto item = [this](QMenu* m, const QString& name, const QString& caption, void (xyin::*h)(), bool checkable = false) {
        QAction* a = m->addAction(caption);
        a->setObjectName(name);
        a->setCheckable(checkable);
        connect(a, &QAction::triggered, this, [this, h] { (this->*h)(); });
        return a;
    };
    QMenu* file = mb->addMenu(QStringLiteral("&File"));
    newfile = item(file, "newfile", QStringLiteral("New"), &xyin::newfile_Click);
    mnusave = item(file, "mnusave", QStringLiteral("Save File"), &xyin::mnusave_Click);
    mnusavetab = item(file, "mnusavetab", QStringLiteral("Save Tab Delimited"), &xyin::mnusavetab_Click);
    mnuload = item(file, "mnuload", QStringLiteral("Open File"), &xyin::mnuload_Click);
    mnuprint = item(file, "mnuprint", QStringLiteral("Print File"), &xyin::mnuprint_Click);
    file->addSeparator();
    instruct = item(file, "instruct", QStringLiteral("&Instructions"), &xyin::instruct_Click);
    file->addSeparator();
    mnuprintgraph = item(file, "mnuprintgraph", QStringLiteral("Print Graph"), &xyin::mnuprintgraph_Click);
    file->addSeparator();
    mnuabout = item(file, "mnuabout", QStringLiteral("About"), &xyin::mnuabout_Click);
    file->addSeparator();
    mnuquit = item(file, "mnuquit", QStringLiteral("Quit"), &xyin::mnuquit_Click);

    QMenu* edit = mb->addMenu(QStringLiteral("&Edit"));
    mnudelpnt = item(edit, "mnudelpnt", QStringLiteral("Delete Point"), &xyin::mnudelpnt_Click);
    mnuinspnt = item(edit, "mnuinspnt", QStringLiteral("Insert Point"), &xyin::mnuinspnt_Click);

    // The transforms that take no constant: one handler, told the column and the function.
    auto transform = [this](QMenu* m, const char* name, const QString& caption, int col, Outcome (*fn)(Column&, int, int)) {
        QAction* a = m->addAction(caption);
        a->setObjectName(QString::fromLatin1(name));
        connect(a, &QAction::triggered, this, [this, col, fn] { transform_Click(col, fn, true); });
        return a;
    };
    QMenu* xt = mb->addMenu(QStringLiteral("&x-transform"));
    xadd = item(xt, "xadd", QStringLiteral("Add a constant"), &xyin::xadd_Click);
    xmult = item(xt, "xmult", QStringLiteral("Multiply by a constant"), &xyin::xmult_Click);
    xnex = transform(xt, "xnex", QStringLiteral("Natural exponent"), 1, &naturalExponent);
    xnlog = transform(xt, "xnlog", QStringLiteral("Natural log"), 1, &naturalLog);
    mnuexp10x = transform(xt, "mnuexp10x", QStringLiteral("10 ^ x"), 1, &powerOfTen);
    mnulog10x = transform(xt, "mnulog10x", QStringLiteral("Log base 10"), 1, &logBase10);
    xpower = item(xt, "xpower", QStringLiteral("raise to a power"), &xyin::xpower_Click);
    xsort = item(xt, "xsort", QStringLiteral("Sort x-values"), &xyin::xsort_Click);
    switchxy = item(xt, "switchxy", QStringLiteral("Switch x and y"), &xyin::switchxy_Click);

    QMenu* yt = mb->addMenu(QStringLiteral("&y-transform"));
    yadd = item(yt, "yadd", QStringLiteral("Add a constant"), &xyin::yadd_Click);
    ymult = item(yt, "ymult", QStringLiteral("Multiply by a constant"), &xyin::ymult_Click);
    ynex = transform(yt, "ynex", QStringLiteral("Natural exponent"), 2, &naturalExponent);
    ynlog = transform(yt, "ynlog", QStringLiteral("Natural log"), 2, &naturalLog);
    ypluvexfit1 = item(yt, "ypluvexfit1", QStringLiteral("ln(Aeq - At)/(Aeq - Ao)"), &xyin::ypluvexfit1_Click);
    mnuexp10y = transform(yt, "mnuexp10y", QStringLiteral("10 ^ y"), 2, &powerOfTen);
    mnulog10y = transform(yt, "mnulog10y", QStringLiteral("Log base 10"), 2, &logBase10);
    ypower = item(yt, "ypower", QStringLiteral("Raise to power"), &xyin::ypower_Click);
    ysort = item(yt, "ysort", QStringLiteral("Sort y-values"), &xyin::ysort_Click);
    derv = item(yt, "derv", QStringLiteral("Derivative"), &xyin::derv_Click);

    QMenu* po = mb->addMenu(QStringLiteral("&Plot Options"));
    mnugrid = item(po, "mnugrid", QStringLiteral("Grid Lines"), &xyin::mnugrid_Click, true);
    lsq = item(po, "lsq", QStringLiteral("Least Squares Fit"), &xyin::lsq_Click, true);
    lpoints = item(po, "lpoints", QStringLiteral("Connect Points"), &xyin::lpoints_Click, true);
    labpre = item(po, "labpre", QStringLiteral("Set Label Precision"), &xyin::labpre_Click);
    QMenu* shapes = po->addMenu(QStringLiteral("Plot Shape"));
    auto shape = [&](const char* name, const QString& caption, const QString& value) {
        QAction* a = shapes->addAction(caption);
        a->setObjectName(QString::fromLatin1(name));
        a->setCheckable(true);
        connect(a, &QAction::triggered, this, [this, a, value] { shape_Click(a, value); });
        return a;
    };
    circles = shape("circles", QStringLiteral("Circle"), QStringLiteral("circle"));
    xletter = shape("xletter", QStringLiteral("x"), QStringLiteral("x"));
    asterix = shape("asterix", QStringLiteral("asterisk-*"), QStringLiteral("asterix"));
    box = shape("box", QStringLiteral("box"), QStringLiteral("box"));
    pointer = shape("pointer", QStringLiteral("point"), QStringLiteral("points"));
}

void xyin::buildControls() {
    namespace kit = zv::kit;
    QWidget* c = client();
    const QFont normal = font();
    const QFont bold = kit::face(QStringLiteral("MS Sans Serif"), 8.25, true);
    const Qt::Alignment centre = Qt::AlignCenter;

    // The point grid, its editor and its scroll bar on the left.
    kit::label(c, {}, QStringLiteral("x"), 535, 200, 1500, 255, bold, centre);
    kit::label(c, {}, QStringLiteral("y"), 2035, 200, 1500, 255, bold, centre);
    // The grid is styled before it joins the window: the style sheet then fixes the font
    // its cells have always been drawn in.
    Grid1 = new QTableView;
    Grid1->setObjectName(QStringLiteral("Grid1"));
    Grid1->setStyleSheet(QStringLiteral("QTableView { selection-background-color: rgb(0,0,128); gridline-color: rgb(128,128,128); }"));
    kit::place(Grid1, c, 120, 480, 3400, 4845);
    Text1 = kit::textBox(c, QStringLiteral("Text1"), {}, 535, 482, 1500, 285, normal);
    Gscroll = kit::vbar(c, QStringLiteral("Gscroll"), 0, kGridRows - 16, 1, 15, 0, 3535, 480, 255, 4845);

    // Graph settings on the right.
    const double R = 5400, RW = 4080;
    chkplot = kit::check(c, QStringLiteral("chkplot"), QStringLiteral("Show Plot"), R, 120, 1700, 300, normal);
    chkauto = kit::check(c, QStringLiteral("chkauto"), QStringLiteral("Auto Axes"), R + 2040, 120, 1700, 300, normal);
    kit::label(c, {}, QStringLiteral("x-axis label"), R, 540, RW, 240, normal);
    txtplotlabels[0] = kit::textBox(c, QStringLiteral("txtplotlabels0"), {}, R, 780, RW, 330, normal);
    kit::label(c, {}, QStringLiteral("y-axis label"), R, 1185, RW, 240, normal);
    txtplotlabels[1] = kit::textBox(c, QStringLiteral("txtplotlabels1"), {}, R, 1425, RW, 330, normal);
    kit::label(c, {}, QStringLiteral("Title"), R, 1830, RW, 240, normal);
    txtplotlabels[2] = kit::textBox(c, QStringLiteral("txtplotlabels2"), {}, R, 2070, RW, 330, normal);

    // The axis panel: limits and tick spacings, the data's own extremes beside the limits.
    // A plain border, which reads on all four sides (a sunken one's lower and right edges
    // are white on the window's light grey).
    picaxisinfo = kit::box(c, QStringLiteral("picaxisinfo"), R, 2580, RW, 2745, true);
    QWidget* a = picaxisinfo;
    kit::label(a, {}, QStringLiteral("x-min"), 120, 120, 1800, 240, normal);
    txtplotinfo[0] = kit::textBox(a, QStringLiteral("txtplotinfo0"), {}, 120, 375, 1020, 330, normal);
    lblxminval = kit::label(a, QStringLiteral("lblxminval"), QStringLiteral("(x-min)"), 1170, 405, 900, 270, normal);
    kit::label(a, {}, QStringLiteral("x-max"), 2100, 120, 1800, 240, normal);
    txtplotinfo[1] = kit::textBox(a, QStringLiteral("txtplotinfo1"), {}, 2100, 375, 1020, 330, normal);
    lblxmaxval = kit::label(a, QStringLiteral("lblxmaxval"), QStringLiteral("(x-max)"), 3150, 405, 900, 270, normal);
    kit::label(a, {}, QStringLiteral("y-min"), 120, 990, 1800, 240, normal);
    txtplotinfo[2] = kit::textBox(a, QStringLiteral("txtplotinfo2"), {}, 120, 1245, 1020, 330, normal);
    lblyminval = kit::label(a, QStringLiteral("lblyminval"), QStringLiteral("(y-min)"), 1170, 1275, 900, 270, normal);
    kit::label(a, {}, QStringLiteral("y-max"), 2100, 990, 1800, 240, normal);
    txtplotinfo[3] = kit::textBox(a, QStringLiteral("txtplotinfo3"), {}, 2100, 1245, 1020, 330, normal);
    lblymaxval = kit::label(a, QStringLiteral("lblymaxval"), QStringLiteral("(y-max)"), 3150, 1275, 900, 270, normal);
    kit::label(a, {}, QStringLiteral("x-tick space"), 120, 1860, 1800, 240, normal);
    txtplotinfo[4] = kit::textBox(a, QStringLiteral("txtplotinfo4"), {}, 120, 2115, 1020, 330, normal);
    kit::label(a, {}, QStringLiteral("y-tick space"), 2100, 1860, 1800, 240, normal);
    txtplotinfo[5] = kit::textBox(a, QStringLiteral("txtplotinfo5"), {}, 2100, 2115, 1020, 330, normal);

    // Hidden holders of the graph's scale factors.
    xfholder = kit::label(c, QStringLiteral("xfholder"), {}, 0, 0, 15, 15, normal);
    yfholder = kit::label(c, QStringLiteral("yfholder"), {}, 0, 0, 15, 15, normal);

    // The Aeq/Ao panel, laid over the grid.
    fitin = kit::box(c, QStringLiteral("fitin"), 360, 240, 4935, 3135, false);
    QWidget* t = fitin;
    kit::label(t, {}, QStringLiteral("Transform"), 240, 90, 4455, 360, kit::face(QStringLiteral("MS Sans Serif"), 12, true),
               centre);
    auto* image2 = new FormulaPicture(t);
    image2->setObjectName(QStringLiteral("Image2"));
    kit::place(image2, t, 600, 480, 3735, 660);
    kit::label(t, {}, QStringLiteral("Enter Ao:"), 720, 1245, 1200, 285, normal);
    Text2 = kit::textBox(t, QStringLiteral("Text2"), {}, 1980, 1200, 1800, 345, normal);
    kit::label(t, {}, QStringLiteral("Enter Aeq:"), 720, 1740, 1200, 285, normal);
    Text3 = kit::textBox(t, QStringLiteral("Text3"), {}, 1980, 1695, 1800, 345, normal);
    ok = kit::button(t, QStringLiteral("ok"), QStringLiteral("OK"), 960, 2340, 1320, 450, normal);
    cancelme = kit::button(t, QStringLiteral("cancelme"), QStringLiteral("Cancel"), 2640, 2340, 1320, 450, normal);

    // ----- how the controls look and behave -----
    gridModel = new GridModel(data, this);
    Grid1->setModel(gridModel);
    Grid1->horizontalHeader()->hide();
    Grid1->verticalHeader()->hide();
    Grid1->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    Grid1->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    Grid1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Grid1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Grid1->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    Grid1->setSelectionMode(QAbstractItemView::SingleSelection);
    Grid1->setSelectionBehavior(QAbstractItemView::SelectItems);
    Grid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Grid1->setAutoScroll(false);
    Grid1->setTabKeyNavigation(false);
    Grid1->setFrameShape(QFrame::Box);
    Grid1->setLineWidth(1);
    setColumnSizes();
    // The row numbers' column keeps its designed width: its numbers up to 200 are drawn in
    // a narrower cut where they would not stand whole in it.
    const int textMargin = Grid1->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, Grid1) + 1;
    gridModel->rowNumberFont =
        zv::fittingFont(Grid1->font(), QString::number(kGridRows), Grid1->columnWidth(0) - 2 * textMargin - 1);
    Text1->setFrame(false);
    Text1->setContextMenuPolicy(Qt::NoContextMenu);
    Text1->setDragEnabled(false);
    Text1->setAcceptDrops(false);
    Text1->setStyleSheet(QStringLiteral("QLineEdit { background: white; border: 1px solid black; }"));
    chkauto->setChecked(true);  // the design starts with automatic axes
    picaxisinfo->hide();
    xfholder->hide();
    yfholder->hide();
    fitin->setFrameStyle(QFrame::Panel | QFrame::Raised);
    fitin->setLineWidth(2);
    fitin->setAutoFillBackground(true);
    fitin->hide();

    // ----- handlers -----
    Grid1->installEventFilter(this);
    Grid1->viewport()->installEventFilter(this);
    Text1->installEventFilter(this);
    for (QLineEdit* e : txtplotlabels) e->installEventFilter(this);
    for (QLineEdit* e : txtplotinfo) e->installEventFilter(this);
    // textEdited, not textChanged: the text the program puts into the editor when it moves
    // to another cell is that cell's own and needs no storing.
    connect(Text1, &QLineEdit::textEdited, this, [this] { Text1_Change(); });
    for (QLineEdit* e : txtplotlabels) connect(e, &QLineEdit::textEdited, this, [e] { takeOutRefused(e); });
    for (QLineEdit* e : txtplotinfo) connect(e, &QLineEdit::textEdited, this, [e] { takeOutRefused(e); });
    connect(Grid1, &QTableView::pressed, this, [this] { Grid1_MouseDown(); });
    connect(Grid1, &QTableView::clicked, this, [this] { Grid1_Click(); });
    connect(Grid1->selectionModel(), &QItemSelectionModel::currentChanged, this, [this] { Grid1_RowColChange(); });
    connect(Gscroll, &zv::ScrollBar::change, this, [this](int) { Gscroll_Change(); });
    connect(Gscroll, &zv::ScrollBar::scroll, this, [this](int) { Gscroll_Scroll(); });
    connect(chkplot, &zv::CheckBox::click, this, [this](int) { chkplot_Click(); });
    connect(chkauto, &zv::CheckBox::click, this, [this](int) { chkauto_Click(); });
    connect(ok, &QPushButton::clicked, this, [this] { ok_Click(); });
    connect(cancelme, &QPushButton::clicked, this, [this] { cancelme_Click(); });
}

void xyin::setColumnSizes() {
    zv::kit::place(Grid1, client(), 120, 480, 3400, 4845);
    Grid1->setColumnWidth(0, zv::twipsToPx(400));
    Grid1->setColumnWidth(1, zv::twipsToPx(1500));
    Grid1->setColumnWidth(2, zv::twipsToPx(1500));
    // A row is rowHeight high plus its grid line, so that the editor's rows match.
    Grid1->verticalHeader()->setMinimumSectionSize(1);
    Grid1->verticalHeader()->setDefaultSectionSize(zv::twipsToPx(rowHeight + 15));
}

void xyin::Form_Load() {
    zv::kit::place(Text1, client(), 535, 482, 1500, 285);
    setCurrentCell(0, 1);
    chkplot->setEnabled(false);
    lsq->setChecked(false);
    lpoints->setChecked(false);
    xLabelPrecision = yLabelPrecision = -1;
    xPrecisionChosen = yPrecisionChosen = false;
    markerShape = QStringLiteral("circle");
    circles->setChecked(true);
    plotShown = false;
    rowHeight = 285;
    setColumnSizes();
    editCol = 1;
    editRow = 0;
    show();
    setTopRow(0);
    placeEditor();
    Text1->raise();
    Text1->setFocus();
    activateWindow();
    markSaved();   // an empty grid: nothing to lose yet
}

void xyin::Form_Unload(bool& cancel) {
    // Typed data is not lost without a word: the student may save it, or stay.
    if (!saveChangesFirst()) {
        cancel = true;
        return;
    }
    plotform::unloadIfLoaded();
    aboutplot::unloadIfLoaded();
}

void xyin::mnuquit_Click() {
    if (!unload()) return;
    plotform::unloadIfLoaded();
    zv::quitProgram();
}

// ---------------------------------------------------------------- cells

int xyin::currentRow() const {
    QModelIndex i = Grid1->currentIndex();
    return i.isValid() ? i.row() : 0;
}

int xyin::currentCol() const {
    QModelIndex i = Grid1->currentIndex();
    return i.isValid() ? i.column() : 1;
}

void xyin::setCurrentCell(int row, int col) {
    row = std::clamp(row, 0, kGridRows - 1);
    col = std::clamp(col, 1, 2);
    Grid1->selectionModel()->setCurrentIndex(gridModel->index(row, col), QItemSelectionModel::ClearAndSelect);
}

void xyin::setCellText(int row, int col, const QString& typed) {
    // A character no file holds, typed or pasted, never reaches a cell, nor so a saved file.
    const QString text = cellEntry(typed);
    if (data.cell(row, col) == text) return;
    data.setCell(row, col, text);
    gridModel->cellChanged(row, col);
}

void xyin::setTopRow(int t) {
    m_topRow = std::clamp(t, 0, kGridRows - 16);
    Grid1->verticalScrollBar()->setValue(m_topRow);
}

void xyin::placeEditor() {
    const int r = currentRow(), t = m_topRow, c = currentCol();
    if (c == 1) m_editorLeft = 535;
    else if (c == 2) m_editorLeft = 2035;
    m_editorTop = static_cast<int16_t>(300 * (r - t) + (481 - t) + r + 1);
    zv::kit::place(Text1, client(), m_editorLeft, m_editorTop, 1500, 285);
    Text1->raise();
    // The Aeq/Ao panel, while it is up, stays over the grid and its editor alike.
    if (fitin->isVisible()) fitin->raise();
}

void xyin::refreshEditor() { Text1->setText(data.cell(currentRow(), currentCol())); }

void xyin::selectEditorText() {
    Text1->setText(data.cell(currentRow(), currentCol()));
    Text1->setSelection(0, Text1->text().size());
}

void xyin::gridToArrays() {
    selectCurrentCell();
    data.gridToArrays();
    showExtremesOf(data);  // the arrays just read are the grid as it stands
}

void xyin::arraysToGrid() {
    data.arraysToGrid();
    gridChanged();
    showExtremes();
}

void xyin::showExtremes() {
    // Read from the grid as it stands, whatever the arrays last held: a typed change, an
    // Open or New show in them at once, and no extreme of data gone stays behind.
    PlotData read = data;
    read.gridToArrays();
    showExtremesOf(read);
}

void xyin::showExtremesOf(const PlotData& read) {
    std::array<QString, 4> t = {QStringLiteral("(x-min)"), QStringLiteral("(x-max)"), QStringLiteral("(y-min)"),
                                QStringLiteral("(y-max)")};
    if (read.pointCount > 0) t = extremeTexts(dataExtremes(read.xData, read.yData, read.pointCount));
    const std::array<zv::Label*, 4> labels = {lblxminval, lblxmaxval, lblyminval, lblymaxval};
    for (int i = 0; i < 4; ++i) {
        // A value of seven digits with its exponent is wider than its label even in the
        // narrowest cut: it is drawn a little smaller, whole.
        zv::Label* l = labels[i];
        QFont f = font();
        l->setFont(f);
        l->setCaption(t[i]);
        for (int k = 0; k < 20; ++k) {
            const std::vector<zv::DrawnText> drawn = zv::labelTexts(l);
            if (drawn.empty() || zv::widestLine(drawn.front().font, t[i]) <= drawn.front().room.width()) break;
            f.setPointSizeF(f.pointSizeF() * 0.95);
            l->setFont(f);
        }
    }
}

void xyin::gridChanged() {
    gridModel->refresh();
    Grid1->selectionModel()->select(Grid1->currentIndex(), QItemSelectionModel::ClearAndSelect);
    refreshEditor();
}

void xyin::selectCurrentCell() {
    const int r = currentRow();
    Grid1->selectionModel()->select(gridModel->index(editRow, std::clamp(editCol, 1, 2)),
                                    QItemSelectionModel::ClearAndSelect);
    Grid1->selectionModel()->select(Grid1->currentIndex(), QItemSelectionModel::ClearAndSelect);
    if (moveDirection == 2 && r - 15 > m_topRow) setTopRow(m_topRow + 1);
}

int xyin::filterKey(int key) { return keys.filter(key); }

// ---------------------------------------------------------------- grid handlers

void xyin::Grid1_MouseDown() {
    placeEditor();
    Text1->show();
    selectEditorText();
}

void xyin::Grid1_MouseUp() { setColumnSizes(); }

void xyin::Grid1_Click() {
    placeEditor();
    keys.reset();
}

void xyin::Grid1_GotFocus() {
    if (Text1->isEnabled()) {
        Text1->show();
        Text1->setFocus();
    }
}

void xyin::Grid1_RowColChange() {
    Grid1->selectionModel()->select(Grid1->currentIndex(), QItemSelectionModel::ClearAndSelect);
}

// ---------------------------------------------------------------- editor handlers

void xyin::Text1_GotFocus() { keys.reset(); }

void xyin::Text1_KeyPress(int& KeyAscii) { KeyAscii = filterKey(KeyAscii); }

void xyin::Text1_KeyUp(int KeyCode, int Shift) {
    setCellText(currentRow(), currentCol(), Text1->text());
    enum { None, Up, Down, Right, Left } move = None;
    if (KeyCode == 13 && Shift == 0) move = Down;
    else if (KeyCode == 13 && Shift == 1) move = currentCol() == 1 ? Right : Left;
    else if (KeyCode == 38) move = Up;
    else if (KeyCode == 40) move = Down;
    editCol = currentCol();
    editRow = currentRow();
    switch (move) {
    case Up: moveDirection = 1; moveCellUp(); break;
    case Down: moveDirection = 2; moveCellDown(); break;
    case Right: moveCellRight(); break;
    case Left: moveCellLeft(); break;
    case None: break;
    }
    showPlotCheck();
}

// Typing, a paste by the keys or by the mouse's middle button, a deletion, a digit taken back:
// the cell takes the text at once, so that no command (Save File, Quit, the question
// whether to save) ever reads a grid behind the editor. A key release stores it as well,
// before it moves the editor; a paste by the mouse has no key release at all.
void xyin::Text1_Change() {
    // The editor shows what its cell takes.
    takeOutRefused(Text1);
    setCellText(currentRow(), currentCol(), Text1->text());
    showPlotCheck();
}

// Tab moves on through the cells as a student reads them, x then y, row after row; Shift+Tab
// moves back. The grid keeps the focus.
void xyin::Text1_Tab(bool back) {
    setCellText(currentRow(), currentCol(), Text1->text());
    editCol = currentCol();
    editRow = currentRow();
    if (!back && editCol == 1) {
        moveCellRight();
    } else if (!back && editRow < kGridRows - 1) {
        moveDirection = 2;
        moveCellLeft();
        moveCellDown();
    } else if (back && editCol == 2) {
        moveCellLeft();
    } else if (back && editRow > 0) {
        moveDirection = 1;
        moveCellRight();
        moveCellUp();
    }
    editCol = currentCol();
    editRow = currentRow();
    showPlotCheck();
}

void xyin::showPlotCheck() {
    if (!data.cell(m_topRow, 1).isEmpty() && !data.cell(m_topRow, 2).isEmpty()) chkplot->setEnabled(true);
}

void xyin::afterMove() {
    selectEditorText();
    keys.reset();
}

void xyin::moveCellDown() {
    const int r = currentRow();
    if (r < kGridRows - 1) {
        setCurrentCell(r + 1, currentCol());
        if (r + 1 > m_topRow + 15) setTopRow(m_topRow + 1);
        placeEditor();
    }
    afterMove();
}

void xyin::moveCellUp() {
    const int r = currentRow();
    if (r >= 1) {
        setCurrentCell(r - 1, currentCol());
        if (r - 1 < m_topRow) setTopRow(m_topRow - 1);
        placeEditor();
    }
    afterMove();
}

void xyin::moveCellRight() {
    if (currentCol() != 1) return;
    setCurrentCell(currentRow(), 2);
    placeEditor();
    afterMove();
}

void xyin::moveCellLeft() {
    if (currentCol() != 2) return;
    setCurrentCell(currentRow(), 1);
    placeEditor();
    afterMove();
}

void xyin::Gscroll_Change() {
    setTopRow(Gscroll->value());
    // The editor stays with its cell: hidden while that row is out of view, and shown
    // over it again when it comes back.
    const int r = currentRow();
    if (r > m_topRow + 15 || r < m_topRow) {
        Text1->hide();
    } else {
        placeEditor();
        Text1->show();
    }
}

void xyin::Gscroll_Scroll() { Gscroll_Change(); }

// ---------------------------------------------------------------- commands

void xyin::clearAllCells() {
    Text1->clear();
    data.clearCells();
    gridModel->refresh();
}

void xyin::disableShowPlot() {
    chkplot->setEnabled(false);
    chkplot->setValue(0);
}

void xyin::newfile_Click() {
    if (!saveChangesFirst()) return;
    // Back to the first row in view, so that the editor stands over row 1.
    Gscroll->setValue(0);
    setTopRow(0);
    setCurrentCell(0, 1);
    Grid1_Click();
    disableShowPlot();
    xLabelPrecision = yLabelPrecision = -1;
    xPrecisionChosen = yPrecisionChosen = false;
    clearAllCells();
    for (QLineEdit* e : txtplotinfo) e->clear();
    for (QLineEdit* e : txtplotlabels) e->clear();
    data.pointCount = 0;
    // Nothing of the old data stays in sight: its extremes, and the coordinates last read
    // off its graph, which shows them again when it is next drawn.
    showExtremes();
    if (plotform* g = plotform::existing()) g->clearReadout();
    m_drawn.clear();
    fileEncoding = FileEncoding{};
    dataFileName.clear();
    markSaved();
    Text1->show();
    Text1->setFocus();
}

void xyin::mnudelpnt_Click() {
    editRow = currentRow();
    editCol = currentCol();
    gridToArrays();
    const bool onlyPoint = editRow == 0 && data.pointCount <= 1 && data.othersEmpty(0);
    if (zv::showMessage(QStringLiteral("Delete point?"), zv::MessageButtons::OkCancel, zv::MessageIcon::None, kQuindoTitle) ==
        zv::MessageAnswer::Cancel)
        return;
    if (onlyPoint) {
        setCurrentCell(0, 1);
        Grid1_Click();
        disableShowPlot();
        clearAllCells();
        data.pointCount = 0;
        showExtremes();
    } else {
        zv::BusyCursor busy;
        data.deleteRow(editRow);
        gridChanged();
        if (data.pointCount == 0) disableShowPlot();
    }
    Text1->setFocus();
}

void xyin::mnuinspnt_Click() {
    editRow = currentRow();
    editCol = currentCol();
    gridToArrays();
    if (data.pointCount >= kMaxPoints) {
        zv::showMessage(QStringLiteral("The grid is full: Quindo holds at most 200 points. Delete a point first."),
                   zv::MessageButtons::Ok, zv::MessageIcon::Warning, kQuindoTitle);
        return;
    }
    if (zv::showMessage(QStringLiteral("Insert point?"), zv::MessageButtons::OkCancel, zv::MessageIcon::None, kQuindoTitle) ==
        zv::MessageAnswer::Cancel)
        return;
    data.insertRow(editRow);
    gridChanged();
    Text1->clear();
    setCurrentCell(editRow, 1);
    placeEditor();
    Text1->setFocus();
}

void xyin::reminder() {
    zv::showMessage(QStringLiteral("Check axis labels"), zv::MessageButtons::Ok, zv::MessageIcon::None, kQuindoTitle);
}

void xyin::instruct_Click() {
    Instructions* w = Instructions::show();
    if (w) w->Label1->setText(QStringLiteral("Quindo"));
}

void xyin::mnuabout_Click() { aboutplot::show(); }

// ---------------------------------------------------------------- events

bool xyin::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (watched == this) {
        if (type == QEvent::WindowDeactivate && !m_deactivatePending) {
            m_deactivatePending = true;
            QTimer::singleShot(0, this, [this] {
                m_deactivatePending = false;
                // Only another Quindo window taking over counts; a message box does not.
                auto* other = qobject_cast<zv::Form*>(QApplication::activeWindow());
                if (other && other != this) Form_Deactivate();
            });
        }
        return false;
    }
    if (watched == Text1) {
        if (type == QEvent::FocusIn) {
            Text1_GotFocus();
        } else if (type == QEvent::KeyPress) {
            auto* ke = static_cast<QKeyEvent*>(event);
            if (ke->key() == Qt::Key_Tab || ke->key() == Qt::Key_Backtab) {
                Text1_Tab(ke->key() == Qt::Key_Backtab || (ke->modifiers() & Qt::ShiftModifier));
                return true;
            }
            int code = charCode(ke);
            if (code < 0) return false;
            Text1_KeyPress(code);
            return code == 0;
        } else if (type == QEvent::KeyRelease) {
            auto* ke = static_cast<QKeyEvent*>(event);
            if (ke->isAutoRepeat()) return false;
            Text1_KeyUp(keyCode(ke->key()), zv::shiftState(ke->modifiers()));
        }
        return false;
    }
    if (watched == Grid1) {
        if (type == QEvent::FocusIn) Grid1_GotFocus();
        return false;
    }
    if (watched == Grid1->viewport()) {
        if (type == QEvent::MouseButtonRelease) {
            QTimer::singleShot(0, this, [this] { Grid1_MouseUp(); });
        } else if (type == QEvent::Wheel) {
            auto* we = static_cast<QWheelEvent*>(event);
            const int steps = we->angleDelta().y() / 40;
            Gscroll->setValue(std::clamp(Gscroll->value() - steps, 0, kGridRows - 16));
            return true;
        }
        return false;
    }
    for (int i = 0; i < 6; ++i) {
        if (watched != txtplotinfo[i]) continue;
        if (type == QEvent::FocusIn) {
            txtplotinfo_GotFocus(i);
        } else if (type == QEvent::KeyPress) {
            auto* ke = static_cast<QKeyEvent*>(event);
            const int key = keyCode(ke->key());
            if (key == 9 || key == 13) {
                txtplotinfo_KeyDown(i, key, zv::shiftState(ke->modifiers()));
                return true;
            }
            int code = charCode(ke);
            if (code < 0) return false;
            txtplotinfo_KeyPress(i, code);
            return code == 0;
        }
        return false;
    }
    for (int i = 0; i < 3; ++i) {
        if (watched != txtplotlabels[i]) continue;
        if (type == QEvent::KeyPress) {
            auto* ke = static_cast<QKeyEvent*>(event);
            int code = charCode(ke);
            if (code == 13) {
                txtplotlabels_KeyPress(i, code);
                return true;
            }
        }
        return false;
    }
    return zv::Form::eventFilter(watched, event);
}

// ---------------------------------------------------------------- start

xyin* Main() {
    xyin* w = xyin::load();
    if (w) {
        w->show();
        w->raise();
    }
    return w;
}

} // namespace quindo

#include "moc_xyin.cpp"
