#include "world/social/Tqo_OrgManager.h"

#include "core/FileLog.h"
#include "core/TextUtils.h"
#include "media/CharacterSet.h"
#include "media/Tqo_CachePicDB.h"
#include "net/TPayloadReader.h"
#include "world/social/Tqo_PlayerManager.h"

Tqo_OrgManager* OrgManager = nullptr;

namespace {

constexpr std::array<const char*, Tqo_OrgManager::kMarkCount> kMarkPictureNames = {
    "god004", "god003", "god002", "god005", "god001", "xztg001", "xztd001", "xztw001", "god006"};

constexpr std::array<int32_t, Tqo_Organization::kPlaceCount> kPlaceRanks = {1, 2, 2, 3, 3, 3, 3, 4,
                                                                             4, 4, 4, 4, 4, 4, 4};

constexpr int32_t kMaxSiteHolders = 8;  // slot 9 is set elsewhere

// The simplified character set shows this character of guild names as the
// other.
constexpr char kShownWrong[] = "扛";
constexpr char kShownRight[] = "百";

// Replaces the character, walking the text character by character (a byte
// pair never matches across two characters).
std::string ReplaceCharacter(const std::string& text, const char* from, const char* to) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size();) {
    const size_t width = IsLeadByte(static_cast<unsigned char>(text[i])) && i + 1 < text.size() ? 2 : 1;
    if (width == 2 && text[i] == from[0] && text[i + 1] == from[1]) out += to;
    else out.append(text, i, width);
    i += width;
  }
  return out;
}

}  // namespace

Tqo_OrgManager::Tqo_OrgManager() : orgs_(kCapacity) {
  for (size_t i = 0; i < kMarkPictureNames.size(); ++i)
    MarkPictures[i] = CachePicDB ? CachePicDB->FindPicture(kMarkPictureNames[i]) : -1;
}

Tqo_OrgManager::~Tqo_OrgManager() = default;

int32_t Tqo_OrgManager::IndexOfId(uint16_t id) const {
  for (int32_t i = 0; i < Top; ++i)
    if (orgs_[static_cast<size_t>(i)] && orgs_[static_cast<size_t>(i)]->Id == id) return i;
  return -1;
}

Tqo_Organization* Tqo_OrgManager::OrgAt(int32_t index) const {
  return index >= 0 && index < Top ? orgs_[static_cast<size_t>(index)].get() : nullptr;
}

int32_t Tqo_OrgManager::AddOrg(uint16_t id) {
  if (Count >= kCapacity) {
    if (!fullLogged_) WriteErrorLog("the guild table is full (" + std::to_string(kCapacity) + " guilds)");
    fullLogged_ = true;
    return -1;
  }
  int32_t slot = Top;
  if (Count < Top) {
    for (int32_t i = 0; i < Top; ++i)
      if (!orgs_[static_cast<size_t>(i)]) {
        slot = i;
        break;
      }
  }
  auto& org = orgs_[static_cast<size_t>(slot)];
  org = std::make_unique<Tqo_Organization>();
  org->Id = id;
  if (slot == Top) ++Top;
  ++Count;
  return slot;
}

void Tqo_OrgManager::RemoveOrg(uint16_t id) {
  const int32_t slot = IndexOfId(id);
  if (slot < 0) return;
  orgs_[static_cast<size_t>(slot)].reset();
  --Count;
  while (Top > 0 && !orgs_[static_cast<size_t>(Top - 1)]) --Top;
}

std::string Tqo_OrgManager::NameOf(uint16_t id) const {
  const Tqo_Organization* org = OrgOfId(id);
  return org ? org->Name : std::string();
}

void Tqo_OrgManager::LoadOrg(Tqo_Organization& org, TPayloadReader& reader) {
  std::array<int32_t, Tqo_Organization::kPlaceCount> ids{};
  for (int32_t& id : ids) id = reader.ReadInt32();
  std::string name = reader.ReadShortText();
  if (name.size() > Tqo_Organization::kNameBytes) name.resize(Tqo_Organization::kNameBytes);
  if (IsSimplifiedChinese(false)) name = ReplaceCharacter(name, kShownWrong, kShownRight);
  for (size_t i = 0; i < ids.size(); ++i) org.Places[i] = {ids[i], kPlaceRanks[i]};
  org.Name = std::move(name);
}

void Tqo_OrgManager::LoadOrgList(TPayloadReader& reader) {
  try {
    while (reader.Position() < reader.Size()) {
      const uint16_t id = reader.ReadWord();
      Tqo_Organization body;
      LoadOrg(body, reader);
      // A guild listed again is read into its record.
      int32_t slot = IndexOfId(id);
      if (slot < 0) slot = AddOrg(id);
      if (Tqo_Organization* org = OrgAt(slot)) {
        org->Name = body.Name;
        org->Places = body.Places;
      }
    }
  } catch (...) {
    if (PlayerManager) PlayerManager->RefreshOrgNames();
    throw;
  }
  if (PlayerManager) PlayerManager->RefreshOrgNames();
}

void Tqo_OrgManager::LoadSiteHolders(TPayloadReader& reader) {
  const int32_t count = std::min<int32_t>(reader.ReadByte(), kMaxSiteHolders);
  std::array<uint16_t, kMaxSiteHolders> ids{};
  for (int32_t i = 0; i < count; ++i) ids[static_cast<size_t>(i)] = reader.ReadWord();
  for (int32_t i = 0; i < count; ++i) SiteHolders[static_cast<size_t>(i + 1)] = ids[static_cast<size_t>(i)];
}

int32_t Tqo_OrgManager::RankOf(const Tqo_Organization& org, int32_t playerId) {
  for (const Tqo_Organization::TPlace& place : org.Places)
    if (place.PlayerId == playerId) return place.Rank;
  return -1;
}

int32_t Tqo_OrgManager::OwnRankTitle() const {
  const Tqo_Player* own = OwnPlayer();
  if (!own) return -1;
  const Tqo_Organization* org = OrgOfId(own->OrgId);
  return org ? RankOf(*org, own->Id) : -1;
}

std::string GuildName(uint16_t orgId) { return OrgManager ? OrgManager->NameOf(orgId) : std::string(); }

std::string TrimWideBlanks(const std::string& text) {
  return TrimText(ReplaceCharacter(text, "　", " "));
}

TRankAnswer SplitRankAnswer(const std::string& text) {
  static constexpr char kSeparator[] = "@#@";
  const size_t at = text.find(kSeparator);
  if (at == std::string::npos) return {};
  const int32_t length = std::max(StrToIntOrZero(text.substr(0, at)), 0);
  const std::string after = text.substr(at + sizeof kSeparator - 1);
  const size_t n = std::min(static_cast<size_t>(length), after.size());
  return {after.substr(0, n), after.substr(n)};
}
