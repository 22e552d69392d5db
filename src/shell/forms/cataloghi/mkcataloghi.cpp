// Builds the product catalogues the main window opens in catalogue mode: one PDF per family and
// language, named by the family's catalogue code followed by "ITA.pdf" (Italian) or "ING.pdf"
// (English, for every other language).
//
//     mkcataloghi <output folder> <archive sources folder> <pictures folder>
//
// The plate catalogue lists the series of data/archivi/Piastre/ScambiatoriPiastre.csv, so the
// catalogue and the selection program show the same range.

#include "platform/Csv.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgRenderer>

#include <cstdio>
#include <functional>

namespace {

// Layout is written in millimetres and drawn in dots: kDpi is also the writer's resolution in
// scrivi, and mm converts with 25.4 mm to the inch. For example, the A4 width of 210 mm is 210 ×
// 300 / 25.4 ≈ 2480 dots, and the 32 mm header band is about 378 dots tall.
constexpr qreal kDpi = 300.0;
qreal mm(qreal v) { return v * kDpi / 25.4; }
QRectF mmRect(qreal x, qreal y, qreal w, qreal h) { return {mm(x), mm(y), mm(w), mm(h)}; }

// kBlu is for body text and the table header, kBluChiaro for headings, bullets and the subtitle,
// kGrigio for the footer and the limit names, and kFondo for shaded rows and the picture panel.
const QColor kBlu(0x1d, 0x3b, 0x5c), kBluChiaro(0x2f, 0x6d, 0xb5), kGrigio(0x56, 0x61, 0x6c), kFondo(0xee, 0xf3, 0xf8);

// Holds everything one catalogue prints in one language. codice is printed in the header and also
// names the output file (codice + ".pdf"). limiti are the name/value rows of page 2. colonne and
// righe make the range table, which scrivi draws only when righe is not empty. svg is the path of
// the family picture on page 1.
struct Testi {
    QString codice, titolo, sottotitolo, intro;
    QStringList caratteristiche, impieghi;
    QList<QPair<QString, QString>> limiti;
    QString titoloCaratteristiche, titoloImpieghi, titoloLimiti, titoloGamma, notaGamma, piede, etichetta;
    QStringList colonne;
    QList<QStringList> righe;
    QString svg;
};

QFont carattere(qreal pt, bool grassetto = false) {
    // Every text in the catalogue uses this one family; the size is in points and scales with the
    // writer's resolution, so it comes out the same whatever kDpi is.
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPointSizeF(pt);
    f.setBold(grassetto);
    return f;
}

// Writes `testo` into a box `larghezza` mm wide from `y` mm; returns the next free y in mm.
qreal paragrafo(QPainter& p, qreal x, qreal y, qreal larghezza, const QString& testo, const QFont& f, const QColor& c) {
    p.setFont(f);
    p.setPen(c);
    // The box is 200 mm tall, far more than any paragraph here needs, so wrapping decides the real
    // height and the text is never clipped at the bottom.
    const QRectF box = mmRect(x, y, larghezza, 200);
    // Measured with the same rectangle and flags as the drawing that follows, so the height
    // returned matches what drawText actually lays out.
    const QRectF usato = p.boundingRect(box, Qt::TextWordWrap, testo);
    p.drawText(box, Qt::TextWordWrap, testo);
    // The used height goes back from dots to mm, then a 2.5 mm gap is added: a text 118 dots tall
    // is 118 × 25.4 / 300 ≈ 10 mm, so the next free y is y + 12.5.
    return y + usato.height() * 25.4 / kDpi + 2.5;
}

// Draws a 7 mm heading line with a 0.5 mm rule 7.2 mm below its top. It returns y + 10, leaving
// about 2.3 mm between the rule and whatever follows.
qreal titoletto(QPainter& p, qreal x, qreal y, qreal larghezza, const QString& testo) {
    p.setFont(carattere(11.5, true));
    p.setPen(kBluChiaro);
    p.drawText(mmRect(x, y, larghezza, 7), Qt::AlignLeft | Qt::AlignVCenter, testo);
    p.fillRect(mmRect(x, y + 7.2, larghezza, 0.5), kBluChiaro);
    return y + 10;
}

qreal elenco(QPainter& p, qreal x, qreal y, qreal larghezza, const QStringList& voci) {
    for (const QString& v : voci) {
        p.setBrush(kBluChiaro);
        p.setPen(Qt::NoPen);
        // The bullet is centred 1.2 mm right of x and 2.1 mm below the item's top, radius 0.8 mm,
        // roughly on the first text line; its brush is set on each turn.
        p.drawEllipse(QPointF(mm(x + 1.2), mm(y + 2.1)), mm(0.8), mm(0.8));
        // The text is indented 4 mm past the bullet. Subtracting 1 mm from paragrafo's 2.5 mm gap
        // leaves items 1.5 mm apart.
        y = paragrafo(p, x + 4, y, larghezza - 4, v, carattere(9.5), kBlu) - 1.0;
    }
    // After the last item the 1.5 mm is added back, so the block ends with the same 2.5 mm gap as
    // a paragraph.
    return y + 1.5;
}

// Paints the page furniture and is called first on each page, so everything else is drawn over it.
// This is a 32 mm band with a left-to-right gradient across the full 210 mm width, the logo, the
// label and code right-aligned between 110 and 198 mm, and a footer at 282 mm with the footer text
// left and the page number right.
void intestazione(QPainter& p, const QString& svgDir, const Testi& t, int pagina) {
    QLinearGradient g(mm(0), 0, mm(210), 0);
    g.setColorAt(0, QColor(0x15, 0x36, 0x54));
    g.setColorAt(1, kBluChiaro);
    p.fillRect(mmRect(0, 0, 210, 32), g);
    // The logo is read from the pictures folder given on the command line, at each call, and
    // rendered into a 75 × 20 mm box in the band.
    QSvgRenderer(svgDir + QStringLiteral("/logo.svg")).render(&p, mmRect(12, 6, 75, 20));
    p.setPen(Qt::white);
    p.setFont(carattere(10, true));
    p.drawText(mmRect(110, 8, 88, 8), Qt::AlignRight | Qt::AlignVCenter, t.etichetta);
    p.setFont(carattere(9));
    p.drawText(mmRect(110, 17, 88, 8), Qt::AlignRight | Qt::AlignVCenter, t.codice);
    // Footer.
    p.fillRect(mmRect(12, 282, 186, 0.4), kGrigio);
    p.setPen(kGrigio);
    p.setFont(carattere(8));
    p.drawText(mmRect(12, 284, 150, 6), Qt::AlignLeft | Qt::AlignVCenter, t.piede);
    // The page number is the one passed by scrivi (1 or 2), not counted by the writer.
    p.drawText(mmRect(160, 284, 38, 6), Qt::AlignRight | Qt::AlignVCenter, QString::number(pagina));
}

void tabella(QPainter& p, qreal x, qreal y, qreal larghezza, const QStringList& colonne, const QList<QStringList>& righe) {
    // Header 11 mm, rows 8 mm. The caller in scrivi reserves 11 + 8 × rows mm for the table, so
    // the two must change together.
    const qreal alto = 11, riga = 8;
    // Columns all get the same width: the plate table's 186 mm over its eight titles makes each
    // 23.25 mm, with text inset 1 mm on each side.
    const qreal col = larghezza / colonne.size();
    p.fillRect(mmRect(x, y, larghezza, alto), kBlu);
    p.setPen(Qt::white);
    p.setFont(carattere(8, true));
    for (int c = 0; c < colonne.size(); ++c)
        p.drawText(mmRect(x + c * col + 1, y, col - 2, alto), Qt::AlignCenter | Qt::TextWordWrap, colonne[c]);
    y += alto;
    p.setFont(carattere(9));
    for (int r = 0; r < righe.size(); ++r) {
        // Rows 1, 3, 5… (the second, fourth…) are shaded, so the first row sits unshaded right
        // under the dark header.
        if (r % 2 == 1) p.fillRect(mmRect(x, y, larghezza, riga), kFondo);
        p.setPen(kBlu);
        // A row shorter than the header leaves its last columns blank, and cells beyond the
        // header's count are not drawn.
        for (int c = 0; c < colonne.size() && c < righe[r].size(); ++c)
            p.drawText(mmRect(x + c * col + 1, y, col - 2, riga), Qt::AlignCenter, righe[r][c]);
        y += riga;
    }
    // The closing 0.4 mm rule sits right under the last row, at y = top + 11 + 8 × rows mm.
    p.fillRect(mmRect(x, y, larghezza, 0.4), kBlu);
}

bool scrivi(const QString& file, const QString& svgDir, const Testi& t) {
    QPdfWriter w(file);
    // Setting the resolution to kDpi makes one painter unit one dot at 300 dpi, which is what mm()
    // assumes. The zero margins make the mm coordinates count from the paper edge.
    w.setResolution(int(kDpi));
    w.setPageSize(QPageSize(QPageSize::A4));
    w.setPageMargins(QMarginsF(0, 0, 0, 0));
    w.setTitle(t.titolo);
    w.setCreator(QStringLiteral("Selezione"));
    QPainter p(&w);
    // If the painter cannot start on the writer, nothing is drawn and false is returned, so main
    // reports the file and does not rename the partial output.
    if (!p.isActive()) return false;
    p.setRenderHint(QPainter::Antialiasing);

    // Page 1: the family, what it is for and its limits.
    intestazione(p, svgDir, t, 1);
    // The title starts at 42 mm, 10 mm below the 32 mm header band. Each paragraph starts where
    // the previous one ended.
    qreal y = paragrafo(p, 12, 42, 186, t.titolo, carattere(22, true), kBlu);
    y = paragrafo(p, 12, y, 186, t.sottotitolo, carattere(12), kBluChiaro);
    // The shaded picture panel runs from 2 mm below the subtitle for 78 mm, that is to y + 80. The
    // y += 86 below therefore continues 6 mm past it.
    p.fillRect(mmRect(12, y + 2, 186, 78), kFondo);
    QSvgRenderer pic(t.svg);
    QSizeF s = pic.defaultSize();
    // The picture keeps its proportions within 120 × 70 mm (in dots). A 400 × 300 default size
    // becomes about 93 × 70 mm and is centred on 105 mm, the middle of the page.
    s.scale(QSizeF(mm(120), mm(70)), Qt::KeepAspectRatio);
    pic.render(&p, QRectF(mm(105) - s.width() / 2, mm(y + 6), s.width(), s.height()));
    y += 86;
    y = paragrafo(p, 12, y, 186, t.intro, carattere(10), kBlu) + 2;
    // Both columns start at the same height: features on the left (12–100 mm), applications on the
    // right (110–198 mm). Each column's own end is left unused because page 2 starts next.
    const qreal yColonne = y;
    qreal ySx = titoletto(p, 12, yColonne, 88, t.titoloCaratteristiche);
    ySx = elenco(p, 12, ySx, 88, t.caratteristiche);
    qreal yDx = titoletto(p, 110, yColonne, 88, t.titoloImpieghi);
    elenco(p, 110, yDx, 88, t.impieghi);

    // Page 2: limits and range.
    w.newPage();
    // Page 2 repeats the header and footer with number 2. Its content starts at the same 42 mm as
    // page 1.
    intestazione(p, svgDir, t, 2);
    y = titoletto(p, 12, 42, 186, t.titoloLimiti);
    p.setFont(carattere(9.5));
    for (int i = 0; i < t.limiti.size(); ++i) {
        // Here even-indexed rows (first, third…) are shaded, the opposite of the range table. Each
        // limit row is 7.5 mm, with the name in grey at 14 mm and the value in blue at 104 mm.
        if (i % 2 == 0) p.fillRect(mmRect(12, y, 186, 7.5), kFondo);
        p.setPen(kGrigio);
        p.drawText(mmRect(14, y, 90, 7.5), Qt::AlignLeft | Qt::AlignVCenter, t.limiti[i].first);
        p.setPen(kBlu);
        p.drawText(mmRect(104, y, 92, 7.5), Qt::AlignLeft | Qt::AlignVCenter, t.limiti[i].second);
        y += 7.5;
    }
    // The range heading goes 8 mm below the last limit row.
    y = titoletto(p, 12, y + 8, 186, t.titoloGamma);
    // With no rows (the shell-and-tube catalogue, or a plate source that is missing, empty or
    // unreadable), the table and its space are skipped and only the note follows the heading.
    if (!t.righe.isEmpty()) {
        tabella(p, 12, y, 186, t.colonne, t.righe);
        // 11 mm header plus 8 mm per row, as in tabella, plus a 5 mm gap before the note: 12
        // series take 11 + 96 + 5 = 112 mm.
        y += 11 + 8 * t.righe.size() + 5;
    }
    paragrafo(p, 12, y, 186, t.notaGamma, carattere(9.5), kBlu);
    // The result of end() decides success, so a PDF that could not be finished counts as a failure
    // in main.
    return p.end();
}

// The plate series from the catalogue source of the plate archive: one row per model.
QList<QStringList> seriePiastre(const QString& archivi, bool italiano) {
    QList<QStringList> righe;
    // The source lies under the archive sources folder given as the second argument, in its
    // Piastre subfolder.
    const QString file = archivi + QStringLiteral("/Piastre/ScambiatoriPiastre.csv");
    // A missing file is not an error: the catalogue is written without the range table.
    if (!QFileInfo::exists(file)) return righe;
    try {
        const auto recs = platform::readCsv(file);
        if (recs.empty()) return righe;
        QHash<QString, int> pos;
        // Row 0 is the header. Its names are mapped lower-cased to their column index, so lookups
        // ignore case; if a name repeats, the later column replaces the earlier one.
        for (size_t i = 0; i < recs[0].cells.size(); ++i) pos.insert(recs[0].cells[i].text.toLower(), int(i));
        const auto cella = [&](const platform::CsvRecord& r, const char* nome) {
            const int i = pos.value(QString::fromLatin1(nome).toLower(), -1);
            // A column not in the header, or a row too short to reach it, gives an empty cell
            // instead of failing.
            return i >= 0 && i < int(r.cells.size()) ? r.cells[size_t(i)].text : QString();
        };
        const QLocale loc(italiano ? QLocale::Italian : QLocale::English);
        // The source text is read with a dot as decimal point and then written in the catalogue's
        // language: "0.05" with 3 decimals prints "0,050" in Italian and "0.050" in English. Text
        // that is not a number prints as zero.
        const auto numero = [&](const QString& t, int decimali) { return loc.toString(t.toDouble(), 'f', decimali); };
        // One table row per data record, in the file's order. The eight cells follow the order of
        // the eight column titles set in piastre.
        for (size_t i = 1; i < recs.size(); ++i) {
            const auto& r = recs[i];
            // The plate range joins two fields: minimum 10 and maximum 150 give "10 – 150". Height
            // × width and the two brazing sizes are joined the same way.
            righe << QStringList{cella(r, "codModello"),
                                 cella(r, "minPiastre") + QStringLiteral(" – ") + cella(r, "maxPiastre"),
                                 numero(cella(r, "SC"), 3),
                                 cella(r, "A") + QStringLiteral(" × ") + cella(r, "B"),
                                 cella(r, "STDFil"),
                                 QStringLiteral("%1 / %2").arg(cella(r, "STDSald"), cella(r, "STDEVs")),
                                 numero(cella(r, "VCondotto"), 2),
                                 numero(cella(r, "Peso"), 1)};
        }
    } catch (const platform::SourceError& e) {
        // An unreadable source is reported on stderr, but the catalogue is still written with
        // whatever rows were gathered.
        std::fprintf(stderr, "mkcataloghi: %s\n", qPrintable(e.message()));
    }
    return righe;
}

Testi piastre(bool it, const QString& archivi, const QString& svgDir) {
    Testi t;
    t.svg = svgDir + QStringLiteral("/famiglie/piastre.svg");
    // The code is the plate catalogue code PIAST followed by ITA or ING, the same name the main
    // window looks for in the catalogue folder.
    t.codice = it ? QStringLiteral("PIASTITA") : QStringLiteral("PIASTING");
    t.etichetta = it ? QStringLiteral("CATALOGO TECNICO") : QStringLiteral("TECHNICAL CATALOGUE");
    t.titolo = it ? QStringLiteral("Scambiatori di calore a piastre saldobrasate") : QStringLiteral("Brazed plate heat exchangers");
    t.sottotitolo = it ? QStringLiteral("Evaporatori, condensatori, desurriscaldatori, economizzatori e scambiatori acqua/acqua")
                       : QStringLiteral("Evaporators, condensers, desuperheaters, economizers and water/water exchangers");
    t.intro = it ? QStringLiteral("Pacchi di piastre in acciaio inossidabile stampate a spina di pesce e saldobrasate sotto vuoto: "
                                  "nessuna guarnizione, grande superficie di scambio in un ingombro minimo e flussi in "
                                  "controcorrente. Il numero di piastre si sceglie con il programma di selezione per ogni "
                                  "condizione di lavoro, fra i pacchi standard a magazzino o su misura.")
                 : QStringLiteral("Packs of herringbone-pressed stainless steel plates, vacuum brazed: no gaskets, a large "
                                  "heat-transfer surface in a small volume and true counterflow. The plate count is chosen "
                                  "with the selection program for each duty, among the standard packs in stock or made to order.");
    t.titoloCaratteristiche = it ? QStringLiteral("Caratteristiche") : QStringLiteral("Features");
    t.caratteristiche = it ? QStringList{QStringLiteral("Piastre in acciaio inossidabile AISI 316L, brasatura in rame puro"),
                                         QStringLiteral("Canali a spina di pesce ad alta turbolenza: coefficienti di scambio elevati e basso sporcamento"),
                                         QStringLiteral("Distributore sul lato refrigerante per l'evaporazione a espansione diretta"),
                                         QStringLiteral("Attacchi filettati ISO 228 o a saldare, su richiesta prigionieri di fissaggio"),
                                         QStringLiteral("Collaudo in pressione e in tenuta di ogni scambiatore")}
                           : QStringList{QStringLiteral("AISI 316L stainless steel plates, pure copper brazing"),
                                         QStringLiteral("Highly turbulent herringbone channels: high heat-transfer coefficients and low fouling"),
                                         QStringLiteral("Refrigerant distributor for direct-expansion evaporation"),
                                         QStringLiteral("ISO 228 threaded or brazing connections, mounting studs on request"),
                                         QStringLiteral("Every exchanger pressure and leak tested")};
    t.titoloImpieghi = it ? QStringLiteral("Impieghi") : QStringLiteral("Applications");
    t.impieghi = it ? QStringList{QStringLiteral("Refrigeratori d'acqua e pompe di calore"),
                                  QStringLiteral("Condensazione e recupero di calore dal gas di mandata"),
                                  QStringLiteral("Sottoraffreddamento del liquido e circuiti economizzati"),
                                  QStringLiteral("Separazione di circuiti idronici, acqua di pozzo, solare termico"),
                                  QStringLiteral("Raffreddamento di oli e fluidi di processo")}
                    : QStringList{QStringLiteral("Water chillers and heat pumps"),
                                  QStringLiteral("Condensing and heat recovery from the discharge gas"),
                                  QStringLiteral("Liquid subcooling and economized circuits"),
                                  QStringLiteral("Separation of hydronic circuits, well water, solar heating"),
                                  QStringLiteral("Cooling of oils and process fluids")};
    t.titoloLimiti = it ? QStringLiteral("Limiti di impiego") : QStringLiteral("Operating limits");
    t.limiti = it ? QList<QPair<QString, QString>>{{QStringLiteral("Pressione massima di esercizio"), QStringLiteral("30 bar")},
                                                   {QStringLiteral("Pressione di collaudo"), QStringLiteral("45 bar")},
                                                   {QStringLiteral("Temperatura di esercizio"), QStringLiteral("da −160 °C a +200 °C")},
                                                   {QStringLiteral("Refrigeranti"), QStringLiteral("R22, R134a, R404A, R407C, R410A, R507")},
                                                   {QStringLiteral("Fluidi secondari"), QStringLiteral("acqua, soluzioni di glicole etilenico e propilenico")}}
                  : QList<QPair<QString, QString>>{{QStringLiteral("Maximum working pressure"), QStringLiteral("30 bar")},
                                                   {QStringLiteral("Test pressure"), QStringLiteral("45 bar")},
                                                   {QStringLiteral("Working temperature"), QStringLiteral("from −160 °C to +200 °C")},
                                                   {QStringLiteral("Refrigerants"), QStringLiteral("R22, R134a, R404A, R407C, R410A, R507")},
                                                   {QStringLiteral("Secondary fluids"), QStringLiteral("water, ethylene and propylene glycol solutions")}};
    t.titoloGamma = it ? QStringLiteral("Gamma") : QStringLiteral("Range");
    t.colonne = it ? QStringList{QStringLiteral("Serie"), QStringLiteral("Piastre"), QStringLiteral("Superficie per piastra [m²]"),
                                 QStringLiteral("Altezza × larghezza [mm]"), QStringLiteral("Attacchi filettati"),
                                 QStringLiteral("Attacchi a saldare Ø [mm]"), QStringLiteral("Volume per canale [dm³]"),
                                 QStringLiteral("Peso base [kg]")}
                   : QStringList{QStringLiteral("Series"), QStringLiteral("Plates"), QStringLiteral("Surface per plate [m²]"),
                                 QStringLiteral("Height × width [mm]"), QStringLiteral("Threaded connections"),
                                 QStringLiteral("Brazing connections Ø [mm]"), QStringLiteral("Volume per channel [dm³]"),
                                 QStringLiteral("Base weight [kg]")};
    // The range rows come from the archive sources, formatted in this catalogue's language; the
    // column titles above must stay in step with the cells built in seriePiastre.
    t.righe = seriePiastre(archivi, it);
    t.notaGamma = it ? QStringLiteral("La lunghezza del pacco e il peso crescono con il numero di piastre. Modello, numero di piastre, "
                                      "portate e perdite di carico per le condizioni di lavoro si ottengono dal programma di "
                                      "selezione, che riporta anche le dimensioni complete e il disegno d'ingombro.")
                     : QStringLiteral("Pack length and weight grow with the plate count. Model, plate count, flows and pressure "
                                      "drops for the operating conditions come from the selection program, which also gives the "
                                      "full dimensions and the outline drawing.");
    t.piede = it ? QStringLiteral("Dati soggetti a modifica senza preavviso.") : QStringLiteral("Data subject to change without notice.");
    return t;
}

// This family sets no table columns or rows, so its page 2 shows the limits, the range heading and
// the note only.
Testi fascioTubiero(bool it, const QString& svgDir) {
    Testi t;
    t.svg = svgDir + QStringLiteral("/famiglie/fasciotubiero.svg");
    // FASTU with ITA or ING is the file name family 1 opens in catalogue mode.
    t.codice = it ? QStringLiteral("FASTUITA") : QStringLiteral("FASTUING");
    t.etichetta = it ? QStringLiteral("CATALOGO TECNICO") : QStringLiteral("TECHNICAL CATALOGUE");
    t.titolo = it ? QStringLiteral("Scambiatori di calore a fascio tubiero") : QStringLiteral("Shell-and-tube heat exchangers");
    t.sottotitolo = it ? QStringLiteral("Evaporatori a espansione diretta e condensatori raffreddati ad acqua")
                       : QStringLiteral("Direct-expansion evaporators and water-cooled condensers");
    t.intro = it ? QStringLiteral("Mantello in acciaio al carbonio, fascio di tubi in rame mandrinati su piastre tubiere in acciaio, "
                                  "testate asportabili per l'ispezione. Negli evaporatori il refrigerante evapora nei tubi e "
                                  "l'acqua scorre nel mantello guidata dai setti; nei condensatori il refrigerante condensa nel "
                                  "mantello e l'acqua percorre i tubi in due o quattro passaggi.")
                 : QStringLiteral("Carbon steel shell, copper tube bundle expanded into steel tube sheets, removable heads for "
                                  "inspection. In the evaporators the refrigerant boils inside the tubes while the water flows "
                                  "through the shell guided by baffles; in the condensers the refrigerant condenses in the shell "
                                  "and the water runs through the tubes in two or four passes.");
    t.titoloCaratteristiche = it ? QStringLiteral("Caratteristiche") : QStringLiteral("Features");
    t.caratteristiche = it ? QStringList{QStringLiteral("Tubi in rame rigati internamente (evaporatori) o alettati esternamente (condensatori)"),
                                         QStringLiteral("Uno o due circuiti frigoriferi indipendenti"),
                                         QStringLiteral("Setti a passo ottimizzato per velocità dell'acqua e perdite di carico equilibrate"),
                                         QStringLiteral("Isolamento a celle chiuse e resistenza antigelo su richiesta (evaporatori)"),
                                         QStringLiteral("Costruzione e collaudo secondo la direttiva PED 2014/68/UE")}
                           : QStringList{QStringLiteral("Internally grooved (evaporators) or externally finned (condensers) copper tubes"),
                                         QStringLiteral("One or two independent refrigerant circuits"),
                                         QStringLiteral("Baffle pitch set for balanced water velocity and pressure drop"),
                                         QStringLiteral("Closed-cell insulation and anti-freeze heater on request (evaporators)"),
                                         QStringLiteral("Built and tested to the Pressure Equipment Directive 2014/68/EU")};
    t.titoloImpieghi = it ? QStringLiteral("Impieghi") : QStringLiteral("Applications");
    t.impieghi = it ? QStringList{QStringLiteral("Refrigeratori d'acqua e pompe di calore di media e grande potenza"),
                                  QStringLiteral("Raffreddamento di acqua e soluzioni incongelabili di processo"),
                                  QStringLiteral("Condensazione ad acqua di torre, di pozzo o di rete"),
                                  QStringLiteral("Recupero di calore e desurriscaldamento del gas di mandata")}
                    : QStringList{QStringLiteral("Medium and large water chillers and heat pumps"),
                                  QStringLiteral("Cooling of process water and anti-freeze solutions"),
                                  QStringLiteral("Condensing with tower, well or mains water"),
                                  QStringLiteral("Heat recovery and desuperheating of the discharge gas")};
    t.titoloLimiti = it ? QStringLiteral("Limiti di impiego") : QStringLiteral("Operating limits");
    t.limiti = it ? QList<QPair<QString, QString>>{{QStringLiteral("Pressione massima lato refrigerante"), QStringLiteral("30 bar")},
                                                   {QStringLiteral("Pressione massima lato acqua"), QStringLiteral("10 bar")},
                                                   {QStringLiteral("Temperatura di esercizio"), QStringLiteral("da −40 °C a +120 °C")},
                                                   {QStringLiteral("Velocità dell'acqua consigliata"), QStringLiteral("da 0,5 a 2,5 m/s")},
                                                   {QStringLiteral("Fluidi secondari"), QStringLiteral("acqua, soluzioni di glicole etilenico e propilenico")}}
                  : QList<QPair<QString, QString>>{{QStringLiteral("Maximum refrigerant-side pressure"), QStringLiteral("30 bar")},
                                                   {QStringLiteral("Maximum water-side pressure"), QStringLiteral("10 bar")},
                                                   {QStringLiteral("Working temperature"), QStringLiteral("from −40 °C to +120 °C")},
                                                   {QStringLiteral("Recommended water velocity"), QStringLiteral("from 0.5 to 2.5 m/s")},
                                                   {QStringLiteral("Secondary fluids"), QStringLiteral("water, ethylene and propylene glycol solutions")}};
    t.titoloGamma = it ? QStringLiteral("Gamma e selezione") : QStringLiteral("Range and selection");
    t.notaGamma = it ? QStringLiteral("La gamma comprende evaporatori a uno e due circuiti e condensatori a due e quattro passaggi "
                                      "lato acqua. Il programma di selezione calcola per ogni modello la potenza, le perdite di "
                                      "carico, le velocità del refrigerante e dell'acqua e il numero di setti, e riporta il "
                                      "disegno d'ingombro e le dimensioni degli attacchi.")
                     : QStringLiteral("The range includes single- and dual-circuit evaporators and condensers with two or four "
                                      "water passes. For each model the selection program computes capacity, pressure drops, "
                                      "refrigerant and water velocities and the number of baffles, and gives the outline drawing "
                                      "and the connection sizes.");
    t.piede = it ? QStringLiteral("Dati soggetti a modifica senza preavviso.") : QStringLiteral("Data subject to change without notice.");
    return t;
}

}  // namespace

int main(int argc, char** argv) {
    // A GUI application object is created before anything else, because fonts, SVG rendering and
    // PDF painting need it.
    QGuiApplication app(argc, argv);
    // The exit code is 2 for a wrong argument count, 1 when any catalogue could not be written,
    // and 0 otherwise.
    if (argc != 4) {
        std::fprintf(stderr, "usage: mkcataloghi <output folder> <archive sources folder> <pictures folder>\n");
        return 2;
    }
    const QString out = QString::fromLocal8Bit(argv[1]);
    const QString archivi = QString::fromLocal8Bit(argv[2]);
    const QString svgDir = QString::fromLocal8Bit(argv[3]);
    // The output folder is created with any missing parents. If it cannot be made, each file then
    // fails to write and is reported one by one.
    QDir().mkpath(out);
    bool ok = true;
    // Italian first, then English, with two catalogues each: four files, PIASTITA, FASTUITA,
    // PIASTING and FASTUING, each ending in .pdf.
    for (const bool it : {true, false}) {
        // Both catalogues of a language are built before either is written, so the plate source is
        // read once per language.
        const Testi famiglie[] = {piastre(it, archivi, svgDir), fascioTubiero(it, svgDir)};
        for (const Testi& t : famiglie) {
            // Written under a temporary name and renamed, so a failed run leaves no half file.
            const QString file = QDir(out).filePath(t.codice + QStringLiteral(".pdf"));
            const QString tmp = file + QStringLiteral(".part");
            // The steps run in order and stop at the first failure: write the .part file, remove
            // any old catalogue (a rename does not replace an existing file), then rename. One
            // failed file does not stop the others.
            if (!scrivi(tmp, svgDir, t) || (QFile::exists(file) && !QFile::remove(file)) || !QFile::rename(tmp, file)) {
                std::fprintf(stderr, "mkcataloghi: cannot write %s\n", qPrintable(file));
                ok = false;
            }
        }
    }
    // One failure among the four files is enough for a non-zero exit.
    return ok ? 0 : 1;
}
