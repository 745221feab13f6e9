#pragma once
// The second-level routines the organisation news message (opcode 173)
// hands parts of its payload to: the merger messages and the rank titles.
#include <string>

// Sub-codes 11-15 and 17 (the whole payload): 11 asks "<org>组织(人数:n人)的
// 帮主<leader>询问你是否愿意合并组织?..." while the character's merger switch
// is on and keeps the asking leader (yes asks the password masked and sends
// [4F 05] + password + leader, no or Cancel [4F 06] + leader); 12-15 are
// notices; 17 moves the absorbed organisation's members to the survivor and
// removes the absorbed one from the table.
void OnOrgMerge(const std::string& payload);
// The rank titles (records of rank number, title length, title) fill the
// rank pop-up "第<n>位阶  <title>", ordered by the rank's first digit, 14
// lines visible, shown in mode 4.
void OnOrgRankTitles(const std::string& body);
