#pragma once
// The per-character options: music and sound effects, the chat-channel
// switches, 32 game option switches, the chat colours, the nine pages of
// control-bar commands, the resource-keep flags of the gathering work, the
// ignore and friend lists and the death notes. Loaded from the character's
// options file each time the game stage starts (which also tells the server
// the channel and option switches and restores the side files), saved at
// shut-down. Many windows read and edit the fields directly; what the
// options apply onto the windows (the control bar's command buttons,
// channel button and layout, the system buttons) goes through
// `OptionsHooks` below, which the control bar sets while it lives.
//
// Files (id = the own character's id; "data" = the data folder):
//   the options file      at the caller's path: a 492-byte record, then
//                         the 200-byte and the 400-byte keep-flag blocks
//   "prlfile\Die" / "prlfile\Killer" + %.10d + ".note" (data): uint16
//                         count (at most 50), then per note, newest first,
//                         a length byte and 255 bytes
//   "prlfile\music" + id + ".set" (data): the sound player's own track
//   "prlfile\Menu" + id + ".set" (data): 4 bytes of control-bar layout
//   "bk" + %.10d + ".txt" (where the contact files lie): a text list
//                         carried over unchanged
// Saving writes every file to a temporary name and renames it into place
// only once all are written, so an interrupted save leaves the old files
// or the new ones, never a torn or missing one.
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/Hook.h"

// One group of the keep page: the items of the 200-byte keep block from
// position First, and those of the 400-byte block from position Second.
struct TResourceKeepGroup {
  size_t First;
  std::span<const uint16_t> FirstIds;
  size_t Second;
  std::span<const uint16_t> SecondIds;
};

class Tqo_GameSet {
 public:
  static constexpr int kChannels = 13;         // server chat channels 1..13
  static constexpr int kCycleChannels = 30;    // control-bar channels 0..29
  static constexpr int kOptionSwitches = 32;
  static constexpr int kCommandPages = 9;
  static constexpr int kCommandsPerPage = 8;
  static constexpr int kChatColours = 30;
  static constexpr size_t kShortcutSlotBytes = 4000;  // 50 pages x 8 slots x 10 bytes
  static constexpr size_t kRecordSize = 492;
  static constexpr size_t kFirstKeepBlock = 200;
  static constexpr size_t kSecondKeepBlock = 400;
  static constexpr size_t kFileSize = kRecordSize + kFirstKeepBlock + kSecondKeepBlock;  // 1,092
  static constexpr size_t kMaxNotes = 50;
  static constexpr size_t kNoteRecordSize = 256;
  static constexpr size_t kMenuFileSize = 4;
  static constexpr int16_t kNoCommand = -1;

  // Option switches (1-based numbers of the special-settings window).
  static constexpr int kExpressionSwitch = 7;    // show the expressions characters make
  static constexpr int kSafeTradeSwitch = 8;     // "安全交易": trades with other players
  static constexpr int kPetTradeSwitch = 15;     // take part in pet trades
  static constexpr int kAutoReloginSwitch = 21;  // log in again by itself
  static constexpr int kDrawResultSwitch = 23;   // show the draw results
  static constexpr int kResourceFilterSwitch = 27;  // "原料筛选"
  static constexpr int kNoticeLineSwitch = 24;      // "讯息开关": the notice line and kind-12 chat lines
  static constexpr int kChatLogColours = 8;         // ChatColours the chat log's kinds use
  static constexpr int kWhisperChannel = 3;
  static constexpr int kAutoBookSwitch = 25;        // "自动天书": learning points go into the book items by themselves
  static constexpr int kJumpNumbersSwitch = 29;     // "损血显示": the battle's floating numbers are shown
  static constexpr int kPictureNumbersSwitch = 31;  // "损益效果": the numbers as digit pictures ("图") or text ("字")
  static constexpr int kHeadquartersEffectsSwitch = 32;  // "总坛光影": the war-effect overlays of headquarters items

  struct ResourceKeepBlocks {
    std::array<uint8_t, kFirstKeepBlock> First{};
    std::array<uint8_t, kSecondKeepBlock> Second{};
  };

  // The creation values: both current pages 1, every command -1, the
  // shortcut slots, flags and lists empty.
  Tqo_GameSet();

  // Reads the lists and the options file at `path`, applies it, tells the
  // server, and restores the side files. A missing file gives the defaults
  // (sent); a file too short for its record or blocks changes nothing and
  // sends nothing; a stored command code outside 16 bits, or a command page
  // outside 1..9, gives the defaults (sent). A damaged side file is logged
  // and gives what it holds. Lists are appended to, not cleared.
  void Load(const std::string& path);
  // Writes the options file at `path` (1,092 bytes) and the side files as
  // one platform::AtomicFileSet, removing the files that are to go with it;
  // false (logged) when the set could not be put in place now: the files
  // are then all old, or all new once start-up has completed the set.
  bool Save(const std::string& path);
  void SetDefaults();
  // The channel switches and the option states, to the server.
  void SendOptions();
  void LoadIgnoreList();
  void LoadFriendList();
  // UnkeptResources := the ids whose keep flag is 0, in table order.
  void BuildUnkeptResourceList();
  // Set and apply: the sound player follows, and the music of the map (or
  // the player's own track) is chosen again.
  void SetMusicOn(uint8_t on);
  void SetSoundEffectsOn(uint8_t on);
  // Whether an item may not be stored: class rule 0 for the bank and the
  // strong box, 1 for the shared item window and the child's storage.
  bool IsUnstorableItem(uint8_t classRule, uint16_t id);
  // Appends the ids of the items the child window offers to buy.
  void ListChildPurchaseItems(std::vector<uint16_t>& list) const;

  bool AutoReloginOn() const { return OptionSwitches[kAutoReloginSwitch - 1] != 0; }
  bool NoticeLineOn() const { return Option(kNoticeLineSwitch) != 0; }
  // The battle's floating numbers: shown at all, and drawn with the digit
  // pictures rather than the small font.
  bool ShowJumpNumbers() const { return Option(kJumpNumbersSwitch) != 0; }
  bool PictureJumpNumbers() const { return Option(kPictureNumbersSwitch) != 0; }
  // The whisper switch: channel 3 of the channel window's copy.
  uint8_t WhisperOpen() const { return ChannelWindowSwitches[kWhisperChannel - 1]; }
  // The option switch by its 1-based number.
  uint8_t Option(int number) const { return OptionSwitches[number - 1]; }

  // The record of an options file for the current values (the first 492
  // bytes of what Save writes).
  std::string BuildRecord() const;

  uint8_t MusicOn = 0;
  uint8_t SoundEffectsOn = 0;
  // Channels 1..13 as the server numbers them; 1 = on. Loading sends this
  // copy; the chat channel window shows, edits and sends the other, which
  // saving writes.
  std::array<uint8_t, kChannels> ChannelSwitches{};
  // Set at start-up from the machine; size the picture caches.
  uint8_t VideoClass = 0;   // 0..2
  uint8_t MemoryClass = 0;  // 0..3
  std::array<uint8_t, kChannels> ChannelWindowSwitches{};
  // 1 = the next-channel command visits that control-bar channel.
  std::array<uint8_t, kCycleChannels> ChannelCycleFlags{};
  uint8_t ScreenDialogueOn = 0;  // never stored
  // Two feature switches that close NPC services while either is set
  // (never stored; nothing sets them yet).
  uint8_t FeatureSwitchA = 0, FeatureSwitchB = 0;
  std::array<uint8_t, kOptionSwitches> OptionSwitches{};
  uint8_t FriendChatOn = 1;  // record byte 27: friend-channel chat lines are shown
  // Record byte 134: the name stacks over the map characters start just
  // above the feet instead of over the head (for crowded places).
  uint8_t LowNames = 0;
  // Record byte 135: a game master's screen does not watch the stall
  // characters it draws (no watch requests, no battle-value line).
  uint8_t GmWatchOff = 0;
  // group * 1000 + index; -1 = empty.
  std::array<std::array<int16_t, kCommandsPerPage>, kCommandPages> CommandPages{};
  // 50 pages of 8 shortcut slots of 10 bytes, owned by the control bar.
  std::array<uint8_t, kShortcutSlotBytes> ShortcutSlots{};
  // RGB565 text colours of the chat channels.
  std::array<uint16_t, kChatColours> ChatColours{};
  uint16_t CommandPage = 1;   // 1..9
  uint16_t ShortcutPage = 1;  // 1..50, not stored
  // Oldest first; other parts append.
  std::vector<std::string> DeathNotes;
  std::vector<std::string> KillerNotes;
  // 1 = keep the resource item of that position.
  ResourceKeepBlocks ResourceKeepFlags;
  std::vector<uint16_t> UnkeptResources;
  std::vector<std::string> IgnoreIds;  // player ids in decimal
  // The friend list: parallel lists of names, tags (at most 2 characters;
  // "__" for a newly added friend, "“" marks a chat partner) and player ids
  // in decimal ("0" when not known).
  std::vector<std::string> FriendNames;
  std::vector<std::string> FriendTags;
  std::vector<std::string> FriendIds;
  // The "bk" text list: made by each load (from its file when there is
  // one) and written back by saving.
  std::optional<std::vector<std::string>> CarriedList;
  std::string LoadedPath;  // the options file last loaded
  // The world chat's repeat memory: the last world text and how often it
  // was sent again in a row. In memory only.
  std::string LastWorldText;
  uint8_t WorldRepeatCount = 0;

  // The four groups of the keep page, in the order UnkeptResources lists
  // them (the 200-byte block's groups, then the 400-byte block's).
  static const std::array<TResourceKeepGroup, 4>& ResourceKeepGroups();

 private:
  bool ApplyRecord(const std::string& record);
  void ShowCommandPage(const std::array<int16_t, kCommandsPerPage>& page);
  void SetChannelButton(uint8_t channel);
  void LoadCarriedList();
  // `name` is under the data folder.
  void LoadNotes(const std::string& name, std::vector<std::string>& notes);
  void LoadMusicFile();
  void LoadMenuFile();
};

extern Tqo_GameSet* GameSet;

// What the options apply onto the windows and read of them; the control bar
// sets them when it is made and clears them when it goes, so a hook is set
// exactly while the bar exists.
struct TOptionsHooks {
  // The bar's eight command buttons show a page's codes.
  THook<void(const std::array<int16_t, Tqo_GameSet::kCommandsPerPage>& page)> ShowCommandPage{
      "OptionsHooks.ShowCommandPage"};
  // The bar's channel button shows a channel with its caption.
  THook<void(int32_t channel, const std::string& caption)> SetChannelButton{"OptionsHooks.SetChannelButton"};
  // The channel the bar's channel button shows.
  THook<int32_t()> SelectedChannel{"OptionsHooks.SelectedChannel"};
  // The control-bar layout file (kMenuFileSize bytes): restored onto the bar
  // and the system buttons, and built from them.
  THook<void(const std::string& layout)> RestoreLayout{"OptionsHooks.RestoreLayout"};
  THook<std::string()> LayoutFile{"OptionsHooks.LayoutFile"};
};
extern TOptionsHooks OptionsHooks;
