// libdbus, which SDL starts for the screen saver and the desktop session, keeps
// one read buffer for the life of the process; the sanitizer build would report
// it as a leak of every test that starts SDL's video or audio.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\n"; }
