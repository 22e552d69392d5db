#include "Moduli.h"

#include "Messaggi.h"
#include "platform/AppContext.h"
#include "platform/UiServices.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QPluginLoader>

#include <memory>
#include <vector>

namespace shell {

namespace {

struct Registro {
    QHash<QString, QObject* (*)()> collegati;  // linked implementations, by module name
    QHash<QString, QObject*> caricati;          // root objects in use, by module name
    QHash<QString, QObject*> file;              // root objects loaded, by absolute file
    std::vector<std::unique_ptr<QObject>> propri;  // the linked implementations' root objects, kept for the run
};

Registro& registro() {
    static Registro r;
    return r;
}

}  // namespace

QString fileModulo(const QString& nome) {
#if defined(Q_OS_WIN)
    return nome + QStringLiteral(".dll");
#elif defined(Q_OS_MACOS)
    return QStringLiteral("lib") + nome + QStringLiteral(".dylib");
#else
    return QStringLiteral("lib") + nome + QStringLiteral(".so");
#endif
}

QString cartellaModuli() { return QCoreApplication::applicationDirPath(); }

void registraModulo(const QString& nome, QObject* (*crea)()) { registro().collegati.insert(nome, crea); }

QObject* caricaModulo(const QString& nome, const QString& cartella, QString* errore) {
    const QFileInfo info(QDir(cartella).filePath(fileModulo(nome)));
    const QString percorso = info.absoluteFilePath();
    auto& caricati = registro().file;
    if (QObject* o = caricati.value(percorso)) return o;
    QString motivo;
    if (!QDir::isAbsolutePath(cartella) || cartella.isEmpty()) {
        motivo = QStringLiteral("the folder of the modules is not an absolute path");
    } else if (!info.isFile()) {
        motivo = QStringLiteral("the file is missing");
    } else {
        // An absolute file name: the loader opens that file and searches nowhere else.
        QPluginLoader loader(percorso);
        if (QObject* o = loader.instance()) {
            caricati.insert(percorso, o);  // kept loaded for the run: its objects live as long
            return o;
        }
        motivo = loader.errorString();
    }
    if (errore) *errore = motivo;
    return nullptr;
}

QObject* moduloProgramma(platform::AppContext& ctx, const QString& nome, const char* iid) {
    Registro& r = registro();
    if (QObject* o = r.caricati.value(nome)) return o;
    QObject* o = nullptr;
    QString motivo;
    if (auto crea = r.collegati.value(nome)) {
        o = crea();
        if (o) r.propri.emplace_back(o);
    } else {
        o = caricaModulo(nome, cartellaModuli(), &motivo);
        if (o && !o->qt_metacast(iid)) {
            motivo = QStringLiteral("the file is not the module %1 of this program").arg(nome);
            o = nullptr;
        }
    }
    if (o) {
        r.caricati.insert(nome, o);
        return o;
    }
    QString testo;
    try {
        int stile = 1;
        testo = getMessaggio(ctx, stile, QStringLiteral("MODULO1"));
        if (testo == QLatin1String("ZORV 7.11")) testo.clear();
    } catch (const dao::DaoError&) {
    }
    if (testo.isEmpty())  // the texts are not at hand
        testo = QStringLiteral("A part of the program is missing or cannot be loaded: reinstall the program or restore the file.");
    const QString file = QDir(cartellaModuli()).filePath(fileModulo(nome));
    testo += QStringLiteral("\r\n\r\n") + QDir::toNativeSeparators(file);
    // Why a file that is there could not be used (the loader's words, for whoever installs it).
    if (!motivo.isEmpty() && QFileInfo::exists(file)) testo += QStringLiteral("\r\n(") + motivo + QLatin1Char(')');
    mostraTesto(ctx, testo, Riquadro(platform::vbOKOnly + platform::vbCritical, QString()));
    return nullptr;
}

}  // namespace shell
