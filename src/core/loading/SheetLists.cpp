/*
 * Supplies the lists of sheets and images to load ahead of use, each built afresh and returned by
 * value. Two are written out by hand; the third is put together from the names in the two effect
 * catalogues. An entry gives, in order, path, kind, pixel format, NotRelease and decodedAhead, and
 * what it leaves out takes the defaults of SheetEntry.
 */
#include "core/loading/SheetLists.h"

#include "core/config/EffectConfig.h"

namespace dusk {
namespace {

using enum PixelFormat;
constexpr auto kSheet = SheetEntry::Sheet;
constexpr auto kImage = SheetEntry::Image;
// Entries are filled by position, so the flags are named: `!kKept, kDecodedAhead` sets
// decodedAhead and leaves NotRelease false.
constexpr bool kKept = true;
constexpr bool kDecodedAhead = true;

}  // namespace

// A new screen adds its sheet here.
SheetList PlistFileName() {
  // A path alone means a sheet in RGBA8888 that is not kept. RGBA4444 and RGB565 take two bytes a
  // pixel instead of four, and RGB565 has no alpha, so it suits opaque pictures.
  return {
      {"resource/image/common/commonSheet", kSheet, RGBA8888, kKept},
      {"resource/image/IndexScene/IndexScene"},
      {"interface/actionFile/IndexLoading", kSheet, RGBA4444},
      {"resource/image/backpackLayer/backpackLayerSheet", kSheet, RGBA8888, kKept},
      {"resource/image/icon/icon", kSheet, RGBA8888, kKept},
      {"resource/image/instance/instance"},
      {"interface/actionFile/pvpLayerEffectSheet", kSheet, RGBA4444},
      {"resource/image/rankListLayer/rankListLayerSheet"},
      {"resource/image/openLevel/OpenLevelSheet", kSheet, RGBA4444},
      {"interface/icon/points_map", kSheet, RGB565},
      {"interface/actionFile/bt_point", kSheet, RGBA4444},
      {"interface/actionFile/rewardEffectSheet", kSheet, RGBA4444},
      {"resource/image/icon/icon_title", kSheet, RGBA4444, kKept},
      {"resource/image/skillLayer/skillLayerSheet"},
      {"interface/guide/guide_finger", kSheet, RGBA4444, kKept},
      {"resource/image/noticLayer/noticLayerSheet"},
      {"resource/image/npcNoticLayer/npcNoticLayerSheet"},
      {"http_loading/http_loadingEffect", kSheet, RGBA8888, kKept},
      {"resource/image/TitleLayer/titleLayer"},
      {"resource/image/ForgeLayer/ForgeLayerSheet"},
      {"resource/image/icon/icon_small_title", kSheet, RGBA4444, kKept},
      {"resource/image/MunitionsLayer/MunitionsLayerSheet"},
      {"resource/image/carrierLayer/carrierLayerSheet"},
      {"resource/image/instance/bg", kImage, RGBA8888},
      {"resource/image/common/Pic_bg_common", kImage, RGB565, !kKept, kDecodedAhead},
      {"resource/image/instance/bg_right_instance", kImage, RGBA8888},
      {"resource/image/IndexScene/bg1", kImage, RGB565},
      {"resource/image/IndexScene/bg2", kImage, RGB565},
  };
}

SheetList PlistFileBattleName() {
  // The noticLayer and guide_finger sheets stand in PlistFileName too, with the same settings;
  // change both places together.
  return {
      {"resource/image/BattleWin/battleWinSheet"},
      {"resource/image/battleLayer/battleLayerSheet"},
      {"resource/image/noticLayer/noticLayerSheet"},
      {"resource/image/stopLayer/stopLayerSheet"},
      {"interface/guide/guide_finger", kSheet, RGBA4444, kKept},
  };
}

SheetList effectSheets() {
  SheetList sheets;
  const auto add = [&](const std::string& name) {
    // The light's soft rays would band with fewer bits.
    sheets.push_back({"battle/effect/" + name, kSheet, name == EffectConfig::Light ? RGBA8888 : RGBA4444});
  };
  // A name found in both catalogues would be listed twice, as nothing here removes duplicates.
  for (const char* name : EffectConfig::kAll) add(name);
  for (const char* name : EffectConfigLin::kAll) add(name);
  return sheets;
}

}  // namespace dusk
