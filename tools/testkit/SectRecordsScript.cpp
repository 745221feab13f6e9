#include "testkit/SectRecordsScript.h"

#include <utility>

#include "testkit/LittleEndian.h"
#include "testkit/ServerWire.h"
#include "testkit/TestGameServer.h"

namespace testkit {

namespace sect_records_script {
constexpr size_t kTitleBytes = 16, kTextBytes = 116;
constexpr size_t kFeaturesBytes = 2 + 1 + 20;
constexpr std::array<int16_t, 10> kPresetRow = {-50, -50, 0, 0, 0, -30, -30, 0, -30, -30};

bool Fault(TestGameServer& server, const char* what, size_t size) {
  server.Faults.push_back(std::string(what) + " of " + std::to_string(size) + " bytes");
  return true;
}
}  // namespace sect_records_script

const char* const SectRecordsScript::kFirstRecordTitle = "开派大典";
const char* const SectRecordsScript::kFirstRecordContent = "本门于逍遥山下开山立派，众弟子同心协力，光大门楣。";

SectRecordsScript::SectRecordsScript() {
  Features = sect_records_script::kPresetRow;
  Records[0] = RecordText(kFirstRecordTitle, kFirstRecordContent);
}

std::string SectRecordsScript::RecordText(const std::string& title, const std::string& content) {
  using namespace sect_records_script;
  std::string text = title.substr(0, kTitleBytes);
  text.append(kTitleBytes - text.size(), ' ');
  return (text + content).substr(0, kTextBytes);
}

std::string SectRecordsScript::FeaturePayload() const {
  std::string p = Byte(FreePoints);
  for (const int16_t value : Features) Put16(p, static_cast<uint16_t>(value));
  return p;
}

std::string SectRecordsScript::RecordsPayload() const {
  std::string p;
  for (const std::string& text : Records) {
    std::string record = Byte(static_cast<int>(text.size())) + text;
    record.resize(kRecordBytes, '\0');
    p += record;
  }
  return p;
}

bool SectRecordsScript::Handle(TestGameServer& server, const ClientRequest& request) {
  using namespace sect_records_script;
  const std::string& r = request.request;
  if (request.Opcode() != kFamily || r.size() < 2) return false;
  switch (static_cast<uint8_t>(r[1])) {
    case kAskFeatures:
      if (r.size() != 2) return Fault(server, "feature request", r.size());
      ++FeatureAsks;
      server.SendFrame(kSectReplies, Byte(kFeatureAnswer) + FeaturePayload());
      return true;
    case kAskRecords:
      if (r.size() != 2) return Fault(server, "records request", r.size());
      ++RecordAsks;
      server.SendFrame(kSectReplies, Byte(kRecordsAnswer) + RecordsPayload());
      return true;
    case kSetFeatures: {
      if (r.size() != kFeaturesBytes) return Fault(server, "feature points", r.size());
      FeatureRequests.push_back(r);
      FreePoints = static_cast<uint8_t>(r[2]);
      for (size_t i = 0; i < Features.size(); ++i)
        Features[i] = static_cast<int16_t>(static_cast<uint8_t>(r[3 + 2 * i]) | static_cast<uint8_t>(r[4 + 2 * i]) << 8);
      return true;
    }
    case kSetRecords: {
      // The whole request must parse before any record changes.
      std::vector<std::pair<size_t, std::string>> entries;
      for (size_t at = 2; at < r.size();) {
        if (r.size() - at < 2) return Fault(server, "records entry", r.size());
        const auto number = static_cast<uint8_t>(r[at]);
        const auto length = static_cast<uint8_t>(r[at + 1]);
        if (number < 1 || number > kRecordCount || length > kTextBytes || r.size() - at - 2 < length)
          return Fault(server, "records entry", r.size());
        entries.emplace_back(number - 1u, r.substr(at + 2, length));
        at += 2 + length;
      }
      if (entries.empty()) return Fault(server, "records without entries", r.size());
      RecordRequests.push_back(r);
      for (const auto& [index, text] : entries) Records[index] = text;
      return true;
    }
    default:
      return false;
  }
}

}  // namespace testkit
