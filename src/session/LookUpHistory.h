#pragma once
// The item look-up history: the names of the items the player looked up in
// the auctions, one a line, newest first, in "LookUpItem.txt" beside the
// contact files (ContactFilePath). The look-up prompt offers them as
// suggestions; a successful look-up puts a new name first.
#include <string>
#include <vector>

// The history's lines, each cut to its first 30 bytes; nothing when the
// file is missing, unreadable or over 1 MiB (logged).
std::vector<std::string> ReadLookUpHistory();
// Puts `name` first unless a line equals it (ASCII letter case ignored);
// the file is rewritten whole through the atomic writer, and a file that
// cannot be read is left as it was.
void SaveLookUpHistory(const std::string& name);
