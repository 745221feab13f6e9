#pragma once
// A list of callbacks that owners add and remove by the id Add gave. Calls
// go to the hooks present when the call starts, skipping any removed by an
// earlier hook of the same call, so a hook may remove itself or others.
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <utility>
#include <vector>

template <typename Fn>
class THookList {
 public:
  int32_t Add(Fn fn) {
    hooks_.emplace_back(++lastId_, std::move(fn));
    return lastId_;
  }
  void Remove(int32_t id) {
    for (auto it = hooks_.begin(); it != hooks_.end(); ++it)
      if (it->first == id) {
        hooks_.erase(it);
        return;
      }
  }
  bool Empty() const { return hooks_.empty(); }

  // Calls every hook; with `untilTrue`, stops at the first that answers true
  // and returns true then.
  template <typename... Args>
  bool Call(bool untilTrue, Args&&... args) {
    // The ids present when the call starts: on the stack for the few hooks
    // a list usually holds (some lists are called for every widget
    // destroyed).
    constexpr size_t kInlineIds = 8;
    int32_t inlineIds[kInlineIds];
    std::vector<int32_t> moreIds;
    const size_t count = hooks_.size();
    int32_t* ids = inlineIds;
    if (count > kInlineIds) {
      moreIds.resize(count);
      ids = moreIds.data();
    }
    for (size_t i = 0; i < count; ++i) ids[i] = hooks_[i].first;
    for (size_t i = 0; i < count; ++i) {
      Fn fn;
      if (!Find(ids[i], fn)) continue;
      if constexpr (std::is_same_v<decltype(fn(args...)), bool>) {
        if (fn(args...) && untilTrue) return true;
      } else {
        fn(args...);
      }
    }
    return false;
  }

 private:
  bool Find(int32_t id, Fn& out) const {
    for (auto& h : hooks_)
      if (h.first == id) {
        out = h.second;
        return true;
      }
    return false;
  }
  std::vector<std::pair<int32_t, Fn>> hooks_;
  int32_t lastId_ = 0;
};
