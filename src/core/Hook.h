#pragma once
// A step of a higher layer that a lower one calls: a model routine whose
// step opens, refreshes or closes a window, or asks the session controller
// for something, calls a hook that the upper layer sets when the objects it
// reaches are made and clears when they go. Hooks are grouped by the family
// of windows (or the controller) they reach: one small table of hooks per
// family, a global struct declared in the model beside what calls it.
//
// An unset hook does nothing (a query answers the value-initialised result)
// and writes one error-log line naming it, the first time it is called, so
// a step whose window family does not exist shows in the error log.
#include <functional>
#include <type_traits>
#include <utility>

// Writes the error-log line of an unset hook; `name` is the hook's.
void ReportUnsetHook(const char* name);

template <typename Signature>
class THook;

template <typename R, typename... Args>
class THook<R(Args...)> {
 public:
  explicit THook(const char* name) : name_(name) {}
  THook(const THook&) = delete;
  THook& operator=(const THook&) = delete;

  void Set(std::function<R(Args...)> step) { step_ = std::move(step); }
  void Clear() { step_ = nullptr; }
  bool IsSet() const { return static_cast<bool>(step_); }
  const char* Name() const { return name_; }

  R operator()(Args... args) const {
    if (step_) return step_(std::forward<Args>(args)...);
    if (!reported_) {
      reported_ = true;
      ReportUnsetHook(name_);
    }
    if constexpr (!std::is_void_v<R>) return R{};
  }

 private:
  const char* name_;
  std::function<R(Args...)> step_;
  mutable bool reported_ = false;
};
