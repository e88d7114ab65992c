// The settings file as raw bytes. Read on its own, it must give valid selections and,
// written back, read back as the same values; shown in the dialog on the headless
// backend with a valid host file beside it, the dialog must show exactly those values
// and stand where they say. Then OK: when it goes through, the saved file has the
// fixed layout and reads back as the options and window position the dialog had;
// when OK is refused, Escape leaves both files exactly as they were.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

#include "app/form1.h"
#include "app/settings_file.h"
#include "fuzz_support.h"
#include "support/dialog.h"
#include "support/host_file.h"

namespace {

using test_support::Dialog;

// A text as the UTF-8 file keeps it: a lone surrogate cannot be stored and becomes
// U+FFFD.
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

// The values as they come back from the file: texts as the UTF-8 file keeps them,
// and no selection (written as -1, and a negative index reads as 0) as the first item.
DialogSettings AsSaved(DialogSettings settings) {
  for (size_t i = 0; i < AllOptions().size(); ++i) {
    if (auto* text = std::get_if<std::u16string>(&settings.options[i])) *text = AsSaved(*text);
    if (auto* index = std::get_if<int32_t>(&settings.options[i]); index && *index < 0) *index = 0;
  }
  return settings;
}

void CheckSelections(const OptionValues& values) {
  const auto options = AllOptions();
  for (size_t i = 0; i < options.size(); ++i) {
    const auto* index = std::get_if<int32_t>(&values[i]);
    if (index == nullptr) continue;
    const int32_t lowest = options[i].kind == OptionKind::Choice ? 0 : -1;
    if (*index < lowest || *index >= ItemCount(options[i])) fuzz::Fail("selection out of range");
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

DialogSettings ShownSettings(const Dialog& dialog) {
  const DialogSettings shown{dialog.form->Fmx, dialog.form->Fmy, dialog.form->CurrentOptions()};
  if (dialog.window->Left() != shown.left || dialog.window->Top() != shown.top)
    fuzz::Fail("window not where the settings say");
  return shown;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::InitProcess();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string settings(reinterpret_cast<const char*>(data), size);
  const DialogSettings parsed = ParseSettings(settings);
  CheckSelections(parsed.options);
  const std::string formatted = FormatSettings(parsed, dimension::RunReport{});
  CheckSavedLayout(formatted);
  if (ParseSettings(formatted) != AsSaved(parsed)) fuzz::Fail("values changed through the file");

  const fuzz::ScratchFolder& folder = fuzz::ScratchFolder::Get();
  fuzz::WriteBytes(folder.Path("r417.dat"), settings);
  static const std::string host_file = test_support::HostFile();
  fuzz::WriteBytes(folder.Path("JWC_TEMP.TXT"), host_file);

  Dialog dialog(folder.Folder());
  dialog.Show();
  const DialogSettings loaded = ShownSettings(dialog);
  if (loaded != parsed) fuzz::Fail("the dialog does not show what the file holds");

  dialog.window->Click(u"Button1");
  if (!dialog.window->Closed()) {
    // Refused: the message named a control; Escape then closes without a trace.
    if (dialog.backend.Messages().empty()) fuzz::Fail("OK refused without a message");
    dialog.window->PressEscape();
    if (!dialog.window->Closed()) fuzz::Fail("Escape did not close");
    if (fuzz::ReadBytes(folder.Path("r417.dat")) != settings) fuzz::Fail("settings touched");
    if (fuzz::ReadBytes(folder.Path("JWC_TEMP.TXT")) != host_file)
      fuzz::Fail("host file touched after Escape");
    return 0;
  }

  const std::optional<std::string> saved = fuzz::ReadBytes(folder.Path("r417.dat"));
  if (!saved) fuzz::Fail("settings not saved after OK");
  CheckSavedLayout(*saved);

  // The saved file restores what was loaded, and the window where it stood.
  Dialog reloaded(folder.Folder());
  reloaded.Show();
  if (ShownSettings(reloaded) != AsSaved(loaded)) fuzz::Fail("options changed through the file");
  reloaded.window->PressEscape();
  return 0;
}
