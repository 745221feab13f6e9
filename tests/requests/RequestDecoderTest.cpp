// The decoder the fuzz targets read the queued requests with: the requests
// the builders queue read back against their shapes, and malformed bytes
// are told apart.
#include <string>

#include "support/RequestTestSupport.h"
#include "testkit/RequestDecoder.h"

namespace request_test {
namespace {

constexpr const char* kUseShape = "[0B] + uint16 + uint16 + uint8 + uint8 + seq + chk + uint32";

// The one request the builder call queues in a fresh world.
template <class Call>
std::string Queued(Call call) {
  SenderWorld world;
  call(world.Sender());
  const std::vector<std::string> queued = world.TakeQueued();
  EXPECT_EQ(queued.size(), 1u);
  return queued.empty() ? std::string() : queued[0];
}

TEST(RequestDecoder, ReadsTheBuildersRequestsBackWithTheirValues) {
  const std::string use = Queued([](Tqo_MsgSender& s) { s.SendUseItem(28001, 1, 200, 1, 0); });
  testkit::DecodedRequest read;
  std::string why;
  ASSERT_TRUE(testkit::DecodeRequest(kUseShape, use, kSessionCheck, &read, &why)) << why;
  EXPECT_EQ(read.shape, 0);
  EXPECT_EQ(read.numbers, (std::vector<int64_t>{28001, 1, 200, 1, 0}));
  EXPECT_TRUE(testkit::DecodeRequest("[0B] + uint16 28001 + uint16 1 + uint8 200 + uint8 1 + seq + chk + uint32 0", use,
                                     kSessionCheck));

  const std::string elixir = Queued([](Tqo_MsgSender& s) {
    s.SendShortcutAction50(std::string("\x06\x01\x5E\x6E\x01\x00\xC8", 7));
  });
  ASSERT_TRUE(testkit::DecodeRequest("[15] + uint8 + uint16 + uint16 + uint8; [9E 50] + uint8 + [01] + uint16 + uint16 + uint8",
                                     elixir, kSessionCheck, &read, &why))
      << why;
  EXPECT_EQ(read.shape, 1);
  EXPECT_EQ(read.numbers, (std::vector<int64_t>{6, 28254, 1, 200}));

  const std::string chat = Queued([](Tqo_MsgSender& s) { s.SendWhisper(77, std::string(1, '\0'), "yo"); });
  ASSERT_TRUE(testkit::DecodeRequest("[03] + int32 77 + [00] + text", chat, kSessionCheck, &read, &why)) << why;
  EXPECT_EQ(read.texts, (std::vector<std::string>{"yo"}));
}

TEST(RequestDecoder, MalformedBytesAreToldApart) {
  const std::string use = Queued([](Tqo_MsgSender& s) { s.SendUseItem(28001, 1, 200, 1, 0); });
  std::string why;
  EXPECT_FALSE(testkit::DecodeRequest(kUseShape, use.substr(0, use.size() - 1), kSessionCheck, nullptr, &why));
  EXPECT_NE(why.find("ends inside"), std::string::npos) << why;
  EXPECT_FALSE(testkit::DecodeRequest(kUseShape, use + '\0', kSessionCheck, nullptr, &why));
  EXPECT_NE(why.find("after the last field"), std::string::npos) << why;
  std::string badCheck = use;
  badCheck[11] = static_cast<char>(badCheck[11] ^ 1);
  EXPECT_FALSE(testkit::DecodeRequest(kUseShape, badCheck, kSessionCheck, nullptr, &why));
  EXPECT_NE(why.find("check byte"), std::string::npos) << why;
  EXPECT_FALSE(testkit::DecodeRequest(kUseShape, use, static_cast<uint8_t>(kSessionCheck + 1)))
      << "the check byte depends on the session's";
  EXPECT_FALSE(testkit::DecodeRequest("[0C] + text", use, kSessionCheck));
  EXPECT_FALSE(testkit::DecodeRequest("[0B] + uint16 28002 + text", use, kSessionCheck));
  EXPECT_FALSE(testkit::DecodeRequest("[0B] + str8", use, kSessionCheck)) << "a count past the end";
  EXPECT_FALSE(testkit::DecodeRequest("[0B] + links", use, kSessionCheck, nullptr, &why));
  EXPECT_NE(why.find("no shape"), std::string::npos) << why;
}

}  // namespace
}  // namespace request_test
