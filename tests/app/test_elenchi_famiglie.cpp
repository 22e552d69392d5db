// Every table that lists the product families, held against the families the program registers
// (programma::famiglie()): a family registered but missing from a table fails, naming the table's
// file and the family. The offer kinds and the click benchmarks' kinds are read through their own
// code; the other tables (tests, tools, build lists, the READMEs) as the text of their file, from
// the words that open the table to their closing bracket, or to the end the table gives (a blank
// line, the next section). A family is named in a table by a word of its own: its folder (alone or
// as a part of a library's or a program's name: "plate_forms", "bench_drycooler"), a name it
// registers (an input form, a result window, a re-open routine), one of its offer kinds or the
// position table of one. The tables of the example offers hold only the families whose offers the
// offer list lists. A family added to the registry and to none of the tables is named in each.

#include <gtest/gtest.h>

#include <QDialog>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QStringList>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "Famiglie.h"
#include "TestSupport.h"
#include "TipiClic.h"
#include "offers/TipiOfferta.h"
#include "shell/forms/RegistroAperture.h"

namespace {

// The words that name one family in a table.
struct Segni {
    QString nome;
    shell::RegistroAperture registro;  // what the family registers, alone
    QStringList tipi, posizioni;
    bool elencata = false;  // the offer list lists its offers: it has example offers

    explicit Segni(const programma::Famiglia& f) : nome(QString::fromLatin1(f.nome)) {
        f.registra(registro);
        for (const char* t : f.tipi) {
            tipi << QString::fromLatin1(t);
            if (const offers::TipoOfferta* tipo = offers::tipoOfferta(QString::fromLatin1(t))) {
                posizioni << QString::fromLatin1(tipo->posizione);
                elencata = elencata || tipo->box != offers::NessunBox;
            }
        }
    }
    bool segna(const QString& parola) const {
        return parola.split(QLatin1Char('_')).contains(nome) || registro.esiste(parola) ||
               registro.esisteRiapertura(parola) || tipi.contains(parola) || posizioni.contains(parola);
    }
};

std::vector<Segni> registrate() {
    std::vector<Segni> v;
    for (const programma::Famiglia& f : programma::famiglie()) v.emplace_back(f);
    return v;
}

// A part of a table's text: from `inizio` (empty: the whole file) to the bracket that closes the
// one `inizio` ends with, else to `fine`.
struct Parte {
    const char* file;  // from the repository's root
    const char* inizio;
    const char* fine = "\n\n";
};

// The index of the bracket that closes the one before `da`, past comments and string literals;
// -1 when none does.
qsizetype chiusura(const QString& t, qsizetype da) {
    const QChar apre = t[da - 1];
    const QChar chiude = apre == QLatin1Char('{') ? QLatin1Char('}') : QLatin1Char(')');
    int livello = 1;
    for (qsizetype i = da; i < t.size(); ++i) {
        if (t[i] == QLatin1Char('/') && t.mid(i, 2) == QLatin1String("//")) {
            i = t.indexOf(QLatin1Char('\n'), i);
            if (i < 0) return -1;
        } else if (t[i] == QLatin1Char('"')) {
            for (++i; i < t.size() && t[i] != QLatin1Char('"'); ++i)
                if (t[i] == QLatin1Char('\\')) ++i;
        } else if (t[i] == apre) {
            ++livello;
        } else if (t[i] == chiude && --livello == 0) {
            return i;
        }
    }
    return -1;
}

// The words of a part; a file that cannot be read, or a table not found in it, fails the test.
QStringList parole(const Parte& p) {
    QFile f(QDir(testsupport::sourceDir()).filePath(QLatin1String(p.file)));
    if (!f.open(QIODevice::ReadOnly)) {
        ADD_FAILURE() << p.file << " cannot be read";
        return {};
    }
    const QString testo = QString::fromUtf8(f.readAll());
    const QString inizio = QString::fromLatin1(p.inizio);
    qsizetype da = 0, a = testo.size();
    if (!inizio.isEmpty()) {
        da = testo.indexOf(inizio);
        if (da < 0) {
            ADD_FAILURE() << p.file << " has no \"" << p.inizio << "\"";
            return {};
        }
        const qsizetype dopo = da + inizio.size();
        if (inizio.endsWith(QLatin1Char('{')) || inizio.endsWith(QLatin1Char('('))) {
            a = chiusura(testo, dopo);
        } else {
            a = testo.indexOf(QLatin1String(p.fine), dopo);
            if (a < 0) a = testo.size();
        }
        if (a < 0) {
            ADD_FAILURE() << p.file << ": \"" << p.inizio << "\" is never closed";
            return {};
        }
    }
    static const QRegularExpression parola(QStringLiteral("[A-Za-z_][A-Za-z0-9_]*"));
    QStringList v;
    for (auto m = parola.globalMatch(testo.mid(da, a - da)); m.hasNext();) v << m.next().captured();
    return v;
}

struct Elenco {
    std::string dove;  // the file and the table, as a failure names them
    std::function<QStringList()> parole;
    bool soloElencate = false;  // an example offer each: the families whose offers the list lists
};

Elenco testo(std::vector<Parte> parti, bool soloElencate = false) {
    std::string dove;
    for (const Parte& p : parti)
        dove +=
            (dove.empty() ? "" : " + ") + std::string(p.file) + (*p.inizio ? " (" + std::string(p.inizio) + ")" : "");
    return {dove,
            [parti] {
                QStringList v;
                for (const Parte& p : parti) v << parole(p);
                return v;
            },
            soloElencate};
}

const std::vector<Elenco>& elenchi() {
    static const std::vector<Elenco> v = {
        {"src/offers/TipiOfferta.cpp (offers::tipiOfferta())",
         [] {
             QStringList t;
             for (const offers::TipoOfferta& o : offers::tipiOfferta()) t << QString::fromLatin1(o.selezione);
             return t;
         }},
        {"bench/clic/TipiClic.cpp (tipiclic::tipi())",
         [] {
             QStringList t;
             for (const tipiclic::Tipo& c : tipiclic::tipi())
                 t << QString::fromLatin1(c.form) << QString::fromLatin1(c.risultato);
             return t;
         }},
        // The names the main window's tiles and the sub-menus open, and the tiles' switch.
        testo({{"src/shell/forms/RegistroAperture.h", "namespace aperture {"}}),
        testo({{"src/shell/forms/ZV1.cpp", "void ZV1::apriFamiglia(int famiglia) {"},
               {"src/shell/forms/frmFasciTubieri.cpp", "costruisci({"},
               {"src/shell/forms/frmPrincipale.cpp", "costruisci({"}}),
        // The build's lists.
        testo({{"src/CMakeLists.txt", "selezione_logica("}}),
        testo({{"tests/CMakeLists.txt", ""}}),
        testo({{"bench/CMakeLists.txt", ""}}),
        testo({{"docs/tools/CMakeLists.txt", ""}}),
        // The road tests and the tests that go through every family.
        testo({{"tests/app/test_esempi.cpp", "const std::vector<Strada>& strade() {"}}),
        testo({{"tests/famiglia/test_testi_interi.cpp", "void finestreDiIngresso_data() {"}}),
        testo({{"tests/famiglia/test_testi_interi.cpp", "void risultatiPiastre_data() {"},
               {"tests/famiglia/test_testi_interi.cpp", "void risultatiAltreFamiglie_data() {"}}),
        testo({{"tests/famiglia/test_archivi_guasti.cpp", "famiglie[] = {"}}),
        testo({{"tests/offers/riapertura/test_riapertura_lingue.cpp", "void TestRiaperturaLingue::ogniTipo_data() {"}}),
        testo({{"tests/offers/lista/ListaFixture.cpp", "kPosizioni[] = {"}}),
        testo({{"tests/offers/lista/ListaFixture.cpp", "const Offerta kOfferte[] = {"}}),
        testo({{"tests/offers/lista/ListaFixture.cpp", "tipiGenerati() {"}}),
        testo({{"tests/offers/lista/test_lista.cpp", "OneRoutinePerKindInTheOrderTheOpenButtonCompares) {"}}),
        // The example offers: made by the data tool, pictured, and checked.
        testo({{"data/tools/esempi_offerte.cpp", "std::vector<Esempio> esempi() {"}}, true),
        testo({{"docs/tools/cattura_esempi.cpp", "const Esempio esempi[] = {"}}, true),
        testo({{"tests/platform/test_cartella_programma.cpp", "const std::pair<const char*, const char*> tipi[] = {"}},
              true),
        testo({{"tests/platform/test_cartella_programma.cpp", "const char* posizioni[] = {"}}, true),
        testo({{"tests/offers/stampa/test_stampa.cpp", "const CasoEsempio kEsempi[] = {"}}, true),
        testo({{"tests/famiglia/test_testi_interi.cpp", "void esempi_data() {"}}, true),
        // The catalogues whose widest model texts the offer list shows whole.
        testo({{"tests/famiglia/test_testi_interi.cpp", "std::vector<Catalogo> cataloghi() {"}}, true),
        // The READMEs.
        testo({{"README.md", "| family | what it rates |"}}),
        testo({{"README.md", "| folder | what |"}}),
        testo({{"README.md", "## Benchmarks", "\n## "}}),
        testo({{"data/README.md", ""}}),
    };
    return v;
}

// The families of `famiglie` a table does not list.
QStringList mancanti(const Elenco& e, const std::vector<Segni>& famiglie) {
    const QStringList parole = e.parole();
    QStringList v;
    for (const Segni& s : famiglie) {
        if (e.soloElencate && !s.elencata) continue;
        if (std::none_of(parole.begin(), parole.end(), [&s](const QString& p) { return s.segna(p); })) v << s.nome;
    }
    return v;
}

// A sixth family as its author registers it first: an input form, a result window, a re-open
// routine and a listed kind, in none of the tables yet.
void registraSesta(shell::RegistroAperture& r) {
    r.registra(QStringLiteral("INSesta"), [](platform::AppContext&, QWidget*) {});
    r.registraForm(QStringLiteral("DatiSesta"), [](platform::AppContext&, QWidget*) { return nullptr; });
    r.registraRiapertura(QStringLiteral("apriSesta"), [](platform::AppContext&, const shell::RichiestaRiapertura&) {});
}

TEST(ElenchiFamiglie, EveryTableListsEveryRegisteredFamilyAndWouldNameANewOne) {
    std::vector<Segni> famiglie = registrate();
    for (const Elenco& e : elenchi()) {
        const QStringList m = mancanti(e, famiglie);
        EXPECT_TRUE(m.isEmpty()) << e.dove << " lacks the registered families "
                                 << m.join(QStringLiteral(", ")).toStdString();
    }

    famiglie.emplace_back(programma::Famiglia{"sesta", &registraSesta, {"SX"}});
    famiglie.back().elencata = true;
    for (const Elenco& e : elenchi())
        EXPECT_TRUE(mancanti(e, famiglie).contains(QStringLiteral("sesta")))
            << e.dove << " would not name a family missing from it";
}

// The kinds each family gives in the registry are those of the offer kinds' table: each kind is of
// one family, and the routine that re-opens a kind is one its family registers.
TEST(ElenchiFamiglie, TheRegistrysKindsAreTheOfferKindsOfEachFamily) {
    const std::vector<Segni> famiglie = registrate();
    for (const Segni& s : famiglie) {
        EXPECT_FALSE(s.tipi.isEmpty()) << s.nome.toStdString() << " makes no kind of offer";
        for (const QString& t : s.tipi)
            EXPECT_TRUE(offers::tipoOfferta(t)) << "src/offers/TipiOfferta.cpp lacks the kind " << t.toStdString()
                                                << " of the family " << s.nome.toStdString();
    }
    for (const offers::TipoOfferta& o : offers::tipiOfferta()) {
        const QString tipo = QString::fromLatin1(o.selezione);
        const auto di = [&tipo](const Segni& s) { return s.tipi.contains(tipo); };
        ASSERT_EQ(std::count_if(famiglie.begin(), famiglie.end(), di), 1)
            << "the kind " << o.selezione << " is not of exactly one family of programma::famiglie()";
        const Segni& s = *std::find_if(famiglie.begin(), famiglie.end(), di);
        if (o.riapertura) {
            EXPECT_TRUE(s.registro.esisteRiapertura(QString::fromLatin1(o.riapertura)))
                << "the family " << s.nome.toStdString() << " does not register " << o.riapertura << ", which re-opens "
                << o.selezione;
        }
    }
}

}  // namespace
