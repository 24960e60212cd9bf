#include "reactions/netionic/model/netionmodel.h"

namespace zv::reactions {

const QString NetIonDrill::kBreakUp = QStringLiteral("Break up reaction into ions.");
const QString NetIonDrill::kIncorrect = QStringLiteral("Incorrect, please try again.");
const QString NetIonDrill::kSelect = QStringLiteral("Please select an equation from the menu.");
const QString NetIonDrill::kAllBroken = QStringLiteral("All compounds broken up, please select ions to eliminate.");
const QString NetIonDrill::kCorrect = QStringLiteral("Correct.  Please select another equation from the menu.");

namespace {
// 1: 2AgNO3 + CaCl2 -> 2AgCl(s) + Ca(NO3)2
// 2: BaCl2 + Na2SO4 -> BaSO4(s) + 2NaCl
// 3: Pb(NO3)2 + 2NaCl -> PbCl2(s) + 2NaNO3
constexpr int kKey[3][4] = {{4, 3, 0, 3}, {3, 3, 0, 4}, {3, 4, 0, 4}};
constexpr int kPlusOf[8] = {0, 1, 2, 2, 3, -1, 3, 4};
bool validEquation(int n) { return n >= 1 && n <= NetIonDrill::kEquations; }
} // namespace

int NetIonDrill::ionsProduced(int equation, int compound) {
    if (!validEquation(equation) || compound < 1 || compound > kCompounds) return -1;
    return kKey[equation - 1][compound - 1];
}

int NetIonDrill::plusSignOf(int ionBox) { return ionBox >= 0 && ionBox < kIonBoxes ? kPlusOf[ionBox] : -1; }

QString NetIonDrill::equationPicture(int n) { return QStringLiteral("ZVpicts\\ion%1.bmp").arg(n); }
QString NetIonDrill::questionPicture(int n, int k) { return QStringLiteral("ZVpicts\\comp%1%2.bmp").arg(n).arg(k); }
QString NetIonDrill::netPicture(int n) { return QStringLiteral("ZVpicts\\netion%1.bmp").arg(n); }

QString NetIonDrill::ionPicture(int n, int box) {
    if (!validEquation(n)) return {};
    // The spectator pictures are shared: compound 4's ions are drawn once, as compound 2's
    // cation and compound 1's anion, and the same anion pictures serve several equations.
    static const char* const kNames[3][8] = {
        {"1_1a", "1_1b", "1_2a", "1_2b", "prod1", "", "1_2a", "1_1b"},
        {"2_1a", "1_2b", "2_2a", "2_2b", "prod2", "", "2_2a", "1_2b"},
        {"3_1a", "1_1b", "3_2a", "1_2b", "prod3", "", "3_2a", "1_1b"},
    };
    if (box < 0 || box >= kIonBoxes || box == 5) return {};
    return QStringLiteral("ZVpicts\\%1.bmp").arg(QLatin1String(kNames[n - 1][box]));
}

NetIonDrill::NetIonDrill() {
    ionShown[5] = true;
    breakShown[0] = true;
}

QString NetIonDrill::chooseEquation(int n) {
    if (!validEquation(n)) return {};
    compoundNumber = 1;
    nextIon = 0;
    questionShown = true;
    netShown = false;
    messageShown = false;
    equationNumber = n;
    ionShown.fill(false);
    ionMarked.fill(false);
    plusShown.fill(false);
    plusMarked.fill(false);
    arrowShown = eliminateShown = neteqShown = false;
    breakShown = {true, false, false, false};
    return kBreakUp;
}

NetIonDrill::Answer NetIonDrill::breakUp(int k) {
    if (equationNumber == 0 || k < 1 || k > kCompounds || !breakShown[k - 1]) return {};
    expectedCount = ionsProduced(equationNumber, k);
    if (expectedCount != chosenCount) return {false, kIncorrect};
    ionShown[nextIon] = true;
    ionShown[nextIon + 1] = true;
    breakShown[k - 1] = false;
    switch (k) {
    case 1: plusShown[0] = true; break;
    case 2: plusShown[1] = plusShown[2] = true; break;
    case 3: arrowShown = true; break;
    default:
        plusShown[3] = plusShown[4] = true;
        messageShown = true;
        message = kAllBroken;
        eliminateShown = neteqShown = true;
        questionShown = false;
        return {true, {}};
    }
    nextIon += 2;
    compoundNumber += 1;
    breakShown[k] = true;
    return {true, {}};
}

void NetIonDrill::markIon(int i) {
    if (i < 0 || i >= kIonBoxes) return;
    if (i == 5) {
        ionMarked[5] = false;
        return;
    }
    ionMarked[i] = true;
    plusMarked[plusSignOf(i)] = true;
}

void NetIonDrill::eliminate() {
    for (int i = 0; i < kIonBoxes; ++i) ionShown[i] = !ionMarked[i];
    for (int p = 0; p < kPlusSigns; ++p) plusShown[p] = !plusMarked[p];
    message.clear();
}

bool NetIonDrill::isComplete() const {
    return equationNumber != 0 && ionShown[0] && ionShown[3] && ionShown[4] && !ionShown[1] && !ionShown[2] &&
           !ionShown[6] && !ionShown[7];
}

QString NetIonDrill::checkComplete() {
    if (equationNumber == 0 || !neteqShown) return {};
    if (isComplete()) {
        netShown = true;
        eliminateShown = neteqShown = false;
        message = kCorrect;
        return {};
    }
    ionShown.fill(true);
    ionMarked.fill(false);
    plusShown.fill(true);
    plusMarked.fill(false);
    return kIncorrect;
}

} // namespace zv::reactions
