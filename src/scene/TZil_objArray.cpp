#include "scene/TZil_objArray.h"

#include "core/FileLog.h"
#include "media/Lzss.h"
#include "media/Tqo_MrgFile.h"
#include "platform/Host.h"
#include "scene/ByteCursor.h"
#include "scene/TZil_EventPack.h"

TZil_objArray* Zil_objArray = nullptr;

namespace {

constexpr size_t kObjArrayRecordBytes = 73;   // the fixed part of an object record
constexpr size_t kRequirementBytes = 12;

void ObjArrayShowMessage(const std::string& text) {
  if (platform::HostReady()) platform::host().MessageBox(text, "", platform::MsgButtons::Ok);
}

bool EndsWithMap(const std::string& name) {
  if (name.size() < 3) return false;
  const std::string tail = name.substr(name.size() - 3);
  return tail == "Map" || tail == "map";
}

// An object slot as empty: no picture, no name, no events.
void ClearObjectRecord(TZil_Object& o) {
  o.PicId = -1;
  o.ObjName.clear();
  o.CellX = o.CellY = 0;
  o.Facing = 0;
  o.objType = 0;
  o.ObjID = 0;
  o.Req1Code = o.Req1Mode = o.Req2Code = o.Req2Mode = 0;
  o.Req1Value = o.Req2Value = 0;
  o.EventIds.clear();
}

}  // namespace

void TZil_Object::Assign(const TZil_Object& s) {
  CellX = s.CellX;
  CellY = s.CellY;
  Facing = s.Facing;
  PicId = s.PicId;
  objType = s.objType;
  ObjID = s.ObjID;
  Aux16 = s.Aux16;
  Width = s.Width;
  Height = s.Height;
  WanderMode = s.WanderMode;
  ObjFlag = s.ObjFlag;
  EventIds = s.EventIds;
  ObjName = s.ObjName;
  Req1Code = s.Req1Code;
  Req1Mode = s.Req1Mode;
  Req1Value = s.Req1Value;
  Req2Code = s.Req2Code;
  Req2Mode = s.Req2Mode;
  Req2Value = s.Req2Value;
}

TZil_objArray::TZil_objArray()
    : archive2_(std::make_unique<Tqo_MrgFile>("pic\\NpcMrg2.mrg")),
      archive3_(std::make_unique<Tqo_MrgFile>("pic\\NpcMrg3.mrg")) {}

TZil_objArray::~TZil_objArray() = default;

std::string TZil_objArray::EntryName(int32_t map) {
  std::string name = std::to_string(map);
  if (name.size() < 4) name.insert(0, 4 - name.size(), '0');
  return name;
}

void TZil_objArray::ClearObject(int32_t slot) {
  if (slot < 0 || slot >= kSlots) return;
  ClearObjectRecord(Items.Writable(static_cast<size_t>(slot)));
  --ObjCount;
}

void TZil_objArray::ClearAll() {
  TZil_Object* items = Items.WritableSpan(0, kSlots);
  for (int32_t i = 0; i < kSlots; ++i) ClearObjectRecord(items[i]);
  ObjCount = 0;
}

int32_t TZil_objArray::FindFreeSlot() const {
  for (int32_t i = 0; i < kSlots; ++i)
    if (Items[static_cast<size_t>(i)].PicId == -1) return i;
  return -1;
}

void TZil_objArray::LoadMapObjects(uint16_t map) {
  LoadedMap = map;
  ++Loads;
  const std::string name = EntryName(map);
  ClearAll();
  if (Zil_Event) Zil_Event->ClearAll();
  Tqo_MrgFile* archive = archive3_->Contains(name) ? archive3_.get() : archive2_.get();
  std::string entry;
  if (!archive->ReadEntry(name, entry)) return;
  std::string decoded;
  const int32_t got = LzssDecodeEntry(entry, decoded);
  if (got != LzssDecodedSize(entry.data(), entry.size())) ObjArrayShowMessage("NpC express error");
  ReadMapObjects(decoded);
  if (Zil_Event) Zil_Event->LoadEventPack(name);
}

void TZil_objArray::ReadMapObjects(const std::string& decoded) {
  TByteCursor in(decoded);
  int32_t placed = 0, current = -1;
  try {
    const std::string source = in.ShortString(kNameBytes);
    if (Zil_Event) Zil_Event->IsSceneMap = EndsWithMap(source) ? 0 : 1;
    const int32_t count = in.I32();
    TZil_Object skipped;  // a record for a slot past the table is read into this and dropped
    // The records name their own slots, anywhere in the table.
    TZil_Object* items = count > 0 ? Items.WritableSpan(0, kSlots) : nullptr;
    for (int32_t i = 0; i < count; ++i) {
      in.Need(kObjArrayRecordBytes);  // a record cut short leaves its slot untouched
      TByteCursor::TChecked r = in.Take(kObjArrayRecordBytes - 4);  // up to the event count
      const uint16_t slot = r.U16();
      current = slot < kSlots ? slot : -1;
      TZil_Object& o = slot < kSlots ? items[slot] : skipped;
      o.ObjID = slot;
      o.CellX = r.I32();
      o.CellY = r.I32();
      o.Facing = r.U8();
      o.PicId = r.U16();
      r.ShortStringInto(20, o.ObjName);
      o.Aux16 = r.U16();
      o.objType = r.U8();
      o.Width = r.I32();
      o.Height = r.I32();
      o.WanderMode = r.U8();
      o.PatrolX = r.I32();
      o.PatrolY = r.I32();
      o.EncounterRate = r.U8();
      o.Aux32 = r.I32();
      r.Copy(o.Bytes5A.data(), 5);
      r.Copy(o.Bytes5B.data(), 5);
      o.ObjFlag = r.U8() == 1 ? 1 : 0;
      const size_t events = in.Count(4);
      TByteCursor::TChecked ids = in.Take(events * 4);
      o.EventIds.clear();
      for (size_t e = 0; e < events; ++e) o.EventIds.push_back(ids.I32());
      if (o.objType == 3) {
        TByteCursor::TChecked q = in.Take(kRequirementBytes);
        o.Req1Code = q.U8();
        o.Req1Mode = q.U8();
        o.Req1Value = q.I32();
        o.Req2Code = q.U8();
        o.Req2Mode = q.U8();
        o.Req2Value = q.I32();
      }
      if (slot >= kSlots) {
        WriteErrorLog("map objects: slot " + std::to_string(slot) + " is past the table; the record is skipped");
        continue;
      }
      ++placed;
      current = -1;
    }
  } catch (const TByteCursor::Overrun&) {
    // A record that ran out may have been half written into its slot: the
    // slot is emptied again.
    if (current >= 0) ClearObject(current);
    WriteErrorLog("map objects: the data ends inside a record; the records before it are kept");
  }
  ObjCount = placed;
}
