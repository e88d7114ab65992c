#pragma once
// The Win32 tool window: an owned, resizable top-level window whose client area is a
// paint surface, painted double-buffered (into a bitmap, then copied in one step, so
// nothing flickers). It follows the display-scaling rules of the form: made at its
// owner's resolution, laid out anew when it moves to a monitor of another one.

#include <windows.h>

#include <cstdint>
#include <optional>
#include <string>

#include "ui/paint_surface.h"
#include "ui/tool_window.h"
#include "ui/view_navigation.h"
#include "ui/win32/window.h"

namespace ui::win32 {

class Win32Form;

class Win32ToolWindow : public ToolWindow, public PaintSurface, public Window {
 public:
  // Owned by `form`, whose fonts it shows its messages in.
  Win32ToolWindow(const ToolWindowArgs& args, Win32Form& form);
  ~Win32ToolWindow() override;

  PaintSurface& Surface() override { return *this; }
  bool Visible() const override;
  void Show() override;
  void Hide() override;
  Rect Bounds() const override;

  void ShowPicture(const DrawingBox& extent, PaintFunction paint) override;
  void ShowMessage(const std::u16string& text) override;

  HBRUSH BackgroundBrush() const override { return brush_; }
  COLORREF BackgroundColor() const override;

 protected:
  LRESULT HandleMessage(UINT message, WPARAM wparam, LPARAM lparam) override;

 private:
  void Create();
  SIZE FrameSize() const;
  void UseDpi(int32_t dpi);
  void Paint();
  void PaintContent(HDC dc, const RECT& client);
  void PaintMessage(HDC dc, const RECT& client);
  void ReleaseBuffer();
  void OnMouse(UINT message, WPARAM wparam, LPARAM lparam);

  ToolWindowArgs args_;
  Win32Form& form_;
  HWND owner_;
  int32_t dpi_ = 96;
  HBRUSH brush_ = nullptr;
  HDC buffer_dc_ = nullptr;
  HBITMAP buffer_ = nullptr;
  HGDIOBJ buffer_original_ = nullptr;
  SIZE buffer_size_{};
  ViewNavigation navigation_;
  PaintFunction paint_;
  std::u16string message_;
  std::optional<POINT> drag_from_;
  bool placed_ = false;
};

}  // namespace ui::win32
