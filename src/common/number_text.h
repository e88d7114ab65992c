#pragma once
// Number text and rounding: the number format of everything the program reads and
// writes. Parsers accept only "." as decimal separator and read invalid text as 0.

#include <cstdint>
#include <string>
#include <string_view>

std::u16string BoolToDigitText(bool flag);

int32_t TextToIntOrZero(std::u16string_view text);
std::u16string IntToText(int32_t value);

// Raises FloatError for a magnitude beyond the double range.
double TextToFloatOrZero(std::u16string_view text);

// General format, 15 significant digits, halves away from zero. The first form uses
// the regional decimal separator (text people read); the file form always writes
// "." (the exchange and settings files, whose readers accept only ".").
std::u16string FloatToText(double value);
std::u16string FloatToFileText(double value);

std::u16string FormatFixedDecimals(int32_t decimals, double value);
std::u16string FormatGroupedDecimals(int32_t decimals, double value);

double RoundToPrecision(int32_t decimals, int32_t mode, double value);
std::u16string TrimFractionZeros(std::u16string_view text);
