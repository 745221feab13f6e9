// The mail records and the mail memo on arbitrary input. The first byte
// picks what the rest is given to:
//   0 the mail-list payload, one header record after another (AddHeader):
//     no header ever fails, each takes at least its 32 bytes off the
//     payload, nothing is read past it, every title holds at most 30
//     bytes and every name at most 255;
//   1 the mail-content payload (AddMail): a record cut short or claiming
//     less than its title fails as a protocol error and keeps the entries
//     before it; each entry's body is its length byte less 30;
//   2 a text given to the mail memo (SetText): at most 225 bytes, one
//     terminator a line (a blank for a cut, a CR for a break), no line
//     ending in half a character, no line longer than 24 bytes and the
//     character that straddles the cut;
//   3 a body scrambled for the archive: scrambling it again gives it back,
//     and no byte changes by 16 or more;
//   4 the bytes of an archive file (DecodeMailArchive, what the load
//     reads): at most ten entries, each text at most 255 bytes, nothing
//     read past the bytes, the bytes counted sound exactly when the count
//     is at most ten and every counted entry is whole; the entries encoded
//     again decode to themselves.
#include <cstddef>
#include <cstdint>
#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/ProtocolError.h"
#include "core/TextUtils.h"
#include "net/TPayloadReader.h"
#include "ui/DoubleByteText.h"
#include "ui/TZil_Memo.h"
#include "windows/services/MailArchive.h"
#include "windows/services/TZil_Mail.h"

namespace {

void Headers(const std::string& payload) {
  TZil_Mail list;
  TPayloadReader r(payload);
  size_t records = 0;
  try {
    while (r.Position() < r.Size()) {
      const size_t before = r.Position();
      list.AddHeader(r);
      ++records;
      if (r.Position() <= before || r.Position() > payload.size()) std::abort();
      if (r.Position() < payload.size() && r.Position() - before < 32) std::abort();
    }
  } catch (const TProtocolError&) {
    std::abort();  // a header never fails: a cut one keeps what was read
  }
  if (list.Count() != records) std::abort();
  for (const TMailEntry& e : list.Entries)
    if (e.Title.size() > TZil_Mail::kTitleBytes || e.Sender.size() > 255 || !e.Text.empty()) std::abort();
  while (list.Count() > 0)
    if (!list.Delete(list.Count() - 1)) std::abort();
  if (list.Delete(0)) std::abort();
}

void Mails(const std::string& payload) {
  TZil_Mail letter;
  TPayloadReader r(payload);
  size_t used = 0;
  try {
    while (r.Position() < r.Size()) {
      letter.AddMail(r);
      const TMailEntry& e = letter.Entries.back();
      const auto m = static_cast<uint8_t>(payload[used]);
      const auto t = static_cast<uint8_t>(payload[used + 1 + m]);
      if (e.Sender.size() != m || e.Text.size() != t - TZil_Mail::kTitleBytes) std::abort();
      used += 2u + m + t;
      if (r.Position() != used) std::abort();
    }
  } catch (const TProtocolError&) {
    // A cut record: the ones before it stay.
    if (r.Position() > payload.size()) std::abort();
  }
  if (used > payload.size()) std::abort();
}

void Memo(const std::string& text) {
  TZil_Memo memo;
  memo.SetBounds(32, 101, 201, 153);
  memo.SetText(text);
  if (memo.Text().size() > static_cast<size_t>(TZil_Memo::kCapacity)) std::abort();
  if (memo.Lines.empty() || memo.Lines.size() != memo.Terminators.size()) std::abort();
  for (size_t l = 0; l < memo.Lines.size(); ++l) {
    const std::string& line = memo.Lines[l];
    const char end = memo.Terminators[l];
    if (end != TZil_Memo::kHardBreak && end != TZil_Memo::kCutBreak) std::abort();
    if (l + 1 == memo.Lines.size() && end != TZil_Memo::kHardBreak) std::abort();
    size_t last = 0;  // where the line's last character starts
    for (size_t i = 0; i < line.size();) {
      const size_t n = TextCharLength(line, i);
      if (IsLeadByte(static_cast<unsigned char>(line[i])) && n != 2) std::abort();
      last = i;
      i += n;
    }
    // The cut comes after the character that reaches the 24th byte.
    if (!line.empty() && last >= static_cast<size_t>(memo.LineBytes)) std::abort();
  }
  if (memo.JoinedLines().size() > memo.Text().size()) std::abort();
}

void Scramble(const std::string& body) {
  const std::string once = ScrambleMailBody(body);
  if (once.size() != body.size() || ScrambleMailBody(once) != body) std::abort();
  for (size_t i = 0; i < body.size(); ++i)
    if ((static_cast<unsigned char>(once[i]) ^ static_cast<unsigned char>(body[i])) >= 16) std::abort();
}

void Archive(const std::string& bytes) {
  std::vector<TMailArchiveEntry> entries;
  const bool sound = DecodeMailArchive(bytes, entries);
  if (entries.size() > kMailArchiveEntries) std::abort();
  for (const TMailArchiveEntry& e : entries)
    if (e.Title.size() >= kMailArchiveField || e.Body.size() >= kMailArchiveField) std::abort();
  const size_t count = bytes.size() < 2 ? 0 : static_cast<uint8_t>(bytes[0]) | static_cast<size_t>(static_cast<uint8_t>(bytes[1])) << 8;
  const size_t whole = bytes.size() < 2 ? 0 : (bytes.size() - 2) / kMailArchiveEntryBytes;
  if (sound != (bytes.size() >= 2 && count <= kMailArchiveEntries && whole >= count)) std::abort();
  if (entries.size() != std::min({count, whole, kMailArchiveEntries})) std::abort();
  const std::string again = EncodeMailArchive(entries);
  if (again.size() != 2 + entries.size() * kMailArchiveEntryBytes) std::abort();
  std::vector<TMailArchiveEntry> back;
  if (!DecodeMailArchive(again, back) || back.size() != entries.size()) std::abort();
  for (size_t i = 0; i < back.size(); ++i)
    if (back[i].Title != entries[i].Title || back[i].Body != entries[i].Body) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  const std::string rest(reinterpret_cast<const char*>(data + 1), size - 1);
  switch (data[0] % 5) {
    case 0: Headers(rest); break;
    case 1: Mails(rest); break;
    case 2: Memo(rest); break;
    case 3: Scramble(rest); break;
    default: Archive(rest); break;
  }
  return 0;
}
