#pragma once
// The client's one connection to the game server. Any subsystem hands a
// finished request (first byte the opcode) to Send, which only queues it;
// once per tick the stage controller calls FlushSendQueues and FlushPending,
// which frame, scramble, pace and write. Bytes read from the socket become
// (opcode, payload) pairs in ReceivedOpcodes / ReceivedPayloads, which the
// tick drains. Socket events arrive on the main thread through
// platform::PollSockets.
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "net/ReceivedQueues.h"

namespace platform {
class TcpSocket;
}

// Socket error kinds as the error handlers receive them.
enum TErrorEvent : int {
  eeGeneral = 0,
  eeSend = 1,
  eeReceive = 2,
  eeConnect = 3,
  eeDisconnect = 4,
  eeAccept = 5,
  eeLookup = 6,
};

using TSocketNotifyEvent = std::function<void()>;
using TSocketErrorEvent = std::function<void(int errorKind, int errorCode)>;

class Tqo_Commute {
 public:
  // Server frame markers (plain, after descrambling).
  static constexpr uint8_t kShortServerMarker[2] = {0x8E, 0x63};
  static constexpr uint8_t kLongServerMarker[2] = {0xFB, 0x93};
  // The largest frame a packet can carry (its length prefix is 16 bits).
  static constexpr size_t kMaxPacketBody = 65535;
  // The frame buffer never holds more: after the handshake it holds at most
  // one incomplete frame and the packet that did not complete it; during the
  // handshake, where one frame is taken per packet, what arrives beyond it
  // is dropped with a log line.
  static constexpr size_t kMaxFrameBuffer = 2 * 65536 - 1;

  Tqo_Commute();
  ~Tqo_Commute();
  Tqo_Commute(const Tqo_Commute&) = delete;
  Tqo_Commute& operator=(const Tqo_Commute&) = delete;

  // --- Connection -------------------------------------------------------
  // Opens the active game socket (non-blocking; the connect or error event
  // follows). A new connection is a new byte stream: bytes received or
  // framed for an earlier one are dropped and the handshake starts again.
  void Connect(const std::string& address, int port);
  // Writes what is queued and pending when connected, then closes the active
  // socket; the disconnect event follows when it was connected.
  void Disconnect();
  // Closes the primary game socket at once, without writing what is queued
  // (a server transfer); the disconnect event follows when it was connected.
  void ClosePrimarySocket() { CloseSocket(0); }
  // Replace the handlers of the active game socket.
  void SetOnConnect(TSocketNotifyEvent handler);
  void SetOnDisconnect(TSocketNotifyEvent handler);
  void SetOnError(TSocketErrorEvent handler);
  // Remote IP address of the active socket; empty when not Connected.
  std::string GetRemoteAddress() const;
  platform::TcpSocket& ActiveSocket() const;
  // The reset before the transfer reconnect: stream buffers and pending
  // bytes empty, not connected, handshake pending, no transfer answer yet.
  void ResetSession();

  // Default event handlers installed on both game sockets.
  void OnGameConnect() { Connected = true; }
  void OnGameDisconnect() { Connected = false; }
  void OnGameSocketError(int /*errorKind*/, int /*errorCode*/) {}

  // --- Sending ------------------------------------------------------------
  // Queues a request (priority for opcodes 2, 3 and 4); returns its length.
  // An empty request is refused with a log line and returns 0.
  int Send(const std::string& message);
  // Once per tick with the tick's game clock: at most one priority request,
  // then one paced normal request, or the whole normal queue during a battle
  // or aboard a ship. Nothing is framed while not Connected.
  void FlushSendQueues(uint32_t gameClock);
  // Once per tick after FlushSendQueues: retries the pending bytes.
  void FlushPending();
  // Frames every queued request and writes all pending bytes before a close,
  // waiting briefly while the socket would block.
  void FlushBeforeClose();
  // Milliseconds a normal request adds to the pacing budget.
  uint32_t PaceCost(const std::string& request) const;

  // --- Frames -------------------------------------------------------------
  // Maps the opcode byte and puts the marker and total length in front.
  // False (request unusable) when the frame would exceed 65535 bytes or the
  // marker position is out of range.
  static bool AddFrameHeader(std::string& request);
  // The marker at (MarkerRow, MarkerColumn): form 1 short, 2 long.
  static std::string GetFrameMarker(int form);
  // Scrambles the frame and puts its uint16 length in front; false when it
  // is longer than kMaxPacketBody.
  static bool ScrambleAndPrefix(std::string& frame);
  static void Descramble(std::string& bytes);
  static void XorChainEncode(uint8_t* x, size_t n);
  // In place; the vector paths of net/XorChain.h.
  static void XorChainDecode(uint8_t* x, size_t n);
  // Replaces the two mask bytes (offsets 4 and 5) of a handshake long frame
  // by the opcode they stand for; the frame shrinks by one byte.
  static void UnmaskLongOpcode(std::string& frame);
  // Runs DeriveSessionValues on a new 4-byte seed.
  static void SetSessionSeed(const uint8_t seed[4]);

  // --- Receiving ------------------------------------------------------------
  // The read path: takes every complete packet of the bytes, completing the
  // one the raw buffer holds first; what is left of an incomplete packet
  // waits in the raw buffer. A packet's frame is descrambled straight into
  // the payload list, so a message costs no allocation of its own.
  void ReceiveData(const char* data, size_t size);
  // Takes the frame at the head of a buffer of descrambled bytes: the buffer
  // is either left as it is (frame incomplete) or emptied.
  void ParseFrames(std::string& buffer);
  // Takes the oldest received message (the payload is copied into the
  // caller's string, which keeps its memory); false when there is none.
  bool TakeReceived(uint8_t& opcode, std::string& payload) {
    if (ReceivedOpcodes.empty() || ReceivedPayloads.empty()) return false;
    opcode = ReceivedOpcodes.front();
    payload.assign(ReceivedPayloads.front());
    ReceivedOpcodes.pop_front();
    ReceivedPayloads.pop_front();
    return true;
  }

  // --- State ----------------------------------------------------------------
  std::unique_ptr<platform::TcpSocket> PrimarySocket;
  std::unique_ptr<platform::TcpSocket> AlternateSocket;

  // The chat modes the contest and the WCG messages switch on; a new or
  // reset connection has both off.
  uint8_t ContestMode = 0;
  uint8_t WcgMode = 0;
  bool UseAlternate = false;
  bool SwitchToAlternate = false;
  bool AlternateAnswered = false;
  bool Connected = false;
  bool HandshakePending = true;

  // Received bytes not yet forming a whole packet (below 65537 bytes
  // between read events), and descrambled bytes of an incomplete frame
  // (at most kMaxFrameBuffer; during the handshake the frames not yet taken,
  // after those already taken).
  std::string RawReceiveBuffer;
  std::string FrameBuffer;
  TReceivedOpcodes ReceivedOpcodes;
  TReceivedPayloads ReceivedPayloads;

  std::deque<std::string> PriorityQueue;
  std::deque<std::string> NormalQueue;
  std::string PendingBytes;

  uint32_t PaceBudget = 0;
  uint32_t LastPacedSend = 0;
  const int32_t PaceCostLow = 180;
  const int32_t PaceCostHigh = 60;

  // While either answers true the whole normal queue leaves at once: a
  // battle is in progress, the own character is aboard a ship. Set by the
  // battle and world subsystems; unset means false.
  std::function<bool()> BattleInProgress;
  std::function<bool()> AboardShip;

 private:
  class Listener;
  struct SocketEvents {
    TSocketNotifyEvent onConnect;
    TSocketNotifyEvent onDisconnect;
    TSocketErrorEvent onError;
    bool open = false;  // the connect event came and no close since
  };

  int ActiveIndex() const { return UseAlternate ? 1 : 0; }
  int IndexOf(const platform::TcpSocket& socket) const;
  void HandleConnect(platform::TcpSocket& socket);
  void HandleDisconnect(platform::TcpSocket& socket);
  void HandleError(platform::TcpSocket& socket, int code);
  void ReadFrom(platform::TcpSocket& socket);
  // Closes the socket; fires the disconnect event when it had connected.
  void CloseSocket(int index);

  bool FrameRequest(std::string request);
  // Sends on the active socket: the count taken, or -1 when it took nothing
  // (would block, not connected, or failed; a failure fires the error
  // event and closes the connection).
  int WriteActive(const std::string& bytes);
  // The write step of FlushSendQueues; false ends the flush.
  bool WriteStep();
  bool Unpaced() const;

  void Packet(const uint8_t* body, size_t size);
  bool TakeWholeFrame(const uint8_t* body, size_t size);
  void TakePacket(const uint8_t* body, size_t size);
  void HandshakePacket(const uint8_t* body, size_t size);
  // Appends descrambled bytes to the handshake's frame buffer within its
  // bound.
  void AppendHandshakeBytes(const uint8_t* bytes, size_t size);
  // Empties the frame buffer.
  void ClearFrameBuffer();
  // Parses the frame at the head of `b`; true when the bytes must be kept
  // (incomplete frame), false when they have been used up or dropped.
  bool ParseHead(const uint8_t* b, size_t size);
  void Deliver(uint8_t opcode, const uint8_t* payload, size_t size);

  std::unique_ptr<Listener> listener_;
  SocketEvents events_[2];
  // During the handshake: FrameBuffer's bytes before this have been taken.
  size_t frameHead_ = 0;
  // A handshake packet descrambled.
  std::vector<uint8_t> scratch_;
  // The descrambler of the path in use, taken at each read (net/XorChain.h).
  void (*decode_)(uint8_t* out, const uint8_t* in, size_t n, uint8_t key1, uint8_t key2) = nullptr;
  // While a frame is parsed where the payload list reserved room for it:
  // that room (Deliver then keeps the payload where it lies).
  const uint8_t* room_ = nullptr;
};

// The program's connection; created and freed by the stage controller.
extern Tqo_Commute* Commute;
