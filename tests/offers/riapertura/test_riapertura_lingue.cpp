// An archived offer re-opens exactly as it was made, in another language: for each kind of offer
// that the offer list re-opens, an offer is made through the real windows in Italian with choices
// away from the defaults (a glycol, altitude 0, vertical air flow, fractional values), the language
// is switched to English, the offer is re-opened from the offer list and every bound box must hold
// what was offered; then the re-opened form is run again and the offered model must be listed with
// the offered capacity (within 0.5 %). A plate offer, made the same way, is never listed: not with
// every box set, nor with the plate boxes alone.

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QToolButton>
#include <QtTest>

#include <functional>

#include "Cattura.h"
#include "FakeUi.h"
#include "Famiglie.h"
#include "Percorso.h"
#include "Pilota.h"
#include "TestSupport.h"
#include "aircondenser/forms/MultiCircuito.h"
#include "aircondenser/forms/inCND.h"
#include "aircooler/forms/AeroEvaporatori.h"
#include "plate/results/forms/DatiPiastre.h"
#include "drycooler/forms/DatiDC.h"
#include "drycooler/forms/INDryCooler.h"
#include "drycooler/forms/RiaperturaDC.h"
#include "famiglia/forms/DatiModelli.h"
#include "offers/lista/forms/ListaOff.h"
#include "shell/Formato.h"
#include "shell/forms/Griglia.h"
#include "shell/Pincipale.h"
#include "shell/forms/RegistroAperture.h"
#include "shell/forms/RoutineGriglia.h"
#include "shelltube/condensatori/forms/frmCondensatoriFTin.h"
#include "shelltube/condensatori/forms/frmScambiatoriWW.h"
#include "shelltube/evaporatori/forms/frmEvaporatoriFTin.h"

namespace {

// A number typed as a user of the regional settings types it ("17.35" in the source).
QString n(const char* testo) {
    return QString::fromLatin1(testo).replace(QLatin1Char('.'), shell::localeRegionale().decimalPoint());
}

void digita(QWidget* w, const char* casella, const char* valore) {
    QVERIFY2(testsupport::scrivi(w, casella, n(valore)), casella);
}
void scegli(QWidget* w, const char* lista, int posizione) {
    auto* c = w->findChild<QComboBox*>(QLatin1String(lista));
    QVERIFY2(c && posizione < c->count(), lista);
    c->setCurrentIndex(posizione);
}
void spunta(QWidget* w, const char* nome) {
    auto* b = w->findChild<QAbstractButton*>(QLatin1String(nome));
    QVERIFY2(b, nome);
    b->setChecked(true);
}

// What a window's bound boxes hold, independent of the language: numbers as numbers, lists by
// position, check and option buttons by state.
QMap<QString, QString> stato(const QWidget* w) {
    QMap<QString, QString> s;
    for (const QWidget* c : w->findChildren<QWidget*>()) {
        if (c->property("Tag").toString().isEmpty()) continue;
        if (auto* e = qobject_cast<const QLineEdit*>(c)) {
            double d = 0;
            const QString t = e->text().trimmed();
            s[c->objectName()] = t.isEmpty() ? QString() : shell::leggiNumero(t, &d) ? QString::number(float(d)) : t;
        } else if (auto* l = qobject_cast<const QComboBox*>(c)) {
            s[c->objectName()] = QString::number(l->currentIndex());
        } else if (auto* b = qobject_cast<const QAbstractButton*>(c); b && b->isCheckable()) {
            s[c->objectName()] = b->isChecked() ? QStringLiteral("on") : QStringLiteral("off");
        }
    }
    // The axial condensers' circuits, when several: every cell but the compressor type's name (a
    // translated text; a wrong type refuses the run again), numbers as numbers.
    const auto* multi = w->findChild<QCheckBox*>(QStringLiteral("MltCirc"));
    if (auto* f = qobject_cast<const aircondenser::inCND*>(w); f && multi && multi->isChecked()) {
        shell::Griglia& g = const_cast<aircondenser::inCND*>(f)->griglia();
        for (int r = 0; r < g.rows(); ++r)
            for (int c = 1; c < g.cols(); ++c) {
                const QString t = g.item(r, c) ? g.item(r, c)->text().trimmed() : QString();
                double d = 0;
                s[QStringLiteral("circuit %1/%2").arg(r).arg(c)] = shell::leggiNumero(t, &d) ? QString::number(float(d)) : t;
            }
    }
    return s;
}

QStringList differenze(const QMap<QString, QString>& offerto, const QMap<QString, QString>& riaperto) {
    QStringList d;
    for (auto it = offerto.begin(); it != offerto.end(); ++it)
        if (riaperto.value(it.key()) != it.value())
            d << QStringLiteral("%1: offered '%2', re-opened '%3'").arg(it.key(), it.value(), riaperto.value(it.key()));
    return d;
}

float numero(const QString& t) {
    double d = 0;
    return shell::leggiNumero(t.trimmed(), &d) ? float(d) : -1;
}

bool scegliOfferta(QWidget* lista, int codice) {
    auto* l = static_cast<offers::ListaOff*>(lista);
    const QAbstractItemModel* m = l->grOff().model();
    for (int r = 0; r < m->rowCount(); ++r)
        if (m->index(r, 0).data().toString().trimmed() == QString::number(codice)) {
            l->selezionaRiga(r);
            l->grOff_Click();
            return true;
        }
    return false;
}

struct Caso {
    const char* tipo;        // the offer's kind (Offerte.Selezione)
    const char* form;        // the input form (window and registry name)
    const char* risultati;   // its result window
    std::function<void(QWidget*)> compila;
    const char* ricalcolo = nullptr;  // offered from this window over the results (its own boxes)
    std::function<void(QWidget*)> compilaRicalcolo = {};
    const char* pulsante = "Tasti_0";  // the form's run button
    int capacita = 1;                  // the grid's capacity column; the columns before it name the row
    bool elencata = true;              // the offer list lists (and so re-opens) the kind
};

// A grid row's name: the model (plates: and its plate count).
QString nomeRiga(famiglia::DatiModelli* d, int riga, int colonne) {
    QStringList t;
    for (int c = 0; c < colonne; ++c) t << d->grModelli().item(riga, c)->text().trimmed();
    return t.join(QLatin1Char(' '));
}

// The plate forms open from their sub-menu with every model chosen; `tranne` leaves one out.
void modelli(QWidget* w, int tranne = -1) {
    auto* l = w->findChild<QListWidget*>(QStringLiteral("lstModelli"));
    QVERIFY(l && l->count() > 0);
    for (int i = 0; i < l->count(); ++i) l->item(i)->setSelected(i != tranne);
}

}  // namespace

Q_DECLARE_METATYPE(Caso)

class TestRiaperturaLingue : public QObject {
    Q_OBJECT

private slots:
    void ogniTipo_data();
    void ogniTipo();
};

void TestRiaperturaLingue::ogniTipo_data() {
    QTest::addColumn<Caso>("caso");
    QTest::newRow("FT") << Caso{"FT", "frmEvaporatoriFTin", "DatiFT", [](QWidget* w) {
        scegli(w, "cboFluido", 6);  // ethylene glycol 35 %
        digita(w, "txtTEFT", "-5");
        digita(w, "txtIAFT", "5");
        digita(w, "txtUAFT", "0");
    }};
    QTest::newRow("CFT") << Caso{"CFT", "frmCondensatoriFTin", "DatiCFT", [](QWidget* w) {
        scegli(w, "cboFluido", 3);  // ethylene glycol 20 %
        digita(w, "txtIAFT", "29.5");
        digita(w, "txtUAFT", "34.5");
    }};
    QTest::newRow("CFTM") << Caso{"CFTM", "frmCondensatoriFTin", "DatiCFT", [](QWidget* w) {
        scegli(w, "cboFluido", 18);  // sea water
        digita(w, "txtIAFT", "25");
        digita(w, "txtPAFT", "12.25");
    }};
    QTest::newRow("DFT") << Caso{"DFT", "frmDesurriscaldatori", "DatiCFT", [](QWidget* w) {
        w->findChild<QComboBox*>(QStringLiteral("cboRefFT"))->setCurrentText(QStringLiteral("R134a"));
        scegli(w, "cboFluido", 1);  // ethylene glycol 10 %
        scegli(w, "cmbPassi", 1);
        digita(w, "txtTSurr", "95");
        digita(w, "txtFSporc", "0.00005");
        digita(w, "txtIAFT", "40.5");
        digita(w, "txtUAFT", "55");
        digita(w, "txtPfCompr", "60");
        digita(w, "txtPaCompr", "20");
    }};
    QTest::newRow("WWS") << Caso{"WWS", "frmScambiatoriWW", "DatiCFTWW", [](QWidget* w) {
        scegli(w, "cboFluido", 3);
        scegli(w, "cmbFluidoMantello", 1);  // ethylene glycol 10 %
        scegli(w, "cmbSerie", 1);
        digita(w, "txtIAFT", "70");
        digita(w, "txtPAFT", "40.5");
        digita(w, "txtTwinM", "30");
        digita(w, "txt_qwM", "60");
    }};
    QTest::newRow("DC") << Caso{"DC", "INDryCooler", "DatiDC", [](QWidget* w) {
        scegli(w, "LFluidoDc", 0);  // water
        digita(w, "QRichDc", "85.5");
        digita(w, "Altdc", "0");
        spunta(w, "InstDc_1");  // vertical air flow
    }};
    QTest::newRow("DCR") << Caso{"DCR", "INDryCooler", "DatiDC",
                                 [](QWidget* w) {
                                     scegli(w, "LFluidoDc", 0);
                                     digita(w, "Altdc", "0");
                                 },
                                 "RicDC", [](QWidget* w) {
                                     digita(w, "Qw", "17.35");
                                     digita(w, "Tif", "45.5");
                                     digita(w, "Alt", "0");
                                 }};
    QTest::newRow("AE") << Caso{"AE", "AeroEvaporatori", "DatiAE", [](QWidget* w) {
        auto* f = static_cast<aircooler::AeroEvaporatori*>(w);
        f->impostaCatalogo(1);
        scegli(w, "cboRefr", 1);
        digita(w, "t1", "2.5");
        digita(w, f->casellaTemperatura()->objectName().toLatin1().constData(), "-7.5");
    }};
    QTest::newRow("CA") << Caso{"CA", "inCND", "DatiCA", [](QWidget* w) {
        digita(w, "Pc", "85.5");
        digita(w, "Alt", "0");
        scegli(w, "Comp", 0);
        spunta(w, "Inst_1");  // vertical air flow
    }};
    // EC fans on two circuits, typed through the form's circuit dialog.
    QTest::newRow("CAE") << Caso{"CAE", "inCND", "DatiCA", [](QWidget* w) {
        for (int k = 0; k < 5; ++k) {
            auto* serie = w->findChild<QAbstractButton*>(QStringLiteral("Cond_%1").arg(k));
            QVERIFY(serie);
            serie->setChecked(k == 1);
        }
        spunta(w, "MltCirc");
        digita(w, "Alt", "0");
        auto* form = static_cast<aircondenser::inCND*>(w);
        const char* circuiti[][3] = {{"120.5", "45", "75"}, {"80", "44.5", "70"}};  // Qc kW, tc and ts degC
        for (const auto& c : circuiti) {
            const auto dialogo = form->dialogoCircuito(form->griglia().rows() - 1);
            aircondenser::MultiCircuito& dlg = *dialogo;
            digita(&dlg, "Pc", c[0]);
            digita(&dlg, "Tc", c[1]);
            digita(&dlg, "Ts", c[2]);
            QVERIFY(dlg.conferma());
        }
    }};
    // Plates: offers stored as "PT" (evaporators, condensers, water/water), "DES" and "EP", which
    // the offer list never lists.
    QTest::newRow("PT") << Caso{"PT", "frmEvaporatorePiastre", "DatiPT", [](QWidget* w) {
        modelli(w, 0);
        scegli(w, "cmbFluidi", 3);  // ethylene glycol 20 %
        scegli(w, "cmbFS", 1);
        scegli(w, "cboMargineFT", 2);
        digita(w, "txtCap", "45.5");
        digita(w, "txtTe", "-3.5");
        digita(w, "txtTwi", "8");
        digita(w, "txtTwu", "3.5");
    }, nullptr, {}, "cmdCalcolo", 2, false};
    QTest::newRow("CP") << Caso{"PT", "frmCondensatoriPiastre", "DatiCP", [](QWidget* w) {
        modelli(w);
        scegli(w, "cmbGas", 1);
        digita(w, "txtCap", "60.5");
        digita(w, "txtTc", "42.5");
        digita(w, "txtTwi", "29.5");
        digita(w, "txtqw", "9.25");  // the flow typed: the outlet box empties
    }, nullptr, {}, "cmdCalcolo", 2, false};
    QTest::newRow("SP") << Caso{"PT", "frmScambiatoriPWW", "DatiSP", [](QWidget* w) {
        modelli(w);
        scegli(w, "cmbFluidiPri", 1);  // ethylene glycol 10 %
        scegli(w, "cmbFSPri", 2);
        digita(w, "txtTwiPri", "18.5");
        digita(w, "txtqwSec", "9.5");
    }, nullptr, {}, "cmdCalcolo", 2, false};
    QTest::newRow("DES") << Caso{"DES", "frmDesurriscaldatorePiastre", "DatiDesP", [](QWidget* w) {
        modelli(w);
        scegli(w, "cmbGas", 1);
        scegli(w, "cmbFluidi", 1);
        scegli(w, "cmbFS", 1);
        digita(w, "txtPa", "25.5");
        digita(w, "txtTc", "47.5");
        digita(w, "txtTScarico", "85");
        digita(w, "txtTwi", "38");
    }, nullptr, {}, "cmdCalcolo", 2, false};
    QTest::newRow("EP") << Caso{"EP", "frmEconomizzatorePiastre", "DatiEP", [](QWidget* w) {
        modelli(w);
        scegli(w, "cmbGas", 1);
        digita(w, "txtTe", "-5");
        digita(w, "txtTc", "42");
    }, nullptr, {}, "cmdCalcolo", 2, false};
}

void TestRiaperturaLingue::ogniTipo() {
    QFETCH(Caso, caso);
    testsupport::Percorso percorso(QStringLiteral("Lingua = 0"));
    platform::AppContext& ctx = percorso.ctx;
    programma::registraFamiglie(ctx);
    testsupport::DocumentiAperti documenti;
    std::unique_ptr<QWidget> finestra = percorso.avvia();
    QVERIFY(finestra);
    QVERIFY(QTest::qWaitForWindowExposed(finestra.get()));
    QWidget* zv1 = finestra.get();
    const QString form = QString::fromLatin1(caso.form);
    const QString risultati = QString::fromLatin1(caso.risultati);
    const QString ricalcolo = QString::fromLatin1(caso.ricalcolo);
    auto calcola = [&caso](QWidget* w) {
        testsupport::clickDopo(w->findChild<QAbstractButton*>(QLatin1String(caso.pulsante)));
    };

    // The offer, in Italian.
    QWidget* ingresso = nullptr;
    QMap<QString, QString> offerto;
    QString modello, capacita;
    testsupport::Pilota p;
    bool elencati = false;  // the run listed models
    auto senzaRisultati = [&](QWidget* w) {
        QTimer::singleShot(testsupport::kScadenzaMs, w, [w, &elencati] {
            if (!elencati) testsupport::chiudiDopo(w);
        });
    };
    p.passi[form] = [&](QWidget* w, int visita) {
        if (visita > 1) return testsupport::chiudiDopo(w);
        ingresso = w;
        caso.compila(w);
        calcola(w);
        senzaRisultati(w);
    };
    p.passi[risultati] = [&](QWidget* w, int visita) {
        auto* d = static_cast<famiglia::DatiModelli*>(w);
        elencati = true;
        if (visita == 1 && caso.ricalcolo) {
            testsupport::clickDopo(w->findChild<QToolButton*>(QStringLiteral("cmdRicalcolo")));
        } else if (visita == 1) {
            offerto = stato(ingresso);
            const int riga = d->grModelli().rows() > 1 ? 1 : 0;  // not the first row: a choice
            shell::selezionaRiga(d->grModelli(), riga);
            modello = nomeRiga(d, riga, caso.capacita);
            capacita = d->grModelli().item(riga, caso.capacita)->text();
            testsupport::clickDopo(w->findChild<QToolButton*>(QStringLiteral("cmdStampa")));
        } else {
            testsupport::chiudiQuando(w, [&documenti] { return !documenti.aperti.isEmpty(); });
        }
    };
    if (caso.ricalcolo)
        p.passi[ricalcolo] = [&](QWidget* w, int visita) {
            if (visita > 1) return;
            caso.compilaRicalcolo(w);
            offerto = stato(w);
            modello = w->findChild<QLabel*>(QStringLiteral("Mod"))->text();
            capacita = w->findChild<QLabel*>(QStringLiteral("PC"))->text();
            testsupport::clickDopo(w->findChild<QAbstractButton*>(QStringLiteral("cmdStampa")));
        };
    p.passi[QStringLiteral("frmAccessori")] = testsupport::passoAccessori(0);
    p.passi[QStringLiteral("Offerta")] = testsupport::passoOffertaPdf({QStringLiteral("Impianti Verdi S.r.l.")});
    p.esegui([&] { QVERIFY(ctx.aperture->apri(form, ctx, zv1)); });
    auto messaggi = [&] {
        QStringList m;
        for (const auto& b : percorso.ui->boxes) m << b.text;
        return m.join(QStringLiteral(" | "));
    };
    QVERIFY2(p.visite.contains(QStringLiteral("Offerta:1")), qPrintable(p.visite.join(' ') + QStringLiteral(": ") + messaggi()));
    QVERIFY2(!offerto.isEmpty() && !modello.isEmpty() && numero(capacita) > 0, qPrintable(capacita));

    dao::Database db = ctx.openArchive(QStringLiteral("Offerte2000.mdb"));
    auto o = db.openQuery(QStringLiteral("SELECT Codice, Selezione FROM Offerte ORDER BY Codice DESC"));
    QVERIFY(!o->eof());
    const int codice = o->value(QStringLiteral("Codice")).toInt();
    QCOMPARE(o->value(QStringLiteral("Selezione")).toString(), QString::fromLatin1(caso.tipo));
    o.reset();
    if (form == QLatin1String("frmEvaporatorePiastre")) {
        // The blend boxes the form hides for a single refrigerant are kept as typed, never printed:
        // the sheet's columns stay empty.
        auto pos = db.openQuery(QStringLiteral("SELECT TEMedia, TCBubble, TEMediaDig FROM posEvaporatoriPT WHERE Offerta = ?"),
                                {codice});
        QVERIFY(!pos->eof());
        QVERIFY(pos->value(0).isNull() && pos->value(1).isNull());
        QVERIFY(!pos->value(2).isNull());
    }
    db.close();

    if (!caso.elencata) {
        // The offer list, with every box set as it opens, then with the plate boxes alone.
        bool trovata = true;
        int righePiastre = -1;
        testsupport::Pilota l;
        l.passi[QStringLiteral("ListaOff")] = [&](QWidget* w, int) {
            trovata = scegliOfferta(w, codice);
            for (int box = 0; box < offers::kNumeroFamiglie; ++box) {
                const bool piastre = box == 0 || box >= 8;
                w->findChild<QCheckBox*>(QStringLiteral("tipo_%1").arg(box))->setChecked(piastre);
            }
            righePiastre = static_cast<offers::ListaOff*>(w)->grOff().model()->rowCount();
            testsupport::chiudiDopo(w);
        };
        l.esegui([&] { zv1->findChild<QAbstractButton*>(QStringLiteral("cmdOfferte"))->click(); });
        QCOMPARE(l.visite, QStringList{QStringLiteral("ListaOff:1")});
        QVERIFY(!trovata);
        QCOMPARE(righePiastre, 0);
        finestra.reset();
        shell::chiudiDatabase(ctx);
        return;
    }

    // English, then the offer list's "Apri".
    auto* inglese = zv1->findChild<QAbstractButton*>(QStringLiteral("RLingua_1"));
    QVERIFY(inglese);
    inglese->click();
    QCOMPARE(ctx.lingua, 1);
    QMap<QString, QString> riaperto;
    QString capacitaDiNuovo;
    bool trovata = false, listato = false;
    testsupport::Pilota r;
    r.passi[QStringLiteral("ListaOff")] = [&](QWidget* w, int visita) {
        if (visita > 1) return testsupport::chiudiDopo(w);
        trovata = scegliOfferta(w, codice);
        testsupport::clickDopo(w->findChild<QToolButton*>(QStringLiteral("Apri")));
    };
    if (caso.ricalcolo) {
        r.passi[ricalcolo] = [&](QWidget* w, int visita) {
            if (visita > 1) return;
            riaperto = stato(w);
            // run again: the flow typed once more as it stands
            auto* qw = w->findChild<QLineEdit*>(QStringLiteral("Qw"));
            const QString t = qw->text();
            qw->setText(QString());
            qw->setText(t);
            listato = w->findChild<QLabel*>(QStringLiteral("Mod"))->text() == modello;
            capacitaDiNuovo = w->findChild<QLabel*>(QStringLiteral("PC"))->text();
            testsupport::chiudiDopo(w);
        };
        r.passi[form] = [&](QWidget* w, int) { testsupport::chiudiDopo(w); };
    } else {
        r.passi[form] = [&](QWidget* w, int visita) {
            if (visita > 1) return testsupport::chiudiDopo(w);
            riaperto = stato(w);
            elencati = false;
            calcola(w);
            senzaRisultati(w);
        };
        r.passi[risultati] = [&](QWidget* w, int) {
            auto* d = static_cast<famiglia::DatiModelli*>(w);
            for (int i = 0; i < d->grModelli().rows(); ++i)
                if (nomeRiga(d, i, caso.capacita) == modello) {
                    listato = true;
                    capacitaDiNuovo = d->grModelli().item(i, caso.capacita)->text();
                }
            testsupport::chiudiDopo(w);
        };
    }
    r.esegui([&] { zv1->findChild<QAbstractButton*>(QStringLiteral("cmdOfferte"))->click(); });
    QVERIFY(trovata);
    QVERIFY2(!riaperto.isEmpty(), qPrintable(r.visite.join(' ')));
    const QStringList diverse = differenze(offerto, riaperto);
    QVERIFY2(diverse.isEmpty(), qPrintable(diverse.join(QStringLiteral("; "))));
    QVERIFY2(percorso.ui->boxes.isEmpty(), qPrintable(messaggi()));
    QVERIFY2(listato, qPrintable(modello + QStringLiteral(" not listed again; ") + r.visite.join(' ')));
    const float prima = numero(capacita), dopo = numero(capacitaDiNuovo);
    QVERIFY2(qAbs(dopo - prima) <= 0.005f * prima, qPrintable(capacita + QStringLiteral(" -> ") + capacitaDiNuovo));

    finestra.reset();
    shell::chiudiDatabase(ctx);
}

QTEST_MAIN(TestRiaperturaLingue)
#include "test_riapertura_lingue.moc"
