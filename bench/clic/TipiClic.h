#pragma once
// The kinds whose calculate button the click benchmarks press: each kind's input form as the
// sub-menu or the main window opens it, with the standard duty of its example offer.

#include "platform/AppContext.h"

#include <QAbstractButton>
#include <QWidget>

#include <functional>
#include <vector>

namespace tipiclic {

struct Tipo {
    const char* nome;       // the benchmark's name
    const char* form;       // the input form (registered name, object name)
    const char* pulsante;   // its calculate button
    const char* risultato;  // the result window's object name
    const char* sottomenu = nullptr;  // the plate sub-menu's button that opens the form
    std::function<void(QWidget*)> compila = {};
};

/** Every kind, in the order of the benchmarks. */
const std::vector<Tipo>& tipi();
/** The kind of that name, or nullptr. */
const Tipo* tipo(const QString& nome);

/** Opens the kind's form as the user does (through the plate sub-menu for a plate kind), fills
 *  its duty and runs `clic` on it with its calculate button once it is the active window; the
 *  form is closed after, and every other window that comes up on its own (a message) at once. */
void conForm(platform::AppContext& ctx, const Tipo& t, QWidget* padre,
             const std::function<void(QWidget*, QAbstractButton*)>& clic);

}  // namespace tipiclic
