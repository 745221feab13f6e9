#include "handlers/lifeskills/ResourceZoneMessages.h"

#include "core/ProtocolError.h"
#include "net/TPayloadReader.h"
#include "session/TNoteLog.h"
#include "windows/lifeskills/Tmek_PermitWorkerForm.h"
#include "windows/lifeskills/Tmek_Radar.h"

namespace resource_zone_messages {

constexpr uint8_t kReading = 1, kNothingLeft = 2, kZonesFull = 3;
constexpr size_t kIdBytes = 4;

}  // namespace resource_zone_messages

TProspectResult DecodeProspectResult(const std::string& fields) {
  using namespace resource_zone_messages;
  TPayloadReader r(fields);
  TProspectResult out;
  out.Result = r.ReadByte();
  if (out.Result != kReading) return out;
  out.Level = r.ReadByte();
  out.Direction = r.ReadByte();
  out.Zone = r.ReadWord();
  return out;
}

void OnProspectResult(const std::string& fields) {
  using namespace resource_zone_messages;
  const TProspectResult reading = DecodeProspectResult(fields);
  switch (reading.Result) {
    case kReading: return ShowRadarReading(reading.Level, reading.Direction, reading.Zone);
    case kNothingLeft: return Notice("已经没有资源可探勘了");
    case kZonesFull: return Notice("你目前的资源区已经有3个了 不能在探勘了");
    default: return;
  }
}

TWorkPermitList DecodeWorkPermitList(const std::string& fields) {
  using namespace resource_zone_messages;
  TPayloadReader r(fields);
  TWorkPermitList out;
  out.Zone = r.ReadWord();
  if ((r.Size() - r.Position()) % kIdBytes != 0) throw TProtocolError("189/9: a worker id cut short");
  while (r.Position() < r.Size()) out.Ids.push_back(r.ReadInt32());
  return out;
}

void OnWorkPermitList(const std::string& fields) {
  const TWorkPermitList list = DecodeWorkPermitList(fields);
  ShowPermittedWorkers(list.Zone, list.Ids);
}
