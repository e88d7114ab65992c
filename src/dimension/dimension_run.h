#pragma once
// One run of the dimension builder: from a filled exchange object and the dialog's
// options to the commands in the exchange object's buffer and the written file.
// The form (TForm1::RunGaibuProc) reads the options from its controls, calls this,
// and shows the message that the outcome asks for.

#include <functional>
#include <string>

#include "dimension/dim_options.h"

class TJGdata;

enum class DimensionOutcome {
  Written,      // commands buffered and the exchange file written
  WriteFailed,  // commands buffered, but the exchange file could not be written
  ZeroLength,   // the measured length is 0, or the file holds no line: nothing emitted
  Unbuildable,  // a scale of 0 (or a layer group without one), an overflow or an
                // invalid result: nothing emitted, the command buffer and its
                // output state as they were, nothing written
};

// Status captions ("処理中です", "ファイル生成中です") go through set_status, which the
// form uses to repaint its status label at once.
DimensionOutcome RunDimension(TJGdata& jg, const DimOptions& options,
                              const std::u16string& exchange_path,
                              const std::function<void(const std::u16string&)>& set_status);
