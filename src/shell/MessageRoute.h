#pragma once
// Where a received message goes: the handler the receive dispatcher calls
// for it, in the form that handler takes, and the stages in which it may
// run. The table of routes is shell/MessageTable.h.
#include <cstdint>
#include <string>

class Tqo_StageCtrl;

// The stages in which a message reaches its handler.
enum class TMessageScope : uint8_t {
  Session,  // login to in game: the session's own messages
  World,    // in game only: the messages that change the world
};

// The handler forms. Nearly every handler takes the payload alone; the
// session's handlers are methods of the stage controller; the scene-ready
// message has no payload; the battle protocol's entry serves a range of
// opcodes and takes the opcode too.
using TMessageRoutine = void (*)(const std::string& payload);
using TStageHandler = void (Tqo_StageCtrl::*)(const std::string& payload);
using TStageSignal = void (Tqo_StageCtrl::*)();
using TOpcodeRoutine = void (*)(uint8_t opcode, const std::string& payload);

struct TMessageRoute {
  enum class Kind : uint8_t {
    None,        // no handler: the message is dropped
    Method,      // `method`, with the payload
    Routine,     // `routine`, with the payload
    SceneReady,  // `signal`, with nothing
    Battle,      // `opcodeRoutine`, with the opcode and the payload
  };
  Kind kind = Kind::None;
  TMessageScope scope = TMessageScope::World;
  TStageHandler method = nullptr;
  TMessageRoutine routine = nullptr;
  TStageSignal signal = nullptr;
  TOpcodeRoutine opcodeRoutine = nullptr;
  const char* name = "";  // the handler's name, for tests and logs
};
