#pragma once
// Brings the notice log back to what a new one holds between the cases of
// a test, benchmark or fuzz target: no notices, lines, kept messages or
// listed links, the first display and background modes, the marquee at
// rest. The line layout (CharsPerLine, CharWidth) stays, since the log
// window sets it from its own size and font when it is made. The client
// itself makes one log per run and never resets it.
class TNoteLog;

namespace testkit {

void ResetNoteLog(TNoteLog& log);

}  // namespace testkit
