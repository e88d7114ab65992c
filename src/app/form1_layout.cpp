// The window's layout: every control with its geometry, items, defaults and limits,
// the static labels, the help text and the tab order.
#include <vector>

#include "app/form1.h"

namespace {

using ui::Rect;

constexpr ui::Color kFormBackground{192, 220, 192};
constexpr ui::Color kHelpBackground{187, 235, 244};
constexpr int32_t kClientWidth = 493;
constexpr int32_t kClientHeight = 406;
constexpr int32_t kButtonStripHeight = 41;
constexpr int32_t kStatusHeight = 16;
constexpr int32_t kProgramIconId = 1;

// The end kinds of both ends, in the order the builder numbers them.
std::vector<std::u16string> EndKindItems() {
  return {u"線矢印", u"△", u"□", u"Ｏ", u"○", u"■", u"▲", u"●", u"～", u"＞", u"／", u"△"};
}

std::vector<std::u16string> HelpLines() {
  return {
      u"◇線長寸法線の設定は",
      u"　平行寸法線の設定と",
      u"　共有利用しています",
      u"　",
      u"◇指定した線分のレイヤ",
      u"　グループの縮尺を考慮",
      u"　しているのではなく、",
      u"　現在の(書込み)レイヤ",
      u"　グループの縮尺にて",
      u"　計測していますので",
      u"　注意して下さい",
      u"　",
      u"◇寸法値の水平位置を",
      u"　指定出来る線長寸法線",
      u"　を作図します",
      u"◇寸法値の位置指定は",
      u"　寸法値が中央の場合は",
      u"　　　中下点基準",
      u"　寸法値が左出しの場合は",
      u"　　　右下点基準　",
      u"　寸法値が右出しの場合は",
      u"　　　左下点基準",
      u"　となります",
      u"◇寸法値が寸法補助線間",
      u"　及び、寸法補助線と",
      u"　重なる場合には",
      u"　逆矢印にはなりません",
      u"　",
      u"◆ブロック図形内のもの",
      u"　は処理出来ませんので",
      u"　御注意下さい。",
      u"　ブロック編集内で行う",
      u"　場合には、本ソフトを",
      u"　Jw_cadのインストール・",
      u"　フォルダに配置して",
      u"　実行を行う必要がある",
      u"　場合があります。",
  };
}

}  // namespace

void TForm1::CreateControls() {
  ui::Form& f = *form_;
  Panel1 =
      &f.CreatePanel({.control = {u"Panel1", nullptr,
                                  Rect{0, 0, kClientWidth, kClientHeight - kButtonStripHeight}},
                      .background = kFormBackground});
  Panel2 = &f.CreatePanel(
      {.control = {u"Panel2", nullptr,
                   Rect{0, kClientHeight - kButtonStripHeight, kClientWidth, kButtonStripHeight}},
       .background = kFormBackground});
  ui::Panel* p = Panel1;

  ComboBox1 = &f.CreateComboBox({.control = {u"ComboBox1", p, Rect{48, 4, 81, 24}},
                                 .items = EndKindItems(),
                                 .item_index = 0,
                                 .ime_disabled = true});
  ComboBox2 = &f.CreateComboBox({.control = {u"ComboBox2", p, Rect{48, 28, 81, 24}},
                                 .items = EndKindItems(),
                                 .item_index = 0,
                                 .ime_disabled = true});
  ComboBox3 = &f.CreateComboBox({.control = {u"ComboBox3", p, Rect{136, 28, 169, 24}},
                                 .items = {},
                                 .item_index = -1,
                                 .ime_disabled = true});
  Edit1 = &f.CreateEdit({.control = {u"Edit1", p, Rect{72, 112, 57, 24}},
                         .text = u"1",
                         .max_length = 16,
                         .ime_disabled = true});
  Edit2 = &f.CreateEdit({.control = {u"Edit2", p, Rect{200, 56, 105, 24}}, .max_length = 32});
  Edit3 = &f.CreateEdit({.control = {u"Edit3", p, Rect{200, 80, 105, 24}}, .max_length = 32});
  ComboBox4 = &f.CreateComboBox({.control = {u"ComboBox4", p, Rect{200, 136, 105, 24}},
                                 .items = {u"1", u"0.1", u"0.01", u"0.001", u"0.0001", u"0.00001",
                                           u"0.000001", u"0.0000001", u"0.00000001"},
                                 .item_index = 3,
                                 .ime_disabled = true});
  ComboBox5 = &f.CreateComboBox({.control = {u"ComboBox5", p, Rect{200, 160, 105, 24}},
                                 .items = {u"切り捨て", u"切り上げ", u"四捨五入"},
                                 .item_index = 2,
                                 .ime_disabled = true});
  RadioGroup1 = &f.CreateRadioGroup({.control = {u"RadioGroup1", p, Rect{8, 184, 145, 41}},
                                     .caption = u"小数点以下の０表示",
                                     .items = {u"無", u"有"},
                                     .columns = 2,
                                     .item_index = 0});
  RadioGroup2 = &f.CreateRadioGroup({.control = {u"RadioGroup2", p, Rect{160, 184, 145, 41}},
                                     .caption = u"寸法値の単位",
                                     .items = {u"mm", u"ｍ"},
                                     .columns = 2,
                                     .item_index = 0});
  CheckBox1 = &f.CreateCheckBox(
      {.control = {u"CheckBox1", p, Rect{8, 232, 145, 17}}, .caption = u"３桁毎カンマ付加"});
  CheckBox2 = &f.CreateCheckBox(
      {.control = {u"CheckBox2", p, Rect{152, 232, 105, 17}}, .caption = u"単位の付加"});
  CheckBox3 = &f.CreateCheckBox(
      {.control = {u"CheckBox3", p, Rect{256, 232, 129, 17}}, .caption = u"寸法値を全角化"});
  CheckBox4 = &f.CreateCheckBox(
      {.control = {u"CheckBox4", p, Rect{384, 232, 105, 17}}, .caption = u"寸法図形化"});
  Edit7 = &f.CreateEdit({.control = {u"Edit7", p, Rect{48, 64, 33, 24}},
                         .text = u"3",
                         .max_length = 8,
                         .ime_disabled = true});
  Edit8 = &f.CreateEdit({.control = {u"Edit8", p, Rect{48, 88, 33, 24}},
                         .text = u"15",
                         .max_length = 8,
                         .ime_disabled = true});
  Edit4 = &f.CreateEdit({.control = {u"Edit4", p, Rect{200, 252, 57, 24}},
                         .text = u"0.5",
                         .max_length = 16,
                         .ime_disabled = true});
  Edit5 = &f.CreateEdit({.control = {u"Edit5", p, Rect{200, 276, 57, 24}},
                         .text = u"2",
                         .max_length = 16,
                         .ime_disabled = true});
  Edit6 = &f.CreateEdit({.control = {u"Edit6", p, Rect{200, 300, 57, 24}},
                         .text = u"2",
                         .max_length = 16,
                         .ime_disabled = true});
  Edit9 = &f.CreateEdit({.control = {u"Edit9", p, Rect{200, 324, 57, 24}},
                         .text = u"2",
                         .max_length = 16,
                         .ime_disabled = true});
  Memo1 = &f.CreateMemo({.control = {u"Memo1", p, Rect{312, 0, 177, 225}},
                         .tab_stop = false,
                         .lines = HelpLines(),
                         .read_only = true,
                         .vertical_scroll_bar = true,
                         .word_wrap = false,
                         .want_return = false,
                         .background = kHelpBackground});
  LabelM = &f.CreateLabel({.control = {u"LabelM", p,
                                       Rect{0, kClientHeight - kButtonStripHeight - kStatusHeight,
                                            kClientWidth, kStatusHeight}},
                           .caption = u"LabelM",
                           .align = ui::TextAlign::Center});
  Button1 = &f.CreateButton({.control = {u"Button1", Panel2, Rect{4, 4, 85, 35}},
                             .caption = u"ＯＫ (&Y)",
                             .is_default = true});
  Button2 = &f.CreateButton({.control = {u"Button2", Panel2, Rect{100, 4, 130, 35}},
                             .caption = u"キャンセル (&N)",
                             .is_cancel = true});
  CreateStaticLabels();

  f.SetTabOrder({ComboBox1, ComboBox2,   ComboBox3,   Edit1,     Edit2,     Edit3,
                 Edit4,     ComboBox4,   Edit7,       Edit8,     CheckBox1, CheckBox2,
                 ComboBox5, RadioGroup1, RadioGroup2, CheckBox3, CheckBox4, Edit5,
                 Edit6,     Edit9,       Button1,     Button2});
}

void TForm1::CreateStaticLabels() {
  struct StaticLabel {
    const char16_t* name;
    int32_t left;
    int32_t top;
    const char16_t* caption;
  };
  static constexpr StaticLabel kLabels[] = {
      {u"Label6", 8, 8, u"始点"},
      {u"Label7", 8, 32, u"終点"},
      {u"Label17", 8, 69, u"長さ"},
      {u"Label18", 84, 69, u"図寸mm"},
      {u"Label16", 8, 92, u"角度"},
      {u"Label19", 84, 90, u"°"},
      {u"Label1", 8, 116, u"端点倍率"},
      {u"Label20", 135, 116, u"（点マーカ　線矢印を除く）"},
      {u"Label2", 136, 8, u"寸法値の文字種"},
      {u"Label11", 136, 60, u"接頭文字"},
      {u"Label12", 136, 84, u"接尾文字"},
      {u"Label13", 8, 140, u"寸法値の精度"},
      {u"Label21", 8, 164, u"寸法値の丸め"},
      {u"Label3", 8, 256, u"寸法値と水平線との距離"},
      {u"Label5", 8, 280, u"計測点と寸法補助線の距離"},
      {u"Label9", 8, 304, u"寸法補助線のはみ出し距離"},
      {u"Label14", 8, 328, u"逆矢印の寸法はみだし距離"},
      {u"Label4", 264, 256, u"図寸mm"},
      {u"Label8", 264, 280, u"図寸mm"},
      {u"Label10", 264, 304, u"図寸mm"},
      {u"Label22", 264, 328, u"図寸mm"},
  };
  for (const StaticLabel& label : kLabels) {
    form_->CreateLabel({.control = {label.name, Panel1, Rect{label.left, label.top, 0, 0}},
                        .caption = label.caption});
  }
  // The heading of the line-arrow settings uses a smaller fixed-pitch font.
  form_->CreateLabel({.control = {u"Label15", Panel1, Rect{8, 52, 0, 0}},
                      .caption = u"（線矢印）",
                      .font = ui::FontSpec{u"ＭＳ ゴシック", 11, ui::FontCharset::ShiftJis}});
}

ui::FormArgs MainFormArgs() {
  return {.caption = kApplicationTitle,
          .client_width = kClientWidth,
          .client_height = kClientHeight,
          .left = 50,
          .top = 50,
          .background = kFormBackground,
          .font = ui::FontSpec{u"Tahoma", 13, ui::FontCharset::Default},
          .icon_resource_id = kProgramIconId};
}
