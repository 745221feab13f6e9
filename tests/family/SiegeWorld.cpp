#include "family/SiegeWorld.h"

#include "core/ByteCodecs.h"
#include "core/Lifetime.h"
#include "platform/Input.h"
#include "ui/Tqo_GrBasic.h"
#include "ui/Tqo_MenuHandler.h"
#include "world/social/Tqo_OrgManager.h"
#include "world/social/Tqo_PlayerManager.h"

namespace siege_test {

SiegeWorld::SiegeWorld() {
  if (!OrgManager) CreateGlobal(StageLifetime(), OrgManager, "OrgManager");
  const struct {
    uint16_t id;
    const char* name;
  } orgs[] = {{kOwnOrg, "青龙会"}, {kOtherOrg, "白虎堂"}, {kThirdOrg, "朱雀门"}};
  for (const auto& o : orgs) OrgManager->OrgAt(OrgManager->AddOrg(o.id))->Name = o.name;
  OrgManager->SiteHolders[kOwnHeadquarters] = kOwnOrg;
  OrgManager->SiteHolders[kOtherHeadquarters] = kOtherOrg;
  const int32_t slot = PlayerManager->IndexOfId(command_test::kOwnId) >= 0 ? PlayerManager->IndexOfId(command_test::kOwnId)
                                                                          : PlayerManager->AddPlayer(command_test::kOwnId);
  PlayerManager->PlayerAt(slot)->OrgId = kOwnOrg;
}

void SiegeWorld::Press(const Tqo_GrBasic* widget) {
  ASSERT_NE(widget, nullptr);
  const TPoint at = widget->ScreenPos();
  ClickAt(at.X + widget->Width / 2, at.Y + widget->Height / 2);
}

void SiegeWorld::ClickAt(int32_t x, int32_t y) {
  MoveTo(x, y);
  MenuHandler->MouseDown(platform::mbLeft, 0, x, y);
  MenuHandler->MouseUp(platform::mbLeft, 0, x, y);
  Frame();
}

void SiegeWorld::Address(int32_t number) { OrgManager->SiteChoice = static_cast<uint8_t>(number); }

std::string SiegeWorld::U16(uint16_t v) { return {static_cast<char>(v & 0xFF), static_cast<char>(v >> 8)}; }

std::string SiegeWorld::I32(int32_t v) {
  const auto u = static_cast<uint32_t>(v);
  std::string s;
  for (int i = 0; i < 4; ++i) s += static_cast<char>(u >> (8 * i) & 0xFF);
  return s;
}

std::string SiegeWorld::I64(int64_t v) {
  const auto u = static_cast<uint64_t>(v);
  std::string s;
  for (int i = 0; i < 8; ++i) s += static_cast<char>(u >> (8 * i) & 0xFF);
  return s;
}

std::string SiegeWorld::Double(double v) { return DoubleToBytes(v); }

std::vector<std::string> SiegeWorld::TextsAtY(const std::vector<TDrawnText>& texts, int32_t windowTop, int32_t y) {
  std::vector<std::string> found;
  for (const TDrawnText& t : texts)
    if (t.Y == windowTop + y) found.push_back(t.Text);
  return found;
}

}  // namespace siege_test
