#pragma once
// Classes of the bytes of a host file's ASCII lines, sixteen at a time: the reader and
// the record counter find field and line ends with one comparison per block instead of
// one per byte. Every x86 target of the product has SSE2; other targets take the plain
// loop.

#include <cstddef>
#include <cstdint>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace byte_classes {

inline constexpr size_t kBlockBytes = 16;

#if defined(__SSE2__)

// Bit k is set when byte k of the sixteen at p is a space, a control character, a
// double quote or an equals sign: everything that ends or interrupts a field.
inline uint32_t FieldBreaks(const char* p) {
  const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
  // Bytes from 0x80 up are negative as signed bytes; they are never breaks.
  const __m128i low = _mm_and_si128(_mm_cmplt_epi8(bytes, _mm_set1_epi8(0x21)),
                                    _mm_cmpgt_epi8(bytes, _mm_set1_epi8(-1)));
  const __m128i quote = _mm_cmpeq_epi8(bytes, _mm_set1_epi8('"'));
  const __m128i equals = _mm_cmpeq_epi8(bytes, _mm_set1_epi8('='));
  return static_cast<uint32_t>(_mm_movemask_epi8(_mm_or_si128(low, _mm_or_si128(quote, equals))));
}

// Bit k is set when byte k of the sixteen at p is a CR, an LF or a NUL.
inline uint32_t LineEnds(const char* p) {
  const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
  const __m128i cr = _mm_cmpeq_epi8(bytes, _mm_set1_epi8('\r'));
  const __m128i lf = _mm_cmpeq_epi8(bytes, _mm_set1_epi8('\n'));
  const __m128i nul = _mm_cmpeq_epi8(bytes, _mm_setzero_si128());
  return static_cast<uint32_t>(_mm_movemask_epi8(_mm_or_si128(cr, _mm_or_si128(lf, nul))));
}

#else

inline uint32_t FieldBreaks(const char* p) {
  uint32_t mask = 0;
  for (size_t k = 0; k < kBlockBytes; ++k) {
    const auto c = static_cast<uint8_t>(p[k]);
    if (c <= 0x20 || c == '"' || c == '=') mask |= uint32_t{1} << k;
  }
  return mask;
}

inline uint32_t LineEnds(const char* p) {
  uint32_t mask = 0;
  for (size_t k = 0; k < kBlockBytes; ++k) {
    if (p[k] == '\r' || p[k] == '\n' || p[k] == '\0') mask |= uint32_t{1} << k;
  }
  return mask;
}

#endif

}  // namespace byte_classes
