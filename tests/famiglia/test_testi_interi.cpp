// Every window shows its texts whole in each of the six languages: no caption, grid title or cell,
// list item, panel value, tab, box or button text needs more room than its control has, and no
// window grows past its screen (shell/forms/TestiInteri.h). The windows are shown as a user sees
// them: the plate result windows filled with candidates and the panel of the first, the other
// families' result windows with their titles and captions, every family's result window as the run
// of each duty of its table of widest rows fills it (RigheLarghe.h: typed into the real input
// form, with the circuits' grid, the recalculation window), the offer window with the widest text
// each box holds and the accessory dialog of a print, the customer registry's list, every
// family's input form as it opens (the axial condensers' also with their circuits, run on to the
// result window with its circuits' grid and its accessory dialog; the shell-and-tube evaporators'
// and condensers' run on to their result windows and accessory dialogs; the dry coolers' run on to
// the recalculation window, also with a flow it refuses), the sub-menus, the offer list (also
// holding each listed kind's widest model text, a model of its family's catalogue with every
// accessory's suffix, and customer names of the 50 characters the offer window takes) and the
// company-data window. Drop-down lists are looked at for every item they offer, grid headers for
// every title.
//
// Every text is in the window's language, too: a window in another language shows no text in words
// in a place where the Italian window shows the same text (TestiNonTradotti.h), and the archives'
// texts of each language (the windows' rows, the data sheets' texts, the messages, descriptions,
// compressor types, accessories and fluids) leave none in Italian. The offer window, the offer list
// and the data sheet name each of the offer's conditions with one word.

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QScrollBar>
#include <QTableView>
#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QTemporaryDir>
#include <QGroupBox>
#include <QHeaderView>
#include <QRegularExpression>
#include <QSet>
#include <QTabBar>
#include <QtTest>
#include <array>

#include "Famiglie.h"
#include "Pilota.h"
#include "ProgrammaAvviato.h"
#include "RigheLarghe.h"
#include "TestiNonTradotti.h"
#include "aircondenser/OffertaCA.h"
#include "drycooler/SelezioneDC.h"
#include "offers/Arkoff.h"
#include "offers/TipiOfferta.h"
#include "offers/accessori/ClsAccessori.h"
#include "offers/accessori/forms/frmAccessori.h"
#include "offers/forms/Offerta.h"
#include "offers/forms/VArk.h"
#include "offers/lista/forms/ListaOff.h"
#include "famiglia/forms/DatiModelli.h"
#include "plate/results/ConfigurazioniPiastre.h"
#include "plate/results/forms/DatiPiastre.h"
#include "shell/Formato.h"
#include "shell/Letture.h"
#include "shell/Pincipale.h"
#include "shell/clsSel.h"
#include "shell/forms/Griglia.h"
#include "shell/forms/TestiInteri.h"
#include "shell/forms/Controls.h"
#include "shell/forms/clsUtilities.h"
#include "shell/forms/Traduzione.h"
#include "shell/forms/frmFasciTubieri.h"
#include "shell/forms/frmPersonalizza.h"
#include "shell/forms/frmPrincipale.h"
#include "shell/forms/RegistroAperture.h"
#include "shelltube/condensatori/forms/DatiCFT.h"

namespace {

const char* const kLingue[] = {"it", "en", "fr", "es", "de", "pt"};

// A customer block as long as the offer window takes it (50 characters; the reference 30).
const std::pair<const char*, const char*> kClienteLargo[] = {
    {"DatoOfferta_0", "Impianti Frigoriferi Industriali Lombardi S.p.A. 1"},
    {"Indirizzo", "Via dei Costruttori di Macchine Frigorifere 1234/B"},
    {"Città", "20099 Sesto San Giovanni (MI) - Lombardia - Italia"},
    {"Attenzione", "Responsabile Ufficio Tecnico Commerciale Impianti1"},
    {"Text1", "Ampliamento Centrale Frigo 12B"}};
// The dearest unit of the price lists with its dearest accessories, in the dearest currency (a
// dry cooler of 37,110 with accessories up to 5,170, times 1.08).
constexpr float kPrezzoPiuAlto = 45663;

// Candidates as a plate run leaves them, each figure as wide as the catalogue's reach: prices of
// five digits, capacities and flows up to 999.9, pressure drops up to the plates' limit, margins
// of two digits with their sign, outlet temperatures below zero.
std::vector<QStringList> righe(shell::clsSel& sel, const std::vector<famiglia::TitoloColonna>& colonne) {
    sel.ClearSel();
    std::vector<QStringList> out;
    const char* modelli[] = {"P7", "P30", "P120"};
    for (int i = 0; i < 3; ++i) {
        sel.CurIndex = sel.nSel;
        sel.oPiastre(qint16(20 + 40 * i));
        sel.PutSel(QStringLiteral("E"), QLatin1String(modelli[i]), QString());
        QStringList r{QLatin1String(modelli[i]), QString::number(20 + 40 * i)};
        while (r.size() < int(colonne.size())) {
            const QString& t = colonne[size_t(r.size())].testo;
            r << QLatin1String(t.contains(u"Listino") ? "12345"
                               : t.contains(u"%")       ? "-12.3"
                               : t.contains(u"°C")      ? "-5.0"
                               : t.contains(u"kPa")     ? "59.9"  // the plates' limit is 60 kPa
                                                        : "999.9");
        }
        out.push_back(r);
    }
    return out;
}

// The Italian texts of the form-text table that `lingua` says in words of its own: shown under
// that language, such a text reached the window untranslated. A text the language itself uses
// anywhere (a word both languages share) is not one of them.
QSet<QString> testiItaliani(platform::AppContext& ctx, int lingua) {
    QSet<QString> italiani, propri;
    if (lingua == 0) return italiani;
    dao::Database testi = ctx.openArchive(QStringLiteral("Testi2000.mdb"));
    auto it = testi.openQuery(QStringLiteral("SELECT * FROM TestiVideo WHERE Lingua=0"));
    const auto voci = [](const QVariant& v) {
        QStringList out;
        for (const QString& t : v.toString().split(QStringLiteral("\r\n")))
            if (t.trimmed().size() > 2 && t.contains(QRegularExpression(QStringLiteral("[A-Za-z]{3}")))) out << t.trimmed();
        return out;
    };
    for (; !it->eof(); it->moveNext()) {
        auto altra = testi.openQuery(QStringLiteral("SELECT * FROM TestiVideo WHERE Lingua=? AND Form=?"),
                                     {lingua, it->value(QStringLiteral("Form"))});
        if (altra->eof()) continue;
        for (int i = 0; i < it->fieldCount(); ++i) {
            const QString campo = it->fieldName(i);
            if (campo == QLatin1String("Lingua") || campo == QLatin1String("Form")) continue;
            const QStringList a = voci(it->value(i)), b = voci(altra->value(campo));
            for (const QString& t : b) propri << t;
            for (const QString& t : a)
                if (!b.contains(t)) italiani << t;
        }
    }
    return italiani - propri;
}

// The shown texts of a window (caption, labels, buttons, frames, grid titles, list items) that
// are among `italiani`.
QStringList testiInItaliano(const QWidget* finestra, const QSet<QString>& italiani) {
    QStringList out;
    if (italiani.isEmpty()) return out;
    const auto guarda = [&](const QWidget* w, const QString& testo) {
        const QString t = testo.trimmed();
        if (italiani.contains(t)) out << QStringLiteral("%1: «%2» is Italian").arg(w->objectName(), t);
    };
    guarda(finestra, finestra->windowTitle());
    for (const QWidget* w : finestra->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(finestra)) continue;
        if (auto* l = qobject_cast<const QLabel*>(w)) guarda(w, l->text());
        else if (auto* b = qobject_cast<const QAbstractButton*>(w)) guarda(w, b->text().isEmpty() ? b->toolTip() : b->text());
        else if (auto* g = qobject_cast<const QGroupBox*>(w)) guarda(w, g->title());
        else if (auto* c = qobject_cast<const QComboBox*>(w)) {
            for (int i = 0; i < c->count(); ++i) guarda(w, c->itemText(i));
        } else if (auto* v = qobject_cast<const QAbstractItemView*>(w); v && v->model()) {
            const QAbstractItemModel* m = v->model();
            for (int c = 0; c < m->columnCount(); ++c) guarda(w, m->headerData(c, Qt::Horizontal).toString());
            for (int r = 0; r < std::min(m->rowCount(), 50); ++r)
                for (int c = 0; c < m->columnCount(); ++c) guarda(w, m->index(r, c).data().toString());
        }
    }
    return out;
}

// What is cut in a window shown and laid out.
QStringList tagliati(QWidget* w) {
    w->show();
    if (!QTest::qWaitForWindowExposed(w)) return {QStringLiteral("window not shown")};
    QCoreApplication::processEvents();
    return shell::testiTagliati(w);
}

// What a window says in words, by place (the names of its controls from the window down): its
// caption, the texts of its shown labels (not the model data of the txtFT labels), buttons, frames
// and check boxes, the titles of its grids' columns and of its tabs. Not what it holds: boxes,
// list items, grid cells.
using Parole = QMap<QString, QString>;

Parole parole(const QWidget* finestra) {
    Parole out;
    const auto luogo = [finestra](const QWidget* w) {
        QStringList nomi;
        for (const QWidget* p = w; p && p != finestra; p = p->parentWidget())
            if (!p->objectName().isEmpty()) nomi.prepend(p->objectName());
        return nomi.join(QLatin1Char('/'));
    };
    const auto metti = [&out](QString dove, const QString& testo) {
        if (testo.trimmed().isEmpty()) return;
        const QString base = dove;
        for (int n = 2; out.contains(dove); ++n) dove = base + QStringLiteral("~%1").arg(n);
        out.insert(dove, testo);
    };
    metti(QStringLiteral("(caption)"), finestra->windowTitle());
    for (const QWidget* w : finestra->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(finestra)) continue;
        if (auto* l = qobject_cast<const QLabel*>(w)) {
            if (shell::controlName(l) != QLatin1String("txtFT") && l->pixmap().isNull()) metti(luogo(w), l->text());
        } else if (auto* b = qobject_cast<const QAbstractButton*>(w)) {
            metti(luogo(w), b->text().isEmpty() ? b->toolTip() : b->text());
        } else if (auto* g = qobject_cast<const QGroupBox*>(w)) {
            metti(luogo(w), g->title());
        } else if (auto* h = qobject_cast<const QHeaderView*>(w); h && h->model()) {
            for (int i = 0; i < h->count(); ++i)
                if (!h->isSectionHidden(i))
                    metti(luogo(w) + QStringLiteral("#%1").arg(i),
                          h->model()->headerData(i, h->orientation()).toString());
        } else if (auto* t = qobject_cast<const QTabBar*>(w)) {
            for (int i = 0; i < t->count(); ++i) metti(luogo(w) + QStringLiteral("#%1").arg(i), t->tabText(i));
        }
    }
    return out;
}

// The windows of a case by the name each look at them is given, and what was found in them.
struct Visto {
    QMap<QString, Parole> finestre;
    QStringList trovati;
};

// A window shown and looked at: its cut texts, and what it says.
Visto guarda(QWidget* w) {
    Visto v;
    v.trovati = tagliati(w);
    v.finestre.insert(w->objectName(), parole(w));
    return v;
}

// The case of the running test row, its language left out ("risultatiPiastre evaporatore").
QString caso() {
    return QStringLiteral("%1 %2").arg(QLatin1String(QTest::currentTestFunction()),
                                       QString::fromLatin1(QTest::currentDataTag()).section(QLatin1Char(' '), 1));
}

// Looks at a case in `lingua` with `mostra`. In another language, each window's places that show
// the text the Italian window shows there are left in Italian when they say it in words
// (TestiNonTradotti.h); the Italian windows of a case are shown once in the test program and kept
// (the Italian rows come first; a row run alone shows them itself).
QStringList esamina(int lingua, const std::function<Visto(int)>& mostra) {
    static QHash<QString, QMap<QString, Parole>> italiane;
    Visto v = mostra(lingua);
    if (lingua == 0) {
        italiane.insert(caso(), v.finestre);
        return v.trovati;
    }
    if (!italiane.contains(caso())) italiane.insert(caso(), mostra(0).finestre);
    const QMap<QString, Parole>& italiana = italiane[caso()];
    for (auto f = v.finestre.cbegin(); f != v.finestre.cend(); ++f) {
        const Parole it = italiana.value(f.key());
        for (auto p = f.value().cbegin(); p != f.value().cend(); ++p)
            if (const QStringList w = testi::paroleItaliane(it.value(p.key()), p.value(), lingua); !w.isEmpty())
                v.trovati << QStringLiteral("%1: %2: «%3» is the Italian text (%4)")
                                 .arg(f.key(), p.key(), p.value(), w.join(QStringLiteral(", ")));
    }
    return v.trovati;
}

// What is cut in the windows a road visits, and what they say, each looked at when it first becomes
// the active one.
struct Strada {
    testsupport::Pilota pilota;
    Visto visto;
    QSet<QString> italiani;  // texts that are Italian in the language of the road

    void guarda(QWidget* w, const QString& come) {
        QCoreApplication::processEvents();
        for (const QString& t : shell::testiTagliati(w) + testiInItaliano(w, italiani))
            visto.trovati << come + QStringLiteral(": ") + t;
        visto.finestre.insert(come, parole(w));
    }
    // At its first visit the window is looked at, then `avanti` moves on (or it is closed); a
    // later visit closes it.
    void passo(const QString& nome, std::function<void(QWidget*)> avanti = {}) {
        pilota.passi[nome] = [this, nome, avanti](QWidget* w, int n) {
            if (n > 1) return testsupport::chiudiDopo(w);
            testsupport::attendiAttiva(w);
            guarda(w, nome);
            if (avanti)
                avanti(w);
            else
                testsupport::chiudiDopo(w);
        };
    }
};

// The run of the program on the program folder of `ctx` as start-up leaves it, in `lingua`, with
// every family registered; its messages go to `ui`.
void avvia(platform::AppContext& ctx, int lingua, std::shared_ptr<testsupport::FakeUi> ui) {
    ctx.ui = std::move(ui);
    ctx.objSel = std::make_shared<shell::clsSel>();
    ctx.objUtilities = std::make_shared<shell::clsUtilities>(ctx);
    shell::caricaCambioValuta(ctx);
    shell::apriDatabase(ctx);
    ctx.lingua = ctx.linguaOfferta = lingua;
    programma::registraFamiglie(ctx);
}

// The offer list of the example offers, and the form "Apri" opens from the row of the example of
// kind `selezione`.
Visto esempio(int lingua, const QString& selezione, const QString& finestra) {
    testsupport::CopiedProgram copia(testsupport::CopiedProgram::Offerte::Esempi);
    platform::AppContext ctx = copia.context();
    avvia(ctx, lingua, std::make_shared<testsupport::FakeUi>());
    qint32 codice = 0;
    {
        dao::Database db = ctx.openArchive(QStringLiteral("Offerte2000.mdb"));
        auto rs = db.openQuery(QStringLiteral("SELECT Codice FROM Offerte WHERE Selezione = ?"), {selezione});
        if (rs->eof()) return Visto{{}, {QStringLiteral("no example offer ") + selezione}};
        codice = rs->value(0).toInt();
    }
    Strada s;
    s.italiani = testiItaliani(ctx, lingua);
    s.pilota.passi[QStringLiteral("ListaOff")] = [&](QWidget* w, int n) {
        if (n > 1) return testsupport::chiudiDopo(w);
        testsupport::attendiAttiva(w);
        auto* l = static_cast<offers::ListaOff*>(w);
        s.guarda(w, QStringLiteral("ListaOff"));
        const QModelIndex indice = l->grOff().model()->index(l->modello().riga(codice), 1);
        l->grOff().setCurrentIndex(indice);
        emit l->grOff().clicked(indice);
        testsupport::clickDopo(w->findChild<QAbstractButton*>(QStringLiteral("Apri")));
    };
    s.passo(finestra);
    s.pilota.esegui([&] { offers::apriListaOfferte(ctx, nullptr); });
    if (!s.pilota.visite.contains(finestra + QStringLiteral(":1")))
        s.visto.trovati << finestra + QStringLiteral(" not visited: ") + s.pilota.visite.join(QLatin1Char(' '));
    shell::chiudiDatabase(ctx);
    return s.visto;
}

// A model of a family's catalogue as an offer names it: its code as the result window writes it
// (before the accessories' suffixes), the keys its accessories are found by, the price-list code
// a run prices it by (none: the catalogue's models are all offered) and the offer's kind.
struct ModelloOfferto {
    QString codice, serie, modello, prezzo, selezione;
};

// The catalogues of the families whose offers the list shows, each model as its run names it.
struct Catalogo {
    const char* archivio;
    const char* tabella;
    const char* prefissoSerie;  // before the series in the accessories' associations
    std::function<QList<ModelloOfferto>(const dao::Recordset&)> modelli;
};

std::vector<Catalogo> cataloghi() {
    const auto campo = [](const dao::Recordset& r, const char* nome) {
        return shell::getCampoTesto(r, QLatin1String(nome));
    };
    // Series and model, the price-list code of the catalogue (none: not looked up).
    const auto serieModello = [campo](const char* selezione, bool prezzato) {
        return [campo, selezione, prezzato](const dao::Recordset& r) {
            const QString serie = campo(r, "Serie"), modello = campo(r, "Modello");
            return QList<ModelloOfferto>{{serie + QLatin1Char(' ') + modello, serie, modello,
                                          prezzato ? campo(r, "codProdotto") : QString(), QLatin1String(selezione)}};
        };
    };
    return {
        {"EvaporatoriFT2000.mdb", "Evaporatori", "", serieModello("FT", false)},
        // The series of the forms: water/water "R...", desuperheaters "CK", "CL", condensers the
        // others. Passes 1 or 2, or 2 or 4, by the model's type; a desuperheater is "P H"; a
        // condenser or desuperheater for sea water "/M", priced under "M".
        {"CondensatoriFT2000.mdb", "Condensatori", "",
         [campo](const dao::Recordset& r) {
             QList<ModelloOfferto> out;
             const QString serie = campo(r, "Serie"), codice = campo(r, "codProdotto");
             const bool acquaAcqua = serie.startsWith(QLatin1Char('R'));
             const bool desurriscaldatore =
                 serie.startsWith(QLatin1String("CK")) || serie.startsWith(QLatin1String("CL"));
             for (const int n : campo(r, "Tipo") == QLatin1String("0") ? std::array{1, 2} : std::array{2, 4})
                 for (const bool mare : {false, true}) {
                     if (mare && acquaAcqua) continue;
                     const QString modello =
                         QStringLiteral("%1 %2P%3%4")
                             .arg(campo(r, "Modello"))
                             .arg(n)
                             .arg(QLatin1String(desurriscaldatore ? " H" : ""), QLatin1String(mare ? "/M" : ""));
                     out.push_back(
                         {serie + QLatin1Char(' ') + modello, serie, modello,
                          acquaAcqua ? codice : shelltube::condensatori::DatiCFT::chiaveListino(modello, codice),
                          acquaAcqua ? QStringLiteral("WWS")
                                     : shelltube::condensatori::DatiCFT::selezioneRiga(modello)});
                 }
             return out;
         }},
        // Horizontal or vertical air flow (the price-list code followed by "V").
        {"CNDAssiali2000.mdb", "DatiTec", "CA-",
         [campo](const dao::Recordset& r) {
             const QString mod = campo(r, "Mod"), serie = mod.section(QLatin1Char('.'), 0, 0),
                           modello = mod.section(QLatin1Char('.'), 1), codice = campo(r, "codProdotto");
             const QString selezione = aircondenser::selezioneTipo(campo(r, "Tipo").toInt());
             return QList<ModelloOfferto>{
                 {mod + QStringLiteral(" H"), serie, modello, codice, selezione},
                 {mod + QStringLiteral(" V"), serie, modello, codice + QLatin1Char('V'), selezione}};
         }},
        // Horizontal or vertical likewise.
        {"DryCoolers2000.mdb", "DatiTec", "",
         [campo](const dao::Recordset& r) {
             const QString mod = campo(r, "Mod"), codice = campo(r, "codProdotto");
             const auto flusso = [&](bool orizzontale) {
                 return ModelloOfferto{drycooler::getModelloDC(mod, orizzontale), mod.left(3), mod.mid(4),
                                       orizzontale ? codice : codice + QLatin1Char('V'), QStringLiteral("DC")};
             };
             return QList<ModelloOfferto>{flusso(true), flusso(false)};
         }},
        {"Aeroevaporatori2000.mdb", "AeroEvaporatori", "", serieModello("AE", true)},
    };
}

// The widest model text of each kind of offer the list shows, in `font`: every model its family's
// catalogue holds and its price list prices, followed by the widest suffix of each category of
// the accessories it may carry (one accessory of a category is chosen at a time), as the accessory
// selection appends them to the model's code. Empty when the price list cannot be read.
QMap<QString, QString> modelliPiuLarghi(platform::AppContext& ctx, const QFont& font) {
    const QFontMetrics fm(font);
    offers::ClsAccessori accessori(ctx);
    const dao::Database listino = ctx.openArchive(QStringLiteral("Listino.mdb"));
    QMap<QString, QString> out;
    for (const Catalogo& c : cataloghi()) {
        accessori.impostaPrefissoSerie(QLatin1String(c.prefissoSerie));
        const dao::Database db = ctx.openArchive(QLatin1String(c.archivio));
        for (auto rs = db.openQuery(QStringLiteral("SELECT * FROM %1").arg(QLatin1String(c.tabella))); !rs->eof();
             rs->moveNext())
            for (const ModelloOfferto& m : c.modelli(*rs)) {
                const offers::TipoOfferta* tipo = offers::tipoOfferta(m.selezione);
                if (!tipo || tipo->box == offers::NessunBox) continue;
                if (!m.prezzo.isEmpty() &&
                    listino
                        .openQuery(QStringLiteral("SELECT Prezzo FROM Listino WHERE CodiceProdotto = ? AND Prezzo > 0"),
                                   {m.prezzo})
                        ->eof())
                    continue;
                if (!accessori.LoadAccessori(m.serie, m.modello, ctx.lingua)) return {};
                // the widest suffix of each category, appended in the list's order
                const auto sigla = [&accessori](int i) { return accessori.getAccessori(i).sigla; };
                QMap<int, int> piuLarga;
                for (int i = 0; i < accessori.NumAcc(); ++i) {
                    const auto c = piuLarga.find(accessori.getAccessori(i).categoria);
                    if (c == piuLarga.end())
                        piuLarga.insert(accessori.getAccessori(i).categoria, i);
                    else if (fm.horizontalAdvance(sigla(i)) > fm.horizontalAdvance(sigla(*c)))
                        *c = i;
                }
                QString testo = m.codice;
                for (int i = 0; i < accessori.NumAcc(); ++i)
                    if (piuLarga.value(accessori.getAccessori(i).categoria) == i) testo += sigla(i);
                QString& largo = out[m.selezione];
                if (fm.horizontalAdvance(testo) > fm.horizontalAdvance(largo)) largo = testo;
            }
    }
    return out;
}

// The offer list holding, beside the examples, an offer of each listed kind whose model text is
// the widest the kind's family can write (modelliPiuLarghi), with a large discount and amount.
Visto listaConModelliLarghi(int lingua) {
    testsupport::CopiedProgram copia(testsupport::CopiedProgram::Offerte::Esempi);
    platform::AppContext ctx = copia.context();
    ctx.ui = std::make_shared<testsupport::FakeUi>();
    shell::caricaCambioValuta(ctx);
    shell::apriDatabase(ctx);
    ctx.lingua = ctx.linguaOfferta = lingua;
    const QMap<QString, QString> modelli = modelliPiuLarghi(ctx, QApplication::font());
    if (modelli.isEmpty()) return Visto{{}, {QStringLiteral("the accessories of the price list were not read")}};
    {
        dao::Database db = ctx.openArchive(QStringLiteral("Offerte2000.mdb"));
        qint32 codice = db.openQuery(QStringLiteral("SELECT coalesce(max(Codice), 0) FROM Offerte"))->value(0).toInt();
        // The customer's name of 50 characters as typed in mixed case and in capitals, as company
        // names often are (wider: "IMPIANTI FRIGORIFERI ..." needs 333 px where the mixed-case
        // name needs 290), one offer after the other.
        const QString nomi[] = {QLatin1String(kClienteLargo[0].second), QString::fromLatin1(kClienteLargo[0].second).toUpper()};
        for (auto m = modelli.cbegin(); m != modelli.cend(); ++m)
            for (const QString& cliente : nomi)
                db.execute(QStringLiteral(
                               "INSERT INTO Offerte (Codice, Selezione, CodDescr, Cliente, Modello, Sconto, TotaleNetto, "
                               "\"Quantità\", Trasporto) VALUES (?, ?, ?, ?, ?, 100, ?, 999, 1e9)"),
                           {++codice, m.key(), m.key(), cliente, m.value(), kPrezzoPiuAlto});
    }
    Strada s;
    s.pilota.passi[QStringLiteral("ListaOff")] = [&](QWidget* w, int) {
        testsupport::attendiAttiva(w);
        s.guarda(w, QStringLiteral("ListaOff"));
        // Every listed kind's widest text is among the rows looked at (a recalculated dry cooler's
        // model is named as the dry coolers' run names it).
        const offers::ModelloOfferte& lista = static_cast<offers::ListaOff*>(w)->modello();
        QStringList elencati;
        for (int r = 0; r < lista.rowCount(); ++r) elencati << lista.cella(r, 2);
        for (const offers::TipoOfferta& t : offers::tipiOfferta())
            if (t.box != offers::NessunBox && t.selezione != QLatin1String("DCR") &&
                !elencati.contains(modelli.value(QLatin1String(t.selezione)), Qt::CaseSensitive))
                s.visto.trovati << QStringLiteral("no model of kind %1 listed (%2)")
                                       .arg(QLatin1String(t.selezione), modelli.value(QLatin1String(t.selezione)));
        testsupport::chiudiDopo(w);
    };
    s.pilota.esegui([&] { offers::apriListaOfferte(ctx, nullptr); });
    if (!s.pilota.visite.contains(QStringLiteral("ListaOff:1")))
        s.visto.trovati << QStringLiteral("the offer list did not open");
    shell::chiudiDatabase(ctx);
    return s.visto;
}

// An input form as it opens, on the road the whole-text check takes from it (finestreDiIngresso).
Visto ingresso(int lingua, const QString& finestra) {
    testsupport::ProgrammaAvviato programma(true, lingua);
    platform::AppContext& ctx = programma.ctx();
    programma::registraFamiglie(ctx);
    ctx.aperture->eseguiPassiAvvio(ctx);  // as start-up
    Strada s;
    s.italiani = testiItaliani(ctx, lingua);
    const auto calcola = [](QWidget* w) {
        testsupport::clickDopo(w->findChild<QAbstractButton*>(QStringLiteral("Tasti_0")));
    };
    // A result window with the run's rows: looked at, then its accessory dialog for the first.
    const auto risultati = [&s](const QString& nome) {
        s.pilota.passi[nome] = [&s, nome](QWidget* w, int n) {
            if (n > 1) return testsupport::chiudiDopo(w);
            testsupport::attendiAttiva(w);
            s.guarda(w, nome);
            testsupport::clickDopo(w->findChild<QAbstractButton*>(QStringLiteral("cmdAccessori")));
        };
        s.passo(QStringLiteral("frmAccessori"));
    };
    if (finestra == QLatin1String("INDryCooler")) {
        s.passo(finestra, calcola);
        s.pilota.passi[QStringLiteral("DatiDC")] = [](QWidget* w, int n) {
            testsupport::clickDopo(w->findChild<QAbstractButton*>(QLatin1String(n == 1 ? "cmdRicalcolo" : "mEsci")));
        };
        // The recalculation as it opens, then with a flow it refuses: the reason shown in the
        // window leaves it whole and on the screen.
        s.passo(QStringLiteral("RicDC"), [&s](QWidget* w) {
            w->findChild<QLineEdit*>(QStringLiteral("Qw"))->setText(QStringLiteral("abc"));
            s.guarda(w, QStringLiteral("RicDC, flow refused"));
            testsupport::chiudiDopo(w);
        });
    } else if (finestra == QLatin1String("inCND")) {
        // The circuits' panel in place of the single circuit's boxes, its circuit dialog filled
        // with a compressor of a long name, the run's result window with its circuits' grid and
        // the accessory dialog.
        s.pilota.passi[finestra] = [&s, calcola](QWidget* w, int n) {
            if (n == 1) {
                testsupport::attendiAttiva(w);
                s.guarda(w, QStringLiteral("inCND"));
                w->findChild<QCheckBox*>(QStringLiteral("MltCirc"))->setChecked(true);
                s.guarda(w, QStringLiteral("inCND, circuits"));
                testsupport::clickDopo(w->findChild<QAbstractButton*>(QStringLiteral("InsCirc")));
            } else if (n == 2) {
                calcola(w);
            } else {
                testsupport::chiudiDopo(w);
            }
        };
        s.pilota.passi[QStringLiteral("MultiCircuito")] = [&s](QWidget* w, int) {
            testsupport::attendiAttiva(w);
            s.guarda(w, QStringLiteral("MultiCircuito"));
            w->findChild<QComboBox*>(QStringLiteral("Comp"))->setCurrentIndex(1);
            for (auto [casella, valore] : {std::pair{"Pc", "60"}, {"Tc", "45"}, {"Ts", "75"}})
                w->findChild<QLineEdit*>(QLatin1String(casella))->setText(QLatin1String(valore));
            testsupport::clickDopo(w->findChild<QAbstractButton*>(QStringLiteral("Tasti_0")));
        };
        risultati(QStringLiteral("DatiCA"));
    } else if (finestra == QLatin1String(shell::aperture::frmEvaporatoriFTin) ||
               finestra == QLatin1String(shell::aperture::frmCondensatoriFTin)) {
        s.passo(finestra, calcola);
        risultati(finestra == QLatin1String(shell::aperture::frmEvaporatoriFTin) ? QStringLiteral("DatiFT")
                                                                                : QStringLiteral("DatiCFT"));
    } else {
        s.passo(finestra);
    }
    s.pilota.esegui([&] {
        if (finestra == QLatin1String("frmPrincipale")) {
            shell::frmPrincipale(ctx).exec();
        } else if (finestra == QLatin1String("frmFasciTubieri")) {
            shell::frmFasciTubieri(ctx).exec();
        } else if (finestra == QLatin1String("frmPersonalizza")) {
            shell::frmPersonalizza(ctx).exec();
        } else if (!ctx.aperture->apri(finestra, ctx, nullptr)) {
            s.visto.trovati << finestra + QStringLiteral(" did not open");
        }
    });
    QStringList dopo{finestra + QStringLiteral(":1")};
    if (finestra == QLatin1String("INDryCooler")) dopo << QStringLiteral("RicDC:1");
    if (finestra == QLatin1String("inCND")) dopo << QStringLiteral("MultiCircuito:1") << QStringLiteral("DatiCA:1");
    if (finestra == QLatin1String(shell::aperture::frmEvaporatoriFTin)) dopo << QStringLiteral("DatiFT:1");
    if (finestra == QLatin1String(shell::aperture::frmCondensatoriFTin)) dopo << QStringLiteral("DatiCFT:1");
    if (dopo.size() > 2 || finestra.endsWith(QLatin1String("FTin"))) dopo << QStringLiteral("frmAccessori:1");
    for (const QString& d : dopo)
        if (!s.pilota.visite.contains(d))
            s.visto.trovati << d + QStringLiteral(" not in ") + s.pilota.visite.join(QLatin1Char(' '));
    return s.visto;
}

// A number as the grids and boxes of the table write it under the C regional setting ("34,710.5")
// in the regional writing of the run ("34.710,5" under Italian settings); another text as it is.
QString regionale(const QString& testo) {
    static const QRegularExpression numero(QStringLiteral("^-?[0-9][0-9,]*(\\.[0-9]+)?$"));
    if (!numero.match(testo).hasMatch()) return testo;
    const QLocale l = shell::localeRegionale();
    QString out;
    for (const QChar c : testo)
        out += c == QLatin1Char(',') ? l.groupSeparator() : c == QLatin1Char('.') ? l.decimalPoint() : QString(c);
    return out;
}

// A control of a window set as a user sets it (RigheLarghe.h): a box typed in the regional
// writing, an item of a list chosen (as a user picks it: its choice is "activated"), a check box
// ticked, items of a list chosen, a row of a grid clicked. False, with the reason, when there is
// no such control or item.
bool imposta(QWidget* finestra, const righelarghe::Impostazione& i, QString* errore) {
    const QString nome = QLatin1String(i.nome), valore = QString::fromUtf8(i.valore);
    QWidget* w = finestra->findChild<QWidget*>(nome);
    const auto manca = [&](const char* cosa) {
        *errore = QStringLiteral("%1: %2 %3 «%4»").arg(finestra->objectName(), nome, QLatin1String(cosa), valore);
        return false;
    };
    if (!w) return manca("is no control, cannot take");
    // "#n": the item at position n, whatever the language calls it.
    const auto posizione = [&valore](int voci) {
        bool ok = false;
        const int n = valore.startsWith(QLatin1Char('#')) ? valore.mid(1).toInt(&ok) : -1;
        return ok && n >= 0 && n < voci ? n : -1;
    };
    if (auto* e = qobject_cast<QLineEdit*>(w)) {
        e->setText(regionale(valore));
    } else if (auto* c = qobject_cast<QComboBox*>(w)) {
        const int n = valore.startsWith(QLatin1Char('#')) ? posizione(c->count()) : c->findText(valore);
        if (n < 0) return manca("offers no");
        c->setCurrentIndex(n);
        emit c->activated(n);
        emit c->textActivated(c->itemText(n));
    } else if (auto* b = qobject_cast<QAbstractButton*>(w); b && b->isCheckable()) {
        b->setChecked(valore == QLatin1String("1"));
    } else if (auto* l = qobject_cast<QListWidget*>(w)) {
        const QStringList scelti = valore.split(QLatin1Char('|'));
        const int n = posizione(l->count());
        // The first item chosen becomes the current one, as a click makes it.
        for (int r = 0; r < l->count() && valore != QLatin1String("*"); ++r)
            if (r == n || scelti.contains(l->item(r)->text())) {
                l->setCurrentRow(r, QItemSelectionModel::NoUpdate);
                break;
            }
        l->clearSelection();
        int trovati = 0;
        for (int r = 0; r < l->count(); ++r) {
            QListWidgetItem* voce = l->item(r);
            const bool scelto = valore == QLatin1String("*") || r == n || scelti.contains(voce->text());
            trovati += scelto;
            if (voce->data(Qt::CheckStateRole).isValid())  // a list of check boxes
                voce->setCheckState(scelto ? Qt::Checked : Qt::Unchecked);
            else
                voce->setSelected(scelto);
        }
        if (trovati == 0 || (valore != QLatin1String("*") && n < 0 && trovati != scelti.size()))
            return manca("offers not all of");
    } else if (auto* a = qobject_cast<QAbstractSlider*>(w)) {
        a->setValue(valore.toInt());
    } else if (auto* g = qobject_cast<QTableView*>(w)) {
        bool ok = false;
        const int riga = valore.toInt(&ok);
        if (!ok || !g->model() || riga < 0 || riga >= g->model()->rowCount()) return manca("has no row");
        const QModelIndex cella = g->model()->index(riga, 0);
        g->scrollTo(cella);
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualRect(cella).center());
    } else {
        return manca("is no control the table sets, cannot take");
    }
    return true;
}

// Whether the window lists `testo` (as the C writing has it, or in the regional writing): in
// column `colonna` of one of its grids, or, for a window without a grid, in one of its shown
// labels. When not, `*piuLargo` is the widest text listed in that column.
bool elenca(const QWidget* finestra, int colonna, const QString& testo, QString* piuLargo) {
    const QString atteso = regionale(testo);
    bool griglie = false;
    for (const QAbstractItemView* v : finestra->findChildren<QAbstractItemView*>()) {
        const QAbstractItemModel* m = v->model();
        if (!m || !qobject_cast<const QTableView*>(v) || !v->isVisibleTo(finestra)) continue;
        griglie = true;
        if (colonna >= m->columnCount()) continue;
        for (int r = 0; r < m->rowCount(); ++r) {
            const QString t = m->index(r, colonna).data().toString().trimmed();
            if (t == testo || t == atteso) return true;
            if (t.size() > piuLargo->size()) *piuLargo = t;
        }
    }
    if (!griglie)
        for (const QLabel* l : finestra->findChildren<QLabel*>())
            if (l->isVisibleTo(finestra) && (l->text().trimmed() == testo || l->text().trimmed() == atteso)) return true;
    return false;
}

// A duty of the table typed into its real input form and run as a user runs it: each window its
// steps visit does its step; the result window is looked at as it opens (and must list each
// recorded text in its column), and so is every other window that stays open after its step (a
// recalculation shown in its own window).
Visto dovere(int lingua, const righelarghe::Dovere& d) {
    // A program folder of its own, installed a while ago as a user's is (its archives' connections
    // kept between openings as they are for the user), started as start-up starts it.
    testsupport::CopiedProgram copia;
    copia.datataComeInstallata();
    platform::AppContext ctx = copia.context();
    const auto ui = std::make_shared<testsupport::FakeUi>();
    avvia(ctx, lingua, ui);
    ctx.aperture->eseguiPassiAvvio(ctx);
    Strada s;
    QMap<QString, QList<const righelarghe::Passo*>> passi;
    for (const righelarghe::Passo& p : d.passi) passi[QLatin1String(p.finestra)] << &p;
    const QString risultati = QLatin1String(d.risultati);
    QStringList nomi = passi.keys();
    if (!nomi.contains(risultati)) nomi << risultati;
    // The result window as it stands once its step's controls are set (a recalculation window
    // rates as its boxes change): looked at, and each recorded text found in it.
    const auto guardaRisultati = [&](QWidget* w) {
        s.guarda(w, risultati);
        for (const righelarghe::Attesa& a : d.attese)
            if (QString piuLargo; !elenca(w, a.colonna, QString::fromUtf8(a.testo), &piuLargo))
                s.visto.trovati << QStringLiteral("%1 lists no «%2» in column %3 (the widest listed: «%4»)")
                                       .arg(risultati, QString::fromUtf8(a.testo))
                                       .arg(a.colonna)
                                       .arg(piuLargo);
    };
    for (const QString& nome : nomi) {
        s.pilota.passi[nome] = [&, nome](QWidget* w, int n) {
            const QList<const righelarghe::Passo*>& miei = passi.value(nome);
            const righelarghe::Passo* p = n <= miei.size() ? miei[n - 1] : nullptr;
            if (!p && !(nome == risultati && n == 1)) return testsupport::chiudiDopo(w);  // the way back
            // A window is made the active one when it first shows (a window it opened and that
            // closed gives the activation back to it only on a desktop).
            if (n == 1) testsupport::attendiAttiva(w);
            for (const righelarghe::Impostazione& i : p ? p->impostazioni : std::vector<righelarghe::Impostazione>{}) {
                QString errore;
                if (!imposta(w, i, &errore)) {
                    s.visto.trovati << errore;
                    return testsupport::chiudiDopo(w);
                }
            }
            QCoreApplication::processEvents();
            if (nome == risultati && n == 1) guardaRisultati(w);
            if (!p || !p->pulsante) {
                // A window that shows its work in itself (a recalculation) is looked at.
                if (p && nome != risultati) s.guarda(w, nome);
                return testsupport::chiudiDopo(w);
            }
            auto* b = w->findChild<QAbstractButton*>(QLatin1String(p->pulsante));
            if (!b) {
                s.visto.trovati << QStringLiteral("%1: no button %2").arg(nome, QLatin1String(p->pulsante));
                return testsupport::chiudiDopo(w);
            }
            testsupport::clickDopo(b);
            // A window that is still the active one once its button has done its work opened no
            // other: another than the input form and the result window shows that work in itself
            // and is looked at; the input form and the result window were to open one (the run,
            // the recalculation) and failed to. Either is then closed.
            const bool mostraInSe = nome != QLatin1String(d.ingresso) && nome != risultati;
            QMetaObject::invokeMethod(
                w,
                [&s, w, nome, mostraInSe, pulsante = QLatin1String(p->pulsante)] {
                    if (!w->isVisible() || QApplication::activeModalWidget() != w) return;
                    if (mostraInSe)
                        s.guarda(w, nome);
                    else
                        s.visto.trovati << QStringLiteral("%1: %2 opened no window").arg(nome, pulsante);
                    testsupport::chiudiDopo(w);
                },
                Qt::QueuedConnection);
        };
    }
    s.pilota.esegui([&] {
        if (!ctx.aperture->apri(QLatin1String(d.ingresso), ctx, nullptr))
            s.visto.trovati << QLatin1String(d.ingresso) + QStringLiteral(" did not open");
    });
    // A run that opened no result window says why in its messages (a warning on the way, such as
    // the plates' delivery times of a non-standard pack, is no fault).
    if (!s.pilota.visite.contains(risultati + QStringLiteral(":1"))) {
        s.visto.trovati << QStringLiteral("the run opened no %1: %2").arg(risultati, s.pilota.visite.join(QLatin1Char(' ')));
        for (const testsupport::FakeUi::Box& b : ui->boxes)
            s.visto.trovati << QStringLiteral("message: «%1»").arg(b.text.simplified());
    }
    shell::chiudiDatabase(ctx);
    return s.visto;
}

std::vector<righelarghe::Dovere> doveri() {
    std::vector<righelarghe::Dovere> out;
    for (auto&& gruppo : {righelarghe::doveriPiastre(), righelarghe::doveriFasciTubieri(), righelarghe::doveriAltreFamiglie()})
        out.insert(out.end(), gruppo.begin(), gruppo.end());
    return out;
}

}  // namespace

class TestTestiInteri : public QObject {
    Q_OBJECT

    std::optional<shell::LocaleRegionaleDiProva> m_locale;

private slots:
    void init() { m_locale.emplace(QLocale(QLocale::Italian, QLocale::Italy)); }
    void cleanup() { m_locale.reset(); }

    void risultatiPiastre_data() {
        QTest::addColumn<int>("lingua");
        QTest::addColumn<int>("prodotto");
        const std::pair<const char*, plate::ProdottoPiastre> prodotti[] = {
            {"evaporatore", plate::ProdottoPiastre::Evaporatore},
            {"condensatore", plate::ProdottoPiastre::Condensatore},
            {"desurriscaldatore", plate::ProdottoPiastre::Desurriscaldatore},
            {"acqua-acqua", plate::ProdottoPiastre::AcquaAcqua},
            {"economizzatore", plate::ProdottoPiastre::Economizzatore}};
        for (int l = 0; l < 6; ++l)
            for (const auto& [nome, p] : prodotti) QTest::addRow("%s %s", kLingue[l], nome) << l << int(p);
    }
    void risultatiPiastre() {
        QFETCH(int, lingua);
        QFETCH(int, prodotto);
        const QStringList t = esamina(lingua, [prodotto](int l) {
            testsupport::ProgrammaAvviato programma(false, l);
            platform::AppContext& ctx = programma.ctx();
            auto w = plate::creaDatiPiastre(ctx, plate::ProdottoPiastre(prodotto), nullptr);
            w->impostaGriglia();
            w->riempi(righe(*ctx.objSel, plate::configurazione(plate::ProdottoPiastre(prodotto)).colonne));
            w->initDati(0);
            return guarda(w.get());
        });
        QVERIFY2(t.isEmpty(), qPrintable(t.join(QLatin1Char('\n'))));
    }

    void risultatiAltreFamiglie_data() {
        QTest::addColumn<int>("lingua");
        QTest::addColumn<QString>("finestra");
        for (int l = 0; l < 6; ++l)
            for (const char* f : {"DatiFT", "DatiCFT", "DatiCFTWW", "DatiCA", "DatiDC", "DatiAE"})
                QTest::addRow("%s %s", kLingue[l], f) << l << QString::fromLatin1(f);
    }
    void risultatiAltreFamiglie() {
        QFETCH(int, lingua);
        QFETCH(QString, finestra);
        const QStringList t = esamina(lingua, [finestra](int l) {
            // as the runs' hand-off makes them, with the records the families keep open from start-up
            testsupport::ProgrammaAvviato programma(false, l, [](platform::AppContext& c) {
                programma::registraFamiglie(c);
                c.aperture->eseguiPassiAvvio(c);
            });
            platform::AppContext& ctx = programma.ctx();
            const std::unique_ptr<QDialog> w = ctx.aperture->creaForm(finestra, ctx, nullptr);
            if (!qobject_cast<famiglia::DatiModelli*>(w.get()))
                return Visto{{}, {finestra + QStringLiteral(" is no result window")}};
            return guarda(w.get());
        });
        QVERIFY2(t.isEmpty(), qPrintable(t.join(QLatin1Char('\n'))));
    }

    // Every result window as a run of the widest duties of its family's table fills it (the sweep of
    // each family's catalogue over its input form's range checks, RigheLarghe.h): every cell of
    // its grids whole, each recorded widest text listed in its column.
    void righeLarghe_data() {
        QTest::addColumn<int>("lingua");
        QTest::addColumn<int>("indice");
        // Run as a test of their own (tests/famiglia/CMakeLists.txt).
        if (qEnvironmentVariableIsSet("SELEZIONE_SENZA_RIGHE_LARGHE")) return;
        const std::vector<righelarghe::Dovere> tutti = doveri();
        for (int l = 0; l < 6; ++l)
            for (size_t i = 0; i < tutti.size(); ++i) QTest::addRow("%s %s", kLingue[l], tutti[i].nome) << l << int(i);
    }
    void righeLarghe() {
        if (!QTest::currentDataTag()) QSKIP("no duty in the tables, or run apart");
        QFETCH(int, lingua);
        QFETCH(int, indice);
        static const std::vector<righelarghe::Dovere> tutti = doveri();
        // What the windows say is looked at with their titles alone (risultatiAltreFamiglie): a
        // run's rows and panel show model names and codes, no words of a language.
        const QStringList t = dovere(lingua, tutti[size_t(indice)]).trovati;
        QVERIFY2(t.isEmpty(), qPrintable(t.join(QLatin1Char('\n'))));
    }

    void offertaEAccessori_data() {
        QTest::addColumn<int>("lingua");
        for (int l = 0; l < 6; ++l) QTest::addRow("%s", kLingue[l]) << l;
    }
    void offertaEAccessori() {
        QFETCH(int, lingua);
        const QStringList t = esamina(lingua, [](int l) {
            testsupport::ProgrammaAvviato programma(true, l);
            platform::AppContext& ctx = programma.ctx();
            if (!offers::apriDBOfferte(ctx)) return Visto{{}, {QStringLiteral("the offers archive did not open")}};
            Visto v;
            {
                // The widest each box holds: the customer block at its length, the largest quantity
                // and discount, the largest transport typed and then shown as the box leaves it,
                // and the amount of the dearest model of the price list with its accessories in the
                // dearest currency, times that quantity, plus that transport.
                offers::Offerta offerta(ctx);
                offerta.impostaCodice(9999999);
                offerta.impostaSconto(100.0f);
                offerta.impostaPrezzi(kPrezzoPiuAlto, kPrezzoPiuAlto);
                for (const auto& [casella, testo] : kClienteLargo)
                    if (auto* e = offerta.findChild<QLineEdit*>(QString::fromUtf8(casella)))
                        e->setText(QString::fromUtf8(testo));
                    else
                        v.trovati << QStringLiteral("no box ") + QString::fromUtf8(casella);
                offerta.findChild<QLineEdit*>(QStringLiteral("Molt"))->setText(QStringLiteral("999"));
                auto* trasporto = offerta.findChild<QLineEdit*>(QStringLiteral("Trasporto"));
                trasporto->setText(QStringLiteral("999.999.999,99"));
                offerta.attiva();
                trasporto->setText(QStringLiteral("999.999.999,99"));
                v = guarda(&offerta);
                QMetaObject::invokeMethod(trasporto, "editingFinished");
                if (trasporto->text() == QLatin1String("999.999.999,99"))
                    v.trovati << QStringLiteral("the transport was not shown as the box leaves it");
                // Without a discount, the widest amount.
                offerta.findChild<QLineEdit*>(QStringLiteral("Sconto"))->setText(QStringLiteral("0"));
                for (const QString& t : shell::testiTagliati(&offerta))
                    v.trovati << QStringLiteral("transport left, no discount: ") + t;
                offerta.hide();
            }
            righe(*ctx.objSel, {});
            ctx.objSel->CurIndex = 1;
            offers::frmAccessori accessori(ctx);
            accessori.modBase = QStringLiteral("E P30-60");
            accessori.Inizio();
            const Visto a = guarda(&accessori);
            v.trovati << a.trovati;
            v.finestre.insert(a.finestre);
            offers::chiudiDBOfferte(ctx);
            return v;
        });
        QVERIFY2(t.isEmpty(), qPrintable(t.join(QLatin1Char('\n'))));
    }

    // The offer list with the example offers of a new installation, and each example's form as
    // "Apri" opens it from its row (the forms reached only through the list).
    void esempi_data() {
        QTest::addColumn<int>("lingua");
        QTest::addColumn<QString>("selezione");
        QTest::addColumn<QString>("finestra");
        const std::pair<const char*, const char*> esempi[] = {{"DFT", "frmDesurriscaldatori"}, {"WWS", "frmScambiatoriWW"},
                                                              {"CA", "inCND"},  {"CAE", "inCND"},
                                                              {"DC", "INDryCooler"}, {"AE", "AeroEvaporatori"}};
        for (int l = 0; l < 6; ++l)
            for (const auto& [selezione, finestra] : esempi)
                QTest::addRow("%s %s", kLingue[l], selezione) << l << QString::fromLatin1(selezione) << QString::fromLatin1(finestra);
    }
    void esempi() {
        QFETCH(int, lingua);
        QFETCH(QString, selezione);
        QFETCH(QString, finestra);
        const QStringList t = esamina(lingua, [&](int l) { return esempio(l, selezione, finestra); });
        QVERIFY2(t.isEmpty(), qPrintable(t.join(QLatin1Char('\n'))));
    }

    // The offer list with an offer of each kind it lists whose model text is the widest its family
    // writes (a model of its catalogue with every accessory's suffix): shown whole, under column
    // titles whole.
    void listaModelliLarghi_data() { offertaEAccessori_data(); }
    void listaModelliLarghi() {
        QFETCH(int, lingua);
        const QStringList t = esamina(lingua, listaConModelliLarghi);
        QVERIFY2(t.isEmpty(), qPrintable(t.join(QLatin1Char('\n'))));
    }

    // The customer registry's list with names as long as the offer window takes (50 characters).
    void anagrafe_data() { offertaEAccessori_data(); }
    void anagrafe() {
        QFETCH(int, lingua);
        const QStringList t = esamina(lingua, [](int l) {
            testsupport::ProgrammaAvviato programma(false, l);
            platform::AppContext& ctx = programma.ctx();
            offers::VArk v(ctx);
            v.caricaLista(
                {QStringLiteral("Impianti Frigoriferi Industriali Lombardi S.p.A. 1"), QStringLiteral("Rossi")});
            shell::traduciForm(ctx, ctx.lingua, &v);
            return guarda(&v);
        });
        QVERIFY2(t.isEmpty(), qPrintable(t.join(QLatin1Char('\n'))));
    }

    // The input forms of every family as they open (the dry coolers' also run, and their result
    // window opens the recalculation window), the two sub-menus, the offer list and the
    // company-data window.
    void finestreDiIngresso_data() {
        QTest::addColumn<int>("lingua");
        QTest::addColumn<QString>("finestra");
        using namespace shell::aperture;
        for (int l = 0; l < 6; ++l)
            for (const char* f : {frmEvaporatorePiastre, frmCondensatoriPiastre, frmDesurriscaldatorePiastre, frmScambiatoriPWW,
                                  frmEconomizzatorePiastre, frmEvaporatoriFTin, frmCondensatoriFTin, frmDesurriscaldatori,
                                  frmScambiatoriWW, inCND, INDryCooler, AeroEvaporatori, ListaOff, "frmPrincipale",
                                  "frmFasciTubieri", "frmPersonalizza"})
                QTest::addRow("%s %s", kLingue[l], f) << l << QString::fromLatin1(f);
    }
    void finestreDiIngresso() {
        QFETCH(int, lingua);
        QFETCH(QString, finestra);
        const QStringList t = esamina(lingua, [&finestra](int l) { return ingresso(l, finestra); });
        QVERIFY2(t.isEmpty(), qPrintable(t.join(QLatin1Char('\n'))));
    }

    // The archives' texts of each language but Italian leave none in Italian: the windows' rows and
    // the items of their lists, the data sheets' texts, the coded and numbered messages, the
    // products' descriptions, the compressor types, the accessories and the fluids. The sixth
    // language (Portuguese) has texts of its own and is looked at as the others are.
    void archiviTradotti_data() {
        QTest::addColumn<int>("lingua");
        for (int l = 1; l < 6; ++l) QTest::addRow("%s", kLingue[l]) << l;
    }
    void archiviTradotti() {
        QFETCH(int, lingua);
        testsupport::ProgrammaAvviato programma(false, lingua);
        const platform::AppContext& ctx = programma.ctx();
        // a row per language (its index + `base` in Lingua), or a column per language
        const auto righe = [](const char* tabella, const char* luogo, int base = 0, const QStringList& testi = {}) {
            return testi::TabellaTesti{QLatin1String(tabella), QStringLiteral("Lingua"), base, {QLatin1String(luogo)},
                                       testi};
        };
        const auto colonne = [](const char* tabella, const char* luogo, const QStringList& prefissi) {
            return testi::TabellaTesti{QLatin1String(tabella), {}, 1, {QLatin1String(luogo)}, prefissi};
        };
        const std::pair<const char*, testi::TabellaTesti> tabelle[] = {
            {"Testi2000.mdb", righe("TestiVideo", "Form")},
            {"Testi2000.mdb", righe("TestiStampa", "Chiave")},
            {"Testi2000.mdb", righe("MessaggiErrore", "Codice")},
            {"Traduz2000.mdb", colonne("Errore", "Numero", {"D", "T"})},
            {"Traduz2000.mdb", righe("Descrizioni", "Codice", 1)},
            {"Traduz2000.mdb", colonne("Compressori", "Codice", {"Tipo"})},
            {"Listino.mdb", righe("Testi", "CodDescr", 0, {"Descrizione"})},  // not the suffix, a code
            {"Fluidi2000.mdb", righe("Fluidi", "codice")},
        };
        QStringList trovati;
        for (const auto& [archivio, tabella] : tabelle)
            trovati << testi::testiNonTradotti(ctx.openArchive(QLatin1String(archivio)), tabella, lingua);
        QVERIFY2(trovati.isEmpty(), qPrintable(trovati.join(QLatin1Char('\n'))));
    }

    // The check on texts made for it: a word left in Italian is found in a window's row, in an item
    // of its list and in a column of a language; a symbol, a unit, a code, a word the language
    // shares with Italian and a translated text are not.
    void testiNonTradotti() {
        const QString schema = QStringLiteral(R"(
table TestiVideo
  Lingua  SHORT  key
  Form    TEXT   key
  d0  MEMO
  d1  MEMO
  d2  MEMO
  d70 MEMO
table Errore
  Numero  SHORT  key
  D1 MEMO
  D5 MEMO
  D6 MEMO
)");
        const QString righe = QStringLiteral(
            "Lingua,Form,d0,d1,d2,d70\n"
            "0,frmProva,\"Acqua\r\nGlicole\",  Ris  [%],Dpw [kPa],PROVA\n"
            "4,frmProva,\"Wasser\r\nGlicole\",Ris [%],Dpw [kPa],PROBE\n"
            "5,frmProva,\"Água\r\nGlicol\",Reserva [%],Dpw [kPa],Prova\n");
        const QString colonne = QStringLiteral(
            "Numero,D1,D5,D6\n"
            "1,Fluido non valido,Ungültiges Fluid,Fluido non valido\n"
            "2,\"R410A 3x3,6\",\"R410A 3x3,6\",\"R410A 3x3,6\"\n");
        testsupport::TempArchive archivio(schema,
                                          {{QStringLiteral("TestiVideo"), righe}, {QStringLiteral("Errore"), colonne}});
        const dao::Database db = archivio.open();
        const testi::TabellaTesti video{QStringLiteral("TestiVideo"), QStringLiteral("Lingua"), 0, {"Form"}, {}};
        const testi::TabellaTesti errore{QStringLiteral("Errore"), {}, 1, {"Numero"}, {"D"}};
        QCOMPARE(testi::testiNonTradotti(db, video, 4),
                 QStringList({QStringLiteral("TestiVideo frmProva d0: «Glicole» (Glicole)"),
                              QStringLiteral("TestiVideo frmProva d1: «Ris [%]» (Ris)")}));
        QCOMPARE(testi::testiNonTradotti(db, video, 5),
                 QStringList{QStringLiteral("TestiVideo frmProva d70: «Prova» (PROVA)")});
        QCOMPARE(testi::testiNonTradotti(db, errore, 4), QStringList{});
        QCOMPARE(testi::testiNonTradotti(db, errore, 5),
                 QStringList{QStringLiteral("Errore 1 D: «Fluido non valido» (non, valido)")});
    }

    void paroleItaliane_data() {
        QTest::addColumn<QString>("italiano");
        QTest::addColumn<QString>("testo");
        QTest::addColumn<int>("lingua");
        QTest::addColumn<QStringList>("parole");
        const auto riga = [](const char* nome, const char* it, const char* testo, int lingua, QStringList parole) {
            QTest::newRow(nome) << QString::fromUtf8(it) << QString::fromUtf8(testo) << lingua << parole;
        };
        riga("translated", "Trasporto", "Fracht", 4, {});
        riga("spacing and case aside", "  Ris  [%]", "RIS [%]", 1, {QStringLiteral("Ris")});
        riga("several words", "Volume Vr [dm³]", "Volume Vr [dm³]", 4, {QStringLiteral("Volume")});
        riga("a word the language shares", "Volume Vr [dm³]", "Volume Vr [dm³]", 1, {});
        riga("an abbreviation shared", "Qc eff. [kW]", "Qc eff. [kW]", 4, {});
        riga("an abbreviation not shared", "Qc eff. [kW]", "Qc eff. [kW]", 3, {QStringLiteral("eff.")});
        riga("symbols and units", "Dpw [kPa]", "Dpw [kPa]", 2, {});
        riga("a symbol with its index", "Tt2 [°C]", "Tt2 [°C]", 5, {});
        riga("a catalogue text", "3x3,6", "3x3,6", 3, {});
        riga("a refrigerant", "R410A", "R410A", 1, {});
        riga("a model", "DWD.80-3R4/4 H", "DWD.80-3R4/4 H", 4, {});
        riga("a number's mark", "Piastre N°", "Piastre N°", 1, {QStringLiteral("Piastre")});
    }
    void paroleItaliane() {
        QFETCH(QString, italiano);
        QFETCH(QString, testo);
        QFETCH(int, lingua);
        QFETCH(QStringList, parole);
        QCOMPARE(testi::paroleItaliane(italiano, testo, lingua), parole);
    }

    // One word for one thing: the offer's quantity, discount, transport and net total are named
    // alike in the offer window, the offer list and the data sheet.
    void condizioniOfferta_data() { offertaEAccessori_data(); }
    void condizioniOfferta() {
        QFETCH(int, lingua);
        testsupport::ProgrammaAvviato programma(false, lingua);
        const dao::Database db = programma.ctx().openArchive(QStringLiteral("Testi2000.mdb"));
        // A text of a window's row ("Offerta d6") or of the sheets' texts ("TestiStampa Trasporto").
        const auto testo = [&](const QString& dove) {
            const QString tabella = dove.section(QLatin1Char(' '), 0, 0), voce = dove.section(QLatin1Char(' '), 1);
            const QString sql = tabella == QLatin1String("TestiStampa")
                                    ? QStringLiteral("SELECT Testo FROM TestiStampa WHERE Lingua=? AND Chiave=?")
                                    : QStringLiteral("SELECT %1 FROM TestiVideo WHERE Lingua=? AND Form=?").arg(voce);
            auto rs = db.openQuery(sql, {lingua, tabella == QLatin1String("TestiStampa") ? voce : tabella});
            return rs->eof() ? QString() : rs->value(0).toString().simplified();
        };
        const std::pair<const char*, const char*> coppie[] = {{"Offerta d4", "TestiStampa Quantita"},
                                                              {"Offerta d5", "TestiStampa Sconto"},
                                                              {"ListaOff d3", "TestiStampa Sconto"},
                                                              {"Offerta d6", "TestiStampa Trasporto"},
                                                              {"Offerta d7", "ListaOff d4"}};
        QStringList diverse;
        for (const auto& [a, b] : coppie) {
            const QString ta = testo(QLatin1String(a)), tb = testo(QLatin1String(b));
            if (ta.isEmpty() || ta.compare(tb, Qt::CaseInsensitive) != 0)
                diverse << QStringLiteral("%1 «%2», %3 «%4»").arg(QLatin1String(a), ta, QLatin1String(b), tb);
        }
        QVERIFY2(diverse.isEmpty(), qPrintable(diverse.join(QLatin1Char('\n'))));
    }
};

// The windows on a screen as the documentation's pictures are taken on (a virtual display of
// 1280 × 1024), where the windows scale their fonts up: the offscreen platform is given that screen.
int main(int argc, char** argv) {
    QTemporaryDir cartella;
    const QString schermo = cartella.filePath(QStringLiteral("schermo.json"));
    QFile f(schermo);
    if (!f.open(QIODevice::WriteOnly)) return 1;
    f.write(R"({"screens": [{"name": "schermo", "x": 0, "y": 0, "width": 1280, "height": 1024,
                "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
    f.close();
    if (qgetenv("QT_QPA_PLATFORM").startsWith("offscreen"))
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + schermo.toLocal8Bit());
    QApplication app(argc, argv);
    QTEST_SET_MAIN_SOURCE_PATH
    TestTestiInteri test;
    return QTest::qExec(&test, argc, argv);
}
#include "test_testi_interi.moc"
