#pragma once
// The one loader and the one saver of line-oriented text files.
// Load: bytes -> encoding by byte-order mark -> UTF-16 -> lines split at CR LF, CR
// or LF; a final break adds no line and a NUL ends the text.
// Save: CR LF after every line -> encoding -> atomic replace of the target.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/text_codec.h"

struct TextLines {
  std::vector<std::u16string> lines;
  TextEncoding encoding = TextEncoding::Ansi;
};

// Calls visit for each line of the text, in order, as views into it.
void ForEachLine(std::u16string_view text,
                 const std::function<void(std::u16string_view line)>& visit);

// The loader's and the saver's conversions without the file: bytes to lines, and
// lines to bytes with CR LF after each, in UTF-8 with byte-order mark or in the ANSI
// code page.
TextLines DecodeTextLines(std::string_view bytes);
std::string EncodeTextLines(const std::vector<std::u16string>& lines, TextEncoding encoding);

std::optional<TextLines> LoadTextLines(const std::u16string& path);

// Writes the lines with CR LF after each, in UTF-8 with byte-order mark or in the
// ANSI code page. Nothing partial is ever left at the path: true when it was written.
bool SaveTextLines(const std::u16string& path, const std::vector<std::u16string>& lines,
                   TextEncoding encoding);
