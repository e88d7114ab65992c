#pragma once
// Classes of the bytes of a host file's ASCII lines, sixteen at a time: the reader and
// the record counter find field and line ends with one comparison per block instead of
// one per byte. The classes are those of common/line_grammar.h; the SSE2 forms restate
// them as comparisons (a test holds them to the table for every byte), the plain forms
// read the table. Every x86 target of the product has SSE2; other targets take the
// plain loop.

#include <cstddef>
#include <cstdint>

#include "common/line_grammar.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace r803 {

namespace byte_classes {

inline constexpr size_t kBlockBytes = 16;

// Bit k is set when byte k of the sixteen at p is in the class.
template <line_grammar::ByteClass kClass>
inline uint32_t ClassMask(const char* p) {
  uint32_t mask = 0;
  for (size_t k = 0; k < kBlockBytes; ++k) {
    if (line_grammar::Is(static_cast<uint8_t>(p[k]), kClass)) mask |= uint32_t{1} << k;
  }
  return mask;
}

#if defined(__SSE2__)

// Field breaks: a byte below 0x21, a double quote or an equals sign.
inline uint32_t FieldBreaks(const char* p) {
  const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
  // Bytes from 0x80 up are negative as signed bytes; they are never breaks.
  const __m128i low = _mm_and_si128(_mm_cmplt_epi8(bytes, _mm_set1_epi8(0x21)),
                                    _mm_cmpgt_epi8(bytes, _mm_set1_epi8(-1)));
  const __m128i quote = _mm_cmpeq_epi8(bytes, _mm_set1_epi8('"'));
  const __m128i equals = _mm_cmpeq_epi8(bytes, _mm_set1_epi8('='));
  return static_cast<uint32_t>(_mm_movemask_epi8(_mm_or_si128(low, _mm_or_si128(quote, equals))));
}

// Line ends: a CR, an LF or a NUL.
inline uint32_t LineEnds(const char* p) {
  const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
  const __m128i cr = _mm_cmpeq_epi8(bytes, _mm_set1_epi8('\r'));
  const __m128i lf = _mm_cmpeq_epi8(bytes, _mm_set1_epi8('\n'));
  const __m128i nul = _mm_cmpeq_epi8(bytes, _mm_setzero_si128());
  return static_cast<uint32_t>(_mm_movemask_epi8(_mm_or_si128(cr, _mm_or_si128(lf, nul))));
}

// Text ends: a NUL.
inline uint32_t TextEnds(const char* p) {
  const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
  return static_cast<uint32_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, _mm_setzero_si128())));
}

// Bytes from 0x80 up: not ASCII.
inline uint32_t HighBytes(const char* p) {
  return static_cast<uint32_t>(
      _mm_movemask_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p))));
}

#else

inline uint32_t HighBytes(const char* p) {
  uint32_t mask = 0;
  for (size_t k = 0; k < kBlockBytes; ++k) {
    if (static_cast<uint8_t>(p[k]) >= 0x80) mask |= uint32_t{1} << k;
  }
  return mask;
}
inline uint32_t FieldBreaks(const char* p) { return ClassMask<line_grammar::kFieldBreak>(p); }
inline uint32_t LineEnds(const char* p) { return ClassMask<line_grammar::kLineEnd>(p); }
inline uint32_t TextEnds(const char* p) { return ClassMask<line_grammar::kTextEnd>(p); }

#endif

}  // namespace byte_classes

}  // namespace r803
