#pragma once
// Texts left in Italian in another language. A text of a language (1 English, 2 French, 3 Spanish,
// 4 German, 5 Portuguese) is left in Italian when it is the Italian text of the same place (a column
// of a window's text row, an item of its list, a sheet's text, what a window shows in one control),
// letter case and spacing aside, and the Italian says in words what the language says in words of
// its own. Not words: units in brackets, numbers, symbols and codes (runs of one or two letters,
// letters joined to a digit as in "Mw1", "R410A" or "3x3,6", the pressure drops "Dpw", "dpl"...),
// which every language writes alike, and the few words a language shares with Italian
// (TestiNonTradotti.cpp lists them, each with its reason).

#include <QString>
#include <QStringList>

namespace dao {
class Database;
}

namespace testi {

/** The words of `italiano` that `testo`, its text in `lingua` (1..5), leaves untranslated: none
 *  when the two differ; else the Italian's words that are neither symbols nor words the language
 *  shares with Italian. */
QStringList paroleItaliane(const QString& italiano, const QString& testo, int lingua);

/** A table of texts in the six languages: one row per language and place, the language in
 *  `colonnaLingua` (as index + `base`), or one row per place with a column per language, named by
 *  a prefix of `testi` followed by index + `base`. */
struct TabellaTesti {
    QString tabella;
    QString colonnaLingua;  // empty: a column per language
    int base = 0;
    QStringList chiavi;  // the columns that name the place (with the language, its key)
    QStringList testi;   // the text columns, or the prefixes of a column per language
};

/** The texts of table `t` of `db` in `lingua` left in Italian, one line each:
 *  "<table> <place> <column>: «text» (words)". A text holding a list (items separated by CR LF,
 *  as a drop-down list's column of TestiVideo) is compared item by item. */
QStringList testiNonTradotti(const dao::Database& db, const TabellaTesti& t, int lingua);

}  // namespace testi
