#pragma once
// Parts of the program loaded the first time they are needed, so that the libraries only they use
// (the network for the update download, the print system for the preview and the printout) are
// not loaded at every start. A module is a plug-in file in the program's own folder, beside the
// executable; it is looked for there only, never in the current folder or a library search path.
// Its root object answers for an interface the program owns (qobject_cast). An implementation
// linked into the executable and registered under the module's name takes the file's place (the
// tests link the implementations directly).

#include <QObject>
#include <QString>

namespace platform {
struct AppContext;
}

namespace shell {

/** The file name of module `nome` on this system: "lib<nome>.so" ("<nome>.dll" on Windows,
 *  "lib<nome>.dylib" on macOS). */
QString fileModulo(const QString& nome);

/** The folder the program's modules are taken from: the executable's own. */
QString cartellaModuli();

/** Makes `crea` (called once, on first use; the object lives for the run) answer for module
 *  `nome` in place of its file. */
void registraModulo(const QString& nome, QObject* (*crea)());

/** The root object of module `nome` from its file in `cartella` (an absolute folder; nothing else
 *  is searched), loaded once and kept for the run; nullptr when the file is missing or cannot be
 *  loaded as a module of this program, with the reason in `errore`. */
QObject* caricaModulo(const QString& nome, const QString& cartella, QString* errore = nullptr);

/** The root object of module `nome` for the program: the registered implementation, else the file
 *  in cartellaModuli() answering for interface `iid`. When there is none the user is told, in
 *  ctx.lingua (coded message "MODULO1"), with the file and the reason, and the result is nullptr. */
QObject* moduloProgramma(platform::AppContext& ctx, const QString& nome, const char* iid);

/** moduloProgramma() as interface T (declared with Q_DECLARE_INTERFACE). */
template <class T>
T* moduloProgramma(platform::AppContext& ctx, const QString& nome) {
    return qobject_cast<T*>(moduloProgramma(ctx, nome, qobject_interface_iid<T*>()));
}

}  // namespace shell
