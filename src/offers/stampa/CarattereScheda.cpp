/*
 * Registers the sheets' own regular and bold faces with Qt's font database from the program's
 * compiled-in resources, once per run through a function-local static, and names the families the
 * sheets ask for.
 */
#include "CarattereScheda.h"

#include <QFontDatabase>
#include <QResource>

static void initRisorseCaratteri() { Q_INIT_RESOURCE(caratteri_scheda); }

namespace stampa {

QString famigliaScheda() { return QStringLiteral("DejaVu Sans Scheda"); }

QString famigliaSistema() { return QStringLiteral("DejaVu Sans"); }

QStringList famiglieScheda() { return {famigliaScheda(), famigliaSistema()}; }

bool registraCarattereScheda() {
    static const bool registrato = [] {
        initRisorseCaratteri();
        bool tutte = true;
        for (const char* faccia : {":/stampa/DejaVuSansScheda.ttf", ":/stampa/DejaVuSansScheda-Bold.ttf"}) {
            // Stored uncompressed: the font database reads the program's own bytes, not a copy.
            const QResource risorsa(QString::fromLatin1(faccia));
            const int id = QFontDatabase::addApplicationFontFromData(risorsa.uncompressedData());
            // The result is false if any face fails to load or does not carry the sheets' own
            // family name.
            tutte = tutte && id >= 0 && QFontDatabase::applicationFontFamilies(id).contains(famigliaScheda());
        }
        return tutte;
    }();
    return registrato;
}

}  // namespace stampa
