#pragma once
// Readers of record fields, controls and decimal texts with fixed defaults, so that a missing or
// malformed value never stops a calculation; the file test, the point-to-comma key filter and the
// price rule of the settings.

#include <QString>

#include "platform/AppContext.h"
#include "platform/Dao.h"

namespace shell {

/** DAO type code of a column type: 1 yes/no, 2 byte, 3 16-bit integer, 4 32-bit integer,
 *  5 currency, 6 single, 7 double, 8 date, 10 text, 11 binary, 12 memo. Codes 1 to 7 form the
 *  numeric class, 8 the date, higher codes the text class. */
int codiceTipo(dao::FieldType t);

/** The column as text: Null or an empty text give ""; numbers in the regional notation, dates in
 *  the regional short form. A missing column throws dao::DaoError (3265). */
QString getCampoTesto(const dao::Recordset& rs, const QString& campo);
/** The column as a single: Null, an empty text or a value that is not numeric give 0; yes/no
 *  gives -1/0. A missing column, or a number beyond the single range, throws dao::DaoError. */
float getCampoNumero(const dao::Recordset& rs, const QString& campo);

/** The field reader of the utility object: Null gives "0" for the numeric class and "" for the
 *  others; yes/no gives "-1" or "0"; any other value its regional text. */
QString getfield(const dao::Recordset& rs, const QString& campo);

/** A decimal text written with "," or "." as separator, whatever the regional settings: the
 *  separator is put right in the caller's text, which is then converted. A text that is still no
 *  number throws dao::DaoError (13, type mismatch). */
float valoreDecimale(QString& testo);

/** Rounds a price to a multiple of 10^arrotondamento (halves to the even neighbour, on the
 *  single-precision quotient), leaves the rounded price in `prezzo` and returns it formatted with
 *  `formato`. A quotient beyond the 32-bit range throws dao::DaoError (6, overflow). */
QString formattaPrezzo(float& prezzo, int arrotondamento, const QString& formato);
/** The same with `Arrotondamento` and `FormatoPrezzo` of the kept settings record ctx.rsDefault. */
QString formattaPrezzo(const platform::AppContext& ctx, float& prezzo);

/** False when the file, its folder or its drive is missing or not ready; true when it opens and
 *  for any other failure (no permission, locked). Names are matched without regard to case. */
bool esisteFile(const QString& percorso);

/** Key filter of the numeric boxes that take "." as ",": 46 becomes 44, other codes unchanged. */
int filtroPunto(int codiceTasto);

}  // namespace shell
