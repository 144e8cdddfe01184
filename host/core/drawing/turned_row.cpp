#include "drawing/turned_row.h"

#include <immintrin.h>

#include "drawing/canvas.h"

namespace {

template <bool kDrawnOnly>
void walk_one_by_one(uint32_t* to, const uint32_t* from, int32_t stride, int32_t count, int32_t qx, int32_t qy,
                     int32_t dqx, int32_t dqy) {
  for (int32_t i = 0; i < count; ++i, qx += dqx, qy += dqy) {
    uint32_t rgb = from[(qy >> 16) * stride + (qx >> 16)];
    if (!kDrawnOnly || rgb != kUndrawn) to[i] = rgb;
  }
}

// Lane by lane sums of 32-bit words, in the compiler's vector arithmetic.
using Words4 = int32_t __attribute__((vector_size(16)));
using Words8 = int32_t __attribute__((vector_size(32)));
__attribute__((target("sse2"))) inline __m128i added(__m128i a, __m128i b) {
  return reinterpret_cast<__m128i>(reinterpret_cast<Words4>(a) + reinterpret_cast<Words4>(b));
}
__attribute__((target("avx2"))) inline __m256i added(__m256i a, __m256i b) {
  return reinterpret_cast<__m256i>(reinterpret_cast<Words8>(a) + reinterpret_cast<Words8>(b));
}

// Several points at once: each lane's column (the high half of x) goes into
// the low 16 bits of its word, its row (the high half of y) stays in the
// high 16, and one multiply-add of 16-bit halves by (1, stride) gives
// row * stride + column. A 16.16 point inside a bitmap keeps both halves
// below 2^15, so the signed halves read as they are.
__attribute__((target("sse2"))) inline __m128i offsets4(__m128i x, __m128i y, __m128i by) {
  const __m128i row_half = _mm_set1_epi32(int32_t(0xFFFF0000u));
  return _mm_madd_epi16(_mm_or_si128(_mm_and_si128(y, row_half), _mm_srli_epi32(x, 16)), by);
}

template <bool kDrawnOnly>
__attribute__((target("sse2"))) void walk_four_at_once(uint32_t* to, const uint32_t* from, int32_t stride,
                                                        int32_t count, int32_t qx, int32_t qy, int32_t dqx,
                                                        int32_t dqy) {
  const __m128i by = _mm_set1_epi32(int32_t(uint32_t(stride) << 16 | 1u));
  __m128i x = _mm_setr_epi32(qx, qx + dqx, qx + 2 * dqx, qx + 3 * dqx);
  __m128i y = _mm_setr_epi32(qy, qy + dqy, qy + 2 * dqy, qy + 3 * dqy);
  const __m128i step_x = _mm_set1_epi32(4 * dqx), step_y = _mm_set1_epi32(4 * dqy);
  int32_t i = 0;
  for (; i + 4 <= count; i += 4) {
    __m128i at = offsets4(x, y, by);
    __m128i source = _mm_setr_epi32(int32_t(from[_mm_cvtsi128_si32(at)]),
                                    int32_t(from[_mm_cvtsi128_si32(_mm_shuffle_epi32(at, 0x55))]),
                                    int32_t(from[_mm_cvtsi128_si32(_mm_shuffle_epi32(at, 0xAA))]),
                                    int32_t(from[_mm_cvtsi128_si32(_mm_shuffle_epi32(at, 0xFF))]));
    auto* target = reinterpret_cast<__m128i*>(to + i);
    if (kDrawnOnly) {
      __m128i keep = _mm_cmpeq_epi32(source, _mm_set1_epi32(int32_t(kUndrawn)));
      source = _mm_or_si128(_mm_and_si128(keep, _mm_loadu_si128(target)), _mm_andnot_si128(keep, source));
    }
    _mm_storeu_si128(target, source);
    x = added(x, step_x), y = added(y, step_y);
  }
  walk_one_by_one<kDrawnOnly>(to + i, from, stride, count - i, qx + i * dqx, qy + i * dqy, dqx, dqy);
}

// Eight points' pixels, gathered: each lane's offset as in offsets4.
__attribute__((target("avx2"))) inline __m256i offsets8(__m256i x, __m256i y, __m256i by) {
  const __m256i row_half = _mm256_set1_epi32(int32_t(0xFFFF0000u));
  return _mm256_madd_epi16(_mm256_or_si256(_mm256_and_si256(y, row_half), _mm256_srli_epi32(x, 16)), by);
}

template <bool kDrawnOnly>
__attribute__((target("avx2"))) void walk_eight_at_once(uint32_t* to, const uint32_t* from, int32_t stride,
                                                         int32_t count, int32_t qx, int32_t qy, int32_t dqx,
                                                         int32_t dqy) {
  const __m256i by = _mm256_set1_epi32(int32_t(uint32_t(stride) << 16 | 1u));
  const __m256i lane = _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7);
  __m256i x = added(_mm256_set1_epi32(qx), _mm256_mullo_epi32(lane, _mm256_set1_epi32(dqx)));
  __m256i y = added(_mm256_set1_epi32(qy), _mm256_mullo_epi32(lane, _mm256_set1_epi32(dqy)));
  const __m256i step_x = _mm256_set1_epi32(8 * dqx), step_y = _mm256_set1_epi32(8 * dqy);
  const __m256i undrawn = _mm256_set1_epi32(int32_t(kUndrawn));
  const auto* base = reinterpret_cast<const int*>(from);
  int32_t i = 0;
  for (; i + 8 <= count; i += 8) {
    __m256i source = _mm256_i32gather_epi32(base, offsets8(x, y, by), 4);
    auto* target = reinterpret_cast<__m256i*>(to + i);
    if (kDrawnOnly) source = _mm256_blendv_epi8(source, _mm256_loadu_si256(target), _mm256_cmpeq_epi32(source, undrawn));
    _mm256_storeu_si256(target, source);
    x = added(x, step_x), y = added(y, step_y);
  }
  if (i == count) return;
  // The last few through a lane mask: the lanes past the run's end load
  // and store nothing, so their points may lie outside the bitmap.
  const __m256i within = _mm256_cmpgt_epi32(_mm256_set1_epi32(count - i), lane);
  __m256i source = _mm256_mask_i32gather_epi32(undrawn, base, offsets8(x, y, by), within, 4);
  auto* target = reinterpret_cast<int*>(to + i);
  if (kDrawnOnly)
    source = _mm256_blendv_epi8(source, _mm256_maskload_epi32(target, within), _mm256_cmpeq_epi32(source, undrawn));
  _mm256_maskstore_epi32(target, within, source);
}

template <bool kDrawnOnly>
void walk(RowWalk walk, uint32_t* to, const uint32_t* from, int32_t stride, int32_t count, int32_t qx, int32_t qy,
          int32_t dqx, int32_t dqy) {
  switch (walk) {
    case RowWalk::eight_at_once:
      return walk_eight_at_once<kDrawnOnly>(to, from, stride, count, qx, qy, dqx, dqy);
    case RowWalk::four_at_once:
      return walk_four_at_once<kDrawnOnly>(to, from, stride, count, qx, qy, dqx, dqy);
    case RowWalk::one_by_one:
      return walk_one_by_one<kDrawnOnly>(to, from, stride, count, qx, qy, dqx, dqy);
  }
}

}  // namespace

void sample_turned_row(RowWalk walk_by, uint32_t* to, const uint32_t* from, int32_t stride, int32_t count, int32_t qx,
                       int32_t qy, int32_t dqx, int32_t dqy) {
  walk<false>(walk_by, to, from, stride, count, qx, qy, dqx, dqy);
}

void sample_turned_row_drawn(RowWalk walk_by, uint32_t* to, const uint32_t* from, int32_t stride, int32_t count,
                             int32_t qx, int32_t qy, int32_t dqx, int32_t dqy) {
  walk<true>(walk_by, to, from, stride, count, qx, qy, dqx, dqy);
}
