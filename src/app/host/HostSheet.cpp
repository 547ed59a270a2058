#include "app/host/HostSheet.h"

#include "core/config/Constant.h"
#include "core/config/Platform.h"
#include "core/state/Data.h"
#include "engine/layout/Layout.h"
#include "engine/widget/Widgets.h"

namespace dusk::HostSheet {

namespace {

// Each phone draws its system dialogs its own way.
const char* layoutOfPlatform() {
  if (isAndroid()) return "HostSheetAndroid.csb";
  return isIos() ? "HostSheetIos.csb" : "HostSheet.csb";
}

}  // namespace

void open(const Content& content, OnClosed onClosed) {
  Layout& sheet = Data::getInstance().maxOrderLayer->addChild(make<Layout>(layoutOfPlatform()),
                                                              Constant::clickLayer_LOrder::cover + 1);
  sheet.setName("HostSheet");
  sheet.get<Text>("windowTitle_Text").setText(content.title);
  sheet.get<Text>("hostMessage_Text").setText(content.message);
  sheet.get("hostInput_Image").setVisible(content.input.has_value());
  auto& field = sheet.get<TextField>("hostAccount_TextField");
  field.setText(content.input.value_or(""));

  const auto close = [&sheet, onClosed = std::move(onClosed)](const std::optional<std::string>& answer) {
    sheet.removeFromParent();
    onClosed(answer);
  };
  auto& confirm = sheet.get<Button>("hostConfirm_Button");
  confirm.setTitle(content.confirm);
  confirm.onTap([close, &field, required = content.input.has_value()] {
    if (!required || !field.text().empty()) close(field.text());
  });
  sheet.get("hostCancel_Button").onTap([close] { close(std::nullopt); });
}

}  // namespace dusk::HostSheet
