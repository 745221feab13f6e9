#include "handlers/events/CrossServerMessages.h"

#include <algorithm>
#include <string>

#include "core/ProtocolError.h"
#include "core/SmallHelpers.h"
#include "net/TPayloadReader.h"
#include "requests/CrossServerRequests.h"
#include "session/CrossServerTables.h"
#include "session/TGameSession.h"
#include "session/TNoteLog.h"
#include "session/Tqo_GameSet.h"
#include "ui/StageWindows.h"
#include "ui/Tqo_Cursor.h"
#include "windows/controlbar/Tqo_ControlForm.h"
#include "windows/chat/Tqo_TalkerPop.h"
#include "windows/events/Trov_EventWindows.h"
#include "world/arts/LBW_KFManager.h"
#include "world/NameCharRules.h"
#include "world/TextFilters.h"
#include "world/characters/Tqo_Man.h"
#include "world/characters/Tqo_ManManager.h"
#include "world/social/Tqo_PlayerManager.h"
#include "world/role/Tqo_Role.h"

namespace {

constexpr size_t kCrossTableListRecord = 39, kCrossResultRecord = 14, kCrossSkillRecord = 24;
constexpr int32_t kCrossServers = 200;
constexpr int32_t kCrossFirstSkill = 10001, kCrossLastSkill = 12400;
constexpr int32_t kCrossLastGmId = 400;
constexpr int32_t kCrossLastIdShownViewer = 1100;
constexpr int32_t kCrossWholeRankingFrom = 200;

int32_t CrossOwnId() { return Session ? Session->OwnId : 0; }

int32_t CrossSeat(const TPayloadReader& p, size_t offset) {
  const uint8_t j = p.Byte(offset);
  if (j < 1 || j > TCrossServerTable::kSeats)
    throw TProtocolError("activity " + std::to_string(p.SubCode()) + ": seat " + std::to_string(j) + " outside 1-16");
  return j;
}

// The own table, null while the own character sits at none.
TCrossServerTable* OwnCrossTable() {
  const Tqo_Man* own = OwnMan();
  if (!Session || !own || own->CrossTableIndex < 1 || own->CrossTableIndex > TCrossServerTables::kTables) return nullptr;
  return &Session->CrossServerTables.Table(own->CrossTableIndex);
}

// The table list shown again, when it exists.
void ShowCrossTableListAgain() {
  if (!Rov_WCGForm) return;
  Rov_WCGForm->SetVisible(true);
  Rov_WCGForm->Refresh();
}

void RefreshVisibleCrossTableList() {
  if (Rov_WCGForm && Rov_WCGForm->Visible) Rov_WCGForm->Refresh();
}

void CloseCrossSeatWindow() {
  if (Rov_WCGSelParty) Rov_WCGSelParty->Close();
}

void CopyCrossClosedBytes(TCrossServerTable& table) {
  for (int32_t j = 1; j <= TCrossServerTable::kSeats; ++j)
    Rov_WCGSelParty->Cells[static_cast<size_t>(j)].Closed = table.PlaceClosed(j);
}

// 49 and 52: the seat freed; the own id leaves the table.
void CrossSeatFreed(const TPayloadReader& p, const char* notice, bool answerExpel) {
  const int32_t id = p.Int32(1);
  const int32_t j = CrossSeat(p, 5);
  TCrossServerTable* table = OwnCrossTable();
  if (!table) return;
  table->SetPlaceId(j, 0);
  table->PlaceCamp(j) = 1;
  table->PlaceConfirmed(j) = 0;
  if (Rov_WCGSelParty) {
    TWCGMemberCell& line = Rov_WCGSelParty->Cells[static_cast<size_t>(j)];
    Notice(line.Name + notice);
    const uint8_t closed = line.Closed;
    line.Clear();
    line.Closed = closed;
    if (answerExpel && table->Id() == CrossOwnId() && closed == 0) SendCrossSeatExpelReply(static_cast<uint8_t>(j));
  }
  if (id == CrossOwnId()) {
    CloseCrossSeatWindow();
    if (Tqo_Man* own = OwnMan()) own->CrossTableIndex = 0;
    ShowCrossTableListAgain();
  }
}

void EnsureCrossHistoryForm() {
  if (!Rov_WCGHistoryForm) CreateGlobalWindow(Rov_WCGHistoryForm, "Rov_WCGHistoryForm", false);
}

// The name a table-chat line shows: empty unless the role's detail display
// is on, then the name, after the speaker's id for the privileged ids.
std::string ShownCrossChatName(int32_t speaker, const std::string& name) {
  if (!Role || Role->GmFlag == 0) return std::string();
  return CrossOwnId() <= kCrossLastIdShownViewer ? std::to_string(speaker) + " " + name : name;
}

}  // namespace

std::string ActivityFieldText(const TPayloadReader& r, size_t offset, size_t capacity) {
  const uint8_t length = r.Byte(offset);
  return FieldRoomText(r.Bytes(offset + 1, std::min<size_t>(length, capacity)), length, capacity);
}

Tqo_Man* CrossServerManOnMap(int32_t id) {
  if (id == 0) return nullptr;
  Tqo_Man* own = OwnMan();
  if (own && own->Id == id) return own;
  return ManOfId(id);
}

void OnCrossOwnSeat(const TPayloadReader& p) {
  const TCrossServerTable record = TCrossServerTable::FromBytes(p.Bytes(1, TCrossServerTable::kBytes));
  Tqo_Man* own = OwnMan();
  if (!Session || !own) return;
  const int32_t n = record.Id() == 0 ? 0 : Session->CrossServerTables.FirstWithId(record.Id());
  if (n == 0) return;
  own->CrossTableIndex = static_cast<uint16_t>(n);
  TCrossServerTable& table = Session->CrossServerTables.Table(n);
  table = record;
  if (Rov_WCGForm) Rov_WCGForm->SetVisible(false);
  if (!Rov_WCGSelParty) {
    if (Cursor) Cursor->Reset();
    CreateGlobalWindow(Rov_WCGSelParty, "Rov_WCGSelParty", false);
  }
  CopyCrossClosedBytes(table);
  Rov_WCGSelParty->Bind();
  Rov_WCGSelParty->LoadMembers();
}

void OnCrossSeatTaken(const TPayloadReader& p) {
  const int32_t id = p.Int32(1);
  const int32_t j = CrossSeat(p, 5);
  TCrossServerTable* table = OwnCrossTable();
  if (!table) return;
  table->SetPlaceId(j, id);
  table->PlaceCamp(j) = 1;
  const Tqo_Man* man = CrossServerManOnMap(id);
  if (!man || !Rov_WCGSelParty) return;
  Notice(man->PlayerName() + "加入了此桌");
  TWCGMemberCell& line = Rov_WCGSelParty->Cells[static_cast<size_t>(j)];
  line.Name = man->PlayerName();
  line.Wins = man->CrossServerValue[0];
  line.Losses = man->CrossServerValue[1];
  line.Rank = man->CrossServerValue[2];
  line.ShortServerName = ShortenName(man->ServerName);
}

void OnCrossSeatLeft(const TPayloadReader& p) { CrossSeatFreed(p, "已离开此桌", false); }

void OnCrossPlaceCamp(const TPayloadReader& p) {
  p.Int32(1);
  const int32_t j = CrossSeat(p, 5);
  const uint8_t v = p.Byte(6);
  if (TCrossServerTable* table = OwnCrossTable()) table->PlaceCamp(j) = v;
}

void OnCrossPlaceClosed(const TPayloadReader& p) {
  const int32_t j = CrossSeat(p, 1);
  const uint8_t v = p.Byte(2);
  TCrossServerTable* table = OwnCrossTable();
  if (!table || (v != 1 && v != 2)) return;
  const uint8_t closed = v == 2 ? 1 : 0;
  table->PlaceClosed(j) = closed;
  if (Rov_WCGSelParty) Rov_WCGSelParty->Cells[static_cast<size_t>(j)].Closed = closed;
}

void OnCrossSeatExpelled(const TPayloadReader& p) { CrossSeatFreed(p, "已被逐出此桌", true); }

void OnCrossTableState(const TPayloadReader& p) {
  const uint8_t state = p.Byte(1);
  TCrossServerTable* table = OwnCrossTable();
  if (!table) return;
  table->SetMode(state);
  if (Rov_WCGSelParty) Rov_WCGSelParty->Mode = state;
}

void OnCrossTableCreated(const TPayloadReader& p) {
  const int32_t id = p.Int32(1);
  const uint8_t result = p.Byte(5);
  const std::string title = p.Rest(6);
  if (result == 2) return Notice("创立游戏失败...");
  const Tqo_Man* man = CrossServerManOnMap(id);
  if (result != 1 || !man || !Session) return;
  const int32_t n = Session->CrossServerTables.FirstFree();
  if (n == 0) return;
  TCrossServerTable& table = Session->CrossServerTables.Table(n);
  table.SetId(id);
  table.SetGameName(title);
  table.SetCounts(1, 16);
  table.SetServerName(man->ServerName);
  table.SetPlaceId(1, id);
  table.PlaceCamp(1) = 1;
  table.PlaceConfirmed(1) = 0;
  table.SetCreatedByte(0);
  RefreshVisibleCrossTableList();
}

void OnCrossTableClosed(const TPayloadReader& p) {
  const int32_t id = p.Int32(1);
  if (id == 0 || !Session) return;
  const int32_t n = Session->CrossServerTables.FirstWithId(id);
  if (n == 0) return;
  TCrossServerTable& table = Session->CrossServerTables.Table(n);
  Tqo_Man* own = OwnMan();
  if (own && own->CrossTableIndex == n) {
    if (const Tqo_Man* creator = CrossServerManOnMap(id))
      Notice(table.ServerName() + "-" + creator->PlayerName() + "关闭了此桌或战役已开始");
    else
      Notice("此战役已关闭");
    CloseCrossSeatWindow();
    table.Clear();
    own->CrossTableIndex = 0;
    ShowCrossTableListAgain();
    return;
  }
  table.Clear();
}

void OnCrossTableList(const TPayloadReader& p) {
  const uint16_t n = p.Word(1);
  if (!Session) return;
  TCrossServerTables& tables = Session->CrossServerTables;
  // The search for a free table goes on from the last one taken: the list
  // fills tables only, so none before it has become free.
  int32_t from = 1;
  for (size_t i = 0; i < n; ++i) {
    const size_t at = 3 + kCrossTableListRecord * i;
    if (!p.Has(at, kCrossTableListRecord)) throw TProtocolError("activity 57: a table record cut short");
    while (from <= TCrossServerTables::kTables && tables.Table(from).InUse()) ++from;
    if (from > TCrossServerTables::kTables) continue;
    TCrossServerTable& table = tables.Table(from);
    table.SetId(p.Int32(at));
    table.SetServerName(ActivityFieldText(p, at + 4, TCrossServerTable::kServerNameCapacity));
    table.SetGameName(ActivityFieldText(p, at + 20, TCrossServerTable::kGameNameCapacity));
    table.SetCounts(p.Byte(at + 37), p.Byte(at + 38));
  }
}

void OnCrossCharacterResults(const TPayloadReader& p) {
  for (size_t at = 1; at < p.Size(); at += kCrossResultRecord) {
    if (!p.Has(at, kCrossResultRecord)) throw TProtocolError("activity 58: a record cut short");
    Tqo_Man* man = CrossServerManOnMap(p.Int32(at));
    if (man) man->CrossServerValue = {p.Int32(at + 4), p.Int32(at + 8), static_cast<int32_t>(p.Word(at + 12))};
  }
}

void OnCrossRanking(const TPayloadReader& p) {
  const uint16_t n = p.Word(1);
  if (!Session) return;
  TCrossServerRanking& ranking = Session->CrossServerRanking;
  ranking.Clear();
  for (int32_t i = 1; i <= n; ++i) {
    if (i > TCrossServerRanking::kRecords) throw TProtocolError("activity 59: a ranking record past the 1000th");
    const size_t at = 3 + TCrossServerRankRecord::kBytes * static_cast<size_t>(i - 1);
    ranking.Record(i) = TCrossServerRankRecord::FromBytes(p.Bytes(at, TCrossServerRankRecord::kBytes));
  }
  EnsureCrossHistoryForm();
  if (n >= kCrossWholeRankingFrom)
    Rov_WCGHistoryForm->ShowRanking(1, 1000);
  else
    Rov_WCGHistoryForm->ShowRanking(0, 100);
}

void OnCrossPlaceConfirmed(const TPayloadReader& p) {
  p.Int32(1);
  const int32_t j = CrossSeat(p, 5);
  if (TCrossServerTable* table = OwnCrossTable()) table->PlaceConfirmed(j) = p.SubCode() == 60 ? 1 : 0;
}

void OnCrossTableChat(const TPayloadReader& p) {
  const int32_t speaker = p.Int32(1);
  const uint8_t channel = p.Byte(5);
  const std::string text = p.Rest(6);
  if (speaker == CrossOwnId() || !NoteLog) return;
  const bool gm = speaker >= 1 && speaker <= kCrossLastGmId;
  std::string name;
  const Tqo_Man* man = nullptr;
  if (gm) {
    name = "GM" + std::to_string(speaker);
  } else {
    const Tqo_Player* player = DirectoryPlayer(speaker);
    man = CrossServerManOnMap(speaker);
    if (!player || !man) return;
    const std::string decimal = std::to_string(speaker);
    if (GameSet && std::find(GameSet->IgnoreIds.begin(), GameSet->IgnoreIds.end(), decimal) != GameSet->IgnoreIds.end())
      return;
    name = PlayerDisplayName(*player);
  }
  name = MapUnsupportedChars(name);
  const std::string shown = ShownCrossChatName(speaker, name);
  const std::string filtered = Tqo_ControlForm::FilterDirtyWords(text, UpperCaseAscii(text));
  static const char* const kTags[5] = {"", "<全>", "<桌>", "<队>", "<密>"};
  static const int kKinds[5] = {1, 1, 7, 5, 3};
  std::string line;
  int kind = 1;
  if (channel >= 1 && channel <= 4) {
    const std::string who = gm ? std::string("GM:") + shown : ShortenName(man->ServerName) + " " + shown;
    line = std::string(kTags[channel]) + who + ": " + filtered;
    kind = kKinds[channel];
    if (channel == 4 && TalkerPop) TalkerPop->AddTalker(speaker, name);
  }
  NoteLog->AddChatLine(line, kind, true, speaker);
}

void OnCrossServerSkills(const TPayloadReader& p) {
  const uint16_t server = p.Word(1);
  p.Word(3);
  if (server < 1 || server > kCrossServers)
    throw TProtocolError("activity 64: server " + std::to_string(server) + " outside 1-200");
  for (size_t at = 5; at < p.Size(); at += kCrossSkillRecord) {
    const std::string record = p.Bytes(at, kCrossSkillRecord);
    const int32_t id = p.Word(at);
    if (id < kCrossFirstSkill) continue;
    if (id > kCrossLastSkill) throw TProtocolError("activity 64: skill " + std::to_string(id) + " past 12400");
    if (KFManager) KFManager->PutGroupArt(server, id - kCrossFirstSkill, TSelfMadeArt::Decode(record.data()));
  }
}

void OnCrossTableValues(const TPayloadReader& p) {
  const int32_t id = p.Int32(1);
  const uint8_t first = p.Byte(5), second = p.Byte(6);
  if (id == 0 || !Session) return;
  const int32_t n = Session->CrossServerTables.FirstWithId(id);
  if (n == 0) return;
  Session->CrossServerTables.Table(n).SetCounts(first, second);
  RefreshVisibleCrossTableList();
}

void OnCrossRankingSearch(const TPayloadReader& p) {
  const uint16_t n = p.Word(1);
  const std::string records = p.Rest(3);
  EnsureCrossHistoryForm();
  Rov_WCGHistoryForm->ShowRecords(n, records);
}
