#include "ImmaginiSalvate.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QIconEngine>
#include <QImageReader>
#include <QImageWriter>
#include <QPainter>
#include <QPixmap>
#include <QPixmapCache>
#include <QPointer>
#include <QSaveFile>
#include <QStandardPaths>
#include <QStyle>
#include <QStyleOption>
#include <QSvgRenderer>
#include <QTimer>

#include <utility>

namespace shell {

namespace {

// Raised when what is kept, or how it is drawn, changes: older entries are then left unread.
const QString kSottocartella = QStringLiteral("immagini-1");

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
        QFile file(f);
        const QByteArray dati = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        h.addData(QByteArray::number(dati.size()) + ':');
        h.addData(dati);
    }
    return *impronte.insert(chiave, h.result().toHex());
}

bool misuraGiusta(QSize letta, QSize chiesta, Misura misura) {
    if (misura == Misura::Esatta) return letta == chiesta;
    return !letta.isEmpty() && letta.width() <= chiesta.width() && letta.height() <= chiesta.height() &&
           (letta.width() == chiesta.width() || letta.height() == chiesta.height());
}

QImage leggi(const QString& file, QSize pixel, Misura misura) {
    if (!QFile::exists(file)) return {};
    QImageReader r(file, "png");
    r.setAutoDetectImageFormat(false);
    if (!misuraGiusta(r.size(), pixel, misura)) return {};
    QImage img;
    if (!r.read(&img) || !misuraGiusta(img.size(), pixel, misura)) return {};
    return std::move(img).convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

void salva(const QString& cartella, const QString& file, const QImage& img) {
    if (!QDir().mkpath(cartella)) return;
    QSaveFile f(file);
    if (!f.open(QIODevice::WriteOnly)) return;
    QImageWriter w(&f, "png");
    w.setQuality(100);  // not compressed: read back in about half the time, for a few hundred KB a card
    if (w.write(img)) f.commit();
    else f.cancelWriting();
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
    QString file;
    if (!cartella.isEmpty() && !pixel.isEmpty()) {
        file = QStringLiteral("%1/%2-%3-%4x%5.png")
                   .arg(cartella, QString::fromLatin1(impronta(fonti)), variante)
                   .arg(pixel.width())
                   .arg(pixel.height());
        QImage letta = DaScrivere::coda() ? DaScrivere::coda()->trova(file) : QImage();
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

}  // namespace shell
