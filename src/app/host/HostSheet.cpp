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
  ask(content, OnAnswered([onClosed = std::move(onClosed)](const std::optional<Answer>& answer) {
        onClosed(answer ? std::optional(answer->input) : std::nullopt);
      }));
}

bool isOpen() {
  const Node* top = Data::getInstance().maxOrderLayer.get();
  return top && top->childByName("HostSheet");
}

void ask(const Content& content, OnAnswered onAnswered) {
  Layout& sheet = Data::getInstance().maxOrderLayer->addChild(make<Layout>(layoutOfPlatform()),
                                                              Constant::clickLayer_LOrder::cover + 1);
  sheet.setName("HostSheet");
  sheet.get<Text>("windowTitle_Text").setText(content.title);
  sheet.get<Text>("hostMessage_Text").setText(content.message);
  sheet.get("hostInput_Image").setVisible(content.input.has_value());
  auto& field = sheet.get<TextField>("hostAccount_TextField");
  field.setText(content.input.value_or(""));
  sheet.get("hostSecret_Image").setVisible(content.asksSecret);
  sheet.get("hostKeep_Row").setVisible(content.asksSecret);
  auto& secret = sheet.get<TextField>("hostSecret_TextField");
  secret.setConcealed(true);
  auto& keep = sheet.get<CheckBox>("hostKeep_CheckBox");

  const auto close = [&sheet, onAnswered = std::move(onAnswered)](const std::optional<Answer>& answer) {
    sheet.removeFromParent();
    onAnswered(answer);
  };
  auto& confirm = sheet.get<Button>("hostConfirm_Button");
  confirm.setTitle(content.confirm);
  confirm.onTap([close, &field, &secret, &keep, content] {
    const bool filled =
        (!content.input || !field.text().empty()) && (!content.asksSecret || !secret.text().empty());
    if (filled) close(Answer{field.text(), secret.text(), keep.isSelected()});
  });
  sheet.get("hostCancel_Button").onTap([close] { close(std::nullopt); });
}

}  // namespace dusk::HostSheet
