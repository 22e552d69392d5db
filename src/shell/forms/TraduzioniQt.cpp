#include "TraduzioniQt.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <memory>
#include <vector>

namespace shell {

namespace {

// The regional variants whose translations serve a language, the preferred one first: Qt ships
// Portugal's translation of its older texts only, its newer ones (the question boxes' buttons)
// in Brazil's, which Portugal's reader understands.
std::vector<QLocale> localiDellaLingua(int lingua) {
    switch (lingua) {
        case 0: return {QLocale(QLocale::Italian, QLocale::Italy)};
        case 2: return {QLocale(QLocale::French, QLocale::France)};
        case 3: return {QLocale(QLocale::Spanish, QLocale::Spain)};
        case 4: return {QLocale(QLocale::German, QLocale::Germany)};
        case 5: return {QLocale(QLocale::Portuguese, QLocale::Portugal), QLocale(QLocale::Portuguese, QLocale::Brazil)};
        default: return {};  // English: Qt's own texts
    }
}

struct Installate {
    int lingua = 1;
    bool caricate = true;
    std::vector<std::unique_ptr<QTranslator>> traduttori;
};

Installate& installate() {
    static Installate i;
    return i;
}

}  // namespace

bool impostaTraduzioniQt(int lingua) {
    Installate& i = installate();
    if (lingua == i.lingua) return i.caricate;
    for (const auto& t : i.traduttori) QCoreApplication::removeTranslator(t.get());
    i.traduttori.clear();
    i.lingua = lingua;
    const std::vector<QLocale> locali = localiDellaLingua(lingua);
    // The translator installed last is asked first: the preferred variant goes in last.
    for (auto it = locali.rbegin(); it != locali.rend(); ++it) {
        auto t = std::make_unique<QTranslator>();
        // "qt_<language>.qm" loads the translations of Qt's modules it lists (qtbase_<language>.qm ...).
        if (!t->load(*it, QStringLiteral("qt"), QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            continue;
        QCoreApplication::installTranslator(t.get());
        i.traduttori.push_back(std::move(t));
    }
    i.caricate = locali.empty() || !i.traduttori.empty();
    return i.caricate;
}

}  // namespace shell
