// The activity message (opcode 50, sub-codes 12 and above): the connection
// sub-codes that move the client to another game server are handled; the
// event, quiz and cross-server sub-codes take their message and change
// nothing.
// Least version: the event, quiz and cross-server sub-codes change nothing until their features exist.
#include <algorithm>

#include "handlers/MessageRoutines.h"
#include "net/TPayloadReader.h"
#include "net/Tqo_Commute.h"
#include "shell/TForm1.h"
#include "shell/Tqo_StageCtrl.h"

namespace {

constexpr uint8_t kCrossServer = 66;
constexpr uint8_t kMoveToServer = 67;
constexpr uint8_t kTransferAnswered = 69;
constexpr size_t kAddressCapacity = 15;

// Sub-code 67: the ticket for the other server and its address.
struct TServerMove {
  int32_t ticket = 0;
  std::string address;
};

TServerMove DecodeServerMove(const TPayloadReader& p) {
  // long ticket, then text[15]: a length byte and up to 15 characters (as
  // many as the message holds).
  TServerMove move;
  move.ticket = p.Int32(1);
  size_t length = std::min<size_t>(p.Byte(5), kAddressCapacity);
  move.address = p.Rest(6).substr(0, length);
  return move;
}

}  // namespace

void HandleActivityMessage(const std::string& payload) {
  TPayloadReader p(payload);
  switch (p.Byte(0)) {
    case kCrossServer:
      if (Commute) Commute->UseAlternate = true;
      break;
    case kMoveToServer: {
      const TServerMove move = DecodeServerMove(p);
      if (Form1) Form1->TransferKey = move.ticket;
      if (StageCtrl) {
        StageCtrl->ServerHost = move.address;
        StageCtrl->TransferPending = true;
      }
      if (Commute) {
        Commute->SwitchToAlternate = false;
        Commute->ClosePrimarySocket();
      }
      break;
    }
    case kTransferAnswered:
      if (StageCtrl) StageCtrl->TransferPending = false;
      break;
    default:
      break;
  }
}
