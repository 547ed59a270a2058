/*
 * Maps a fashion's path id to a skeleton and to the attachments that it swaps in, and builds the
 * picture paths of those swaps. One table drives the three lookups by fashion id, so an id outside
 * it gives no skeleton and swaps nothing. The swaps end in exchangePart, which names the
 * attachment and the picture file after the same part. They work on an existing skeleton, so it is
 * made first and dressed afterwards.
 */
#include "ui/figures/SpineHelper.h"

#include <algorithm>
#include <span>

namespace dusk::SpineHelper {
namespace {

constexpr std::string_view kPlainParts[] = {"tou", "ss",  "sb",  "sheji",  "fuqiang", "sbs", "ysb", "ysz",
                                            "yxb", "zsb", "zsz", "zxb",    "pg",      "ydt", "yjh", "yxt",
                                            "zdt", "zjh", "zxt", "yaobao", "yj",      "zj"};
constexpr std::string_view kCoatedParts[] = {"tou", "ss",  "sb",  "sheji", "fuqiang", "sbs",    "ysb", "ysz",
                                             "yxb", "zsb", "zsz", "zxb",   "pg",      "ydt",    "yxt", "zdt",
                                             "zxt", "yj",  "zj",  "hb",    "jb",      "lingzi", "yb"};

struct Look {
  int pathId;
  int skeletonId;
  std::span<const std::string_view> parts;  // What it swaps in from its folder.
};

// findLook returns the first match, so a path id may stand here only once. Rows without parts
// change the skeleton alone. 113 and 115 share skeleton 101 and the part list, and differ only in
// the folder that the pictures come from; 114 dresses skeleton 1.
constexpr Look kLooks[] = {{1, 1, {}},
                           {2, 2, {}},
                           {3, 3, {}},
                           {113, 101, kCoatedParts},
                           {114, 1, kPlainParts},
                           {115, 101, kCoatedParts},
                           {135, 102, {}},
                           {136, 103, {}}};

const Look* findLook(int pathId) {
  const Look* look = std::ranges::find(kLooks, pathId, &Look::pathId);
  return look == std::end(kLooks) ? nullptr : look;
}

void exchangeParts(SkeletonNode& skeleton, std::span<const std::string_view> parts, int pathId) {
  for (const std::string_view part : parts) exchangePart(skeleton, part, std::to_string(pathId));
}

}  // namespace

std::optional<int> getHeroSpineIdByFashionId(int fashionPathId) {
  const Look* look = findLook(fashionPathId);
  return look ? std::optional(look->skeletonId) : std::nullopt;
}

Owned<SkeletonNode> getHeroSpineByFashionId(int fashionPathId, float scale) {
  const Look* look = findLook(fashionPathId);
  if (!look) return nullptr;
  auto skeleton = make<SkeletonNode>(UiHelperMgr::createHeroSkeletonData(look->skeletonId, scale));
  skeleton->setSkin(kHeroSkin);
  return skeleton;
}

// Part "tou" from folder "114" puts interface/equip/114/tou.png on the attachment images/tou.
void exchangePart(SkeletonNode& skeleton, std::string_view part, std::string_view folder) {
  UiHelperMgr::ExchangeEquip(skeleton, fmt::format("images/{}", part),
                             fmt::format("interface/equip/{}/{}.png", folder, part));
}

// The garment test is a range over the enum, so Helmet to Shoes must stay contiguous in EquipType.
// A garment with path id 12 gives "12/hero2" on skeleton 2 but "12" on skeletons 1 and 101; a type
// outside the range gives "12" on all of them.
std::string folderOf(Constant::EquipType type, int pathId, int skeletonId) {
  constexpr int kOwnCuts[] = {2, 3};
  const bool garment = type >= Constant::EquipType::Helmet && type <= Constant::EquipType::Shoes;
  const bool ownCut = std::ranges::count(kOwnCuts, skeletonId) > 0;
  return garment && ownCut ? fmt::format("{}/hero{}", pathId, skeletonId) : std::to_string(pathId);
}

void exchangePartByTypeAndPathId(SkeletonNode& skeleton, Constant::EquipType type, int pathId,
                                 int skeletonId) {
  const std::string folder = folderOf(type, pathId, skeletonId);
  for (const std::string_view part : Constant::EquipSlotParts(type)) exchangePart(skeleton, part, folder);
}

void exchangeFashionByPathId(SkeletonNode& skeleton, int fashionPathId) {
  if (const Look* look = findLook(fashionPathId)) exchangeParts(skeleton, look->parts, fashionPathId);
}

}  // namespace dusk::SpineHelper
