// Map events on arbitrary bytes: a pack written from the first bytes
// (events with condition and effect ids, effects of any type, objects of
// any kind holding the events), then triggers, opcode-125 decisions, queue
// runs and pops chosen by the rest. Nothing may be read outside a table,
// the queue's lists always agree, and an effect never starts while another
// runs.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "FuzzEvents.h"
#include "core/Lifetime.h"
#include "scene/TZil_EventPack.h"
#include "scene/TZil_objArray.h"
#include "scene/Tqo_SceneCtrl.h"
#include "testkit/EventPackWriter.h"

namespace {

struct TBytes {
  const uint8_t* at;
  size_t left;
  uint8_t Byte() {
    if (left == 0) return 0;
    --left;
    return *at++;
  }
  uint16_t Word() { return static_cast<uint16_t>(Byte() | Byte() << 8); }
  // An id that is mostly small, sometimes outside every table.
  int32_t Id(int32_t small) {
    const uint8_t b = Byte();
    return b >= 250 ? Word() : b % small;
  }
};

void CheckQueue() {
  const Tqo_SceneCtrl& s = *SceneCtrl;
  const size_t n = static_cast<size_t>(s.EffectCount);
  if (s.EffectCount < 0 || s.Effects.size() != n || s.EffectSources.size() != n || s.EffectTickets.size() != n)
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  TBytes in{data, size};
  // The pack and the slots are kept and put back as made (FuzzEvents.h);
  // the scene controller, whose effect queue the events fill, is new.
  FreshFuzzEvents();
  CreateGlobal(ProgramLifetime(), SceneCtrl, "SceneCtrl");
  std::vector<TZil_Event> events(1 + in.Byte() % 8);
  for (TZil_Event& e : events) {
    for (int i = in.Byte() % 3; i > 0; --i) e.ConditionIds.push_back(in.Id(4));
    for (int i = in.Byte() % 4; i > 0; --i) e.EffectIds.push_back(in.Id(12));
    e.Status = in.Byte() % 4 == 0 ? 0 : 1;
  }
  std::vector<TZil_Condition> conditions(4);
  for (TZil_Condition& c : conditions) c.CondType = in.Byte() % 2 ? 1 : 11;
  std::vector<TZil_Effect> effects(12);
  for (TZil_Effect& e : effects) {
    e.EffType = in.Byte() % 40;
    e.CodeArg = in.Byte();
    e.EventArg = in.Id(10);
    for (int i = in.Byte() % 3; i > 0; --i) e.IntListB.push_back(in.Id(10));
    for (int i = in.Byte() % 3; i > 0; --i) e.IntListA.push_back(in.Id(10));
  }
  Zil_Event->ReadEventPack(testkit::EventPackFile(events, conditions, effects));
  for (int32_t slot = 0; slot < 6; ++slot) {
    TZil_Object& o = Zil_objArray->Items.Writable(static_cast<size_t>(slot));
    o.PicId = 1;
    o.objType = in.Byte() % 5;
    o.CellX = o.CellY = 0;
    o.Width = o.Height = 100;
    o.EncounterRate = 100;
    for (int i = in.Byte() % 3; i > 0; --i) o.EventIds.push_back(in.Id(10));
  }
  while (in.left > 0) {
    switch (in.Byte() % 5) {
      case 0:
        Zil_Event->Happen(in.Id(6), TEffectSource::OfSlot(in.Id(6)));
        break;
      case 1: {
        const uint32_t event = in.Byte() == 255 ? 70000u : in.Byte();
        std::string ids;
        for (int i = in.Byte() % 7; i > 0; --i) ids.push_back(static_cast<char>(in.Byte()));
        Zil_Event->OnDecisionReply(event, ids);
        break;
      }
      case 2:
        if (SceneCtrl->EffectCount > 0 && !SceneCtrl->EffectRunning) {
          SceneCtrl->RunEffect();
        }
        break;
      case 3:
        SceneCtrl->PopEffect(SceneCtrl->RunningTicket());
        break;
      default:
        if (in.Byte() % 4 == 0) SceneCtrl->ClearEffects();
        else Zil_Event->RunEvent(in.Id(10), TEffectSource::OfSlot(in.Id(6)));
        break;
    }
    CheckQueue();
  }
  // The shop effect's stock belongs to the stage.
  StageLifetime().End();
  FreeGlobal(&SceneCtrl);
  // Nothing else of the program's may outlive the input.
  if (ProgramLifetime().Names() != std::vector<std::string>{"Zil_Event", "Zil_objArray"}) std::abort();
  return 0;
}
