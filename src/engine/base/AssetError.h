#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace dusk {

// A content file that is there but cannot be used: cut short, garbled, or of another shape than the game
// expects. It names the file, so that the player can be told which one to restore.
class AssetError : public std::runtime_error {
 public:
  AssetError(std::string file, std::string_view reason);

  // The file as the game names it, such as "resource/IndexScene.csb".
  const std::string& file() const { return m_file; }

 private:
  std::string m_file;
};

// For a damaged picture, which the game does without as it does without a missing one: reports the file as
// missing and, once the frame is over, hands the error to the frame loop's trap, which tells the player. Once
// for each file.
void reportDamagedAsset(const AssetError& error);

}  // namespace dusk
