#pragma once
// Signatures of the files the program receives from its maker (the update program): checked with
// the maker's public key, held in the settings, so that a file changed on the way or on the
// server, or one the maker never signed, is not run.

#include <QByteArray>

class QIODevice;

namespace platform {

/** Whether `firma` is a signature of `dati` by the private key of `chiavePubblica`. The key is a
 *  SubjectPublicKeyInfo, as PEM ("-----BEGIN PUBLIC KEY-----" ...) or as the base64 text between
 *  those lines (one line, as the settings file holds it): RSA or EC signing a SHA-256 digest, or
 *  Ed25519. The signature is the signer's raw bytes, e.g. of
 *      openssl dgst -sha256 -sign chiave.pem -out upgrade.exe.sig upgrade.exe
 *  or the same bytes in base64, on one line or broken over several. False for an empty or
 *  unreadable key or signature. */
bool firmaValida(const QByteArray& dati, const QByteArray& firma, const QByteArray& chiavePubblica);

/** The same for `inizio` followed by what `resto` holds from its position to its end, read in
 *  pieces: a file is checked without being held in memory. Under an Ed25519 key, which signs the
 *  message itself, not a digest of it, the whole message goes to the check at once: a file
 *  (QFileDevice) is then mapped into memory, not copied; any other device is read whole. */
bool firmaValida(const QByteArray& inizio, QIODevice& resto, const QByteArray& firma, const QByteArray& chiavePubblica);

}  // namespace platform
