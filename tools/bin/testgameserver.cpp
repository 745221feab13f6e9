// A loopback game server for trying the client by hand: it accepts the
// client on 127.0.0.1, plays the scripted accounts (testkit/AccountScript.h)
// and prints every request it reads (the bodies of the requests that carry
// passwords are left out).
//
//   testgameserver [--port N] [--seed HEX] [--name TEXT]
//
// The account "player" with the password "secret1" has a character (named
// by --name) and enters the world at once; any other account is new: it
// sets its passwords and creates a character first. A wrong password for a
// known account is refused. In the world three players stand near the own
// character; one walks to and fro and now and then leaves and comes back.
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/Clock.h"
#include "platform/TcpSocket.h"
#include "testkit/AccountScript.h"
#include "testkit/ServerWire.h"
#include "testkit/TestGameServer.h"

namespace {

volatile std::sig_atomic_t gStop = 0;
void OnSignal(int) { gStop = 1; }

std::string HexBytes(const std::string& bytes, size_t limit) {
  static const char* digits = "0123456789ABCDEF";
  std::string out;
  for (size_t i = 0; i < bytes.size() && i < limit; ++i) {
    if (i) out += ' ';
    auto c = static_cast<unsigned char>(bytes[i]);
    out += digits[c >> 4];
    out += digits[c & 15];
  }
  if (bytes.size() > limit) out += " ...";
  return out;
}

// The login [01], the password change [14] and the password setting [58]
// carry passwords.
bool CarriesPassword(uint8_t opcode) { return opcode == 0x01 || opcode == 0x14 || opcode == 0x58; }

int Usage() {
  std::fprintf(stderr, "usage: testgameserver [--port N] [--seed HEX] [--name TEXT]\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  testkit::TestGameServer server;
  testkit::AccountScript accounts(server);
  std::string characterName = "侠客";
  int port = 0;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    if (i + 1 >= argc) return Usage();
    std::string v = argv[++i];
    if (a == "--port") port = std::atoi(v.c_str());
    else if (a == "--seed") accounts.Seed = static_cast<uint32_t>(std::strtoul(v.c_str(), nullptr, 16));
    else if (a == "--name") characterName = v;
    else return Usage();
  }
  accounts.Accounts["player"] = {"secret1", characterName};
  accounts.ReservedNames = {"gm", "admin"};
  // The own character enters the world beside the scripted characters.
  server.EnterX = 1100;
  server.EnterY = 1000;
  if (server.Start(port) < 0) {
    std::fprintf(stderr, "cannot listen on 127.0.0.1:%d\n", port);
    return 1;
  }
  std::printf("listening on 127.0.0.1:%d\n", server.Port());
  std::fflush(stdout);
  std::signal(SIGINT, OnSignal);
  std::signal(SIGTERM, OnSignal);

  size_t shownRequests = 0, shownFaults = 0;
  int connections = 0;
  while (!gStop) {
    platform::PollSockets(50);
    accounts.Characters.Step(server, platform::clock().MonotonicMs());
    accounts.Role.Step(server, platform::clock().MonotonicMs());
    if (server.Connections != connections) {
      connections = server.Connections;
      std::printf("client connected (%d)\n", connections);
    }
    for (; shownRequests < server.Requests.size(); ++shownRequests) {
      const testkit::ClientRequest& r = server.Requests[shownRequests];
      std::printf("request %02X, %zu bytes, %s form: %s\n", r.Opcode(), r.request.size(),
                  r.longForm ? "long" : "short",
                  CarriesPassword(r.Opcode()) ? "(carries a password)" : HexBytes(r.request, 32).c_str());
    }
    for (; shownFaults < server.Faults.size(); ++shownFaults)
      std::printf("bad packet: %s\n", server.Faults[shownFaults].c_str());
    std::fflush(stdout);
  }
  return 0;
}
