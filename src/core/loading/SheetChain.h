#pragma once

#include <functional>

#include "core/loading/SheetLists.h"
#include "engine/base/Handle.h"

namespace dusk {

// Loads a list of sheets in the background, strictly one after another. A load that does not report back is
// asked for again; one that fails is logged, passed over, and tried once more at the end.
class SheetChain : public Tracked {
 public:
  // Starts loading a texture in the default pixel format, and later says whether it succeeded.
  using Loader = std::function<void(const std::string& file, std::function<void(bool loaded)>)>;

  SheetChain(SheetList sheets, std::function<void()> onDone, Loader loader = loadInBackground);

  bool isLoaded(size_t index) const { return m_loaded.at(index); }

 private:
  static void loadInBackground(const std::string& file, std::function<void(bool)> done);

  void requestPending();
  void complete(size_t index, bool loaded);
  void secondPass();

  SheetList m_sheets;
  std::function<void()> m_onDone;
  Loader m_loader;
  std::vector<bool> m_loaded;
  size_t m_pending = 0;
};

}  // namespace dusk
