/*
 * Lays out one chat message in a cell built from a template: who speaks and in which channel, the
 * controls of a recording, and the body text. Small helpers choose the side, the template and the
 * wording; `fill` combines them and sets the cell's height. The layout works by measuring, so
 * texts are set before their widths are read, and the labels are placed after the body has fixed
 * the height.
 */
#include "screens/chat/ChatCells.h"

#include <fmt/format.h>

#include <cmath>

#include "core/global/Text.h"
#include "engine/widget/Button.h"
#include "engine/widget/ImageView.h"
#include "engine/widget/Text.h"

namespace dusk::ChatCells {
namespace {

constexpr float kBodyFont = 24;
constexpr float kMargin = 10;
constexpr float kBodyInset = 20;
constexpr float kLabelRoom = 25;
constexpr float kPlayGap = 10;
constexpr float kTimeGap = 5;
constexpr const char* kNothingRecognised = "语音识别不出";
constexpr const char* kIdeographicSpace = "\u3000";
constexpr Color kOwnPrivate{158, 207, 54};
constexpr Color kOther{73, 255, 251};

// A missing or hidden widget counts as 0, so the sums below need no case for it.
float widthOf(const Widget* widget) {
  return widget && widget->isVisible() ? widget->contentSize().width : 0;
}

}  // namespace

// A channel without an entry in the table gives an empty name.
std::string channelName(ChatChannel channel) {
  const auto found = PinDaoTable.find(static_cast<int>(channel));
  return found == PinDaoTable.end() ? "" : found->second;
}

// The player's own private messages stay on the left, with those received.
bool isRightSide(const ChatEntry& entry) { return entry.isOwn() && entry.PType != ChatChannel::Private; }

// Recordings use 1 on the left and 2 on the right, plain texts 3 and 4.
int templateOf(const ChatEntry& entry) {
  const int left = entry.isVoice() ? 1 : 3;
  return isRightSide(entry) ? left + 1 : left;
}

std::string nameLine(const ChatEntry& entry) {
  if (entry.PType == ChatChannel::Private) {
    return entry.isOwn() ? fmt::format("您对[{}]说：", entry.name_sl)
                         : fmt::format("[{}]对您说：", entry.name_sl);
  }
  // On the right the body stands to the left of the name, so the colon leads.
  return entry.isOwn() ? fmt::format("：[{}]", entry.nickname) : fmt::format("[{}]：", entry.nickname);
}

// Cuts to hundredths, then drops trailing zeros: 12345 gives "12.34S", 2500 "2.5S" and 3000 "3S".
// A negative length counts as 0. The point stops the loop, so 10000 keeps its whole part and gives
// "10S".
std::string lengthText(int milliseconds) {
  const int hundredths = std::max(0, milliseconds) / 10;
  std::string digits = fmt::format("{}.{:02}", hundredths / 100, hundredths % 100);
  while (digits.back() == '0') digits.pop_back();
  if (digits.back() == '.') digits.pop_back();
  return digits + "S";
}

// Puts a break after the characters that fill `units`, counted in widths, not bytes. The last one
// taken may overshoot by part of its width. With widths of 1 and 3 units, ABCDE breaks after C. A
// body used up by then is returned unchanged, and with 0 units the break comes first.
std::string breakFirstLine(const std::string& body, int units) {
  std::string first;
  double counted = 0;
  const auto characters = comminuteText(body);
  std::size_t taken = 0;
  while (taken < characters.size() && counted < units) {
    first += characters[taken].bytes;
    counted += characters[taken].width;
    ++taken;
  }
  if (taken == characters.size()) return body;
  return first + "\n" + body.substr(first.size());
}

// The cell must already have its width, since the layout is derived from it. A body label is added
// and no earlier one removed, so the cell should come without one.
void fill(Widget& cell, const ChatEntry& entry, int index, bool unread) {
  const bool right = isRightSide(entry);
  const float listWidth = cell.contentSize().width;
  auto* channel = cell.find<Text>("Text_content_pindao");
  auto& name = cell.get<Text>("Text_content_name");
  if (channel) channel->setText(fmt::format("[{}]", channelName(entry.PType)));
  name.setText(nameLine(entry));
  name.setTextColor(entry.isOwn() && entry.PType == ChatChannel::Private ? kOwnPrivate : kOther);
  name.setTag(index);
  name.setTouchEnabled(true);
  const float labels = widthOf(channel) + name.contentSize().width;

  // The extra width of a recording's button, length and unread dot.
  float extra = 0;
  Button* play = cell.find<Button>("Button_openAudio");
  Text* length = cell.find<Text>("Text_time");
  if (play && length) {
    play->setTag(index);
    // At rest on the last frame of its set: gold for the player's own, blue for the others'.
    play->get<ImageView>("Image_pin").setImage(right ? "action/g3_chatLayer.png" : "action/b3_chatLayer.png");
    length->setText(lengthText(entry.time));
    auto& dot = play->get<ImageView>("Image_redio");
    dot.setVisible(unread);
    extra = play->contentSize().width + length->contentSize().width + kTimeGap + (unread ? widthOf(&dot) : 0);
  }

  const std::string body = entry.isVoice() ? entry.msg : entry.text;
  float height = name.contentSize().height;
  float firstLine = height;
  // For a recording the body is its recognised text. When there is none, or just the notice of
  // failure, the cell shows the labels alone.
  if (!body.empty() && body != kNothingRecognised) {
    auto& text = cell.addChild(make<Text>("", TextStyle{.size = kBodyFont, .color = kWhite}));
    text.setName("Text_body");
    text.setAnchor({0, 0});
    text.setPosition(kBodyInset, kMargin);
    const float widest = listWidth - 2 * kBodyInset;
    if (!right) {
      // Full-width spaces make the first line start after the labels, while later lines use the
      // full width. Labels of 150 without a recording give ceil(175 / 24) - 2 = 6 spaces, or 144;
      // with the inset of 20 the text starts at 164, past the labels' end at 160. A negative
      // result adds no space.
      const int indent = static_cast<int>(std::ceil((labels + kLabelRoom + extra) / kBodyFont)) - 2;
      std::string shown;
      for (int space = 0; space < indent; ++space) shown += kIdeographicSpace;
      text.setText(shown + body);
      if (text.contentSize().width > widest) text.setBox({widest, 0});
    } else {
      // A body of up to two lines stands beside the labels. In a list 600 wide with labels of 150,
      // `room` is 425.
      const float room = listWidth - labels - kLabelRoom - extra;
      text.setText(body);
      text.setAlignment(HAlign::Right, VAlign::Top);
      if (text.contentSize().width > room) text.setBox({room, 0});
      if (text.lineCount() > 2) {
        // A longer body gets a first line that fits beside the labels, here 17 units of 24, and
        // the rest runs below them. The box is lifted first so that the new text is measured
        // unwrapped.
        text.setBox({0, 0});
        text.setAlignment(HAlign::Left, VAlign::Top);
        text.setText(breakFirstLine(body, static_cast<int>(std::floor(room / kBodyFont))));
        if (text.contentSize().width > widest) text.setBox({widest, 0});
      } else {
        text.setAnchor({1, 0});
        text.setPosition(room + kMargin, kMargin);
      }
    }
    firstLine = text.contentSize().height / std::max(1, text.lineCount());
    height = text.contentSize().height + 2 * kMargin;
  } else {
    height += 2 * kMargin;
  }
  cell.setContentSize({listWidth, height});

  // The labels stand on the body's first line.
  const float top = height - kMargin - firstLine / 2;
  name.setAnchor({right ? 1.f : 0.f, 0.5f});
  if (right) {
    name.setPosition(listWidth - kMargin, top);
    if (channel) {
      channel->setAnchor({1, 0.5f});
      channel->setPosition(name.position().x - name.contentSize().width, top);
    }
  } else {
    if (channel) {
      channel->setAnchor({0, 0.5f});
      channel->setPosition(kMargin, top);
    }
    name.setPosition(kMargin + widthOf(channel), top);
  }
  if (play && length) {
    play->setAnchor({right ? 1.f : 0.f, 0.5f});
    length->setAnchor({right ? 1.f : 0.f, 0.5f});
    if (right) {
      // From the right edge inwards come name, channel, button and length; the left side mirrors
      // this order from its own edge, with channel before name.
      play->setPosition(listWidth - kMargin - labels - kPlayGap, top + kTimeGap);
      length->setPosition(play->position().x - play->contentSize().width - kTimeGap, top);
    } else {
      play->setPosition(kMargin + labels + kPlayGap, top + kTimeGap);
      length->setPosition(play->position().x + play->contentSize().width + kTimeGap, top);
    }
    // Another's unread recording has its dot after the length.
    auto& dot = play->get("Image_redio");
    if (!right) {
      dot.setAnchor({0, 0.5f});
      // The dot is placed in the button's coordinates, 5 past the end of the length. Lowering it
      // by 5 undoes the button's own raise and puts it level with the labels.
      dot.setPosition(play->contentSize().width + length->contentSize().width + kTimeGap * 2,
                      play->contentSize().height / 2 - kTimeGap);
    }
  }
}

}  // namespace dusk::ChatCells
