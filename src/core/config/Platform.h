#pragma once

namespace dusk {

// The numbers are sent to the server.
enum class Platform { Windows = 0, Linux = 1, MacOS = 2, Android = 3, IPhone = 4, IPad = 5 };

Platform targetPlatform();

// A desktop logs in with the test account; phones and tablets log in through their platform.
inline bool isDesktop() { return targetPlatform() < Platform::Android; }
inline bool isAndroid() { return targetPlatform() == Platform::Android; }
inline bool isIos() { return targetPlatform() >= Platform::IPhone; }

}  // namespace dusk
