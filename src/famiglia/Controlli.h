#pragma once
// The checks and messages of every family's input forms, without a window: the pre-tested range
// checks gathered in one box (esitoControlli), the three forms of coded-message box, a database
// failure as a stop box, and the number texts the forms read and write.

#include "platform/AppContext.h"

#include <QString>
#include <QStringList>

#include <exception>
#include <utility>
#include <vector>

namespace famiglia {

/** Title of the boxes of coded checks (message form c) and of failures. */
inline constexpr const char* kTitoloApplicazione = "Selezione";

// --- numbers -----------------------------------------------------------------------------------

/** The decimal text of a single: shortest form with at most 7 significant digits, regional
 *  decimal separator (12.5 is "12,5" under a decimal comma). */
QString testoDecimale(float v);
/** The number a box's text shows, "," and "." both decimal whatever the regional settings; 0 for
 *  a text that is no number (" 5" is 5). */
double numeroDaTesto(const QString& testo);
/** A single rounded to the at most 7 significant digits of its decimal text, as the pre-tests
 *  of the range checks compare it: 3.0f - 1.1f (1.8999999762) becomes 1.9. */
double arrotondaSingolo(float v);

// --- range checks ------------------------------------------------------------------------------

/** One range check of a check procedure: it runs only when its pre-test holds. */
struct Precontrollo {
    Precontrollo() = default;
    Precontrollo(bool condizione_, float valore_, QString chiave_, QStringList argomenti_ = {})
        : condizione(condizione_), valore(valore_), chiave(std::move(chiave_)), argomenti(std::move(argomenti_)) {}
    bool condizione = false;  // the pre-test
    float valore = 0;         // the value tested against VMin..VMax of the key
    QString chiave;           // the MessaggiErrore code
    QStringList argomenti;    // the texts that take the places %1, %2, ... of the message
};

/** Runs the checks whose pre-test holds (style starting at 1), gathers the texts of the failing
 *  ones in check order and shows them in one box: nothing failing -> true; a key of TipoMsg 0
 *  among them -> a beep, the stop box, false; otherwise a beep and the warning box with OK and
 *  Cancel -> true on OK. */
bool esitoControlli(platform::AppContext& ctx, const std::vector<Precontrollo>& controlli);

// --- messages ----------------------------------------------------------------------------------

/** Form a: the key's text followed by two line breaks, information icon, title " ". */
void messaggioInformativo(platform::AppContext& ctx, const QString& chiave);
/** Form b: the key's text alone, information icon, title " ". */
void messaggioSemplice(platform::AppContext& ctx, const QString& chiave);
/** Form c: the text the range check of the key gives for the value 1 (empty when 1 lies within
 *  its range), in a box of the style the check leaves (starting at `stile`: 0 an OK box without
 *  icon) titled with the application's title. */
void messaggioControllo(platform::AppContext& ctx, const QString& chiave, int stile = 0);

/** A failure of a database or of a result window as a beep and a stop box with its text (a
 *  database error's own message, otherwise what()). */
void mostraErrore(platform::AppContext& ctx, const std::exception& e);

}  // namespace famiglia
