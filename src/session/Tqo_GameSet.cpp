#include "session/Tqo_GameSet.h"

#include <algorithm>
#include <bitset>
#include <limits>
#include <utility>

#include "core/FileLog.h"
#include "core/TextUtils.h"
#include "media/DataFolders.h"
#include "media/TsoundForm.h"
#include "net/Tqo_Commute.h"
#include "platform/Files.h"
#include "requests/Tqo_MsgSender.h"
#include "scene/MapRules.h"
#include "scene/Tqo_SceneCtrl.h"
#include "session/ContactFiles.h"
#include "session/ContactLists.h"
#include "session/TGameSession.h"
#include "session/TNoteLog.h"
#include "text/StringConstants.h"
#include "world/items/ItemTable.h"
#include "world/children/ShopCatalogue.h"
#include "world/RecordFields.h"
#include "world/TextFilters.h"
#include "world/social/Tqo_PlayerManager.h"
#include "world/role/Tqo_Role.h"

Tqo_GameSet* GameSet = nullptr;
TOptionsHooks OptionsHooks;

namespace {

// --- The options record ---------------------------------------------------------
constexpr size_t kMusicByte = 0;
constexpr size_t kSoundByte = 1;
constexpr size_t kChannelButtonByte = 2;
constexpr size_t kChannelsAt = 3;
constexpr size_t kFirstOnesAt = 16;  // 37 bytes of 1
constexpr size_t kFirstOnes = 37;
constexpr size_t kFriendChatByte = 27;  // inside the block of ones
constexpr size_t kUnreadZeroByte = 76;
constexpr size_t kUnreadOneByte = 80;
constexpr size_t kSecondOnesAt = 87;  // 16 bytes of 1
constexpr size_t kSecondOnes = 16;
constexpr size_t kCycleFlagsAt = 103;
constexpr size_t kCommandPageByte = 133;
// The two bytes after the command page are written 0 by older clients and
// never read by them: the low-name switch and the game-master watch switch
// live there, so a file of an older client reads as both off.
constexpr size_t kLowNamesByte = 134;
constexpr size_t kGmWatchOffByte = 135;
constexpr size_t kCommandsAt = 136;  // 9 x 8 int32
constexpr size_t kColoursAt = 424;   // 30 x uint16
constexpr size_t kTrailerAt = 484;   // the bytes 1..7, then 0
constexpr size_t kTrailer = 7;

// How an option switch lies in its record byte.
enum class Stored : uint8_t {
  Plain,
  Inverted,
  FromRelogin,  // written as 1, read from the re-login record instead
  WrittenZero,  // written as 0, read back as stored
};

struct OptionEntry {
  uint8_t recordByte;
  uint8_t defaultValue;
  Stored stored;
};

// By switch number - 1, the order of the special-settings window.
constexpr std::array<OptionEntry, Tqo_GameSet::kOptionSwitches> kOptionTable = {{
    {53, 1, Stored::Plain},        // 切磋叫战
    {54, 1, Stored::Plain},        // 接受参战
    {55, 1, Stored::Plain},        // 加入组织
    {56, 1, Stored::Plain},        // 加入队伍
    {57, 0, Stored::Plain},        // 显示人名
    {58, 0, Stored::Plain},        // 尸体漂浮
    {59, 1, Stored::Plain},        // 情感指令
    {60, 1, Stored::Plain},        // 安全交易
    {61, 1, Stored::Plain},        // 技能称号
    {62, 0, Stored::Plain},        // 战斗快捷
    {63, 1, Stored::Plain},        // 建立默契
    {64, 1, Stored::Plain},        // 武功光影
    {65, 1, Stored::Plain},        // 显示天灯
    {66, 1, Stored::Plain},        // 组织合并
    {67, 1, Stored::Plain},        // Q 宝交易
    {68, 1, Stored::Plain},        // 战斗门技
    {69, 1, Stored::Plain},        // Q 宝邮件
    {70, 1, Stored::Plain},        // 点人密频
    {71, 0, Stored::Inverted},     // Q 宝观摩
    {72, 1, Stored::Plain},        // 师徒关系
    {73, 0, Stored::FromRelogin},  // 自动连线
    {74, 1, Stored::Plain},        // NPC 特技
    {75, 1, Stored::Plain},        // draw results
    {86, 1, Stored::Plain},        // 讯息开关
    {77, 0, Stored::Inverted},     // 自动天书
    {78, 0, Stored::Inverted},     // 脚夫合成
    {79, 0, Stored::Inverted},     // 原料筛选
    {81, 0, Stored::WrittenZero},  // 门派并派
    {82, 1, Stored::Plain},        // 损血显示
    {83, 0, Stored::Plain},        // 人物置中
    {84, 1, Stored::Plain},        // 损益效果
    {85, 1, Stored::Plain},        // 总坛光影
}};

// The states the server keeps, in the order they are sent: (state id,
// switch number, sent inverted).
struct StateEntry {
  uint8_t state;
  uint8_t option;
  bool inverted;
};
constexpr std::array<StateEntry, 12> kStateTable = {{
    {7, 1, false},   {6, 2, false},   {3, 3, false},   {4, 4, false},   {8, 9, false},   {10, 16, false},
    {11, 17, false}, {12, 19, false}, {13, 20, false}, {14, 22, true},  {15, 26, false}, {16, 8, false},
}};
constexpr int32_t kStateOn = 1;
constexpr int32_t kStateOff = 2;
// The server's channel 9 is always sent with this value.
constexpr int kFixedChannel = 9;
constexpr int32_t kFixedChannelValue = 2;

// --- Defaults ---------------------------------------------------------------------
constexpr std::array<int16_t, 8> kDefaultFirstPage = {1000, 2008, 2009, 2002, 2006, 8004, 8007, 8010};
constexpr std::array<int16_t, 3> kDefaultSecondPage = {3002, 2000, 2007};
constexpr std::array<uint16_t, 9> kDefaultColours = {2046, 2002, 2016, 40928, 65028, 61471, 63488, 65504, 63510};
constexpr size_t kNinthColour = 8;
constexpr std::array<int, 2> kChannelsOffByDefault = {8, 10};
constexpr uint8_t kDefaultChannel = 2;

// The channel button's captions by channel; 7 and anything above 8 show none.
constexpr std::array<const char*, 9> kChannelCaptions = {"千里传音", "传音入密", "轻声细语", "门派交谈", "组织交谈",
                                                         "队伍交谈", "好友交谈", "",         "天外飞仙"};

// --- Resource keep flags ------------------------------------------------------------
// Runs of consecutive ids, expanded into the tables below.
struct IdRun {
  uint16_t first;
  uint16_t last;
};

template <size_t N, size_t R>
constexpr std::array<uint16_t, N> Expand(const IdRun (&runs)[R]) {
  std::array<uint16_t, N> out{};
  size_t n = 0;
  for (const IdRun& run : runs)
    for (uint32_t id = run.first; id <= run.last; ++id) out[n++] = static_cast<uint16_t>(id);
  return out;
}

constexpr IdRun kKeep1Group1[] = {{44151, 44156}, {44169, 44169}};
constexpr IdRun kKeep1Group2[] = {{44001, 44007}, {44023, 44023}, {44026, 44026}, {44022, 44022}, {44035, 44035}};
constexpr IdRun kKeep1Group3[] = {{44206, 44210}, {44212, 44217}, {44223, 44225}, {44230, 44230}, {55701, 55717}};
constexpr IdRun kKeep1Group4[] = {{44051, 44067}, {58249, 58249}, {28197, 28198}, {40937, 40939}};
constexpr IdRun kKeep2Group1[] = {{61724, 61744}};
constexpr IdRun kKeep2Group2[] = {{61745, 61765}};
constexpr IdRun kKeep2Group3[] = {{59601, 59607}, {59634, 59640}, {59667, 59673}};
constexpr IdRun kKeep2Group4[] = {{59501, 59507}};

constexpr auto kKeep1Ids1 = Expand<7>(kKeep1Group1);
constexpr auto kKeep1Ids2 = Expand<11>(kKeep1Group2);
constexpr auto kKeep1Ids3 = Expand<32>(kKeep1Group3);
constexpr auto kKeep1Ids4 = Expand<23>(kKeep1Group4);
constexpr auto kKeep2Ids1 = Expand<21>(kKeep2Group1);
constexpr auto kKeep2Ids2 = Expand<21>(kKeep2Group2);
constexpr auto kKeep2Ids3 = Expand<21>(kKeep2Group3);
constexpr auto kKeep2Ids4 = Expand<7>(kKeep2Group4);

// --- Storage rules ---------------------------------------------------------------------
constexpr IdRun kUnstorableIds[] = {{28019, 28019}, {28032, 28032}, {28041, 28041}, {28062, 28062}, {35053, 35053},
                                    {38101, 38105}, {40322, 40322}, {40781, 40781}, {40840, 40840}, {40916, 40916},
                                    {43086, 43086}, {45018, 45027}, {48005, 48009}};
constexpr uint16_t kBeltBag = 40943;
constexpr std::array<uint8_t, 7> kUnstorableClasses = {4, 5, 8, 9, 10, 11, 12};



using IdSet = std::bitset<std::numeric_limits<uint16_t>::max() + 1>;

template <size_t R>
IdSet MakeIdSet(const IdRun (&runs)[R]) {
  IdSet set;
  for (const IdRun& run : runs)
    for (uint32_t id = run.first; id <= run.last; ++id) set.set(id);
  return set;
}

// --- Helpers ---------------------------------------------------------------------------
std::string DataFileName(const std::string& prefix, int32_t id, const std::string& extension) {
  return "prlfile\\" + prefix + std::to_string(id) + extension;
}
std::string NoteFileName(const std::string& prefix, int32_t id) {
  return "prlfile\\" + PerCharacterFileName(prefix, id, 10, ".note");
}
std::string CarriedListName(int32_t id) { return PerCharacterFileName("bk", id, 10, ".txt"); }

// The note file: uint16 count, then the newest notes first, each a length
// byte and 255 bytes.
std::string EncodeNotes(const std::vector<std::string>& notes) {
  size_t n = std::min(notes.size(), Tqo_GameSet::kMaxNotes);
  std::string out(2 + n * Tqo_GameSet::kNoteRecordSize, '\0');
  auto* bytes = reinterpret_cast<uint8_t*>(out.data());
  PutU16(bytes, static_cast<uint16_t>(n));
  for (size_t i = 0; i < n; ++i)
    PutShortString(bytes + 2 + i * Tqo_GameSet::kNoteRecordSize, Tqo_GameSet::kNoteRecordSize,
                   notes[notes.size() - 1 - i]);
  return out;
}

std::string JoinLines(const std::vector<std::string>& lines) {
  size_t size = 0;
  for (const std::string& line : lines) size += line.size() + 2;
  std::string out;
  out.reserve(size);
  for (const std::string& line : lines) out.append(line).append("\r\n");
  return out;
}

// Whether the side file at `path` was read; one that exists but cannot be
// read is logged.
bool SideFileRead(platform::FoundFile found, const std::string& path) {
  if (found == platform::FoundFile::Unreadable) WriteErrorLog("the options' side file " + path + " cannot be read");
  return found == platform::FoundFile::Read;
}

}  // namespace

// --- Creation and defaults -----------------------------------------------------------------

Tqo_GameSet::Tqo_GameSet() {
  for (auto& page : CommandPages) page.fill(kNoCommand);
}

const std::array<TResourceKeepGroup, 4>& Tqo_GameSet::ResourceKeepGroups() {
  static const std::array<TResourceKeepGroup, 4> groups = {{
      {0, kKeep1Ids1, 0, kKeep2Ids1},
      {50, kKeep1Ids2, 100, kKeep2Ids2},
      {100, kKeep1Ids3, 200, kKeep2Ids3},
      {150, kKeep1Ids4, 300, kKeep2Ids4},
  }};
  return groups;
}

void Tqo_GameSet::SetDefaults() {
  SetMusicOn(0);
  SetSoundEffectsOn(0);
  FriendChatOn = 1;
  LowNames = 0;
  GmWatchOff = 0;
  for (int channel = 1; channel <= kChannels; ++channel) {
    bool off = std::find(kChannelsOffByDefault.begin(), kChannelsOffByDefault.end(), channel) !=
               kChannelsOffByDefault.end();
    ChannelSwitches[channel - 1] = ChannelWindowSwitches[channel - 1] = off ? 0 : 1;
  }
  for (auto& page : CommandPages) page.fill(kNoCommand);
  std::copy(kDefaultFirstPage.begin(), kDefaultFirstPage.end(), CommandPages[0].begin());
  ShowCommandPage(CommandPages[0]);
  std::copy(kDefaultSecondPage.begin(), kDefaultSecondPage.end(), CommandPages[1].begin());
  for (int i = 0; i < kOptionSwitches; ++i) OptionSwitches[i] = kOptionTable[i].defaultValue;
  SetChannelButton(kDefaultChannel);
  ChannelCycleFlags.fill(1);
  ChatColours.fill(0);
  std::copy(kDefaultColours.begin(), kDefaultColours.end(), ChatColours.begin());
}

void Tqo_GameSet::ShowCommandPage(const std::array<int16_t, kCommandsPerPage>& page) {
  OptionsHooks.ShowCommandPage(page);
}

void Tqo_GameSet::SetChannelButton(uint8_t channel) {
  OptionsHooks.SetChannelButton(channel, TextAt(kChannelCaptions, channel));
}

// --- Server --------------------------------------------------------------------------------

void Tqo_GameSet::SendOptions() {
  if (!MsgSender) return;
  std::array<TByteSetting, kChannels> channels;
  for (int channel = 1; channel <= kChannels; ++channel) {
    int32_t value = channel == kFixedChannel ? kFixedChannelValue : (ChannelSwitches[channel - 1] ? 1 : 0);
    channels[channel - 1] = {channel, value};
  }
  MsgSender->SendChannelSettings(channels);
  std::array<TByteSetting, kStateTable.size()> states;
  for (size_t i = 0; i < kStateTable.size(); ++i) {
    bool on = Option(kStateTable[i].option) != 0;
    if (kStateTable[i].inverted) on = !on;
    states[i] = {kStateTable[i].state, on ? kStateOn : kStateOff};
  }
  MsgSender->SendStates(states);
}

// --- Sound ------------------------------------------------------------------------------------

void Tqo_GameSet::SetMusicOn(uint8_t on) {
  MusicOn = on;
  if (SoundForm && (SoundForm->MusicOn() != 0) != (on != 0)) SoundForm->ToggleMusic();
  uint8_t kind = SceneCtrl ? SceneCtrl->MusicKind() : 0;
  if (SceneCtrl) SceneCtrl->CurrentMusicKind = kind;
  if (SoundForm && SoundForm->CustomTrackOn()) {
    PlayMusic(SoundForm->CustomTrackName());
  } else if (const char* track = MusicTrackOfKind(kind)) {
    PlayMusic(track);
  }
}

void Tqo_GameSet::SetSoundEffectsOn(uint8_t on) {
  SoundEffectsOn = on;
  if (SoundForm && (SoundForm->SoundEffectsOn() != 0) != (on != 0)) SoundForm->ToggleSoundEffects();
}

// --- Loading ------------------------------------------------------------------------------------

void Tqo_GameSet::Load(const std::string& path) {
  // A dozen side files, most of them mostly missing, in one or two
  // folders: each folder is read once for all of them.
  platform::FolderListingScope listings;
  LoadedPath = path;
  LoadIgnoreList();
  LoadFriendList();

  std::string found;
  std::string data;
  const platform::FoundFile options =
      platform::FindAndReadFile(path, found, data, platform::kMostSettingFileBytes);
  if (options == platform::FoundFile::None) {
    if (platform::EntryExists(found))
      WriteErrorLog("the options file " + found + " is not a regular file; the defaults apply");
    SetDefaults();
    SendOptions();
  } else {
    // The record, then the keep blocks when the file goes on; a file that
    // ends inside one of them applies nothing.
    bool ok = options == platform::FoundFile::Read && data.size() >= kRecordSize;
    ResourceKeepBlocks blocks = ResourceKeepFlags;
    size_t at = kRecordSize;
    if (ok && data.size() > at) {
      ok = data.size() - at >= kFirstKeepBlock;
      if (ok) std::copy_n(data.begin() + at, kFirstKeepBlock, blocks.First.begin());
      at += kFirstKeepBlock;
    }
    if (ok && data.size() > at) {
      ok = data.size() - at >= kSecondKeepBlock;
      if (ok) std::copy_n(data.begin() + at, kSecondKeepBlock, blocks.Second.begin());
    }
    if (!ok) {
      WriteErrorLog("the options file " + path + " cannot be read or is cut short (" + std::to_string(data.size()) +
                    " bytes); nothing of it applied");
    } else {
      ResourceKeepFlags = blocks;
      if (!ApplyRecord(data.substr(0, kRecordSize))) {
        WriteErrorLog("the options file " + path + " holds a bad command; the defaults apply");
        SetDefaults();
        SendOptions();
      }
      BuildUnkeptResourceList();
    }
  }

  LoadCarriedList();
  if (Session) Session->ReloginRecord.AutoRelogin = Option(kAutoReloginSwitch);
  int32_t id = OwnCharacterId();
  LoadNotes(NoteFileName("Die", id), DeathNotes);
  LoadNotes(NoteFileName("killer", id), KillerNotes);
  LoadMusicFile();
  LoadMenuFile();
}

bool Tqo_GameSet::ApplyRecord(const std::string& record) {
  const auto* r = reinterpret_cast<const uint8_t*>(record.data());
  SetMusicOn(r[kMusicByte]);
  SetSoundEffectsOn(r[kSoundByte]);
  for (int i = 0; i < kChannels; ++i) ChannelSwitches[i] = ChannelWindowSwitches[i] = r[kChannelsAt + i];
  std::copy_n(r + kCycleFlagsAt, kCycleChannels, ChannelCycleFlags.begin());
  FriendChatOn = r[kFriendChatByte];
  LowNames = r[kLowNamesByte] != 0 ? 1 : 0;
  GmWatchOff = r[kGmWatchOffByte] != 0 ? 1 : 0;
  bool maskedPassword = Session && Session->ReloginRecord.PasswordLength != 0;
  for (int i = 0; i < kOptionSwitches; ++i) {
    uint8_t stored = r[kOptionTable[i].recordByte];
    switch (kOptionTable[i].stored) {
      case Stored::Plain:
      case Stored::WrittenZero: OptionSwitches[i] = stored; break;
      case Stored::Inverted: OptionSwitches[i] = stored == 0 ? 1 : 0; break;
      case Stored::FromRelogin: OptionSwitches[i] = maskedPassword ? 1 : 0; break;
    }
  }

  // A page outside 1..9 or a code outside 16 bits is a damaged file: the
  // caller applies the defaults, which show page 1.
  uint8_t page = r[kCommandPageByte];
  if (page < 1 || page > kCommandPages) {
    CommandPage = 1;
    return false;
  }
  CommandPage = page;
  for (int p = 0; p < kCommandPages; ++p) {
    for (int c = 0; c < kCommandsPerPage; ++c) {
      int32_t code = GetI32(r + kCommandsAt + 4 * (p * kCommandsPerPage + c));
      if (code < std::numeric_limits<int16_t>::min() || code > std::numeric_limits<int16_t>::max()) {
        CommandPage = 1;
        return false;
      }
      CommandPages[p][c] = static_cast<int16_t>(code);
    }
  }
  ShowCommandPage(CommandPages[CommandPage - 1]);
  // On a transfer server only the world channel is open, unless the server
  // switched the contest mode on (message 169/195), which opens them all.
  bool worldOnly = Commute && Commute->UseAlternate && Commute->ContestMode == 0;
  SetChannelButton(worldOnly ? 0 : r[kChannelButtonByte]);
  for (int i = 0; i < kChatColours; ++i) ChatColours[i] = GetU16(r + kColoursAt + 2 * i);
  if (ChatColours[kNinthColour] == 0) ChatColours[kNinthColour] = kDefaultColours[kNinthColour];
  SendOptions();
  return true;
}

void Tqo_GameSet::LoadIgnoreList() {
  int32_t id = OwnCharacterId();
  std::string path;
  std::string data;
  const platform::FoundFile list = ReadContactFile(IgnoreFileName(id), path, data);
  if (list != platform::FoundFile::None) {
    if (!SideFileRead(list, path)) return;
    std::vector<TIgnoreRecord> records;
    if (!DecodeIgnoreFile(data, records)) WriteErrorLog("the ignore list " + path + " is cut short");
    for (const TIgnoreRecord& record : records) IgnoreIds.push_back(std::to_string(record.Id));
    return;
  }
  // The older text form: "id*anything" per line; its errors are silent.
  if (ReadContactFile(OldIgnoreFileName(id), path, data) != platform::FoundFile::Read) return;
  for (const std::string& line : SplitTextLines(data)) {
    std::string text = TrimText(line);
    size_t star = text.find('*');
    if (!text.empty() && star != std::string::npos) IgnoreIds.push_back(text.substr(0, star));
  }
}

void Tqo_GameSet::LoadFriendList() {
  int32_t id = OwnCharacterId();
  std::string path;
  std::string data;
  const platform::FoundFile list = ReadContactFile(FriendFileName(id), path, data);
  if (list != platform::FoundFile::None) {
    if (!SideFileRead(list, path)) return;
    std::vector<TFriendRecord> records;
    if (!DecodeFriendFile(data, records)) WriteErrorLog("the friend list " + path + " is cut short");
    for (const TFriendRecord& record : records) {
      if (TrimText(record.Name).empty() || record.NameLength > kMaxContactName) continue;
      if (!MayBeFriend(record.Name)) continue;
      FriendTags.push_back(record.Tag);
      FriendNames.push_back(MapUnsupportedChars(record.Name));
      FriendIds.push_back(std::to_string(record.Id));
    }
    return;
  }
  // The older text form: one name per line.
  const platform::FoundFile oldList = ReadContactFile(OldFriendFileName(id), path, data);
  if (!SideFileRead(oldList, path)) return;
  for (const std::string& line : SplitTextLines(data)) {
    std::string name = TrimText(line);
    if (name.empty() || name.size() > kMaxContactName) continue;
    const int32_t known = DirectoryIdOfName(name);
    if (!MayBeFriend(name)) continue;
    FriendNames.push_back(name);
    FriendIds.push_back(known < 0 ? "0" : std::to_string(known));
    FriendTags.push_back(kFriendPlainTag);
  }
}

void Tqo_GameSet::LoadCarriedList() {
  CarriedList.emplace();
  std::string path;
  std::string data;
  const platform::FoundFile list = ReadContactFile(CarriedListName(OwnCharacterId()), path, data);
  if (SideFileRead(list, path)) *CarriedList = SplitTextLines(data);
}

void Tqo_GameSet::LoadNotes(const std::string& name, std::vector<std::string>& notes) {
  std::string path;
  std::string data;
  const platform::FoundFile file = ReadDataFile(name, path, data);
  if (!SideFileRead(file, path)) return;
  if (data.size() < 2) {
    WriteErrorLog("the note file " + path + " is cut short");
    return;
  }
  const auto* bytes = reinterpret_cast<const uint8_t*>(data.data());
  size_t count = GetU16(bytes);
  size_t held = (data.size() - 2) / kNoteRecordSize;
  if (held < count) {
    WriteErrorLog("the note file " + path + " holds " + std::to_string(held) + " of its " + std::to_string(count) +
                  " notes");
    count = held;
  }
  // The file keeps the newest first; the list ends with it.
  for (size_t i = count; i-- > 0;) notes.push_back(GetShortString(bytes + 2 + i * kNoteRecordSize, kNoteRecordSize));
}

void Tqo_GameSet::LoadMusicFile() {
  std::string path;
  std::string data;
  if (!SoundForm) return;
  const platform::FoundFile file = ReadDataFile(DataFileName("music", OwnCharacterId(), ".set"), path, data);
  if (SideFileRead(file, path)) SoundForm->LoadMusicSettings(data);
}

void Tqo_GameSet::LoadMenuFile() {
  std::string path;
  std::string data;
  const platform::FoundFile file = ReadDataFile(DataFileName("Menu", OwnCharacterId(), ".set"), path, data);
  if (!SideFileRead(file, path)) return;
  if (data.size() < kMenuFileSize) {
    WriteErrorLog("the control-bar layout " + path + " is cut short");
    return;
  }
  OptionsHooks.RestoreLayout(data);
}

// --- Saving -------------------------------------------------------------------------------------

std::string Tqo_GameSet::BuildRecord() const {
  std::string record(kRecordSize, '\0');
  auto* r = reinterpret_cast<uint8_t*>(record.data());
  r[kMusicByte] = MusicOn;
  r[kSoundByte] = SoundEffectsOn;
  r[kChannelButtonByte] =
      static_cast<uint8_t>(OptionsHooks.SelectedChannel.IsSet() ? OptionsHooks.SelectedChannel() : kDefaultChannel);
  std::copy(ChannelWindowSwitches.begin(), ChannelWindowSwitches.end(), r + kChannelsAt);
  std::fill_n(r + kFirstOnesAt, kFirstOnes, 1);
  r[kFriendChatByte] = FriendChatOn;
  for (int i = 0; i < kOptionSwitches; ++i) {
    uint8_t& stored = r[kOptionTable[i].recordByte];
    switch (kOptionTable[i].stored) {
      case Stored::Plain: stored = OptionSwitches[i]; break;
      case Stored::Inverted: stored = OptionSwitches[i] == 0 ? 1 : 0; break;
      case Stored::FromRelogin: stored = 1; break;
      case Stored::WrittenZero: stored = 0; break;
    }
  }
  r[kUnreadZeroByte] = 0;
  r[kUnreadOneByte] = 1;
  std::fill_n(r + kSecondOnesAt, kSecondOnes, 1);
  std::copy(ChannelCycleFlags.begin(), ChannelCycleFlags.end(), r + kCycleFlagsAt);
  r[kCommandPageByte] = static_cast<uint8_t>(CommandPage);
  r[kLowNamesByte] = LowNames;
  r[kGmWatchOffByte] = GmWatchOff;
  for (int p = 0; p < kCommandPages; ++p)
    for (int c = 0; c < kCommandsPerPage; ++c)
      PutU32(r + kCommandsAt + 4 * (p * kCommandsPerPage + c), static_cast<uint32_t>(int32_t{CommandPages[p][c]}));
  for (int i = 0; i < kChatColours; ++i) PutU16(r + kColoursAt + 2 * i, ChatColours[i]);
  for (size_t i = 0; i < kTrailer; ++i) r[kTrailerAt + i] = static_cast<uint8_t>(i + 1);
  return record;
}

bool Tqo_GameSet::Save(const std::string& path) {
  int32_t id = OwnCharacterId();
  // One set: the files written and the files that are to go are all old
  // or all new after a failure or a crash, whenever it comes.
  platform::AtomicFileSet files;
  // The files that are to go and are there, each found in one look, all
  // before anything is written, so that each folder is read once for them.
  const std::pair<const std::vector<std::string>*, std::string> noteFiles[] = {
      {&DeathNotes, NoteFileName("Die", id)}, {&KillerNotes, NoteFileName("Killer", id)}};
  std::vector<std::string> obsolete;
  {
    platform::FolderListingScope listings;
    std::string found;
    if (FindDataFile("prlfile\\" + PerCharacterFileName("qv", id, 10, ".btf"), found)) obsolete.push_back(found);
    if (FindDataFile("prlfile\\" + PerCharacterFileName("gn1", id, 10, ".prl"), found)) obsolete.push_back(found);
    if (platform::FindFile(CarriedListName(id), found)) obsolete.push_back(found);
    for (const auto& [notes, name] : noteFiles)
      if (notes->empty() && FindDataFile(name, found)) obsolete.push_back(found);
  }

  std::string options = BuildRecord();
  options.reserve(options.size() + ResourceKeepFlags.First.size() + ResourceKeepFlags.Second.size());
  options.append(ResourceKeepFlags.First.begin(), ResourceKeepFlags.First.end());
  options.append(ResourceKeepFlags.Second.begin(), ResourceKeepFlags.Second.end());
  // The names as given, not resolved: the set's Add resolves each once.
  files.Add(path, options);
  if (CarriedList) files.Add(DataPathAsWritten("prlfile\\" + CarriedListName(id)), JoinLines(*CarriedList));
  for (const auto& [notes, name] : noteFiles)
    if (!notes->empty()) files.Add(DataPathAsWritten(name), EncodeNotes(*notes));
  if (SoundForm) files.Add(DataPathAsWritten(DataFileName("music", id, ".set")), SoundForm->MusicSettings());
  if (OptionsHooks.LayoutFile.IsSet())
    files.Add(DataPathAsWritten(DataFileName("Menu", id, ".set")), OptionsHooks.LayoutFile());

  // Each name that is to go is resolved already; one the set rewrites stays
  // (the set keeps it).
  for (const std::string& file : obsolete) files.Remove(file);
  if (!files.Commit()) {
    WriteErrorLog("the options of character " + std::to_string(id) + " could not be saved to " + path);
    return false;
  }
  return true;
}

// --- Keep flags and storage rules ------------------------------------------------------------------

void Tqo_GameSet::BuildUnkeptResourceList() {
  UnkeptResources.clear();
  // Room for every id at once instead of growing one id at a time.
  size_t ids = 0;
  for (const TResourceKeepGroup& group : ResourceKeepGroups()) ids += group.FirstIds.size() + group.SecondIds.size();
  UnkeptResources.reserve(ids);
  auto collect = [this](const auto& flags, size_t first, std::span<const uint16_t> ids) {
    for (size_t i = 0; i < ids.size(); ++i)
      if (flags[first + i] == 0) UnkeptResources.push_back(ids[i]);
  };
  for (const TResourceKeepGroup& group : ResourceKeepGroups())
    collect(ResourceKeepFlags.First, group.First, group.FirstIds);
  for (const TResourceKeepGroup& group : ResourceKeepGroups())
    collect(ResourceKeepFlags.Second, group.Second, group.SecondIds);
}

bool Tqo_GameSet::IsUnstorableItem(uint8_t classRule, uint16_t id) {
  static const IdSet unstorable = MakeIdSet(kUnstorableIds);
  if (unstorable.test(id)) return true;
  if (id == kBeltBag && Role && Role->HasBoxItem()) {
    if (NoteLog) NoteLog->AddSystemMessage("请先卸下霹雳腰包上的东西", 0);
    return true;
  }
  if (classRule != 1) return false;
  uint8_t transferClass = ItemRecord(id).TransferClass();
  return std::find(kUnstorableClasses.begin(), kUnstorableClasses.end(), transferClass) != kUnstorableClasses.end();
}

void Tqo_GameSet::ListChildPurchaseItems(std::vector<uint16_t>& list) const { ListShopCatalogueItems(list); }
