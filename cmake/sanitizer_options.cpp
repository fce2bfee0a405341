// Linked into every sanitized program, so that it behaves the same however it is started.

// The font, graphics and sound libraries keep caches until the process ends.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig\nleak:libpango\nleak:libglib\nleak:libgobject\nleak:librsvg\n"
           "leak:libdbus\nleak:libX11\nleak:libGL\nleak:_dri.so\nleak:libasound\nleak:libpulse\n";
}

extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}

extern "C" const char* __ubsan_default_options() {
    return "print_stacktrace=1";
}
