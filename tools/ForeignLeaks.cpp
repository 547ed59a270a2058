// Linked into every program of a sanitizer build, so that LeakSanitizer reports only leaks of ours.

// Fontconfig keeps its configuration for the life of the process.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig"; }
extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }

// Unloading the graphics driver would orphan the tables that it keeps for good.
extern "C" int dlclose(void*) noexcept { return 0; }
