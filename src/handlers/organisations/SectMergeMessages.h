#pragma once
// The sect merge steps of the land-and-house family (the fields after the
// sub-code): the invitation a sect leader receives, the other leader's
// agreement, the vote of the absorbed sect's members and the merge itself.
// A missing field is a protocol error (TProtocolError) that changes nothing.
#include <string>

// 32-bit inviting player: with the sect merge switch on and the player in
// the directory, the question name + "邀你合并门派" (owned by the command
// panel) answers with AnswerSectMergeInvite.
void OnSectMergeInvite(const std::string& fields);
// 16-bit faction: a message box with the faction's name + "同意并派", cut
// to 28 bytes on a whole character; nothing for a faction not held.
void OnSectMergeAgreed(const std::string& fields);
// 16-bit new faction, 16-bit old faction: the vote is over; the own record
// moves to the new faction when it was in the old one, its faction-name
// text is taken again (at most 8 bytes, whole characters) and the old
// faction leaves the table.
void OnSectsMerged(const std::string& fields);
// "门派仓库的东西太多,无法被并".
void OnSectMergeTooFull(const std::string& fields);
// 16-bit faction to merge into: the vote opens; with the faction held, a
// message box tells the own faction's name + "将并入" + its name.
void OnSectMergeVote(const std::string& fields);
// 16-bit faction: "门主同意将" + its name (empty when not held) + "并入".
void OnSectMergeLeaderAgreed(const std::string& fields);
