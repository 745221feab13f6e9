#pragma once
// The one way out for battle commands: SendBattleCommand(opcode, sub-code,
// value) for the opcodes 210..249. Each opcode that produces a command has
// one builder in the table, which the unit of that command registers (one
// line in BattleCommandTable's list); until an opcode's unit registers, the
// opcode queues nothing and counts under `Unbuilt`. The nine silent opcodes
// (213, 221, 224, 225, 239, 240, 244, 247, 248) never produce a command.
//
// A builder fills a TBattleCommandBuild: it starts the command under its
// opcode (sent through Tqo_MsgSender::SendOpcodeText) or as a raw form with
// a two-byte head (209, 155 or 49; handed to Tqo_Commute::Send), writes the
// fields through the build's field writers (fighter id, cell row then
// column, check byte, stamp, tick, plain bytes and 16/32-bit values), and
// marks the local player's token-paced commands (211, 215, 222, 249). A
// value that does not fit its field, a side-B slot of 250 or more or a
// stamp the sequence counter cannot give refuses the command: it is logged
// and nothing is queued; no error reaches the caller.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

class TVH_Fight;
struct Human;

enum class TBattleCommandRoute : uint8_t { Nothing, Opcode, Raw };

class TBattleCommandBuild {
 public:
  TBattleCommandBuild(TVH_Fight& fight, uint8_t opcode, uint8_t subCode, int32_t value);

  TVH_Fight& Fight;
  const uint8_t Opcode;
  const uint8_t SubCode;
  const int32_t Value;

  // The command under its opcode; or a raw form with its two-byte head.
  void StartCommand();
  void StartRaw(uint8_t head, uint8_t headSub);
  // The local player's command that the send token paces.
  void MarkTokenPaced() { tokenPaced_ = true; }

  // --- Field writers (each refuses the command when the value does not fit) ---
  void Byte(int64_t value, const char* field);
  void Int16(int64_t value, const char* field);  // 0..65535
  void Int32(int64_t value, const char* field);  // the signed 32-bit range
  void FighterId(int32_t id);
  void Cell(int32_t row, int32_t col);  // row first, each 0..250
  // The check byte over every byte written so far (the opcode in front).
  void Check();
  // Tqo_MsgSender's next sequence number.
  void Stamp();
  // The platform's millisecond tick.
  void Tick();

  // The fighter a command acts for: sub-code 0 the local fighter (side A,
  // slot 0), sub-code 1 the side-B fighter in slot `Value` (250 or more
  // refuses); nullptr for a refused build or another sub-code.
  Human* ActingFighter();
  void Refuse(const std::string& why);

  bool Refused() const { return !fault_.empty(); }
  const std::string& Fault() const { return fault_; }
  TBattleCommandRoute Route() const { return route_; }
  // The fields after the opcode, or the whole raw message.
  const std::string& Bytes() const { return bytes_; }
  bool TokenPaced() const { return tokenPaced_; }

 private:
  void Put(const std::string& bytes);
  TBattleCommandRoute route_ = TBattleCommandRoute::Nothing;
  std::string bytes_;
  std::string fault_;
  bool tokenPaced_ = false;
};

using TBattleCommandBuilder = void (*)(TBattleCommandBuild& build);

// Every command the client sends has its builder; the opcodes it never
// sends (220, 233, 234, 235) have none and count as Unbuilt.

class TBattleCommandTable {
 public:
  static constexpr uint8_t kFirstOpcode = 210;
  static constexpr uint8_t kLastOpcode = 249;
  // Refuses with std::logic_error an opcode outside 210..249, a silent one
  // or one that already has a builder.
  void Add(uint8_t opcode, TBattleCommandBuilder builder, const char* name);
  // nullptr: no builder.
  TBattleCommandBuilder BuilderOf(uint8_t opcode) const;
  const char* NameOf(uint8_t opcode) const;

 private:
  struct TEntry {
    TBattleCommandBuilder builder = nullptr;
    const char* name = "";
  };
  std::array<TEntry, kLastOpcode - kFirstOpcode + 1> entries_{};
};

// The table, built on first use from the command units' registrations.
const TBattleCommandTable& BattleCommandTable();

// What SendBattleCommand did with each call (tests read them; nothing
// resets them but the caller).
struct TBattleCommandCounts {
  int32_t Queued = 0;      // a command went to the queue
  int32_t Silent = 0;      // a silent opcode
  int32_t Unbuilt = 0;     // no builder registered (logged)
  int32_t Suppressed = 0;  // the builder built nothing (its war-kind rules)
  int32_t Refused = 0;     // a bad slot, a field that does not fit (logged)
  int32_t Withheld = 0;    // built, but the send token was not there
};
extern TBattleCommandCounts BattleCommandCounts;

// The latest commands asked of SendBattleCommand inside a battle, oldest
// first, whatever became of them (an unbuilt command shows here with its
// sub-code and value); at most kAskedBattleCommands are kept.
struct TAskedBattleCommand {
  uint8_t opcode = 0, subCode = 0;
  int32_t value = 0;
  bool operator==(const TAskedBattleCommand&) const = default;
};
constexpr size_t kAskedBattleCommands = 64;
const std::vector<TAskedBattleCommand>& AskedBattleCommands();
void ClearAskedBattleCommands();

bool IsSilentBattleCommand(uint8_t opcode);

// The send token's step for a paced command of the local fighter, once it
// is built: while the role's battle flag is set a gauge interval of 1 (the
// last 198's) comes back from savedGaugeInterval; the command may go when
// the flag is not set or the token is there; the token is spent either way.
bool SpendSendToken(Human& local);

// Builds and queues one battle command. Nothing without a battle model or
// outside 210..249.
void SendBattleCommand(uint8_t opcode, uint8_t subCode, int32_t value);
