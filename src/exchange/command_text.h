#pragma once
// Building blocks of the command lines that the exchange object writes for the host.

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

// The text without its characters below U+0020: a text payload can never break the
// line structure of the exchange file (the host would read a line break as the start
// of a new command), and the reader drops those characters as well.
std::u16string WithoutControlCharacters(std::u16string_view text);

// The keyword (if any) and the reals, each written with "." and preceded by one space
// (no space before the first item of a line without keyword).
std::u16string CommandWithNumbers(std::u16string_view keyword,
                                  std::initializer_list<double> values);

// Appends one space and the real written with ".".
void AppendNumber(std::u16string& line, double value);
