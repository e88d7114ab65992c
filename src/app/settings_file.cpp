// The settings file "r417.dat", shared with the sibling tool that draws parallel
// dimensions: one value per line, the window position, the 20 options and, after
// them, six values of the last run that no reader takes back.
#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

#include "app/form1.h"
#include "common/file_helpers.h"
#include "common/number_text.h"
#include "common/text_file.h"
#include "exchange/jg_data.h"

namespace {

// Lines after this one hold values of the last run and are never read back.
constexpr size_t kLastOptionLine = 21;

int32_t IndexFromText(const std::u16string& text) { return std::max(TextToIntOrZero(text), 0); }

// A saved index beyond the list leaves the list without a selection.
void ApplyListIndex(ui::ComboBox& list, const std::u16string& text) {
  const int32_t index = IndexFromText(text);
  const auto count = static_cast<int32_t>(list.Items().size());
  list.SetItemIndex(index < count ? index : -1);
}

// A saved index beyond the group selects its last button.
void ApplyRadioIndex(ui::RadioGroup& group, const std::u16string& text) {
  group.SetItemIndex(std::min(IndexFromText(text), group.ItemCount() - 1));
}

void ApplyFlag(ui::CheckBox& box, const std::u16string& text) {
  box.SetChecked(false);
  if (TextToIntOrZero(text) != 0) box.SetChecked(true);
}

// An edit text as one line of the file: a line break (pasted into the field) would
// split it and shift every later option, and a NUL would end the text on reading.
std::u16string AsOneLine(const ui::Edit* edit) {
  std::u16string text = edit->Text();
  std::erase_if(text, [](char16_t c) { return c == u'\r' || c == u'\n' || c == u'\0'; });
  return text;
}

}  // namespace

void TForm1::OpenDatFile() {
  Fmx = 50;
  Fmy = 50;
  if (!FileExistsSafe(DatFile)) return;
  const std::optional<TextLines> file = LoadTextLines(DatFile);
  if (!file) return;

  // Each line goes to its target at once; the first missing line ends the reading.
  using Apply = std::function<void(const std::u16string&)>;
  const auto text_of = [](ui::Edit* edit) {
    return Apply([edit](const std::u16string& text) { edit->SetText(text); });
  };
  const auto list_of = [](ui::ComboBox* list) {
    return Apply([list](const std::u16string& text) { ApplyListIndex(*list, text); });
  };
  const auto radio_of = [](ui::RadioGroup* group) {
    return Apply([group](const std::u16string& text) { ApplyRadioIndex(*group, text); });
  };
  const auto flag_of = [](ui::CheckBox* box) {
    return Apply([box](const std::u16string& text) { ApplyFlag(*box, text); });
  };
  const Apply targets[kLastOptionLine + 1] = {
      [this](const std::u16string& text) { Fmx = TextToIntOrZero(text); },
      [this](const std::u16string& text) { Fmy = TextToIntOrZero(text); },
      list_of(ComboBox1),
      list_of(ComboBox2),
      list_of(ComboBox3),
      list_of(ComboBox4),
      list_of(ComboBox5),
      text_of(Edit1),
      text_of(Edit2),
      text_of(Edit3),
      text_of(Edit4),
      text_of(Edit5),
      text_of(Edit6),
      text_of(Edit7),
      text_of(Edit8),
      text_of(Edit9),
      radio_of(RadioGroup1),
      radio_of(RadioGroup2),
      flag_of(CheckBox1),
      flag_of(CheckBox2),
      flag_of(CheckBox3),
      flag_of(CheckBox4),
  };
  const size_t count = std::min(file->lines.size(), kLastOptionLine + 1);
  for (size_t line = 0; line < count; ++line) targets[line](file->lines[line]);
}

void TForm1::SaveDatFile() {
  std::vector<std::u16string> lines = {
      IntToText(Fmx),
      IntToText(Fmy),
      IntToText(ComboBox1->ItemIndex()),
      IntToText(ComboBox2->ItemIndex()),
      IntToText(ComboBox3->ItemIndex()),
      IntToText(ComboBox4->ItemIndex()),
      IntToText(ComboBox5->ItemIndex()),
      AsOneLine(Edit1),
      AsOneLine(Edit2),
      AsOneLine(Edit3),
      AsOneLine(Edit4),
      AsOneLine(Edit5),
      AsOneLine(Edit6),
      AsOneLine(Edit7),
      AsOneLine(Edit8),
      AsOneLine(Edit9),
      IntToText(RadioGroup1->ItemIndex()),
      IntToText(RadioGroup2->ItemIndex()),
      BoolToDigitText(CheckBox1->Checked()),
      BoolToDigitText(CheckBox2->Checked()),
      BoolToDigitText(CheckBox3->Checked()),
      BoolToDigitText(CheckBox4->Checked()),
  };
  // Values of the run, for whoever reads the file; without a line entity (the run
  // then drew nothing) its coordinates are written as 0.
  const TJGdata& jg = *JG;
  const bool has_line = jg.EntLineN > 0;
  const auto group = static_cast<size_t>(std::clamp(jg.CurLGrp, 0, 15));
  lines.push_back(IntToText(jg.CurLGrp));
  lines.push_back(FloatToFileText(jg.LGrpScale[group]));
  lines.push_back(FloatToFileText(jg.Jikukaku));
  lines.push_back(FloatToFileText(has_line ? jg.EntLine[0].x1 : 0));
  lines.push_back(FloatToFileText(has_line ? jg.EntLine[0].x2 : 0));
  lines.push_back(FloatToFileText(jg.IPoints[2].x));
  // The saver replaces the file in one step: when it fails, the previous settings
  // stay as they were. Nothing is reported.
  SaveTextLines(DatFile, lines, TextEncoding::Utf8);
}
