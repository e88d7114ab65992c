#include "app/form1.h"

#include <optional>

#include "common/float_error.h"
#include "common/number_text.h"
#include "common/text_helpers.h"
#include "dimension/dimension_run.h"
#include "exchange/jg_data.h"
#include "platform/platform.h"

namespace {

constexpr char16_t kZeroLengthMessage[] = u"寸法が「0」になりますので作図出来ません";
constexpr char16_t kUnbuildableMessage[] =
    u"寸法の位置や大きさを計算出来ませんので作図出来ません\n"
    u"縮尺と入力値を確認して下さい";
// The caption of the confirmation-type message box.
constexpr char16_t kConfirmationTitle[] = u"確認";

// The number in an edit field; invalid or empty text is 0. A magnitude beyond the
// double range has no value at all.
std::optional<double> NumberOf(const ui::Edit& edit) {
  try {
    return TextToFloatOrZero(edit.Text());
  } catch (const FloatError&) {
    return std::nullopt;
  }
}

// For fields that are not validated: anything that is not a usable number reads as 0.
double NumberOrZero(const ui::Edit& edit) { return NumberOf(edit).value_or(0); }

// A prefix or suffix made only of blanks and control characters counts as absent.
std::u16string AffixText(const ui::Edit& edit) {
  std::u16string text = edit.Text();
  if (StripSpaces(text).empty()) text.clear();
  return text;
}

}  // namespace

TForm1::TForm1(ui::Backend& backend) : TForm1(backend, &platform::ExecutableFolder) {}

TForm1::TForm1(ui::Backend& backend, FolderSource exe_folder_source)
    : backend_(backend),
      exe_folder_source_(std::move(exe_folder_source)),
      form_(backend.CreateForm(MainFormArgs())) {
  CreateControls();
  form_->SetOnShow([this] { FormShow(); });
  form_->SetOnClose([this] { FormClose(); });
  Button1->SetOnClick([this] { Button1Click(); });
  Button2->SetOnClick([this] { Button2Click(); });
}

TForm1::~TForm1() = default;

void TForm1::ShowPlainMessage(const std::u16string& text) {
  backend_.ShowMessageBox(ui::MessageKind::Plain, backend_.ApplicationTitle(), text);
}

void TForm1::Button1Click() {
  const auto selected = [](const auto* list) { return [list] { return list->ItemIndex() >= 0; }; };
  const auto number = [](const ui::Edit* edit, bool (*passes)(double)) {
    return [edit, passes] {
      const std::optional<double> value = NumberOf(*edit);
      return value.has_value() && passes(*value);
    };
  };
  const auto positive = [](double v) { return v > 0; };
  const auto not_negative = [](double v) { return v >= 0; };

  struct OptionCheck {
    ui::Control* control;
    std::function<bool()> passes;
    const char16_t* message;
  };
  // The checks run in this order and stop at the first failure.
  const OptionCheck checks[] = {
      {ComboBox1, selected(ComboBox1), u"始点側の端点・矢印を指定して下さい"},
      {ComboBox2, selected(ComboBox2), u"終点側の端点・矢印を指定して下さい"},
      {Edit1, number(Edit1, positive), u"端点（点マーカ）の倍率を指定して下さい"},
      {Edit7, number(Edit7, [](double v) { return v > 0 && v <= 1000; }),
       u"矢印の長さを入力して下さい"},
      {Edit8, number(Edit8, [](double v) { return v > 0 && v < 180; }),
       u"矢印の角度を入力して下さい"},
      {ComboBox3, selected(ComboBox3), u"寸法値の文字種類を指定して下さい"},
      {ComboBox4, selected(ComboBox4), u"寸法値の精度を指定して下さい"},
      {ComboBox5, selected(ComboBox5), u"寸法値の丸め方法を指定して下さい"},
      {RadioGroup1, selected(RadioGroup1), u"寸法値の小数点以下０表示を無しか有りか指定して下さい"},
      {RadioGroup2, selected(RadioGroup2), u"寸法値の単位をmmかｍか指定して下さい"},
      {Edit5, number(Edit5, not_negative), u"計測点と寸法補助線の距離　を入力して下さい"},
      {Edit6, number(Edit6, not_negative), u"寸法補助線のはみ出し距離　を入力して下さい"},
      {Edit9, number(Edit9, not_negative), u"逆矢印の寸法はみだし距離　を入力して下さい"},
  };
  for (const OptionCheck& check : checks) {
    if (check.passes()) continue;
    ShowPlainMessage(check.message);
    check.control->SetFocus();
    return;
  }
  OKflag = true;
  form_->Close();
}

void TForm1::Button2Click() {
  OKflag = false;
  form_->Close();
}

void TForm1::FormShow() {
  ExeFolder = exe_folder_source_();
  DatFile = ExeFolder + kSettingsFileName;
  LabelM->SetCaption(u"");
  OKflag = false;
  JG = std::make_unique<TJGdata>();
  // A missing or unreadable exchange file leaves the object's defaults: the dialog
  // still opens and lists the default text styles.
  JG->OpenTempFile(ExeFolder + kExchangeFileName);
  JG->S_Init();
  FillTextStyleList();
  OpenDatFile();
  form_->SetPosition(Fmx, Fmy);
}

void TForm1::FillTextStyleList() {
  std::vector<std::u16string> items;
  items.push_back(u"現在の文字種(" + (JG->CurMjs == 0 ? std::u16string(u"Free)")
                                                      : u"No" + IntToText(JG->CurMjs) + u")"));
  for (int32_t i = 1; i <= 10; ++i) {
    const TJwwMojisyu& style = JG->Mojisyu[static_cast<size_t>(i)];
    items.push_back(u"No" + IntToText(i) + u":" + u" W" + FloatToText(style.W) + u" H" +
                    FloatToText(style.H) + u" D" + FloatToText(style.D));
  }
  // No selection here: the settings file chooses the saved style.
  ComboBox3->SetItems(items);
}

void TForm1::FormClose() {
  if (OKflag && JG) {
    RunGaibuProc();
    Fmx = form_->Left();
    Fmy = form_->Top();
    SaveDatFile();
  }
  JG.reset();
}

DimOptions TForm1::ReadDimOptions() const {
  DimOptions options;
  options.StartKind = ComboBox1->ItemIndex();
  options.EndKind = ComboBox2->ItemIndex();
  options.MarkerScale = NumberOrZero(*Edit1);
  options.ArrowLength = NumberOrZero(*Edit7);
  options.ArrowAngle = NumberOrZero(*Edit8);
  options.StyleIndex = ComboBox3->ItemIndex();
  options.Prefix = AffixText(*Edit2);
  options.Suffix = AffixText(*Edit3);
  options.PrecisionIndex = ComboBox4->ItemIndex();
  options.RoundingMode = ComboBox5->ItemIndex();
  options.ZeroDisplay = RadioGroup1->ItemIndex();
  options.UnitIndex = RadioGroup2->ItemIndex();
  options.GroupThousands = CheckBox1->Checked();
  options.AppendUnit = CheckBox2->Checked();
  options.FullWidth = CheckBox3->Checked();
  options.AsDimension = CheckBox4->Checked();
  options.TextGap = NumberOrZero(*Edit4);
  options.PointGap = NumberOrZero(*Edit5);
  options.Overshoot = NumberOrZero(*Edit6);
  options.ReverseOvershoot = NumberOrZero(*Edit9);
  return options;
}

void TForm1::RunGaibuProc() {
  const auto show_status = [this](const std::u16string& caption) {
    LabelM->SetCaption(caption);
    LabelM->Repaint();  // the run blocks the message loop
  };
  DimensionOutcome outcome = DimensionOutcome::Unbuildable;
  try {
    outcome = RunDimension(*JG, ReadDimOptions(), ExeFolder + kExchangeFileName, show_status);
  } catch (const FloatError&) {
    outcome = DimensionOutcome::Unbuildable;
  }
  switch (outcome) {
    case DimensionOutcome::Written:
    case DimensionOutcome::WriteFailed:  // the writer has dealt with it; no message
      break;
    case DimensionOutcome::ZeroLength:
      backend_.ShowMessageBox(ui::MessageKind::Confirmation, kConfirmationTitle,
                              kZeroLengthMessage);
      break;
    case DimensionOutcome::Unbuildable:
      ShowPlainMessage(kUnbuildableMessage);
      break;
  }
}

int RunProgram(ui::Backend& backend) {
  backend.SetApplicationTitle(kApplicationTitle);
  TForm1 form(backend);
  return backend.Run(form.Window());
}
