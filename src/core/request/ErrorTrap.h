#pragma once

#include <exception>
#include <string>

namespace dusk {

class AssetError;

// Hears of every exception that leaves a callback. It frees the screen of the waiting overlay, names a
// damaged content file in a toast (once in 10 s for each file) and, on phones and tablets, reports to the
// server at most once in 5 s. Returns the description of the error.
std::string errorTrap(const std::exception& error);

// What the player is told of a content file that cannot be read.
std::string brokenFileText(const AssetError& error);

// Lets the next error be reported at once.
void forgetLastErrorReport();

}  // namespace dusk
