#include "ImmaginiSalvate.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QIconEngine>
#include <QPainter>
#include <QPixmap>
#include <QPixmapCache>
#include <QPointer>
#include <QResource>
#include <QSaveFile>
#include <QSet>
#include <QStandardPaths>
#include <QStyle>
#include <QStyleOption>
#include <QSvgRenderer>

#include <QTimer>

#include <cstring>
#include <future>

#include <utility>

namespace shell {

namespace {

// Raised when what is kept, or how it is drawn, changes: older entries are then left unread.
const QString kSottocartella = QStringLiteral("immagini-3");

QString& cartellaImpostata() {
    static QString c;
    return c;
}

// The content of each SVG file, hashed once per run.
QByteArray impronta(const QStringList& fonti) {
    static QHash<QString, QByteArray> impronte;
    const QString chiave = fonti.join(QLatin1Char('|'));
    auto it = impronte.constFind(chiave);
    if (it != impronte.cend()) return *it;
    QCryptographicHash h(QCryptographicHash::Sha1);
    h.addData(qVersion());
    for (const QString& f : fonti) {
        // A resource is hashed as it is stored (compressed or not), without unpacking it.
        const QResource risorsa(f);
        if (risorsa.isValid() && risorsa.data()) {
            h.addData(QByteArray::number(int(risorsa.compressionAlgorithm())) + '/' + QByteArray::number(risorsa.size()) + ':');
            h.addData(QByteArrayView(risorsa.data(), risorsa.size()));
            continue;
        }
        QFile file(f);
        const QByteArray dati = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        h.addData(QByteArray::number(dati.size()) + ':');
        h.addData(dati);
    }
    return *impronte.insert(chiave, h.result().toHex());
}


// An entry: a header (mark, width, height, bytes per line, a hash of the pixels) and the pixels
// as the program paints them (32-bit premultiplied ARGB), so reading one is one read into the
// picture's own memory, with nothing to decode.
constexpr char kMarca[8] = {'S', 'E', 'L', 'I', 'M', 'G', '\x01', '\0'};
struct Testata {
    char marca[8];
    qint32 larghezza, altezza, byteRiga;
    quint32 riservato;
    quint64 impronta;
};
static_assert(sizeof(Testata) == 32);

// A hash of the pixels that is the same in every run (Qt's own hashes are seeded per process), to
// tell a damaged entry: 64-bit words mixed by multiplication in four independent lanes (so the
// processor works on them side by side), the lanes folded together, then the bytes left over.
quint64 improntaPixel(const QImage& img) {
    constexpr quint64 k = 0xff51afd7ed558ccdull;
    const auto mescola = [](quint64 h, quint64 w) {
        h = (h ^ w) * k;
        return h ^ (h >> 32);
    };
    const uchar* p = img.constBits();
    const qsizetype n = img.sizeInBytes();
    quint64 corsie[4] = {0x9e3779b97f4a7c15ull ^ quint64(n), 0xc2b2ae3d27d4eb4full, 0x165667b19e3779f9ull, 0x27d4eb2f165667c5ull};
    qsizetype i = 0;
    for (; i + 32 <= n; i += 32)
        for (int c = 0; c < 4; ++c) {
            quint64 w;
            memcpy(&w, p + i + 8 * c, 8);
            corsie[c] = mescola(corsie[c], w);
        }
    quint64 h = corsie[0];
    for (int c = 1; c < 4; ++c) h = mescola(h, corsie[c]);
    for (; i < n; ++i) h = (h ^ p[i]) * 0x100000001b3ull;
    return h ^ (h >> 29);
}

bool misuraGiusta(QSize letta, QSize chiesta, Misura misura) {
    if (misura == Misura::Esatta) return letta == chiesta;
    return !letta.isEmpty() && letta.width() <= chiesta.width() && letta.height() <= chiesta.height() &&
           (letta.width() == chiesta.width() || letta.height() == chiesta.height());
}

QImage leggi(const QString& file, QSize pixel, Misura misura) {
    QImage img = leggiVoceImmagine(file);
    return !img.isNull() && misuraGiusta(img.size(), pixel, misura) ? img : QImage();
}

// The kept file of a picture in `cartella`; empty when nothing is to be kept.
QString fileImmagine(const QString& cartella, const QStringList& fonti, const QString& variante, QSize pixel) {
    if (cartella.isEmpty() || pixel.isEmpty()) return {};
    return QStringLiteral("%1/%2-%3-%4x%5.img")
        .arg(cartella, QString::fromLatin1(impronta(fonti)), variante)
        .arg(pixel.width())
        .arg(pixel.height());
}

// Pictures read ahead by LetturaImmagini, by file, until asked for (this thread's only).
QHash<QString, QImage>& letteInAnticipo() {
    static QHash<QString, QImage> lette;
    return lette;
}

// The folders of earlier formats in the user's cache folder are removed once a run writes.
void togliFormatiPrecedenti(const QString& cartella) {
    static bool fatto = false;
    if (fatto || !cartellaImpostata().isEmpty()) return;
    fatto = true;
    QDir cache(QFileInfo(cartella).absolutePath());
    for (const QString& vecchia : cache.entryList({QStringLiteral("immagini-*")}, QDir::Dirs | QDir::NoDotAndDotDot))
        if (vecchia != kSottocartella) QDir(cache.filePath(vecchia)).removeRecursively();
}

void salva(const QString& cartella, const QString& file, const QImage& img) {
    togliFormatiPrecedenti(cartella);
    if (QDir().mkpath(cartella)) scriviVoceImmagine(file, img);
}

// Pictures drawn in this run wait to be written until the event loop is idle again (the window
// that asked for them is painted by then) or the application ends.
class DaScrivere : public QObject {
public:
    static DaScrivere* coda() {
        static QPointer<DaScrivere> c;
        if (!c && QCoreApplication::instance()) c = new DaScrivere(QCoreApplication::instance());
        return c;
    }
    ~DaScrivere() override { scrivi(); }

    void aggiungi(const QString& cartella, const QString& file, const QImage& img) {
        if (m_voci.isEmpty()) QTimer::singleShot(0, this, &DaScrivere::scrivi);
        m_voci.insert(file, {cartella, img});
    }
    QImage trova(const QString& file) const { return m_voci.value(file).immagine; }

private:
    explicit DaScrivere(QObject* app) : QObject(app) {}
    void scrivi() {
        const auto voci = std::exchange(m_voci, {});
        for (auto it = voci.cbegin(); it != voci.cend(); ++it) salva(it->cartella, it.key(), it->immagine);
    }

    struct Voce {
        QString cartella;
        QImage immagine;
    };
    QHash<QString, Voce> m_voci;
};

// Icons of SVG pictures, each size drawn once and kept.
class IconaSalvata : public QIconEngine {
public:
    explicit IconaSalvata(QString svg) : m_svg(std::move(svg)) {}

    void paint(QPainter* p, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
        QSize pixel = rect.size();
        if (p->device()) pixel *= p->device()->devicePixelRatio();
        p->drawPixmap(rect, pixmap(pixel, mode, state));
    }

    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        const QPixmap pm = pixmap(size, mode, state);
        return pm.isNull() ? QSize() : pm.size();
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        Q_UNUSED(state);
        if (size.isEmpty()) return {};
        const QString chiave = QStringLiteral("shell_icona_%1_%2x%3_%4")
                                   .arg(m_svg)
                                   .arg(size.width())
                                   .arg(size.height())
                                   .arg(int(mode));
        QPixmap pm;
        if (QPixmapCache::find(chiave, &pm)) return pm;
        const QImage img = immagineSalvata({m_svg}, QStringLiteral("icona"), size, Misura::Adattata, [&] {
            // As an SVG icon is drawn: the picture's proportions kept in the size asked for.
            QSvgRenderer& r = rendererSvg(m_svg);
            if (!r.isValid()) return QImage();
            QSize s = r.defaultSize();
            if (!s.isNull()) s.scale(size, Qt::KeepAspectRatio);
            if (s.isEmpty()) return QImage();
            QImage disegno(s, QImage::Format_ARGB32_Premultiplied);
            disegno.fill(Qt::transparent);
            QPainter p(&disegno);
            r.render(&p);
            return disegno;
        });
        if (img.isNull()) return {};
        pm = QPixmap::fromImage(img);
        if (mode != QIcon::Normal && qobject_cast<QApplication*>(QCoreApplication::instance())) {
            QStyleOption opt;
            opt.palette = QGuiApplication::palette();
            const QPixmap generata = QApplication::style()->generatedIconPixmap(mode, pm, &opt);
            if (!generata.isNull()) pm = generata;
        }
        QPixmapCache::insert(chiave, pm);
        return pm;
    }

    QIconEngine* clone() const override { return new IconaSalvata(m_svg); }
    QString key() const override { return QStringLiteral("shell_svg_salvata"); }
    bool isNull() override { return m_svg.isEmpty(); }

private:
    QString m_svg;
};

}  // namespace

QString cartellaImmagini() {
    if (!cartellaImpostata().isEmpty()) return cartellaImpostata();
    const QString cache = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    return cache.isEmpty() ? QString() : cache + QLatin1Char('/') + kSottocartella;
}

void impostaCartellaImmagini(const QString& cartella) { cartellaImpostata() = cartella; }

QSvgRenderer& rendererSvg(const QString& svg) {
    static QHash<QString, QPointer<QSvgRenderer>> letti;
    QPointer<QSvgRenderer>& r = letti[svg];
    if (!r) r = new QSvgRenderer(svg, QCoreApplication::instance());
    return *r;
}

QImage immagineSalvata(const QStringList& fonti, const QString& variante, QSize pixel, Misura misura,
                       const std::function<QImage()>& disegna) {
    const QString cartella = cartellaImmagini();
    const QString file = fileImmagine(cartella, fonti, variante, pixel);
    if (!file.isEmpty()) {
        QImage letta = DaScrivere::coda() ? DaScrivere::coda()->trova(file) : QImage();
        if (letta.isNull()) letta = letteInAnticipo().take(file);
        if (letta.isNull()) letta = leggi(file, pixel, misura);
        if (!letta.isNull()) return letta;
    }
    QImage img = disegna();
    if (!img.isNull() && !file.isEmpty()) {
        if (DaScrivere* c = DaScrivere::coda()) c->aggiungi(cartella, file, img);
        else salva(cartella, file, img);
    }
    return img;
}

QIcon iconaSvg(const QString& svg) { return QIcon(new IconaSalvata(svg)); }

struct LetturaImmagini::Lettura {
    QString file;
    std::future<QImage> immagine;
};

LetturaImmagini::LetturaImmagini(const QList<RichiestaImmagine>& richieste) {
    const QString cartella = cartellaImmagini();
    QSet<QString> file;
    for (const RichiestaImmagine& r : richieste) {
        const QString f = fileImmagine(cartella, r.fonti, r.variante, r.pixel);
        if (f.isEmpty() || file.contains(f)) continue;
        file.insert(f);
        m_letture.push_back({f, std::async(std::launch::async, [f, r] { return leggi(f, r.pixel, r.misura); })});
    }
}

LetturaImmagini::~LetturaImmagini() {
    for (Lettura& l : m_letture) {
        QImage img = l.immagine.get();
        if (!img.isNull()) letteInAnticipo().insert(l.file, std::move(img));
    }
}

QImage leggiVoceImmagine(const QString& file) {
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly)) return {};
    Testata t{};
    if (f.read(reinterpret_cast<char*>(&t), sizeof t) != qint64(sizeof t) || memcmp(t.marca, kMarca, sizeof kMarca) != 0 ||
        t.larghezza <= 0 || t.altezza <= 0 || t.larghezza > 8192 || t.altezza > 8192)
        return {};
    QImage img(t.larghezza, t.altezza, QImage::Format_ARGB32_Premultiplied);
    if (img.isNull() || img.bytesPerLine() != t.byteRiga || f.size() != qint64(sizeof t) + img.sizeInBytes() ||
        f.read(reinterpret_cast<char*>(img.bits()), img.sizeInBytes()) != img.sizeInBytes() || improntaPixel(img) != t.impronta)
        return {};
    return img;
}

bool scriviVoceImmagine(const QString& file, const QImage& immagine) {
    const QImage img = immagine.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (img.isNull()) return false;
    Testata t{};
    memcpy(t.marca, kMarca, sizeof kMarca);
    t.larghezza = img.width();
    t.altezza = img.height();
    t.byteRiga = qint32(img.bytesPerLine());
    t.impronta = improntaPixel(img);
    QSaveFile f(file);
    if (!f.open(QIODevice::WriteOnly)) return false;
    if (f.write(reinterpret_cast<const char*>(&t), sizeof t) != qint64(sizeof t) ||
        f.write(reinterpret_cast<const char*>(img.constBits()), img.sizeInBytes()) != img.sizeInBytes()) {
        f.cancelWriting();
        return false;
    }
    return f.commit();
}

}  // namespace shell
