#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

// The events that screens send each other; a node hears them through `Node::listen`.
namespace dusk::ListenerEvent {

inline constexpr const char* UPDATE_BACKPAGELAYER_TITLE = "update_backpageLayer_title";
inline constexpr const char* UPDATE_FIRSTPAYLAYER_BUTTON = "update_firstpayLayer_button";
inline constexpr const char* UPDATE_ACTIVITY_SELF = "update_activity_self";
inline constexpr const char* UPDATE_INDEX_FIRSTPAY_VIP_BUTTON = "update_index_firstpay_vip_button";
inline constexpr const char* UPDATE_INDEX_HERO_SPINE_VISIBLE = "update_index_hero_spine_visible";
inline constexpr const char* UPDATE_BACKPAGELAYER_PROPPAGEVIEW = "update_backpagelayer_proppageview";
inline constexpr const char* REMOVE_GUIDELAYER_FORCE = "remove_guidelayer_force";
// A worn item has expired; the field "Id" is its pack id.
inline constexpr const char* UPDATE_BACKPAGELAYER_LIMIT_EQUIP = "update_backpagelayer_limit_equip";
inline constexpr const char* UPDATE_BACKPAGELAYER_LIMIT_WEAPON = "update_backpagelayer_limit_weapon";

void dispatchCustomEvent(std::string_view name, std::map<std::string, std::int64_t> fields = {});

}  // namespace dusk::ListenerEvent
