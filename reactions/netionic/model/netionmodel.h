#pragma once
// The net ionic equation drill without its window: three precipitation reactions, each
// of two dissolved compounds exchanging ions, worked in three steps (break every
// compound up into its ions, mark and eliminate the spectator ions, declare the net
// ionic equation complete). All chemistry the student sees is in the pictures; the drill
// keeps the key (how many ions each compound gives, coefficients included) and what
// every box, sign, button and label of the window shows.
//
// The ion row reads   ion0 + ion1 + ion2 + ion3 -> ion4 (ion5) + ion6 + ion7
// with plus signs 0 (between ions 0 and 1), 1, 2 on the left and 3, 4 on the right.
// Compound k's ions are boxes 2(k-1) and 2(k-1)+1; compound 3 is the precipitate, whole
// in box 4 (box 5 is an empty placeholder). Compound 4 is made of compound 2's cation
// (box 6 shows box 2's picture) and compound 1's anion (box 7 shows box 1's picture),
// so ions 1, 2, 6 and 7 are the spectators and the net equation keeps ions 0, 3 and 4.
#include <QString>
#include <array>

namespace zv::reactions {

struct NetIonDrill {
    static constexpr int kEquations = 3;
    static constexpr int kCompounds = 4;
    static constexpr int kIonBoxes = 8;
    static constexpr int kPlusSigns = 5;
    static const QString kBreakUp;      // after an equation is chosen
    static const QString kIncorrect;    // a wrong count, an incomplete net equation
    static const QString kSelect;       // at opening
    static const QString kAllBroken;    // once compound 4 is broken up
    static const QString kCorrect;      // the net equation accepted

    // Ions that compound (1..4) of equation (1..3) gives in solution, coefficients
    // included; the precipitate gives none. -1 outside the key.
    static int ionsProduced(int equation, int compound);
    // The plus sign marked with an ion box (-1 for the placeholder box 5 or a bad index).
    static int plusSignOf(int ionBox);

    // Picture names (folder ZVpicts) of equation n: the whole molecular equation, the
    // question picture of compound k, the balanced net ionic equation, and the picture of
    // ion box i (empty for box 5).
    static QString equationPicture(int n);
    static QString questionPicture(int n, int k);
    static QString netPicture(int n);
    static QString ionPicture(int n, int box);

    // ---- state ----
    int equationNumber = 0;  // 0 until one is chosen from the menu
    int compoundNumber = 0;  // the compound asked about, 1..4
    int nextIon = 0;         // first ion box of the compound asked about: 0, 2, 4, 6
    int chosenCount = 0;     // the last count clicked; none yet counts as 0
    int expectedCount = 0;   // the key's count for the last button pressed

    std::array<bool, kIonBoxes> ionShown{};
    std::array<bool, kIonBoxes> ionMarked{};
    std::array<bool, kPlusSigns> plusShown{};
    std::array<bool, kPlusSigns> plusMarked{};
    // The "Break Up Compound" button for compound k is breakShown[k-1]; one at most shows.
    std::array<bool, kCompounds> breakShown{};
    bool arrowShown = false;
    bool eliminateShown = false;
    bool neteqShown = false;
    bool questionShown = false;   // Label1, the compound's picture, Label2 and the count frame
    bool netShown = false;        // Label3 and the balanced net ionic equation
    bool messageShown = true;     // Label4
    QString message = kSelect;    // Label4's caption

    // At opening: only the empty placeholder box 5 is shown, with the first button.
    NetIonDrill();

    // Each handler returns the text of the message box it raises (empty for none).
    // Choosing equation n (1..3) restarts the drill at compound 1; the count stays.
    QString chooseEquation(int n);
    void chooseCount(int k) { chosenCount = k; }
    // The button of compound k. Before an equation is chosen, or for a button that is not
    // shown, nothing happens. A correct count shows the compound's two ion boxes and moves
    // the question on (after compound 4, to eliminating).
    struct Answer {
        bool accepted = false;
        QString message;
    };
    Answer breakUp(int k);
    // A click on ion box i marks it and its plus sign; the placeholder only loses its mark.
    void markIon(int i);
    // Hides every marked box and sign, shows every unmarked one, empties the message.
    void eliminate();
    // The net ionic equation is complete when ions 0, 3 and 4 remain and the spectators
    // 1, 2, 6 and 7 are gone. Otherwise every box and sign shows again without a mark.
    QString checkComplete();
    // Whether the ion row as it stands is the net ionic equation.
    bool isComplete() const;
};

} // namespace zv::reactions
