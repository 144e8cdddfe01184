#include "drawing/drawn_rows.h"

#include <immintrin.h>

#include "drawing/canvas.h"

namespace {

void copy_drawn_one_by_one(uint32_t* to, const uint32_t* from, size_t count) {
  for (size_t i = 0; i < count; ++i)
    if (from[i] != kUndrawn) to[i] = from[i];
}

void copy_drawn_over_one_by_one(uint32_t* to, const uint32_t* from, const uint32_t* beneath, size_t beneath_step,
                                size_t count) {
  for (size_t i = 0; i < count; ++i) to[i] = from[i] != kUndrawn ? from[i] : beneath[i * beneath_step];
}

void copy_drawn_doubled_one_by_one(uint32_t* to, const uint32_t* from, size_t count) {
  for (size_t i = 0; i < count; ++i)
    if (from[i] != kUndrawn) to[2 * i] = to[2 * i + 1] = from[i];
}

// Four pixels at a time with SSE2, then one by one.
__attribute__((target("sse2"))) void copy_drawn_sse2(uint32_t* to, const uint32_t* from, size_t count) {
  size_t i = 0;
  const __m128i undrawn = _mm_set1_epi32(int32_t(kUndrawn));
  for (; i + 4 <= count; i += 4) {
    __m128i source = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + i));
    __m128i target = _mm_loadu_si128(reinterpret_cast<const __m128i*>(to + i));
    __m128i keep = _mm_cmpeq_epi32(source, undrawn);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(to + i),
                     _mm_or_si128(_mm_and_si128(keep, target), _mm_andnot_si128(keep, source)));
  }
  copy_drawn_one_by_one(to + i, from + i, count - i);
}

// As copy_drawn, with what lies beneath read from `beneath` (a row, or one
// colour repeated when `beneath_step` is 0) instead of from `to`: one pass
// where a background and the first layer over it would take two.
__attribute__((target("sse2"))) void copy_drawn_over_sse2(uint32_t* to, const uint32_t* from, const uint32_t* beneath,
                                                          size_t beneath_step, size_t count) {
  size_t i = 0;
  const __m128i undrawn = _mm_set1_epi32(int32_t(kUndrawn));
  // One colour is read from beneath only when it is one: an empty row may
  // have no beneath at all.
  const __m128i colour = _mm_set1_epi32(beneath_step ? 0 : int32_t(*beneath));
  for (; i + 4 <= count; i += 4) {
    __m128i source = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + i));
    __m128i under = beneath_step ? _mm_loadu_si128(reinterpret_cast<const __m128i*>(beneath + i)) : colour;
    __m128i keep = _mm_cmpeq_epi32(source, undrawn);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(to + i),
                     _mm_or_si128(_mm_and_si128(keep, under), _mm_andnot_si128(keep, source)));
  }
  copy_drawn_over_one_by_one(to + i, from + i, beneath + i * beneath_step, beneath_step, count - i);
}

// Four pixels over `at`, left where `source` is pure black.
__attribute__((target("sse2"))) inline void put_drawn4(uint32_t* at, __m128i source) {
  __m128i target = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
  __m128i keep = _mm_cmpeq_epi32(source, _mm_set1_epi32(int32_t(kUndrawn)));
  _mm_storeu_si128(reinterpret_cast<__m128i*>(at),
                   _mm_or_si128(_mm_and_si128(keep, target), _mm_andnot_si128(keep, source)));
}

// Each pixel doubled: from's four pixels unpacked onto eight.
__attribute__((target("sse2"))) void copy_drawn_doubled_sse2(uint32_t* to, const uint32_t* from, size_t count) {
  size_t i = 0;
  for (; i + 4 <= count; i += 4) {
    __m128i source = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + i));
    put_drawn4(to + 2 * i, _mm_unpacklo_epi32(source, source));
    put_drawn4(to + 2 * i + 4, _mm_unpackhi_epi32(source, source));
  }
  copy_drawn_doubled_one_by_one(to + 2 * i, from + i, count - i);
}

// Eight pixels at a time with AVX2, the rest as SSE2 takes them. Eight
// drawn pixels are stored as they are, eight undrawn ones not at all, and
// only those between read what they lie over: most of a picture is wholly
// one or the other, and what lies beneath (a panel's background) is far
// from the cache.
__attribute__((target("avx2"))) inline void put_drawn8(uint32_t* at, __m256i source) {
  const __m256i keep = _mm256_cmpeq_epi32(source, _mm256_setzero_si256());
  if (_mm256_testc_si256(keep, _mm256_set1_epi32(-1))) return;  // all undrawn
  auto* target = reinterpret_cast<__m256i*>(at);
  if (!_mm256_testz_si256(keep, keep)) source = _mm256_blendv_epi8(source, _mm256_loadu_si256(target), keep);
  _mm256_storeu_si256(target, source);
}

__attribute__((target("avx2"))) void copy_drawn_avx2(uint32_t* to, const uint32_t* from, size_t count) {
  size_t i = 0;
  for (; i + 8 <= count; i += 8) put_drawn8(to + i, _mm256_loadu_si256(reinterpret_cast<const __m256i*>(from + i)));
  copy_drawn_sse2(to + i, from + i, count - i);
}

__attribute__((target("avx2"))) void copy_drawn_over_avx2(uint32_t* to, const uint32_t* from, const uint32_t* beneath,
                                                          size_t beneath_step, size_t count) {
  size_t i = 0;
  const __m256i colour = _mm256_set1_epi32(beneath_step ? 0 : int32_t(*beneath));
  for (; i + 8 <= count; i += 8) {
    __m256i source = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(from + i));
    const __m256i keep = _mm256_cmpeq_epi32(source, _mm256_setzero_si256());
    if (!_mm256_testz_si256(keep, keep)) {
      const __m256i under = beneath_step ? _mm256_loadu_si256(reinterpret_cast<const __m256i*>(beneath + i)) : colour;
      source = _mm256_blendv_epi8(source, under, keep);
    }
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(to + i), source);
  }
  copy_drawn_over_sse2(to + i, from + i, beneath + i * beneath_step, beneath_step, count - i);
}

// Each pixel doubled: from's eight pixels spread onto sixteen.
__attribute__((target("avx2"))) void copy_drawn_doubled_avx2(uint32_t* to, const uint32_t* from, size_t count) {
  size_t i = 0;
  const __m256i low = _mm256_setr_epi32(0, 0, 1, 1, 2, 2, 3, 3), high = _mm256_setr_epi32(4, 4, 5, 5, 6, 6, 7, 7);
  for (; i + 8 <= count; i += 8) {
    const __m256i source = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(from + i));
    put_drawn8(to + 2 * i, _mm256_permutevar8x32_epi32(source, low));
    put_drawn8(to + 2 * i + 8, _mm256_permutevar8x32_epi32(source, high));
  }
  copy_drawn_doubled_sse2(to + 2 * i, from + i, count - i);
}

}  // namespace

void copy_drawn(uint32_t* to, const uint32_t* from, size_t count, RowWalk by) {
  switch (by) {
    case RowWalk::eight_at_once:
      return copy_drawn_avx2(to, from, count);
    case RowWalk::four_at_once:
      return copy_drawn_sse2(to, from, count);
    case RowWalk::one_by_one:
      return copy_drawn_one_by_one(to, from, count);
  }
}

void copy_drawn_over(uint32_t* to, const uint32_t* from, const uint32_t* beneath, size_t beneath_step, size_t count,
                     RowWalk by) {
  switch (by) {
    case RowWalk::eight_at_once:
      return copy_drawn_over_avx2(to, from, beneath, beneath_step, count);
    case RowWalk::four_at_once:
      return copy_drawn_over_sse2(to, from, beneath, beneath_step, count);
    case RowWalk::one_by_one:
      return copy_drawn_over_one_by_one(to, from, beneath, beneath_step, count);
  }
}

void copy_drawn_doubled(uint32_t* to, const uint32_t* from, size_t count, RowWalk by) {
  switch (by) {
    case RowWalk::eight_at_once:
      return copy_drawn_doubled_avx2(to, from, count);
    case RowWalk::four_at_once:
      return copy_drawn_doubled_sse2(to, from, count);
    case RowWalk::one_by_one:
      return copy_drawn_doubled_one_by_one(to, from, count);
  }
}
