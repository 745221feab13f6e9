// A ship fires (opcode 186, sub-code 51): the own ship's shot reloads the
// own gunner's gun and reports its landing only when the own character
// mans the gun that fired.
#include <gtest/gtest.h>

#include <string>

#include "commands/CommandTestSupport.h"
#include "core/Lifetime.h"
#include "sea/model/TDru_Ammunition.h"
#include "sea/model/TDru_BoatManager.h"
#include "sea/model/TDru_CtrlBoat.h"
#include "shell/Tqo_StageCtrl.h"
#include "testkit/LittleEndian.h"

namespace ship_firing_messages_test {

using testkit::Byte;
using testkit::Le16;
using testkit::Le32;
using command_test::kOwnId;

constexpr uint16_t kShot = 77;

class ShipFiring : public command_test::CommandWorld {
 protected:
  ShipFiring() {
    if (!StageCtrl) CreateGlobal(ProgramLifetime(), StageCtrl, "StageCtrl");
    StageCtrl->CurrentStage = Tqo_StageCtrl::kGameStage;
    // The own character boards its own kind-3 ship.
    StageCtrl->DispatchMessage(186, Byte(30) + Le32(kOwnId) + Byte(3) + Byte(4) + "Junk");
  }
  static const TDru_Ammunition* Shot() {
    for (int32_t i = 0; i < Dru_BoatManager->Projectiles.Used(); ++i)
      if (const TDru_Ammunition* p = Dru_BoatManager->Projectiles.At(i); p && p->Id == kShot) return p;
    return nullptr;
  }
};

TEST_F(ShipFiring, TheOwnGunnerReloadsAndReportsOnlyTheShotOfTheGunHeMans) {
  const struct {
    uint8_t post, gun;
    bool own;
  } rows[] = {{11, 2, true}, {11, 1, false}, {10, 1, true}, {0, 0, false}, {2, 2, false}};
  ASSERT_NE(Dru_BoatManager, nullptr);
  ASSERT_NE(Dru_CtrlBoat, nullptr);
  for (const auto& row : rows) {
    SCOPED_TRACE(std::to_string(row.post) + "/" + std::to_string(row.gun));
    Dru_CtrlBoat->OwnPost = row.post;
    Dru_CtrlBoat->GunReloading = false;
    StageCtrl->DispatchMessage(186, Byte(51) + Le32(kOwnId) + Byte(row.gun) + Le16(kShot) + Le16(900) +
                                        Le16(700) + Byte(45) + Byte(1) + Byte(0));
    const TDru_Ammunition* shot = Shot();
    ASSERT_NE(shot, nullptr);
    EXPECT_EQ(shot->ReportLanding, row.own);
    EXPECT_EQ(Dru_CtrlBoat->GunReloading, row.own);
    Dru_BoatManager->RemoveProjectiles(kShot);
  }
}

}  // namespace ship_firing_messages_test
