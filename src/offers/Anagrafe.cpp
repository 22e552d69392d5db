/*
 * Reads and writes the customer registry on ARKOFF's registry connection: it opens a registry
 * table on its key index, stores a typed customer block after a yes/no question, lists the names,
 * reads one customer and carries out the list window's choice. Texts are cut to kCaratteriCliente
 * visible characters before they are stored. A registry error (dao::DaoError) is shown to the
 * user, naming the archive file, and becomes a result instead of being rethrown.
 */
#include "Anagrafe.h"

#include "Arkoff.h"
#include "MessaggiOfferte.h"
#include "shell/Messaggi.h"

#include <QTextBoundaryFinder>

namespace offers {

namespace {

const QString kAnagrafe = QStringLiteral("Anagrafe2000.mdb");

QString testo(const dao::Recordset& rs, int colonna) {
    const QVariant v = rs.value(colonna);
    return v.isValid() ? v.toString() : QString();
}

// An empty box is stored as a column without value, which testo reads back as an empty text.
QVariant testoONull(const QString& s) { return s.isEmpty() ? QVariant() : QVariant(s); }

}  // namespace

QString tagliaACaratteri(const QString& testo, int caratteri) {
    if (testo.size() <= caratteri) return testo;  // never more characters than UTF-16 units
    // Each toNextBoundary steps over one visible character: "e" plus a combining accent is two
    // UTF-16 units but one step. If the boundaries run out (-1) before `caratteri` steps, the
    // whole text fits.
    QTextBoundaryFinder confini(QTextBoundaryFinder::Grapheme, testo);
    qsizetype fine = 0;
    for (int n = 0; n < caratteri; ++n) {
        const qsizetype dopo = confini.toNextBoundary();
        if (dopo < 0) return testo;
        fine = dopo;
    }
    return testo.left(fine);
}

std::unique_ptr<dao::Recordset> apriTabellaClienti(platform::AppContext& ctx, const QString& tabella) {
    ARKOFF& a = arkoff(ctx);
    try {
        auto rs = a.dbAnagrafe.openTable(tabella);
        rs->setIndex(QStringLiteral("PrimaryKey"));
        return rs;
    } catch (const dao::DaoError& e) {
        mostraErrore(ctx, ErrAnagrafeNonDisponibile, e, kAnagrafe);
        return nullptr;
    }
}

EsitoCliente salvaCliente(platform::AppContext& ctx, const QString& tabella, const Cliente& blocco) {
    const Cliente cliente{tagliaACaratteri(blocco.nome, kCaratteriCliente), tagliaACaratteri(blocco.indirizzo, kCaratteriCliente),
                          tagliaACaratteri(blocco.capCitta, kCaratteriCliente), tagliaACaratteri(blocco.attenzione, kCaratteriCliente)};
    // The name is checked after cutting, so a name of spaces alone is refused before the registry
    // is opened.
    if (cliente.nome.trimmed().isEmpty()) {
        mostraErrore(ctx, ErrNomeClienteVuoto, {});
        return EsitoCliente::NomeVuoto;
    }
    auto rs = apriTabellaClienti(ctx, tabella);
    if (!rs) return EsitoCliente::NonDisponibile;
    try {
        // Seeks on the "PrimaryKey" index that apriTabellaClienti set, so noMatch tells whether
        // the name is new.
        rs->seek(QStringLiteral("="), cliente.nome);
        const bool nuovo = rs->noMatch();
        const shell::MessaggioNumerato domanda = shell::messaggioNumerato(ctx, nuovo ? DomandaNuovoCliente : DomandaModificaCliente);
        ctx.ui->beep();
        // A question the messages do not hold counts as No, so nothing is written.
        const int risposta = domanda.trovato
                                 ? shell::mostraTesto(ctx, domanda.testo, shell::Riquadro(platform::vbQuestion + platform::vbYesNo))
                                 : int(platform::vbNo);
        if (risposta != platform::vbYes) {
            rs->close();
            return EsitoCliente::Rinunciato;
        }
        // The key matches without regard to case: a stored customer takes the name as now typed
        // ("Acme Srl" over "ACME SRL"), as it takes the other texts.
        if (nuovo)
            rs->addNew();
        else
            rs->edit();
        // Columns by position: 0 name, 1 address, 2 postcode and city, 3 attention.
        rs->setValue(0, cliente.nome);
        rs->setValue(1, testoONull(cliente.indirizzo));
        rs->setValue(2, testoONull(cliente.capCitta));
        rs->setValue(3, testoONull(cliente.attenzione));
        rs->update();
        rs->close();
        return EsitoCliente::Registrato;
    } catch (const dao::DaoError& e) {
        mostraErrore(ctx, ErrAnagrafeScrittura, e, kAnagrafe);
        return EsitoCliente::Errore;
    }
}

QStringList elencoClienti(dao::Recordset& rs) {
    QStringList nomi;
    // An empty table returns before moveFirst.
    if (rs.recordCount() == 0) return nomi;
    for (rs.moveFirst(); !rs.eof(); rs.moveNext()) nomi << testo(rs, 0);
    return nomi;
}

std::optional<Cliente> leggiCliente(dao::Recordset& rs, const QString& nome) {
    rs.seek(QStringLiteral("="), nome);
    if (rs.noMatch()) return std::nullopt;
    return Cliente{testo(rs, 0), testo(rs, 1), testo(rs, 2), testo(rs, 3)};
}

std::optional<Cliente> eseguiSceltaAnagrafe(platform::AppContext& ctx, dao::Recordset& rs) {
    ARKOFF& a = arkoff(ctx);
    if (a.clienteScelto.isEmpty()) return std::nullopt;
    try {
        // Any azioneAnagrafe other than 1 or 2 does nothing. Only a taken customer is returned,
        // and a delete of a name that is no longer stored is skipped.
        if (a.azioneAnagrafe == 1) return leggiCliente(rs, a.clienteScelto);
        if (a.azioneAnagrafe == 2) {
            rs.seek(QStringLiteral("="), a.clienteScelto);
            if (!rs.noMatch()) rs.remove();
        }
    } catch (const dao::DaoError& e) {
        mostraErrore(ctx, ErrAnagrafeScrittura, e, kAnagrafe);
    }
    return std::nullopt;
}

}  // namespace offers
