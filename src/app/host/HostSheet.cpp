#include "app/host/HostSheet.h"

#include <fmt/format.h>

#include "core/config/Constant.h"
#include "core/config/Platform.h"
#include "core/overlay/AlertBar.h"
#include "core/state/Data.h"
#include "engine/layout/Layout.h"
#include "engine/widget/Widgets.h"

namespace dusk::HostSheet {

namespace {

// Each phone draws its system dialogs its own way, in three forms: with the account and the password, with
// the account alone, and without fields. Each is only as tall as what it holds.
std::string layoutOf(const Content& content) {
  const char* form = content.asksSecret ? "HostSheet" : content.input ? "HostAccount" : "HostNotice";
  const char* platform = isAndroid() ? "Android" : isIos() ? "Ios" : "";
  return fmt::format("{}{}.csb", form, platform);
}

std::string textOf(const TextField* field) { return field ? field->text() : std::string(); }

// The window of the sheet, title and buttons included, without the shade over the rest of the screen.
Node& windowOf(Layout& sheet) {
  Node* node = &sheet.get("hostMessage_Text");
  while (node->parent() != &sheet.root() && node->parent() != &sheet) node = node->parent();
  return *node;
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
  Layout& sheet = Data::getInstance().maxOrderLayer->addChild(make<Layout>(layoutOf(content)),
                                                              Constant::clickLayer_LOrder::cover + 1);
  sheet.setName("HostSheet");
  sheet.get<Text>("windowTitle_Text").setText(content.title);
  sheet.get<Text>("hostMessage_Text").setText(content.message);
  // A form has the fields that it asks for, and those alone.
  auto* field = sheet.find<TextField>("hostAccount_TextField");
  if (field) {
    sheet.get("hostInput_Image").setVisible(content.input.has_value());
    field->setText(content.input.value_or(""));
  }
  auto* secret = sheet.find<TextField>("hostSecret_TextField");
  if (secret) secret->setConcealed(true);
  auto* keep = sheet.find<CheckBox>("hostKeep_CheckBox");

  const auto close = [&sheet, onAnswered = std::move(onAnswered)](const std::optional<Answer>& answer) {
    sheet.removeFromParent();
    onAnswered(answer);
  };
  auto& confirm = sheet.get<Button>("hostConfirm_Button");
  confirm.setTitle(content.confirm);
  // The fields belong to the sheet, as does this button and its handler.
  confirm.onTap([close, field, secret, keep, content] {
    const bool filled =
        (!content.input || !textOf(field).empty()) && (!content.asksSecret || !textOf(secret).empty());
    if (filled) close(Answer{textOf(field), textOf(secret), keep && keep->isSelected()});
  });
  sheet.get("hostCancel_Button").onTap([close] { close(std::nullopt); });
  // A toast tells why the sheet asks, such as for a password that the server refused, or what its answer
  // did. It stands above the sheet's shade, clear of its window, whether it came before the sheet or after.
  AlertBar::keepClearOf(windowOf(sheet));
}

}  // namespace dusk::HostSheet
