#pragma once
// A started run with the evaporator archive and the fluid tables open, as the evaporator form
// has them, and a selection over the bundled catalogue.

#include <gtest/gtest.h>

#include "ProgrammaAvviato.h"
#include "properties/Interpolazioni.h"
#include "properties/clsFreon.h"
#include "shell/clsSel.h"
#include "shelltube/evaporatori/ArchivioEvapFT.h"
#include "shelltube/evaporatori/SelezioneEvapFT.h"

namespace testevapft {

using namespace shelltube::evaporatori;

struct RunEvapFT {
    explicit RunEvapFT(bool copia = false) : run(copia) {
        archivio = std::make_unique<ArchivioEvapFT>(run.ctx());
        properties::Interpolazioni::apriFluidi(run.ctx());
        freon = std::make_unique<properties::clsFreon>(run.ctx());
    }
    ~RunEvapFT() { properties::Interpolazioni::chiudiFluidi(run.ctx()); }

    platform::AppContext& ctx() { return run.ctx(); }
    shell::clsSel& sel() { return *run.ctx().objSel; }

    /** The form's defaults on a series, every model chosen; the refrigerant code from the list. */
    CaselleEvapFT caselle(const QString& serie, const QString& refr = QStringLiteral("R22")) {
        CaselleEvapFT d;
        d.refrigerante = refr;
        for (const RefrigeranteEvap& r : archivio->refrigeranti())
            if (r.nome == refr) d.codiceRefrigerante = r.codice;
        d.serie = serie;
        d.circuiti = qint16(serie.right(1).toInt());
        d.modelli = archivio->modelliEvap(serie);
        return d;
    }

    EsitoEvapFT calcola(const CaselleEvapFT& d) { return SelezioneEvapFT(ctx(), *archivio, *freon, sel()).calcola(d); }

    testsupport::ProgrammaAvviato run;
    std::unique_ptr<ArchivioEvapFT> archivio;
    std::unique_ptr<properties::clsFreon> freon;
};

}  // namespace testevapft
