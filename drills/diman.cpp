#include "drills/diman.h"
#include "core/formulatext.h"
#include "drills/model/dimanmodel.h"
#include "platform/messages.h"
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>

namespace zv::drills {

using namespace kit;

namespace {
constexpr double kPictureWidth = 1680, kPictureHeight = 900;  // twips
constexpr double kSlotStep = 2040;

// A factor's texts in the shared formula markup: "_2" makes a subscript, "^3" a superscript.
zv::FormulaStyle factorStyle(double px) {
    zv::FormulaStyle s;
    s.line = face(QStringLiteral("MS Sans Serif"), 9);
    s.line.setPixelSize(int(px));
    s.lowered = face(QStringLiteral("MS Sans Serif"), 9);
    s.lowered.setPixelSize(int(px * 0.7));
    s.raised = s.lowered;
    s.drop = px * 0.3;
    s.rise = px * 0.4;
    return s;
}

double runsWidth(const QString& m, double px) { return zv::formulaWidth(zv::parseFormulaMarkup(m), factorStyle(px)); }

void drawRuns(QPainter& p, const QString& m, double centreX, double baseline, double px) {
    const auto runs = zv::parseFormulaMarkup(m);
    const zv::FormulaStyle style = factorStyle(px);
    zv::drawFormula(p, runs, style, QPointF(centreX - zv::formulaWidth(runs, style) / 2, baseline));
}
} // namespace

QImage factorPicture(int k, int w, int h) {
    const Factor* f = factor(k);
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(Qt::white);
    if (!f) return img;
    QPainter p(&img);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setPen(Qt::black);
    const QString top = QString::fromUtf8(f->top), bottom = QString::fromUtf8(f->bottom);
    double px = 13;
    while ((runsWidth(top, px) > w - 4 || runsWidth(bottom, px) > w - 4) && px > 7) px -= 0.5;
    if (bottom.isEmpty()) {
        drawRuns(p, top, w / 2.0, h / 2.0 + px * 0.35, px);
    } else {
        drawRuns(p, top, w / 2.0, h / 2.0 - px * 0.45, px);
        const double len = std::max(runsWidth(top, px), runsWidth(bottom, px)) + 6;
        p.drawLine(QPointF((w - len) / 2, h / 2.0), QPointF((w + len) / 2, h / 2.0));
        drawRuns(p, bottom, w / 2.0, h / 2.0 + px * 1.15, px);
    }
    return img;
}

quiz::quiz() {
    setWindowTitle(QStringLiteral("Quiz"));
    setClientSizeTwips(5400, 2760);
    QWidget* c = client();
    Question = label(c, QStringLiteral("Question"), QStringLiteral("Select a Quiz from the Quiz Menu."), 240, 240, 4920, 975,
                     face(QStringLiteral("MS Sans Serif"), 9.75, true));
    Question->setWordWrap(true);
    Label3 = label(c, QStringLiteral("Label3"),
                   QStringLiteral("Solve the problem on the Dimensional Analysis window.  Clicking on the Dimensional "
                                  "Analysis window will make the quiz window disappear. "),
                   240, 1320, 4920, 735);
    Label3->setWordWrap(true);
    GradeAns = label(c, QStringLiteral("GradeAns"), QString(), 240, 2160, 4920, 375);
}

diman::diman() {
    setWindowTitle(QStringLiteral("Dimensional Analysis"));
    setClientSizeTwips(10860, 7320);
    QWidget* c = client();
    const int pw = twipsToPx(kPictureWidth), ph = twipsToPx(kPictureHeight);
    Label3 = label(c, QStringLiteral("Label3"), QStringLiteral("Calculate the answer by clicking on the conversion factors below."),
                   240, 60, 9000, 285, face(QStringLiteral("MS Sans Serif"), 9.75, true));
    // The chain: slots 1 to 5 in the first row; the repeat of slot 5 opens the second row.
    Operation[0] = pictureBox(c, QStringLiteral("Operation0"), 0, 0, kPictureWidth, kPictureHeight);
    for (int i = 1; i <= 9; ++i) {
        const double left = 360 + kSlotStep * (i <= 5 ? i - 1 : i - 5), top = i <= 5 ? 420 : 1440;
        Operation[i] = pictureBox(c, QStringLiteral("Operation%1").arg(i), left, top, kPictureWidth, kPictureHeight);
        if (i >= 2)
            Multsign[i] = label(c, QStringLiteral("Multsign%1").arg(i), QStringLiteral("X"), left - 330, top + 300, 300, 300,
                                face(QStringLiteral("MS Sans Serif"), 12, true), Qt::AlignCenter);
    }
    OperationDup1 = pictureBox(c, QStringLiteral("OperationDup1"), 360, 1440, kPictureWidth, kPictureHeight);
    // White tiles: a sunken edge's light half would vanish on them.
    for (PictureBox* b : Operation) frameWholeOnWhite(b);
    frameWholeOnWhite(OperationDup1);
    Directions = label(c, QStringLiteral("Directions"), QStringLiteral("Cancel a conversion by clicking on the factor above."),
                       240, 2400, 6000, 285);
    Warning = label(c, QStringLiteral("Warning"), QStringLiteral("You will need to cancel some factors first to add more."),
                    240, 2670, 6000, 285);
    setTextColor(Warning, QColor(200, 0, 0));  // pure red reads at only 3.5:1 on the window
    Frame2 = frame(c, QStringLiteral("Frame2"), QStringLiteral("Your Answer"), 240, 3000, 6000, 1215);
    answer = label(Frame2, QStringLiteral("answer"), QStringLiteral("0"), 240, 420, 600, 375,
                   face(QStringLiteral("MS Sans Serif"), 12, true));
    answer->setAutoSize(true);
    toplabel = label(Frame2, QStringLiteral("toplabel"), QString(), 1200, 240, 3000, 285);
    botlabel = label(Frame2, QStringLiteral("botlabel"), QString(), 1200, 660, 3000, 285);
    normlabel = label(Frame2, QStringLiteral("normlabel"), QString(), 1200, 450, 3000, 285);
    Line1 = line(Frame2, QStringLiteral("Line1"), 1200, 570, 1700, 570);
    auto* f1 = frame(c, QStringLiteral("Frame1"), QStringLiteral("Conversion Types"), 6480, 3000, 3840, 1215);
    OptLengthMass = option(f1, QStringLiteral("OptLengthMass"), QStringLiteral("Length and Mass"), 120, 300, 3600, 285);
    OptMolarityMW = option(f1, QStringLiteral("OptMolarityMW"), QStringLiteral("Molarity and Molecular Weight"), 120, 600, 3600, 285);
    OptDensityVolume = option(f1, QStringLiteral("OptDensityVolume"), QStringLiteral("Density and Volume"), 120, 900, 3600, 285);
    // The palette: each factor above its inverse, pairs from left to right; the three
    // groups share the area. Starting quantities are never shown in it.
    for (const Factor& f : factors()) {
        const int k = f.index;
        const int pair = k <= 12 ? (k - 1) / 2 : k <= 27 ? (k - 20) / 2 : k <= 47 ? (k - 40) / 2 : 0;
        const bool inverse = k <= 12 ? (k % 2 == 0) : (k % 2 == 1);
        PictureBox* b = pictureBox(c, QStringLiteral("Conversion%1").arg(k), 240 + 1740 * pair, inverse ? 5460 : 4440,
                                   kPictureWidth, kPictureHeight);
        b->setPicture(factorPicture(k, pw, ph));
        frameWholeOnWhite(b);
        b->setCursor(Qt::PointingHandCursor);
        b->setVisible(false);
        Conversion[k] = b;
        if (k < 60) connect(b, &PictureBox::clicked, this, [this, k] { Conversion_Click(k); });
    }
    ComQuizWin = button(c, QStringLiteral("ComQuizWin"), QStringLiteral("Show Quiz Window"), 8340, 6600, 2280, 435);

    OptLengthMass->setChecked(true);
    for (int i = 1; i <= 9; ++i) connect(Operation[i], &PictureBox::clicked, this, [this, i] { Operation_Click(i); });
    connect(OperationDup1, &PictureBox::clicked, this, &diman::OperationDup1_Click);
    connect(OptLengthMass, &OptionButton::click, this, &diman::OptLengthMass_Click);
    connect(OptMolarityMW, &OptionButton::click, this, &diman::OptMolarityMW_Click);
    connect(OptDensityVolume, &OptionButton::click, this, &diman::OptDensityVolume_Click);
    connect(ComQuizWin, &QPushButton::clicked, this, &diman::ComQuizWin_Click);

    tools = addTools(QStringLiteral("ZVinst\\dimanal.txt"), QStringLiteral("Dimensional Analysis"));
    Quizes = menuBar()->addMenu(QStringLiteral("Quizzes"));
    Quizes->setObjectName(QStringLiteral("Quizes"));
    connect(Quizes, &QMenu::aboutToShow, this, &diman::Quizes_Click);
    struct Item { const char* menu; const char* menuName; const char* caption; const char* name; const char* question; int start; };
    static const Item items[] = {
        {"Length", "Length", "Example 1", "Quiz_Example1", "How many nm are in 5 km?", 65},
        {"Length", "Length", "Example 2", "Quiz_Example2", "How many km are in 35 mm?", 66},
        {"Mass", "Mass", "Example 1", "Quiz_mass1", "If you have 5 kg of lead, how many g of lead do you have?", 68},
        {"Mass", "Mass", "Example 2", "Quiz_mass2",
         "Assuming a small piece of metal has a mass of 7 mg, then what is the mass, in kg, of the metal?", 69},
        {"Density", "q_density", "Example 1", "Quiz_Density_Platinum",
         "Find the mass (kg) of a piece of platinum, with a volume of 0.090 L.", 60},
        {"Density", "q_density", "Example 2", "Quiz_Density_Platinum2", "Find the volume in mL that 900 mg of Platinum occupies.", 64},
        {"Concentration", "Q_Conc", "Example 1", "Quiz_Conc_NickelChloride",
         "If you have 200 mL of 0.246 M Nickel(II) Chloride, how many moles of Nickel(II) Chloride do you have?", 61},
        {"Concentration", "Q_Conc", "Example 2", "Quiz_Conc_NickelChloride2",
         "If you have 5 kg of NiCl2, how many moles of the compound do you have?", 63},
        {"Concentration", "Q_Conc", "Example 3", "Quiz_Conc_CalciumCarbonate",
         "How many grams of Calcium Chloride would you add to make a 500 cm^3 solution with a concentration of 0.385 M?", 62},
        {"Concentration", "Q_Conc", "Example 4", "Quiz_Conc_CalciumCarbonate2",
         "If you have 34 kg of CaCl2, what solution volume in L would you make to create a 0.385 M solution?", 67},
    };
    std::map<QString, QMenu*> submenus;
    for (const Item& it : items) {
        QMenu*& m = submenus[QString::fromLatin1(it.menuName)];
        if (!m) {
            m = Quizes->addMenu(QString::fromLatin1(it.menu));
            m->setObjectName(QString::fromLatin1(it.menuName));
        }
        QAction* a = m->addAction(QString::fromLatin1(it.caption));
        a->setObjectName(QString::fromLatin1(it.name));
        const QString q = QString::fromLatin1(it.question);
        const int start = it.start;
        connect(a, &QAction::triggered, this, [this, q, start] { quizItem_Click(q, start); });
    }
    QMenu* help = menuBar()->addMenu(QStringLiteral("Help"));
    help->setObjectName(QStringLiteral("Help"));
    QAction* about = help->addAction(QStringLiteral("About"));
    about->setObjectName(QStringLiteral("About"));
    connect(about, &QAction::triggered, this, &diman::About_Click);
}

void diman::Form_Load() {
    Operation[0]->setVisible(false);
    for (int i = 2; i <= 9; ++i) Multsign[i]->setVisible(false);
    ClearIt();
    OptLengthMass_Click();
    Line1->setVisible(false);
}

void diman::showGroup(int first, int last) {
    for (auto& [k, b] : Conversion) b->setVisible(k >= first && k <= last);
}
void diman::OptLengthMass_Click() { if (OptLengthMass->isChecked()) showGroup(1, 12); }
void diman::OptMolarityMW_Click() { if (OptMolarityMW->isChecked()) showGroup(20, 27); }
void diman::OptDensityVolume_Click() { if (OptDensityVolume->isChecked()) showGroup(40, 47); }

void diman::Conversion_Click(int k) {
    Directions->setVisible(true);
    switch (chain.append(k)) {
    case FactorChain::Append::Full:
        Warning->setVisible(true);
        return;
    case FactorChain::Append::OutOfRange:
        showMessage(QStringLiteral("That factor would take the answer beyond the numbers this window can hold. "
                              "Cancel a factor first."),
               MessageButtons::Ok, MessageIcon::Warning);
        return;
    case FactorChain::Append::Added: break;
    }
    showChain();
    calc();
}

void diman::showChain() {
    const int n = chain.size();
    for (int i = 1; i <= 9; ++i) {
        const auto it = Conversion.find(chain.at(i));
        Operation[i]->setPicture(i <= n && it != Conversion.end() ? it->second->picture() : Operation[0]->picture());
        Operation[i]->setVisible(i <= n);
        if (i >= 2) Multsign[i]->setVisible(i <= n);
    }
    OperationDup1->setPicture(n > 5 ? Operation[5]->picture() : Operation[0]->picture());
    OperationDup1->setVisible(n > 5);
}

void diman::removeSlot(int j) {
    chain.remove(j);
    if (chain.empty()) Directions->setVisible(false);
    showChain();
    calc();
}

void diman::Operation_Click(int j) {
    if (j < 1 || j > chain.size()) return;
    Warning->setVisible(false);
    if (j == 1) {
        answer->setCaption(QStringLiteral("0"));
        Line1->setVisible(false);
    }
    removeSlot(j);
}

void diman::OperationDup1_Click() {
    if (chain.size() < 6) return;
    removeSlot(5);
}

void diman::calc() {
    if (!chain.empty()) {
        answer->setCaption(chain.result().answer);
        answer->adjustSize();
    }
    Report();
}

void diman::Report() {
    // The units a blank after the number, in the number's face ("5 kg", not "5kg").
    const int blank = QFontMetrics(answer->font()).horizontalAdvance(QLatin1Char(' '));
    const double x = leftTwipsOf(answer) + pxToTwips(answer->width() + blank);
    toplabel->setCaption(QString());
    botlabel->setCaption(QString());
    normlabel->setCaption(QString());
    toplabel->setVisible(true);
    botlabel->setVisible(true);
    normlabel->setVisible(false);
    if (chain.empty()) return;
    const ChainResult& r = chain.result();
    if (!r.top.isEmpty()) moveToTwips(toplabel, x, topTwipsOf(toplabel));
    if (!r.bottom.isEmpty()) moveToTwips(botlabel, x, topTwipsOf(botlabel));
    toplabel->setCaption(r.top);
    botlabel->setCaption(r.bottom);
    if (r.bottom.isEmpty()) {
        Line1->setVisible(false);
        moveToTwips(normlabel, x, topTwipsOf(normlabel));
        normlabel->setCaption(r.top);
        normlabel->setVisible(true);
        toplabel->setVisible(false);
        botlabel->setVisible(false);
    } else {
        const int L = std::max(r.top.size(), r.bottom.size());
        Line1->setVisible(true);
        Line1->setEnds(x, 570, x + 100.0 * L, 570);
    }
}

void diman::ClearIt() {
    Warning->setVisible(false);
    Directions->setVisible(false);
    OperationDup1->setVisible(false);
    for (int i = 1; i <= 9; ++i) Operation[i]->setVisible(false);
    for (int i = 2; i <= 9; ++i) Multsign[i]->setVisible(false);
}

// Opening the menu only offers the problems; the chain changes when one is chosen.
void diman::Quizes_Click() {}

void diman::quizItem_Click(const QString& question, int start) {
    quiz* q = quiz::load();
    if (!q) return;
    q->Question->setCaption(question);
    ClearIt();
    quizStart = float(start);
    quizmech();
}

void diman::quizmech() {
    auto* q = static_cast<quiz*>(openQuiz());
    chain.startWith(int(quizStart));
    showChain();
    calc();
    if (q) q->GradeAns->setCaption(QString());
}

void diman::ComQuizWin_Click() { openQuiz(); }

// The quiz and the credits stand beside this window, which stays usable, and close with it
// (the topic-window base closes what it opened).
Form* diman::openQuiz() { return shell::openBeside(this, [] { return quiz::show(); }); }

void diman::About_Click() { shell::openBeside(this, QStringLiteral("aboutzv")); }

} // namespace zv::drills

#include "moc_diman.cpp"
