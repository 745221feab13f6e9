#include "net/Tqo_Commute.h"

#include <algorithm>

#include "core/FileLog.h"
#include "core/NetCommon.h"
#include "net/WireTables.h"
#include "net/XorChain.h"
#include "platform/TcpSocket.h"

Tqo_Commute* Commute = nullptr;

namespace {

// Texts of the receive errors. They reach only the error log: the player
// sees nothing and the connection stays open.
const char kHandshakeErrorText[] = "message receive error !";
const char kDataErrorText[] = "网路资料接收错误！！";

constexpr uint8_t kSeedOpcode = 0x99;
constexpr uint8_t kSeedSubcode = 4;
constexpr uint8_t kLoginResultOpcode = 1;
constexpr uint8_t kDisconnectReasonOpcode = 5;
// During the handshake a frame of exactly this length is read by the
// ordinary rules and does not end the handshake (the refused login is one).
constexpr size_t kPlainHandshakeFrameLength = 6;

// Pacing: the bucket holds 1000 ms.
constexpr uint64_t kPaceWindowMs = 1000;

// Before a close, a socket that would block is waited for; these bound the
// wait so a dead peer cannot hang the shut-down.
constexpr int kCloseWaitMs = 200;
constexpr int kCloseWaitRounds = 25;

bool StartsWith(const uint8_t* b, size_t size, const uint8_t (&marker)[2]) {
  return size >= 2 && b[0] == marker[0] && b[1] == marker[1];
}

// The first `size` bytes (one or more) agree with the marker's.
bool BeginsMarker(const uint8_t* b, size_t size, const uint8_t (&marker)[2]) {
  return b[0] == marker[0] && (size < 2 || b[1] == marker[1]);
}

// The bytes (fewer than two allowed) can begin a server frame.
bool IsMarkerPrefix(const uint8_t* b, size_t size) {
  return size == 0 || BeginsMarker(b, size, Tqo_Commute::kShortServerMarker) ||
         BeginsMarker(b, size, Tqo_Commute::kLongServerMarker);
}

void LogDropped(const char* text, size_t count) {
  WriteErrorLog(std::string(text) + " (" + std::to_string(count) + " bytes dropped)");
}

}  // namespace

class Tqo_Commute::Listener : public platform::SocketListener {
 public:
  explicit Listener(Tqo_Commute& owner) : owner_(owner) {}
  void OnSocketConnect(platform::TcpSocket& s) override { owner_.HandleConnect(s); }
  void OnSocketRead(platform::TcpSocket& s) override { owner_.ReadFrom(s); }
  void OnSocketError(platform::TcpSocket& s, int code) override { owner_.HandleError(s, code); }
  void OnSocketDisconnect(platform::TcpSocket& s) override { owner_.HandleDisconnect(s); }

 private:
  Tqo_Commute& owner_;
};

Tqo_Commute::Tqo_Commute() : listener_(std::make_unique<Listener>(*this)) {
  PrimarySocket = std::make_unique<platform::TcpSocket>(listener_.get());
  AlternateSocket = std::make_unique<platform::TcpSocket>(listener_.get());
  for (SocketEvents& e : events_) {
    e.onConnect = [this] { OnGameConnect(); };
    e.onDisconnect = [this] { OnGameDisconnect(); };
    e.onError = [this](int kind, int code) { OnGameSocketError(kind, code); };
  }
}

Tqo_Commute::~Tqo_Commute() {
  // Closing here fires no events: the handlers may belong to objects that
  // are already gone.
  PrimarySocket->Close();
  AlternateSocket->Close();
}

// --- Connection -------------------------------------------------------------

platform::TcpSocket& Tqo_Commute::ActiveSocket() const { return UseAlternate ? *AlternateSocket : *PrimarySocket; }

int Tqo_Commute::IndexOf(const platform::TcpSocket& socket) const {
  return &socket == AlternateSocket.get() ? 1 : 0;
}

void Tqo_Commute::Connect(const std::string& address, int port) {
  RawReceiveBuffer.clear();
  ClearFrameBuffer();
  PendingBytes.clear();
  HandshakePending = true;
  events_[ActiveIndex()].open = false;
  if (!ActiveSocket().Open(address, port))
    WriteErrorLog("cannot connect to the game server " + address + ":" + std::to_string(port));
}

void Tqo_Commute::Disconnect() {
  if (Connected) FlushBeforeClose();
  CloseSocket(ActiveIndex());
}

void Tqo_Commute::CloseSocket(int index) {
  platform::TcpSocket& socket = index ? *AlternateSocket : *PrimarySocket;
  bool wasOpen = events_[index].open && socket.Connected();
  socket.Close();
  events_[index].open = false;
  if (!wasOpen) return;
  TSocketNotifyEvent handler = events_[index].onDisconnect;
  if (handler) handler();
}

void Tqo_Commute::SetOnConnect(TSocketNotifyEvent handler) { events_[ActiveIndex()].onConnect = std::move(handler); }
void Tqo_Commute::SetOnDisconnect(TSocketNotifyEvent handler) {
  events_[ActiveIndex()].onDisconnect = std::move(handler);
}
void Tqo_Commute::SetOnError(TSocketErrorEvent handler) { events_[ActiveIndex()].onError = std::move(handler); }

std::string Tqo_Commute::GetRemoteAddress() const { return Connected ? ActiveSocket().Address() : std::string(); }

void Tqo_Commute::ResetSession() {
  RawReceiveBuffer.clear();
  ClearFrameBuffer();
  PendingBytes.clear();
  Connected = false;
  HandshakePending = true;
  AlternateAnswered = false;
  ContestMode = 0;
  WcgMode = 0;
}

void Tqo_Commute::HandleConnect(platform::TcpSocket& socket) {
  int i = IndexOf(socket);
  events_[i].open = true;
  TSocketNotifyEvent handler = events_[i].onConnect;
  if (handler) handler();
}

void Tqo_Commute::HandleDisconnect(platform::TcpSocket& socket) {
  int i = IndexOf(socket);
  events_[i].open = false;
  TSocketNotifyEvent handler = events_[i].onDisconnect;
  if (handler) handler();
}

void Tqo_Commute::HandleError(platform::TcpSocket& socket, int code) {
  // The platform has closed the socket. A failed connect is a connect
  // error; on an open connection the error ends it, so the disconnect
  // event follows as it would after any other loss of the connection.
  int i = IndexOf(socket);
  bool wasOpen = events_[i].open;
  events_[i].open = false;
  TSocketErrorEvent onError = events_[i].onError;
  if (onError) onError(wasOpen ? eeReceive : eeConnect, code);
  if (!wasOpen) return;
  TSocketNotifyEvent onDisconnect = events_[i].onDisconnect;
  if (onDisconnect) onDisconnect();
}

void Tqo_Commute::ReadFrom(platform::TcpSocket& socket) {
  std::string bytes = socket.ReceiveAll();
  ReceiveData(bytes.data(), bytes.size());
}

// --- Sending ----------------------------------------------------------------

int Tqo_Commute::Send(const std::string& message) {
  if (message.empty()) {
    WriteErrorLog("an empty request was refused");
    return 0;
  }
  uint8_t opcode = static_cast<uint8_t>(message[0]);
  (opcode >= 2 && opcode <= 4 ? PriorityQueue : NormalQueue).push_back(message);
  return static_cast<int>(message.size());
}

uint32_t Tqo_Commute::PaceCost(const std::string& request) const {
  uint8_t opcode = request.empty() ? 0 : static_cast<uint8_t>(request[0]);
  if (opcode > 200) return static_cast<uint32_t>(PaceCostHigh);
  switch (opcode) {
    case 7:
    case 26:
    case 36:
    case 46:
    case 47:
    case 114:
      return 0;
    case 21:
      if (request.size() >= 2 && static_cast<uint8_t>(request[1]) == 55) return 0;
      break;
    default:
      break;
  }
  return static_cast<uint32_t>(PaceCostLow);
}

bool Tqo_Commute::Unpaced() const { return (BattleInProgress && BattleInProgress()) || (AboardShip && AboardShip()); }

bool Tqo_Commute::FrameRequest(std::string request) {
  size_t size = request.size();
  if (!AddFrameHeader(request) || !ScrambleAndPrefix(request)) {
    WriteErrorLog("a request of " + std::to_string(size) + " bytes cannot be framed and was dropped");
    return false;
  }
  PendingBytes += request;
  return true;
}

int Tqo_Commute::WriteActive(const std::string& bytes) {
  platform::TcpSocket& socket = ActiveSocket();
  int taken = socket.Send(bytes);
  if (taken > 0) return taken;
  if (taken < 0) {
    int i = ActiveIndex();
    TSocketErrorEvent onError = events_[i].onError;
    if (onError) onError(eeSend, socket.LastError());
    CloseSocket(i);
  }
  return -1;
}

bool Tqo_Commute::WriteStep() {
  if (PendingBytes.empty() || !Connected) return true;
  int taken = WriteActive(PendingBytes);
  if (taken < 0) return false;
  PendingBytes.erase(0, static_cast<size_t>(taken));
  return true;
}

void Tqo_Commute::FlushSendQueues(uint32_t gameClock) {
  // Requests are framed only for a live connection, so that they carry the
  // marker of the session they are written in.
  if (!Connected || !ActiveSocket().Connected()) return;

  if (!PriorityQueue.empty()) {
    std::string request = std::move(PriorityQueue.front());
    PriorityQueue.pop_front();
    if (!FrameRequest(std::move(request)) || !WriteStep()) return;
  }
  if (NormalQueue.empty()) return;

  if (Unpaced()) {
    while (!NormalQueue.empty()) {
      std::string request = std::move(NormalQueue.front());
      NormalQueue.pop_front();
      if (!FrameRequest(std::move(request))) return;
    }
    WriteStep();
    return;
  }

  // A leaky bucket of 1000 ms: the budget drains by one per elapsed
  // millisecond and each request adds its cost.
  uint32_t cost = PaceCost(NormalQueue.front());
  uint32_t elapsed = gameClock - LastPacedSend;
  if (static_cast<uint64_t>(elapsed) + kPaceWindowMs < static_cast<uint64_t>(cost) + PaceBudget) return;
  PaceBudget = PaceBudget >= elapsed ? PaceBudget - elapsed : 0;
  LastPacedSend = gameClock;
  PaceBudget += cost;
  std::string request = std::move(NormalQueue.front());
  NormalQueue.pop_front();
  if (FrameRequest(std::move(request))) WriteStep();
}

void Tqo_Commute::FlushPending() {
  if (PendingBytes.empty()) return;
  int taken = WriteActive(PendingBytes);
  if (taken > 0) PendingBytes.erase(0, static_cast<size_t>(taken));
}

void Tqo_Commute::FlushBeforeClose() {
  platform::TcpSocket& socket = ActiveSocket();
  if (!socket.Connected()) return;
  // What was queued before the close (the quit request, say) goes too.
  while (!PriorityQueue.empty()) {
    FrameRequest(std::move(PriorityQueue.front()));
    PriorityQueue.pop_front();
  }
  while (!NormalQueue.empty()) {
    FrameRequest(std::move(NormalQueue.front()));
    NormalQueue.pop_front();
  }
  int waits = 0;
  while (!PendingBytes.empty()) {
    int taken = socket.Send(PendingBytes);
    if (taken > 0) {
      PendingBytes.erase(0, static_cast<size_t>(taken));
      continue;
    }
    if (taken == 0 && ++waits <= kCloseWaitRounds && socket.WaitWritable(kCloseWaitMs)) continue;
    LogDropped(taken < 0 ? "the connection failed while closing" : "the connection did not take the last requests",
               PendingBytes.size());
    PendingBytes.clear();
  }
}

// --- Frames -----------------------------------------------------------------

bool Tqo_Commute::AddFrameHeader(std::string& request) {
  if (request.empty() || MarkerRow < 0 || MarkerRow >= kMarkerRows || MarkerColumn < 0 ||
      MarkerColumn >= kMarkerColumns)
    return false;
  uint8_t opcode = static_cast<uint8_t>(request[0]);
  if (opcode != 0) request[0] = static_cast<char>(OpcodeMap[opcode]);
  size_t n = request.size();
  const TFrameMarker& shortMarker = ShortMarkers[MarkerRow][MarkerColumn];
  size_t m = shortMarker.length;
  std::string head;
  if (n <= 250 && m + 1 + n <= 255) {
    head = GetFrameMarker(1);
    head.push_back(static_cast<char>(m + 1 + n));
  } else {
    if (m + 2 + n > kMaxPacketBody) return false;
    head = GetFrameMarker(2);
    head += Int16ToBytes(static_cast<uint32_t>(m + 2 + n));
  }
  request.insert(0, head);
  return true;
}

std::string Tqo_Commute::GetFrameMarker(int form) {
  if (MarkerRow < 0 || MarkerRow >= kMarkerRows || MarkerColumn < 0 || MarkerColumn >= kMarkerColumns)
    return std::string();
  const auto& table = form == 2 ? LongMarkers : ShortMarkers;
  return std::string(table[MarkerRow][MarkerColumn].View());
}

bool Tqo_Commute::ScrambleAndPrefix(std::string& frame) {
  if (frame.size() > kMaxPacketBody) return false;
  XorChainEncode(reinterpret_cast<uint8_t*>(frame.data()), frame.size());
  frame.insert(0, Int16ToBytes(static_cast<uint32_t>(frame.size())));
  return true;
}

void Tqo_Commute::Descramble(std::string& bytes) {
  XorChainDecode(reinterpret_cast<uint8_t*>(bytes.data()), bytes.size());
}

// Each byte but the last two is chained to the plain byte two places on;
// the last two take the fixed keys.
void Tqo_Commute::XorChainEncode(uint8_t* x, size_t n) {
  if (n == 0) return;
  if (n == 1) {
    x[0] ^= kFrameKey1;
    return;
  }
  for (size_t i = 0; i + 2 < n; ++i) x[i] ^= x[i + 2];
  x[n - 2] ^= kFrameKey1;
  x[n - 1] ^= kFrameKey2;
}

void Tqo_Commute::XorChainDecode(uint8_t* x, size_t n) { XorChainDecodeTo(x, x, n); }

void Tqo_Commute::UnmaskLongOpcode(std::string& frame) {
  if (frame.size() < 6) return;
  uint16_t v = static_cast<uint16_t>(static_cast<uint8_t>(frame[4]) | static_cast<uint8_t>(frame[5]) << 8);
  frame.replace(4, 2, 1, static_cast<char>(MaskDraw(v)));
}

void Tqo_Commute::SetSessionSeed(const uint8_t seed[4]) { DeriveSessionValues(seed); }

// --- Receiving --------------------------------------------------------------

void Tqo_Commute::ReceiveData(const char* data, size_t size) {
  // Every complete packet is taken now, handshake or not: a packet left
  // behind would wait for the server's next one, which may never come.
  const auto* in = reinterpret_cast<const uint8_t*>(data);
  size_t pos = 0;
  decode_ = ActiveXorChainDecoder();
  // First the packet an earlier read began.
  if (!RawReceiveBuffer.empty()) {
    if (RawReceiveBuffer.size() < 2) {
      const size_t take = std::min<size_t>(2 - RawReceiveBuffer.size(), size);
      RawReceiveBuffer.append(data, take);
      pos += take;
      if (RawReceiveBuffer.size() < 2) return;
    }
    const auto* raw = reinterpret_cast<const uint8_t*>(RawReceiveBuffer.data());
    const size_t whole = 2 + (raw[0] | static_cast<size_t>(raw[1]) << 8);
    const size_t take = std::min(whole - RawReceiveBuffer.size(), size - pos);
    RawReceiveBuffer.append(data + pos, take);
    pos += take;
    if (RawReceiveBuffer.size() < whole) return;
    // The packet's handler may not touch the raw buffer; it is emptied after.
    Packet(reinterpret_cast<const uint8_t*>(RawReceiveBuffer.data()) + 2, whole - 2);
    RawReceiveBuffer.clear();
  }
  // Then whole packets straight from the read.
  while (size - pos >= 2) {
    const size_t n = in[pos] | static_cast<size_t>(in[pos + 1]) << 8;
    if (size - pos - 2 < n) break;
    // The descrambling starts at a packet's end: ask early for the bytes of
    // the packets after this one.
    if (size - pos > n + 258) __builtin_prefetch(in + pos + n + 258);
    if (HandshakePending || !FrameBuffer.empty() || !TakeWholeFrame(in + pos + 2, n)) Packet(in + pos + 2, n);
    pos += 2 + n;
  }
  RawReceiveBuffer.assign(data + pos, size - pos);
}

// The usual packet after the handshake: one whole frame, exactly as long as
// the packet, and not the session seed. It is descrambled into the payload
// list, where its payload stays; anything else is left to TakePacket
// (false), which descrambles it again by the full rules.
inline bool Tqo_Commute::TakeWholeFrame(const uint8_t* body, size_t size) {
  if (size < 5) return false;
  uint8_t* room = ReceivedPayloads.Reserve(size);
  decode_(room, body, size, kFrameKey1, kFrameKey2);
  if (room[0] == kShortServerMarker[0] && room[1] == kShortServerMarker[1] && room[2] == size &&
      room[3] != kSeedOpcode) {
    ReceivedOpcodes.push_back(room[3]);
    ReceivedPayloads.Commit(4, size - 4);
    return true;
  }
  if (room[0] == kLongServerMarker[0] && room[1] == kLongServerMarker[1] &&
      (room[2] | static_cast<size_t>(room[3]) << 8) == size) {
    ReceivedOpcodes.push_back(room[4]);
    ReceivedPayloads.Commit(5, size - 5);
    return true;
  }
  return false;
}

void Tqo_Commute::Packet(const uint8_t* body, size_t size) {
  if (HandshakePending) HandshakePacket(body, size);
  else TakePacket(body, size);
}

void Tqo_Commute::ClearFrameBuffer() {
  FrameBuffer.clear();
  frameHead_ = 0;
}

void Tqo_Commute::TakePacket(const uint8_t* body, size_t size) {
  if (FrameBuffer.empty()) {
    // The usual case: the packet holds one whole frame, descrambled into
    // the payload list, where its payload stays.
    uint8_t* room = ReceivedPayloads.Reserve(size);
    decode_(room, body, size, kFrameKey1, kFrameKey2);
    room_ = room;
    const bool keep = ParseHead(room, size);
    room_ = nullptr;
    if (keep) FrameBuffer.assign(reinterpret_cast<const char*>(room), size);
    return;
  }
  const size_t old = FrameBuffer.size();
  FrameBuffer.resize(old + size);
  XorChainDecodeTo(reinterpret_cast<uint8_t*>(FrameBuffer.data()) + old, body, size);
  ParseFrames(FrameBuffer);
}

void Tqo_Commute::ParseFrames(std::string& buffer) {
  if (!ParseHead(reinterpret_cast<const uint8_t*>(buffer.data()), buffer.size())) buffer.clear();
}

bool Tqo_Commute::ParseHead(const uint8_t* b, size_t size) {
  if (size < 4) {
    if (IsMarkerPrefix(b, size)) return true;
    LogDropped(kDataErrorText, size);
    return false;
  }
  size_t frameEnd;
  if (StartsWith(b, size, kShortServerMarker)) {
    size_t a = b[2];
    if (a > size) return true;
    frameEnd = std::max<size_t>(a, 4);
    Deliver(b[3], b + 4, frameEnd - 4);
    if (b[3] == kSeedOpcode && frameEnd > 4 && b[4] == kSeedSubcode) {
      if (frameEnd >= 9) SetSessionSeed(b + 5);
      else WriteErrorLog("a session seed message is too short");
    }
  } else if (StartsWith(b, size, kLongServerMarker)) {
    size_t a = b[2] | static_cast<size_t>(b[3]) << 8;
    if (size < 5 || a > size) return true;
    frameEnd = std::max<size_t>(a, 5);
    Deliver(b[4], b + 5, frameEnd - 5);
  } else {
    // No frame can start here, and appending more bytes will not change
    // that: keeping them would jam every later frame.
    LogDropped(kDataErrorText, size);
    return false;
  }
  // One frame per packet: anything after it is not part of the protocol.
  if (size > frameEnd) LogDropped("bytes after a frame", size - frameEnd);
  return false;
}

void Tqo_Commute::AppendHandshakeBytes(const uint8_t* bytes, size_t size) {
  // The frames already taken go once they are half the buffer, so that a
  // frame taken costs no move of the ones after it.
  if (frameHead_ > 0 && frameHead_ * 2 >= FrameBuffer.size()) {
    FrameBuffer.erase(0, frameHead_);
    frameHead_ = 0;
  }
  const size_t room = kMaxFrameBuffer - FrameBuffer.size();
  if (size > room) {
    LogDropped("the handshake's frame buffer is full", size - room);
    size = room;
  }
  FrameBuffer.append(reinterpret_cast<const char*>(bytes), size);
}

// During the handshake the head frame of the (descrambled) frame buffer is
// read by special rules: a long frame's opcode is masked, and the handshake
// ends with the first frame that is neither a refused login nor the server's
// disconnect reason. One frame is taken per packet; the frames after it
// wait for the next packet.
void Tqo_Commute::HandshakePacket(const uint8_t* body, size_t size) {
  scratch_.resize(size);
  XorChainDecodeTo(scratch_.data(), body, size);
  AppendHandshakeBytes(scratch_.data(), size);
  const auto* b = reinterpret_cast<const uint8_t*>(FrameBuffer.data()) + frameHead_;
  size_t have = FrameBuffer.size() - frameHead_;
  if (!IsMarkerPrefix(b, std::min<size_t>(have, 2))) {
    LogDropped(kHandshakeErrorText, have);
    ClearFrameBuffer();
    return;
  }
  bool isShort = have >= 1 && b[0] == kShortServerMarker[0];
  if (have < (isShort ? 3u : 4u)) return;
  size_t a = isShort ? b[2] : (b[2] | static_cast<size_t>(b[3]) << 8);
  if (a == kPlainHandshakeFrameLength) {
    if (!ParseHead(b, have)) ClearFrameBuffer();
    return;
  }
  uint8_t opcode;
  std::string_view payload;
  size_t frameEnd;
  if (isShort) {
    frameEnd = std::max<size_t>(a, 4);
    if (have < frameEnd) return;
    opcode = b[3];
    payload = std::string_view(reinterpret_cast<const char*>(b) + 4, frameEnd - 4);
  } else {
    frameEnd = std::max<size_t>(a, 6);
    if (have < frameEnd) return;
    // The mask bytes stand for the opcode; the payload follows them.
    std::string head(reinterpret_cast<const char*>(b), 6);
    UnmaskLongOpcode(head);
    opcode = static_cast<uint8_t>(head[4]);
    payload = std::string_view(reinterpret_cast<const char*>(b) + 6, frameEnd - 6);
  }
  bool refusedLogin = opcode == kLoginResultOpcode && !payload.empty() && payload[0] == 0;
  bool goesOn = isShort && (refusedLogin || opcode == kDisconnectReasonOpcode);
  ReceivedOpcodes.push_back(opcode);
  ReceivedPayloads.push_back(payload);
  frameHead_ += frameEnd;
  have -= frameEnd;
  if (have == 0) ClearFrameBuffer();
  if (goesOn) return;
  HandshakePending = false;
  if (have == 0) return;
  FrameBuffer.erase(0, frameHead_);
  frameHead_ = 0;
  ParseFrames(FrameBuffer);
}

void Tqo_Commute::Deliver(uint8_t opcode, const uint8_t* payload, size_t size) {
  ReceivedOpcodes.push_back(opcode);
  if (room_) ReceivedPayloads.Commit(static_cast<size_t>(payload - room_), size);
  else ReceivedPayloads.push_back(std::string_view(reinterpret_cast<const char*>(payload), size));
}

