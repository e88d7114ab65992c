// Settings files that the tool never wrote: the dialog opens with what can be used,
// every list keeps a valid selection, and after OK the file is rewritten in its fixed
// layout and gives back exactly the options the run used.
#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "robustness_support.h"

namespace {

using robustness::Dialog;
using robustness::GoodHostFile;
using robustness::kExchange;
using robustness::kSettings;
using robustness::TempFolder;
using robustness::WrittenLines;

struct BadSettings {
  const char* name;
  std::string (*bytes)();
  void (*check)(const TForm1&);  // what the dialog shows
};

std::string Repeat(std::string_view piece, size_t times) {
  std::string out;
  out.reserve(piece.size() * times);
  for (size_t i = 0; i < times; ++i) out += piece;
  return out;
}

std::string RandomBytes(uint32_t seed, size_t size) {
  std::mt19937 random(seed);
  std::string out(size, '\0');
  for (char& c : out) c = static_cast<char>(random() & 0xFF);
  return out;
}

const BadSettings kBadSettings[] = {
    {"BinaryGarbage", [] { return RandomBytes(803, 4096); }, [](const TForm1&) {}},
    {"BinaryGarbageBehindTheUtf8Mark", [] { return "\xEF\xBB\xBF" + RandomBytes(417, 4096); },
     [](const TForm1&) {}},
    {"MillionLines", [] { return Repeat("1\r\n", 1000000); },
     [](const TForm1& f) {
       EXPECT_EQ(f.Fmx, 1);
       EXPECT_EQ(f.Fmy, 1);
       EXPECT_EQ(f.ComboBox1->ItemIndex(), 1);
       EXPECT_EQ(f.Edit9->Text(), u"1");
       EXPECT_TRUE(f.CheckBox4->Checked());
     }},
    {"NulEndsTheText", [] { return std::string("100\r\n200\0\r\n5\r\n", 14); },
     [](const TForm1& f) {
       EXPECT_EQ(f.Fmx, 100);
       EXPECT_EQ(f.Fmy, 200);
       EXPECT_EQ(f.ComboBox1->ItemIndex(), 0);  // the line after the NUL is not read
     }},
    {"Utf16WithAnOddByteCount",
     [] {
       return std::string(
           "\xFF\xFE"
           "7\0"
           "7\0\r\0\n\0"
           "8\0\r\0\n\0"
           "Z",
           17);
     },
     [](const TForm1& f) {
       EXPECT_EQ(f.Fmx, 77);
       EXPECT_EQ(f.Fmy, 8);
     }},
    {"NumbersOutOfEveryRange",
     [] {
       return std::string(
           "2147483648\r\n-2147483649\r\n99999999999\r\n-5\r\n$7FFFFFFF\r\n1e400\r\nNaN\r\n"
           "1e400\r\n\r\n\r\n-Infinity\r\n1e400\r\n-1e400\r\n1e400\r\n1e400\r\n1e400\r\n"
           "2147483647\r\n-2147483648\r\n99\r\n-1\r\n0x10\r\n$0\r\n");
     },
     [](const TForm1& f) {
       EXPECT_EQ(f.Fmx, 0);
       EXPECT_EQ(f.Fmy, 0);
       EXPECT_EQ(f.ComboBox1->ItemIndex(), 0);    // invalid reads as 0
       EXPECT_EQ(f.ComboBox2->ItemIndex(), 0);    // negative becomes 0
       EXPECT_EQ(f.ComboBox3->ItemIndex(), -1);   // beyond the list: no selection
       EXPECT_EQ(f.RadioGroup1->ItemIndex(), 1);  // beyond the group: the last button
       EXPECT_EQ(f.RadioGroup2->ItemIndex(), 0);
       EXPECT_EQ(f.Edit1->Text(), u"1e400");  // texts are taken as they stand
       EXPECT_TRUE(f.CheckBox1->Checked());
       EXPECT_TRUE(f.CheckBox2->Checked());
       EXPECT_TRUE(f.CheckBox3->Checked());
       EXPECT_FALSE(f.CheckBox4->Checked());
     }},
};

// Valid options wherever the file left an invalid one, as the user would set them.
void MakeOptionsValid(TForm1& f) {
  for (ui::ComboBox* list : {f.ComboBox1, f.ComboBox2, f.ComboBox3, f.ComboBox4, f.ComboBox5}) {
    if (list->ItemIndex() < 0) list->SetItemIndex(1);
  }
  for (ui::RadioGroup* group : {f.RadioGroup1, f.RadioGroup2}) {
    if (group->ItemIndex() < 0) group->SetItemIndex(0);
  }
  f.Edit1->SetText(u"1");
  f.Edit7->SetText(u"3");
  f.Edit8->SetText(u"15");
  f.Edit5->SetText(u"2");
  f.Edit6->SetText(u"2");
  f.Edit9->SetText(u"2");
}

struct Options {
  std::vector<int32_t> numbers;
  std::vector<std::u16string> texts;
  bool operator==(const Options&) const = default;
};

Options OptionsOf(const TForm1& f) {
  Options o;
  o.numbers = {f.ComboBox1->ItemIndex(),   f.ComboBox2->ItemIndex(), f.ComboBox3->ItemIndex(),
               f.ComboBox4->ItemIndex(),   f.ComboBox5->ItemIndex(), f.RadioGroup1->ItemIndex(),
               f.RadioGroup2->ItemIndex(), f.CheckBox1->Checked(),   f.CheckBox2->Checked(),
               f.CheckBox3->Checked(),     f.CheckBox4->Checked()};
  for (const ui::Edit* e :
       {f.Edit1, f.Edit2, f.Edit3, f.Edit4, f.Edit5, f.Edit6, f.Edit7, f.Edit8, f.Edit9}) {
    o.texts.push_back(e->Text());
  }
  return o;
}

class BadSettingsFile : public testing::TestWithParam<BadSettings> {};

TEST_P(BadSettingsFile, OpensWithWhatItCanUseAndIsRewrittenWhole) {
  TempFolder folder;
  folder.Write(kExchange, GoodHostFile());
  folder.Write(kSettings, GetParam().bytes());

  Options used;
  {
    Dialog d(folder.Folder());
    TForm1& f = *d.form;
    GetParam().check(f);
    for (const ui::ComboBox* list :
         {f.ComboBox1, f.ComboBox2, f.ComboBox3, f.ComboBox4, f.ComboBox5}) {
      EXPECT_GE(list->ItemIndex(), -1);
      EXPECT_LT(list->ItemIndex(), static_cast<int32_t>(list->Items().size()));
    }
    MakeOptionsValid(f);
    used = OptionsOf(f);
    d.window->PressEnter();
    ASSERT_TRUE(d.window->Closed()) << "OK refused valid options";
    EXPECT_TRUE(d.backend.Messages().empty());
  }
  EXPECT_EQ(WrittenLines(folder.Read(kSettings).value_or("")).size(), 28u);
  Dialog reloaded(folder.Folder());
  EXPECT_TRUE(OptionsOf(*reloaded.form) == used) << "the saved options did not come back";
  reloaded.window->PressEscape();
}

INSTANTIATE_TEST_SUITE_P(Table, BadSettingsFile, testing::ValuesIn(kBadSettings),
                         [](const testing::TestParamInfo<BadSettings>& param) {
                           return std::string(param.param.name);
                         });

// A folder where the settings file should be: it is not a file the dialog can read,
// and saving cannot replace it; the run goes on without a word.
TEST(BadSettingsFile, AFolderInItsPlaceIsNeitherReadNorReplaced) {
  TempFolder folder;
  folder.Write(kExchange, GoodHostFile());
  std::filesystem::create_directory(folder.Path(kSettings));
  Dialog d(folder.Folder());
  EXPECT_EQ(d.form->Fmx, 50);
  EXPECT_EQ(d.form->ComboBox3->ItemIndex(), -1);
  d.form->ComboBox3->SetItemIndex(1);
  d.window->PressEnter();
  EXPECT_TRUE(d.window->Closed());
  EXPECT_TRUE(d.backend.Messages().empty());
  EXPECT_TRUE(std::filesystem::is_directory(folder.Path(kSettings)));
  EXPECT_NE(folder.Read(kExchange), GoodHostFile());  // the drawing was written all the same
  EXPECT_EQ(folder.Entries(), (std::vector<std::string>{kExchange, kSettings}));
}

}  // namespace
