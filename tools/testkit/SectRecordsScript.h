#pragma once
// The test game server's sect feature points and records:
// - The feature request [A1 16] is answered with [191] 20: the free points
//   and the ten feature values kept (at first kFreePoints and the preset
//   row of the founding kind kFoundingKind).
// - The records request [A1 18] is answered with [191] 27: the fifteen
//   117-byte records kept (at first record 1 FirstRecordTitle with its
//   content, the others empty).
// - The spent points [A1 14] (free points, ten 16-bit values) are recorded
//   whole and kept as the features; the changed records [A1 19] (entries of
//   number, length, text) are recorded whole and each entry replaces its
//   record (an empty text empties it). A request of these sub-codes that
//   does not parse is a fault of the run.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace testkit {

class TestGameServer;
struct ClientRequest;

class SectRecordsScript {
 public:
  static constexpr uint8_t kFamily = 0xA1, kSetFeatures = 20, kAskFeatures = 22, kAskRecords = 24,
                           kSetRecords = 25;
  static constexpr uint8_t kSectReplies = 191, kFeatureAnswer = 20, kRecordsAnswer = 27;
  static constexpr uint8_t kFreePoints = 3;
  static constexpr uint8_t kFoundingKind = 3;
  static constexpr size_t kRecordBytes = 117, kRecordCount = 15;
  static const char* const kFirstRecordTitle;
  static const char* const kFirstRecordContent;

  SectRecordsScript();

  // The feature and records requests; false for any other request.
  bool Handle(TestGameServer& server, const ClientRequest& request);

  // The [191] 20 payload after its sub-code: free points, ten values.
  std::string FeaturePayload() const;
  // The [191] 27 payload after its sub-code: the fifteen records.
  std::string RecordsPayload() const;
  // A record's text: the title padded with blanks to 16 bytes, then the
  // content.
  static std::string RecordText(const std::string& title, const std::string& content);

  uint8_t FreePoints = kFreePoints;
  std::array<int16_t, 10> Features{};
  std::array<std::string, kRecordCount> Records{};  // the texts of records 1..15
  std::vector<std::string> FeatureRequests;  // each [A1 14] whole
  std::vector<std::string> RecordRequests;   // each [A1 19] whole
  int FeatureAsks = 0;                       // [A1 16] answered
  int RecordAsks = 0;                        // [A1 18] answered
};

}  // namespace testkit
