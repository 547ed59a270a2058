/*
 * Runs the loading sequences as chains of callbacks and keeps their progress in one Load, which
 * getSuccess reads. On the way into battle the hub's sheets are released, the battle's loaded and
 * then its other assets preloaded; on the way back the battle's go first and the hub's follow.
 * Each sequence begins by resetting the Load, which also destroys a chain left from before.
 */
#include "core/loading/LoadingMgr.h"

#include "core/audio/AudioUtil.h"
#include "core/effects/ShaderEffects.h"
#include "core/figures/SpineCache.h"
#include "core/global/Timers.h"
#include "core/loading/ResLoader.h"
#include "core/loading/SheetChain.h"
#include "core/state/Data.h"
#include "engine/base/Context.h"
#include "engine/base/Heap.h"
#include "engine/render/FrameCache.h"
#include "engine/render/TextureCache.h"

namespace dusk::LoadingMgr {
namespace {

struct Load {
  LoadState state = LoadState::Running;
  // Owns the chain while its loads are pending; assigning another destroys it.
  std::unique_ptr<SheetChain> chain;
};

Load& load() { return gameContext().get<Load>(); }

void markComplete() { load().state = LoadState::Complete; }

void runChain(SheetList sheets, std::function<void()> onDone) {
  load().chain = std::make_unique<SheetChain>(std::move(sheets), std::move(onDone));
}

void unload(const SheetList& sheets) {
  for (const SheetEntry& entry : sheets) {
    if (entry.NotRelease) continue;
    // Only a Sheet has frames to remove; an Image is just a texture.
    if (entry.kind == SheetEntry::Sheet) FrameCache::getInstance().removeSheet(entry.frameFile());
    TextureCache::getInstance().remove(entry.textureFile());
  }
}

// Waits for the next frame, by when the old scene has let go of its textures.
void release(SheetList sheets, std::function<void()> onDone) {
  const auto step = [sheets = std::move(sheets), onDone = std::move(onDone)] {
    unload(sheets);
    TextureCache::getInstance().removeUnused();
    trimHeap();
    onDone();
  };
  // The step belongs to the scene: if the scene ends first, onDone is not called.
  performWithDelay(Data::getInstance().mScene.get(), step, 0);
}

void releaseBattle(std::function<void()> onDone) {
  keepWorkingMemory(false);
  unload(effectSheets());
  for (const std::string& file : MusicConfig::allSounds()) AudioUtil::unloadSound(file);
  // Unloaded whether or not this battle had guide voices, as that flag is not kept.
  for (const char* file : MusicConfig::NewGuideMusic) AudioUtil::unloadSound(file);
  // Cleared before release, so that the cache no longer holds textures when removeUnused runs a
  // frame later.
  SpineCache::getInstance().clear();
  release(PlistFileBattleName(), std::move(onDone));
}

void reloadBattle(const BattleAssets& assets) {
  SheetList sheets = PlistFileBattleName();
  for (SheetEntry& effect : effectSheets()) sheets.push_back(std::move(effect));
  // The assets are copied, because the chain can finish after reloadBattle has returned and its
  // reference has ended.
  runChain(std::move(sheets), [assets] {
    load().state = LoadState::SheetsIn;
    ResLoader::preLoadBattleRes(assets, [] {
      keepWorkingMemory(true);
      markComplete();
    });
  });
}

void handOutLogin() {
  // Set before the hand-out: if markComplete ran inside setLoginData, setting it afterwards would
  // overwrite Complete.
  load().state = LoadState::SheetsIn;
  Data::getInstance().setLoginData(markComplete);
}

}  // namespace

LoadState getSuccess() { return load().state; }

void createLogin() {
  load() = {};
  ShaderEffects::prepare();
  if (Data::getInstance().isNewRole()) {
    handOutLogin();
  } else {
    runChain(PlistFileName(), handOutLogin);
  }
}

void createGoBattle(BattleAssets assets) {
  load() = {};
  release(PlistFileName(), [assets = std::move(assets)] { reloadBattle(assets); });
}

void createBattleBack() {
  load() = {};
  releaseBattle([] { runChain(PlistFileName(), [] { load().state = LoadState::Back; }); });
}

void removeSpineMonster() { TextureCache::getInstance().removeUnused("spine/small/small"); }

}  // namespace dusk::LoadingMgr
