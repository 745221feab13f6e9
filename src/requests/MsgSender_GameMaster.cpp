// Requests 0x70-0x87: timed state, bank storage, the game master's commands
// with their jail log, checksums, referrer, the world map, dice, lottery,
// flowers and the roaming monsters.
#include <limits>

#include "core/FileLog.h"
#include "core/TextUtils.h"
#include "core/Timers.h"
#include "net/Tqo_Commute.h"
#include "platform/Files.h"
#include "platform/TcpSocket.h"
#include "requests/TRequestWriter.h"
#include "requests/Tqo_MsgSender.h"

namespace {

constexpr size_t kMaxServerLines = 10001;
constexpr size_t kBetFields = 26;
constexpr int32_t kReferrerValueOffset = 5;

const char kJailLogName[] = "ROV_GM_Prison.txt";
const char kServerListName[] = "SERVER.INI";

void SendHunters(int opcode, std::span<const int32_t> hunters) {
  TRequestWriter w{opcode};
  for (int32_t h : hunters) w.UInt16(h);
  w.Send();
}

}  // namespace

void Tqo_MsgSender::SendTrainingState(int32_t kind) {
  constexpr int32_t kStudyLeft = 2;  // the server learns of it otherwise
  if (kind == kStudyLeft) return;
  TRequestWriter{0x70}.UInt8(kind).Seq().Send();
}

void Tqo_MsgSender::SendBankStoreItem(int32_t item, int32_t count, int32_t kindByte) {
  TRequestWriter{0x71}.UInt16(item).UInt16(count).UInt8(kindByte).Send();
}

// --- Game-master commands -------------------------------------------------------

namespace {

TRequestWriter GmRequest(int32_t player, int32_t command) {
  TRequestWriter w{0x73};
  w.UInt32(player).UInt8(command);
  return w;
}

}  // namespace

bool Tqo_MsgSender::SendGmJail(int32_t player, int32_t command, int32_t days, bool jailLogged) {
  TRequestWriter w = GmRequest(player, command);
  w.UInt8(days);
  if (w.Send() && jailLogged) WriteJailLog(player, days);
  return w.Ok();
}

bool Tqo_MsgSender::SendGmGiveItem(int32_t player, int32_t command, int32_t item, int32_t count) {
  TRequestWriter w = GmRequest(player, command);
  w.UInt16(item).UInt8(count).Send();
  return w.Ok();
}

bool Tqo_MsgSender::SendGmCommand(int32_t player, int32_t command, const std::string& rememberedText) {
  return SendGmTextCommand(player, command, rememberedText);
}

bool Tqo_MsgSender::SendGmTextCommand(int32_t player, int32_t command, const std::string& text) {
  TRequestWriter w = GmRequest(player, command);
  w.Text(text).Send();
  return w.Ok();
}

bool Tqo_MsgSender::SendGmItemCommand(int32_t player, int32_t command, int32_t number) {
  TRequestWriter w = GmRequest(player, command);
  w.UInt16(number).Fixed({0x01}).Send();
  return w.Ok();
}

// --- Jail log -------------------------------------------------------------------

bool Tqo_MsgSender::LoadServerList() {
  ServerList.clear();
  ServerListCount = 0;
  std::string text;
  std::string path = platform::ResolvePath(platform::JoinPath(platform::ExecutableFolder(), kServerListName));
  if (!platform::ReadWholeFile(path, text)) {
    WriteErrorLog(std::string("cannot read ") + kServerListName);
    return false;
  }
  ServerList = SplitTextLines(text);
  if (ServerList.size() > kMaxServerLines) {
    ServerList.clear();
    WriteErrorLog(std::string(kServerListName) + " holds more than 10001 lines");
    return false;
  }
  ServerListCount = static_cast<int32_t>(ServerList.size());
  return true;
}

// The first server-list line holding the address names the server: the
// text before the address, without the separator just before it.
std::string Tqo_MsgSender::ServerNameOf(const std::string& address) const {
  if (address.empty()) return {};
  for (const std::string& line : ServerList) {
    size_t at = line.find(address);
    if (at == std::string::npos) continue;
    return at == 0 ? std::string() : line.substr(0, at - 1);
  }
  return {};
}

void Tqo_MsgSender::WriteJailLog(int32_t player, int32_t days) {
  std::string path = platform::ResolvePath(platform::JoinPath(platform::ExecutableFolder(), kJailLogName));
  std::string log;
  if (!platform::FileExists(path)) platform::WriteFileAtomic(path, log);
  else platform::ReadWholeFile(path, log);
  std::string time = DateTimeToLocalText(NowDateTime());
  if (!LoadServerList()) return;
  std::string address = Commute && Commute->PrimarySocket ? Commute->PrimarySocket->Address() : std::string();
  log += ServerNameOf(address) + "   ID:" + std::to_string(player) + "    被关时间:" + time + "    天数: " +
         std::to_string(days) + "天\r\n";
  if (!platform::WriteFileAtomic(path, log)) WriteErrorLog(std::string("cannot write ") + kJailLogName);
}

// --- Other requests ---------------------------------------------------------------

void Tqo_MsgSender::SendDataChecksum(int32_t mode, const std::string& checksums) {
  TRequestWriter{0x74}.UInt8(mode).Text(checksums).Send();
}

void Tqo_MsgSender::SendRecommendMentor(int32_t player) { TRequestWriter{0x75}.UInt32(player).Send(); }
void Tqo_MsgSender::SendCommandSwitch(int32_t value) { TRequestWriter{0x76}.UInt8(value).Send(); }

void Tqo_MsgSender::SendReferrer(int32_t referrer, int32_t value) {
  TRequestWriter w{0x79};
  w.UInt32(referrer);
  if (value > std::numeric_limits<int32_t>::max() - kReferrerValueOffset) w.Refuse("referrer value overflow");
  else w.UInt32(value + kReferrerValueOffset);
  w.Send();
}

void Tqo_MsgSender::SendRecreation(int32_t kind) { TRequestWriter{0x7D}.UInt8(kind).Send(); }

void Tqo_MsgSender::SendDiceStakes(std::span<const int32_t> stakes) {
  TRequestWriter w{0x7E};
  if (stakes.size() > kBetFields) w.Refuse("more than 26 bet fields");
  for (size_t field = 0; field < stakes.size(); ++field)
    if (stakes[field] != 0) w.UInt8(static_cast<int64_t>(field)).UInt16(stakes[field]);
  w.Send();
}

void Tqo_MsgSender::SendGiveFlower(int32_t player, int32_t item) {
  TRequestWriter{0x80}.UInt16(item).Fixed({0x00, 0x00, 0xC8}).UInt32(player).Send();
}

void Tqo_MsgSender::SendHunterContact(std::span<const int32_t> hunters) { SendHunters(0x82, hunters); }
void Tqo_MsgSender::SendHunterRelease(std::span<const int32_t> hunters) { SendHunters(0x83, hunters); }

void Tqo_MsgSender::SendLotteryNumbers(int32_t first, int32_t second, int32_t third) {
  TRequestWriter{0x84}.UInt8(first).UInt8(second).UInt8(third).Send();
}

void Tqo_MsgSender::SendTeamDiceValue(int32_t step, int32_t amount) {
  TRequestWriter{0x87}.UInt8(step).UInt32(amount).Send();
}

void Tqo_MsgSender::SendTeamDiceStep(int32_t step) { TRequestWriter{0x87}.UInt8(step).Send(); }
