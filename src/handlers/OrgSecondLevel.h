#pragma once
// The second-level routines the organisation news message (opcode 173)
// hands parts of its payload to: the merger messages and the member list.
#include <string>

// Least version: both only record their call ("Name sub body-length") in SecondLevelCalls; no merger question or member pop-up
void OnOrgMergeMessages(const std::string& payload);
void OnOrgMemberList(const std::string& body);
