#include "ui/TObjectRef.h"

#include "ui/Tqo_HoverObject.h"

namespace {
// Every linked reference; an object's destruction walks it. The holders are
// few (the effect queue and the event pack), so a plain list does.
TObjectRef* liveHead = nullptr;
}  // namespace

TObjectRef::TObjectRef(const TObjectRef& other) : object_(other.object_) { Link(); }

TObjectRef& TObjectRef::operator=(const TObjectRef& other) {
  if (this != &other) Reset(other.object_);
  return *this;
}

TObjectRef::~TObjectRef() { Unlink(); }

void TObjectRef::Reset(Tqo_HoverObject* object) {
  Unlink();
  object_ = object;
  Link();
}

void TObjectRef::Link() {
  if (!object_) return;
  prev_ = nullptr;
  next_ = liveHead;
  if (liveHead) liveHead->prev_ = this;
  liveHead = this;
}

void TObjectRef::Unlink() {
  if (!object_) return;
  if (prev_) prev_->next_ = next_;
  else if (liveHead == this) liveHead = next_;
  if (next_) next_->prev_ = prev_;
  prev_ = next_ = nullptr;
}

void TObjectRef::ForgetObject(const Tqo_HoverObject* object) {
  for (TObjectRef* ref = liveHead; ref;) {
    TObjectRef* next = ref->next_;
    if (ref->object_ == object) {
      ref->Unlink();
      ref->object_ = nullptr;
    }
    ref = next;
  }
}
