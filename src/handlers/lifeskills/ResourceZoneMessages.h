#pragma once
// The resource-zone sub-codes of message family 189, each given its fields
// after the sub-code byte and decoded whole before anything changes (a
// field the message lacks drops it, TProtocolError):
//
// - 1, the radar reading: result byte; result 1 then brings level byte,
//   direction byte, uint16 zone id, and opens or renews the radar
//   (windows/lifeskills/Tmek_Radar.h). Result 2 notices "已经没有资源可探勘了", 3
//   "你目前的资源区已经有3个了 不能在探勘了"; another result changes nothing.
// - 9, the zone's worker list: uint16 zone id, then int32 character ids to
//   the end; a trailing part shorter than an id drops the message. The
//   first four ids, from the first field on, fill the node's
//   `permittedWorkers` (further ids have no room; a node not in the
//   world-object table keeps none) and the worker window shows the names
//   of those the players directory knows (windows/lifeskills/Tmek_PermitWorkerForm.h).
#include <cstdint>
#include <string>
#include <vector>

struct TProspectResult {
  uint8_t Result = 0;
  uint8_t Level = 0;
  uint8_t Direction = 0;
  uint16_t Zone = 0;
};
TProspectResult DecodeProspectResult(const std::string& fields);
void OnProspectResult(const std::string& fields);

struct TWorkPermitList {
  uint16_t Zone = 0;
  std::vector<int32_t> Ids;
};
TWorkPermitList DecodeWorkPermitList(const std::string& fields);
void OnWorkPermitList(const std::string& fields);
