#pragma once
// The test game server's refuse list (the names whose messages the player
// refuses to receive): the chat command "#refuse" sends the list, and the
// list's change requests are answered with their results.
//
// - "#refuse" (alone on the line) sends [190] 4 with the list: per name a
//   length byte and the name; at first the two scripted players kListed.
// - The addition [A3 04] + name and the removal [A3 05] + name (the bytes
//   to the request's end) are recorded (Additions, Removals) and answered
//   with [190] 5: operation (1 addition, 2 removal), result 1, or result 2
//   for the name kUnknownName. A done change changes the kept list, so the
//   next "#refuse" sends it as it is now.
// A change request without a name is a fault of the run.
#include <cstdint>
#include <string>
#include <vector>

namespace testkit {

class TestGameServer;
struct ClientRequest;

class ContactsScript {
 public:
  static constexpr uint8_t kFamily = 0xA3, kAdd = 0x04, kRemove = 0x05;
  static constexpr uint8_t kMessage = 190, kRefuseList = 4, kRefuseResult = 5;
  static constexpr uint8_t kAddOperation = 1, kRemoveOperation = 2, kDone = 1, kRefused = 2;
  static const char* const kUnknownName;  // "不存在": the server knows no such player
  static const char* const kCommand;      // "#refuse"

  ContactsScript();

  // The change requests; false for any other request.
  bool Handle(TestGameServer& server, const ClientRequest& request);
  // "#refuse"; false for any other text.
  bool Command(TestGameServer& server, const std::string& text);
  // The payload of [190] 4 for the kept list.
  std::string ListPayload() const;

  std::vector<std::string> Listed;
  std::vector<std::string> Additions;
  std::vector<std::string> Removals;
};

}  // namespace testkit
