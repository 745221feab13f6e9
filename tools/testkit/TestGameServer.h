#pragma once
// A loopback game server for tests, tools and the demo: it accepts one
// client at a time on 127.0.0.1, reads its framed requests (descrambled, the
// marker checked at the server's own row and column, the opcode mapped back)
// and sends server frames, one per packet. It plays the login handshake and
// the session seed. Nothing runs by itself: events come from
// platform::PollSockets, so tests step client and server in turn.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "testkit/RoleScript.h"
#include "testkit/ServerWire.h"

namespace platform {
class TcpSocket;
}

namespace testkit {

class TestGameServer {
 public:
  TestGameServer();
  ~TestGameServer();
  TestGameServer(const TestGameServer&) = delete;
  TestGameServer& operator=(const TestGameServer&) = delete;

  // Listens on a loopback address (port 0 picks one); returns the port or
  // -1.
  int Start(int port = 0, const std::string& address = "127.0.0.1");
  void Stop();
  int Port() const { return port_; }
  bool HasClient() const;
  // Closes the client's connection from the server side.
  void DropClient();

  // --- What arrived -------------------------------------------------------
  std::vector<ClientRequest> Requests;  // well-formed requests, oldest first
  std::vector<std::string> Faults;      // why malformed packets were refused
  size_t BytesReceived = 0;
  int Connections = 0;                  // clients accepted so far
  int Disconnections = 0;               // accepted clients whose connection ended, either side

  // --- Session state ------------------------------------------------------
  // The marker position the server expects next. Each connection starts at
  // (StartRow, StartColumn); a seed the server sends moves it. Until the
  // first request with the new marker, the old one is still accepted (those
  // requests were framed before the client read the seed).
  int MarkerRow = 0;
  int MarkerColumn = 0;
  int StartRow = 0;
  int StartColumn = 0;
  // True until the server has sent the frame that ends the client's
  // handshake; long frames go out masked meanwhile.
  bool Handshake = true;

  // --- Sending ------------------------------------------------------------
  // Short form when the payload fits, long otherwise (masked during the
  // handshake).
  void SendFrame(uint8_t opcode, const std::string& payload);
  void SendForm(uint8_t opcode, const std::string& payload, ServerForm form);
  void SendRaw(const std::string& bytes);
  // [99] 04 + seed, and the server moves to the seed's marker position.
  void SendSeed(uint32_t seed);
  // The successful login result carrying `seed`; moves the marker too.
  void SendLoginAccepted(uint32_t seed);
  void SendLoginRefused(uint8_t code);
  // The world entry [30]: game clock, the own role data (RoleBags,
  // RoleEquipment, RoleBlock, RoleTail) with the identity block between the
  // equipment and the role block: CharacterId, CharacterName, MapNumber,
  // EnterX, EnterY.
  void SendEnterWorld(int32_t gameClock);
  // Activity sub-code 67: move to the server at `address` with `ticket`.
  void SendTransfer(int32_t ticket, const std::string& address);
  // The scene change is complete [49].
  void SendSceneReady() { SendFrame(49, std::string()); }
  // A status notice with a text for the notice line ([26] 100 + text).
  void SendTextNotice(const std::string& text);

  // --- Script -------------------------------------------------------------
  // Called for every well-formed request; returns true when it handled it
  // (the default handling is skipped then).
  std::function<bool(TestGameServer&, const ClientRequest&)> OnRequest;
  // Default handling: a login request ([01]) is answered with
  // SendLoginAccepted(LoginSeed) when AutoLogin is set (RoleText in place of
  // the character's name when it is not empty: one of the marker words);
  // the request that enters the game ([19]) with SendEnterWorld when
  // AutoEnterWorld is set.
  bool AutoLogin = true;
  bool AutoEnterWorld = false;
  uint32_t LoginSeed = 0x5EED1234;
  std::string CharacterName = "demo";
  std::array<uint8_t, 7> LoginBaseValues{};  // the seven base values of a login result
  std::string RoleText;
  uint32_t CharacterId = 10001;
  // The server-kind byte that ends the login result: 2, 3 and 4 name the
  // editions of an ordinary server, any other value a special server (whose
  // NPC lessons go out a minute after they are asked for).
  uint8_t ServerKind = 0;
  uint16_t MapNumber = 1001;
  // Where the own character stands at the world entry.
  uint16_t EnterX = 0;
  uint16_t EnterY = 0;
  int32_t WorldClock = 36000;
  // The own role data of the world entry: bag entries and the nine
  // equipment places before the identity block, the role block and its
  // tail after it (testkit/RoleScript.h; a zero role by default).
  std::vector<RoleItem> RoleBags;
  std::array<RoleItem, 9> RoleEquipment{};
  std::string RoleBlock = testkit::RoleBlock(RoleValues{});
  std::string RoleTail = testkit::RoleTail();
  // Set once the world entry has been sent.
  bool InWorld = false;

 private:
  class Listener;
  void Accept(std::unique_ptr<platform::TcpSocket> client);
  void ClientGone(const platform::TcpSocket* client);
  void Read();
  void Packet(const std::string& body);
  void MoveMarker(uint32_t seed);

  std::unique_ptr<Listener> listener_;
  struct Impl;
  std::unique_ptr<Impl> impl_;
  int port_ = -1;
  std::string raw_;
  int previousRow_ = -1;
  int previousColumn_ = -1;
  bool clientGoneCounted_ = false;
};

// Polls the sockets (a few milliseconds at a time) until `done` holds;
// false when it still does not after `rounds` polls.
bool PollUntil(const std::function<bool()>& done, int rounds = 500);

}  // namespace testkit
