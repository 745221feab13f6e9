#include "core/Lifetime.h"

#include <algorithm>

namespace {
TObjectFreedHook gFreedHook = nullptr;
}  // namespace

void SetObjectFreedHook(TObjectFreedHook hook) { gFreedHook = hook; }

TObjectFreedHook ObjectFreedHook() { return gFreedHook; }

void NotifyObjectFreed(const void* object) {
  if (gFreedHook && object) gFreedHook(object);
}

void TLifetime::Record(const char* name, void* global, TFreeRoutine free) {
  records_.push_back({name, global, free});
}

bool TLifetime::Free(const void* global) {
  if (!global) return false;
  auto it = std::find_if(records_.rbegin(), records_.rend(), [&](const TRecord& r) { return r.global == global; });
  if (it == records_.rend()) return false;
  // The record goes before its routine runs, so a routine that frees more
  // never meets it again.
  TRecord record = *it;
  records_.erase(std::next(it).base());
  record.free(record.global);
  return true;
}

bool TLifetime::Holds(const void* global) const {
  return global && std::any_of(records_.begin(), records_.end(), [&](const TRecord& r) { return r.global == global; });
}

void TLifetime::End() {
  while (!records_.empty()) {
    TRecord record = records_.back();
    records_.pop_back();
    record.free(record.global);
  }
}

std::vector<std::string> TLifetime::Names() const {
  std::vector<std::string> names;
  for (const TRecord& r : records_) names.emplace_back(r.name);
  return names;
}

TLifetime& ProgramLifetime() {
  static TLifetime lifetime("program");
  return lifetime;
}

TLifetime& SurfaceLifetime() {
  static TLifetime lifetime("surface");
  return lifetime;
}

TLifetime& StageLifetime() {
  static TLifetime lifetime("stage");
  return lifetime;
}

void EndAllLifetimes() {
  StageLifetime().End();
  SurfaceLifetime().End();
  ProgramLifetime().End();
}

bool FreeGlobal(const void* global) {
  for (TLifetime* lifetime : {&StageLifetime(), &SurfaceLifetime(), &ProgramLifetime()})
    if (lifetime->Free(global)) return true;
  return false;
}
