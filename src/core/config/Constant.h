#pragma once

#include <array>
#include <string_view>

#include "engine/base/Color.h"

// The fixed values that are not about battle; those are in BattleConstants.h.
namespace dusk {

namespace ConstZOrderPriority {
inline constexpr int Control = 1000;
inline constexpr int notice = 10000;
}  // namespace ConstZOrderPriority

namespace Constant {

namespace FileName {
// Under the writable folder; holds voice recordings.
inline constexpr const char* YaYaAudio = "yayaupdate/";
}  // namespace FileName

namespace EventName {
inline constexpr const char* RefreshIndexHeroEquip = "RefreshIndexHeroEquip";
inline constexpr const char* RefreshLoginServerList = "RefreshLoginServerList";
}  // namespace EventName

// The colours of marked-up texts such as "<red>...</red>".
struct ColorTag {
  std::string_view name;
  Color color;
};
inline constexpr std::array<ColorTag, 6> COLOR_CONTRAST{{
    {"white", {255, 255, 255}},
    {"yellow", {255, 255, 0}},
    {"green", {0, 255, 0}},
    {"purple", {255, 0, 255}},
    {"orange", {241, 193, 50}},
    {"red", {255, 0, 0}},
}};

// The z orders inside a scene's top node, `Data::maxOrderLayer`.
namespace clickLayer_LOrder {
inline constexpr int dialog = 1000;  // the queued dialog on show, and the tutorial
inline constexpr int http = 10000;
inline constexpr int wait = 10000;
inline constexpr int alert = 10001;
inline constexpr int click = 100000;
inline constexpr int resultLoading = 100001;
inline constexpr int cover = 100003;
}  // namespace clickLayer_LOrder

// Shown in battle when a drop does not fit into the bag.
namespace QuantityFullContent {
inline constexpr const char* equip = "装备背包已满";
inline constexpr const char* weapon = "武器背包已满";
}  // namespace QuantityFullContent

namespace ChatContent {
inline constexpr const char* recognitionFailed = "语音识别失败";
inline constexpr const char* channelSwitchFailed = "频道切换识别，请重试";
inline constexpr const char* noReceiver = "请选择私聊对象";
}  // namespace ChatContent

// Uses in one battle, before the VIP level adds its own.
namespace CanUsePropNum {
inline constexpr int bottle = 3;
inline constexpr int ammunition = 2;
}  // namespace CanUsePropNum

}  // namespace Constant
}  // namespace dusk
