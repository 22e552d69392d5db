#pragma once
// The main window: the product families as picture tiles, the three operator modes that decide
// what a click on a tile does (open the family's catalogue, nothing in the video mode, start a
// selection), six language buttons, the archived-offer list, the update download with its status
// line, the maker's web site and the exit. It is the program's only modeless window; closing it
// ends the program.
//
// Controls (objectName, text key): ROperator_0..2 (Tag "d11", "d10", "d12"), RLingua_0..5,
// PicIco_0..6 and PicImg_0..6 (icons and tiles of families 1..7), lblDescr_0..6 (DataField "d2",
// "d3", "d5", "d4", "d6", "d0", "d7"), cmdOfferte ("d8"), cmdFine ("d9"), cmdApriURL ("d13"),
// cmdExplorer, txtStato (made at the first status shown, in the place of postoStato), txtMess
// ("d48", the status sentences), txtURL, lbAvviso ("d50"), the download messages lbErroreAgg
// ("d14"), lbNonVerificato ("d15"), lbIndirizzoAgg ("d16"), lbAvvioAgg ("d17"), lbVersioneAgg
// ("d18", an update not newer than the program), lblWord over the
// logo picLogo, and the colour swatch picBase.

#include "Avvio.h"
#include "Scaricamento.h"

#include <QColor>
#include <QWidget>

#include <array>
#include <memory>

class QLabel;
class QPushButton;
class QTextEdit;
class QToolButton;

namespace platform {
struct AppContext;
}

namespace shell {

class Immagine;

/** The colour of the swatch picBase: the background of the shell-and-tube evaporator, axial-
 *  condenser and dry-cooler input forms. */
QColor coloreBase();

class ZV1 : public QWidget {
    Q_OBJECT

public:
    enum Modo { Catalogo = 0, Video = 1, Selezione = 2 };

    /** Builds and loads the window: selection mode, centred, translated, and the update notice
     *  when one is due. The language button is chosen by the start-up. */
    explicit ZV1(platform::AppContext& ctx, QWidget* parent = nullptr);
    /** Builds the controls only, reading neither the archives nor the language; carica() is the
     *  load step. */
    enum SoloControlli_t { SoloControlli };
    ZV1(platform::AppContext& ctx, SoloControlli_t, QWidget* parent = nullptr);
    ~ZV1() override;

    /** The part of the load step that reads no archive: selection mode, sizes, centred. */
    void prepara();
    /** The load step: prepara() when not done yet, then translated, the update notice. */
    void carica();
    /** The main window for the start-up: built while the archives open, then loaded. */
    static FinestraPrincipale principale();

    /** -1 while loading, then 0 catalogue, 1 video, 2 selection. */
    int modo() const { return m_modo; }
    /** 0 after loading, then the family (tile index + 1) of the tile clicked last. */
    int famiglia() const { return m_famiglia; }

    /** Five-character catalogue code of families 1 to 8 (empty for any other). */
    static QString codiceCatalogo(int famiglia);
    /** The catalogue file of a family in the current language: the catalogue folder, its code
     *  and "ITA.pdf" for Italian, "ING.pdf" for every other language. */
    QString fileCatalogo(int famiglia) const;
    /** Sentence number `stato` (from 1) of a status text: from the character after the previous
     *  "." up to and including the next one; empty when the text has fewer sentences. */
    static QString fraseStato(const QString& testo, int stato);

    /** What a click on a tile does in each mode. */
    void CatalogoZV1();
    void FilmatoZV1() {}
    /** Opens a family: 1 the shell-and-tube sub-menu, 7 the plate sub-menu, 2, 3 and 5 the
     *  selections the families registered; any other, nothing. */
    void apriFamiglia(int famiglia);
    /** The update download (the module "selezione_rete", loaded by the first one); true when a
     *  verified file was written and started. */
    bool prova();

protected:
    void mouseMoveEvent(QMouseEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    void costruisci();
    void ripristinaIcone();
    void sopraIcona(int i);
    void clickTile(int i);
    void sceltaModo(int i);
    void sceltaLingua(int i);
    bool linguaGiaRegistrata(int i) const;
    void cmdApriURL_Click();
    void cmdOfferte_Click();
    void cmdExplorer_Click();
    void mostraStato(int stato);
    QTextEdit* lineaStato();
    void messaggio(const char* etichetta);

    platform::AppContext& m_ctx;
    int m_modo = -1;
    int m_famiglia = 0;
    bool m_preparata = false;
    std::unique_ptr<Scaricamento> m_inet;  // from the first download on

    std::array<QToolButton*, 3> m_operator{};
    std::array<QToolButton*, 6> m_lingua{};
    std::array<Immagine*, 7> m_ico{};
    std::array<Immagine*, 7> m_img{};
    std::array<QLabel*, 7> m_descr{};
    QPushButton* m_cmdApriURL = nullptr;
    QPushButton* m_cmdExplorer = nullptr;
    QTextEdit* m_txtStato = nullptr;  // made at the first status shown (lineaStato)
    QWidget* m_postoStato = nullptr;
    QLabel* m_txtMess = nullptr;
    QLabel* m_txtURL = nullptr;
    QString m_sitoWeb;
};

}  // namespace shell
