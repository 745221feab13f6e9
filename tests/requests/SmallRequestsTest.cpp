// The [C1] requests of the reward bag, the assistant, the daily login and sparring.
#include <gtest/gtest.h>

#include "net/RequestChecks.h"
#include "requests/SmallRequests.h"
#include "support/RequestTestSupport.h"

using request_test::RequestCase;
using request_test::RunRequestCases;

TEST(SmallRequests, Layouts) {
  std::string plugIn = std::to_string(kPlugInReportCheck);
  std::string synthesis = std::to_string(kSynthesisCheck);
  RunRequestCases({
      {"travel", [](Tqo_MsgSender&) { SendPlugInReport(3, 1001, -5, 70000); },
       "[C1 03 02] + int32 " + plugIn + " + int32 3 + uint16 1001 + int32 -5 + int32 70000"},
      {"travel out of range", [](Tqo_MsgSender&) { SendPlugInReport(3, 65536, 0, 0); }, ""},
      {"reward refresh", [](Tqo_MsgSender&) { SendRewardRefresh(50); }, "[C1 01 03 32]"},
      {"reward refresh out of range", [](Tqo_MsgSender&) { SendRewardRefresh(256); }, ""},
      {"reward take", [](Tqo_MsgSender&) { SendRewardTake(70001, 3); }, "[C1 01 02] + int32 70001 + uint8 3"},
      {"reward take past a byte", [](Tqo_MsgSender&) { SendRewardTake(7, 300); }, ""},
      {"daily login", [](Tqo_MsgSender&) { SendDailyLoginRequest(); }, "[C1 04 02]"},
      {"synthesis", [](Tqo_MsgSender&) { SendSynthesisRequest(12); },
       "[C1 03 03] + int32 " + synthesis + " + uint16 12 + seq + chk"},
      {"spar", [](Tqo_MsgSender&) { SendSparRequest(77); }, "[C1 07 01] + int32 77"},
      {"spar nobody", [](Tqo_MsgSender&) { SendSparRequest(0); }, ""},
      {"reply", [](Tqo_MsgSender&) { SendSparReply(77, 101); }, "[C1 07 02] + int32 77 + uint8 101"},
      {"reply to nobody", [](Tqo_MsgSender&) { SendSparReply(0, 1); }, ""},
  });
}
