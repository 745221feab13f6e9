#include "windows/events/SceneEffectMenus.h"

#include "requests/Tqo_MsgSender.h"
#include "scene/SceneRequests.h"
#include "sea/model/TDru_BoatManager.h"
#include "ui/StageWindows.h"
#include "ui/Tqo_Cursor.h"
#include "ui/Tqo_MenuHandler.h"
#include "windows/headquarters/HolyBeastWindows.h"
#include "windows/lists/ListChoiceSupport.h"
#include "windows/commands/PanelLists.h"
#include "windows/dialogs/TDru_Form.h"
#include "windows/crafting/TFal_Inlay.h"
#include "windows/crafting/TZil_ComChooseForm2.h"
#include "world/social/Tqo_OrgManager.h"
#include "world/social/Tqo_PlayerManager.h"
#include "world/role/Tqo_Role.h"

namespace {

constexpr size_t kSeaHeadquartersSite = 9;
constexpr int32_t kOfficerPlaces = 7;
constexpr int32_t kSeaRecipes = 99, kHeavenlyRecipes = 201;
constexpr int32_t kSiegeJoin = 71;
constexpr uint8_t kGhostBoat = 7;
constexpr uint16_t kCoreItemBase = 37308;

// The own organisation while it is known and holds the sea headquarters.
const Tqo_Organization* SeaHeadquartersOrg() {
  const Tqo_Player* me = OwnPlayer();
  if (!OrgManager || !me || me->OrgId == 0 || OrgManager->IndexOfId(me->OrgId) < 0) return nullptr;
  if (OrgManager->SiteHolders[kSeaHeadquartersSite] != me->OrgId) return nullptr;
  return OrgManager->OrgOfId(me->OrgId);
}

void ShowRecipes(int32_t kind) {
  TZil_ComChooseForm2& window = WindowOnce(Zil_ComChooseForm2, "Zil_ComChooseForm2");
  window.SetKind(kind);
  if (MenuHandler)
    MenuHandler->ShowLater(&window);
  else
    window.SetVisible(true);
}

}  // namespace

void SeaHeadquartersChoice(int32_t line) {
  switch (line) {
    case 1: {
      // Without a holding organisation the own character is no officer of
      // it either.
      const Tqo_Organization* org = SeaHeadquartersOrg();
      for (int32_t p = 0; org && Role && p < kOfficerPlaces; ++p)
        if (org->Places[static_cast<size_t>(p)].PlayerId == Role->RoleId && Role->RoleId != 0) {
          if (MsgSender) MsgSender->SendFamilyA6(2, std::string());
          return;
        }
      ChoiceNotice("组织位阶不够");
      return;
    }
    case 2:
      ShowRecipes(kSeaRecipes);
      return;
    case 3:
      if (!GYT_FeedStBeast) CreateGlobalWindow(GYT_FeedStBeast, "GYT_FeedStBeast", false);
      if (MsgSender) MsgSender->SendFamilyA6(4, std::string());
      return;
    case 4:
      if (!OrgManager || OrgManager->OwnRankTitle() != 1) {
        ChoiceNotice("您不是帮主,无法使用此指令");
        return;
      }
      if (!GYT_RewardFeedForm) {
        CreateGlobalWindow(GYT_RewardFeedForm, "GYT_RewardFeedForm", false);
        GYT_RewardFeedForm->Show();
      }
      return;
    default:
      return;
  }
}

void SiegeSideChoice(int32_t line) {
  if (line == 1) {
    const Tqo_Player* me = OwnPlayer();
    if (OrgManager && me && me->OrgId != 0 && OrgManager->SiteHolders[kSeaHeadquartersSite] == me->OrgId) {
      ChoiceNotice("总坛组织人员 无法加入攻方");
      return;
    }
    if (Dru_BoatManager && Dru_BoatManager->HasOwnShip() && Dru_BoatManager->VoyageKind() == kGhostBoat) {
      ChoiceNotice("幽灵快艇不能参战");
      return;
    }
    RequestSiegeJoin(kSiegeJoin, std::string(1, '\x02'));
  } else if (line == 2) {
    RequestSiegeJoin(kSiegeJoin, std::string(1, '\x01'));
  }
}

void HeavenlyWeaponChoice(int32_t line) {
  if (line == 1) {
    if (Cursor) Cursor->SetKind(0);
    ShowRecipes(kHeavenlyRecipes);
  } else if (line == 2) {
    OpenInlayWindow(TFal_Inlay::kDiligence);
  }
}

void InnerCoreChoice(int32_t line) {
  if (line >= 1 && line <= 255) ChoiceSend(RequestBytes({0x31, 0xAF, 0x01, static_cast<uint8_t>(line)}));
}

void InnerCoreConvertChoice(int32_t line) {
  if (!Dru_Form || line < 1) return;
  const int32_t core = line >= Dru_Form->UserValue1 ? line + 1 : line;
  if (core > 255 || !Role) return;
  if (Role->SlotCountOfItem(static_cast<uint16_t>(kCoreItemBase + core)) == 0)
    ChoiceSend(RequestBytes({0x31, 0xAF, 0x07, static_cast<uint8_t>(core)}));
}

void ItemEffectQueryChoice(int32_t line) {
  if (line >= 1 && line <= 255) ChoiceSend(RequestBytes({0x31, 0xBD, static_cast<uint8_t>(line)}));
}
