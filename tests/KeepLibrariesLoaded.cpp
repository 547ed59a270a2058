// Unloading the graphics driver would orphan the tables that it keeps for good, and LeakSanitizer would count
// them as leaks of ours. So a test program unloads nothing.
extern "C" int dlclose(void*) noexcept { return 0; }
