#include "handlers/housing/SeaZoneMessages.h"

#include "core/FileLog.h"
#include "handlers/SecondLevelRoutines.h"
#include "net/TPayloadReader.h"
#include "scene/TGYT_SeaZoneEdit.h"
#include "session/TCommandPanelState.h"
#include "session/TGameSession.h"
#include "session/TNoteLog.h"
#include "windows/headquarters/HeadquartersWindows.h"
#include "windows/headquarters/HolyBeastWindows.h"
#include "windows/headquarters/TSea_Build.h"
#include "world/StandardDialogHooks.h"

namespace {

constexpr uint8_t kStoredLayout = 1, kDeviceRecords = 2, kEditingAnswer = 3, kBeastState = 4, kContribution = 5;
constexpr uint8_t kMostBeastLevel = 5;

void SeaHqMessageBox(const std::string& text) {
  if (StandardDialogHooks.ShowMessage.IsSet()) StandardDialogHooks.ShowMessage(text);
}

void OnEditingAnswer(const TPayloadReader& r) {
  switch (r.Byte(0)) {
    case 1: {
      StartSeaZoneEditing(CommandPanelState ? CommandPanelState->SeaHqLayout : std::string());
      SeaBuildWindow().Show();
      return;
    }
    case 2: SeaHqMessageBox(std::to_string(r.Word(1)) + "正在布置中!"); return;
    case 3: SeaHqMessageBox("布置总坛失败"); return;
    case 4: SeaHqMessageBox("布置总坛成功"); return;
    default: return;
  }
}

void OnBeastState(const TPayloadReader& r) {
  // Read whole before anything changes.
  const uint8_t level = r.Byte(0);
  const int32_t feedValue = r.Int32(1);
  const int32_t value = r.Int32(5);
  if (level > kMostBeastLevel) {
    WriteErrorLog("opcode 194/4: beast level " + std::to_string(level) + " above 5 dropped");
    return;
  }
  if (GYT_FeedStBeast) {
    GYT_FeedStBeast->SetState(level, feedValue, value);
    GYT_FeedStBeast->Show();
  } else if (Session) {
    Session->SeaBeastLevel = level;
    Session->SeaBeastFeedingValue = value;
  }
}

}  // namespace

bool OnSeaHeadquartersMessage(uint8_t sub, const std::string& body) {
  const TPayloadReader r(body);
  switch (sub) {
    case kStoredLayout:
      if (CommandPanelState) CommandPanelState->SeaHqLayout = body;
      HandleSeaZoneEquipmentList(body);
      return true;
    case kDeviceRecords:
      if (GYT_InquireDepotForm) {
        GYT_InquireDepotForm->SetCounts(body);
        GYT_InquireDepotForm->Show();
      } else {
        SeaBuildWindow().SetDeviceCounts(body);
      }
      return true;
    case kEditingAnswer: OnEditingAnswer(r); return true;
    case kBeastState: OnBeastState(r); return true;
    case kContribution: Notice("此次贡献喂养值:" + std::to_string(r.Int32(0)), 2); return true;
    default: return false;
  }
}
