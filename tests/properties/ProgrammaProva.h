#pragma once
// A program folder in a temporary directory (settings file of the build, data folder "Archivi")
// whose archives are built from inline sources, with a fresh run context on it.

#include "TestSupport.h"
#include "platform/AppContext.h"
#include "platform/ArchiveBuilder.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <QTemporaryDir>

namespace testprops {

class ProgrammaProva {
public:
    ProgrammaProva() {
        QDir().mkpath(m_dir.filePath(QStringLiteral("Archivi")));
        QFile::copy(QDir(testsupport::programDir()).filePath(platform::Settings::fileName()),
                    m_dir.filePath(platform::Settings::fileName()));
        ctx = platform::AppContext::forProgramFolder(m_dir.path());
    }

    /** Builds Archivi/<nome> from a schema text and CSV texts by table. */
    void archivio(const QString& nome, const QString& schema, const QMap<QString, QString>& csv) {
        const QString src = m_dir.filePath(QStringLiteral("src/") + nome);
        testsupport::writeFile(src + QStringLiteral("/schema.txt"), schema);
        for (auto it = csv.begin(); it != csv.end(); ++it)
            testsupport::writeFile(src + QLatin1Char('/') + it.key() + QStringLiteral(".csv"), it.value());
        platform::buildArchive(src, file(nome), testsupport::password());
    }

    QString file(const QString& nome) const { return m_dir.filePath(QStringLiteral("Archivi/") + nome); }

    platform::AppContext ctx;

private:
    QTemporaryDir m_dir;
};

/** The text of a schema file of the source tree, e.g. "Refrigeranti2000/schema.txt". */
inline QString schemaSorgente(const QString& rel) {
    QFile f(QDir(testsupport::sourceDir()).filePath(QStringLiteral("data/archivi/") + rel));
    if (!f.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(f.readAll());
}

}  // namespace testprops
