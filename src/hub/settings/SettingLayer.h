#pragma once

#include "core/state/FileHelper.h"
#include "rules/Ids.h"
#include "ui/screen/FeatureScreen.h"

namespace dusk {

// The settings window: sound switches and battle controls, which count only once they are saved, renaming,
// and gift codes.
class SettingLayer : public FeatureScreen {
 public:
  SettingLayer();

 protected:
  void onClosed() override;

 private:
  void addSwitch(const std::string& name, bool& setting);
  void bindChoice(const char* joystickBox, const char* buttonsBox, ControlStyle& setting);
  void redeem();

  void bindRenaming();
  void openRenaming();
  void slideRenamingOut();
  void hideRenaming();
  void confirmName();
  void sendName(const std::string& name, PackId card);

  LocalSettings m_draft = FileHelper::Config();
  bool m_saved = false;
  std::vector<Slide> m_renameSlides;
};

}  // namespace dusk
