/*
 * Holds the result window's own connection to the plate database and its two tables, indexed on
 * their primary keys. apri() always closes first. It then opens everything into locals and hands
 * them to the members only when every step has succeeded, so a failure leaves the archive closed.
 * chiudi() tears each piece down by itself, swallowing errors. The lookups seek by key and return
 * nothing when the archive is closed or the key is absent.
 */
#include "ArchivioPiastre.h"

#include "platform/AppContext.h"

namespace plate {

ArchivioPiastre::ArchivioPiastre(const platform::AppContext& ctx) : m_ctx(ctx) {}

ArchivioPiastre::~ArchivioPiastre() { chiudi(); }

void ArchivioPiastre::apri() {
    chiudi();
    dao::Database db = m_ctx.openArchive(QStringLiteral("Piastre.mdb"));
    try {
        auto modelli = db.openTable(QStringLiteral("ScambiatoriPiastre"));
        modelli->setIndex(QStringLiteral("PrimaryKey"));
        std::unique_ptr<dao::Recordset> disegni;
        if (db.hasTable(QStringLiteral("TbDisegno"))) {
            disegni = db.openTable(QStringLiteral("TbDisegno"));
            disegni->setIndex(QStringLiteral("PrimaryKey"));
        }
        // Members change only after every open has succeeded; on an error the local table pointers
        // are simply dropped.
        m_modelli = std::move(modelli);
        m_disegni = std::move(disegni);
        m_db = db;
    } catch (...) {
        // A second error while closing is swallowed, so the first one is the one rethrown.
        try {
            db.close();
        } catch (...) {
        }
        throw;
    }
}

void ArchivioPiastre::chiudi() {
    // Each by itself: a failing close does not keep the next one open.
    for (auto* rs : {&m_modelli, &m_disegni}) {
        if (!*rs) continue;
        try {
            (*rs)->close();
        } catch (...) {
        }
        rs->reset();
    }
    if (m_db.isOpen()) {
        try {
            m_db.close();
        } catch (...) {
        }
    }
    // The handle is replaced with a default one even after a failed close.
    m_db = dao::Database();
}

// Open means a connection plus the model table; the drawing table is optional.
bool ArchivioPiastre::aperto() const { return m_db.isOpen() && m_modelli; }

int ArchivioPiastre::connessioniAperte() const { return m_db.isOpen() ? 1 : 0; }

std::optional<RigaModello> ArchivioPiastre::modello(const QString& modello) {
    if (!aperto()) return std::nullopt;
    // The seek moves the model table's current row, which tabellaModelli() exposes afterwards for
    // the Tag binding.
    m_modelli->seek(QStringLiteral("="), modello);
    if (m_modelli->noMatch()) return std::nullopt;
    return RigaModello::da(*m_modelli);
}

QByteArray ArchivioPiastre::disegno(const QString& modello) {
    if (!m_disegni) return {};
    m_disegni->seek(QStringLiteral("="), modello);
    if (m_disegni->noMatch()) return {};
    return m_disegni->value(QStringLiteral("Disegno")).toByteArray();
}

}  // namespace plate
