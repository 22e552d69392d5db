#pragma once
// Test fixtures of the plate rating: a program folder with the build's refrigerant and fluid
// archives and plate-model and price-list archives built from rows the test gives; a started run
// of the program on the bundled archives with the plate rating engine of a form, and a stand-in
// for the result window that records what the runs hand over.

#include <gtest/gtest.h>

#include <QString>
#include <QTemporaryDir>

#include <memory>
#include <ostream>
#include <vector>

#include "ProgrammaAvviato.h"
#include "platform/AppContext.h"
#include "plate/rating/MacchinaPiastre.h"
#include "plate/rating/clsScambiatoriPiastre.h"
#include "shell/clsSel.h"

/** Failures show texts as texts. */
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace testpiastre {

/** A program folder whose "Piastre.mdb" holds the given ScambiatoriPiastre rows and whose
 *  "Listino.mdb" the given Listino rows (CSV text with header; empty: the bundled archive). */
class ProgrammaPiastre {
public:
    ProgrammaPiastre(const QString& modelliCsv, const QString& listinoCsv = QString());
    platform::AppContext context() const;

private:
    QTemporaryDir m_dir;
};

/** Models with round numbers for the engine tests: "P7" (kCorr 1.05), "P15" and "P30"
 *  (kCorr 1), "PX" (no pressure-drop law, a flow window of 1 l/h per channel) and "PS" (a P15
 *  with a 20 mm connection). */
QString modelliDiProva();

/** Records the hand-off of the runs instead of showing a result window. */
struct ConsegnaRegistrata : plate::ConsegnaRisultati {
    int preparazioni = 0;
    bool archivioAperto = false;
    std::vector<plate::RisultatoSelezione> consegne;

    void prepara(bool apriArchivio) override {
        ++preparazioni;
        archivioAperto = archivioAperto || apriArchivio;
    }
    void consegna(const plate::RisultatoSelezione& r) override { consegne.push_back(r); }
};

/** A started run of the program on the bundled archives with a plate rating engine, as a form
 *  has it, and a recorder of what the runs hand over. */
class ProgrammaAvviatoPiastre : public ::testing::Test {
protected:
    ProgrammaAvviatoPiastre() {
        motore = std::make_unique<plate::clsScambiatoriPiastre>(ctx(), plate::freonCondiviso(ctx()));
        motore->initClasse();
    }

    platform::AppContext& ctx() { return programma.ctx(); }
    testsupport::FakeUi& ui() { return programma.ui(); }
    shell::clsSel& sel() { return *programma.ctx().objSel; }
    /** Selection row i as written (after the run's sort: cheapest first). */
    const shell::RigaSelezione& riga(int i) { return sel().rigaN(i); }

    testsupport::ProgrammaAvviato programma;
    std::unique_ptr<plate::clsScambiatoriPiastre> motore;
    ConsegnaRegistrata consegna;
};

/** True when the rows 0..n-1 are sorted by ascending list price. */
inline bool ordinatePerPrezzo(const shell::clsSel& s) {
    for (int i = 1; i < s.nSel; ++i)
        if (s.rigaN(i - 1).Listino > s.rigaN(i).Listino) return false;
    return true;
}

}  // namespace testpiastre
