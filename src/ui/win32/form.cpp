#include "ui/win32/form.h"

#include <algorithm>
#include <string>

#include "ui/win32/containers.h"
#include "ui/win32/controls.h"

namespace ui::win32 {
namespace {

constexpr wchar_t kFormClass[] = L"R803Form";
constexpr DWORD kFormStyle =
    WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_CLIPCHILDREN;
constexpr DWORD kFormExStyle = WS_EX_APPWINDOW | WS_EX_CONTROLPARENT;
// Posted by Close: the window is destroyed once the close event has returned and the
// message that triggered it has been handled.
constexpr UINT kDestroyMessage = WM_APP + 1;

HFONT MakeFont(const FontSpec& spec) {
  LOGFONTW font{};
  font.lfHeight = -spec.height_px;  // character height, without internal leading
  font.lfWeight = FW_NORMAL;
  font.lfCharSet = spec.charset == FontCharset::ShiftJis ? SHIFTJIS_CHARSET : DEFAULT_CHARSET;
  font.lfOutPrecision = OUT_DEFAULT_PRECIS;
  font.lfClipPrecision = CLIP_DEFAULT_PRECIS;
  font.lfQuality = DEFAULT_QUALITY;
  font.lfPitchAndFamily = DEFAULT_PITCH | FF_DONTCARE;
  const size_t length = std::min(spec.face.size(), static_cast<size_t>(LF_FACESIZE - 1));
  for (size_t i = 0; i < length; ++i) font.lfFaceName[i] = static_cast<wchar_t>(spec.face[i]);
  return CreateFontIndirectW(&font);
}

// The form's window class, which carries the form's icons: a window then has its icons
// from the moment it is made, where WM_SETICON afterwards would make the window system
// update the new window's properties once more. One class per icon; the icons are
// shared resources, freed by the system with the program.
std::wstring FormClass(HINSTANCE instance, int32_t icon_resource_id) {
  std::wstring name = kFormClass;
  if (icon_resource_id != 0) {
    name += L'#';
    const std::string digits = std::to_string(icon_resource_id);
    name.append(digits.begin(), digits.end());
  }
  WNDCLASSEXW form_class{};
  form_class.cbSize = sizeof(form_class);
  if (GetClassInfoExW(instance, name.c_str(), &form_class)) return name;
  form_class.lpfnWndProc = Window::Procedure;
  form_class.hInstance = instance;
  form_class.hCursor = LoadCursorW(nullptr, MAKEINTRESOURCEW(32512));  // IDC_ARROW
  form_class.lpszClassName = name.c_str();
  if (icon_resource_id != 0) {
    const auto* resource = MAKEINTRESOURCEW(icon_resource_id);
    form_class.hIcon =
        static_cast<HICON>(LoadImageW(instance, resource, IMAGE_ICON, GetSystemMetrics(SM_CXICON),
                                      GetSystemMetrics(SM_CYICON), LR_DEFAULTCOLOR | LR_SHARED));
    form_class.hIconSm =
        static_cast<HICON>(LoadImageW(instance, resource, IMAGE_ICON, GetSystemMetrics(SM_CXSMICON),
                                      GetSystemMetrics(SM_CYSMICON), LR_DEFAULTCOLOR | LR_SHARED));
  }
  RegisterClassExW(&form_class);
  return name;
}

}  // namespace

Win32Form::Win32Form(const FormArgs& args, std::exception_ptr& pending_error)
    : args_(args), pending_error_(pending_error), instance_(GetModuleHandleW(nullptr)) {
  background_brush_ = CreateSolidBrush(ToColorRef(args.background));
  form_font_ = MakeFont(args.font);
  RECT frame{0, 0, args.client_width, args.client_height};
  AdjustWindowRectEx(&frame, kFormStyle, FALSE, kFormExStyle);
  const std::wstring window_class = FormClass(instance_, args.icon_resource_id);
  HWND hwnd =
      CreateFor(kFormExStyle, window_class.c_str(), Wide(args.caption), kFormStyle, args.left,
                args.top, frame.right - frame.left, frame.bottom - frame.top, nullptr, nullptr);
  SendMessageW(hwnd, WM_SETFONT, reinterpret_cast<WPARAM>(form_font_), FALSE);
}

Win32Form::~Win32Form() {
  DestroyUnheard();
  controls_.clear();
  for (auto& entry : fonts_) DeleteObject(entry.second);
  if (form_font_ != nullptr) DeleteObject(form_font_);
  if (background_brush_ != nullptr) DeleteObject(background_brush_);
  if (measure_dc_ != nullptr) DeleteDC(measure_dc_);
}

int32_t Win32Form::ClientWidth() const {
  RECT rect{};
  GetClientRect(Handle(), &rect);
  return rect.right - rect.left;
}

int32_t Win32Form::ClientHeight() const {
  RECT rect{};
  GetClientRect(Handle(), &rect);
  return rect.bottom - rect.top;
}

// The window's place when it is shown normally: a minimised window reports a place
// far off screen, which must never be saved as the position to open at next time.
RECT Win32Form::NormalPosition() const {
  RECT rect{};
  if (!IsIconic(Handle())) {
    GetWindowRect(Handle(), &rect);
    return rect;
  }
  WINDOWPLACEMENT placement{};
  placement.length = sizeof(placement);
  GetWindowPlacement(Handle(), &placement);
  rect = placement.rcNormalPosition;
  // The placement is in work-area coordinates; turn it into screen coordinates.
  MONITORINFO monitor{};
  monitor.cbSize = sizeof(monitor);
  if (GetMonitorInfoW(MonitorFromWindow(Handle(), MONITOR_DEFAULTTOPRIMARY), &monitor)) {
    OffsetRect(&rect, monitor.rcWork.left - monitor.rcMonitor.left,
               monitor.rcWork.top - monitor.rcMonitor.top);
  }
  return rect;
}

void Win32Form::SetPosition(int32_t left, int32_t top) {
  // Moving a window is a round trip to the window system even when it stays put.
  RECT rect{};
  if (!IsIconic(Handle()) && GetWindowRect(Handle(), &rect) && rect.left == left &&
      rect.top == top) {
    return;
  }
  SetWindowPos(Handle(), nullptr, left, top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void Win32Form::Show() {
  if (on_show_) Guard(on_show_);
  if (pending_error_) return;
  ShowWindow(Handle(), SW_SHOWNORMAL);
  UpdateWindow(Handle());
  SetForegroundWindow(Handle());
  for (Control* control : tab_order_) {
    auto* win32_control = dynamic_cast<Win32Control*>(control);
    if (win32_control != nullptr && IsWindowEnabled(win32_control->FocusWindow())) {
      win32_control->SetFocus();
      break;
    }
  }
}

void Win32Form::Close() {
  if (closing_) return;
  closing_ = true;
  if (on_close_) Guard(on_close_);
  PostMessageW(Handle(), kDestroyMessage, 0, 0);
}

void Win32Form::SetTabOrder(const std::vector<Control*>& order) {
  tab_order_ = order;
  // The dialog manager tabs through the children of each window in Z order, from the
  // top; panels are entered in their own Z order. In each window, the panels that hold
  // controls of the tab order come first, then those controls in tab order, then the
  // other children in the order they were made.
  std::map<HWND, std::vector<HWND>> wanted;
  std::vector<HWND> panels_in_order;
  for (Control* control : order) {
    auto* win32_control = dynamic_cast<Win32Control*>(control);
    if (win32_control == nullptr) continue;
    wanted[GetParent(win32_control->Handle())].push_back(win32_control->Handle());
    for (HWND parent = GetParent(win32_control->Handle()); parent != nullptr && parent != Handle();
         parent = GetParent(parent)) {
      if (std::find(panels_in_order.begin(), panels_in_order.end(), parent) ==
          panels_in_order.end()) {
        panels_in_order.insert(panels_in_order.begin(), parent);
      }
    }
  }
  for (auto panel = panels_in_order.rbegin(); panel != panels_in_order.rend(); ++panel) {
    std::vector<HWND>& siblings = wanted[GetParent(*panel)];
    siblings.erase(std::remove(siblings.begin(), siblings.end(), *panel), siblings.end());
    siblings.insert(siblings.begin(), *panel);
  }
  for (auto& [parent, stack] : wanted) child_order_.Restack(parent, std::move(stack));
}

HFONT Win32Form::FontFor(const FontSpec& spec) {
  const auto key =
      std::make_pair(spec.face, std::make_pair(spec.height_px, static_cast<int>(spec.charset)));
  auto found = fonts_.find(key);
  if (found != fonts_.end()) return found->second;
  HFONT font = MakeFont(spec);
  fonts_[key] = font;
  return font;
}

SIZE Win32Form::TextExtent(HFONT font, const std::u16string& text, UINT format) {
  if (measure_dc_ == nullptr) measure_dc_ = CreateCompatibleDC(nullptr);
  HGDIOBJ old = SelectObject(measure_dc_, font);
  RECT rect{0, 0, 0, 0};
  DrawTextW(measure_dc_, Wide(text), -1, &rect, format | DT_CALCRECT);
  SelectObject(measure_dc_, old);
  return SIZE{rect.right - rect.left, rect.bottom - rect.top};
}

int32_t Win32Form::LineHeight(HFONT font) {
  if (measure_dc_ == nullptr) measure_dc_ = CreateCompatibleDC(nullptr);
  HGDIOBJ old = SelectObject(measure_dc_, font);
  TEXTMETRICW metrics{};
  GetTextMetricsW(measure_dc_, &metrics);
  SelectObject(measure_dc_, old);
  return metrics.tmHeight;
}

HWND Win32Form::ParentWindow(Panel* panel) const {
  auto* win32_panel = dynamic_cast<Win32Panel*>(panel);
  return win32_panel != nullptr ? win32_panel->Handle() : Handle();
}

int32_t Win32Form::IdFor(const std::u16string& name) {
  const int32_t id = ControlIdForName(name);
  return id != 0 && by_id_.find(id) == by_id_.end() ? id : next_free_id_++;
}

template <class T, class Args>
T& Win32Form::Add(const Args& args) {
  auto control = std::make_unique<T>(*this, args);
  T& result = *control;
  controls_.push_back(std::move(control));
  return result;
}

Panel& Win32Form::CreatePanel(const PanelArgs& args) { return Add<Win32Panel>(args); }
Label& Win32Form::CreateLabel(const LabelArgs& args) { return Add<Win32Label>(args); }
Edit& Win32Form::CreateEdit(const EditArgs& args) { return Add<Win32Edit>(args); }
ComboBox& Win32Form::CreateComboBox(const ComboBoxArgs& args) { return Add<Win32ComboBox>(args); }
RadioGroup& Win32Form::CreateRadioGroup(const RadioGroupArgs& args) {
  return Add<Win32RadioGroup>(args);
}
CheckBox& Win32Form::CreateCheckBox(const CheckBoxArgs& args) { return Add<Win32CheckBox>(args); }
Memo& Win32Form::CreateMemo(const MemoArgs& args) { return Add<Win32Memo>(args); }
Button& Win32Form::CreateButton(const ButtonArgs& args) { return Add<Win32Button>(args); }

void Win32Form::Guard(const std::function<void()>& handler) {
  if (pending_error_) return;
  try {
    handler();
  } catch (...) {
    pending_error_ = std::current_exception();
    PostMessageW(Handle(), kDestroyMessage, 0, 0);
  }
}

void Win32Form::ClickRoleButton(int32_t id) {
  auto found = by_id_.find(id);
  if (found == by_id_.end()) return;
  if (auto* button = dynamic_cast<Win32Button*>(found->second)) button->Click();
}

bool Win32Form::HandleChildMessage(UINT message, WPARAM wparam, LPARAM lparam, LRESULT& result) {
  switch (message) {
    case WM_COMMAND: {
      const auto id = static_cast<int32_t>(LOWORD(wparam));
      const WORD code = HIWORD(wparam);
      auto* sender = reinterpret_cast<HWND>(lparam);
      // Enter and Escape arrive from the dialog manager as IDOK and IDCANCEL.
      if (sender == nullptr && id == IDOK && default_button_id_ != 0) {
        ClickRoleButton(default_button_id_);
      } else if (sender == nullptr && id == IDCANCEL && cancel_button_id_ != 0) {
        ClickRoleButton(cancel_button_id_);
      } else {
        auto found = by_id_.find(id);
        if (found != by_id_.end()) found->second->OnCommand(code, sender);
      }
      result = 0;
      return true;
    }
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORBTN:
      result = ColorStaticChild(reinterpret_cast<HDC>(wparam), reinterpret_cast<HWND>(lparam));
      return true;
    default:
      return false;
  }
}

// The brush a label, check box, radio button or group box paints its background with:
// its own control's, else its parent's.
LRESULT Win32Form::ColorStaticChild(HDC dc, HWND child) {
  auto found = by_id_.find(GetDlgCtrlID(child));
  if (found != by_id_.end()) {
    if (HBRUSH brush = found->second->StaticBrush(dc)) return reinterpret_cast<LRESULT>(brush);
  }
  const Window* parent = Window::FromHandle(GetParent(child));
  if (parent == nullptr) parent = this;
  SetBkColor(dc, parent->BackgroundColor());
  SetBkMode(dc, TRANSPARENT);
  return reinterpret_cast<LRESULT>(parent->BackgroundBrush());
}

LRESULT Win32Form::HandleMessage(UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case DM_GETDEFID:
      if (default_button_id_ == 0) return 0;
      return MAKELRESULT(default_button_id_, DC_HASDEFID);
    case WM_CLOSE:  // the close box, Alt+F4 and the system menu
      Close();
      return 0;
    case kDestroyMessage:
      DestroyWindow(Handle());
      return 0;
    case WM_DESTROY:
      PostQuitMessage(0);
      return 0;
    default: {
      LRESULT result = 0;
      if (HandleChildMessage(message, wparam, lparam, result)) return result;
      return Window::HandleMessage(message, wparam, lparam);
    }
  }
}

}  // namespace ui::win32
