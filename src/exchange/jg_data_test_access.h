#pragma once
// Access to the private working state of TJGdata for tests: each function returns a
// reference to the field of the same name, so a test can read it or prepare it.

#include "exchange/jg_data.h"

struct TJGdataTestAccess {
  static bool& w_FlgLGrp(TJGdata& d) { return d.w_FlgLGrp; }
  static bool& w_FlgLay(TJGdata& d) { return d.w_FlgLay; }
  static bool& w_FlgCol(TJGdata& d) { return d.w_FlgCol; }
  static bool& w_FlgLtp(TJGdata& d) { return d.w_FlgLtp; }
  static bool& w_FlgWid(TJGdata& d) { return d.w_FlgWid; }
  static bool& w_FlgMjs(TJGdata& d) { return d.w_FlgMjs; }
  static bool& w_FlgMbs(TJGdata& d) { return d.w_FlgMbs; }
  static bool& w_FlgFont(TJGdata& d) { return d.w_FlgFont; }
  static bool& w_FlgPCol(TJGdata& d) { return d.w_FlgPCol; }
  static bool& w_FlgSCol(TJGdata& d) { return d.w_FlgSCol; }
  static int32_t& w_IPNo(TJGdata& d) { return d.w_IPNo; }
  static int32_t& w_LGrp(TJGdata& d) { return d.w_LGrp; }
  static int32_t& w_Lay(TJGdata& d) { return d.w_Lay; }
  static int32_t& w_Col(TJGdata& d) { return d.w_Col; }
  static int32_t& w_Ltp(TJGdata& d) { return d.w_Ltp; }
  static int32_t& w_Wid(TJGdata& d) { return d.w_Wid; }
  static int32_t& w_Mjs(TJGdata& d) { return d.w_Mjs; }
  static double& w_MjsW(TJGdata& d) { return d.w_MjsW; }
  static double& w_MjsH(TJGdata& d) { return d.w_MjsH; }
  static double& w_MjsD(TJGdata& d) { return d.w_MjsD; }
  static int32_t& w_MjsC(TJGdata& d) { return d.w_MjsC; }
  static int32_t& w_Mbs(TJGdata& d) { return d.w_Mbs; }
  static std::u16string& w_Font(TJGdata& d) { return d.w_Font; }
  static int32_t& w_Attr(TJGdata& d) { return d.w_Attr; }
  static int32_t& w_CrvNo(TJGdata& d) { return d.w_CrvNo; }
  static bool& w_CrvFl(TJGdata& d) { return d.w_CrvFl; }
  static bool& w_DimFl(TJGdata& d) { return d.w_DimFl; }
  static int32_t& w_PtCol(TJGdata& d) { return d.w_PtCol; }
  static int32_t& w_SlCol(TJGdata& d) { return d.w_SlCol; }

  // Parses one line as the reader does for each line of the host's file.
  static void ReadTempLine(TJGdata& d, std::u16string_view line) { d.ReadTempLine(line); }
};
