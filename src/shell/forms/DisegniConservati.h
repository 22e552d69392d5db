#pragma once
// The pictures and icons the windows draw from their SVGs, kept in the user's cache folder from
// one run to the next: a window's pictures are drawn once for a screen and a program, not at each
// start. A drawing is kept under a key naming everything it is drawn from (picture, card, size,
// pixel ratio); the program's file and Qt's version belong to every key, so that another build or
// another Qt draws them anew. Any thread may call these. A file missing, cut short or damaged, or
// one that holds another key or fails its check sum (a file swapped, a pixel changed) is not read
// (the caller draws the picture again), nor is anything at a drawing's name that is no regular
// file or is larger than any drawing the folder keeps; one that cannot be written is not kept,
// without a message: the folder only spares drawing time. The folder is the program's own: when
// it is a link, nothing is read, written or removed through it; in it the program follows no link
// and removes only its own drawings.

#include <QByteArray>
#include <QImage>
#include <QString>

namespace shell::disegniConservati {

/** How many drawings, and how many bytes of them, the folder keeps: writing one more removes the
 *  oldest of the program's drawings beyond either. No file larger than the bytes kept is ever
 *  written, nor read. */
constexpr int kTenuti = 128;
constexpr qint64 kByteTenuti = qint64(64) << 20;

/** The drawing kept under `chiave`, or a null image. */
QImage leggi(const QByteArray& chiave);

/** Keeps `img` (32-bit premultiplied; others are not kept) under `chiave`: the file is written
 *  whole or not at all. */
void conserva(const QByteArray& chiave, const QImage& img);

/** The folder of the drawings ("disegni" in the application's cache folder). */
QString cartella();

}  // namespace shell::disegniConservati
