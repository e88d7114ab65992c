#pragma once
// TForm1: the tool's one window. It lays out the option controls, validates them on
// OK, restores and saves them through the settings file "r417.dat", and at close
// after OK runs the dimension builder on the host's exchange file "JWC_TEMP.TXT".
// Both files live in the executable's folder. The form works through the widget
// interfaces only, so any backend (Win32, headless) can host it.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "dimension/dim_options.h"
#include "ui/widgets.h"

class TJGdata;

inline constexpr char16_t kApplicationTitle[] = u"r803－線長寸法線Ｂ";
inline constexpr char16_t kExchangeFileName[] = u"JWC_TEMP.TXT";
inline constexpr char16_t kSettingsFileName[] = u"r417.dat";

class TForm1 {
 public:
  // Gives the folder of the files, ending in the path separator. The program uses
  // the executable's folder; tests and tools give a folder of their own.
  using FolderSource = std::function<std::u16string()>;

  explicit TForm1(ui::Backend& backend);
  TForm1(ui::Backend& backend, FolderSource exe_folder_source);
  ~TForm1();
  TForm1(const TForm1&) = delete;
  TForm1& operator=(const TForm1&) = delete;

  ui::Form& Window() { return *form_; }

  // Events.
  void FormShow();
  void FormClose();
  void Button1Click();  // OK: validate, then close
  void Button2Click();  // Cancel: close without running

  // Settings file.
  void OpenDatFile();
  void SaveDatFile();

  // The dimension run at close after OK: reads the options, builds the dimension
  // into JG and writes the exchange file, reporting progress in LabelM.
  void RunGaibuProc();
  // The options as the builder takes them, read from the controls.
  DimOptions ReadDimOptions() const;

  // Fields.
  std::u16string ExeFolder;  // with its trailing separator; set when shown
  std::u16string DatFile;    // ExeFolder + "r417.dat"
  bool OKflag = false;       // true only after OK passed every check
  int32_t Fmx = 50;          // window left and top, from and to the settings file
  int32_t Fmy = 50;
  std::unique_ptr<TJGdata> JG;  // from show to close

  // Controls, owned by the window.
  ui::Panel* Panel1 = nullptr;
  ui::Panel* Panel2 = nullptr;
  ui::ComboBox* ComboBox1 = nullptr;      // end kind at the start
  ui::ComboBox* ComboBox2 = nullptr;      // end kind at the end
  ui::ComboBox* ComboBox3 = nullptr;      // text style of the value
  ui::ComboBox* ComboBox4 = nullptr;      // precision
  ui::ComboBox* ComboBox5 = nullptr;      // rounding
  ui::Edit* Edit1 = nullptr;              // point-marker scale
  ui::Edit* Edit2 = nullptr;              // prefix
  ui::Edit* Edit3 = nullptr;              // suffix
  ui::Edit* Edit4 = nullptr;              // value text distance from the dimension line
  ui::Edit* Edit5 = nullptr;              // gap between measured point and extension line
  ui::Edit* Edit6 = nullptr;              // extension line overshoot
  ui::Edit* Edit7 = nullptr;              // line-arrow length
  ui::Edit* Edit8 = nullptr;              // line-arrow angle
  ui::Edit* Edit9 = nullptr;              // dimension overshoot at reversed ends
  ui::RadioGroup* RadioGroup1 = nullptr;  // fraction zeros
  ui::RadioGroup* RadioGroup2 = nullptr;  // unit
  ui::CheckBox* CheckBox1 = nullptr;      // thousands separators
  ui::CheckBox* CheckBox2 = nullptr;      // append unit
  ui::CheckBox* CheckBox3 = nullptr;      // full-width value
  ui::CheckBox* CheckBox4 = nullptr;      // one dimension entity
  ui::Memo* Memo1 = nullptr;              // help text
  ui::Label* LabelM = nullptr;            // status line of the run
  ui::Button* Button1 = nullptr;          // OK
  ui::Button* Button2 = nullptr;          // Cancel

 private:
  void CreateControls();
  void CreateStaticLabels();
  void FillTextStyleList();
  void ShowPlainMessage(const std::u16string& text);

  ui::Backend& backend_;
  FolderSource exe_folder_source_;
  std::unique_ptr<ui::Form> form_;
};

// The main window's creation arguments: caption, client size, colours, font, icon.
ui::FormArgs MainFormArgs();

// The program: sets the application title, creates the form, runs until it closes.
int RunProgram(ui::Backend& backend);
