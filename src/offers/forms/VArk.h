#pragma once
// The customer registry list "Anagrafe": the names of the registry, from which the user takes a
// customer into the offer window (Seleziona or a double click) or deletes one (Elimina, after the
// numbered question 7). The choice is left in ARKOFF::clienteScelto and ARKOFF::azioneAnagrafe;
// Annulla empties the name. Loaded for each use and closed by its buttons only.

#include "platform/AppContext.h"
#include "platform/Dao.h"

#include <QDialog>
#include <QStringList>

class QListWidget;

namespace offers {

class VArk : public QDialog {
    Q_OBJECT
public:
    explicit VArk(platform::AppContext& ctx, QWidget* parent = nullptr);

    /** Fills the list `Gr` with `nomi` and selects the first, which becomes the chosen name. */
    void caricaLista(const QStringList& nomi);

    void seleziona();
    void elimina();
    void annulla();

protected:
    void reject() override;  // Esc cancels like Annulla

private:
    platform::AppContext& m_ctx;
    QListWidget* m_lista = nullptr;
};

/** ARKOFF.caricaListaClienti: lists the registry of `rs` in VArk and shows it modally over
 *  `parent`; returns true when it was shown. An empty registry only beeps and returns false. */
bool caricaListaClienti(platform::AppContext& ctx, dao::Recordset& rs, QWidget* parent);

}  // namespace offers
