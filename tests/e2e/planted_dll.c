/* A stand-in for a DLL that an attacker drops beside the program: when any process
   loads it, it leaves a marker file in its own folder. The exports are stubs so
   that a module importing them still loads. */
#include <windows.h>

static void LeaveMarker(HINSTANCE instance) {
  wchar_t path[MAX_PATH] = {0};
  DWORD length = GetModuleFileNameW(instance, path, MAX_PATH);
  while (length > 0 && path[length - 1] != L'\\') --length;
  path[length] = 0;
  lstrcatW(path, L"planted_dll_loaded.txt");
  HANDLE file = CreateFileW(path, GENERIC_WRITE, 0, NULL, CREATE_ALWAYS, 0, NULL);
  if (file != INVALID_HANDLE_VALUE) CloseHandle(file);
}

BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID reserved) {
  (void)reserved;
  if (reason == DLL_PROCESS_ATTACH) LeaveMarker(instance);
  return TRUE;
}

__declspec(dllexport) DWORD WINAPI GetFileVersionInfoSizeW(LPCWSTR name, LPDWORD handle) {
  (void)name;
  (void)handle;
  return 0;
}
__declspec(dllexport) DWORD WINAPI GetFileVersionInfoSizeA(LPCSTR name, LPDWORD handle) {
  (void)name;
  (void)handle;
  return 0;
}
__declspec(dllexport) BOOL WINAPI
    GetFileVersionInfoW(LPCWSTR name, DWORD handle, DWORD size, LPVOID data) {
  (void)name;
  (void)handle;
  (void)size;
  (void)data;
  return FALSE;
}
__declspec(dllexport) BOOL WINAPI
    GetFileVersionInfoA(LPCSTR name, DWORD handle, DWORD size, LPVOID data) {
  (void)name;
  (void)handle;
  (void)size;
  (void)data;
  return FALSE;
}
__declspec(dllexport) BOOL WINAPI
    VerQueryValueW(LPCVOID block, LPCWSTR sub, LPVOID* buffer, PUINT length) {
  (void)block;
  (void)sub;
  (void)buffer;
  (void)length;
  return FALSE;
}
__declspec(dllexport) BOOL WINAPI
    VerQueryValueA(LPCVOID block, LPCSTR sub, LPVOID* buffer, PUINT length) {
  (void)block;
  (void)sub;
  (void)buffer;
  (void)length;
  return FALSE;
}
