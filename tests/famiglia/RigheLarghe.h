#pragma once
// The widest rows each result window lists, as a user's run gives them: for every window, the
// duties that give each of its columns the widest text the catalogue and the input form's range
// checks allow, found by a sweep of the catalogue over the form's envelope (its edges included).
// The whole-text check types each duty into the real input form, runs it and looks at the windows
// the run opens; it also checks that the run still lists the recorded text in its column, so a
// catalogue that reaches wider figures is found and swept again.

#include <vector>

namespace righelarghe {

/** A control of a window set as a user sets it, by its objectName:
 *  - a box (QLineEdit): the text typed; numbers with "." as their decimal sign, written in the
 *    regional setting of the test before they are typed; "" empties the box;
 *  - a drop-down list (QComboBox): the text of the item chosen;
 *  - a check box or option button: "1" checked, "0" not;
 *  - a list (QListWidget): the texts of the items chosen, separated by "|" (any other item is
 *    left unchosen; the first becomes the current one); "*" chooses every item;
 *  - a drop-down list or a list whose items are words of the language: "#n", the item at position
 *    n (from 0);
 *  - a grid: the row clicked (from 0); a scroll bar: its value. */
struct Impostazione {
    const char* nome;
    const char* valore;
};

/** What is done in a window the run visits, at its visit: its controls set in order, then
 *  `pulsante` clicked (none: the window is looked at and closed). */
struct Passo {
    const char* finestra;
    std::vector<Impostazione> impostazioni;
    const char* pulsante = nullptr;
};

/** A column of one of the result window's grids and the widest text the sweep found the run to
 *  list in it (as the grid shows it under the C regional setting: "." decimal sign, "," groups); a
 *  window without a grid shows the text in one of its labels, the column only naming it. */
struct Attesa {
    int colonna;
    const char* testo;
};

/** A duty: the input form (its name in the registry of windows) and the steps from it to the
 *  result window (the input form's own step first, ending with its run button), the result
 *  window's name, and what its grid must list. `perche` says what the sweep found widest there. */
struct Dovere {
    const char* nome;  // short and unique, e.g. "CFTWW RL 1P 6898 kW"
    const char* ingresso;
    std::vector<Passo> passi;
    const char* risultati;
    std::vector<Attesa> attese;
    const char* perche;
};

std::vector<Dovere> doveriPiastre();
std::vector<Dovere> doveriFasciTubieri();
std::vector<Dovere> doveriAltreFamiglie();  // axial condensers, dry coolers, unit air coolers

}  // namespace righelarghe
