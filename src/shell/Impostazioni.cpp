/*
 * Reads and writes the columns of the settings row through m_rs, which points either at a
 * recordset this object opened and owns (m_proprio) or at a kept recordset of the caller. The
 * getters read the row's current values through the readers of Letture, so an empty value gives 0
 * or "". scriviSeCambiati first asks contiene and makes the one edit only on a difference.
 */
#include "Impostazioni.h"

#include "Formato.h"
#include "Letture.h"

namespace shell {

Impostazioni::Impostazioni(const dao::Database& offerte) : m_proprio(offerte.openTable(tabella())) {
    // m_rs is taken only once m_proprio holds the table, and moveFirst puts it on the row; on a
    // table without rows eof() stays true and vuoto() reports it.
    m_rs = m_proprio.get();
    m_rs->moveFirst();
}

// Nothing is owned here: the caller's recordset must outlive this object.
Impostazioni::Impostazioni(dao::Recordset& tenuto) : m_rs(&tenuto) {}

bool Impostazioni::vuoto() const { return m_rs->eof(); }

QString Impostazioni::valuta() const { return getCampoTesto(*m_rs, QStringLiteral("Valuta")); }

float Impostazioni::sconto() const { return getCampoNumero(*m_rs, QStringLiteral("Sconto")); }

int Impostazioni::arrotondamento() const {
    // The stored single is rounded with halves to the even neighbour (2.5 gives 2), and a value
    // beyond the 16-bit range throws.
    return interoArrotondato(getCampoNumero(*m_rs, QStringLiteral("Arrotondamento")));
}

QString Impostazioni::formatoPrezzo() const { return getCampoTesto(*m_rs, QStringLiteral("FormatoPrezzo")); }

float Impostazioni::lingua() const { return getCampoNumero(*m_rs, QStringLiteral("Lingua")); }

QString Impostazioni::testo(const QString& campo) const { return getCampoTesto(*m_rs, campo); }

bool Impostazioni::contiene(const std::vector<std::pair<QString, QVariant>>& valori) const {
    if (vuoto()) return false;
    for (const auto& [campo, valore] : valori) {
        const QVariant tenuto = m_rs->value(campo);
        // A Null matches only a Null, so a Null on just one side is a difference.
        if (tenuto.isNull() || valore.isNull()) {
            if (tenuto.isNull() != valore.isNull()) return false;
            continue;
        }
        bool numero = false, altroNumero = false;
        const double a = tenuto.toDouble(&numero), b = valore.toDouble(&altroNumero);
        // Two values that both read as numbers compare by value, so a stored single 5 matches an
        // int 5; anything else uses QVariant equality.
        if (numero && altroNumero ? a != b : tenuto != valore) return false;
    }
    return true;
}

void Impostazioni::scrivi(const std::vector<std::pair<QString, QVariant>>& valori) {
    m_rs->edit();
    for (const auto& [campo, valore] : valori) m_rs->setValue(campo, valore);
    m_rs->update();
}

void Impostazioni::scriviSeCambiati(const std::vector<std::pair<QString, QVariant>>& valori) {
    if (!contiene(valori)) scrivi(valori);
}

}  // namespace shell
