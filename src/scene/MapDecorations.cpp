#include "scene/MapDecorations.h"

#include <vector>

#include "battle/model/TVH_Fight.h"
#include "core/GameTickMs.h"
#include "core/Lifetime.h"
#include "core/ProgramRandom.h"
#include "media/SharedPictures.h"
#include "media/TRect.h"
#include "media/Tqo_CachePicDB.h"
#include "media/Tqo_Mem8bit.h"
#include "media/Tqo_MrgFile.h"
#include "media/Tqo_PlainPic.h"
#include "net/TPayloadReader.h"
#include "platform/Input.h"
#include "requests/Tqo_MsgSender.h"
#include "scene/TEffectSource.h"
#include "scene/Tqo_SceneCtrl.h"
#include "scene/WishWindowHooks.h"
#include "session/TNoteLog.h"
#include "ui/Tqo_MenuHandler.h"
#include "world/events/TDru_GuessLight.h"
#include "world/map/TMapClick.h"
#include "world/map/TMapDrawSink.h"
#include "world/characters/Tqo_Man.h"
#include "world/characters/Tqo_ManManager.h"
#include "world/map/Tqo_MapCtrl.h"
#include "world/npcs/Tqo_NPC.h"
#include "world/social/Tqo_PlayerManager.h"

Tmek_MovingPic* mek_MovingPic = nullptr;
Tmek_WhishLightHandler* mek_WhishLightHandler = nullptr;
Tmek_MovingArrow* mek_MovingArrow = nullptr;
Tmek_MovinGjiguan* mek_MovinGjiguan = nullptr;
TWishWindowHooks WishWindowHooks;

namespace {

int32_t MapDecorationsViewX() { return MapCtrl ? MapCtrl->ViewLeft : 0; }
int32_t MapDecorationsViewY() { return MapCtrl ? MapCtrl->ViewTop : 0; }

std::unique_ptr<Tqo_Mem8bit> Load(Tqo_MrgFile& archive, const std::string& name) {
  auto pic = Tqo_Mem8bit::FromMrg(archive, name);
  return pic ? std::move(pic) : std::make_unique<Tqo_Mem8bit>();
}

void DrawKeyed(const Tqo_Mem8bit& pic, int32_t x, int32_t y) {
  if (WorkPicture && !pic.Empty()) WorkPicture->Draw(x, y, 1, pic);
}

bool OnLanternMap() { return SceneCtrl && SceneCtrl->MapNumber == Tmek_WhishLightHandler::kLanternMap; }

struct TLanternPlace {
  int16_t X, Y;
};
constexpr TLanternPlace kLanternPlaces[Tmek_WhishLightHandler::kLanterns] = {
    {103, 720},  {213, 683},  {323, 637},  {447, 593},  {551, 557},  {655, 522},  {751, 488},  {843, 457},
    {928, 429},  {1022, 401}, {1114, 378}, {1256, 365}, {1326, 395}, {1405, 417}, {1487, 445}, {1582, 476},
    {1902, 636}, {2326, 785}, {2701, 913}, {2799, 945}, {103, 900},  {213, 863},  {323, 817},  {447, 773},
    {551, 737},  {655, 702},  {751, 668},  {843, 637},  {928, 609},  {1022, 581}, {1114, 558}, {1256, 545},
    {1326, 575}, {1405, 597}, {1487, 625}, {1582, 656}};

const char* LanternPicture(int32_t number) {
  return (number >= 12 && number <= 20) || number >= 32 ? "glt001" : "glt002";
}

}  // namespace

// --- Fog ---------------------------------------------------------------------------------------

Tmek_MovingPic::Tmek_MovingPic() {
  Tqo_MrgFile archive("pic\\ItemNpc3.mrg");
  static constexpr const char* kNames[4] = {"BFog1", "BFog2", "SFog1", "SFog2"};
  const int32_t ox = VH_Fight ? VH_Fight->FieldOriginX : 0, oy = VH_Fight ? VH_Fight->FieldOriginY : 0;
  for (size_t i = 0; i < Layers.size(); ++i) {
    Layers[i].Picture = Load(archive, kNames[i]);
    Layers[i].X = ProgramRandom(1200) + ox - 200;
    Layers[i].Y = ProgramRandom(800) + oy - 200;
  }
}

Tmek_MovingPic::~Tmek_MovingPic() = default;

void Tmek_MovingPic::Draw() {
  const uint32_t now = GameClockMs();
  const int32_t ox = VH_Fight ? VH_Fight->FieldOriginX : 0, oy = VH_Fight ? VH_Fight->FieldOriginY : 0;
  if (now - LastStep >= 100) {
    LastStep = now;
    const int32_t w = WorkPicture ? WorkPicture->Width() : 800, h = WorkPicture ? WorkPicture->Height() : 600;
    for (TLayer& l : Layers) {
      l.X -= 5;
      l.Y -= 2;
      if (l.X < -400 || l.Y < -300) {
        l.X = ProgramRandom(800) + w - 100;
        l.Y = ProgramRandom(400) + h - 250;
      }
    }
  }
  for (const TLayer& l : Layers) DrawKeyed(*l.Picture, l.X + ox, l.Y + oy);
}

// --- Wish lanterns -----------------------------------------------------------------------------

Tmek_WhishLightHandler::Tmek_WhishLightHandler() {
  for (int32_t i = 0; i < kLanterns; ++i) {
    Tmek_WishLight& l = Lights[static_cast<size_t>(i)];
    l.Number = i + 1;
    l.X = kLanternPlaces[i].X;
    l.Y = kLanternPlaces[i].Y;
    l.PictureId = CachePicDB ? CachePicDB->FindPicture(LanternPicture(l.Number)) : -1;
  }
}

Tmek_WhishLightHandler::~Tmek_WhishLightHandler() = default;

Tmek_WishLight* Tmek_WhishLightHandler::Lantern(int32_t number) {
  return number >= 1 && number <= kLanterns ? &Lights[static_cast<size_t>(number - 1)] : nullptr;
}

void Tmek_WhishLightHandler::AddVisible(int32_t viewX, int32_t viewY) {
  if (!OnLanternMap() || !MapCtrl) return;
  for (Tmek_WishLight& l : Lights)
    if (l.X >= viewX - Tmek_WishLight::kWidth && l.X <= viewX + 895 && l.Y >= viewY - Tmek_WishLight::kHeight &&
        l.Y <= viewY + 744)
      MapCtrl->AddToDrawList(&l, 0, l.X, l.Y);
}

void Tmek_WhishLightHandler::SetWish(int32_t playerId, int32_t number, const std::string& text) {
  Tmek_WishLight* l = Lantern(number);
  if (!l) return;
  const Tqo_Player* player = PlayerManager ? PlayerManager->PlayerOfId(playerId) : nullptr;
  l->WisherName = player ? PlayerName(*player) : std::string("不在线上");
  l->WishText = text;
  l->HasWish = 1;
  const Tqo_Man* own = OwnMan();
  if (own && own->Id == playerId) WishedToday = 1;
}

void Tmek_WishLight::Draw(int32_t viewX, int32_t viewY) {
  if (!OnLanternMap()) return;
  const uint32_t now = GameClockMs();
  if (now - LastStep > 250) {
    LastStep = now;
    Frame = (Frame + 1) % 5;
    Blink ^= 1;
  }
  const int32_t x = X - viewX, y = Y - viewY;
  DrawSink().PictureRect(PictureId, x, y, TRect{0, kHeight * Frame, kWidth, kHeight * Frame + kHeight}, true);
  if (HasWish) DrawHaloLight(1, x + 45, y + 90);
  if (MenuHandler) {
    const int32_t mx = MenuHandler->MouseX - x, my = MenuHandler->MouseY - y;
    if (mx >= 0 && mx < kWidth && my >= 0 && my < kHeight && CachePicDB &&
        CachePicDB->IsOpaqueAt(PictureId, mx, my + kHeight * Frame))
      MenuHandler->HoverObject = this;
  }
}

void Tmek_WishLight::DrawHaloLight(int32_t kind, int32_t centreX, int32_t centreY) {
  const Tqo_Man* own = OwnMan();
  if (!SceneCtrl || !own || SceneCtrl->MapNumber != own->MapNo || kind == 0) return;
  const Tqo_PlainPic* halo = LightMask(kind, (Blink & 1) ? 1 : 0);
  if (!halo || halo->Empty()) return;
  DrawSink().SheetMaximumDoubled(*halo, centreX - halo->Width() / 2, centreY - halo->Height() / 2,
                                 TRect{0, 0, halo->Width(), halo->Height()});
}

void Tmek_WishLight::DrawLabel() {
  if (!HasWish || !MapCtrl) return;
  DrawSink().Text(X - MapCtrl->ViewLeft, Y - MapCtrl->ViewTop + 60, "许愿者：" + WisherName, 18, 180, 0, 0xFFFF,
                  false);
}

void Tmek_WishLight::Click() {
  if (HasWish) {
    WishWindowHooks.ShowWish(Number);
    return;
  }
  if (mek_WhishLightHandler && mek_WhishLightHandler->WishedToday) {
    if (NoteLog) NoteLog->AddSystemMessage("你今天许过愿了", 0);
    return;
  }
  if (MsgSender) MsgSender->SendWishLantern(std::string(1, static_cast<char>(Number)));
}

// --- Arrows ------------------------------------------------------------------------------------

Tmek_MovingArrow::Tmek_MovingArrow() {
  Tqo_MrgFile archive("pic\\ItemNpc5.mrg");
  static constexpr const char* kNames[8] = {"FlyEr", "FlyEr2", "FlyEr3", "FlyEr4",
                                            "FlyEr", "FlyEr2", "FlyEr3", "FlyEr4"};
  static constexpr int32_t kOffsetY[8] = {0, 0, 600, 600, 200, 200, 400, 400};
  const int32_t vx = MapDecorationsViewX(), vy = MapDecorationsViewY();
  for (size_t i = 0; i < Arrows.size(); ++i) {
    Arrows[i].Picture = Load(archive, kNames[i]);
    Arrows[i].X = vx + (i % 2 == 0 ? 0 : 800);
    Arrows[i].Y = vy + kOffsetY[i];
  }
}

Tmek_MovingArrow::~Tmek_MovingArrow() = default;

void Tmek_MovingArrow::Draw() {
  const uint32_t now = GameClockMs();
  if (now - LastStep >= 10) {
    LastStep = now;
    static constexpr int32_t kStep[4][2] = {{61, 35}, {-58, 41}, {67, -39}, {-55, -46}};
    for (size_t i = 0; i < Arrows.size(); ++i) {
      Arrows[i].X += kStep[i % 4][0];
      Arrows[i].Y += kStep[i % 4][1];
    }
    for (const TArrow& a : Arrows)
      if (a.X < -100 || a.Y < -80) Active = 0;
  }
  const int32_t vx = MapDecorationsViewX(), vy = MapDecorationsViewY();
  for (const TArrow& a : Arrows) DrawKeyed(*a.Picture, a.X - vx, a.Y - vy);
}

// --- Trap --------------------------------------------------------------------------------------

Tmek_MovinGjiguan::Tmek_MovinGjiguan(uint8_t kind, int32_t x, int32_t y) : Kind(kind), X(x), Y(y) {
  static constexpr const char* kNames[10] = {"jiguan11", "jiguan1", "jiguan22", "jiguan2", "jiguan33",
                                             "jiguan3",  "jiguan44", "jiguan4", "jiguan55", "jiguan5"};
  Tqo_MrgFile archive("pic\\ItemNpc5.mrg");
  Picture = kind >= 1 && kind <= 10 ? Load(archive, kNames[kind - 1]) : std::make_unique<Tqo_Mem8bit>();
}

Tmek_MovinGjiguan::~Tmek_MovinGjiguan() = default;

void Tmek_MovinGjiguan::Draw() {
  const uint32_t now = GameClockMs();
  if (now - LastStep > 560) {
    LastStep = now;
    if (Frame >= 3) {
      Active = 0;
      // The source of whatever effect is at the front now, while it lives.
      if (SceneCtrl && SceneCtrl->EffectCount > 0 && !SceneCtrl->EffectSources.empty())
        if (Tqo_NPC* npc = SceneCtrl->EffectSources.front().Npc()) npc->SetVisible(1);
    } else {
      ++Frame;
    }
  }
  const int32_t h = FrameHeight();
  SrcLeft = 0;
  SrcTop = h * Frame;
  SrcRight = 38;
  SrcBottom = h * Frame + h;
  if (WorkPicture && !Picture->Empty())
    WorkPicture->DrawRect(X - MapDecorationsViewX(), Y - MapDecorationsViewY(), 1, TRect{SrcLeft, SrcTop, SrcRight, SrcBottom}, *Picture);
}

void InstallWishLanternClick(TMapClick& click) {
  auto previous = click.ObjectClick;
  click.ObjectClick = [previous](uint8_t button, uint8_t shift, TPoint point) {
    if (button == platform::mbLeft && MenuHandler && mek_WhishLightHandler && OnLanternMap()) {
      if (auto* lantern = dynamic_cast<Tmek_WishLight*>(MenuHandler->HoverObject)) {
        lantern->Click();
        return true;
      }
    }
    return previous && previous(button, shift, point);
  };
}

void DrawSceneDecorations() {
  if (mek_MovingArrow) {
    mek_MovingArrow->Draw();
    if (!mek_MovingArrow->Active) FreeGlobal(&mek_MovingArrow);
  }
  if (mek_MovinGjiguan) {
    mek_MovinGjiguan->Draw();
    if (!mek_MovinGjiguan->Active) FreeGlobal(&mek_MovinGjiguan);
  }
}

// --- The server's lantern messages ---------------------------------------------------------------

void HandleWishLanternMessage(uint8_t subCode, const std::string& body) {
  TPayloadReader r(body);
  switch (subCode) {
    case 74: {
      const int32_t id = r.ReadInt32();
      const uint8_t number = r.ReadByte();
      const std::string text = r.Rest(r.Position());
      // A negative player or a lantern outside 1-36 ends the message.
      if (id < 0 || number < 1 || number > Tmek_WhishLightHandler::kLanterns) return;
      if (mek_WhishLightHandler) mek_WhishLightHandler->SetWish(id, number, text);
      return;
    }
    case 75: {
      // Decoded whole first, so a truncated message changes nothing; a
      // negative player id or a lantern number outside 1-36 ends the
      // records (those before it count).
      struct TWish {
        int32_t Id;
        uint8_t Number;
        std::string Text;
      };
      std::vector<TWish> wishes;
      while (r.Position() < r.Size()) {
        TWish w;
        w.Id = r.ReadInt32();
        if (w.Id < 0) break;
        w.Number = r.ReadByte();
        if (w.Number < 1 || w.Number > Tmek_WhishLightHandler::kLanterns) break;
        const uint8_t length = r.ReadByte();
        w.Text = r.ReadBytes(length);
        wishes.push_back(std::move(w));
      }
      if (mek_WhishLightHandler)
        for (const TWish& w : wishes) mek_WhishLightHandler->SetWish(w.Id, w.Number, w.Text);
      return;
    }
    case 76: {
      const uint8_t number = r.ReadByte();
      // The server asks only during the festival; without the lanterns
      // there is nothing to write on.
      if (!mek_WhishLightHandler) return;
      mek_WhishLightHandler->ChosenLantern = number;
      WishWindowHooks.EditWish(number);
      return;
    }
    case 77: {
      const uint8_t what = r.ReadByte();
      if (what == 1) {
        if (!mek_WhishLightHandler) CreateGlobal(StageLifetime(), mek_WhishLightHandler, "mek_WhishLightHandler");
      } else if (what == 2) {  // 2 ends the riddle lanterns, not these
        TDru_GuessLightHandler::Clear();
      } else {
        FreeGlobal(&mek_WhishLightHandler);
        CreateGlobal(StageLifetime(), mek_WhishLightHandler, "mek_WhishLightHandler");
      }
      return;
    }
    default: return;
  }
}
