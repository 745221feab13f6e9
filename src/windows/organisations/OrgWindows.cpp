#include "windows/organisations/OrgWindows.h"

#include <utility>

#include "core/Lifetime.h"
#include "requests/Tqo_MsgSender.h"
#include "session/TNoteLog.h"
#include "world/social/Tqo_OrgManager.h"
#include "world/role/Tqo_Role.h"

void OrgMergeAnswer(bool ok, const std::string& name) {
  constexpr int32_t kMergeRequest = 4;
  if (!ok) return;
  const uint16_t own = Role ? static_cast<uint16_t>(Role->OrgId()) : 0;
  if (own != 0 && name == GuildName(own)) {
    if (NoteLog) NoteLog->AddSystemMessage("你耍我呀,自己的组织怎么合并?!", 0);
    return;
  }
  if (MsgSender) MsgSender->SendOrgRequest(kMergeRequest, name, 0);
}

void OrgDissolveAnswer(bool ok, const std::string& password) {
  if (ok && MsgSender) MsgSender->SendOrgDissolve(password);
}
