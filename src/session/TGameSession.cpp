// The session's shared state: the chat and walk requests with their pacing,
// the forbidden-word test by server group and the resume record's reset.
#include "session/TGameSession.h"

#include <algorithm>

#include "core/GameTickMs.h"
#include "core/SecureText.h"
#include "requests/TRequestWriter.h"
#include "requests/Tqo_MsgSender.h"
#include "text/DGL_DirtyWord.h"
#include "text/GameCodeTables.h"
#include "world/role/RoleRequests.h"
#include "world/characters/Tqo_Man.h"
#include "world/characters/Tqo_ManManager.h"

TGameSession* Session = nullptr;
TStageHooks StageHooks;

TGameSession::~TGameSession() { WipeText(Account); }

void TReloginRecord::SetAddress(const std::string& address) {
  AddressLength = static_cast<uint8_t>(std::min(address.size(), Address.size()));
  Address.fill(0);
  address.copy(Address.data(), AddressLength);
}

void TReloginRecord::ForgetCredentials() {
  AccountLength = 0;
  Account.fill(0);
  PasswordLength = 0;
  Password.fill(0);
}

namespace {

// Chat channels of the [02] requests.
constexpr int32_t kWorldChannel = 0x01;
constexpr int32_t kShoutChannel = 0x02;
constexpr int32_t kSectChannel = 0x04;
constexpr int32_t kOrgChannel = 0x05;
constexpr int32_t kTeamChannel = 0x06;
constexpr int32_t kLoveChannel = 0x0B;
constexpr int32_t kLanternChannel = 0x0D;

}  // namespace

// --- Chat --------------------------------------------------------------------------

void TGameSession::SendWorldChat(const std::string& links, const std::string& text) {
  if (MsgSender) MsgSender->SendChannelChat(kWorldChannel, links, text);
}
void TGameSession::SendShoutChat(const std::string& links, const std::string& text) {
  if (MsgSender) MsgSender->SendChannelChat(kShoutChannel, links, text);
}
void TGameSession::SendSectChat(const std::string& links, const std::string& text) {
  if (MsgSender) MsgSender->SendChannelChat(kSectChannel, links, text);
}
void TGameSession::SendOrgChat(const std::string& links, const std::string& text) {
  if (MsgSender) MsgSender->SendChannelChat(kOrgChannel, links, text);
}
void TGameSession::SendTeamChat(const std::string& links, const std::string& text) {
  if (MsgSender) MsgSender->SendChannelChat(kTeamChannel, links, text);
}
void TGameSession::SendLoveChat(const std::string& links, const std::string& text) {
  if (MsgSender) MsgSender->SendChannelChat(kLoveChannel, links, text);
}
void TGameSession::SendLanternChat(const std::string& links, const std::string& text) {
  if (MsgSender) MsgSender->SendChannelChat(kLanternChannel, links, text);
}
void TGameSession::SendWhisperChat(int32_t target, const std::string& links, const std::string& text) {
  if (MsgSender) MsgSender->SendWhisper(target, links, text);
}

void TGameSession::SendNearChatWithItems(const std::vector<int32_t>& listeners, const std::string& links,
                                         const std::string& text) {
  TRequestWriter w{0x04};
  w.UInt8(static_cast<int64_t>(listeners.size()));
  for (int32_t id : listeners) w.UInt32(id);
  w.Links(links).Text(text).Send();
}

void TGameSession::SendServiceChat(const std::string& text) {
  if (MsgSender) MsgSender->SendCustomerServiceChat(text);
}

// --- Other forwarders ----------------------------------------------------------------

void TGameSession::SendCallForHelp(const std::vector<int32_t>& ids) {
  TRequestWriter list;
  list.UInt8(static_cast<int64_t>(ids.size()));
  for (int32_t id : ids) list.UInt32(id);
  if (list.Ok() && MsgSender) MsgSender->SendCallForHelp(list.Bytes());
}

void TGameSession::RequestNickname(const std::string& text) {
  if (MsgSender) MsgSender->SendNickname(text);
}

void TGameSession::SendMoveStep(int32_t x, int32_t y, int32_t direction) { RequestMoveStep(x, y, direction); }

void TGameSession::RequestSceneChange(int32_t map, int32_t x, int32_t y, int32_t direction) {
  if (MsgSender) MsgSender->SendChangeScene(map, x, y, direction);
}

// --- Walk pacing -------------------------------------------------------------------------

void TGameSession::SendWalk(int32_t fromX, int32_t fromY, int32_t toX, int32_t toY) {
  // A coordinate outside 16 bits drops the walk before anything changes.
  if (!Tqo_MsgSender::FitsWalkPoint(fromX, fromY, toX, toY)) return;
  RequestWalkPath(fromX, fromY, toX, toY);
  PendingWalk = false;
  LastWalkTime = GameClockMs();
}

void TGameSession::RequestWalk(int32_t x, int32_t y) {
  Tqo_Man* own = OwnMan();
  if (!own) return;
  if (GameClockMs() - LastWalkTime <= kWalkIntervalMs) {
    PendingWalk = true;
    PendingWalkX = x;
    PendingWalkY = y;
    return;
  }
  if (PendingWalk) SendWalk(PendingWalkX, PendingWalkY, x, y);
  else SendWalk(own->X(), own->Y(), x, y);
}

void TGameSession::FlushPendingWalk() {
  Tqo_Man* own = OwnMan();
  if (!PendingWalk || !own || GameClockMs() - LastWalkTime <= kWalkIntervalMs) return;
  SendWalk(own->X(), own->Y(), PendingWalkX, PendingWalkY);
}

namespace {
bool IsServerOrgPlace(int32_t server, int32_t org) { return server >= 1 && server <= 200 && org >= 101 && org <= 240; }
}  // namespace

const std::string& TGameSession::ServerOrgName(int32_t server, int32_t org) const {
  static const std::string none;
  if (!IsServerOrgPlace(server, org)) return none;
  const auto it = ServerOrgNames.find({server, org});
  return it == ServerOrgNames.end() ? none : it->second;
}

void TGameSession::SetServerOrgName(int32_t server, int32_t org, const std::string& name) {
  if (IsServerOrgPlace(server, org)) ServerOrgNames[{server, org}] = name;
}

bool TGameSession::ContainsDirtyWord(const std::string& text) const {
  const int group = ServerGroup(ServerNumber);
  if (group == 3 || group == 4) return false;
  return DirtyWords && DirtyWords->HasDirtyWord(text);
}

void TGameSession::ClearResumeState() {
  const TResumeRecord kept = Resume;
  Resume = TResumeRecord{};
  Resume.InPlace = kept.InPlace;
  Resume.NoCursor = kept.NoCursor;
  Resume.SavedWork = kept.SavedWork;
  Resume.Shortcuts = kept.Shortcuts;
}

// --- Requests with a step of the session's records ------------------------------------

void RequestMoveStep(int32_t x, int32_t y, int32_t direction) {
  if (MsgSender && MsgSender->SendMove(x, y, direction) && Session) Session->ClearPendingWalk();
}

void RequestPetBank(int32_t kind, const std::string& entries, int32_t amount) {
  if (!MsgSender) return;
  // The reply's handler reads back what went out.
  if (Session && kind == Tqo_MsgSender::kPetBankPut) Session->PetBankPutText = entries;
  else if (Session && kind == Tqo_MsgSender::kPetBankTake) Session->PetBankTakeText = entries;
  MsgSender->SendPetBank(kind, entries, amount);
}

void RequestPetErrand(int32_t kind, int32_t player, const std::string& entries) {
  constexpr int32_t kLastKindWithEntries = 5;
  if (MsgSender && MsgSender->SendPetErrand(kind, player, entries) && kind <= kLastKindWithEntries && Session)
    Session->PetErrandText = entries;
}
