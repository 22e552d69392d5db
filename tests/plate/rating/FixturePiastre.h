#pragma once
// Test fixtures of the plate rating: a program folder with the build's refrigerant and fluid
// archives and plate-model and price-list archives built from rows the test gives; a started run
// of the program on the bundled archives with the plate rating engine of a form, and a stand-in
// for the result window that records what the runs hand over; the calculate button as the input
// forms run it; the evaporator and condenser selection tests' fixture on it.

#include <gtest/gtest.h>

#include <QLocale>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>
#include <optional>
#include <ostream>
#include <type_traits>
#include <vector>

#include "ProgrammaAvviato.h"
#include "famiglia/Corsa.h"
#include "platform/AppContext.h"
#include "plate/rating/MacchinaPiastre.h"
#include "plate/rating/SelezioneEvapCond.h"
#include "plate/rating/clsScambiatoriPiastre.h"
#include "shell/Formato.h"
#include "shell/Messaggi.h"
#include "shell/clsSel.h"

/** Failures show texts as texts. */
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace testpiastre {

/** A program folder whose "Piastre.mdb" holds the given ScambiatoriPiastre rows and whose
 *  "Listino.mdb" the given Listino rows (CSV text with header; empty: the bundled archive); the
 *  refrigerant, fluid and texts archives are the build's. */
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
struct ConsegnaRegistrata : famiglia::ConsegnaRisultati {
    int preparazioni = 0;
    bool archivioAperto = false;  // any preparation opened the model database
    bool archivio = false;        // the last preparation did
    std::vector<famiglia::RisultatoSelezione> consegne;
    std::optional<famiglia::RisultatoSelezione> consegnato;  // the last hand-off

    void prepara(bool apriArchivio) override {
        ++preparazioni;
        archivioAperto = archivioAperto || apriArchivio;
        archivio = apriArchivio;
    }
    void consegna(const famiglia::RisultatoSelezione& r) override {
        consegne.push_back(r);
        consegnato = r;
    }
};

/** What a selection's click tells (EsitoCalcolo, EsitoCalcoloWW, ...), from its corsa. */
template <class Selezione, class Ingressi, class Esito>
Esito esitoDi(std::optional<famiglia::CorsaForm> (Selezione::*)(const Ingressi&, Esito*));

/** The calculate button as the plate input forms run it (FormSelezione::eseguiCorsa): the
 *  selection's run for the inputs (corsa: the list emptied, the checks, the run they ask for),
 *  then the run frame of every family (famiglia::eseguiCorsa) handing the list to `consegna`.
 *  Returns what the click did; the rows are in the run's list (ctx.objSel). */
template <class Selezione, class Ingressi>
auto calcola(platform::AppContext& ctx, famiglia::ConsegnaRisultati* consegna, Selezione&& selezione,
             const Ingressi& in) {
    decltype(esitoDi(&std::remove_cvref_t<Selezione>::corsa)) esito{};
    if (const std::optional<famiglia::CorsaForm> corsa = selezione.corsa(in, &esito))
        famiglia::eseguiCorsa(ctx, consegna, *corsa);
    return esito;
}

/** A started run of the program on the bundled archives with a plate rating engine, as a form
 *  has it, and a recorder of what the runs hand over. */
class ProgrammaAvviatoPiastre : public ::testing::Test {
protected:
    ProgrammaAvviatoPiastre() {
        motore = std::make_unique<plate::clsScambiatoriPiastre>(ctx(), famiglia::freonCondiviso(ctx()));
        motore->initClasse();
    }

    platform::AppContext& ctx() { return programma.ctx(); }
    testsupport::FakeUi& ui() { return programma.ui(); }
    shell::clsSel& sel() { return *programma.ctx().objSel; }
    /** Selection row i as written (after the run's sort: cheapest first). */
    const shell::RigaSelezione& riga(int i) { return sel().rigaN(i); }
    /** The calculate button of a form with this selection and these inputs, handing to the
     *  recorder. */
    template <class Selezione, class Ingressi>
    auto calcola(Selezione&& selezione, const Ingressi& in) {
        return testpiastre::calcola(programma.ctx(), &consegna, selezione, in);
    }

    testsupport::ProgrammaAvviato programma;
    std::unique_ptr<plate::clsScambiatoriPiastre> motore;
    ConsegnaRegistrata consegna;
};

/** The evaporator form as it opens (R22, water 12 -> 7 degC), the given models chosen. */
inline plate::IngressiEvapCond evaporatoreIniziale(const QStringList& modelli) {
    plate::IngressiEvapCond in;
    in.refrigerante = QStringLiteral("R22");
    in.Te = 2;
    in.Tc = 40;
    in.DTSurr = 5;
    in.DTSub = 5;
    in.Twi = 12;
    in.Twu = 7;
    in.fluido = 0;
    in.nomeFluido = QStringLiteral("Acqua");
    in.margine = QStringLiteral("10");
    in.soloStandard = true;
    in.modelli = modelli;
    return in;
}

/** The evaporator and condenser selections on the started program, under a regional setting with
 *  "." decimals: the engine, the run's list and the recorder by the names those tests use, the
 *  two forms as they open, and the checks of a message box and of the list's order. */
class SelezionePiastre : public ProgrammaAvviatoPiastre {
protected:
    static inline const QStringList kTutti{QStringLiteral("P7"), QStringLiteral("P15"), QStringLiteral("P30")};

    shell::LocaleRegionaleDiProva locale{QLocale(QLocale::English, QLocale::UnitedStates)};
    platform::AppContext& ctx = programma.ctx();
    testsupport::FakeUi& ui = programma.ui();
    shell::clsSel& sel = famiglia::selezioneCondivisa(ctx);
    ConsegnaRegistrata& finestra = consegna;

    static plate::IngressiEvapCond evaporatore() { return evaporatoreIniziale(kTutti); }
    // The condenser form as it opens (water 30 -> 35 degC).
    static plate::IngressiEvapCond condensatore() {
        plate::IngressiEvapCond in = evaporatore();
        in.Twi = 30;
        in.Twu = 35;
        return in;
    }

    plate::SelezioneEvapCond selezione(plate::DovereEvapCond d) { return plate::SelezioneEvapCond(ctx, *motore, d); }

    std::vector<shell::RigaSelezione> righe() const {
        std::vector<shell::RigaSelezione> r;
        for (int i = 0; i < sel.nSel; ++i) r.push_back(sel.rigaN(i));
        return r;
    }
    QString messaggio(const char* chiave) {
        int stile = 1;
        return shell::getMessaggio(ctx, stile, QString::fromLatin1(chiave));
    }
    void attendiMessaggioA(const char* chiave) {
        ASSERT_EQ(ui.boxes.size(), 1);
        EXPECT_EQ(ui.boxes[0].text, messaggio(chiave) + QStringLiteral("\r\n\r\n"));
        EXPECT_EQ(ui.boxes[0].style, platform::vbInformation);
        EXPECT_EQ(ui.boxes[0].title, QStringLiteral(" "));
    }
    static void attendiOrdinatoPerPrezzo(const std::vector<shell::RigaSelezione>& r) {
        for (std::size_t i = 1; i < r.size(); ++i) EXPECT_LE(r[i - 1].Listino, r[i].Listino) << "row " << i;
    }
};

/** True when the rows 0..n-1 are sorted by ascending list price. */
inline bool ordinatePerPrezzo(const shell::clsSel& s) {
    for (int i = 1; i < s.nSel; ++i)
        if (s.rigaN(i - 1).Listino > s.rigaN(i).Listino) return false;
    return true;
}

}  // namespace testpiastre
