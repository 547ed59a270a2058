#pragma once

#include <exception>
#include <string>

namespace dusk {

// Hears of every exception that leaves a callback. It frees the screen of the waiting overlay and, on phones
// and tablets, reports to the server at most once in 5 s. Returns the description of the error.
std::string errorTrap(const std::exception& error);

// Lets the next error be reported at once.
void forgetLastErrorReport();

}  // namespace dusk
