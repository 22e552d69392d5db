#include "TagBinding.h"

#include <QComboBox>
#include <QListWidget>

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

QVariant valoreDaControllo(platform::AppContext& ctx, const QWidget* w, const QString& colonna, const QString& formato,
                           int tipo) {
    if (tipo >= 8) {
        const QString t = testoValore(mainValue(w));
        return t.isEmpty() ? QVariant() : QVariant(t);
    }
    switch (kindOf(w)) {
        case ControlKind::CheckBox:
            return mainValue(w).toInt();
        case ControlKind::ComboBox: {
            auto c = qobject_cast<const QComboBox*>(w);
            if (colonna.contains(kIndex) || !formato.isEmpty()) return c->currentIndex();
            return numeroOTesto(c->currentText());
        }
        case ControlKind::ListBox: {
            auto l = qobject_cast<const QListWidget*>(w);
            if (colonna.contains(kIndex)) return l->currentRow();
            return numeroOTesto(mainValue(w).toString());
        }
        default:
            return getValoreControllo(ctx, w);
    }
}

// The controls of a form that carry a Tag, with the Tag split, in the form's control order
// (the number of controls taken once, at the start).
struct Legame {
    QWidget* controllo;
    QString colonna, formato;
};
QList<Legame> legami(QWidget* form) {
    QList<Legame> out;
    for (QWidget* w : controlsOf(form)) {
        const QString tag = tagOf(w);
        if (tag.isEmpty()) continue;
        Legame l{w, {}, {}};
        l.colonna = splitTag(tag, &l.formato);
        out << l;
    }
    return out;
}

}  // namespace

void caricaForm(platform::AppContext& ctx, const dao::Recordset& rs, QWidget* form) {
    for (const Legame& l : legami(form)) {
        if (l.colonna == QLatin1String("L") && ctx.ui) ctx.ui->beep();
        if (!esisteCampoRs(rs, l.colonna)) continue;
        const QString s = testoDaCampo(rs, l.colonna, l.formato.isEmpty() ? QStringLiteral("#") : l.formato);
        const ControlKind k = kindOf(l.controllo);
        if (k == ControlKind::ListBox || k == ControlKind::ComboBox)
            selezionaPosizione(l.controllo, l.colonna.contains(kIndex) ? posizioneDaTesto(l.controllo, s)
                                                                       : cercaInLista(l.controllo, s));
        else
            setMainValue(l.controllo, s);
    }
}

bool salvaForm(platform::AppContext& ctx, dao::Recordset& rs, QWidget* form) {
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
        for (const Legame& l : legami(form)) {
            if (!esisteCampoRs(rs, l.colonna)) continue;
            const int tipo = codiceTipo(rs.fieldType(l.colonna));
            if (tipo != 4) rs.setValue(l.colonna, valoreDaControllo(ctx, l.controllo, l.colonna, l.formato, tipo));
            if (ctx.erroreLettura) return fallito();
        }
        rs.update();
    } catch (const dao::DaoError&) {
        return fallito();
    }
    return true;
}

}  // namespace shell
