#include "OrgWindowWorld.h"

#include "core/Lifetime.h"
#include "platform/Input.h"
#include "session/TGameSession.h"
#include "ui/Tqo_GrBasic.h"
#include "ui/Tqo_MenuHandler.h"
#include "world/characters/Tqo_Man.h"
#include "world/social/Tqo_OrgManager.h"
#include "world/social/Tqo_PlayerManager.h"
#include "world/role/Tqo_Role.h"

namespace org_windows_test {

OrgWindowWorld::OrgWindowWorld() {
  if (!Session) CreateGlobal(ProgramLifetime(), Session, "Session");
  SetPlayerName(*Own().Player, "Me");
  AddMan(kMember, 10, 10, "张三");
  AddMan(kOther, 12, 12, "李四");
  OrgManager->AddOrg(kGuild);
  OrgManager->OrgOfId(kGuild)->Name = "长风";
  for (const int32_t id : {kMember, kOther}) PlayerManager->PlayerOfId(id)->OrgId = kGuild;
  Role->SetOrgId(kGuild);
  SetOwnRank(1);
}

void OrgWindowWorld::SetOwnRank(int32_t rank) {
  Tqo_Organization& org = *OrgManager->OrgOfId(kGuild);
  org.Places = {};
  org.Places[1] = {kMember, 2};
  if (rank == 1) org.Places[0] = {command_test::kOwnId, 1};
  else if (rank > 1) org.Places[5] = {command_test::kOwnId, rank};
}

void OrgWindowWorld::ClickAt(int32_t x, int32_t y) {
  MoveTo(x, y);
  MenuHandler->MouseDown(platform::mbLeft, 0, x, y);
  MenuHandler->MouseUp(platform::mbLeft, 0, x, y);
  Frame();
}

void OrgWindowWorld::Press(const Tqo_GrBasic* widget) {
  ASSERT_NE(widget, nullptr);
  const TPoint at = widget->ScreenPos();
  ClickAt(at.X + widget->Width / 2, at.Y + widget->Height / 2);
}

}  // namespace org_windows_test
