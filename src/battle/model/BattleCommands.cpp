#include "battle/model/BattleCommands.h"

#include <stdexcept>

#include "battle/model/ActionCommand.h"
#include "battle/model/ActionTargetCommand.h"
#include "battle/model/BattleAreaCommand.h"
#include "battle/model/BattleObjectCommands.h"
#include "battle/model/EscapeCommands.h"
#include "battle/model/FormationCommands.h"
#include "battle/model/StructureDamageCommand.h"
#include "battle/model/BattleEndReports.h"
#include "battle/model/BattleFieldCodecs.h"
#include "battle/model/BattleSceneReports.h"
#include "battle/model/CampCommand.h"
#include "battle/model/CompanionNudgeCommand.h"
#include "battle/model/PlacementItemCommands.h"
#include "battle/model/StandingCommand.h"
#include "battle/model/MovementCommands.h"
#include "battle/model/TVH_Fight.h"
#include "core/FileLog.h"
#include "net/RequestChecks.h"
#include "net/Tqo_Commute.h"
#include "platform/Clock.h"
#include "requests/Tqo_MsgSender.h"
#include "session/TGameSession.h"
#include "world/GameRules.h"

TBattleCommandCounts BattleCommandCounts;

namespace battle_commands {

constexpr int32_t kHighestCell = 250;

TBattleCommandTable MakeTable() {
  TBattleCommandTable table;
  // One line per command unit.
  RegisterBattleAreaCommand(table);
  RegisterBattleEndReports(table);
  RegisterBattleSceneReports(table);
  RegisterCampCommand(table);
  RegisterPlacementItemCommands(table);
  RegisterMovementCommands(table);
  RegisterCompanionNudgeCommand(table);
  RegisterActionCommand(table);
  RegisterActionTargetCommand(table);
  RegisterStandingCommand(table);
  RegisterEscapeCommands(table);
  RegisterStructureDamageCommand(table);
  RegisterFormationCommands(table);
  RegisterBattleObjectCommands(table);
  return table;
}

void Log(uint8_t opcode, const std::string& what) {
  WriteErrorLog("battle command " + std::to_string(opcode) + ": " + what);
}

}  // namespace battle_commands

// --- The build ----------------------------------------------------------------

TBattleCommandBuild::TBattleCommandBuild(TVH_Fight& fight, uint8_t opcode, uint8_t subCode, int32_t value)
    : Fight(fight), Opcode(opcode), SubCode(subCode), Value(value) {}

void TBattleCommandBuild::StartCommand() {
  route_ = TBattleCommandRoute::Opcode;
  bytes_.clear();
}

void TBattleCommandBuild::StartRaw(uint8_t head, uint8_t headSub) {
  route_ = TBattleCommandRoute::Raw;
  bytes_ = std::string{static_cast<char>(head), static_cast<char>(headSub)};
}

void TBattleCommandBuild::Put(const std::string& bytes) {
  if (Refused()) return;
  if (route_ == TBattleCommandRoute::Nothing) return Refuse("a field before the command was started");
  bytes_ += bytes;
}

void TBattleCommandBuild::Byte(int64_t value, const char* field) {
  if (value < 0 || value > 0xFF) return Refuse(std::string(field) + " " + std::to_string(value) + " does not fit a byte");
  Put(std::string(1, static_cast<char>(value)));
}

void TBattleCommandBuild::Int16(int64_t value, const char* field) {
  if (value < 0 || value > 0xFFFF)
    return Refuse(std::string(field) + " " + std::to_string(value) + " does not fit 16 bits");
  Put(Int16ToBytes(static_cast<uint16_t>(value)));
}

void TBattleCommandBuild::Int32(int64_t value, const char* field) {
  if (value < INT32_MIN || value > INT32_MAX)
    return Refuse(std::string(field) + " " + std::to_string(value) + " does not fit 32 bits");
  Put(Int32ToBytes(static_cast<int32_t>(value)));
}

void TBattleCommandBuild::FighterId(int32_t id) { Int32(id, "fighter id"); }

void TBattleCommandBuild::Cell(int32_t row, int32_t col) {
  if (row < 0 || row > battle_commands::kHighestCell || col < 0 || col > battle_commands::kHighestCell)
    return Refuse("cell " + std::to_string(row) + "," + std::to_string(col) + " lies off the grid");
  Put(std::string{static_cast<char>(row), static_cast<char>(col)});
}

void TBattleCommandBuild::Check() {
  if (Refused()) return;
  std::string head = route_ == TBattleCommandRoute::Opcode ? std::string(1, static_cast<char>(Opcode)) + bytes_ : bytes_;
  const int32_t ownId = Session ? Session->OwnId : 0;
  Put(std::string(1, static_cast<char>(BattleCommandCheck(head, ownId, Fight.battleSeed))));
}

void TBattleCommandBuild::Stamp() {
  if (Refused()) return;
  const std::optional<int32_t> stamp = MsgSender ? MsgSender->NextSequenceNumber() : std::nullopt;
  if (!stamp) return Refuse("no stamp from the sequence counter");
  Int32(*stamp, "stamp");
}

void TBattleCommandBuild::Tick() {
  Put(Int32ToBytes(static_cast<int32_t>(static_cast<uint32_t>(platform::clock().MonotonicMs()))));
}

Human* TBattleCommandBuild::ActingFighter() {
  if (Refused()) return nullptr;
  if (SubCode == 0) return &Fight.sideA[0];
  if (SubCode != 1) return nullptr;
  if (Value < 0 || Value >= TVH_Fight::kSideSlots) {
    Refuse("side-B slot " + std::to_string(Value) + " lies outside 0..249");
    return nullptr;
  }
  return &Fight.sideB[static_cast<size_t>(Value)];
}

void TBattleCommandBuild::Refuse(const std::string& why) {
  if (fault_.empty()) fault_ = why.empty() ? std::string("refused") : why;
}

// --- The table ----------------------------------------------------------------

void TBattleCommandTable::Add(uint8_t opcode, TBattleCommandBuilder builder, const char* name) {
  if (opcode < kFirstOpcode || opcode > kLastOpcode || IsSilentBattleCommand(opcode) || !builder)
    throw std::logic_error("battle command " + std::to_string(opcode) + " cannot take a builder");
  TEntry& e = entries_[opcode - kFirstOpcode];
  if (e.builder) throw std::logic_error("battle command " + std::to_string(opcode) + " already has a builder");
  e = TEntry{builder, name ? name : ""};
}

TBattleCommandBuilder TBattleCommandTable::BuilderOf(uint8_t opcode) const {
  if (opcode < kFirstOpcode || opcode > kLastOpcode) return nullptr;
  return entries_[opcode - kFirstOpcode].builder;
}

const char* TBattleCommandTable::NameOf(uint8_t opcode) const {
  if (opcode < kFirstOpcode || opcode > kLastOpcode) return "";
  return entries_[opcode - kFirstOpcode].name;
}

const TBattleCommandTable& BattleCommandTable() {
  static const TBattleCommandTable table = battle_commands::MakeTable();
  return table;
}

bool IsSilentBattleCommand(uint8_t opcode) {
  switch (opcode) {
    case 213: case 221: case 224: case 225: case 239: case 240: case 244: case 247: case 248:
      return true;
    default:
      return false;
  }
}

// --- Sending ------------------------------------------------------------------

bool SpendSendToken(Human& local) {
  const bool paced = IsRoleBattleFlagSet();
  if (paced && local.gaugeInterval == 1) local.gaugeInterval = local.savedGaugeInterval;
  const bool mayGo = !paced || local.sendToken != 0;
  local.sendToken = 0;
  return mayGo;
}

namespace battle_commands {
std::vector<TAskedBattleCommand>& Asked() {
  static std::vector<TAskedBattleCommand> asked;
  return asked;
}
}  // namespace battle_commands

const std::vector<TAskedBattleCommand>& AskedBattleCommands() { return battle_commands::Asked(); }
void ClearAskedBattleCommands() { battle_commands::Asked().clear(); }

void SendBattleCommand(uint8_t opcode, uint8_t subCode, int32_t value) {
  TVH_Fight* fight = VH_Fight;
  if (!fight || opcode < TBattleCommandTable::kFirstOpcode || opcode > TBattleCommandTable::kLastOpcode) return;
  std::vector<TAskedBattleCommand>& asked = battle_commands::Asked();
  if (asked.size() >= kAskedBattleCommands) asked.erase(asked.begin());
  asked.push_back({opcode, subCode, value});
  if (IsSilentBattleCommand(opcode)) {
    ++BattleCommandCounts.Silent;
    return;
  }
  const TBattleCommandBuilder builder = BattleCommandTable().BuilderOf(opcode);
  if (!builder) {
    ++BattleCommandCounts.Unbuilt;
    battle_commands::Log(opcode, "has no builder yet; nothing queued");
    return;
  }
  TBattleCommandBuild build(*fight, opcode, subCode, value);
  builder(build);
  if (build.Refused()) {
    ++BattleCommandCounts.Refused;
    battle_commands::Log(opcode, "refused (" + build.Fault() + "); nothing queued");
    return;
  }
  if (build.Route() == TBattleCommandRoute::Nothing) {
    ++BattleCommandCounts.Suppressed;
    return;
  }
  if (build.TokenPaced() && !SpendSendToken(fight->sideA[0])) {
    ++BattleCommandCounts.Withheld;
    return;
  }
  if (build.Route() == TBattleCommandRoute::Opcode) {
    if (!MsgSender) return battle_commands::Log(opcode, "no message sender; nothing queued");
    MsgSender->SendOpcodeText(opcode, build.Bytes());
  } else {
    if (!Commute) return battle_commands::Log(opcode, "no connection; nothing queued");
    Commute->Send(build.Bytes());
  }
  ++BattleCommandCounts.Queued;
}
