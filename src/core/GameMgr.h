#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "core/Upcalls.h"
#include "core/global/Secret.h"
#include "engine/scene/Owned.h"

// The services that belong to no screen. They are written in services/, a file for each topic.
namespace dusk::GameMgr {

// --- The toast and the waiting overlay

// Replaces the toast on screen, unless it has this very text.
void showAlertBar(std::string_view text);
// The same, on the loading screen if one is up, for what comes to light while the game loads.
void showAlertBarOverLoading(std::string_view text);
// A toast on `leaving`, a loading screen that is going, stays for the rest of its time over what it uncovers.
void keepAlertBarOf(const Node& leaving);
void removeAlert();
void showWaitingLayer();
void hideWaitingLayer();

// --- Game flow

// Enters the hub; a new character is first taken to the naming screen.
void goIndex(HubEntry mode);
// Forgets everything about the player, the game context included.
void resetGameData();
// The same, and then goes back to the login screen.
void resertGame();
// Sends a report to the server; only phones and tablets do.
void sendErrorHttp(std::string report);

// Each closes the screen if it is open. They find it by its node's name, which is that of its class.
void removeBackpageLayer();
void removeForgeLayer();
void removeTitleLayer();
void removeMunitionsLayer();

// --- Parts of screens

inline constexpr const char* kCommonBackground = "resource/image/common/Pic_bg_common.png";

// Scales a background of the design size so that it covers the screen.
void setBgImage(Node& background);
// Adds such a background, from a file or a frame, at the screen's centre.
Node& createToBg(Node& parent, std::string_view image = kCommonBackground);
// Adds the two figures of the login screen.
void createLogo(Node& parent);
// A feature screen's top bar, already in its place. In the hub it carries a money bar.
Owned<Node> createTopImage(std::string_view titleFrame, std::function<void()> onBack);
// Null outside the hub.
Owned<Node> createTopMoney();
// Adds an invisible layer of the screen's size that swallows touches.
Node& createPanel(Node& parent);
// The frame name of a stage's thumbnail; its sheet is loaded if need be.
std::string createPointSmallBgPath(std::string_view background, int index);

// --- Motions

void createWindowOpenAction(Node& window);
void createWindowExitAction(Node& window, std::function<void()> onDone = {});
// Fades the screen to black, runs `whileCovered`, and fades back.
void LayerOutAction(std::function<void()> whileCovered);

}  // namespace dusk::GameMgr
