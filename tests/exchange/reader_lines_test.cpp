// Parsing of single lines of the host's exchange file: tokens, the dispatch of each
// keyword, current attributes, polylines, dimension blocks, points and solids.

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <functional>
#include <string>

#include "exchange_test_support.h"
#include "r803/exchange/jg_data.h"
#include "read_every_encoding.h"

using namespace r803;

namespace {

// Every case is read in every encoding the host writes, through the file read, and
// must leave the same state in each.
void ReadLines(TJGdata& d, std::initializer_list<std::u16string_view> lines) {
  exchange_test::ReadLinesInEveryEncoding(d, lines);
}

// A layer-group name line echoes its fields joined by single spaces, which makes the
// tokens of a line visible.
std::u16string TokensOf(std::u16string_view rest_of_line) {
  TJGdata d;
  ReadLines(d, {u"lgn" + std::u16string(rest_of_line)});
  return d.LGrpName[0];
}

TEST(ExchangeReaderTokens, SeparatorsQuotesEqualsSignsAndControlCharacters) {
  struct Case {
    const char* what;
    std::u16string_view line;
    std::u16string_view tokens;
  };
  const Case cases[] = {
      {"spaces and tabs separate, repeated ones make no empty field", u"A  b\t\tc", u"A b c"},
      {"trailing separators add one empty field", u"A b  ", u"A b "},
      {"control characters are dropped", u"A\x01\x1F b", u"A b"},
      {"a quote starts a verbatim tail and is not kept", u"A \"x  y\" \"z", u"A x  y\" \"z"},
      {"an equals sign is kept and starts a verbatim tail", u"A k=v  w \"q", u"A k=v  w \"q"},
      {"a tab inside the tail is dropped", u"A \"x\ty", u"A xy"},
      {"other controls inside the tail are dropped, DEL is kept", u"A \"x\x01\x7Fy", u"A x\x7Fy"},
      {"a quote straight after a field's characters joins the tail to it", u"A b\"c  d",
       u"A bc  d"},
      {"an empty tail is an empty last field", u"A \"", u"A "},
      {"runs of separators before the quote", u"A \t \"x", u"A x"},
      {"a tail after fields that fill whole blocks", u"A 1234567890123456789 \"t  past a block",
       u"A 1234567890123456789 t  past a block"},
      {"ideographic space and full-width quote are ordinary", u"Ａ　Ｂ ＂c  d", u"Ａ　Ｂ ＂c d"},
      {"a surrogate pair passes as it is", u"\U0001F600 x", u"\U0001F600 x"},
  };
  for (const Case& c : cases) EXPECT_EQ(TokensOf(c.line), c.tokens) << c.what;
}

TEST(ExchangeReaderTokens, FieldsBeyondTheFourHundredthAreDropped) {
  std::u16string line = u"lgn";
  std::u16string expected;
  for (int k = 1; k <= 450; ++k) {
    const std::u16string field = u"f" + std::u16string(1, static_cast<char16_t>(u'0' + k % 10));
    line += u' ' + field;
    if (k < 400) expected += u' ' + field;
  }
  TJGdata d;
  ReadLines(d, {line});
  EXPECT_EQ(d.LGrpName[0], expected);
}

TEST(ExchangeReaderTokens, ATailIsKeptAsTheFourHundredthFieldAndDroppedBeyondIt) {
  for (const int fields : {398, 399}) {
    std::u16string line = u"lgn";
    std::u16string expected;
    for (int k = 1; k <= fields; ++k) {
      line += u" f";
      expected += u" f";
    }
    line += u" \"t  x";
    if (fields == 398) expected += u" t  x";  // the first field and 398 more, then the tail
    TJGdata d;
    ReadLines(d, {line});
    EXPECT_EQ(d.LGrpName[0], expected) << fields;
  }
}

TEST(ExchangeReaderTokens, FieldCountDecidesTheEntityKind) {
  struct Case {
    std::u16string_view line;
    int32_t circles, lines;
  };
  const Case cases[] = {
      {u"ci 1 2 3", 1, 0},
      {u"  ci 1 2 3", 1, 0},
      {u"ci 1 2 3 ", 0, 0},  // the trailing space makes a fifth, empty field
      {u"ci\t1\t2\t3", 1, 0},
      {u"1 2 3 4", 0, 1},
      {u"1 2 3 4 ", 0, 0},
      {u"   ", 0, 0},
      {u"", 0, 0},
  };
  for (const Case& c : cases) {
    TJGdata d;
    ReadLines(d, {c.line});
    EXPECT_EQ(d.EntCircN, c.circles) << exchange_test::Utf8(c.line);
    EXPECT_EQ(d.EntLineN, c.lines) << exchange_test::Utf8(c.line);
    EXPECT_EQ(d.EntN, c.circles + c.lines);
  }
}

// Lines of four numbers, the bulk of every file, are read straight from the bytes in the
// single-byte encodings and from the decoded text in UTF-16: every form of the line must
// make the same segment, or none. The values are exact in binary.
TEST(ExchangeReaderTokens, LinesOfFourNumbersReadAlikeFromBytesAndFromText) {
  struct Case {
    std::u16string_view line;
    bool segment;
    double x1, y1, x2, y2;
  };
  const Case cases[] = {
      {u"1 2 3 4", true, 1, 2, 3, 4},
      {u"-1.5 +2.25 .5 7.", true, -1.5, 2.25, 0.5, 7},
      {u"12345678.5 -0.125 99999999 -0", true, 12345678.5, -0.125, 99999999, -0.0},
      {u"1\t2  3\t\t4", true, 1, 2, 3, 4},
      {u"  1 2 3 4", true, 1, 2, 3, 4},
      {u"1e1 2 3 2.5E-1", true, 10, 2, 3, 0.25},
      {u"1 2 3 4\x01", true, 1, 2, 3, 4},  // a control character is dropped
      {u"1\x01"
       u"5 2 3 4",
       true, 15, 2, 3, 4},               // and joins what it parted
      {u"1 2 3 \"4", true, 1, 2, 3, 4},  // the quoted tail is the fourth field
      {u"1 2 3 x", true, 1, 2, 3, 0},    // not a number: 0
      {u"1.2.3 - + .", true, 0, 0, 0, 0},
      {u"00000000000000000001.5 2 3 4", true, 1.5, 2, 3, 4},
      {u"1 2 3 4 ", false, 0, 0, 0, 0},  // a fifth, empty field
      {u"1 2 3", false, 0, 0, 0, 0},
      {u"1 2 3 4 5", false, 0, 0, 0, 0},
      {u"1 2 3 4=", true, 1, 2, 3, 0},  // the equals sign starts the tail: "4=", no number
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(exchange_test::Utf8(c.line));
    TJGdata d;
    ReadLines(d, {c.line});
    ASSERT_EQ(d.EntLineN, c.segment ? 1 : 0);
    if (!c.segment) continue;
    const TJwwEntLine& l = d.EntLine[0];
    EXPECT_EQ(std::bit_cast<uint64_t>(l.x1), std::bit_cast<uint64_t>(c.x1));
    EXPECT_EQ(std::bit_cast<uint64_t>(l.y1), std::bit_cast<uint64_t>(c.y1));
    EXPECT_EQ(std::bit_cast<uint64_t>(l.x2), std::bit_cast<uint64_t>(c.x2));
    EXPECT_EQ(std::bit_cast<uint64_t>(l.y2), std::bit_cast<uint64_t>(c.y2));
  }
}

struct DispatchCase {
  const char* what;
  std::initializer_list<std::u16string_view> lines;
  std::function<void(TJGdata&)> check;
};

void RunDispatchCases(std::initializer_list<DispatchCase> cases) {
  for (const DispatchCase& c : cases) {
    SCOPED_TRACE(c.what);
    TJGdata d;
    ReadLines(d, c.lines);
    c.check(d);
  }
}

TEST(ExchangeReaderDispatch, HostSettingLines) {
  RunDispatchCases({
      {"file name keeps its spaces",
       {u"file=C:\\jww\\my plan.jww"},
       [](TJGdata& d) { EXPECT_EQ(d.ZumenFile, u"C:\\jww\\my plan.jww"); }},
      {"hk", {u"hk 12.5"}, [](TJGdata& d) { EXPECT_EQ(d.Jikukaku, 12.5); }},
      {"hk alone is ignored", {u"hk"}, [](TJGdata& d) { EXPECT_EQ(d.Jikukaku, 0); }},
      {"hs with sixteen scales",
       {u"hs 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16"},
       [](TJGdata& d) {
         EXPECT_EQ(d.LGrpScale[0], 1);
         EXPECT_EQ(d.LGrpScale[15], 16);
       }},
      {"hs with fifteen scales is ignored",
       {u"hs 5 5 5 5 5 5 5 5 5 5 5 5 5 5 5"},
       [](TJGdata& d) { EXPECT_EQ(d.LGrpScale[0], 1); }},
      {"hzs",
       {u"hzs 420 297"},
       [](TJGdata& d) {
         EXPECT_EQ(d.ZumenXsize, 420);
         EXPECT_EQ(d.ZumenYsize, 297);
       }},
      {"text style lines",
       {u"hcw 1 2 3 4 5 6 7 8 9 10", u"hch 11 12 13 14 15 16 17 18 19 20",
        u"hcd 0 0 0 0 0 0 0 0 0 0.5", u"hcc 1 2 3 4 5 6 7 8 9 9"},
       [](TJGdata& d) {
         EXPECT_EQ(d.Mojisyu[1].W, 1);
         EXPECT_EQ(d.Mojisyu[10].W, 10);
         EXPECT_EQ(d.Mojisyu[3].H, 13);
         EXPECT_EQ(d.Mojisyu[10].D, 0.5);
         EXPECT_EQ(d.Mojisyu[4].Col, 4);
       }},
      {"hcw with nine values is ignored",
       {u"hcw 1 2 3 4 5 6 7 8 9"},
       [](TJGdata& d) { EXPECT_EQ(d.Mojisyu[1].W, 3); }},
      {"bz", {u"bz"}, [](TJGdata& d) { EXPECT_TRUE(d.Zusun); }},
      {"hn",
       {u"hn -10 -20 420 297"},
       [](TJGdata& d) {
         EXPECT_EQ(d.AreaX1, -10);
         EXPECT_EQ(d.AreaY1, -20);
         EXPECT_EQ(d.AreaX2, 420);
         EXPECT_EQ(d.AreaY2, 297);
       }},
      {"hrgb with eight values",
       {u"hrgb 1 2 3 4 5 6 7 8"},
       [](TJGdata& d) {
         EXPECT_EQ(d.RGB[1], 1);
         EXPECT_EQ(d.RGB[8], 8);
         EXPECT_EQ(d.RGB[9], 0);
       }},
      {"hrgb with seven values is ignored",
       {u"hrgb 1 2 3 4 5 6 7"},
       [](TJGdata& d) { EXPECT_EQ(d.RGB[1], 0); }},
      {"layer group and layer names follow the working group and layer",
       {u"lg3", u"ly4", u"lgnGround floor", u"lynWalls  west side"},
       [](TJGdata& d) {
         EXPECT_EQ(d.LGrpName[3], u"Ground floor");
         EXPECT_EQ(d.LayName[3 * 16 + 4], u"Walls west side");
       }},
  });
}

TEST(ExchangeReaderDispatch, AttributeLines) {
  RunDispatchCases({
      {"lg reads one hex digit and a state",
       {u"lgA 2", u"0 0 1 1"},
       [](TJGdata& d) {
         EXPECT_EQ(d.EntLine[0].att.LGrp, 10);
         EXPECT_EQ(d.LGrpStat[10], 2);
       }},
      {"lg: only the third character counts",
       {u"lg12", u"0 0 1 1"},
       [](TJGdata& d) { EXPECT_EQ(d.EntLine[0].att.LGrp, 1); }},
      {"ly: a non-hex character gives 0, the state goes by group and layer",
       {u"lgf", u"lyG", u"lyc 3", u"0 0 1 1"},
       [](TJGdata& d) {
         EXPECT_EQ(d.CurLay, 0);
         EXPECT_EQ(d.EntLine[0].att.Lay, 12);
         EXPECT_EQ(d.LayStat[15 * 16 + 12], 3);
       }},
      {"lc10 carries the solid colour",
       {u"lc10 255", u"sl 0 0 1 1"},
       [](TJGdata& d) {
         EXPECT_EQ(d.EntSld2[0].att.Col, 10);
         EXPECT_EQ(d.EntSld2[0].Color, 255);
       }},
      {"lc with another colour leaves the solid colour",
       {u"lc3 255", u"sl 0 0 1 1"},
       [](TJGdata& d) { EXPECT_EQ(d.EntSld2[0].Color, 0); }},
      {"lt and lw; lw marks that widths were reported",
       {u"lt5", u"lw35"},
       [](TJGdata& d) {
         EXPECT_EQ(d.CurLtp, 5);
         EXPECT_EQ(d.CurWid, 35);
         EXPECT_TRUE(d.WidF);
       }},
      {"font after a quote keeps its space",
       {u"cn\"$ＭＳ ゴシック", u"ch 0 0 1 0 \"a"},
       [](TJGdata& d) {
         EXPECT_EQ(d.CurFont, u"ＭＳ ゴシック");
         EXPECT_EQ(d.EntText[0].fo, u"ＭＳ ゴシック");
       }},
      {"font without the quote keeps its first word",
       {u"cn$ＭＳ ゴシック"},
       [](TJGdata& d) { EXPECT_EQ(d.CurFont, u"ＭＳ"); }},
      {"an empty font does not become the current one",
       {u"cn$", u"cn$Arial", u"cn$Century", u"ch 0 0 1 0 \"a"},
       [](TJGdata& d) {
         EXPECT_EQ(d.CurFont, u"Arial");
         EXPECT_EQ(d.EntText[0].fo, u"Century");
       }},
      {"cn0 with sizes sets the free style",
       {u"cn0 3.5 3.5 0.5 2", u"ch 0 0 1 0 \"a"},
       [](TJGdata& d) {
         EXPECT_EQ(d.CurMjs, 0);
         EXPECT_EQ(d.CurMjsW, 3.5);
         EXPECT_EQ(d.CurMjsH, 3.5);
         EXPECT_EQ(d.CurMjsD, 0.5);
         EXPECT_EQ(d.CurMjsC, 2);
         EXPECT_EQ(d.EntText[0].mw, 3.5);
       }},
      {"cn0 with too few values keeps the free-style values",
       {u"cn0 3.5", u"ch 0 0 1 0 \"a"},
       [](TJGdata& d) {
         EXPECT_EQ(d.CurMjs, 0);
         EXPECT_EQ(d.CurMjsW, 2);
         EXPECT_EQ(d.EntText[0].mw, 2);
       }},
      {"cc in range",
       {u"cc4", u"ch 0 0 1 0 \"a"},
       [](TJGdata& d) { EXPECT_EQ(d.EntText[0].cc, 4); }},
      {"cc out of range",
       {u"cc4", u"cc9", u"ch 0 0 1 0 \"a"},
       [](TJGdata& d) { EXPECT_EQ(d.EntText[0].cc, 0); }},
      {"z lines set their bit once",
       {u"z1", u"z3", u"z3", u"z5", u"0 0 1 1"},
       [](TJGdata& d) { EXPECT_EQ(d.EntLine[0].att.Attr, 1 + 4 + 16); }},
      {"pn sets the point colour",
       {u"pn6", u"pt 1 2"},
       [](TJGdata& d) { EXPECT_EQ(d.EntPnt[0].att.Col, 6); }},
  });
}

TEST(ExchangeReaderDispatch, EntityLines) {
  RunDispatchCases({
      {"circle",
       {u"ci 1 2 3"},
       [](TJGdata& d) {
         ASSERT_EQ(d.EntCircN, 1);
         EXPECT_EQ(d.EntCirc[0].cr, 3);
         EXPECT_EQ(d.EntNo[0].yn, kKindCircle);
       }},
      {"arc",
       {u"ci 1 2 3 10 80 0.5 30"},
       [](TJGdata& d) {
         ASSERT_EQ(d.EntArcN, 1);
         const TJwwEntArc& a = d.EntArc[0];
         EXPECT_EQ(a.cx + a.cy + a.cr, 6);
         EXPECT_EQ(a.sa, 10);
         EXPECT_EQ(a.ea, 80);
         EXPECT_EQ(a.he, 0.5);
         EXPECT_EQ(a.ka, 30);
       }},
      {"ci with six fields is ignored",
       {u"ci 1 2 3 4 5"},
       [](TJGdata& d) { EXPECT_EQ(d.EntN, 0); }},
      {"text with quoted content, in a numbered style",
       {u"hcw 1 2 3 4 5 6 7 8 9 10", u"hcc 1 2 3 4 5 6 7 8 9 10", u"cn4", u"cc5", u"cn\"$Arial",
        u"cv 1 2 0 10 \"寸法  A \"B\""},
       [](TJGdata& d) {
         ASSERT_EQ(d.EntTextN, 1);
         const TJwwEntText& t = d.EntText[0];
         EXPECT_EQ(t.no, 1);
         EXPECT_EQ(t.cn, 4);
         EXPECT_EQ(t.cc, 5);
         EXPECT_EQ(t.mw, 4);
         EXPECT_EQ(t.mh, 3);
         EXPECT_EQ(t.att.Col, 4);  // the style's colour, not the line colour
         EXPECT_EQ(t.y2, 10);
         EXPECT_EQ(t.fo, u"Arial");
         EXPECT_EQ(t.st, u"寸法  A \"B\"");
       }},
      {"text without quote keeps its first word; free style gives the sizes",
       {u"cn0 2.5 3.5 0.25 6", u"c2 0 0 10 0 abc def"},
       [](TJGdata& d) {
         ASSERT_EQ(d.EntTextN, 1);
         const TJwwEntText& t = d.EntText[0];
         EXPECT_EQ(t.no, 9);
         EXPECT_EQ(t.st, u"abc");
         EXPECT_EQ(t.mw, 2.5);
         EXPECT_EQ(t.mh, 3.5);
         EXPECT_EQ(t.md, 0.25);
         EXPECT_EQ(t.att.Col, 6);
         EXPECT_EQ(t.fo, u"<ＭＳ ゴシック>");
       }},
      {"point and point marker",
       {u"pn3", u"pt 1 2", u"pt 3 4 2 45 5"},
       [](TJGdata& d) {
         ASSERT_EQ(d.EntPntN, 1);
         ASSERT_EQ(d.EntMarkN, 1);
         const TJwwEntMark& m = d.EntMark[0];
         EXPECT_EQ(m.px, 3);
         EXPECT_EQ(m.bai, 2);
         EXPECT_EQ(m.ang, 45);
         EXPECT_EQ(m.cod, 5);
         EXPECT_EQ(m.att.Col, 3);
       }},
      {"pt with four fields is a line segment from x1 = 0",
       {u"pt 1 2 3"},
       [](TJGdata& d) {
         ASSERT_EQ(d.EntLineN, 1);
         EXPECT_EQ(d.EntLine[0].x1, 0);
         EXPECT_EQ(d.EntLine[0].y1, 1);
         EXPECT_EQ(d.EntPntN, 0);
       }},
      {"block insertion",
       {u"BL 5 6 \"door 1"},
       [](TJGdata& d) {
         ASSERT_EQ(d.EntBlkN, 1);
         EXPECT_EQ(d.EntBlk[0].nam, u"door 1");
         EXPECT_EQ(d.EntNo[0].yn, kKindBlock);
       }},
      {"round solids take the solid colour",
       {u"lc10 65280", u"sc 1 2 3 0.5 10 20 30 5", u"se 1 2 3 1 0 0 360 100",
        u"so 1 2 3 1 0 0 360 1.5", u"sg 1 2 3 1 0 0 360 2.5"},
       [](TJGdata& d) {
         ASSERT_EQ(d.EntSldCN + d.EntSldEN + d.EntSldON + d.EntSldGN, 4);
         EXPECT_EQ(d.EntSldC[0].Color, 65280);
         EXPECT_EQ(d.EntSldC[0].he, 0.5);
         EXPECT_EQ(d.EntSldC[0].da, 30);
         EXPECT_EQ(d.EntSldC[0].fl, 5);
         EXPECT_EQ(d.EntSldE[0].fl, 100);
         EXPECT_EQ(d.EntSldO[0].ri, 1.5);
         EXPECT_EQ(d.EntSldG[0].ri, 2.5);
         EXPECT_EQ(d.EntNo[3].yn, kKindSolidG);
       }},
      {"line segment with the working attributes; its flags are used up",
       {u"lg2", u"ly3", u"lc4", u"lt5", u"lw6", u"z2", u"1 2 3 4", u"5 6 7 8"},
       [](TJGdata& d) {
         ASSERT_EQ(d.EntLineN, 2);
         const TJwwEntLine& l = d.EntLine[0];
         EXPECT_EQ(l.x1 + l.y1 + l.x2 + l.y2, 10);
         EXPECT_EQ(l.att.LGrp, 2);
         EXPECT_EQ(l.att.Lay, 3);
         EXPECT_EQ(l.att.Col, 4);
         EXPECT_EQ(l.att.Ltp, 5);
         EXPECT_EQ(l.att.Wid, 6);
         EXPECT_EQ(l.att.Attr, 2);
         EXPECT_EQ(d.EntLine[1].att.Attr, 0);
       }},
  });
}

TEST(ExchangeReader, FirstAttributeLinesBecomeTheHostsCurrentAttributes) {
  TJGdata d;
  ReadLines(d, {u"lg5", u"ly2", u"lc3", u"lt2", u"lw18", u"cn7", u"lg3", u"ly9", u"lc6", u"lt4",
                u"lw50", u"cn0 1 2 3 4", u"0 0 1 1", u"ch 0 0 1 0 \"a"});
  EXPECT_EQ(d.CurLGrp, 5);
  EXPECT_EQ(d.CurLay, 2);
  EXPECT_EQ(d.CurCol, 3);
  EXPECT_EQ(d.CurLtp, 2);
  EXPECT_EQ(d.CurWid, 18);
  EXPECT_EQ(d.CurMjs, 7);
  EXPECT_EQ(d.CurMjsW, 2);                      // the later free style changed only the working one
  const TJwwEntAttr& later = d.EntLine[0].att;  // the later lines are the working ones
  EXPECT_EQ(later.LGrp, 3);
  EXPECT_EQ(later.Lay, 9);
  EXPECT_EQ(later.Col, 6);
  EXPECT_EQ(later.Wid, 50);
  EXPECT_EQ(d.EntText[0].cn, 0);
  EXPECT_EQ(d.EntText[0].att.Col, 4);
}

TEST(ExchangeReader, PolylinesNumberTheirSegmentsUntilSomethingEndsThem) {
  TJGdata d;
  ReadLines(d, {u"pl", u"0 0 1 0", u"1 0 1 1", u"z3", u"1 1 0 1", u"#", u"5 5 6 6",  //
                u"pl", u"0 0 2 0", u"lc2", u"2 0 2 2",                               //
                u"pl", u"0 0 3 0", u"ci 0 0 1", u"3 0 3 3",                          //
                u"pl", u"0 0 4 0", u"msg", u"4 0 4 4"});
  const int32_t expected[] = {1, 1, 1, 0, 2, 0, 3, 0, 4};
  ASSERT_EQ(d.EntLineN, 9);
  for (int32_t i = 0; i < 9; ++i) EXPECT_EQ(d.EntLine[i].CrvNo, expected[i]) << i;
  EXPECT_EQ(d.EntLine[2].att.Attr, 4);  // a z line does not end the polyline
}

TEST(ExchangeReader, DimensionBlockMakesOneDimensionFromItsLineAndText) {
  TJGdata d;
  ReadLines(d, {u"lc5", u"msg", u"0 0 30 0", u"lc2", u"cs 10 2 10 0 \"30.5", u"1 1 2 2"});
  ASSERT_EQ(d.EntDimN, 1);
  EXPECT_EQ(d.EntLineN, 1);  // only the line after the block
  EXPECT_EQ(d.EntN, 2);
  EXPECT_EQ(d.EntNo[0].yn, kKindDim);
  EXPECT_EQ(d.EntNo[0].no, 0);
  EXPECT_EQ(d.EntNo[1].yn, kKindLine);
  const TJwwEntDim& dim = d.EntDim[0];
  EXPECT_EQ(dim.lin.x2, 30);
  EXPECT_EQ(dim.lin.att.Col, 5);  // attributes when the dimension line was read
  EXPECT_EQ(dim.att.Col, 2);
  EXPECT_EQ(dim.txt.no, 2);
  EXPECT_EQ(dim.txt.st, u"30.5");
  EXPECT_EQ(dim.txt.att.Col, 2);  // text style 1's colour
  EXPECT_EQ(d.EntSunLine.x2, 30);
}

TEST(ExchangeReader, DimensionBlockWithoutLineUsesTheLastDimensionLine) {
  TJGdata d;
  ReadLines(d, {u"msg", u"cs 0 0 10 0 \"1"});
  ASSERT_EQ(d.EntDimN, 1);
  EXPECT_EQ(d.EntDim[0].lin.x1, 0);
  EXPECT_EQ(d.EntDim[0].lin.x2, 1);
}

TEST(ExchangeReader, DimensionBlockEndsAtOtherEntitiesAndFraming) {
  struct Case {
    const char* what;
    std::initializer_list<std::u16string_view> lines;
    int32_t dims, texts;
  };
  const Case cases[] = {
      {"a ch text inside the block is an ordinary text and ends it",
       {u"msg", u"0 0 1 0", u"ch 0 0 1 0 \"a", u"cs 0 0 1 0 \"b"},
       0,
       2},
      {"# ends it", {u"msg", u"#", u"cs 0 0 1 0 \"b"}, 0, 1},
      {"pl ends it", {u"msg", u"pl", u"cs 0 0 1 0 \"b"}, 0, 1},
      {"attribute lines keep it", {u"msg", u"lg1", u"z3", u"cs 0 0 1 0 \"b"}, 1, 0},
  };
  for (const Case& c : cases) {
    TJGdata d;
    ReadLines(d, c.lines);
    EXPECT_EQ(d.EntDimN, c.dims) << c.what;
    EXPECT_EQ(d.EntTextN, c.texts) << c.what;
  }
}

TEST(ExchangeReader, IndicatedPointsAndTheirSuffixCodes) {
  struct Case {
    std::u16string_view line;
    int32_t number;  // 0: nothing stored
    int32_t code;
  };
  const Case cases[] = {
      {u"hp1 10 20", 1, 0}, {u"hp2ln 5 5", 2, 2}, {u"hp3- 1 1", 3, 1}, {u"hp4ci 1 1", 4, 3},
      {u"hp5ch 1 1", 5, 4}, {u"hp99 1 1", 99, 0}, {u"hp0 1 1", 0, 0},  {u"hp100 1 1", 0, 0},
      {u"hp3 1", 0, 0},     {u"hpx 1 1", 0, 0},
  };
  for (const Case& c : cases) {
    TJGdata d;
    ReadLines(d, {c.line});
    const std::string what = exchange_test::Utf8(c.line);
    if (c.number == 0) {
      EXPECT_EQ(d.IPointN, 0) << what;
      for (const TJwwIndPoint& p : d.IPoints) EXPECT_FALSE(p.flg) << what;
      continue;
    }
    EXPECT_EQ(d.IPointN, 1) << what;
    const TJwwIndPoint& p = d.IPoints[static_cast<size_t>(c.number)];
    EXPECT_TRUE(p.flg) << what;
    EXPECT_EQ(p.sta, c.code) << what;
  }
  TJGdata d;
  ReadLines(d, {u"hp2 10 20", u"hp2 30 40"});
  EXPECT_EQ(d.IPointN, 2);
  EXPECT_EQ(d.IPoints[2].x, 30);
  EXPECT_EQ(d.IPoints[2].y, 40);
}

TEST(ExchangeReader, PointNumberGoesToTheNextEntityOnly) {
  TJGdata d;
  ReadLines(d, {u"hhp12ln", u"1 2 3 4", u"5 6 7 8", u"hhp7ch", u"ci 0 0 1"});
  EXPECT_EQ(d.EntLine[0].att.IPNo, 12);
  EXPECT_EQ(d.EntLine[1].att.IPNo, 0);
  EXPECT_EQ(d.EntCirc[0].att.IPNo, 7);
}

TEST(ExchangeReader, SolidsWithCoincidentCornersAreReduced) {
  struct Case {
    std::u16string_view line;
    int32_t kind;  // 0: nothing
    std::vector<double> points;
  };
  const Case cases[] = {
      {u"sl 0 0 5 5", kKindSolid2, {0, 0, 5, 5}},
      {u"sl 0 0 0 0 5 5", kKindSolid2, {0, 0, 5, 5}},
      {u"sl 0 0 5 5 5 5", kKindSolid2, {0, 0, 5, 5}},
      {u"sl 0 0 5 0 0 0", kKindSolid3, {0, 0, 5, 0, 0, 0}},  // P1 and P3 not compared
      {u"sl 0 0 1 0 1 1", kKindSolid3, {0, 0, 1, 0, 1, 1}},
      {u"sl 0 0 0 0 0 0 4 4", kKindSolid2, {0, 0, 4, 4}},
      {u"sl 0 0 2 2 2 2 2 2", kKindSolid2, {0, 0, 2, 2}},
      {u"sl 0 0 0 0 3 3 3 3", kKindSolid2, {0, 0, 3, 3}},
      {u"sl 0 0 1 0 1 1 0 0", kKindSolid3, {0, 0, 1, 0, 1, 1}},
      {u"sl 0 0 1 0 0 0 1 1", kKindSolid3, {0, 0, 1, 0, 1, 1}},
      {u"sl 0 0 0 1e-13 1 0 1 1", kKindSolid3, {0, 0, 1, 0, 1, 1}},
      {u"sl 0 0 1 0 1 1 0 1", kKindSolid4, {0, 0, 1, 0, 1, 1, 0, 1}},
      {u"sl 0 0 0 2e-12 1 0 1 1", kKindSolid4, {0, 0, 0, 2e-12, 1, 0, 1, 1}},
      {u"sl 0 0 1 1 2", 0, {}},
      {u"sl 0 0 1 1 2 2 3", 0, {}},
  };
  for (const Case& c : cases) {
    TJGdata d;
    ReadLines(d, {c.line});
    const std::string what = exchange_test::Utf8(c.line);
    if (c.kind == 0) {
      EXPECT_EQ(d.EntN, 0) << what;
      continue;
    }
    ASSERT_EQ(d.EntN, 1) << what;
    EXPECT_EQ(d.EntNo[0].yn, c.kind) << what;
    std::vector<double> got;
    if (c.kind == kKindSolid2) {
      const TJwwEntSld2& s = d.EntSld2[0];
      got = {s.x1, s.y1, s.x2, s.y2};
    } else if (c.kind == kKindSolid3) {
      const TJwwEntSld3& s = d.EntSld3[0];
      got = {s.x1, s.y1, s.x2, s.y2, s.x3, s.y3};
    } else {
      const TJwwEntSld4& s = d.EntSld4[0];
      got = {s.x1, s.y1, s.x2, s.y2, s.x3, s.y3, s.x4, s.y4};
    }
    EXPECT_EQ(got, c.points) << what;
  }
}

TEST(ExchangeReader, BadNumbersReadAsZeroAndNeverStopTheFollowingLines) {
  TJGdata d;
  ReadLines(d, {u"1e400 2 3 4", u"hk -1e999", u"abc 1,5 $10 7", u"hzs 1e308 5", u"ci 0 0 2"});
  ASSERT_EQ(d.EntLineN, 2);
  EXPECT_EQ(d.EntLine[0].x1, 0);
  EXPECT_EQ(d.EntLine[0].y1, 2);
  EXPECT_EQ(d.EntLine[1].y1, 0);
  EXPECT_EQ(d.EntLine[1].y2, 7);
  EXPECT_EQ(d.Jikukaku, 0);
  EXPECT_EQ(d.ZumenXsize, 1e308);
  EXPECT_EQ(d.EntCircN, 1);
}

TEST(ExchangeReader, HrgbKeepsAtMostItsRoomAndLongLinesAreReadWhole) {
  std::u16string rgb = u"hrgb";
  for (int k = 1; k <= 390; ++k) rgb += u" " + std::u16string(1, u'7');
  TJGdata d;
  ReadLines(d, {rgb});
  EXPECT_EQ(d.RGB[1], 7);
  EXPECT_EQ(d.RGB[356], 7);

  const std::u16string long_text(300000, u'字');
  ReadLines(d, {u"ch 0 0 1 0 \"" + long_text});
  ASSERT_EQ(d.EntTextN, 1);
  EXPECT_EQ(d.EntText[0].st, long_text);
}

}  // namespace
