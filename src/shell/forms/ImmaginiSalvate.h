#pragma once
// Pictures kept between runs. The program's SVG pictures, once drawn at a size, are kept as files
// of their pixels in the user's cache folder, so that a later start shows its windows without
// reading or drawing any SVG. An entry is found by the content of the SVG files it was drawn from, the Qt
// version, what else changes its pixels (card, margin, pixel ratio) and its size in pixels. A
// missing, damaged or wrongly sized entry, or a folder that cannot be written, only means the
// picture is drawn again (and kept when possible).

#include <QIcon>
#include <QImage>
#include <QSize>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

class QSvgRenderer;

namespace shell {

/** The folder of the kept pictures: a folder of the user's cache folder, by format version, or
 *  the one set with `impostaCartellaImmagini`. Empty when there is none. */
QString cartellaImmagini();
/** Keeps the pictures in `cartella` from now on (an empty text: back to the user's cache folder). */
void impostaCartellaImmagini(const QString& cartella);

/** The renderer of `svg` (a resource path), read once for as long as the application lives. */
QSvgRenderer& rendererSvg(const QString& svg);

/** How a kept picture's size must match the size asked for. */
enum class Misura {
    Esatta,  // exactly the size asked for
    Adattata // the SVG's proportions kept inside it: as wide or as high, not larger
};

/** The picture drawn from the SVG files `fonti` in the variant `variante` with `pixel` device
 *  pixels: read from its kept file, or drawn by `disegna` (a null image: nothing to show, nothing
 *  kept) and kept: written once the event loop is idle again, or when the application ends. */
QImage immagineSalvata(const QStringList& fonti, const QString& variante, QSize pixel, Misura misura,
                       const std::function<QImage()>& disegna);

/** A picture asked of the kept ones: as immagineSalvata's arguments. */
struct RichiestaImmagine {
    QStringList fonti;
    QString variante;
    QSize pixel;
    Misura misura = Misura::Esatta;
};

/** Reads the kept files of pictures about to be asked for on threads of their own while the
 *  caller goes on; once it is destroyed (it waits for the reading), immagineSalvata hands out the
 *  pictures found without reading them again. Those not found are drawn when asked, as ever. */
class LetturaImmagini {
public:
    explicit LetturaImmagini(const QList<RichiestaImmagine>& richieste);
    ~LetturaImmagini();
    LetturaImmagini(const LetturaImmagini&) = delete;
    LetturaImmagini& operator=(const LetturaImmagini&) = delete;

private:
    struct Lettura;
    std::vector<Lettura> m_letture;
};

/** One kept file: the picture it holds, or a null image when the file is missing, damaged
 *  (its pixels no longer match their hash) or not such a file. */
QImage leggiVoceImmagine(const QString& file);
/** Writes `immagine` as a kept file, whole or not at all. */
bool scriviVoceImmagine(const QString& file, const QImage& immagine);

/** An icon of `svg` drawn sharp at every size asked (proportions kept), read from the kept
 *  pictures; the SVG is read only for a size never drawn before. */
QIcon iconaSvg(const QString& svg);

}  // namespace shell
