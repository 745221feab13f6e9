#pragma once
// Writers of a map's object file and event pack and of the event-text
// archive entries, in the layout the client reads (docs/formats.md).
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "scene/EventRecords.h"
#include "scene/TZil_objArray.h"

namespace testkit {

// A decoded object file: the 30-byte source map name, the count and the
// records (each written into the slot of its ObjID).
std::string MapObjectFile(const std::string& sourceName, const std::vector<TZil_Object>& objects,
                          int32_t declaredCount = -1);
// A decoded event pack: the events, the conditions and the effects, each
// with the payload of its type. Non-empty tagged lists are written with
// their tags (0, 1, 2) and closed with 255.
std::string EventPackFile(const std::vector<TZil_Event>& events, const std::vector<TZil_Condition>& conditions,
                          const std::vector<TZil_Effect>& effects);
// An LZSS entry (header and stream) of decoded bytes.
std::string PackedEntry(const std::string& decoded);

// The stored form of a shown text (the scrambling is its own inverse).
std::string ScrambleText(const std::string& shown);
// A text-archive entry ("Text" or "Text2"): sizes, the index and the
// gzip stream of the scrambled texts, in the given order.
std::string TextArchiveEntry(const std::vector<std::pair<int32_t, std::string>>& texts);
// The gzip stream of `data`.
std::string GzipBytes(const std::string& data);

}  // namespace testkit
