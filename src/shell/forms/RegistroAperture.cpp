/*
 * Keeps in name-keyed maps how each family opens its windows, re-opens archived offers and starts
 * up, and runs them on request. Registering again under a name replaces the earlier entry. An
 * empty function is treated as absent when opening or re-opening.
 */
#include "RegistroAperture.h"

#include <QDialog>

namespace shell {

void RegistroAperture::registra(const QString& nome, Azione azione) { m_azioni[nome] = std::move(azione); }

void RegistroAperture::registraForm(const QString& nome, Fabbrica fabbrica) { m_forms[nome] = std::move(fabbrica); }

bool RegistroAperture::esiste(const QString& nome) const { return m_azioni.count(nome) || m_forms.count(nome); }

bool RegistroAperture::apri(const QString& nome, platform::AppContext& ctx, QWidget* parent) const {
    // An action takes precedence over a form registered under the same name.
    if (auto it = m_azioni.find(nome); it != m_azioni.end() && it->second) {
        it->second(ctx, parent);
        return true;
    }
    if (auto form = creaForm(nome, ctx, parent)) {
        // exec blocks until the form closes. The unique_ptr then destroys the dialog when the
        // branch ends.
        form->exec();
        return true;
    }
    return false;
}

std::unique_ptr<QDialog> RegistroAperture::creaForm(const QString& nome, platform::AppContext& ctx,
                                                    QWidget* parent) const {
    auto it = m_forms.find(nome);
    if (it == m_forms.end() || !it->second) return nullptr;
    return it->second(ctx, parent);
}

void RegistroAperture::registraRiapertura(const QString& routine, Riapertura riapertura) {
    m_riaperture[routine] = std::move(riapertura);
}

bool RegistroAperture::esisteRiapertura(const QString& routine) const {
    auto it = m_riaperture.find(routine);
    return it != m_riaperture.end() && it->second;
}

bool RegistroAperture::riapri(const QString& routine, platform::AppContext& ctx,
                              const RichiestaRiapertura& richiesta) const {
    if (!esisteRiapertura(routine)) return false;
    // at() finds the routine here because esisteRiapertura has just checked the key and a
    // non-empty function.
    m_riaperture.at(routine)(ctx, richiesta);
    return true;
}

void RegistroAperture::registraAvvio(PassoAvvio passo) { m_passiAvvio.push_back(std::move(passo)); }

void RegistroAperture::eseguiPassiAvvio(platform::AppContext& ctx) const {
    // The steps run in registration order. An exception from a step stops the loop and passes to
    // the caller.
    for (const PassoAvvio& p : m_passiAvvio) p.apri(ctx);
}

}  // namespace shell
