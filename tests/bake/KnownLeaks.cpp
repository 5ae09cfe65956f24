// Fontconfig, which the baker reaches through librsvg, keeps its configuration in a form that the leak checker cannot
// follow.
extern "C" const char* __lsan_default_suppressions() // NOLINT(bugprone-reserved-identifier): the checker's own hook
{
    return "leak:libfontconfig";
}
