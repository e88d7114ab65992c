// min_window: the smallest program that does what r803.exe does on the outside. It
// opens a window of the same size with the same font and an OK button and, when OK is
// pressed, writes a small file beside itself and ends. The performance comparison
// times it and r803.exe with the same driver script.

// clang-format off
#include <windows.h>
// clang-format on

namespace {

// The id r803.exe gives its OK button, so one driver script presses both.
constexpr int kOkId = 8001;
HFONT g_font = nullptr;

void WriteResult() {
  wchar_t path[MAX_PATH] = {};
  const DWORD length = GetModuleFileNameW(nullptr, path, MAX_PATH);
  DWORD slash = length;
  while (slash > 0 && path[slash - 1] != L'\\') --slash;
  lstrcpyW(path + slash, L"min_window.txt");
  HANDLE file =
      CreateFileW(path, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return;
  const char content[] = "hq\r\n";
  DWORD written = 0;
  WriteFile(file, content, sizeof(content) - 1, &written, nullptr);
  FlushFileBuffers(file);
  CloseHandle(file);
}

LRESULT CALLBACK WindowProc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_COMMAND:
      if (LOWORD(wparam) == kOkId) {
        WriteResult();
        DestroyWindow(hwnd);
      }
      return 0;
    case WM_DESTROY:
      PostQuitMessage(0);
      return 0;
    default:
      return DefWindowProcW(hwnd, message, wparam, lparam);
  }
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
  WNDCLASSEXW window_class{};
  window_class.cbSize = sizeof(window_class);
  window_class.lpfnWndProc = WindowProc;
  window_class.hInstance = instance;
  window_class.hbrBackground = CreateSolidBrush(RGB(192, 220, 192));
  window_class.lpszClassName = L"MinWindow";
  RegisterClassExW(&window_class);
  const DWORD style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;
  RECT frame{0, 0, 493, 406};
  AdjustWindowRectEx(&frame, style, FALSE, 0);
  HWND hwnd =
      CreateWindowExW(0, L"MinWindow", L"min_window", style, 50, 50, frame.right - frame.left,
                      frame.bottom - frame.top, nullptr, nullptr, instance, nullptr);
  g_font = CreateFontW(-13, 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0, L"Tahoma");
  HWND ok = CreateWindowExW(0, L"BUTTON", L"OK", WS_CHILD | WS_VISIBLE | BS_DEFPUSHBUTTON, 4, 369,
                            85, 35, hwnd, reinterpret_cast<HMENU>(kOkId), instance, nullptr);
  SendMessageW(ok, WM_SETFONT, reinterpret_cast<WPARAM>(g_font), FALSE);
  ShowWindow(hwnd, SW_SHOWNORMAL);
  UpdateWindow(hwnd);
  MSG message{};
  while (GetMessageW(&message, nullptr, 0, 0) > 0) {
    if (IsDialogMessageW(hwnd, &message)) continue;
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  return 0;
}
