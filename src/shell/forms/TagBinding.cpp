#include "TagBinding.h"

#include <QComboBox>
#include <cmath>
#include <limits>
#include <QListWidget>
#include <QRegularExpression>

#include "Controls.h"
#include "shell/Formato.h"
#include "shell/Letture.h"
#include "Traduzione.h"

namespace shell {

QString splitTag(const QString& tag, QString* formato) {
    const int i = tag.indexOf(QLatin1Char(':'));
    if (formato) *formato = i < 0 ? QString() : tag.mid(i + 1);
    return i < 0 ? tag : tag.left(i);
}

QString splitTag(const QWidget* controllo, QString* formato) { return splitTag(tagOf(controllo), formato); }

int cercaInLista(const QWidget* lista, const QString& testo) {
    if (auto c = qobject_cast<const QComboBox*>(lista)) {
        for (int i = 0; i < c->count(); ++i)
            if (c->itemText(i) == testo) return i;
    } else if (auto l = qobject_cast<const QListWidget*>(lista)) {
        for (int i = 0; i < l->count(); ++i)
            if (l->item(i)->text() == testo) return i;
    }
    return -1;
}

namespace {

const QString kIndex = QStringLiteral("Index");
// The list's key column (dichiaraChiave), and the child object holding its text matcher.
const char* const kChiave = "TagChiave";
const char* const kDigitato = "TagDigitato";  // a text box's column of its typed value
const char* const kMaiVuota = "TagDigitatoMaiVuota";  // a Null typed value is an older row's
const QString kLettore = QStringLiteral("lettoreChiave");
// The number a numeric column loaded into a label, and the text the label shows it with: saved as
// that number while the label still shows that text.
const char* const kNumero = "TagNumero";
const char* const kNumeroTesto = "TagNumeroTesto";
// Column of a position row saved with empty boxes as Null and list keys (value kFormatoEsatto).
const QString kFormatoRiga = QStringLiteral("FormatoRiga");
constexpr int kFormatoEsatto = 2;

struct LettoreChiave : QObject {
    std::function<int(const QString&)> daTesto;
};

bool nullo(const QVariant& v) { return !v.isValid() || v.isNull(); }

// A stored number in a text box: Null is an empty box; otherwise the Tag's pattern when the text
// reads back as the stored number, else every digit the column holds (7 for singles). In a row
// saved before empty boxes were Null, 0 shows as the pattern shows it ("#": empty).
QString testoCasella(const dao::Recordset& rs, const QString& colonna, const QString& formato, int tipo, bool esatta) {
    const QVariant v = rs.value(colonna);
    if (nullo(v)) return {};
    double d = 0;
    if (!valoreNumerico(v, &d)) return {};
    const QString pattern = formato.isEmpty() ? QStringLiteral("#") : formato;
    const QString t = formatta(d, pattern);
    if (d == 0 && !esatta) return t;
    const bool singolo = tipo == 6;
    double indietro = 0;
    if (leggiNumero(t, &indietro) && (singolo ? float(indietro) == float(d) : indietro == d)) return t;
    return formattaCifre(singolo ? double(float(d)) : d, singolo ? 7 : 15);
}

// The position of `testo` in a translated list (DataField) of its window in any of the six
// languages, or -1.
int posizioneInOgniLingua(platform::AppContext& ctx, const QWidget* lista, const QString& testo) {
    const QString campo = dataFieldOf(lista);
    if (campo.isEmpty() || !ctx.rsTestiVideo) return -1;
    dao::Recordset& rs = *ctx.rsTestiVideo;
    const QString finestra = lista->window()->objectName();
    static const QRegularExpression aCapo(QStringLiteral("\r?\n"));
    for (int lingua = 0; lingua < 6; ++lingua) {
        rs.seek(QStringLiteral("="), QVariantList{lingua, finestra});
        if (rs.noMatch() || !esisteCampoRs(rs, campo)) continue;
        const int k = getCampoTesto(rs, campo).split(aCapo).indexOf(testo);
        if (k >= 0) return k;
    }
    return -1;
}

int posizioneArchiviata(platform::AppContext& ctx, const QWidget* lista, const QString& testo) {
    if (testo.isEmpty()) return -1;
    int k = cercaInLista(lista, testo);
    if (k >= 0) return k;
    auto* lettore = dynamic_cast<LettoreChiave*>(lista->findChild<QObject*>(kLettore, Qt::FindDirectChildrenOnly));
    if (lettore && lettore->daTesto) k = lettore->daTesto(testo);
    return k >= 0 ? k : posizioneInOgniLingua(ctx, lista, testo);
}

// The text a column shows in a control: numbers with the pattern, dates as dd-mm-yyyy (an empty
// date shows nothing), texts as they are.
QString testoDaCampo(const dao::Recordset& rs, const QString& colonna, const QString& formato) {
    const int tipo = codiceTipo(rs.fieldType(colonna));
    if (tipo < 8) return formatta(double(getCampoNumero(rs, colonna)), formato);
    if (tipo == 8) {
        const QVariant v = rs.value(colonna);
        return v.isNull() || !v.isValid() ? QString() : formattaData(v.toDateTime(), QStringLiteral("dd-mm-yyyy"));
    }
    return getCampoTesto(rs, colonna);
}

int posizioneDaTesto(const QWidget* lista, const QString& s) {
    if (s.isEmpty()) return 0;  // a stored 0 under the "#" pattern shows as an empty text
    double d = 0;
    if (!leggiNumero(s, &d))
        throw dao::DaoError(dao::ErrTypeMismatch,
                            QStringLiteral("Type mismatch: '%1' is no position of %2").arg(s, lista->objectName()));
    return interoArrotondato(d);
}

void selezionaPosizione(QWidget* lista, int k) {
    if (auto c = qobject_cast<QComboBox*>(lista)) {
        if (k >= 0 && k < c->count()) c->setCurrentIndex(k);
    } else if (auto l = qobject_cast<QListWidget*>(lista)) {
        if (k >= 0 && k < l->count()) l->setCurrentRow(k);
    }
}

// A list's text for a numeric column: its number when it reads as one (regional), else the text,
// which the column then refuses.
QVariant numeroOTesto(const QString& testo) {
    double d = 0;
    return leggiNumero(testo, &d) ? QVariant(d) : QVariant(testo);
}

// The number a control's main value holds, as the control reader reads it: 0 when it holds none;
// a number beyond the single range gives 0 and sets ctx.erroreLettura.
float numeroDelValore(platform::AppContext& ctx, const QVariant& valore) {
    double d = 0;
    if (!valoreNumerico(valore, &d)) return 0;
    if (std::fabs(d) > double(std::numeric_limits<float>::max())) {
        ctx.erroreLettura = -1;
        return 0;
    }
    return float(d);
}

QVariant valoreDaControllo(platform::AppContext& ctx, const ControlloFotografato& c, const QString& colonna, int tipo) {
    if (tipo >= 8) {
        const QString t = testoValore(c.valore);
        return t.isEmpty() ? QVariant() : QVariant(t);
    }
    switch (ControlKind(c.tipo)) {
        case ControlKind::CheckBox:
            return c.valore.toInt();
        case ControlKind::ComboBox:
            if (colonna.contains(kIndex) || !c.formato.isEmpty()) return c.indice;
            // A list with nothing chosen holds no value, as an empty box: its column is cleared
            // (an empty text would make a numeric column refuse the whole record).
            if (c.indice < 0) return QVariant();
            return numeroOTesto(c.testo);
        case ControlKind::ListBox:
            if (colonna.contains(kIndex)) return c.indice;
            return numeroOTesto(c.valore.toString());
        default:
            return numeroDelValore(ctx, c.numero ? QVariant(*c.numero) : c.valore);
    }
}

// The controls of a form that carry a Tag, with the Tag split, in the form's control order
// (the number of controls taken once, at the start).
struct Legame {
    QWidget* controllo;
    QString colonna, formato;
};
QList<Legame> legami(const QWidget* form, bool soloFinestra = false) {
    QList<Legame> out;
    for (QWidget* w : controlsOf(form)) {
        const QString tag = tagOf(w);
        if (tag.isEmpty() || (soloFinestra && w->window() != form->window())) continue;
        Legame l{w, {}, {}};
        l.colonna = splitTag(tag, &l.formato);
        out << l;
    }
    return out;
}

}  // namespace

void dichiaraChiave(QWidget* lista, const QString& colonnaChiave, std::function<int(const QString&)> daTesto) {
    lista->setProperty(kChiave, colonnaChiave);
    auto* lettore = dynamic_cast<LettoreChiave*>(lista->findChild<QObject*>(kLettore, Qt::FindDirectChildrenOnly));
    if (!lettore) {
        lettore = new LettoreChiave;
        lettore->setObjectName(kLettore);
        lettore->setParent(lista);
    }
    lettore->daTesto = std::move(daTesto);
}

void dichiaraDigitato(QWidget* casella, const QString& colonnaDigitata, bool maiVuota) {
    casella->setProperty(kDigitato, colonnaDigitata);
    casella->setProperty(kMaiVuota, maiVuota);
}

void caricaForm(platform::AppContext& ctx, const dao::Recordset& rs, QWidget* form) {
    const bool esatta = esisteCampoRs(rs, kFormatoRiga) && getCampoNumero(rs, kFormatoRiga) >= kFormatoEsatto;
    for (const Legame& l : legami(form)) {
        if (l.colonna == QLatin1String("L") && ctx.ui) ctx.ui->beep();
        const ControlKind k = kindOf(l.controllo);
        const bool lista = k == ControlKind::ListBox || k == ControlKind::ComboBox;
        const QString chiave = lista ? l.controllo->property(kChiave).toString() : QString();
        if (!chiave.isEmpty() && esisteCampoRs(rs, chiave) && !nullo(rs.value(chiave))) {
            selezionaPosizione(l.controllo, interoArrotondato(getCampoNumero(rs, chiave)));
            continue;
        }
        const QString digitato = k == ControlKind::TextBox ? l.controllo->property(kDigitato).toString() : QString();
        const bool conDigitato = esatta && !digitato.isEmpty() && esisteCampoRs(rs, digitato) &&
                                 !(l.controllo->property(kMaiVuota).toBool() && nullo(rs.value(digitato)));
        const QString colonna = conDigitato ? digitato : l.colonna;
        if (!esisteCampoRs(rs, colonna)) continue;
        const int tipo = codiceTipo(rs.fieldType(colonna));
        if (k == ControlKind::TextBox && tipo < 8) {
            setMainValue(l.controllo, testoCasella(rs, colonna, l.formato, tipo, esatta));
            continue;
        }
        const QString s = testoDaCampo(rs, l.colonna, l.formato.isEmpty() ? QStringLiteral("#") : l.formato);
        if (!lista) {
            setMainValue(l.controllo, s);
            // A label shows the column with its pattern ("1.3" for a connection of 1.25): the
            // number itself is what a save stores.
            double numero = 0;  // 0 for a Null, as its empty text reads
            const bool numerica = tipo < 8 && k == ControlKind::Label;
            if (numerica) valoreNumerico(rs.value(l.colonna), &numero);
            l.controllo->setProperty(kNumero, numerica ? QVariant(numero) : QVariant());
            l.controllo->setProperty(kNumeroTesto, numerica ? QVariant(s) : QVariant());
        } else if (l.colonna.contains(kIndex) || (k == ControlKind::ComboBox && !l.formato.isEmpty()))
            selezionaPosizione(l.controllo, posizioneDaTesto(l.controllo, s));  // saved as its position
        else
            selezionaPosizione(l.controllo, posizioneArchiviata(ctx, l.controllo, s));
    }
}

namespace {

bool salva(platform::AppContext& ctx, dao::Recordset& rs, const FotoForm& foto,
           const std::function<void(dao::Recordset&)>& sopra = {}) {
    auto fallito = [&] {
        if (ctx.ui) ctx.ui->beep();
        ctx.erroreLettura = 0;
        try {
            if (rs.editing()) rs.cancelUpdate();
        } catch (const dao::DaoError&) {
        }
        return false;
    };
    // Only the reads of this save count: a failure left by an earlier read elsewhere must not
    // make this save fail.
    ctx.erroreLettura = 0;
    try {
        if (!rs.editing()) rs.edit();  // a caller's pending AddNew is saved as it stands
        const bool esatta = esisteCampoRs(rs, kFormatoRiga);
        if (esatta) rs.setValue(kFormatoRiga, kFormatoEsatto);
        for (const ControlloFotografato& c : foto.controlli) {
            if (c.lista && !c.chiave.isEmpty() && esisteCampoRs(rs, c.chiave)) rs.setValue(c.chiave, c.indice);
            for (const QString& colonna : {c.colonna, c.digitato}) {
                if (colonna.isEmpty() || !esisteCampoRs(rs, colonna)) continue;
                const int tipo = codiceTipo(rs.fieldType(colonna));
                if (tipo == 4) continue;
                if (esatta && tipo < 8 && ControlKind(c.tipo) == ControlKind::TextBox &&
                    c.valore.toString().trimmed().isEmpty())
                    rs.setValue(colonna, QVariant());  // an empty box is no value
                else
                    rs.setValue(colonna, valoreDaControllo(ctx, c, colonna, tipo));
                if (ctx.erroreLettura) return fallito();
            }
        }
        if (sopra) sopra(rs);
        rs.update();
    } catch (const dao::DaoError&) {
        return fallito();
    }
    return true;
}

}  // namespace

FotoForm fotografaForm(const QWidget* form, bool soloFinestra) {
    FotoForm foto;
    for (const Legame& l : legami(form, soloFinestra)) {
        const QWidget* w = l.controllo;
        ControlloFotografato c;
        c.colonna = l.colonna;
        c.formato = l.formato;
        c.chiave = w->property(kChiave).toString();
        c.digitato = w->property(kDigitato).toString();
        c.tipo = int(kindOf(w));
        c.valore = mainValue(w);
        if (const QVariant n = w->property(kNumero); n.isValid() && c.valore == w->property(kNumeroTesto))
            c.numero = n.toDouble();
        if (auto cb = qobject_cast<const QComboBox*>(w)) {
            c.lista = true;
            c.indice = cb->currentIndex();
            c.testo = cb->currentText();
        } else if (auto lw = qobject_cast<const QListWidget*>(w)) {
            c.lista = true;
            c.indice = lw->currentRow();
        }
        foto.controlli.push_back(std::move(c));
    }
    return foto;
}

bool salvaFoto(platform::AppContext& ctx, dao::Recordset& rs, const FotoForm& foto) { return salva(ctx, rs, foto); }

bool salvaFoto(platform::AppContext& ctx, dao::Recordset& rs, const FotoForm& foto,
               const std::function<void(dao::Recordset&)>& sopra) {
    return salva(ctx, rs, foto, sopra);
}

bool salvaForm(platform::AppContext& ctx, dao::Recordset& rs, QWidget* form) {
    return salva(ctx, rs, fotografaForm(form, false));
}

bool salvaSoloForm(platform::AppContext& ctx, dao::Recordset& rs, QWidget* form) {
    return salva(ctx, rs, fotografaForm(form, true));
}

}  // namespace shell
