#pragma once

#include <string>

// The calculations that need no scene; player/CalUtil.h adds those on nodes and points.
namespace dusk::CalUtil {

// Cuts towards minus infinity in plain doubles, so 1.15 at two decimals is 1.14. Shown figures rely on that.
double keepDecimalsNum(double value, int decimals);

// What is left of a lifetime, in its two largest units: "1天1时", "59秒", "已过期".
std::string calLimitTimeStr(int seconds);

}  // namespace dusk::CalUtil
