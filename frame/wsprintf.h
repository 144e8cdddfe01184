// wsprintfA, the system's own formatter (user32). Windows builds import it;
// the native test build links a small stand-in with the same behaviour.
// Writes at most 1024 bytes, the NUL included, and returns the characters
// written without the NUL.
#pragma once

extern "C" int wsprintfA(char* buffer, const char* format, ...);
