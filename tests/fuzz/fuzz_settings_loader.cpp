// The settings file as raw bytes, loaded by the dialog on the headless backend with a
// valid host file beside it; then OK. Nothing may crash; every list and radio group
// keeps a valid selection; when OK goes through, the saved file has the fixed layout
// and loads back into the same options and window position; when OK is refused,
// Escape leaves both files exactly as they were.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/form1.h"
#include "fuzz_support.h"
#include "ui/headless/headless_backend.h"

namespace {

constexpr char kHostFile[] =
    "hq\r\nhs 100 100 100 100 100 100 100 100 100 100 100 100 100 100 100 100\r\n"
    "hcw 2.5 3 4 5 6 7 8 9 10 11\r\nhch 2.5 3 4 5 6 7 8 9 10 11\r\n"
    "hcd 0 0.5 0 0 0 0 0 0 0 0\r\nhcc 1 2 3 4 5 6 7 8 9 10\r\n"
    "lg0\r\nly0\r\nlc1\r\nlt1\r\ncn5\r\nhp2 0 -500\r\nhp3 500 -500\r\n0 0 1000 0\r\n";

struct Dialog {
  explicit Dialog(const std::u16string& folder) {
    backend.SetApplicationTitle(kApplicationTitle);
    form = std::make_unique<TForm1>(backend, [folder] { return folder; });
    window = backend.LastForm();
    backend.Run(form->Window());
  }
  ui::headless::HeadlessBackend backend;
  std::unique_ptr<TForm1> form;
  ui::headless::HeadlessForm* window = nullptr;
};

// What the settings file restores, with lone surrogates as the UTF-8 saver writes
// them (U+FFFD): they cannot be stored in a UTF-8 file.
struct Options {
  std::vector<int32_t> numbers;
  std::vector<std::u16string> texts;
  bool operator==(const Options&) const = default;
};

std::u16string AsSaved(const std::u16string& text) {
  std::u16string out = text;
  for (size_t i = 0; i < out.size(); ++i) {
    const char16_t c = out[i];
    const bool high = c >= 0xD800 && c <= 0xDBFF;
    const bool low_next = i + 1 < out.size() && out[i + 1] >= 0xDC00 && out[i + 1] <= 0xDFFF;
    if (high && low_next) {
      ++i;
    } else if (c >= 0xD800 && c <= 0xDFFF) {
      out[i] = u'\uFFFD';
    }
  }
  return out;
}

Options Snapshot(const TForm1& f) {
  Options o;
  o.numbers = {f.ComboBox1->ItemIndex(),   f.ComboBox2->ItemIndex(), f.ComboBox3->ItemIndex(),
               f.ComboBox4->ItemIndex(),   f.ComboBox5->ItemIndex(), f.RadioGroup1->ItemIndex(),
               f.RadioGroup2->ItemIndex(), f.CheckBox1->Checked(),   f.CheckBox2->Checked(),
               f.CheckBox3->Checked(),     f.CheckBox4->Checked()};
  for (const ui::Edit* edit :
       {f.Edit1, f.Edit2, f.Edit3, f.Edit4, f.Edit5, f.Edit6, f.Edit7, f.Edit8, f.Edit9}) {
    o.texts.push_back(AsSaved(edit->Text()));
  }
  return o;
}

void CheckSelections(const TForm1& f) {
  for (const ui::ComboBox* list :
       {f.ComboBox1, f.ComboBox2, f.ComboBox3, f.ComboBox4, f.ComboBox5}) {
    const int32_t index = list->ItemIndex();
    if (index < -1 || index >= static_cast<int32_t>(list->Items().size())) fuzz::Fail("list index");
  }
  for (const ui::RadioGroup* group : {f.RadioGroup1, f.RadioGroup2}) {
    const int32_t index = group->ItemIndex();
    if (index < -1 || index >= group->ItemCount()) fuzz::Fail("radio index");
  }
}

// A saved settings file: UTF-8 with its mark, 28 lines, each ending in CR LF.
void CheckSavedLayout(const std::string& bytes) {
  if (!bytes.starts_with("\xEF\xBB\xBF")) fuzz::Fail("settings without byte-order mark");
  size_t lines = 0;
  size_t start = 3;
  while (start < bytes.size()) {
    const size_t end = bytes.find("\r\n", start);
    if (end == std::string::npos) fuzz::Fail("settings do not end in CR LF");
    if (bytes.substr(start, end - start).find_first_of("\r\n") != std::string::npos)
      fuzz::Fail("line break inside a settings line");
    ++lines;
    start = end + 2;
  }
  if (lines != 28) fuzz::Fail("settings line count");
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::InitProcess();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const fuzz::ScratchFolder& folder = fuzz::ScratchFolder::Get();
  const std::string settings(reinterpret_cast<const char*>(data), size);
  fuzz::WriteBytes(folder.Path("r417.dat"), settings);
  fuzz::WriteBytes(folder.Path("JWC_TEMP.TXT"), kHostFile);

  Dialog dialog(folder.Folder());
  TForm1& form = *dialog.form;
  CheckSelections(form);
  const Options loaded = Snapshot(form);
  const int32_t left = dialog.window->Left();
  const int32_t top = dialog.window->Top();

  dialog.window->Click(u"Button1");
  if (!dialog.window->Closed()) {
    // Refused: the message named a control; Escape then closes without a trace.
    if (dialog.backend.Messages().empty()) fuzz::Fail("OK refused without a message");
    dialog.window->PressEscape();
    if (!dialog.window->Closed()) fuzz::Fail("Escape did not close");
    if (fuzz::ReadBytes(folder.Path("r417.dat")) != settings) fuzz::Fail("settings touched");
    if (fuzz::ReadBytes(folder.Path("JWC_TEMP.TXT")) != std::string(kHostFile))
      fuzz::Fail("host file touched after Escape");
    return 0;
  }

  const std::optional<std::string> saved = fuzz::ReadBytes(folder.Path("r417.dat"));
  if (!saved) fuzz::Fail("settings not saved after OK");
  CheckSavedLayout(*saved);

  // The saved file restores what was loaded, and the window where it stood.
  Dialog reloaded(folder.Folder());
  if (Snapshot(*reloaded.form) != loaded) fuzz::Fail("options changed through the file");
  if (reloaded.window->Left() != left || reloaded.window->Top() != top)
    fuzz::Fail("window position changed through the file");
  reloaded.window->PressEscape();
  return 0;
}
