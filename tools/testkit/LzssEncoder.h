#pragma once
// The LZSS encoder of the client's layout (media/Lzss.h, docs/formats.md):
// greedy longest matches found through hash chains, references reaching back
// into the initial blanks of the window as well.
#include <string>

namespace testkit {

// The stream alone (what LzssDecode takes).
std::string LzssEncode(const std::string& data);
// An entry: the 8-byte header (magic, decoded size), then the stream.
std::string LzssPack(const std::string& data);

}  // namespace testkit
