#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "bake/pipeline/SourceError.h"
#include "bake/rig/Curve.h"
#include "engine/skeleton/SkeletonData.h"

namespace dusk::bake {

// A rig or figure as its source gives it, with all that it inherits. Positions are those of its drawings:
// feet at the origin, y down, rotation clockwise.
struct Figure {
  using Channel = SkeletonData::Channel;

  struct Bone {
    std::string name;
    std::string bakedName;
    int parent = -1;
    Vec2 position{0, 0};
    float turn = 1;
  };

  // The tip is keyed as if it hung on the anchor; the two bones above it bend to bring it there.
  struct Limb {
    int anchor = 0;
    float bend = 1;
  };

  struct Slot {
    std::string name;
    int bone = 0;
    std::vector<std::string> pictures;
    std::string like;  // The slot whose picture stands in, shaded, when the art has none for this one.
    std::string skin;
    bool optional = false;
    bool hidden = false;
    bool glow = false;
    Where where;
  };

  struct Box {
    float x = 0, y = 0, width = 0, height = 0;
  };

  // Curves on one channel add up (scales and alphas multiply), each with its own strength.
  struct Layer {
    Curve curve;
    float gain = 1;
    Where where;
  };
  using Channels = std::map<std::pair<std::string, Channel>, std::vector<Layer>>;

  struct Animation {
    std::string name;
    float duration = 1;
    bool baked = true;
    bool additive = false;
    bool holds = false;
    Channels channels;
  };

  struct ImageFolder {
    std::string path;
    std::vector<std::string> pictures;
    Where where;
  };

  // A round picture of the figure at rest: all that lies within `radius` of `centre`.
  struct Portrait {
    std::string file;
    Vec2 centre{0, 0};
    float radius = 0;
  };

  int findBone(const std::string& bone) const;
  int findSlot(const std::string& slot) const;
  int findAnimation(const std::string& animation) const;
  const std::string& bakedName(const std::string& picture) const;
  // Whether the game can swap that picture of the slot for a file: it has a fixed box, or its slot takes
  // that of the slot that it is like.
  bool swaps(const Slot& slot, const std::string& picture) const;

  std::string name;
  Where where;

  std::vector<Bone> bones{{"root", "root"}};
  std::map<int, Limb> limbs;  // By tip.
  std::vector<Slot> slots;
  Channels stance;
  std::vector<Animation> animations;
  std::vector<std::string> codes;

  std::vector<std::string> art;
  std::map<std::string, std::string> colors;
  std::set<std::string> omitted;
  std::map<std::string, Box> boxes;
  std::map<std::string, std::string> renamed;
  float size = 1;
  float loadScale = 1;
  float density = 1.25f;
  std::vector<float> hitBoxes;  // Body width and height, then the head's.

  // Outputs, which are not inherited.
  std::string out;
  std::vector<ImageFolder> folders;
  std::optional<Portrait> portrait;
  bool dressed =
      false;  // the game always dresses it, so that what it can swap is seldom drawn from its sheet
};

}  // namespace dusk::bake
