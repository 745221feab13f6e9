#pragma once
// The test game server's escort agency (the sample NPC "镖局老板").
//
// - A consignment [3D] (receiver as a counted name, item, extra, key,
//   count) to kReceiver is kept in Consigned and answered with the status
//   notice [26] 14 "托镖成功" + key, item, extra, count, which takes those
//   slots out of the client's bag; to anyone else with [26] 18 (no such
//   player). A consignment cut short is a fault of the run.
// - The collection request [3E] is answered with the consignments waiting
//   [73]: per record the sender's counted name, item, extra and key
//   (Waiting: three at the start).
// - The take [3F] + check byte + one byte per chosen line (1-based) is
//   kept in TakenLines and answered with the items given [75] (item,
//   extra, key per taken record); the taken records leave Waiting. A line
//   past the list is a fault.
// - The job request [40] + kind (2-6) is answered with the job list [77]
//   kind + Jobs (32-bit pays; one pays kShortJobPay).
// - An accepted job [43] + kind (2-6) + pay of a listed job is answered
//   with the job item [76] (kJobItem, extra 0, key 0, Money). [43] of the
//   post office's kind 1 is left to testkit/ServiceScript.h.
#include <cstdint>
#include <string>
#include <vector>

namespace testkit {

class TestGameServer;
struct ClientRequest;

class EscortScript {
 public:
  static constexpr uint8_t kConsign = 0x3D, kAskWaiting = 0x3E, kTake = 0x3F, kJobRequest = 0x40, kAcceptJob = 0x43;
  static constexpr uint8_t kStatusNotice = 26, kConsignedCode = 14, kNoSuchPlayerCode = 18;
  static constexpr uint8_t kWaitingMessage = 73, kItemsGiven = 75, kJobItemMessage = 76, kJobListMessage = 77;
  static constexpr uint8_t kFirstJobKind = 2, kLastJobKind = 6;
  static constexpr const char* kReceiver = "林月如";
  static constexpr uint16_t kJobItem = 47001;  // an escort parcel
  static constexpr int32_t kShortJobPay = 1000;

  struct TConsigned {
    std::string Receiver;
    uint16_t Item = 0, Extra = 0;
    uint8_t Key = 0, Count = 0;
  };
  struct TWaiting {
    std::string Sender;
    uint16_t Item = 0, Extra = 0;
    uint8_t Key = 0;
  };

  // The escort agency's requests; false for any other request.
  bool Handle(TestGameServer& server, const ClientRequest& request);

  std::vector<TConsigned> Consigned;
  std::vector<TWaiting> Waiting{{"林月如", 1001, 0, 0}, {"张三丰", 1002, 0, 0}, {"李逍遥", 1077, 0, 0}};
  std::vector<std::vector<int32_t>> TakenLines;  // the lines of each [3F], 1-based
  std::vector<int32_t> Jobs{kShortJobPay, 1800, 2600};
  std::vector<uint8_t> JobRequests;  // the kind of each [40]
  uint32_t Money = 500;
  int WaitingLists = 0, JobsAccepted = 0;

 private:
  bool Consign(TestGameServer& server, const std::string& r);
  bool Take(TestGameServer& server, const std::string& r);
  bool Accept(TestGameServer& server, const std::string& r);
};

}  // namespace testkit
