#pragma once
// The local mail archive: the last ten mails the player sent, kept per
// character in "prlfile\qv" + id (10 digits) + "_mail.lst" under the data
// folder, so a later mail can take an old text again.
//
// The file, little-endian: a 16-bit count (0..10), then per entry, oldest
// first, 512 bytes: the title as a short string in a 256-byte field (one
// length byte, the text, the rest of the field zero) and the body the same
// way, its text scrambled with ScrambleMailBody. Texts are the client's
// own character set.
//
// A damaged file (a count above 10, or fewer bytes than its count needs)
// gives the whole entries it holds, at most ten, and is logged; the next
// append writes it whole again. A missing file is an empty archive. The
// file is written whole through the platform's atomic write; without a
// "prlfile" folder nothing is written (logged): the folder is the options'
// to make, with the contact files it takes in.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

struct TMailArchiveEntry {
  std::string Title;  // the padded title as sent
  std::string Body;   // the text as typed, plain (unscrambled)
};

constexpr size_t kMailArchiveEntries = 10;
constexpr size_t kMailArchiveField = 256;
constexpr size_t kMailArchiveEntryBytes = 2 * kMailArchiveField;

// "qv" + id + "_mail.lst", the id in 10 digits; the older name had 11.
std::string MailArchiveFileName(int32_t id);
std::string OldMailArchiveFileName(int32_t id);

// The entries of the file's bytes, appended to `out` (at most ten in all
// that the bytes hold); false when the bytes are damaged (see above).
bool DecodeMailArchive(std::string_view bytes, std::vector<TMailArchiveEntry>& out);
// The file of the entries: the first ten, each text cut to 255 bytes on a
// character boundary, the bodies scrambled.
std::string EncodeMailArchive(const std::vector<TMailArchiveEntry>& entries);

// The own character's archive into `out` (emptied first); false when the
// file does not exist (`out` then stays as it was).
bool LoadMailArchive(std::vector<TMailArchiveEntry>& out);
// A mail sent: its padded title and its body followed by one blank join the
// archive as its newest entry, the oldest dropped when ten are there.
void AppendMailArchive(const std::string& paddedTitle, const std::string& body);
// Removes the file of the older name when it exists.
void RemoveOldMailArchive();
