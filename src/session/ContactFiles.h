#pragma once
// The per-character contact files: the ignore list ("qv" + id + ".stp") and
// the friend list ("qv" + id + ".frd"), their older text forms, and where
// they lie. The chat log writes them when the player adds someone; the
// options read them when the game stage starts.
//
//   ignore ".stp": uint16 count, then per record int32 player id and the
//                  name as a length byte and 16 bytes (21 bytes).
//   friend ".frd": uint16 count, then per record the tag as a length byte
//                  and 2 bytes, the name as a length byte and 16 bytes, the
//                  int32 player id and 21 zero bytes (45 bytes).
#include <cstdint>
#include <string>
#include <vector>

namespace platform {
enum class FoundFile : uint8_t;
}

constexpr size_t kIgnoreRecordSize = 21;
constexpr size_t kFriendRecordSize = 45;
constexpr size_t kMaxContactName = 16;
constexpr size_t kMaxFriendTag = 2;

struct TIgnoreRecord {
  int32_t Id = 0;
  std::string Name;
};

struct TFriendRecord {
  std::string Tag;         // at most 2 bytes
  std::string Name;        // at most 16 bytes
  uint8_t NameLength = 0;  // the stored length byte, which may exceed 16
  int32_t Id = 0;
};

// The own character's id, which names the per-character files: the
// role's once the world exists, else the session's; 0 without either.
int32_t OwnCharacterId();

// "prefix" + id with at least `digits` digits + extension, e.g.
// ("qv", 5000, 10, ".stp") -> "qv0000005000.stp".
std::string PerCharacterFileName(const std::string& prefix, int32_t id, int digits, const std::string& extension);
// Where the contact files (and the carried text list) lie: "prlfile\" + name
// in the data folder when the data folder has a "prlfile" folder, otherwise
// the name in the working folder.
std::string ContactFilePath(const std::string& name);
// ContactFilePath and whether a file is there, in one look: true when a
// file matches, with its path in `found`; otherwise false, with `found` as
// ContactFilePath gives it.
bool FindContactFile(const std::string& name, std::string& found);
// FindContactFile and reading the file, in one look (platform::FindAndReadFile).
platform::FoundFile ReadContactFile(const std::string& name, std::string& found, std::string& data);

// Moves the character's two contact lists of the working folder into the
// data folder's "prlfile" (made now when missing): written anew there and
// removed here as one file set, so after a failure or a kill both are in
// one place or the other, across file systems too. A list that is not
// there, or cannot be read, stays. False (logged) when the folder cannot
// be made or the set could not be saved.
bool MoveContactFilesIntoFolder(int32_t id);

// The files' names for a character.
std::string IgnoreFileName(int32_t id);     // "qv" + %.10d + ".stp"
std::string OldIgnoreFileName(int32_t id);  // "qv" + %.10d + ".txt"
std::string FriendFileName(int32_t id);     // "qv" + %.11d + ".frd"
std::string OldFriendFileName(int32_t id);  // "qv" + %.11d + ".txt"
// The per-character options file of Tqo_GameSet, named the same way.
std::string OptionsFileName(int32_t id);    // "gn3" + %.10d + ".prl"

// Decoders: the whole records the bytes hold are appended to `out`; false
// when the file is shorter than its count says. Stored lengths are bounded
// to their fields.
bool DecodeIgnoreFile(const std::string& bytes, std::vector<TIgnoreRecord>& out);
bool DecodeFriendFile(const std::string& bytes, std::vector<TFriendRecord>& out);
// Encoders: at most 65,535 records; texts cut to their fields.
std::string EncodeIgnoreFile(const std::vector<TIgnoreRecord>& records);
std::string EncodeFriendFile(const std::vector<TFriendRecord>& records);

