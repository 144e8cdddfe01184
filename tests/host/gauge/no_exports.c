/* A Windows library that loads but exports nothing a host looks for. */
#include <windows.h>

__declspec(dllexport) int not_a_gauge(void) { return 0; }
