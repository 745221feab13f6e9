#pragma once
// The organisation answers the handlers and the command panel give: the
// merger and dissolution answers (the expel window is
// windows/organisations/TRov_ExpelGang.h, the news list is
// windows/organisations/TDru_OrgsNews.h, the rank chart is windows/organisations/Tqo_ViewOrgRankForm.h, the rules
// windows/organisations/Tqo_OrgRuleForm.h, the invitation windows/organisations/Tqo_AskJoinOrgForm.h,
// the online members windows/organisations/Tqo_OrgManOnLine.h, the name dialog with its
// organisation drop list windows/social/Tux_TextInputForm.h, the member list
// windows/organisations/Tux_OrgMemberForm.h and the leader's feeding-unit input
// windows/headquarters/TInputEditForm.h). Each window is one global made when first
// needed (stage lifetime, registered with the window manager) and freed on
// its close; while one exists the handler or command that would open it
// again does nothing.
#include <cstdint>
#include <string>

#include "windows/organisations/OrgTextAnswer.h"

// The panel's merger answer: the own organisation's name is refused,
// otherwise the merger request [4F 04] + the name goes out. Cancel does
// nothing.
void OrgMergeAnswer(bool ok, const std::string& name);
// The panel's dissolution answer: OK sends the typed text ([4F 02] + text).
void OrgDissolveAnswer(bool ok, const std::string& password);
