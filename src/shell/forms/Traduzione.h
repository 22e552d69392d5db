#pragma once
// Form translation: a window's caption and the texts of its controls are replaced by the texts of
// the current language, taken from the row (language, window name) of TestiVideo. Which column a
// control takes is the text key the control carries (see Controls.h):
//   label (not named "txtFT"), text box, check box: DataField -> text / caption
//   group box: DataField -> title
//   command and option buttons: Tag -> tool tip when it is not empty, caption when it is not empty
//   combo box: DataField -> the whole item list, items separated by CR LF
//   column "d70": the window caption.
// Keys are compared with the column names exactly (letter case counts); a missing column leaves
// the control as it is. Call it when a window loads (after building it) and again when the
// language changes.

#include <QString>

#include "platform/AppContext.h"
#include "platform/Dao.h"

class QComboBox;
class QWidget;

namespace shell {

/** Translates `form` (its objectName is the window name of TestiVideo) into `lingua` from the kept
 *  record ctx.rsTestiVideo. Without a row for the language and window: one beep, false, nothing
 *  changes. */
bool traduciForm(platform::AppContext& ctx, int lingua, QWidget* form);
/** The same on any TestiVideo recordset (the utility object's own handle, fixtures). */
bool traduciForm(dao::Recordset& testiVideo, platform::UiServices* ui, int lingua, QWidget* form);

/** Fills a combo box with the items of `testo` (separated by CR LF; a final line break gives no
 *  empty item, two in a row give an empty one) and selects the position it had before again; the
 *  text is consumed (left empty). A remembered position beyond the new list selects nothing. */
void caricaComboTesto(QComboBox* combo, QString& testo);

/** The rules of one translation pass; traduciForm uses the defaults, the utility object's twin
 *  (clsUtilities::Traduzioni) its own. */
struct RegoleTraduzione {
    bool escludiTxtFT = true;      // labels named "txtFT" keep their text
    bool tooltipOpzioni = true;    // option buttons take the tool tip as well as the caption
    bool liste = true;             // combo boxes take their item list
    bool menuEGriglie = false;     // menu items (caption) and grids (tool tip, always) by Tag
    bool lettoreGetfield = false;  // columns read by getfield (Null numbers "0") not getCampoTesto
};
bool traduciForm(dao::Recordset& testiVideo, platform::UiServices* ui, int lingua, QWidget* form,
                 const RegoleTraduzione& regole);

/** True when the record has a field whose name is exactly `nome` (letter case counts). */
bool esisteCampoRs(const dao::Recordset& rs, const QString& nome);

}  // namespace shell
