/// What the leak sanitizer is to overlook: the graphics driver and Fontconfig keep memory to the end of the
/// process. The sanitizer finds this function by its name.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:_dri.so\n"
         "leak:libEGL\n"
         "leak:libGLX\n"
         "leak:libLLVM\n"
         "leak:libfontconfig\n";
}
