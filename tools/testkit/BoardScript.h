#pragma once
// The test game server's top-ten boards and bounty office.
//
// - A board request [56] + code is answered with the board [57]: the
//   ranking's code (AnswerCode), then ten entries (name length, name,
//   64-bit value), the first value above 2^32, the eighth 0; the codes
//   asked for are kept. The chooser's request codes and the result
//   window's codes are two numberings of the same rankings: the request
//   for "十大恶人" is 2 and its board 1, "十大历练" 10 and 8, the work
//   skills 12-22 and 10-20, the sects 23-39 and 21-37, "十大金头脑" and
//   "十大名官" 40, 41 and 39, 40. Any other code is answered as it is.
// - A bounty [64] + name length + name + amount (32-bit) is recorded; a
//   bounty cut short or too long is a fault. The permit request [65] is
//   counted.
// - Demo command typed as chat (AccountScript hands over the text):
//   "#bounties" sends the bounty list [115] (ListScript's sample list).
#include <cstdint>
#include <string>
#include <vector>

namespace testkit {

class TestGameServer;
struct ClientRequest;

class BoardScript {
 public:
  static constexpr uint8_t kBoardRequest = 0x56, kBountyPost = 0x64, kPermitRequest = 0x65;
  static constexpr uint8_t kBoardMessage = 57, kBountyList = 115;
  static constexpr int kEntries = 10;
  static constexpr int64_t kTopValue = 5000000000LL;

  struct Bounty {
    std::string Name;
    uint32_t Amount = 0;
  };

  // The board code answering a request code (see the top of this file).
  static uint8_t AnswerCode(uint8_t request);
  // The board [57] payload of a code: the ten entries of the sample board.
  static std::string BoardPayload(uint8_t code);
  // Name i (0-9) of the sample board.
  static std::string EntryName(int i);
  // Value i (0-9) of the sample board.
  static int64_t EntryValue(int i);

  bool Handle(TestGameServer& server, const ClientRequest& request);
  bool Command(TestGameServer& server, const std::string& text);

  std::vector<uint8_t> BoardRequests;  // the codes of [56], oldest first
  std::vector<Bounty> Bounties;        // the [64] requests, oldest first
  int PermitRequests = 0;              // [65] received
};

}  // namespace testkit
