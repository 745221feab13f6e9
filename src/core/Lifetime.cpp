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
  records_.push_back({name, global, free, nextSerial_++});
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

bool TLifetime::DeferFree(const void* global, void* cell, void (*dropCell)(void* cell)) {
  auto it = std::find_if(records_.rbegin(), records_.rend(), [&](const TRecord& r) { return r.global == global; });
  if (!global || it == records_.rend()) {
    dropCell(cell);
    return false;
  }
  TRecord record = *it;
  records_.erase(std::next(it).base());
  record.global = cell;
  deferred_.push_back({record, dropCell});
  return true;
}

void TLifetime::RunDeferred() {
  // A free routine may defer another free: that one waits for the next run.
  std::vector<TDeferred> due;
  due.swap(deferred_);
  for (const TDeferred& d : due) {
    d.record.free(d.record.global);
    d.dropCell(d.record.global);
  }
}

void TLifetime::End() { EndAfter(0); }

void TLifetime::EndAfter(uint64_t mark) {
  while (!deferred_.empty()) RunDeferred();
  // The records are kept in the order of creation, so those made after the
  // mark (with those a free routine makes) are the list's tail.
  while (!records_.empty() && records_.back().serial >= mark) {
    TRecord record = records_.back();
    records_.pop_back();
    record.free(record.global);
  }
}

std::vector<std::string> TLifetime::Names() const {
  std::vector<std::string> names;
  for (const TRecord& r : records_) names.emplace_back(r.name);
  for (const TDeferred& d : deferred_) names.emplace_back(d.record.name);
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

bool DeferGlobalFree(const void* global, void* cell, void (*dropCell)(void* cell)) {
  for (TLifetime* lifetime : {&StageLifetime(), &SurfaceLifetime(), &ProgramLifetime()})
    if (lifetime->Holds(global)) return lifetime->DeferFree(global, cell, dropCell);
  dropCell(cell);
  return false;
}

void RunDeferredFrees() {
  for (TLifetime* lifetime : {&StageLifetime(), &SurfaceLifetime(), &ProgramLifetime()}) lifetime->RunDeferred();
}
