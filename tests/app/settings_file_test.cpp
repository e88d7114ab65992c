// The settings file r417.dat: how each line reaches its control when the dialog is
// shown, and what OK writes back.
#include <gtest/gtest.h>

#include <array>
#include <cctype>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "app/form1.h"
#include "app_test_support.h"
#include "common/text_codec.h"
#include "platform/platform.h"

namespace {

using app_test::Dialog;
using app_test::TempFolder;

// Everything the settings file restores, as the dialog shows it.
struct DialogState {
  int32_t left = 50;
  int32_t top = 50;
  std::array<int32_t, 5> lists{0, 0, -1, 3, 2};  // ComboBox1..5
  std::array<std::u16string, 9> edits{u"1", u"", u"", u"0.5", u"2", u"2", u"3", u"15", u"2"};
  std::array<int32_t, 2> radios{0, 0};
  std::array<bool, 4> checks{false, false, false, false};
  friend bool operator==(const DialogState&, const DialogState&) = default;
};

std::ostream& operator<<(std::ostream& out, const DialogState& s) {
  out << "pos " << s.left << "," << s.top << " lists";
  for (int32_t i : s.lists) out << ' ' << i;
  out << " edits";
  for (const auto& e : s.edits) out << " [" << Utf16ToUtf8(e) << ']';
  out << " radios " << s.radios[0] << ' ' << s.radios[1] << " checks";
  for (bool b : s.checks) out << ' ' << b;
  return out;
}

DialogState StateOf(const TForm1& f) {
  DialogState s;
  s.left = f.Fmx;
  s.top = f.Fmy;
  s.lists = {f.ComboBox1->ItemIndex(), f.ComboBox2->ItemIndex(), f.ComboBox3->ItemIndex(),
             f.ComboBox4->ItemIndex(), f.ComboBox5->ItemIndex()};
  s.edits = {f.Edit1->Text(), f.Edit2->Text(), f.Edit3->Text(), f.Edit4->Text(), f.Edit5->Text(),
             f.Edit6->Text(), f.Edit7->Text(), f.Edit8->Text(), f.Edit9->Text()};
  s.radios = {f.RadioGroup1->ItemIndex(), f.RadioGroup2->ItemIndex()};
  s.checks = {f.CheckBox1->Checked(), f.CheckBox2->Checked(), f.CheckBox3->Checked(),
              f.CheckBox4->Checked()};
  return s;
}

// Shows the dialog over a folder holding the given settings bytes (none: no file).
DialogState ShownState(const std::optional<std::string>& settings) {
  TempFolder folder;
  folder.Write(app_test::kExchange, app_test::HostFile());
  if (settings) folder.Write(app_test::kSettings, *settings);
  Dialog d(folder.Folder());
  d.Show();
  const DialogState state = StateOf(*d.form);
  EXPECT_EQ(d.window->Left(), state.left);
  EXPECT_EQ(d.window->Top(), state.top);
  return state;
}

std::string JoinLines(const std::vector<std::string>& lines, const std::string& eol) {
  std::string text;
  for (const auto& line : lines) text += line + eol;
  return text;
}

// A complete file in the order of the lines, with Japanese texts.
const std::vector<std::string> kFullLines = {
    "120", "80",  "5", "11", "7", "0", "1", "2.5", "寸法 ", "（参考）", "-1", "3",    "4",  "5",
    "30",  "1.5", "1", "1",  "1", "0", "1", "1",   "0",     "100",      "0",  "12.5", "33", "-4"};

DialogState FullState() {
  DialogState s;
  s.left = 120;
  s.top = 80;
  s.lists = {5, 11, 7, 0, 1};
  s.edits = {u"2.5", u"寸法 ", u"（参考）", u"-1", u"3", u"4", u"5", u"30", u"1.5"};
  s.radios = {1, 1};
  s.checks = {true, false, true, true};
  return s;
}

struct ReadCase {
  const char* what;
  std::optional<std::string> file;
  DialogState expected;
};

std::vector<ReadCase> ReadCases() {
  const DialogState defaults;
  std::vector<ReadCase> cases;
  cases.push_back({"no file", std::nullopt, defaults});
  cases.push_back({"empty file", "", defaults});
  {
    DialogState s;
    s.left = 100;
    s.top = 200;
    cases.push_back({"only the window position", "100\r\n200\r\n", s});
  }
  {
    DialogState s;
    s.left = 0;  // invalid text reads as 0
    s.top = -30;
    s.lists = {0, -1, -1, 0, 2};  // -3: item 0; 99: no selection
    s.edits[0] = u"abc";          // taken unchecked
    cases.push_back({"short file with odd values, up to Edit1",
                     "x\r\n-30\r\n0\r\n99\r\n12\r\n-3\r\n2\r\nabc\r\n", s});
  }
  {
    DialogState s;
    s.lists[2] = 10;
    s.edits[1] = u"  a text longer than the thirty-two characters typed  ";
    s.radios = {1, 0};                      // 5: the last button; -2: the first
    s.checks = {true, false, false, true};  // 7 checks, abc and 0 uncheck, -1 checks
    cases.push_back(
        {"clamps, flags and texts as they stand",
         JoinLines({"50", "50",  "0",
                    "0",  "10",  "3",
                    "2",  "1",   "  a text longer than the thirty-two characters typed  ",
                    "",   "0.5", "2",
                    "2",  "3",   "15",
                    "2",  "5",   "-2",
                    "7",  "abc", "0",
                    "-1"},
                   "\r\n"),
         s});
  }
  cases.push_back(
      {"UTF-8 with byte-order mark", "\xEF\xBB\xBF" + JoinLines(kFullLines, "\r\n"), FullState()});
  cases.push_back({"ANSI code page with LF",
                   platform::Utf16ToAnsi(Utf8ToUtf16(JoinLines(kFullLines, "\n"))), FullState()});
  cases.push_back(
      {"UTF-16 with CR",
       EncodeWithByteOrderMark(Utf8ToUtf16(JoinLines(kFullLines, "\r")), TextEncoding::Utf16LE),
       FullState()});
  {
    std::vector<std::string> lines(kFullLines.begin(), kFullLines.begin() + 22);
    for (const char* extra : {"0", "0", "abc", "9", "", "1", "1", "1", "1", "1", "1", "1"})
      lines.push_back(extra);
    cases.push_back({"lines after the options change nothing",
                     "\xEF\xBB\xBF" + JoinLines(lines, "\r\n"), FullState()});
  }
  return cases;
}

class SettingsRead : public testing::TestWithParam<ReadCase> {};

TEST_P(SettingsRead, RestoresWhatTheFileHolds) {
  EXPECT_EQ(ShownState(GetParam().file), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Dialog, SettingsRead, testing::ValuesIn(ReadCases()),
                         [](const testing::TestParamInfo<ReadCase>& param_info) {
                           std::string name;
                           for (const char* p = param_info.param.what; *p; ++p)
                             name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
                           return name;
                         });

TEST(SettingsWrite, OkSavesEveryOptionAndTheWindowPositionForTheNextRun) {
  TempFolder folder;
  folder.Write(app_test::kExchange, app_test::HostFile());
  DialogState chosen;
  {
    Dialog d(folder.Folder());
    d.Show();
    auto& w = *d.window;
    w.Select(u"ComboBox1", 3);
    w.Select(u"ComboBox2", 10);
    w.Select(u"ComboBox3", 4);
    w.Select(u"ComboBox4", 8);
    w.Select(u"ComboBox5", 0);
    const std::u16string texts[] = {u"0.5", u"約", u" mm", u"-2", u"0", u"1.25", u"7", u"45", u"3"};
    for (int i = 0; i < 9; ++i) w.Type(u"Edit" + std::u16string(1, char16_t(u'1' + i)), texts[i]);
    w.Select(u"RadioGroup1", 1);
    w.Select(u"RadioGroup2", 1);
    w.Check(u"CheckBox2", true);
    w.Check(u"CheckBox4", true);
    w.SetPosition(321, 123);  // the user moved the window
    chosen = StateOf(*d.form);
    chosen.left = 321;
    chosen.top = 123;
    w.Click(u"Button1");
    ASSERT_TRUE(d.backend.Messages().empty());
  }
  const std::optional<std::string> saved = folder.Read(app_test::kSettings);
  ASSERT_TRUE(saved);
  EXPECT_TRUE(saved->starts_with("\xEF\xBB\xBF"));
  EXPECT_TRUE(saved->ends_with("\r\n"));
  const std::vector<std::string> lines = app_test::Utf8Lines(*saved);
  ASSERT_EQ(lines.size(), 28u);
  EXPECT_EQ(std::vector(lines.begin(), lines.begin() + 2),
            (std::vector<std::string>{"321", "123"}));
  // The values of the run: layer group, its scale, axis angle, the line's x1 and x2,
  // indicated point 2's x.
  EXPECT_EQ(std::vector(lines.begin() + 22, lines.end()),
            (std::vector<std::string>{"0", "100", "0", "0", "1000", "0"}));

  EXPECT_EQ(ShownState(saved), chosen);
}

}  // namespace
