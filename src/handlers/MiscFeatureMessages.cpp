#include "handlers/MiscFeatureMessages.h"

#include <cstdint>

#include "core/FileLog.h"
#include "handlers/EffectMessages.h"
#include "net/TPayloadReader.h"
#include "shell/MessageTable.h"
#include "windows/TDru_RecordWugon.h"
#include "world/Tqo_Role.h"

namespace misc_feature_messages {

constexpr size_t kPairBytes = 4;

// Adds the (item id, count) pairs of the medicine box to the own role.
void AddMedicinePairs(const std::string& body, bool fullList) {
  const TPayloadReader r(body);
  if (Role) {
    r.ForEachRecord(0, kPairBytes, [](const TPayloadReader& pair) { Role->ExchangeAdd(pair.Word(0), pair.Word(2)); });
    if (fullList) Role->MedicineBoxListed = 1;
  }
  if (body.size() % kPairBytes != 0)
    WriteErrorLog("medicine box list: " + std::to_string(body.size() % kPairBytes) + " trailing bytes left unread");
}

void MedicineList(const std::string& body) { AddMedicinePairs(body, true); }
void MedicineAdded(const std::string& body) { AddMedicinePairs(body, false); }

struct TMiscFeatureRow {
  uint8_t Sub;
  void (*Run)(const std::string& body);
};

const TMiscFeatureRow kRows[] = {
    {1, HandleSkyLantern},
    {5, OpenMartialRecord},
    {151, MedicineList},
    {152, MedicineAdded},
};

}  // namespace misc_feature_messages

void RegisterMiscFeatureMessages(TMessageTable& table) {
  table.Add(184, TMessageScope::World, OnMiscFeatures, "OnMiscFeatures");
}

void OnMiscFeatures(const std::string& payload) {
  const TPayloadReader r(payload);
  if (r.Size() == 0) return;
  const uint8_t sub = r.SubCode();
  for (const misc_feature_messages::TMiscFeatureRow& row : misc_feature_messages::kRows)
    if (row.Sub == sub) return row.Run(r.Rest(1));
}
