#pragma once
// A reference to a map object or widget that does not own it: destroying
// the object clears every reference to it, so a holder that outlives the
// object (a queued effect's source, the event pack's current source) sees
// nil instead of a freed object. Copies are references of their own.
class Tqo_HoverObject;

class TObjectRef {
 public:
  TObjectRef() = default;
  TObjectRef(const TObjectRef& other);
  TObjectRef& operator=(const TObjectRef& other);
  ~TObjectRef();

  void Reset(Tqo_HoverObject* object = nullptr);
  Tqo_HoverObject* Get() const { return object_; }
  explicit operator bool() const { return object_ != nullptr; }

  // Clears every live reference to `object` (its destructor calls this).
  static void ForgetObject(const Tqo_HoverObject* object);

 private:
  void Link();
  void Unlink();
  Tqo_HoverObject* object_ = nullptr;
  // Live references to an object form a list; only linked ones are in it.
  TObjectRef* prev_ = nullptr;
  TObjectRef* next_ = nullptr;
};
