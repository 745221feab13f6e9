#include "testkit/TestGameServer.h"

#include "core/NetCommon.h"
#include "net/WireTables.h"
#include "platform/TcpSocket.h"

namespace testkit {

namespace {

constexpr uint8_t kSeedOpcode = 0x99;
constexpr uint8_t kSeedSubcode = 4;
constexpr size_t kShortPayloadMax = 251;
constexpr uint8_t kEnterWorldOpcode = 30;
constexpr uint8_t kActivityOpcode = 50;
constexpr uint8_t kTransferSubCode = 67;
constexpr size_t kIdentityBlockSize = 50;

std::string SeedBytes(uint32_t seed) { return Int32ToBytes(seed); }

}  // namespace

class TestGameServer::Listener : public platform::ServerListener, public platform::SocketListener {
 public:
  explicit Listener(TestGameServer& owner) : owner_(owner) {}
  void OnAccept(platform::TcpServer&, std::unique_ptr<platform::TcpSocket> client) override {
    owner_.Accept(std::move(client));
  }
  void OnSocketRead(platform::TcpSocket&) override { owner_.Read(); }
  void OnSocketDisconnect(platform::TcpSocket& socket) override { owner_.ClientGone(&socket); }
  void OnSocketError(platform::TcpSocket& socket, int) override { owner_.ClientGone(&socket); }

 private:
  TestGameServer& owner_;
};

struct TestGameServer::Impl {
  explicit Impl(Listener* l) : server(l) {}
  platform::TcpServer server;
  std::unique_ptr<platform::TcpSocket> client;
};

TestGameServer::TestGameServer()
    : listener_(std::make_unique<Listener>(*this)), impl_(std::make_unique<Impl>(listener_.get())) {}

TestGameServer::~TestGameServer() { Stop(); }

int TestGameServer::Start(int port, const std::string& address) {
  port_ = impl_->server.Listen(address, port);
  return port_;
}

void TestGameServer::Stop() {
  if (impl_->client) ClientGone(impl_->client.get());
  impl_->client.reset();
  impl_->server.Close();
  port_ = -1;
}

bool TestGameServer::HasClient() const { return impl_->client && impl_->client->Connected(); }

void TestGameServer::DropClient() {
  if (impl_->client) ClientGone(impl_->client.get());
  impl_->client.reset();
}

// Once per connection, whichever way it ends.
void TestGameServer::ClientGone(const platform::TcpSocket* client) {
  if (client != impl_->client.get() || clientGoneCounted_) return;
  clientGoneCounted_ = true;
  ++Disconnections;
}

void TestGameServer::Accept(std::unique_ptr<platform::TcpSocket> client) {
  // A client still connected gives way to the new one.
  if (impl_->client) ClientGone(impl_->client.get());
  clientGoneCounted_ = false;
  client->SetListener(listener_.get());
  impl_->client = std::move(client);
  ++Connections;
  raw_.clear();
  MarkerRow = StartRow;
  MarkerColumn = StartColumn;
  previousRow_ = previousColumn_ = -1;
  Handshake = true;
}

void TestGameServer::Read() {
  if (!impl_->client) return;
  std::string bytes = impl_->client->ReceiveAll();
  BytesReceived += bytes.size();
  raw_ += bytes;
  size_t pos = 0;
  while (raw_.size() - pos >= 2) {
    size_t n = static_cast<uint8_t>(raw_[pos]) | static_cast<size_t>(static_cast<uint8_t>(raw_[pos + 1])) << 8;
    if (raw_.size() - pos - 2 < n) break;
    std::string body = raw_.substr(pos + 2, n);
    pos += 2 + n;
    Packet(body);
  }
  raw_.erase(0, pos);
}

void TestGameServer::Packet(const std::string& body) {
  ClientRequest r = DecodeClientPacket(body, MarkerRow, MarkerColumn);
  if (r.ok) {
    previousRow_ = previousColumn_ = -1;
  } else if (previousRow_ >= 0) {
    ClientRequest old = DecodeClientPacket(body, previousRow_, previousColumn_);
    if (old.ok) r = old;
  }
  if (!r.ok) {
    Faults.push_back(r.error);
    return;
  }
  Requests.push_back(r);
  if (OnRequest && OnRequest(*this, r)) return;
  if (AutoLogin && r.Opcode() == kLoginOpcode) SendLoginAccepted(LoginSeed);
  if (AutoEnterWorld && r.Opcode() == kEnterGameOpcode) SendEnterWorld(WorldClock);
}

void TestGameServer::SendRaw(const std::string& bytes) {
  if (impl_->client) impl_->client->Send(bytes);
}

void TestGameServer::SendForm(uint8_t opcode, const std::string& payload, ServerForm form) {
  if (form == ServerForm::Long && Handshake) form = ServerForm::LongMasked;
  SendRaw(EncodeServerPacket(opcode, payload, form));
  // The client leaves its handshake with the first frame that is neither a
  // refused login nor a disconnect reason (and with any long frame).
  bool refusal = opcode == kLoginOpcode && !payload.empty() && payload[0] == 0;
  if (form != ServerForm::Short || !(refusal || opcode == 5)) Handshake = false;
}

void TestGameServer::SendFrame(uint8_t opcode, const std::string& payload) {
  SendForm(opcode, payload, payload.size() <= kShortPayloadMax ? ServerForm::Short : ServerForm::Long);
}

void TestGameServer::MoveMarker(uint32_t seed) {
  std::string s = SeedBytes(seed);
  TSessionValues v = SessionValuesFromSeed(reinterpret_cast<const uint8_t*>(s.data()));
  previousRow_ = MarkerRow;
  previousColumn_ = MarkerColumn;
  MarkerRow = v.markerRow;
  MarkerColumn = v.markerColumn;
}

void TestGameServer::SendTextNotice(const std::string& text) {
  constexpr uint8_t kStatusNotice = 26, kTextNoticeCode = 100;
  SendFrame(kStatusNotice, std::string(1, static_cast<char>(kTextNoticeCode)) + text);
}

void TestGameServer::SendSeed(uint32_t seed) {
  std::string payload(1, static_cast<char>(kSeedSubcode));
  payload += SeedBytes(seed);
  SendFrame(kSeedOpcode, payload);
  MoveMarker(seed);
}

void TestGameServer::SendLoginAccepted(uint32_t seed) {
  // result, seed, role text, login text, seven base values, own id, server kind
  std::string p(1, '\x01');
  p += SeedBytes(seed);
  const std::string& role = RoleText.empty() ? CharacterName : RoleText;
  p.push_back(static_cast<char>(role.size()));
  p += role;
  p.push_back('\0');
  p.append(LoginBaseValues.begin(), LoginBaseValues.end());
  p += Int32ToBytes(CharacterId);
  p.push_back(static_cast<char>(ServerKind));
  SendFrame(kLoginOpcode, p);
  MoveMarker(seed);
}

void TestGameServer::SendEnterWorld(int32_t gameClock) {
  // identity block: id, name (length at 4), nickname (length at 21), map
  // number at 38, the place at 42 and 46
  std::string identity(kIdentityBlockSize, '\0');
  identity.replace(0, 4, Int32ToBytes(CharacterId));
  std::string name = CharacterName.substr(0, 16);
  identity[4] = static_cast<char>(name.size());
  identity.replace(5, name.size(), name);
  identity.replace(38, 2, Int16ToBytes(MapNumber));
  identity.replace(42, 2, Int16ToBytes(EnterX));
  identity.replace(46, 2, Int16ToBytes(EnterY));
  std::string p = Int32ToBytes(static_cast<uint32_t>(gameClock));
  p += RoleDataBeforeIdentity(RoleBags, RoleEquipment);
  p += identity;
  p += RoleBlock;
  p += RoleTail;
  SendFrame(kEnterWorldOpcode, p);
  InWorld = true;
}

void TestGameServer::SendTransfer(int32_t ticket, const std::string& address) {
  std::string p(1, static_cast<char>(kTransferSubCode));
  p += Int32ToBytes(static_cast<uint32_t>(ticket));
  p.push_back(static_cast<char>(address.size()));
  p += address;
  SendFrame(kActivityOpcode, p);
}

void TestGameServer::SendLoginRefused(uint8_t code) {
  SendFrame(kLoginOpcode, std::string(1, '\0') + std::string(1, static_cast<char>(code)));
}

bool PollUntil(const std::function<bool()>& done, int rounds) {
  for (int i = 0; i < rounds && !done(); ++i) platform::PollSockets(2);
  return done();
}

}  // namespace testkit
