#include "scene/TZil_EventPack.h"

#include <zlib.h>

#include <algorithm>
#include <type_traits>
#include <vector>

#include "core/FileLog.h"
#include "media/Lzss.h"
#include "media/Tqo_MrgFile.h"
#include "platform/Host.h"
#include "scene/ByteCursor.h"
#include "scene/TZil_objArray.h"
#include "world/npcs/Tqo_NPCManager.h"

TZil_EventPack* Zil_Event = nullptr;

// Id -> the first index entry with that id: an open-addressing table of
// power-of-two size, at most half full, built once per text table. A place
// holds only the entry's position (its id is read from the index), so the
// table is small enough to stay in cache while it is built.
struct TZil_EventPack::TTextLookup {
  std::vector<uint32_t> Places;  // index entry + 1; 0 marks a free place
  int Bits = 4;

  // An id below the table size is its own home, so that the mostly
  // consecutive ids of a text table take neighbouring places (the build
  // and nearby lookups stay in cache); the id's high bits are mixed in so
  // that ids a multiple of the table size apart still spread.
  size_t Home(uint32_t id) const {
    const uint64_t high = id >> Bits;
    return static_cast<size_t>((id + high * 0x9E3779B97F4A7C15ull) & (Places.size() - 1));
  }

  void Build(const std::vector<TextIndexEntry>& index) {
    Bits = 4;
    while ((size_t{1} << Bits) < index.size() * 2) ++Bits;
    Places.assign(size_t{1} << Bits, 0);
    const size_t mask = Places.size() - 1;
    // The index holds fewer than 2^32 entries: each takes 10 bytes of an entry.
    for (size_t i = 0; i < index.size(); ++i) {
      const uint32_t id = index[i].TextId;
      size_t at = Home(id);
      while (Places[at] != 0 && index[Places[at] - 1].TextId != id) at = (at + 1) & mask;
      if (Places[at] != 0) continue;  // a later entry of the same id never wins
      Places[at] = static_cast<uint32_t>(i + 1);
    }
  }

  // The entry of `index` (the one the table was built from) with `id`, or null.
  const TextIndexEntry* Find(const std::vector<TextIndexEntry>& index, uint32_t id) const {
    if (Places.empty()) return nullptr;
    const size_t mask = Places.size() - 1;
    for (size_t at = Home(id); Places[at] != 0; at = (at + 1) & mask)
      if (index[Places[at] - 1].TextId == id) return &index[Places[at] - 1];
    return nullptr;
  }
};

namespace {

void EventPackShowMessage(const std::string& text) {
  if (platform::HostReady()) platform::host().MessageBox(text, "", platform::MsgButtons::Ok);
}

void ReadKeyValues(TByteCursor& in, std::vector<TKeyValue>& out) {
  const size_t n = in.Count(6);
  TByteCursor::TChecked r = in.Take(n * 6);
  for (size_t i = 0; i < n; ++i) {
    TKeyValue kv;
    kv.Key = r.U16();
    kv.Value = r.I32();
    out.push_back(kv);
  }
}

void ReadKeyValues2(TByteCursor& in, std::vector<TKeyValue2>& out) {
  const size_t n = in.Count(10);
  TByteCursor::TChecked r = in.Take(n * 10);
  for (size_t i = 0; i < n; ++i) {
    TKeyValue2 kv;
    kv.Key = r.U16();
    kv.Value = r.I32();
    kv.Second = r.I32();
    out.push_back(kv);
  }
}

void ReadInts(TByteCursor& in, std::vector<int32_t>& out) {
  const size_t n = in.Count(4);
  TByteCursor::TChecked r = in.Take(n * 4);
  for (size_t i = 0; i < n; ++i) out.push_back(r.I32());
}

void ReadTagged(TByteCursor& in, std::vector<TWarTagged>& out) {
  const size_t n = in.Count(15);
  TByteCursor::TChecked r = in.Take(n * 15);
  for (size_t i = 0; i < n; ++i) {
    TWarTagged t;
    t.Tag = r.U8();
    t.Value16 = static_cast<int16_t>(r.U16());
    t.A = r.I32();
    t.B = r.I32();
    t.C = r.I32();
    out.push_back(t);
  }
}

// The record readers fill a record their section has cleared.
void ReadEvent(TByteCursor& in, TZil_Event& e) {
  in.Skip(20);  // the label is not kept
  e.Status = in.U8() == 1 ? 1 : 0;
  ReadInts(in, e.ConditionIds);
  ReadInts(in, e.EffectIds);
}

void ReadCondition(TByteCursor& in, TZil_Condition& c) {
  c.CondType = in.U8();
  switch (c.CondType) {
    case 1: case 2: case 3: case 4: case 11: case 12: case 13: case 14:
      c.CondByte = in.U8();
      for (uint8_t tag = in.U8(); tag != 255; tag = in.U8()) {
        if (tag == 0) ReadKeyValues(in, c.ItemReqs);
        else if (tag == 1) ReadKeyValues2(in, c.SkillReqs);
        else if (tag == 2) ReadKeyValues(in, c.AttrReqs);
      }
      break;
    case 5:
      c.CondByte = in.U8();
      for (int16_t& mark : c.RoleMarks) mark = in.I16();
      break;
    case 6:
      in.Copy(c.ClockFrom.data(), 5);
      in.Copy(c.ClockTo.data(), 5);
      break;
    case 7:
      c.Param1 = in.I32();
      c.Param2 = in.I32();
      c.Param3 = in.I32();
      c.Param4 = in.I32();
      c.Param5 = in.I32();
      c.Param6 = in.I32();
      break;
    case 8:
      c.CondByte = in.U8();
      ReadKeyValues(in, c.AttrReqs);
      break;
    case 9: c.CondByte = in.U8(); break;
    case 10: case 20: c.Param2 = in.I32(); break;
    case 15:
      c.Param2 = in.I32();
      c.Param4 = in.I32();
      c.Param6 = in.I32();
      break;
    case 16: case 17: case 18: case 19: case 21: case 27: case 28:
      c.Param4 = in.I32();
      c.Param6 = in.I32();
      break;
    case 22:
      c.Param2 = in.I32();
      c.Param1 = in.I32();
      c.Param4 = in.I32();
      break;
    case 23: case 24: case 25: case 26: ReadKeyValues(in, c.AttrReqs); break;
    case 31:
      c.Param2 = in.I32();
      c.Param3 = in.I32();
      c.Param4 = in.I32();
      break;
    case 32:
      c.Param2 = in.I32();
      c.Param3 = in.I32();
      c.Param4 = in.I32();
      c.Param5 = in.I32();
      c.Param6 = in.I32();
      break;
    default: break;
  }
}

void ReadEffect(TByteCursor& in, TZil_Effect& f, int32_t index) {
  f.EffType = in.U8();
  f.EffIndex = index;
  switch (f.EffType) {
    case 1: case 21: ReadInts(in, f.IntListA); break;
    case 2: {
      TZil_War& w = f.War;
      w.FightId = in.I32();
      w.SuccessEvent = in.I32();
      w.FailureEvent = in.I32();
      w.WarKind = in.U8();
      w.WarByte12 = in.U8();
      const size_t enemies = in.Count(26);
      for (size_t i = 0; i < enemies; ++i) {
        TWarEnemy e;
        e.Id = in.U16();
        e.Name = in.ShortString(21);
        in.Copy(e.Bytes.data(), 3);
        w.Enemies.push_back(e);
      }
      w.HasWarValue = in.U8();
      w.WarValue = in.I32();
      ReadTagged(in, w.WarOptions);
      ReadTagged(in, w.WarSettings);
      break;
    }
    case 3:
      f.DestMap = in.I32();
      f.DestX = in.I32();
      f.DestY = in.I32();
      f.DestFlag = in.U8();
      break;
    case 4: case 5:
      f.Byte1 = in.U8();
      f.Byte2 = in.U8();
      for (uint8_t tag = in.U8(); tag != 255; tag = in.U8()) {
        if (tag == 0) ReadKeyValues(in, f.List0);
        else if (tag == 1) ReadKeyValues2(in, f.List1);
        else if (tag == 2) ReadKeyValues(in, f.List2);
      }
      break;
    case 9: {
      f.CodeArg = in.I32();
      const size_t n = in.Count(8);
      for (size_t i = 0; i < n; ++i) {
        const int32_t a = in.I32();
        f.PairList.emplace_back(a, in.I32());
      }
      break;
    }
    case 10: case 14: case 18: case 19: case 20: case 22: case 23: f.CodeArg = in.I32(); break;
    case 11: case 36: f.EventArg = in.I32(); break;
    case 13: {
      f.NumA = in.I32();
      f.NumB = in.I32();
      f.FlagC = in.U8() == 0 ? 1 : 0;
      break;
    }
    case 16: ReadInts(in, f.IntListB); break;
    case 25: case 26:
      f.CodeArg = in.I32();
      f.War.SuccessEvent = in.I32();
      f.War.FailureEvent = in.I32();
      break;
    case 27: case 34:
      f.CodeArg = in.I32();
      f.EventArg = in.I32();
      break;
    case 28: ReadKeyValues(in, f.List2); break;
    case 29: case 30: case 31: case 35:
      f.EventArg = in.I32();
      f.CodeArg = in.I32();
      break;
    case 32:
      f.CodeArg = in.I32();
      ReadInts(in, f.IntListB);
      break;
    default: break;
  }
}

// Reads one section: its count into the table (clamped to the table, the
// records past it read and dropped so the next section is found). Each
// record is cleared before it is read, unless ClearLoaded cleared it and
// nothing was loaded into it since.
template <class Table, class ReadOne>
void ReadSection(TByteCursor& in, Table& table, const char* what, ReadOne readOne) {
  table.Count = 0;
  const int32_t count = in.I32();
  if (count < 0) {
    WriteErrorLog(std::string("event pack: a negative ") + what + " count");
    throw TByteCursor::Overrun{};
  }
  if (count > Table::kSlots)
    WriteErrorLog(std::string("event pack: ") + std::to_string(count) + " " + what + "s; those past " +
                  std::to_string(Table::kSlots) + " are dropped");
  std::remove_cvref_t<decltype(table.Items[0])> spare;
  const int32_t fresh = table.Fresh;
  table.Fresh = 0;
  const int32_t keptCount = count < Table::kSlots ? count : Table::kSlots;
  auto* items = keptCount > 0 ? table.Items.WritableSpan(0, static_cast<size_t>(keptCount)) : nullptr;
  for (int32_t i = 0; i < count; ++i) {
    const bool kept = i < Table::kSlots;
    auto& record = kept ? items[i] : spare;
    if (kept && i >= table.Loaded) table.Loaded = i + 1;
    if (!kept || i >= fresh) record.Clear();
    readOne(in, record, i);
    if (kept) table.Count = i + 1;
  }
}

// The condition and effect ids of an event that lie outside the tables;
// they are kept as read, and every user checks them.
int32_t OutsideIds(const TZil_Event& e) {
  int32_t outside = 0;
  for (int32_t c : e.ConditionIds) outside += TZil_ConditionTable::ValidId(c) ? 0 : 1;
  for (int32_t f : e.EffectIds) outside += TZil_EffectTable::ValidId(f) ? 0 : 1;
  return outside;
}

bool Inflate(const char* packed, size_t size, size_t expected, std::string& out) {
  out.assign(expected, '\0');
  z_stream z{};
  if (inflateInit2(&z, 16 + MAX_WBITS) != Z_OK) return false;
  z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(packed));
  z.avail_in = static_cast<uInt>(size);
  z.next_out = reinterpret_cast<Bytef*>(out.data());
  z.avail_out = static_cast<uInt>(expected);
  int rc = Z_OK;
  while (rc == Z_OK && z.avail_out > 0) rc = inflate(&z, Z_NO_FLUSH);
  const size_t got = expected - z.avail_out;
  bool more = false;
  if (rc == Z_OK && z.avail_out == 0) {
    // Full: does the stream announce more than it said?
    char probe;
    z.next_out = reinterpret_cast<Bytef*>(&probe);
    z.avail_out = 1;
    more = inflate(&z, Z_NO_FLUSH) == Z_OK && z.avail_out == 0;
  }
  inflateEnd(&z);
  out.resize(got);
  if (more) WriteErrorLog("text table: the stream inflates to more than its size; the rest is dropped");
  if (got < expected) WriteErrorLog("text table: the stream gave " + std::to_string(got) + " of " +
                                    std::to_string(expected) + " bytes");
  return true;
}

}  // namespace

namespace {

// The shown text of the `n` stored bytes at `s`, into `out`.
void UnscrambleInto(const char* s, size_t n, std::string& out) {
  out.assign(s, n);
  // Through a pointer of its own: a store through the string's would make
  // the compiler reload the string's data pointer for every byte.
  char* d = out.data();
  auto x = [](char c) { return static_cast<char>(static_cast<uint8_t>(c) ^ kTextKey); };
  if (n % 2 == 1) {
    for (size_t i = 1; i <= n; i += 2) d[i - 1] = x(s[n - i]);
  } else {
    for (size_t i = 1; i <= n / 2; i += 2) {
      d[i - 1] = x(s[n - i]);
      d[n - i] = x(s[i - 1]);
    }
  }
}

}  // namespace

std::string TZil_EventPack::UnscrambleText(const std::string& stored) {
  std::string shown;
  UnscrambleInto(stored.data(), stored.size(), shown);
  return shown;
}

TZil_EventPack::TZil_EventPack()
    : evtArchive2_(std::make_unique<Tqo_MrgFile>("pic\\EvtMrg2.mrg")),
      evtArchive3_(std::make_unique<Tqo_MrgFile>("pic\\EvtMrg3.mrg")) {
  std::string entry;
  {
    Tqo_MrgFile texts2("pic\\TextMrg2.mrg");
    if (texts2.ReadEntry("Text2", entry)) LoadTextTable(2, entry);
  }
  {
    Tqo_MrgFile texts1("pic\\TextMrg.mrg");
    if (texts1.ReadEntry("Text", entry)) LoadTextTable(1, entry);
  }
}

TZil_EventPack::~TZil_EventPack() = default;

void TZil_EventPack::ClearAll() {
  ScratchEffect.Clear();
  ScratchCondition.Clear();
  EventTable.ClearLoaded();
  ConditionTable.ClearLoaded();
  EffectTable.ClearLoaded();
  EventTable.Count = ConditionTable.Count = EffectTable.Count = 0;
  NpcCount = MonsterCount = 0;
}

void TZil_EventPack::LoadEventPack(const std::string& name) {
  EventTable.ClearLoaded();
  ConditionTable.ClearLoaded();
  EffectTable.ClearLoaded();
  EventTable.Count = ConditionTable.Count = EffectTable.Count = 0;
  Tqo_MrgFile* archive = evtArchive3_->Contains(name) ? evtArchive3_.get() : evtArchive2_.get();
  std::string entry;
  if (archive->ReadEntry(name, entry)) {
    std::string decoded;
    const int32_t got = LzssDecodeEntry(entry, decoded);
    if (got != LzssDecodedSize(entry.data(), entry.size())) EventPackShowMessage("Evt express error");
    ReadEventPack(decoded);
  } else {
    // The map's objects stand without events.
    WriteErrorLog("event pack " + name + ": no entry; the map's objects have no events");
  }
  BuildObjectDirectories();
}

void TZil_EventPack::ReadEventPack(const std::string& decoded) {
  EventTable.Count = ConditionTable.Count = EffectTable.Count = 0;
  TByteCursor in(decoded);
  int32_t outside = 0;
  try {
    // The ids outside the tables are counted as the events are read (a
    // record counts once it is read whole and kept), and logged at the end.
    ReadSection(in, EventTable, "event", [&outside](TByteCursor& c, TZil_Event& e, int32_t i) {
      ReadEvent(c, e);
      if (i < TZil_EventTable::kSlots) outside += OutsideIds(e);
    });
    ReadSection(in, ConditionTable, "condition",
                [](TByteCursor& c, TZil_Condition& r, int32_t) { ReadCondition(c, r); });
    ReadSection(in, EffectTable, "effect", [](TByteCursor& c, TZil_Effect& f, int32_t i) { ReadEffect(c, f, i); });
  } catch (const TByteCursor::Overrun&) {
    WriteErrorLog("event pack: the data ends inside a record; the records before it are kept");
  }
  if (outside) WriteErrorLog("event pack: " + std::to_string(outside) + " condition or effect ids lie outside the tables");
}

void TZil_EventPack::FillNpcEntry(NpcEntry& n, const TZil_Object& o) const {
  // Every field is set (NpcValues emptied first), without building a fresh
  // entry to assign: the directory is refilled for every map.
  n.NpcValues.fill(0);
  n.ObjID = static_cast<uint16_t>(o.ObjID);
  n.PicId = static_cast<uint16_t>(o.PicId);
  n.ObjName = o.ObjName;
  n.CellX = o.CellX;
  n.CellY = o.CellY;
  n.Facing = o.Facing;
  n.ObjFlag = o.CellX == -1 ? 0 : o.ObjFlag;
  n.WanderMode = o.CellX == -1 ? 0 : o.WanderMode;
  n.PatrolX = o.PatrolX;
  n.PatrolY = o.PatrolY;
  n.Bytes5A = o.Bytes5A;
  n.Bytes5B = o.Bytes5B;
  // Idle speech: a first event that only its NPC runs, without conditions,
  // whose one effect is a value list.
  if (o.EventIds.empty() || !TZil_EventTable::ValidId(o.EventIds[0])) return;
  const TZil_Event& e = EventTable.Items[static_cast<size_t>(o.EventIds[0])];
  if (e.Status != 0 || !e.ConditionIds.empty() || e.EffectIds.size() != 1) return;
  if (!TZil_EffectTable::ValidId(e.EffectIds[0])) return;
  const TZil_Effect& f = EffectTable.Items[static_cast<size_t>(e.EffectIds[0])];
  if (f.EffType != 1) return;
  for (size_t i = 0; i < f.IntListA.size() && i < n.NpcValues.size(); ++i)
    if (f.IntListA[i] >= 0) n.NpcValues[i] = f.IntListA[i];
}

void TZil_EventPack::BuildObjectDirectories() {
  int32_t npcs = 0, monsters = 0;
  // Every record fresh first: the ones the map's objects fill are written
  // below, the rest stay fresh.
  NpcDirectory.FillFresh();
  MonsterDirectory.FillFresh();
  if (Zil_objArray) {
    for (const TZil_Object& o : Zil_objArray->Items) {
      if (o.PicId == -1 || o.objType == 0 || o.objType == 1) continue;
      if (o.objType == 2) {
        FillNpcEntry(NpcDirectory.Writable(static_cast<size_t>(npcs)), o);
        if (++npcs == kMaxNpcEntries) {
          WriteErrorLog("map objects: more than 800 NPC objects; the rest enter no directory");
          break;
        }
      } else if (o.objType == 3) {
        MonsterEntry& m = MonsterDirectory.Writable(static_cast<size_t>(monsters));
        m.ObjID = static_cast<uint16_t>(o.ObjID);
        m.PicId = static_cast<uint16_t>(o.PicId);
        m.ObjName = o.ObjName;
        m.CellX = o.CellX;
        m.CellY = o.CellY;
        m.Facing = o.Facing;
        m.ObjFlag = o.ObjFlag;
        m.Bytes5A = o.Bytes5A;
        m.Bytes5B = o.Bytes5B;
        if (++monsters == kMaxMonsterEntries) {
          WriteErrorLog("map objects: more than 500 roaming-monster objects; the rest enter no directory");
          break;
        }
      }
    }
  }
  NpcCount = npcs;
  MonsterCount = monsters;
}

// --- Text tables ------------------------------------------------------------------------------

void TZil_EventPack::LoadTextTable(int table, const std::string& entry) {
  std::vector<TextIndexEntry>& index = table == 2 ? TextIndex2 : TextIndex1;
  std::string& data = table == 2 ? TextData2 : TextData1;
  auto& lookup = table == 2 ? lookup2_ : lookup1_;
  index.clear();
  data.clear();
  // The lookup is reused (its storage kept), emptied first: its places
  // point into the index just cleared.
  if (!lookup) lookup = std::make_unique<TTextLookup>();
  lookup->Places.clear();
  const std::string name = table == 2 ? "Text2" : "Text";
  TByteCursor in(entry);
  size_t dropped = 0;
  try {
    const uint32_t unpacked = static_cast<uint32_t>(in.I32());
    const uint32_t packed = static_cast<uint32_t>(in.I32());
    const uint32_t count = static_cast<uint32_t>(in.I32());
    if (static_cast<uint64_t>(count) * 10 > in.Left()) throw TByteCursor::Overrun{};
    const auto* at = reinterpret_cast<const uint8_t*>(entry.data() + in.Position());
    in.Skip(static_cast<size_t>(count) * 10);
    const size_t available = std::min<size_t>(packed, in.Left());
    if (available < packed) WriteErrorLog(name + ": the packed text ends early");
    // The announced size is trusted only as far as a packed stream can grow.
    const size_t limit = std::min<uint64_t>(unpacked, static_cast<uint64_t>(available) * 1032 + 64);
    Inflate(entry.data() + in.Position(), available, limit, data);
    // The index (whose bytes were checked above), read once the size of the
    // data is known: entries whose text lies past the data are dropped.
    auto u32 = [](const uint8_t* p) {
      return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 | static_cast<uint32_t>(p[2]) << 16 |
             static_cast<uint32_t>(p[3]) << 24;
    };
    index.reserve(count);
    const size_t size = data.size();
    for (uint32_t i = 0; i < count; ++i, at += 10) {
      const TextIndexEntry e{u32(at), static_cast<uint16_t>(at[4] | at[5] << 8), static_cast<int32_t>(u32(at + 6))};
      if (e.TextOffset >= 0 && static_cast<uint64_t>(e.TextOffset) + e.TextLength <= size) index.push_back(e);
    }
    dropped = count - index.size();
  } catch (const TByteCursor::Overrun&) {
    WriteErrorLog(name + ": the text index ends early; the table is empty");
    index.clear();
  }
  if (dropped) WriteErrorLog(name + ": " + std::to_string(dropped) + " texts lie past the text data");
  lookup->Build(index);
}

bool TZil_EventPack::FindText(const std::vector<TextIndexEntry>& index, const std::string& data,
                              const TTextLookup* lookup, int32_t id, std::string& text) const {
  if (!lookup) return false;
  const TextIndexEntry* e = lookup->Find(index, static_cast<uint32_t>(id));
  if (!e) return false;
  UnscrambleInto(data.data() + e->TextOffset, e->TextLength, text);
  return true;
}

void TZil_EventPack::EventText(int32_t id, std::string& text) const {
  if (id < 0) return;
  if (!FindText(TextIndex2, TextData2, lookup2_.get(), id, text)) FindText(TextIndex1, TextData1, lookup1_.get(), id, text);
}

// --- The server-placed object ---------------------------------------------------------------------

uint16_t TZil_EventPack::ReadWord(const std::string& text, size_t at) {
  if (text.size() < at + 2) return 0;
  return static_cast<uint16_t>(static_cast<uint8_t>(text[at]) | static_cast<uint8_t>(text[at + 1]) << 8);
}

void TZil_EventPack::HandlePlacedObjectMessage(uint8_t subCode, const std::string& data) {
  if (subCode != 41 || !Zil_objArray) return;
  TByteCursor in(data);
  TZil_Object& p = Zil_objArray->Placed;
  try {
    in.Skip(3);
    const uint16_t pic = in.U16();
    const uint16_t x = in.U16();
    const uint16_t y = in.U16();
    const uint8_t facing = in.U8();
    in.Skip(2);
    const uint8_t length = in.U8();
    in.Need(length);
    std::string name = data.substr(in.Position(), length);
    in.Skip(length);
    const uint8_t events = in.U8();
    std::vector<int32_t> ids;
    for (uint8_t i = 0; i < events; ++i) ids.push_back(in.U16());
    p.objType = 2;
    p.PicId = pic;
    p.CellX = x;
    p.CellY = y;
    p.Facing = facing;
    p.ObjName = std::move(name);
    p.EventIds = std::move(ids);
  } catch (const TByteCursor::Overrun&) {
    WriteErrorLog("placed object: the message is cut short; it is dropped");
    return;
  }
  AddPlacedObject();
}

void TZil_EventPack::AddPlacedObject() {
  if (!Zil_objArray) return;
  TZil_objArray& objects = *Zil_objArray;
  const int32_t slot = objects.FindFreeSlot();
  if (objects.ObjCount + 1 > TZil_objArray::kSlots || slot < 0) {
    WriteErrorLog("placed object: every object slot is used; it is dropped");
    return;
  }
  objects.Placed.ObjID = slot;
  TZil_Object& o = objects.Items.Writable(static_cast<size_t>(slot));
  o.Assign(objects.Placed);
  ++objects.ObjCount;
  if (slot >= kMaxNpcEntries) {
    // The NPC directory ends at 800: the object is placed and can trigger
    // events, but no NPC stands for it.
    WriteErrorLog("placed object: slot " + std::to_string(slot) + " has no NPC directory entry; no NPC is created");
    return;
  }
  FillNpcEntry(NpcDirectory.Writable(static_cast<size_t>(slot)), o);
  if (NPCManager) NPCManager->AddFromPlacement(slot);
}

bool TZil_EventPack::CheckEventConditions(int32_t event) {
  PendingConditions.clear();
  if (!TZil_EventTable::ValidId(event)) return true;
  const std::vector<int32_t>& ids = EventTable.Items[static_cast<size_t>(event)].ConditionIds;
  if (ids.empty()) return true;
  ScratchCondition.Clear();
  NeedDecision = 1;
  for (int32_t id : ids) {
    PendingConditions.push_back(id);
    if (!TZil_ConditionTable::ValidId(id)) {
      WriteErrorLog("event " + std::to_string(event) + ": condition " + std::to_string(id) + " lies outside the table");
      return false;
    }
    const TZil_Condition& c = ConditionTable.Items[static_cast<size_t>(id)];
    TZil_Condition& s = ScratchCondition;
    s.CondType = c.CondType;
    const uint8_t t = c.CondType;
    if ((t >= 1 && t <= 4) || (t >= 11 && t <= 14)) {
      s.ItemReqs = c.ItemReqs;
      s.SkillReqs = c.SkillReqs;
      s.AttrReqs = c.AttrReqs;
    } else if (t == 5) {
      s.RoleMarks = c.RoleMarks;
    } else if (t == 6) {
      s.ClockFrom = c.ClockFrom;
      s.ClockTo = c.ClockTo;
    } else if (t == 7 || (t >= 15 && t <= 22) || t == 27 || t == 28 || t == 31 || t == 32) {
      s.Param1 = c.Param1, s.Param2 = c.Param2, s.Param3 = c.Param3;
      s.Param4 = c.Param4, s.Param5 = c.Param5, s.Param6 = c.Param6;
    } else if (t >= 23 && t <= 26) {
      s.AttrReqs = c.AttrReqs;
    }
    if (!Check.Evaluate(s)) return false;
  }
  return true;
}

