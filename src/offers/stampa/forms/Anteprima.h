#pragma once
// The preview window of a data sheet and its printout, behind the module "selezione_stampa" that
// holds them (the print system is loaded only when a sheet is first previewed): see shell/Moduli.h
// and frmStampa.h, the implementation. What the window needs of the program comes in as values
// and functions, so the module links nothing of the program but Qt.

#include <QDialog>
#include <QPageLayout>
#include <QString>

#include <functional>
#include <memory>

class QPagedPaintDevice;

namespace stampa {

/** The module's name (file "libselezione_stampa.so" beside the executable). */
inline const QString kModuloStampa = QStringLiteral("selezione_stampa");

/** The sheet shown and what the program does around the window. */
struct DatiAnteprima {
    QString titolo;      // the document's name at the printer
    QPageLayout pagina;  // the sheet's page (A4, margins of its own)
    int pagine = 0;      // pages of the sheet
    /** Paints pages `da`..`a` (from 1, 0 for all) on `device`; false when it cannot be painted. */
    std::function<bool(QPagedPaintDevice& device, int da, int a)> disegna;
    /** Gives the built window the program's texts, look and place (its size is then fixed). */
    std::function<void(QDialog& finestra)> adatta;
    /** Tells the user that printer `nome` could not be used. */
    std::function<void(const QString& nome)> stampanteNonUsabile;
};

/** The root object of the module: makes preview windows. */
class FabbricaAnteprima {
public:
    virtual ~FabbricaAnteprima() = default;
    /** The preview window "Anteprima" of `dati`, modal over `parent` when shown with exec(). */
    virtual std::unique_ptr<QDialog> crea(DatiAnteprima dati, QWidget* parent) = 0;
};

}  // namespace stampa

Q_DECLARE_INTERFACE(stampa::FabbricaAnteprima, "selezione.stampa.FabbricaAnteprima/1")
