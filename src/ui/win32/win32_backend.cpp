// The Win32 backend: one top-level window per form, panels as child windows that
// paint their own background, standard controls inside them. Events reach the form
// through WM_COMMAND, keyed by the control's id (see control_ids.h).

#include "ui/win32/win32_backend.h"

// <windows.h> first: the other system headers depend on it.
// clang-format off
#include <windows.h>
#include <commctrl.h>
#include <imm.h>
// clang-format on

#include <algorithm>
#include <cstdint>
#include <exception>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "ui/win32/control_ids.h"

namespace ui::win32 {
namespace {

constexpr wchar_t kFormClass[] = L"R803Form";
constexpr wchar_t kPanelClass[] = L"R803Panel";
// Posted by Close: the window is destroyed once the close event has returned and the
// message that triggered it has been handled.
constexpr UINT kDestroyMessage = WM_APP + 1;
// Ids of controls whose names have no fixed id.
constexpr int32_t kFirstFreeId = 9000;

const wchar_t* Wide(const std::u16string& text) {
  return reinterpret_cast<const wchar_t*>(text.c_str());
}

std::u16string WindowText(HWND hwnd) {
  const int length = GetWindowTextLengthW(hwnd);
  if (length <= 0) return {};
  std::u16string text(static_cast<size_t>(length) + 1, u'\0');
  const int copied = GetWindowTextW(hwnd, reinterpret_cast<wchar_t*>(text.data()), length + 1);
  text.resize(static_cast<size_t>(copied > 0 ? copied : 0));
  return text;
}

COLORREF ToColorRef(Color color) { return RGB(color.r, color.g, color.b); }

// Position and size of a child window within its parent's client area.
Rect ChildRect(HWND hwnd) {
  RECT rect{};
  GetWindowRect(hwnd, &rect);
  MapWindowPoints(HWND_DESKTOP, GetParent(hwnd), reinterpret_cast<POINT*>(&rect), 2);
  return Rect{rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top};
}

class Win32Form;

// What every control shares: its window, its id and its parent window.
class Win32Control : public virtual Control {
 public:
  Win32Control(Win32Form& form, const ControlArgs& args) : form_(form), args_(args) {}
  ~Win32Control() override = default;
  Win32Control(const Win32Control&) = delete;
  Win32Control& operator=(const Win32Control&) = delete;

  const std::u16string& Name() const override { return args_.name; }
  Rect Bounds() const override { return ChildRect(hwnd_); }
  void SetFocus() override { ::SetFocus(FocusWindow()); }

  HWND Handle() const { return hwnd_; }
  Panel* ParentPanel() const { return args_.parent; }
  virtual HWND FocusWindow() const { return hwnd_; }
  virtual void OnCommand(WORD /*code*/, HWND /*sender*/) {}
  // The brush a static-coloured child of this control paints with, or null for the
  // system's default.
  virtual HBRUSH StaticBrush(HDC /*dc*/) const { return nullptr; }

 protected:
  // The control's window, drawn with `font` (null: the system's font until the control
  // sets one itself).
  HWND CreateChild(const wchar_t* window_class, const std::u16string& text, DWORD style,
                   DWORD ex_style, const Rect& bounds, int32_t id, HFONT font);

  Win32Form& form_;
  ControlArgs args_;
  HWND hwnd_ = nullptr;
};

class Win32Panel;

class Win32Form : public Form {
 public:
  Win32Form(const FormArgs& args, std::exception_ptr& pending_error);
  ~Win32Form() override;
  Win32Form(const Win32Form&) = delete;
  Win32Form& operator=(const Win32Form&) = delete;

  std::u16string Caption() const override { return WindowText(hwnd_); }
  int32_t ClientWidth() const override;
  int32_t ClientHeight() const override;
  int32_t Left() const override { return NormalPosition().left; }
  int32_t Top() const override { return NormalPosition().top; }
  void SetPosition(int32_t left, int32_t top) override;
  void SetOnShow(std::function<void()> handler) override { on_show_ = std::move(handler); }
  void SetOnClose(std::function<void()> handler) override { on_close_ = std::move(handler); }
  void Show() override;
  void Close() override;
  void SetTabOrder(const std::vector<Control*>& order) override;

  Panel& CreatePanel(const PanelArgs& args) override;
  Label& CreateLabel(const LabelArgs& args) override;
  Edit& CreateEdit(const EditArgs& args) override;
  ComboBox& CreateComboBox(const ComboBoxArgs& args) override;
  RadioGroup& CreateRadioGroup(const RadioGroupArgs& args) override;
  CheckBox& CreateCheckBox(const CheckBoxArgs& args) override;
  Memo& CreateMemo(const MemoArgs& args) override;
  Button& CreateButton(const ButtonArgs& args) override;

  HWND Handle() const { return hwnd_; }
  HINSTANCE Instance() const { return instance_; }
  HFONT FormFont() const { return form_font_; }
  HFONT FontFor(const FontSpec& spec);
  // The size DrawText gives `text` in `font` with `format` (DT_CALCRECT is added), and
  // the line height of `font`; both measured on a memory DC compatible with the
  // screen, which needs no window and so no round trip to the window system.
  SIZE TextExtent(HFONT font, const std::u16string& text, UINT format);
  int32_t LineHeight(HFONT font);
  HBRUSH BackgroundBrush() const { return background_brush_; }
  COLORREF BackgroundColor() const { return ToColorRef(args_.background); }
  HWND ParentWindow(Panel* panel) const;
  int32_t IdFor(const std::u16string& name);
  void Register(Win32Control& control, int32_t id) { by_id_[id] = &control; }
  void SetDefaultButton(int32_t id) { default_button_id_ = id; }
  // The field height that gives a drop-down list the wanted closed height (0: unknown).
  int32_t ComboFieldHeight(int32_t wanted) const {
    auto found = combo_field_heights_.find(wanted);
    return found == combo_field_heights_.end() ? 0 : found->second;
  }
  void SetComboFieldHeight(int32_t wanted, int32_t field) { combo_field_heights_[wanted] = field; }
  void SetCancelButton(int32_t id) { cancel_button_id_ = id; }
  // Children are made at the bottom of their parent's Z order; the form keeps that
  // order so that it can restack them with few moves.
  void NoteChild(HWND parent, HWND child) { children_in_order_[parent].push_back(child); }

  // Message handling shared by the form and its panels.
  bool HandleChildMessage(UINT message, WPARAM wparam, LPARAM lparam, LRESULT& result);
  // Runs an event handler; an exception that escapes it ends the message loop and is
  // rethrown by Backend::Run, so it never unwinds through the system's frames.
  void Guard(const std::function<void()>& handler);

  static LRESULT CALLBACK WindowProc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam);

 private:
  LRESULT HandleMessage(UINT message, WPARAM wparam, LPARAM lparam);
  RECT NormalPosition() const;
  void ClickRoleButton(int32_t id);
  static void Restack(std::vector<HWND>& current, const std::vector<HWND>& wanted);

  template <class T, class Args>
  T& Add(const Args& args);

  FormArgs args_;
  std::exception_ptr& pending_error_;
  HINSTANCE instance_ = nullptr;
  HWND hwnd_ = nullptr;
  HFONT form_font_ = nullptr;
  HBRUSH background_brush_ = nullptr;
  HDC measure_dc_ = nullptr;
  std::map<std::pair<std::u16string, std::pair<int32_t, int>>, HFONT> fonts_;
  std::vector<std::unique_ptr<Win32Control>> controls_;
  std::map<int32_t, Win32Control*> by_id_;
  std::vector<Control*> tab_order_;
  std::map<int32_t, int32_t> combo_field_heights_;
  std::map<HWND, std::vector<HWND>> children_in_order_;
  int32_t next_free_id_ = kFirstFreeId;
  int32_t default_button_id_ = 0;
  int32_t cancel_button_id_ = 0;
  bool closing_ = false;
  std::function<void()> on_show_;
  std::function<void()> on_close_;
};

HWND Win32Control::CreateChild(const wchar_t* window_class, const std::u16string& text, DWORD style,
                               DWORD ex_style, const Rect& bounds, int32_t id, HFONT font) {
  HWND hwnd = CreateWindowExW(
      ex_style, window_class, Wide(text), WS_CHILD | WS_VISIBLE | style, bounds.left, bounds.top,
      bounds.width, bounds.height, form_.ParentWindow(args_.parent),
      reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), form_.Instance(), nullptr);
  if (hwnd == nullptr) throw std::runtime_error("CreateWindowExW failed");
  form_.NoteChild(form_.ParentWindow(args_.parent), hwnd);
  if (font != nullptr) SendMessageW(hwnd, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
  form_.Register(*this, id);
  return hwnd;
}

// ---------------------------------------------------------------------------------
// Containers: panels (a raised edge) and radio groups (an etched frame with a caption)
// are child windows that hold controls and paint their own background.

struct Container {
  Win32Form* form = nullptr;
  HBRUSH brush = nullptr;
  COLORREF color = 0;
  bool group_frame = false;
  std::u16string caption;
  HFONT font = nullptr;  // of the caption
};

void PaintGroupFrame(HWND hwnd, HDC dc, const Container& container) {
  HGDIOBJ old_font = SelectObject(dc, container.font);
  TEXTMETRICW metrics{};
  GetTextMetricsW(dc, &metrics);
  RECT frame{};
  GetClientRect(hwnd, &frame);
  frame.top += metrics.tmHeight / 2;
  DrawEdge(dc, &frame, EDGE_ETCHED, BF_RECT);
  if (!container.caption.empty()) {
    RECT text{8, 0, 8, metrics.tmHeight};
    DrawTextW(dc, Wide(container.caption), -1, &text, DT_CALCRECT | DT_SINGLELINE);
    FillRect(dc, &text, container.brush);
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
    DrawTextW(dc, Wide(container.caption), -1, &text, DT_SINGLELINE);
  }
  SelectObject(dc, old_font);
}

LRESULT CALLBACK ContainerProc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam);

HWND CreateContainer(Container& container, HWND parent, const Rect& bounds, int32_t id, DWORD style,
                     HINSTANCE instance) {
  HWND hwnd =
      CreateWindowExW(WS_EX_CONTROLPARENT, kPanelClass, Wide(container.caption),
                      WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN | style, bounds.left, bounds.top,
                      bounds.width, bounds.height, parent,
                      reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), instance, &container);
  if (hwnd == nullptr) throw std::runtime_error("CreateWindowExW failed");
  container.form->NoteChild(parent, hwnd);
  return hwnd;
}

class Win32Panel : public Panel, public Win32Control {
 public:
  Win32Panel(Win32Form& form, const PanelArgs& args) : Win32Control(form, args.control) {
    container_.form = &form;
    container_.color = args.background ? ToColorRef(*args.background) : form.BackgroundColor();
    container_.brush = CreateSolidBrush(container_.color);
    const int32_t id = form.IdFor(args.control.name);
    hwnd_ = CreateContainer(container_, form.ParentWindow(args.control.parent), args.control.bounds,
                            id, 0, form.Instance());
    form.Register(*this, id);
  }
  ~Win32Panel() override {
    if (container_.brush != nullptr) DeleteObject(container_.brush);
  }
  Win32Panel(const Win32Panel&) = delete;
  Win32Panel& operator=(const Win32Panel&) = delete;

 private:
  Container container_;
};

// ---------------------------------------------------------------------------------
// Labels

class Win32Label : public Label, public Win32Control {
 public:
  Win32Label(Win32Form& form, const LabelArgs& args)
      : Win32Control(form, args.control),
        auto_size_(args.control.bounds.width == 0 || args.control.bounds.height == 0),
        font_(args.font ? form.FontFor(*args.font) : form.FormFont()) {
    const DWORD align = args.align == TextAlign::Center ? SS_CENTER : SS_LEFT;
    // An auto-sized label is created at its caption's size rather than resized after.
    Rect bounds = args.control.bounds;
    if (auto_size_) {
      const SIZE size = CaptionSize(args.caption);
      bounds.width = size.cx;
      bounds.height = size.cy;
    }
    hwnd_ = CreateChild(L"STATIC", args.caption, align | SS_NOTIFY, 0, bounds,
                        form.IdFor(args.control.name), font_);
  }

  std::u16string Caption() const override { return WindowText(hwnd_); }
  void SetCaption(const std::u16string& caption) override {
    SetWindowTextW(hwnd_, Wide(caption));
    if (!auto_size_) return;
    const SIZE size = CaptionSize(caption);
    RECT rect{};
    GetWindowRect(hwnd_, &rect);
    if (rect.right - rect.left == size.cx && rect.bottom - rect.top == size.cy) return;
    SetWindowPos(hwnd_, nullptr, 0, 0, size.cx, size.cy,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  }
  void Repaint() override {
    RedrawWindow(hwnd_, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    UpdateWindow(hwnd_);
  }

 private:
  // Width and height of the caption in the label's font, as an auto-sized label has
  // (an empty caption keeps the height of one line).
  SIZE CaptionSize(std::u16string caption) const {
    if (caption.empty()) caption.push_back(u' ');
    return form_.TextExtent(font_, caption, DT_LEFT | DT_SINGLELINE);
  }

  bool auto_size_;
  HFONT font_;
};

void DisableIme(HWND hwnd) { ImmAssociateContext(hwnd, nullptr); }

// ---------------------------------------------------------------------------------
// Edits

class Win32Edit : public Edit, public Win32Control {
 public:
  Win32Edit(Win32Form& form, const EditArgs& args) : Win32Control(form, args.control) {
    hwnd_ =
        CreateChild(L"EDIT", args.text, WS_TABSTOP | WS_GROUP | ES_AUTOHSCROLL, WS_EX_CLIENTEDGE,
                    args.control.bounds, form.IdFor(args.control.name), form.FormFont());
    SendMessageW(hwnd_, EM_SETLIMITTEXT, static_cast<WPARAM>(args.max_length), 0);
    if (args.ime_disabled) DisableIme(hwnd_);
  }

  std::u16string Text() const override { return WindowText(hwnd_); }
  void SetText(const std::u16string& text) override { SetWindowTextW(hwnd_, Wide(text)); }
  int32_t MaxLength() const override {
    const auto limit = static_cast<uint32_t>(SendMessageW(hwnd_, EM_GETLIMITTEXT, 0, 0));
    // An edit without a limit reports the largest count it can hold.
    return limit >= 0x7FFFFFFEu ? 0 : static_cast<int32_t>(limit);
  }
};

// ---------------------------------------------------------------------------------
// Combo boxes (drop-down lists)

// Holds the list window of a drop-down list where it is while the box is made and set
// up. Making the box, and then each change of its font or field height, lays the box
// out anew and moves its list (a hidden top-level window) twice: to the dropped size,
// then to a whole number of items. Under Wine every move of a top-level window is a
// dozen round trips to the window system. Nothing depends on where the hidden list is:
// the box places and sizes it afresh each time it drops down. The list is caught as it
// is made, through a hook on the thread's window creation, and released at the end.
class ListHold {
 public:
  ListHold() {
    active_ = this;
    hook_ = SetWindowsHookExW(WH_CBT, &CreationHook, nullptr, GetCurrentThreadId());
  }
  ~ListHold() {
    EndWatch();
    if (list_ != nullptr && IsWindow(list_)) {
      SetWindowLongPtrW(list_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(original_));
    }
    active_ = nullptr;
  }
  ListHold(const ListHold&) = delete;
  ListHold& operator=(const ListHold&) = delete;

  // No more windows to catch (the box has been made).
  void EndWatch() {
    if (hook_ != nullptr) UnhookWindowsHookEx(std::exchange(hook_, nullptr));
  }

 private:
  static LRESULT CALLBACK CreationHook(int code, WPARAM wparam, LPARAM lparam) {
    if (code == HCBT_CREATEWND && active_ != nullptr && active_->list_ == nullptr) {
      auto* hwnd = reinterpret_cast<HWND>(wparam);
      wchar_t name[64] = {};
      const int length = GetClassNameW(hwnd, name, 64);
      const std::wstring_view class_name(name, static_cast<size_t>(length > 0 ? length : 0));
      constexpr std::wstring_view kListClass = L"ComboLBox";
      if (class_name.size() >= kListClass.size() &&
          class_name.substr(class_name.size() - kListClass.size()) == kListClass) {
        active_->list_ = hwnd;
        original_ = reinterpret_cast<WNDPROC>(
            SetWindowLongPtrW(hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&HoldProc)));
      }
    }
    return CallNextHookEx(nullptr, code, wparam, lparam);
  }

  static LRESULT CALLBACK HoldProc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
    if (message == WM_WINDOWPOSCHANGING) {
      auto* pos = reinterpret_cast<WINDOWPOS*>(lparam);
      if ((pos->flags & SWP_SHOWWINDOW) == 0) pos->flags |= SWP_NOMOVE | SWP_NOSIZE;
    }
    return CallWindowProcW(original_, hwnd, message, wparam, lparam);
  }

  // One hold at a time, within a box's constructor.
  static inline ListHold* active_ = nullptr;
  static inline WNDPROC original_ = nullptr;
  HHOOK hook_ = nullptr;
  HWND list_ = nullptr;
};

class Win32ComboBox : public ComboBox, public Win32Control {
 public:
  Win32ComboBox(Win32Form& form, const ComboBoxArgs& args) : Win32Control(form, args.control) {
    Rect bounds = args.control.bounds;
    bounds.height += kDropDownHeight;  // the window height includes the open list
    {
      ListHold hold;
      hwnd_ = CreateChild(L"COMBOBOX", u"", WS_TABSTOP | WS_GROUP | WS_VSCROLL | CBS_DROPDOWNLIST,
                          0, bounds, form.IdFor(args.control.name), nullptr);
      hold.EndWatch();
      // The font and the height each lay the box and its list out anew, and the items
      // each update the list; with redrawing off until the box is complete, none of
      // them repaints it.
      SendMessageW(hwnd_, WM_SETREDRAW, FALSE, 0);
      SendMessageW(hwnd_, WM_SETFONT, reinterpret_cast<WPARAM>(form.FormFont()), FALSE);
      FitClosedHeight(args.control.bounds.height);
    }
    AddItems(args.items);
    SetItemIndex(args.item_index);
    SendMessageW(hwnd_, WM_SETREDRAW, TRUE, 0);
    if (args.ime_disabled) DisableIme(hwnd_);
  }

  std::vector<std::u16string> Items() const override {
    std::vector<std::u16string> items;
    const auto count = SendMessageW(hwnd_, CB_GETCOUNT, 0, 0);
    for (LRESULT i = 0; i < count; ++i) {
      const auto length = SendMessageW(hwnd_, CB_GETLBTEXTLEN, static_cast<WPARAM>(i), 0);
      std::u16string item(static_cast<size_t>(length > 0 ? length : 0) + 1, u'\0');
      const auto copied = SendMessageW(hwnd_, CB_GETLBTEXT, static_cast<WPARAM>(i),
                                       reinterpret_cast<LPARAM>(item.data()));
      item.resize(static_cast<size_t>(copied > 0 ? copied : 0));
      items.push_back(std::move(item));
    }
    return items;
  }
  void SetItems(const std::vector<std::u16string>& items) override {
    // Without redrawing, the list lays itself out once at the end rather than after
    // every item.
    SendMessageW(hwnd_, WM_SETREDRAW, FALSE, 0);
    SendMessageW(hwnd_, CB_RESETCONTENT, 0, 0);
    AddItems(items);
    SendMessageW(hwnd_, WM_SETREDRAW, TRUE, 0);
    if (IsWindowVisible(hwnd_)) InvalidateRect(hwnd_, nullptr, TRUE);
  }
  int32_t ItemIndex() const override {
    return static_cast<int32_t>(SendMessageW(hwnd_, CB_GETCURSEL, 0, 0));
  }
  void SetItemIndex(int32_t index) override {
    const auto count = SendMessageW(hwnd_, CB_GETCOUNT, 0, 0);
    const WPARAM selection =
        index >= 0 && index < count ? static_cast<WPARAM>(index) : static_cast<WPARAM>(-1);
    SendMessageW(hwnd_, CB_SETCURSEL, selection, 0);
  }

 private:
  static constexpr int32_t kDropDownHeight = 240;

  void AddItems(const std::vector<std::u16string>& items) {
    for (const auto& item : items) {
      SendMessageW(hwnd_, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(Wide(item)));
    }
  }

  int32_t WindowHeight() const {
    RECT rect{};
    GetWindowRect(hwnd_, &rect);
    return rect.bottom - rect.top;
  }

  // The closed box's height follows its item height; set it so the box is exactly as
  // high as asked.
  void FitClosedHeight(int32_t wanted) {
    if (WindowHeight() == wanted) return;
    // Every list of the form has the same font, so the field height found for the
    // first one fits the others at once.
    if (const int32_t known = form_.ComboFieldHeight(wanted); known > 0) {
      SendMessageW(hwnd_, CB_SETITEMHEIGHT, static_cast<WPARAM>(-1), known);
      if (WindowHeight() == wanted) return;
    }
    // Systems differ in whether the height they report includes the field's border,
    // so correct by the measured difference until the box has the wanted height.
    auto request =
        static_cast<int32_t>(SendMessageW(hwnd_, CB_GETITEMHEIGHT, static_cast<WPARAM>(-1), 0));
    for (int attempt = 0; attempt < 4; ++attempt) {
      const int32_t actual = WindowHeight();
      if (actual == wanted) {
        form_.SetComboFieldHeight(wanted, request);
        return;
      }
      request += wanted - actual;
      if (request <= 0) return;
      SendMessageW(hwnd_, CB_SETITEMHEIGHT, static_cast<WPARAM>(-1), request);
    }
  }
};

// ---------------------------------------------------------------------------------
// Radio groups: a framed container with its caption and the buttons in columns.

class Win32RadioGroup : public RadioGroup, public Win32Control {
 public:
  Win32RadioGroup(Win32Form& form, const RadioGroupArgs& args) : Win32Control(form, args.control) {
    const int32_t group_id = form.IdFor(args.control.name);
    container_.form = &form;
    HWND parent = form.ParentWindow(args.control.parent);
    container_.color = ContainerColor(parent, form.BackgroundColor());
    container_.brush = CreateSolidBrush(container_.color);
    container_.group_frame = true;
    container_.caption = args.caption;
    container_.font = form.FormFont();
    hwnd_ = CreateContainer(container_, parent, args.control.bounds, group_id, 0, form.Instance());
    form.Register(*this, group_id);

    const Rect& box = args.control.bounds;
    const int32_t count = static_cast<int32_t>(args.items.size());
    const int32_t columns = args.columns > 0 ? args.columns : 1;
    const int32_t per_column = count > 0 ? (count + columns - 1) / columns : 1;
    const int32_t text_height = form.LineHeight(form.FormFont());
    // The buttons share the space below the caption, as a classic radio group lays
    // them out: columns of equal width, rows of equal height.
    const int32_t usable = box.height - text_height - 5;
    const int32_t button_height = usable / per_column;
    const int32_t top_margin = text_height + 1 + (usable % per_column) / 2;
    const int32_t button_width = (box.width - 10) / columns;
    // The buttons are made in their final state: the checked one (the first when none
    // is) is the group's tab stop, as MoveTabStop would set it.
    const bool valid_index = args.item_index >= 0 && args.item_index < count;
    const int32_t tab_stop = valid_index ? args.item_index : 0;
    for (int32_t i = 0; i < count; ++i) {
      int32_t id = RadioItemId(group_id, i);
      if (id == 0) id = form.IdFor(u"");
      const DWORD style =
          BS_AUTORADIOBUTTON | (i == 0 ? WS_GROUP : 0) | (i == tab_stop ? WS_TABSTOP : 0);
      HWND button = CreateWindowExW(
          0, L"BUTTON", Wide(args.items[static_cast<size_t>(i)]), WS_CHILD | WS_VISIBLE | style,
          (i / per_column) * button_width + 8, (i % per_column) * button_height + top_margin,
          button_width, button_height, hwnd_, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
          form.Instance(), nullptr);
      if (button == nullptr) throw std::runtime_error("CreateWindowExW failed");
      SendMessageW(button, WM_SETFONT, reinterpret_cast<WPARAM>(form.FormFont()), FALSE);
      form.Register(*this, id);
      buttons_.push_back(button);
    }
    if (valid_index) {
      SendMessageW(buttons_[static_cast<size_t>(args.item_index)], BM_SETCHECK, BST_CHECKED, 0);
    }
  }
  ~Win32RadioGroup() override {
    if (container_.brush != nullptr) DeleteObject(container_.brush);
  }
  Win32RadioGroup(const Win32RadioGroup&) = delete;
  Win32RadioGroup& operator=(const Win32RadioGroup&) = delete;

  HWND FocusWindow() const override {
    const int32_t index = ItemIndex();
    if (index >= 0) return buttons_[static_cast<size_t>(index)];
    return buttons_.empty() ? hwnd_ : buttons_.front();
  }
  int32_t ItemCount() const override { return static_cast<int32_t>(buttons_.size()); }
  int32_t ItemIndex() const override {
    for (size_t i = 0; i < buttons_.size(); ++i) {
      if (SendMessageW(buttons_[i], BM_GETCHECK, 0, 0) == BST_CHECKED) {
        return static_cast<int32_t>(i);
      }
    }
    return -1;
  }
  void SetItemIndex(int32_t index) override {
    for (size_t i = 0; i < buttons_.size(); ++i) {
      const bool checked = static_cast<int32_t>(i) == index;
      SendMessageW(buttons_[i], BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED, 0);
    }
    MoveTabStop();
  }
  void OnCommand(WORD code, HWND /*sender*/) override {
    if (code == BN_CLICKED) MoveTabStop();
  }

 private:
  static COLORREF ContainerColor(HWND parent, COLORREF fallback) {
    auto* parent_container = reinterpret_cast<Container*>(GetWindowLongPtrW(parent, GWLP_USERDATA));
    return GetParent(parent) != nullptr && parent_container != nullptr ? parent_container->color
                                                                       : fallback;
  }
  // Tab enters the group at its checked button (the first when none is checked).
  void MoveTabStop() {
    HWND target = FocusWindow();
    for (HWND button : buttons_) {
      auto style = static_cast<DWORD>(GetWindowLongPtrW(button, GWL_STYLE));
      style = button == target ? (style | WS_TABSTOP) : (style & ~static_cast<DWORD>(WS_TABSTOP));
      SetWindowLongPtrW(button, GWL_STYLE, static_cast<LONG_PTR>(style));
    }
  }

  Container container_;
  std::vector<HWND> buttons_;
};

// ---------------------------------------------------------------------------------
// Check boxes

class Win32CheckBox : public CheckBox, public Win32Control {
 public:
  Win32CheckBox(Win32Form& form, const CheckBoxArgs& args) : Win32Control(form, args.control) {
    hwnd_ = CreateChild(L"BUTTON", args.caption, BS_AUTOCHECKBOX | WS_TABSTOP | WS_GROUP, 0,
                        args.control.bounds, form.IdFor(args.control.name), form.FormFont());
    if (args.checked) SetChecked(true);  // a new check box is unchecked
  }
  bool Checked() const override { return SendMessageW(hwnd_, BM_GETCHECK, 0, 0) == BST_CHECKED; }
  void SetChecked(bool checked) override {
    SendMessageW(hwnd_, BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED, 0);
  }
};

// ---------------------------------------------------------------------------------
// Memo: a multi-line edit, here read-only help text on its own background.

LRESULT CALLBACK MemoSubclassProc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam,
                                  UINT_PTR /*id*/, DWORD_PTR /*data*/) {
  LRESULT result = DefSubclassProc(hwnd, message, wparam, lparam);
  // Without this, a multi-line edit takes every key, so Enter, Escape and Tab would
  // never reach the dialog's buttons and focus order.
  if (message == WM_GETDLGCODE) result &= ~static_cast<LRESULT>(DLGC_WANTALLKEYS | DLGC_WANTTAB);
  return result;
}

class Win32Memo : public Memo, public Win32Control {
 public:
  Win32Memo(Win32Form& form, const MemoArgs& args) : Win32Control(form, args.control) {
    DWORD style = ES_MULTILINE | ES_AUTOVSCROLL | WS_GROUP;
    if (!args.word_wrap) style |= ES_AUTOHSCROLL;
    if (args.read_only) style |= ES_READONLY;
    if (args.vertical_scroll_bar) style |= WS_VSCROLL;
    if (args.tab_stop) style |= WS_TABSTOP;
    if (args.want_return) style |= ES_WANTRETURN;
    std::u16string text;
    for (size_t i = 0; i < args.lines.size(); ++i) {
      if (i > 0) text += u"\r\n";
      text += args.lines[i];
    }
    // The text goes in after the font: an edit lays out its lines again whenever the
    // font changes, and laying out the help text twice is a noticeable part of start-up.
    hwnd_ = CreateChild(L"EDIT", u"", style, WS_EX_CLIENTEDGE, args.control.bounds,
                        form.IdFor(args.control.name), form.FormFont());
    SetWindowTextW(hwnd_, Wide(text));
    if (!args.want_return) SetWindowSubclass(hwnd_, MemoSubclassProc, 1, 0);
    if (args.background) {
      color_ = ToColorRef(*args.background);
      brush_ = CreateSolidBrush(color_);
    }
  }
  ~Win32Memo() override {
    if (hwnd_ != nullptr && IsWindow(hwnd_)) RemoveWindowSubclass(hwnd_, MemoSubclassProc, 1);
    if (brush_ != nullptr) DeleteObject(brush_);
  }
  Win32Memo(const Win32Memo&) = delete;
  Win32Memo& operator=(const Win32Memo&) = delete;

  std::vector<std::u16string> Lines() const override {
    std::vector<std::u16string> lines;
    const std::u16string text = WindowText(hwnd_);
    size_t start = 0;
    while (true) {
      const size_t end = text.find(u"\r\n", start);
      lines.push_back(text.substr(start, end == std::u16string::npos ? end : end - start));
      if (end == std::u16string::npos) break;
      start = end + 2;
    }
    return lines;
  }
  HBRUSH StaticBrush(HDC dc) const override {
    if (brush_ == nullptr) return nullptr;
    SetBkColor(dc, color_);
    return brush_;
  }

 private:
  COLORREF color_ = 0;
  HBRUSH brush_ = nullptr;
};

// ---------------------------------------------------------------------------------
// Buttons

class Win32Button : public Button, public Win32Control {
 public:
  Win32Button(Win32Form& form, const ButtonArgs& args) : Win32Control(form, args.control) {
    const int32_t id = form.IdFor(args.control.name);
    const DWORD kind = args.is_default ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON;
    hwnd_ = CreateChild(L"BUTTON", args.caption, kind | WS_TABSTOP | WS_GROUP, 0,
                        args.control.bounds, id, form.FormFont());
    if (args.is_default) form.SetDefaultButton(id);
    if (args.is_cancel) form.SetCancelButton(id);
  }
  void SetOnClick(std::function<void()> handler) override { on_click_ = std::move(handler); }
  void OnCommand(WORD code, HWND /*sender*/) override {
    if (code == BN_CLICKED) Click();
  }
  void Click() {
    if (on_click_) form_.Guard(on_click_);
  }

 private:
  std::function<void()> on_click_;
};

// ---------------------------------------------------------------------------------
// The form

constexpr DWORD kFormStyle =
    WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_CLIPCHILDREN;
constexpr DWORD kFormExStyle = WS_EX_APPWINDOW | WS_EX_CONTROLPARENT;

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
  form_class.lpfnWndProc = Win32Form::WindowProc;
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

Win32Form::Win32Form(const FormArgs& args, std::exception_ptr& pending_error)
    : args_(args), pending_error_(pending_error), instance_(GetModuleHandleW(nullptr)) {
  background_brush_ = CreateSolidBrush(ToColorRef(args.background));
  form_font_ = MakeFont(args.font);
  RECT frame{0, 0, args.client_width, args.client_height};
  AdjustWindowRectEx(&frame, kFormStyle, FALSE, kFormExStyle);
  const std::wstring window_class = FormClass(instance_, args.icon_resource_id);
  hwnd_ = CreateWindowExW(kFormExStyle, window_class.c_str(), Wide(args.caption), kFormStyle,
                          args.left, args.top, frame.right - frame.left, frame.bottom - frame.top,
                          nullptr, nullptr, instance_, this);
  if (hwnd_ == nullptr) throw std::runtime_error("CreateWindowExW failed");
  SendMessageW(hwnd_, WM_SETFONT, reinterpret_cast<WPARAM>(form_font_), FALSE);
}

Win32Form::~Win32Form() {
  if (hwnd_ != nullptr && IsWindow(hwnd_)) {
    SetWindowLongPtrW(hwnd_, GWLP_USERDATA, 0);
    DestroyWindow(hwnd_);
  }
  controls_.clear();
  for (auto& entry : fonts_) DeleteObject(entry.second);
  if (form_font_ != nullptr) DeleteObject(form_font_);
  if (background_brush_ != nullptr) DeleteObject(background_brush_);
  if (measure_dc_ != nullptr) DeleteDC(measure_dc_);
}

int32_t Win32Form::ClientWidth() const {
  RECT rect{};
  GetClientRect(hwnd_, &rect);
  return rect.right - rect.left;
}

int32_t Win32Form::ClientHeight() const {
  RECT rect{};
  GetClientRect(hwnd_, &rect);
  return rect.bottom - rect.top;
}

// The window's place when it is shown normally: a minimised window reports a place
// far off screen, which must never be saved as the position to open at next time.
RECT Win32Form::NormalPosition() const {
  RECT rect{};
  if (!IsIconic(hwnd_)) {
    GetWindowRect(hwnd_, &rect);
    return rect;
  }
  WINDOWPLACEMENT placement{};
  placement.length = sizeof(placement);
  GetWindowPlacement(hwnd_, &placement);
  rect = placement.rcNormalPosition;
  // The placement is in work-area coordinates; turn it into screen coordinates.
  MONITORINFO monitor{};
  monitor.cbSize = sizeof(monitor);
  if (GetMonitorInfoW(MonitorFromWindow(hwnd_, MONITOR_DEFAULTTOPRIMARY), &monitor)) {
    OffsetRect(&rect, monitor.rcWork.left - monitor.rcMonitor.left,
               monitor.rcWork.top - monitor.rcMonitor.top);
  }
  return rect;
}

void Win32Form::SetPosition(int32_t left, int32_t top) {
  // Moving a window is a round trip to the window system even when it stays put.
  RECT rect{};
  if (!IsIconic(hwnd_) && GetWindowRect(hwnd_, &rect) && rect.left == left && rect.top == top) {
    return;
  }
  SetWindowPos(hwnd_, nullptr, left, top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void Win32Form::Show() {
  if (on_show_) Guard(on_show_);
  if (pending_error_) return;
  ShowWindow(hwnd_, SW_SHOWNORMAL);
  UpdateWindow(hwnd_);
  SetForegroundWindow(hwnd_);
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
  PostMessageW(hwnd_, kDestroyMessage, 0, 0);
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
    for (HWND parent = GetParent(win32_control->Handle()); parent != nullptr && parent != hwnd_;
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
  for (auto& [parent, stack] : wanted) {
    for (HWND child : children_in_order_[parent]) {
      if (std::find(stack.begin(), stack.end(), child) == stack.end()) stack.push_back(child);
    }
    Restack(children_in_order_[parent], stack);
  }
}

// Moving a window in the Z order is a round trip to the window system (and a drop-down
// list moves its list window too), so only the windows outside the longest run that is
// already in the wanted order are moved, each right below its predecessor.
void Win32Form::Restack(std::vector<HWND>& current, const std::vector<HWND>& wanted) {
  // The place of each wanted window in the current order; a window of unknown place
  // is always moved.
  std::vector<size_t> position;
  for (HWND hwnd : wanted) {
    const auto found = std::find(current.begin(), current.end(), hwnd);
    position.push_back(found == current.end() ? SIZE_MAX
                                              : static_cast<size_t>(found - current.begin()));
  }
  // Longest increasing run of places, by patience sorting.
  std::vector<size_t> tails;  // indexes into `wanted`
  std::vector<size_t> previous(wanted.size(), SIZE_MAX);
  for (size_t i = 0; i < wanted.size(); ++i) {
    if (position[i] == SIZE_MAX) continue;
    auto slot = std::lower_bound(
        tails.begin(), tails.end(), position[i],
        [&position](size_t index, size_t value) { return position[index] < value; });
    if (slot != tails.begin()) previous[i] = *(slot - 1);
    if (slot == tails.end()) {
      tails.push_back(i);
    } else {
      *slot = i;
    }
  }
  std::vector<bool> stays(wanted.size(), false);
  for (size_t i = tails.empty() ? SIZE_MAX : tails.back(); i != SIZE_MAX; i = previous[i]) {
    stays[i] = true;
  }
  for (size_t i = 0; i < wanted.size(); ++i) {
    if (stays[i]) continue;
    HWND after = i == 0 ? HWND_TOP : wanted[i - 1];
    SetWindowPos(wanted[i], after, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  }
  current = wanted;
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
  return win32_panel != nullptr ? win32_panel->Handle() : hwnd_;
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
    PostMessageW(hwnd_, kDestroyMessage, 0, 0);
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
    case WM_CTLCOLORBTN: {
      auto* dc = reinterpret_cast<HDC>(wparam);
      auto* child = reinterpret_cast<HWND>(lparam);
      auto found = by_id_.find(GetDlgCtrlID(child));
      if (found != by_id_.end()) {
        if (HBRUSH brush = found->second->StaticBrush(dc)) {
          result = reinterpret_cast<LRESULT>(brush);
          return true;
        }
      }
      // Labels, check boxes, radio buttons and group boxes take their parent's colour.
      HWND parent = GetParent(child);
      HBRUSH brush = background_brush_;
      COLORREF color = BackgroundColor();
      if (parent != hwnd_) {
        auto* container = reinterpret_cast<Container*>(GetWindowLongPtrW(parent, GWLP_USERDATA));
        if (container != nullptr) {
          brush = container->brush;
          color = container->color;
        }
      }
      SetBkColor(dc, color);
      SetBkMode(dc, TRANSPARENT);
      result = reinterpret_cast<LRESULT>(brush);
      return true;
    }
    default:
      return false;
  }
}

LRESULT CALLBACK Win32Form::WindowProc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == WM_NCCREATE) {
    auto* create = reinterpret_cast<CREATESTRUCTW*>(lparam);
    auto* creating = static_cast<Win32Form*>(create->lpCreateParams);
    creating->hwnd_ = hwnd;
    SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(creating));
  }
  auto* form = reinterpret_cast<Win32Form*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
  if (form == nullptr) return DefWindowProcW(hwnd, message, wparam, lparam);
  return form->HandleMessage(message, wparam, lparam);
}

LRESULT Win32Form::HandleMessage(UINT message, WPARAM wparam, LPARAM lparam) {
  LRESULT result = 0;
  switch (message) {
    case WM_ERASEBKGND: {
      RECT rect{};
      GetClientRect(hwnd_, &rect);
      FillRect(reinterpret_cast<HDC>(wparam), &rect, background_brush_);
      return 1;
    }
    case DM_GETDEFID:
      if (default_button_id_ == 0) return 0;
      return MAKELRESULT(default_button_id_, DC_HASDEFID);
    case WM_CLOSE:  // the close box, Alt+F4 and the system menu
      Close();
      return 0;
    case kDestroyMessage:
      DestroyWindow(hwnd_);
      return 0;
    case WM_DESTROY:
      PostQuitMessage(0);
      return 0;
    case WM_NCDESTROY: {
      HWND hwnd = std::exchange(hwnd_, nullptr);
      SetWindowLongPtrW(hwnd, GWLP_USERDATA, 0);
      return DefWindowProcW(hwnd, message, wparam, lparam);
    }
    default:
      if (HandleChildMessage(message, wparam, lparam, result)) return result;
      return DefWindowProcW(hwnd_, message, wparam, lparam);
  }
}

LRESULT CALLBACK ContainerProc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == WM_NCCREATE) {
    auto* create = reinterpret_cast<CREATESTRUCTW*>(lparam);
    SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
  }
  auto* container = reinterpret_cast<Container*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
  if (container == nullptr) return DefWindowProcW(hwnd, message, wparam, lparam);
  switch (message) {
    case WM_ERASEBKGND: {
      RECT rect{};
      GetClientRect(hwnd, &rect);
      FillRect(reinterpret_cast<HDC>(wparam), &rect, container->brush);
      return 1;
    }
    case WM_PAINT: {
      PAINTSTRUCT paint{};
      HDC dc = BeginPaint(hwnd, &paint);
      if (container->group_frame) {
        PaintGroupFrame(hwnd, dc, *container);
      } else {
        RECT rect{};
        GetClientRect(hwnd, &rect);
        DrawEdge(dc, &rect, BDR_RAISEDINNER, BF_RECT);
      }
      EndPaint(hwnd, &paint);
      return 0;
    }
    case WM_NCDESTROY:
      SetWindowLongPtrW(hwnd, GWLP_USERDATA, 0);
      return DefWindowProcW(hwnd, message, wparam, lparam);
    default: {
      LRESULT result = 0;
      if (container->form->HandleChildMessage(message, wparam, lparam, result)) return result;
      return DefWindowProcW(hwnd, message, wparam, lparam);
    }
  }
}

// ---------------------------------------------------------------------------------
// The backend

class Win32Backend : public Backend {
 public:
  Win32Backend() {
    INITCOMMONCONTROLSEX controls{sizeof(controls), ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&controls);
    HINSTANCE instance = GetModuleHandleW(nullptr);
    WNDCLASSEXW panel_class{};
    panel_class.cbSize = sizeof(panel_class);
    panel_class.lpfnWndProc = ContainerProc;
    panel_class.hInstance = instance;
    panel_class.hCursor = LoadCursorW(nullptr, MAKEINTRESOURCEW(32512));  // IDC_ARROW
    panel_class.lpszClassName = kPanelClass;
    RegisterClassExW(&panel_class);
  }

  void SetApplicationTitle(const std::u16string& title) override { title_ = title; }
  std::u16string ApplicationTitle() const override { return title_; }

  std::unique_ptr<Form> CreateForm(const FormArgs& args) override {
    auto form = std::make_unique<Win32Form>(args, pending_error_);
    current_form_ = form->Handle();
    return form;
  }

  void ShowMessageBox(MessageKind kind, const std::u16string& title,
                      const std::u16string& text) override {
    HWND owner = current_form_ != nullptr && IsWindow(current_form_) ? current_form_ : nullptr;
    const UINT type = MB_OK | (kind == MessageKind::Confirmation ? MB_ICONQUESTION : 0u);
    MessageBoxW(owner, Wide(text), Wide(title), type);
  }

  int Run(Form& main_form) override {
    auto& form = dynamic_cast<Win32Form&>(main_form);
    form.Show();
    if (pending_error_) DestroyWindow(form.Handle());
    MSG message{};
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
      HWND dialog = form.Handle();
      // Alt+F4 closes the window whichever control has the focus: some controls (the
      // drop-down lists) keep system keys to themselves.
      if (dialog != nullptr && message.message == WM_SYSKEYDOWN && message.wParam == VK_F4 &&
          (HIWORD(message.lParam) & KF_ALTDOWN) != 0) {
        PostMessageW(dialog, WM_SYSCOMMAND, SC_CLOSE, 0);
        continue;
      }
      if (dialog != nullptr && IsDialogMessageW(dialog, &message)) continue;
      TranslateMessage(&message);
      DispatchMessageW(&message);
    }
    if (pending_error_) std::rethrow_exception(std::exchange(pending_error_, nullptr));
    return 0;
  }

 private:
  std::u16string title_;
  HWND current_form_ = nullptr;
  std::exception_ptr pending_error_;
};

}  // namespace

std::unique_ptr<Backend> CreateWin32Backend() { return std::make_unique<Win32Backend>(); }

}  // namespace ui::win32
