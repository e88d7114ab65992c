/* A program that imports, directly, two functions that Windows 7 SP1 lacks: the
   import check must reject it and name both. It is built, never run, and has no C
   runtime, so that its import table holds nothing else. */
#include <windows.h>

/* Declared here: the Windows 7 headers of the build hide the second one. */
__declspec(dllimport) BOOL WINAPI SetDefaultDllDirectories(DWORD flags);
__declspec(dllimport) UINT WINAPI GetDpiForWindow(HWND window);

DWORD WINAPI Entry(void* unused) {
  (void)unused;
  SetDefaultDllDirectories(LOAD_LIBRARY_SEARCH_SYSTEM32);
  return GetDpiForWindow(NULL);
}
