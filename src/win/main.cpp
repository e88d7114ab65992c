// Program entry of r803.exe: hardens the process, fixes the number environment and
// runs the one dialog. No command-line arguments, environment variables or registry
// values are read.

#include <windows.h>

#include <exception>

#include "app/form1.h"
#include "common/number_format.h"
#include "platform/platform.h"
#include "ui/win32/win32_backend.h"

int WINAPI wWinMain(HINSTANCE /*instance*/, HINSTANCE /*previous*/, PWSTR /*command_line*/,
                    int /*show*/) {
  // Libraries loaded from here on come from the system folder only, never from the
  // program's folder (which users share with downloads) or the current folder.
  SetDefaultDllDirectories(LOAD_LIBRARY_SEARCH_SYSTEM32);
  platform::FixFloatingPointMode();
  CaptureNumberFormat();
  try {
    auto backend = ui::win32::CreateWin32Backend();
    RunProgram(*backend);
  } catch (const std::exception&) {
    // Only a fault of the program itself gets here; the exchange file is either
    // written completely or left as the host wrote it.
    MessageBoxW(nullptr, L"予期しないエラーが発生したため終了します。", L"r803－線長寸法線Ｂ",
                MB_OK | MB_ICONERROR);
    return 1;
  }
  return 0;
}
