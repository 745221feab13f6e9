#pragma once
// The picture archives of the world objects, "pic\ItemNpc.mrg" and
// "pic\ItemNpc1.mrg" .. "pic\ItemNpc6.mrg" in this order (docs/formats.md),
// while they are open. The battle's fighter pictures are searched in them.
#include <cstdint>

class Tqo_MrgFile;

constexpr int32_t kWorldObjectArchiveCount = 7;

// Least version: nothing of the world objects opens the archives yet (only tests call OpenWorldObjectArchives)
// Archive i (0..6) when open; nil when it is not open or i is outside.
Tqo_MrgFile* WorldObjectArchive(int32_t i);
// The data-folder path of archive i; "" outside 0..6.
const char* WorldObjectArchivePath(int32_t i);
// Opens the seven archives from the data folder (those open stay) and
// closes them again.
void OpenWorldObjectArchives();
void CloseWorldObjectArchives();
