#include "battle/model/TFal_GushItemMrg.h"

#include <algorithm>
#include <string>

#include "core/FileLog.h"
#include "core/GameTickMs.h"
#include "core/Lifetime.h"
#include "net/TPayloadReader.h"
#include "scene/Tqo_SceneCtrl.h"
#include "ui/Tqo_MenuHandler.h"
#include "world/map/TMapDrawSink.h"
#include "world/map/Tqo_GdItemManager.h"
#include "world/map/Tqo_MapCtrl.h"

TFal_GushItemMrg* Fal_GushItemMrg = nullptr;

int64_t TFal_GushItem::Progress() const {
  const uint32_t elapsed = GameClockMs() - StartTime;
  return elapsed >= kFlightMs ? 1000 : static_cast<int64_t>(elapsed) * 1000 / kFlightMs;
}

int32_t TFal_GushItem::CurrentX() const { return static_cast<int32_t>(FromX + (X - FromX) * Progress() / 1000); }
int32_t TFal_GushItem::CurrentY() const { return static_cast<int32_t>(FromY + (Y - FromY) * Progress() / 1000); }
bool TFal_GushItem::Landed() const { return Progress() >= 1000; }

void TFal_GushItem::Draw(int32_t viewLeft, int32_t viewTop) {
  const int64_t p = Progress();
  const int32_t lift = static_cast<int32_t>(4 * kArcHeight * p * (1000 - p) / 1000000);
  const bool tiles = !SceneCtrl || SceneCtrl->SceneMode != 0;
  DrawSink().GroundPicture(tiles, CurrentX() - viewLeft - 18, CurrentY() - viewTop - 18 - lift, Extra, ItemId, -1, -1);
}

TFal_GushItemMrg::TFal_GushItemMrg() {
  Tqo_GdItemManager::RemoveThrownIconHook = [this](uint16_t itemId, int16_t extra, uint16_t x, uint16_t y,
                                                   uint8_t key) { RemoveIcon(itemId, extra, key, x, y); };
}

TFal_GushItemMrg::~TFal_GushItemMrg() {
  Tqo_GdItemManager::RemoveThrownIconHook = nullptr;
  Clear();
}

TFal_GushItemMrg& TFal_GushItemMrg::Instance() {
  if (!Fal_GushItemMrg) CreateGlobal(StageLifetime(), Fal_GushItemMrg, "Fal_GushItemMrg");
  return *Fal_GushItemMrg;
}

void TFal_GushItemMrg::FreeInstance() { FreeGlobal(&Fal_GushItemMrg); }

void TFal_GushItemMrg::Clear() { Icons.clear(); }

void TFal_GushItemMrg::AddFromMessage(uint8_t kind, const std::string& text) {
  struct TRecord {
    uint16_t ItemId, Extra;
    uint8_t Key;
    uint16_t FromX, FromY, X, Y;
  };
  // A text that is not whole records adds nothing (logged): it is not the
  // thrown-items text the battle protocol may also send under this opcode.
  if (text.size() % kRecordBytes != 0) {
    WriteLog("thrown items: " + std::to_string(text.size()) + " bytes are not whole records, nothing thrown");
    return;
  }
  TPayloadReader r(text);
  std::vector<TRecord> records;
  while (r.Position() < text.size()) {
    TRecord rec{};
    rec.ItemId = r.ReadWord();
    rec.Extra = r.ReadWord();
    rec.Key = r.ReadByte();
    rec.FromX = r.ReadWord();
    rec.FromY = r.ReadWord();
    rec.X = r.ReadWord();
    rec.Y = r.ReadWord();
    records.push_back(rec);
  }
  LastKind = kind;
  const uint32_t now = GameClockMs();
  for (const TRecord& rec : records) {
    if (Icons.size() >= kMaxIcons) break;
    if (rec.ItemId == 0) continue;
    auto icon = std::make_unique<TFal_GushItem>();
    icon->ItemId = rec.ItemId;
    icon->Extra = static_cast<int16_t>(rec.Extra);
    icon->Key = rec.Key;
    icon->FromX = rec.FromX;
    icon->FromY = rec.FromY;
    icon->X = rec.X;
    icon->Y = rec.Y;
    icon->StartTime = now;
    Icons.push_back(std::move(icon));
  }
}

void TFal_GushItemMrg::RemoveIcon(uint16_t itemId, int16_t extra, uint8_t key, uint16_t x, uint16_t y) {
  auto it = std::find_if(Icons.begin(), Icons.end(), [&](const std::unique_ptr<TFal_GushItem>& i) {
    return i->ItemId == itemId && i->Extra == extra && i->Key == key && i->X == x && i->Y == y;
  });
  if (it != Icons.end()) Icons.erase(it);
}

void TFal_GushItemMrg::AddVisibleToDrawList(Tqo_MapCtrl& map, int32_t viewLeft, int32_t viewTop) {
  for (auto it = Icons.begin(); it != Icons.end();) {
    if (!(*it)->Landed()) {
      ++it;
      continue;
    }
    if (GdItemManager) GdItemManager->AddItem((*it)->ItemId, (*it)->Extra, (*it)->X, (*it)->Y, (*it)->Key);
    it = Icons.erase(it);
  }
  for (const auto& icon : Icons) {
    const int32_t x = icon->CurrentX(), y = icon->CurrentY();
    if (x < viewLeft - 18 || x >= viewLeft + 818 || y < viewTop - 18 || y >= viewTop + 558) continue;
    map.AddToDrawList(icon.get(), 0, x, y);
  }
}
