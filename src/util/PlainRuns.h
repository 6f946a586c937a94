#pragma once

// Copying runs of plain ASCII between UTF-8 and UTF-16 a block at a time: the
// bulk of most files, and the part a byte-by-byte loop spends its time on.
// "Plain" is ASCII, and with kStopAtControls also not below U+000E, where CR
// and LF lie.

#include <cstddef>

#if defined(__SSE2__) || defined(_M_X64)
#include <emmintrin.h>
#define TAVORIN_PLAIN_RUNS_SSE2 1
#endif

namespace codec::detail {

constexpr std::size_t kByteBlock = 16;
constexpr std::size_t kUnitBlock = 8;

inline unsigned LowestBit(unsigned mask)
{
#if defined(__GNUC__)
    return static_cast<unsigned>(__builtin_ctz(mask));
#else
    unsigned n = 0;
    while (!(mask & 1u)) mask >>= 1, ++n;
    return n;
#endif
}

// Returns how many of the `count` elements at `in`, from the first, are plain,
// and has written them to `out`: the loop any block falls back on.
template <bool kStopAtControls, typename From, typename To>
std::size_t CopyPlain(const From* in, To* out, std::size_t count)
{
    std::size_t plain = 0;
    while (plain < count && in[plain] < 0x80 && (!kStopAtControls || in[plain] >= 0x0E)) {
        out[plain] = static_cast<To>(in[plain]);
        ++plain;
    }
    return plain;
}

// Returns how many of the 16 bytes at `in`, from the first, are plain, and has
// written them as units to `out`; up to 16 units may be written, those past
// the plain ones to be overwritten.
template <bool kStopAtControls>
std::size_t WidenPlainBytes(const unsigned char* in, char16_t* out)
{
#ifdef TAVORIN_PLAIN_RUNS_SSE2
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in));
    const __m128i zero = _mm_setzero_si128();
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out), _mm_unpacklo_epi8(bytes, zero));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out + 8), _mm_unpackhi_epi8(bytes, zero));
    // Signed: bytes from 0x80 up are below 0x0E too, and not plain either way.
    const __m128i stops = kStopAtControls ? _mm_cmplt_epi8(bytes, _mm_set1_epi8(0x0E)) : bytes;
    const unsigned mask = static_cast<unsigned>(_mm_movemask_epi8(stops));
    return mask ? LowestBit(mask) : kByteBlock;
#else
    return CopyPlain<kStopAtControls>(in, out, kByteBlock);
#endif
}

// Returns how many of the 8 units at `in`, from the first, are plain, and has
// written them as bytes to `out`; up to 8 bytes may be written, those past the
// plain ones to be overwritten.
template <bool kStopAtControls>
std::size_t NarrowPlainUnits(const char16_t* in, char* out)
{
#ifdef TAVORIN_PLAIN_RUNS_SSE2
    const __m128i units = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in));
    _mm_storel_epi64(reinterpret_cast<__m128i*>(out), _mm_packus_epi16(units, units));
    __m128i stops =
        _mm_cmpeq_epi16(_mm_and_si128(units, _mm_set1_epi16(static_cast<short>(0xFF80))), _mm_setzero_si128());
    stops = _mm_xor_si128(stops, _mm_set1_epi16(-1));  // not ASCII
    // Signed: units from 0x8000 up are below 0x0E too, and not ASCII either way.
    if (kStopAtControls) stops = _mm_or_si128(stops, _mm_cmplt_epi16(units, _mm_set1_epi16(0x0E)));
    const unsigned mask = static_cast<unsigned>(_mm_movemask_epi8(stops));
    return mask ? LowestBit(mask) / 2 : kUnitBlock;
#else
    return CopyPlain<kStopAtControls>(in, out, kUnitBlock);
#endif
}

}  // namespace codec::detail
