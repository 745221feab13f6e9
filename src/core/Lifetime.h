#pragma once
// The lifetimes of the program's global objects. Every manager and window
// lives in a global pointer and belongs to exactly one of three lifetimes:
//
//   program   from start-up to the end of the run (the main form, the
//             settings, the window manager, the stage controller, ...);
//   surface   while the drawing surface exists (the text renderer, the UI
//             picture cache, ...), freed on a lost focus and made again;
//   stage     the objects of the current stage (its windows, the world),
//             freed when the stage is left.
//
// A lifetime is one list. Creating an object into a global through it
// records the object (a name, the global's address, how to free it);
// ending the lifetime frees what it holds, the last created first, and
// clears the globals; freeing one object early removes its record. Tests
// start and end lifetimes through the same calls as the program.
#include <cstdint>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

// Frees the object a record stands for and clears its global; `global` is
// the address the record was made with.
using TFreeRoutine = void (*)(void* global);

class TLifetime {
 public:
  explicit TLifetime(const char* name) : name_(name) {}
  TLifetime(const TLifetime&) = delete;
  TLifetime& operator=(const TLifetime&) = delete;

  // Records an object just placed in the global at `global`. A record may
  // stand for something without a global of its own (`global` nullptr),
  // such as pictures loaded into an object of another lifetime.
  void Record(const char* name, void* global, TFreeRoutine free);
  // Frees the object recorded for the global at `global` and forgets its
  // record; false when this lifetime holds none there.
  bool Free(const void* global);
  bool Holds(const void* global) const;
  // Frees everything held, the last created first. A free routine may free
  // other records or create new ones; those are handled too.
  void End();
  // A mark of what the lifetime holds now, for EndAfter.
  uint64_t Mark() const { return nextSerial_; }
  // Frees what was created after the mark, the last created first, and what
  // FreeGlobalLater kept, as End does; what was created before the mark
  // stays. So a part made once (a fuzz target's world) outlasts the objects
  // each run over it makes.
  void EndAfter(uint64_t mark);
  // Takes the record of the global at `global` out of the list and keeps it
  // for the next RunDeferred, which frees the object through `cell` (a
  // holder of the object's pointer, then dropped with `dropCell`); false
  // (and `cell` dropped) when this lifetime holds none there.
  bool DeferFree(const void* global, void* cell, void (*dropCell)(void* cell));
  // Frees the objects DeferFree kept, in the order they were deferred.
  void RunDeferred();

  bool Empty() const { return records_.empty() && deferred_.empty(); }
  // The names of the objects held, in the order of creation.
  std::vector<std::string> Names() const;
  // How many objects are held (as many as Names gives).
  size_t Count() const { return records_.size() + deferred_.size(); }
  const char* Name() const { return name_; }

 private:
  struct TRecord {
    const char* name;
    void* global;
    TFreeRoutine free;
    uint64_t serial;  // the order of creation
  };
  struct TDeferred {
    TRecord record;
    void (*dropCell)(void* cell);
  };
  const char* name_;
  std::vector<TRecord> records_;
  std::vector<TDeferred> deferred_;
  uint64_t nextSerial_ = 0;
};

TLifetime& ProgramLifetime();
TLifetime& SurfaceLifetime();
TLifetime& StageLifetime();

// Ends the stage, then the surface, then the program lifetime.
void EndAllLifetimes();

// Frees the object held in the global at `global` through the lifetime that
// recorded it; false when none did (the global is left as it is).
bool FreeGlobal(const void* global);

// The free of an object whose own code is still running (a window closed by
// its own button's handler): the global is cleared at once, so the next
// opener makes a new object, and the object itself is freed by the next
// RunDeferredFrees (the window manager's deferred work, once per tick) or
// the end of its lifetime. False when no lifetime recorded the global (it
// is then left as it is).
bool DeferGlobalFree(const void* global, void* cell, void (*dropCell)(void* cell));
template <typename T>
bool FreeGlobalLater(T*& global) {
  if (!global) return false;
  T** cell = new T*(global);
  if (!DeferGlobalFree(&global, cell, [](void* c) { delete static_cast<T**>(c); })) return false;
  global = nullptr;
  return true;
}
// Frees what FreeGlobalLater deferred, in every lifetime.
void RunDeferredFrees();

// The address that names an object to the freed-object hook: the start of
// the whole object, whatever base class pointer it is seen through.
template <typename T>
const void* ObjectAddress(const T* object) {
  if constexpr (std::is_polymorphic_v<T>) return dynamic_cast<const void*>(object);
  else return object;
}

// Told of every object a lifetime record frees, just before it goes, with
// its ObjectAddress (the standard dialogs drop a question whose owner
// goes). One hook; nullptr removes it.
using TObjectFreedHook = void (*)(const void* object);
void SetObjectFreedHook(TObjectFreedHook hook);
TObjectFreedHook ObjectFreedHook();
void NotifyObjectFreed(const void* object);

// Creates a T into `global` through `lifetime`; the object a lifetime
// recorded in the global before is freed first. The record frees the object
// with delete (after telling the freed-object hook) and clears the global.
template <typename T, typename... Args>
T* CreateGlobal(TLifetime& lifetime, T*& global, const char* name, Args&&... args) {
  FreeGlobal(&global);
  global = new T(std::forward<Args>(args)...);
  lifetime.Record(name, &global, [](void* slot) {
    T*& held = *static_cast<T**>(slot);
    if (held) NotifyObjectFreed(ObjectAddress(held));
    delete held;
    held = nullptr;
  });
  return global;
}
