#pragma once

#include <optional>
#include <string>

// The calls into the Android host. On every other platform they do nothing and answer nothing, but for the
// payment, which every host of ours offers.
namespace dusk::NativeBridge {

// "" if the host fails.
std::optional<std::string> getMac();
std::optional<std::string> getDeviceModel();

// Merges what the host knows of the platform login into `Data::SdkList`.
void getLoginInfo();
// Opens the platform login; its outcome arrives later.
void createLogin();
// Hands an order to the platform's payment. 0 and "" count as missing, which is shown as a toast.
void createPay(int rechargeId, int price, const std::string& goods, const std::string& orderId);
// Asks whether to leave the game.
void createGameOut();

}  // namespace dusk::NativeBridge
