#pragma once
// Reading the own character's contact lists from their files
// (session/ContactFiles.h) and retiring their older text forms: the chat
// log's single additions and the list editor share these.
//
// The ignore list comes from its ".stp" records, or while no ".stp" exists
// from the older ".txt" form ("id*name" per line; a line without "*", or
// whose id is no number, gives no entry, so an id 0 never appears).
//
// The friend list comes from its ".frd" records, or while no ".frd" exists
// from the older ".txt" form (one name per line), each entry checked
// against the players directory: players the directory knows with an id of
// kLastReservedFriendId or less are the game's own and never friends. A
// record whose name is blank or whose stored length byte passes 16 gives no
// entry; a text line that is blank or longer than 16 bytes after trimming
// gives none. A record keeps its tag and id as stored; a text line becomes
// the tag "__" with the directory's id, "0" when the player is not in it.
//
// A text form that cannot be read to its end tells the player "读档不完整";
// the entries of its whole lines are kept.
#include <cstdint>
#include <string>
#include <vector>

// The two friend tags: a plain friend, and a chat partner (the bytes A1 B0),
// whom the friends channel of the chat bar talks to.
extern const char kFriendPlainTag[];
extern const char kFriendPartnerTag[];
// Player ids up to this are the game's own and never friends.
constexpr int32_t kLastReservedFriendId = 300;

// How a list file was read.
enum class TContactRead : uint8_t {
  Read,       // the file was read whole (or there was none)
  Partly,     // the older text form was read in part; the whole lines count
  Unreadable  // the record file exists but could not be read: nothing came of it
};

struct TFriendEntry {
  std::string Tag;
  std::string Name;
  std::string Id;  // decimal text
};

// The ignore list at `stp`, else at `txt`; entries are appended.
TContactRead ReadIgnoreList(const std::string& stp, const std::string& txt, std::vector<int32_t>& ids,
                            std::vector<std::string>& names);
// The friend list at `frd`, else at `txt`; entries are appended.
TContactRead ReadFriendList(const std::string& frd, const std::string& txt, std::vector<TFriendEntry>& entries);
// The directory's id of a player name, -1 when the directory has no such
// player.
int32_t DirectoryIdOfName(const std::string& name);
// Whether a player may be listed as a friend: not known, or known with an
// id above kLastReservedFriendId.
bool MayBeFriend(const std::string& name);

// Once the record file holding its entries has been written: the older
// text form `txt` goes when it had been read whole (`read` Read), or is
// renamed to `txt` + ".unread" when it had been read in part, so the
// entries it still holds can be recovered by hand. Nothing when there is
// no such file.
void RetireOldContactFile(const std::string& txt, TContactRead read);
