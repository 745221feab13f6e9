#pragma once
// The item look-up history: the names of the items the player looked up in
// the auctions, one a line, newest first, in "LookUpItem.txt" beside the
// contact files (ContactFilePath). The look-up prompt offers them as
// suggestions; a successful look-up puts a new name first.
#include <string>
#include <vector>

// The history's lines (LF or CR LF endings), each cut to its first 30
// bytes, never inside a double-byte character; nothing when the file is
// missing, unreadable or over 1 MiB (logged).
std::vector<std::string> ReadLookUpHistory();
// Puts `name` (cut to 30 bytes as the lines are) first unless a line
// equals it (ASCII letter case ignored, double-byte characters compared
// byte for byte): the file is rewritten whole through the atomic writer
// (the lines as read, CR LF endings), or made when missing. A file that
// cannot be read is left as it was; an empty name, or one holding a line
// break, writes nothing.
void SaveLookUpHistory(const std::string& name);
