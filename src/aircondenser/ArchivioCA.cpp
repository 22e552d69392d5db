// The axial-condenser engine, archive: its tables for one selection, the compressor and
// refrigerant lists, the texts of the family's numbered messages.
#include "CondAssiali.h"

#include "shell/Formato.h"
#include "shell/Messaggi.h"

namespace aircondenser {

// Sets the primary-key index so that later seek calls on the table look rows up by key.
std::unique_ptr<dao::Recordset> CondAssiali::apriIndice(const dao::Database& db, const QString& tabella)
{
    auto rs = db.openTable(tabella);
    rs->setIndex(QStringLiteral("PrimaryKey"));
    return rs;
}

namespace {

// Moves to the first row only when there is one, so an empty table leaves hasCurrent false, which
// callers test.
std::unique_ptr<dao::Recordset> apriPrimaRiga(const dao::Database& db, const QString& tabella)
{
    auto rs = db.openTable(tabella);
    if (rs->recordCount() > 0) rs->moveFirst();
    return rs;
}

}  // namespace

CondAssiali::CondAssiali(platform::AppContext& ctx) : m_ctx(ctx) {}

CondAssiali::~CondAssiali()
{
    // Closing can throw, and a destructor lets nothing escape, so any error is dropped.
    try {
        if (aperto()) chiudiDB_CND();
    } catch (...) {
    }
}

void CondAssiali::apriDB_CND()
{
    // Reopening first closes the tables already open.
    if (aperto()) chiudiDB_CND();
    dao::Database db = m_ctx.openArchive(QStringLiteral("CNDAssiali2000.mdb"));
    try {
        m_c1 = apriIndice(db, QStringLiteral("C1"));
        m_c2 = apriPrimaRiga(db, QStringLiteral("C2"));
        m_c4 = apriPrimaRiga(db, QStringLiteral("C4"));
        m_c5 = apriPrimaRiga(db, QStringLiteral("C5"));
        m_c6 = apriPrimaRiga(db, QStringLiteral("C6"));
        m_datiTec = apriIndice(db, QStringLiteral("DatiTec"));
        m_refrigerante = db.openTable(QStringLiteral("Refrigerante"));
        m_collettori = apriIndice(db, QStringLiteral("Collettori"));
        auto par = apriPrimaRiga(db, QStringLiteral("parametriGenerali"));
        // An empty parametriGenerali gives a coefficient of 0.
        coeffKSurr = par->hasCurrent() ? numeroCampo(*par, QStringLiteral("KSurr")) : 0.0;
    } catch (...) {
        // On any failure, every table opened so far is dropped and the database closed before the
        // error goes on; m_db is assigned only after every table has opened.
        m_c1.reset(), m_c2.reset(), m_c4.reset(), m_c5.reset(), m_c6.reset();
        m_datiTec.reset(), m_refrigerante.reset(), m_collettori.reset();
        db.close();
        throw;
    }
    m_db = db;
}

void CondAssiali::chiudiDB_CND()
{
    // The recordsets are released before the database they read from is closed; m_db is then reset
    // to an empty handle.
    for (auto* rs : {&m_c1, &m_c2, &m_c4, &m_c5, &m_c6, &m_datiTec, &m_refrigerante, &m_collettori})
        rs->reset();
    m_compressori.reset();
    if (m_db.isOpen()) m_db.close();
    m_db = dao::Database();
}

dao::Recordset* CondAssiali::tabellaCompressori() const
{
    // A compressor table the context already holds is used as is; otherwise Traduz2000.mdb's table
    // is opened once and cached through const_cast for later calls.
    if (m_ctx.rsCompressori) return m_ctx.rsCompressori.get();
    if (!m_compressori) {
        dao::Database traduz = m_ctx.openArchive(QStringLiteral("Traduz2000.mdb"));
        const_cast<CondAssiali*>(this)->m_compressori = traduz.openTable(QStringLiteral("Compressori"));
    }
    return m_compressori.get();
}

int CondAssiali::getIndiceCompressore(QString& nome) const
{
    dao::Recordset* rs = tabellaCompressori();
    // The column follows the context language: language 0 reads Tipo1, language 1 reads Tipo2.
    const QString colonna = QStringLiteral("Tipo%1").arg(m_ctx.lingua + 1);
    const QString cercato = nome.trimmed().toUpper();
    // Positions count from 0 at the first row; -1 means no row matched.
    int trovato = -1;
    int pos = 0;
    for (rs->moveFirst(); !rs->eof(); rs->moveNext(), ++pos) {
        const QString t = rs->value(colonna).toString();
        // Names compare trimmed and upper-cased; with duplicates the last matching row's position
        // wins, and nome takes the table's spelling.
        if (t.trimmed().toUpper() == cercato) {
            trovato = pos;
            nome = t;
        }
    }
    return trovato;
}

int CondAssiali::getIndiceRefrigerante(QString& nome) const
{
    dao::Recordset& rs = *m_refrigerante;
    int trovato = -1;
    int pos = 0;
    for (rs.moveFirst(); !rs.eof(); rs.moveNext(), ++pos) {
        const QString t = rs.value(QStringLiteral("Tipo")).toString();
        // Refrigerants compare exactly, case and spaces included, unlike compressors; the last
        // match wins.
        if (t == nome) {
            trovato = pos;
            nome = t;
        }
    }
    return trovato;
}

QStringList CondAssiali::compressori(int lingua) const
{
    // A negative language means the context's.
    return tipiCompressore(*tabellaCompressori(), lingua < 0 ? m_ctx.lingua : lingua);
}

QStringList tipiCompressore(dao::Recordset& tabella, int lingua)
{
    QStringList l;
    const QString colonna = QStringLiteral("Tipo%1").arg(lingua + 1);
    // One entry per row in table order, empty names included.
    for (tabella.moveFirst(); !tabella.eof(); tabella.moveNext()) l << tabella.value(colonna).toString();
    return l;
}

QStringList CondAssiali::refrigeranti() const
{
    QStringList l;
    // Leaves the shared refrigerant cursor past the last row; the index lookups start again from
    // the first row.
    for (m_refrigerante->moveFirst(); !m_refrigerante->eof(); m_refrigerante->moveNext())
        l << m_refrigerante->value(QStringLiteral("Tipo")).toString();
    return l;
}

QString CondAssiali::testoMessaggio(int numero) const
{
    // Without the error table there is no text, only an empty string.
    if (!m_ctx.rsErrore) return QString();
    return shell::messaggioNumerato(m_ctx, numero).testo;
}

QString CondAssiali::testoTcFuoriTabella() const
{
    float tcMin = 0, tcMax = 0;
    // Both bounds start at 0 and fill the message's two placeholders as formatted numbers.
    limitiTc(&tcMin, &tcMax);
    return testoMessaggio(MsgTcFuoriTabella).arg(shell::testoNumero(tcMin), shell::testoNumero(tcMax));
}

QString CondAssiali::titoloMessaggio(int numero) const
{
    if (!m_ctx.rsErrore) return QString();
    return shell::messaggioNumerato(m_ctx, numero).titolo;
}

}  // namespace aircondenser
