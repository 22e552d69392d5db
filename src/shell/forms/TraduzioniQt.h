#pragma once
// Qt's own texts (the Yes/No/OK/Cancel of the question boxes, the print dialog, the context menu
// of a text box) in the program's language: the translations Qt ships (Debian package
// qt6-translations-l10n, "qt_<language>.qm" in Qt's translations folder), installed for the
// language index of the program (0 Italian, 1 English, 2 French, 3 Spanish, 4 German,
// 5 Portuguese) and replaced when the language buttons switch it.

namespace shell {

/** Installs Qt's translation of language `lingua` in place of the one installed before (English
 *  needs none). Returns false when Qt's translation for that language is not installed: Qt's
 *  texts stay English then. Calling it again with the same language does nothing. */
bool impostaTraduzioniQt(int lingua);

}  // namespace shell
