// A loopback game server for trying the client by hand: it accepts the
// client on 127.0.0.1, plays the scripted accounts (testkit/AccountScript.h)
// and prints every request it reads (the bodies of the requests that carry
// passwords are left out) and every client that connects or leaves. A bad
// argument is an error (exit code 2).
//
//   testgameserver [--port N] [--seed HEX] [--name TEXT]
//
// The account "player" with the password "secret1" has a character (named
// by --name) and enters the world at once; any other account is new: it
// sets its passwords and creates a character first. A wrong password for a
// known account is refused. In the world three players stand near the own
// character; one walks to and fro and now and then leaves and comes back
// (testkit/DemoServer.h).
#include <cctype>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/Clock.h"
#include "platform/TcpSocket.h"
#include "testkit/AccountScript.h"
#include "testkit/DemoServer.h"
#include "testkit/ServerWire.h"
#include "testkit/ServiceScript.h"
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

int Usage() {
  std::fprintf(stderr, "usage: testgameserver [--port N] [--seed HEX] [--name TEXT]\n");
  return 2;
}

int BadValue(const char* option, const char* wanted, const std::string& value) {
  std::fprintf(stderr, "testgameserver: %s needs %s, not \"%s\"\n", option, wanted, value.c_str());
  return Usage();
}

// The whole text as a number of `base` within [0, max] (hexadecimal with
// or without "0x").
bool ParseNumber(std::string text, int base, unsigned long max, unsigned long& value) {
  if (base == 16 && text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) text.erase(0, 2);
  if (text.empty() || text.size() > 16) return false;
  for (char c : text)
    if (!(base == 16 ? std::isxdigit(static_cast<unsigned char>(c)) : std::isdigit(static_cast<unsigned char>(c))))
      return false;
  value = std::strtoul(text.c_str(), nullptr, base);
  return value <= max;
}

}  // namespace

int main(int argc, char** argv) {
  testkit::TestGameServer server;
  testkit::AccountScript accounts(server);
  std::string characterName = "侠客";
  int port = 0;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    if (a != "--port" && a != "--seed" && a != "--name") {
      std::fprintf(stderr, "testgameserver: unknown argument \"%s\"\n", a.c_str());
      return Usage();
    }
    if (i + 1 >= argc) {
      std::fprintf(stderr, "testgameserver: %s needs a value\n", a.c_str());
      return Usage();
    }
    std::string v = argv[++i];
    unsigned long number = 0;
    if (a == "--port") {
      if (!ParseNumber(v, 10, 65535, number)) return BadValue("--port", "a port number from 0 to 65535", v);
      port = static_cast<int>(number);
    } else if (a == "--seed") {
      if (!ParseNumber(v, 16, 0xFFFFFFFFul, number)) return BadValue("--seed", "a hexadecimal number of 32 bits", v);
      accounts.Seed = static_cast<uint32_t>(number);
    } else {
      characterName = v;
    }
  }
  testkit::SetUpDemoServer(accounts, server, characterName);
  if (server.Start(port) < 0) {
    std::fprintf(stderr, "cannot listen on 127.0.0.1:%d\n", port);
    return 1;
  }
  std::printf("listening on 127.0.0.1:%d\n", server.Port());
  std::fflush(stdout);
  std::signal(SIGINT, OnSignal);
  std::signal(SIGTERM, OnSignal);

  size_t shownRequests = 0, shownFaults = 0;
  int connections = 0, disconnections = 0;
  while (!gStop) {
    platform::PollSockets(50);
    testkit::StepDemoScripts(accounts, server, platform::clock().MonotonicMs());
    // In the order they happened: a client that left is reported before
    // the next one connects.
    while (connections < server.Connections || disconnections < server.Disconnections) {
      if (disconnections < connections && disconnections < server.Disconnections)
        std::printf("client disconnected (%d)\n", ++disconnections);
      else
        std::printf("client connected (%d)\n", ++connections);
    }
    for (; shownRequests < server.Requests.size(); ++shownRequests) {
      const testkit::ClientRequest& r = server.Requests[shownRequests];
      std::printf("request %02X, %zu bytes, %s form: %s\n", r.Opcode(), r.request.size(),
                  r.longForm ? "long" : "short",
                  testkit::ServiceScript::CarriesPassword(r.request) ? "(carries a password)" : HexBytes(r.request, 32).c_str());
    }
    for (; shownFaults < server.Faults.size(); ++shownFaults)
      std::printf("bad packet: %s\n", server.Faults[shownFaults].c_str());
    std::fflush(stdout);
  }
  return 0;
}
