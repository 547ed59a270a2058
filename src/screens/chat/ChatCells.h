#pragma once

#include <map>
#include <string>

#include "engine/scene/Owned.h"
#include "screens/chat/ChatHelper.h"

namespace dusk {

class Widget;

// How one entry of the chat window is drawn: the player's own world and army messages on the right, all
// others on the left, the channel and the name on the first line and the body filling the lines below.
namespace ChatCells {

// The channels by number, and the same with 0 for all of them: the window's tabs.
inline const std::map<int, std::string> PinDaoTable{{1, "世界"}, {2, "军队"}, {3, "私聊"}};
inline const std::map<int, std::string> AllPinDaoTable{{0, "全部"}, {1, "世界"}, {2, "军队"}, {3, "私聊"}};

// "世界", "军队" or "私聊".
std::string channelName(ChatChannel channel);

// The template to clone: 1 and 3 voice and text on the left, 2 and 4 on the right.
int templateOf(const ChatEntry& entry);
bool isRightSide(const ChatEntry& entry);

// What the name label says.
std::string nameLine(const ChatEntry& entry);
// A recording's length in seconds with up to two decimals, cut and not rounded, and "S".
std::string lengthText(int milliseconds);
// The body of a right-side entry that would take more than two lines: its first line takes `units` wide
// characters (a narrow one counts half), the rest follows unchanged.
std::string breakFirstLine(const std::string& body, int units);

// Fills a clone of the template for `index`: its labels, its play button and its body. The cell's width is
// the list's.
void fill(Widget& cell, const ChatEntry& entry, int index, bool unread);

}  // namespace ChatCells
}  // namespace dusk
