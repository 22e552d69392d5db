#pragma once
// Bounds of the tests' waits, which give one verdict on an idle machine and on one whose every
// core is busy twice over (ctest running its programs side by side beside other work).

#include <QtGlobal>

namespace testsupport {

/** Tells a step that must never wait (a name taken, a folder cleaned up, an export or a download
 *  beside planted locks, FIFOs and links) from one that waited: such a step takes milliseconds,
 *  some hundreds on a saturated machine. */
inline constexpr qint64 kMaiAttesaMs = 10000;

/** Ends a loop that runs until a racing thread has reached a count, and a wait for what a
 *  window's road brings about (a run listed, a data sheet exported and shown): only a thread that
 *  is stuck, or a road gone astray, outlasts it. Well below a test program's time-out, so that a
 *  fault fails with its figures instead of being killed. */
inline constexpr int kScadenzaMs = 60000;

}  // namespace testsupport
