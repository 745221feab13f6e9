#include "handlers/OrgSecondLevel.h"

#include "handlers/SecondLevelRoutines.h"

void OnOrgMergeMessages(const std::string& payload) {
  const int32_t sub = payload.empty() ? -1 : static_cast<uint8_t>(payload[0]);
  SecondLevelCalls.push_back("OnOrgMergeMessages " + std::to_string(sub) + " " + std::to_string(payload.size()));
}

void OnOrgMemberList(const std::string& body) {
  SecondLevelCalls.push_back("OnOrgMemberList 0 " + std::to_string(body.size()));
}
