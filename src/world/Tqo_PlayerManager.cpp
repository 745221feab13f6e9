#include "world/Tqo_PlayerManager.h"

#include "core/TextUtils.h"
#include "windows/Tqo_NoteForm.h"

Tqo_PlayerManager* PlayerManager = nullptr;

namespace {

// Upper-cases ASCII letters, leaving both bytes of double-byte characters
// alone.
std::string UpperName(const std::string& name) {
  std::string out = name;
  for (size_t i = 0; i < out.size(); ++i) {
    unsigned char c = static_cast<unsigned char>(out[i]);
    if (IsLeadByte(c)) {
      ++i;
    } else if (c >= 'a' && c <= 'z') {
      out[i] = static_cast<char>(c - 'a' + 'A');
    }
  }
  return out;
}

}  // namespace

Tqo_PlayerManager::Tqo_PlayerManager() = default;
Tqo_PlayerManager::~Tqo_PlayerManager() = default;

int32_t Tqo_PlayerManager::AddPlayer(int32_t id) {
  auto player = std::make_unique<Tqo_Player>();
  player->Id = id;
  players_.push_back(std::move(player));
  ++Count;
  Top = static_cast<int32_t>(players_.size());
  return Top - 1;
}

int32_t Tqo_PlayerManager::IndexOfName(const std::string& name) const {
  std::string wanted = UpperName(name);
  for (int32_t i = 0; i < Top; ++i)
    if (players_[i] && UpperName(players_[i]->Name) == wanted) return i;
  return -1;
}

Tqo_Player* Tqo_PlayerManager::PlayerAt(int32_t index) const {
  if (index < 0 || index >= Top) return nullptr;
  return players_[static_cast<size_t>(index)].get();
}

int32_t Tqo_PlayerManager::IndexOfId(int32_t id) const {
  for (int32_t i = 0; i < Top; ++i)
    if (players_[static_cast<size_t>(i)] && players_[static_cast<size_t>(i)]->Id == id) return i;
  return -1;
}

void Tqo_PlayerManager::RemovePlayer(int32_t index) {
  if (index < 0 || index >= Top || !players_[static_cast<size_t>(index)]) return;
  // A friend who leaves is announced while the record still names him.
  if (NoteForm) NoteForm->NotifyFriendOnline(players_[static_cast<size_t>(index)]->Id, 2);
  if (index >= Top || !players_[static_cast<size_t>(index)]) return;
  players_[static_cast<size_t>(index)].reset();
  --Count;
  while (Top > 0 && !players_[static_cast<size_t>(Top - 1)]) --Top;
}
