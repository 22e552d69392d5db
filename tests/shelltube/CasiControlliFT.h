#pragma once
// A table of input-check cases of a shell-and-tube form: each case changes a good input and names
// the checks that must fail, in the order the form's box lists them, and whether the run stops.

#include <gtest/gtest.h>

#include "shelltube/comune/FluidiFT.h"

#include <QStringList>

#include <functional>
#include <vector>

namespace testsupport {

template <class Ingresso>
struct CasoControlli {
    const char* nome;
    std::function<void(Ingresso&)> cambia;
    QStringList codici;
    bool blocca;
};

/** Runs `controlli` on `buono` as each case changes it. */
template <class Ingresso, class Controlli>
void verificaControlli(const std::vector<CasoControlli<Ingresso>>& casi, const Ingresso& buono, Controlli controlli) {
    for (const CasoControlli<Ingresso>& k : casi) {
        Ingresso in = buono;
        k.cambia(in);
        const shelltube::comune::RiscontriFT r = controlli(in);
        EXPECT_EQ(r.codici, k.codici) << k.nome << ": " << qPrintable(r.codici.join(QLatin1Char(' ')));
        EXPECT_EQ(r.stile == 0, k.blocca) << k.nome;
        EXPECT_EQ(r.testo.isEmpty(), k.codici.isEmpty()) << k.nome;
    }
}

}  // namespace testsupport
