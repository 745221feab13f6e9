#include "testkit/EventPackWriter.h"

#include <zlib.h>

#include <algorithm>

#include "scene/TZil_EventPack.h"
#include "testkit/LittleEndian.h"
#include "testkit/LzssEncoder.h"

namespace testkit {

namespace {

void EventPackWriterPutShort(std::string& out, const std::string& s, size_t field) {
  const size_t n = std::min(s.size(), field - 1);
  out.push_back(static_cast<char>(n));
  out += s.substr(0, n);
  out.append(field - 1 - n, '\0');
}

void PutKeyValues(std::string& out, const std::vector<TKeyValue>& list) {
  Put32(out, static_cast<uint32_t>(list.size()));
  for (const TKeyValue& kv : list) {
    Put16(out, kv.Key);
    Put32(out, static_cast<uint32_t>(kv.Value));
  }
}

void PutKeyValues2(std::string& out, const std::vector<TKeyValue2>& list) {
  Put32(out, static_cast<uint32_t>(list.size()));
  for (const TKeyValue2& kv : list) {
    Put16(out, kv.Key);
    Put32(out, static_cast<uint32_t>(kv.Value));
    Put32(out, static_cast<uint32_t>(kv.Second));
  }
}

void PutInts(std::string& out, const std::vector<int32_t>& list) {
  Put32(out, static_cast<uint32_t>(list.size()));
  for (int32_t v : list) Put32(out, static_cast<uint32_t>(v));
}

void PutTagged(std::string& out, const std::vector<TWarTagged>& list) {
  Put32(out, static_cast<uint32_t>(list.size()));
  for (const TWarTagged& t : list) {
    out.push_back(static_cast<char>(t.Tag));
    Put16(out, static_cast<uint16_t>(t.Value16));
    Put32(out, static_cast<uint32_t>(t.A));
    Put32(out, static_cast<uint32_t>(t.B));
    Put32(out, static_cast<uint32_t>(t.C));
  }
}

void PutBytes(std::string& out, const uint8_t* p, size_t n) { out.append(reinterpret_cast<const char*>(p), n); }

void PutCondition(std::string& out, const TZil_Condition& c) {
  out.push_back(static_cast<char>(c.CondType));
  auto p32 = [&out](int32_t v) { Put32(out, static_cast<uint32_t>(v)); };
  switch (c.CondType) {
    case 1: case 2: case 3: case 4: case 11: case 12: case 13: case 14:
      out.push_back(static_cast<char>(c.CondByte));
      if (!c.ItemReqs.empty()) out.push_back(0), PutKeyValues(out, c.ItemReqs);
      if (!c.SkillReqs.empty()) out.push_back(1), PutKeyValues2(out, c.SkillReqs);
      if (!c.AttrReqs.empty()) out.push_back(2), PutKeyValues(out, c.AttrReqs);
      out.push_back(static_cast<char>(255));
      break;
    case 5:
      out.push_back(static_cast<char>(c.CondByte));
      for (int16_t m : c.RoleMarks) Put16(out, static_cast<uint16_t>(m));
      break;
    case 6:
      PutBytes(out, c.ClockFrom.data(), 5);
      PutBytes(out, c.ClockTo.data(), 5);
      break;
    case 7: p32(c.Param1), p32(c.Param2), p32(c.Param3), p32(c.Param4), p32(c.Param5), p32(c.Param6); break;
    case 8:
      out.push_back(static_cast<char>(c.CondByte));
      PutKeyValues(out, c.AttrReqs);
      break;
    case 9: out.push_back(static_cast<char>(c.CondByte)); break;
    case 10: case 20: p32(c.Param2); break;
    case 15: p32(c.Param2), p32(c.Param4), p32(c.Param6); break;
    case 16: case 17: case 18: case 19: case 21: case 27: case 28: p32(c.Param4), p32(c.Param6); break;
    case 22: p32(c.Param2), p32(c.Param1), p32(c.Param4); break;
    case 23: case 24: case 25: case 26: PutKeyValues(out, c.AttrReqs); break;
    case 31: p32(c.Param2), p32(c.Param3), p32(c.Param4); break;
    case 32: p32(c.Param2), p32(c.Param3), p32(c.Param4), p32(c.Param5), p32(c.Param6); break;
    default: break;
  }
}

void PutEffect(std::string& out, const TZil_Effect& f) {
  out.push_back(static_cast<char>(f.EffType));
  auto p32 = [&out](int32_t v) { Put32(out, static_cast<uint32_t>(v)); };
  switch (f.EffType) {
    case 1: case 21: PutInts(out, f.IntListA); break;
    case 2: {
      const TZil_War& w = f.War;
      p32(w.FightId), p32(w.SuccessEvent), p32(w.FailureEvent);
      out.push_back(static_cast<char>(w.WarKind));
      out.push_back(static_cast<char>(w.WarByte12));
      Put32(out, static_cast<uint32_t>(w.Enemies.size()));
      for (const TWarEnemy& e : w.Enemies) {
        Put16(out, e.Id);
        EventPackWriterPutShort(out, e.Name, 21);
        PutBytes(out, e.Bytes.data(), 3);
      }
      out.push_back(static_cast<char>(w.HasWarValue));
      p32(w.WarValue);
      PutTagged(out, w.WarOptions);
      PutTagged(out, w.WarSettings);
      break;
    }
    case 3:
      p32(f.DestMap), p32(f.DestX), p32(f.DestY);
      out.push_back(static_cast<char>(f.DestFlag));
      break;
    case 4: case 5:
      out.push_back(static_cast<char>(f.Byte1));
      out.push_back(static_cast<char>(f.Byte2));
      if (!f.List0.empty()) out.push_back(0), PutKeyValues(out, f.List0);
      if (!f.List1.empty()) out.push_back(1), PutKeyValues2(out, f.List1);
      if (!f.List2.empty()) out.push_back(2), PutKeyValues(out, f.List2);
      out.push_back(static_cast<char>(255));
      break;
    case 9:
      p32(f.CodeArg);
      Put32(out, static_cast<uint32_t>(f.PairList.size()));
      for (const auto& [a, b] : f.PairList) p32(a), p32(b);
      break;
    case 10: case 14: case 18: case 19: case 20: case 22: case 23: p32(f.CodeArg); break;
    case 11: case 36: p32(f.EventArg); break;
    case 13:
      p32(f.NumA), p32(f.NumB);
      out.push_back(f.FlagC ? 0 : 5);
      break;
    case 16: PutInts(out, f.IntListB); break;
    case 25: case 26: p32(f.CodeArg), p32(f.War.SuccessEvent), p32(f.War.FailureEvent); break;
    case 27: case 34: p32(f.CodeArg), p32(f.EventArg); break;
    case 28: PutKeyValues(out, f.List2); break;
    case 29: case 30: case 31: case 35: p32(f.EventArg), p32(f.CodeArg); break;
    case 32:
      p32(f.CodeArg);
      PutInts(out, f.IntListB);
      break;
    default: break;
  }
}

}  // namespace

std::string MapObjectFile(const std::string& sourceName, const std::vector<TZil_Object>& objects,
                          int32_t declaredCount) {
  std::string out;
  EventPackWriterPutShort(out, sourceName, 30);
  Put32(out, static_cast<uint32_t>(declaredCount < 0 ? static_cast<int32_t>(objects.size()) : declaredCount));
  for (const TZil_Object& o : objects) {
    Put16(out, static_cast<uint16_t>(o.ObjID));
    Put32(out, static_cast<uint32_t>(o.CellX));
    Put32(out, static_cast<uint32_t>(o.CellY));
    out.push_back(static_cast<char>(o.Facing));
    Put16(out, static_cast<uint16_t>(o.PicId));
    EventPackWriterPutShort(out, o.ObjName, 20);
    Put16(out, static_cast<uint16_t>(o.Aux16));
    out.push_back(static_cast<char>(o.objType));
    Put32(out, static_cast<uint32_t>(o.Width));
    Put32(out, static_cast<uint32_t>(o.Height));
    out.push_back(static_cast<char>(o.WanderMode));
    Put32(out, static_cast<uint32_t>(o.PatrolX));
    Put32(out, static_cast<uint32_t>(o.PatrolY));
    out.push_back(static_cast<char>(o.EncounterRate));
    Put32(out, static_cast<uint32_t>(o.Aux32));
    PutBytes(out, o.Bytes5A.data(), 5);
    PutBytes(out, o.Bytes5B.data(), 5);
    out.push_back(static_cast<char>(o.ObjFlag));
    PutInts(out, o.EventIds);
    if (o.objType == 3) {
      out.push_back(static_cast<char>(o.Req1Code));
      out.push_back(static_cast<char>(o.Req1Mode));
      Put32(out, static_cast<uint32_t>(o.Req1Value));
      out.push_back(static_cast<char>(o.Req2Code));
      out.push_back(static_cast<char>(o.Req2Mode));
      Put32(out, static_cast<uint32_t>(o.Req2Value));
    }
  }
  return out;
}

std::string EventPackFile(const std::vector<TZil_Event>& events, const std::vector<TZil_Condition>& conditions,
                          const std::vector<TZil_Effect>& effects) {
  std::string out;
  Put32(out, static_cast<uint32_t>(events.size()));
  for (const TZil_Event& e : events) {
    PutBytes(out, e.Label.data(), e.Label.size());
    out.push_back(static_cast<char>(e.Status));
    PutInts(out, e.ConditionIds);
    PutInts(out, e.EffectIds);
  }
  Put32(out, static_cast<uint32_t>(conditions.size()));
  for (const TZil_Condition& c : conditions) PutCondition(out, c);
  Put32(out, static_cast<uint32_t>(effects.size()));
  for (const TZil_Effect& f : effects) PutEffect(out, f);
  return out;
}

std::string PackedEntry(const std::string& decoded) { return LzssPack(decoded); }

std::string ScrambleText(const std::string& shown) { return TZil_EventPack::UnscrambleText(shown); }

std::string GzipBytes(const std::string& data) {
  z_stream z{};
  deflateInit2(&z, Z_BEST_COMPRESSION, Z_DEFLATED, 16 + MAX_WBITS, 8, Z_DEFAULT_STRATEGY);
  std::string out(deflateBound(&z, static_cast<uLong>(data.size())) + 32, '\0');
  z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
  z.avail_in = static_cast<uInt>(data.size());
  z.next_out = reinterpret_cast<Bytef*>(out.data());
  z.avail_out = static_cast<uInt>(out.size());
  deflate(&z, Z_FINISH);
  out.resize(z.total_out);
  deflateEnd(&z);
  return out;
}

std::string TextArchiveEntry(const std::vector<std::pair<int32_t, std::string>>& texts) {
  std::string data, index;
  for (const auto& [id, text] : texts) {
    Put32(index, static_cast<uint32_t>(id));
    Put16(index, static_cast<uint16_t>(text.size()));
    Put32(index, static_cast<uint32_t>(data.size()));
    data += ScrambleText(text);
  }
  const std::string packed = GzipBytes(data);
  std::string out;
  Put32(out, static_cast<uint32_t>(data.size()));
  Put32(out, static_cast<uint32_t>(packed.size()));
  Put32(out, static_cast<uint32_t>(texts.size()));
  return out + index + packed;
}

}  // namespace testkit
