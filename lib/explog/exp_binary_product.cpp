// Exponential and logarithm.
// The exponential's pseudo-multiplication in binary words: the exact
// product of the factors stands in for the decimal loop's, whose cut copies
// it bounds from below, and decides that loop's rounding for all but the
// arguments whose digits after the 58th lie within a narrow band of a half
// (below), which the decimal loop then computes.
//
// The decimal loop (exp_pseudo_multiplication.cpp) first uses up R =
// floor(r 10^64) level by level: count c_k = floor(R / T_k) of entry T_k =
// ln(1 + 10^-k) of ln1ptab, R -= c_k T_k. This is integer arithmetic, done
// here on R as a binary integer: the counts are the decimal loop's exactly.
// It then multiplies P = 1 by the factors 1 + 10^-k, c_k times each, in units
// of 10^-65, each time adding a copy of P cut to an integer (for k < 6 cut
// further, to a multiple of 10^(6 - k)), and rounds P half up to 58 digits.
// Here the exact product P' = the product of the factors is formed instead,
// as the fraction x = P'/10 in binary words, and the decimal loop's rounding
// is decided from it:
//  (a) P <= P': a cut copy is never more than the exact one.
//  (b) P' - P < 14670 units: a copy falls short of P/10^k by less than
//      10^(6 - k) units for k = 4, 5 and by less than one unit from k = 6 on,
//      and by nothing for k <= 3, where P keeps at most 7 + 2 9 + 3 9 = 52
//      fraction digits (with c_1 <= 7 and c_2, c_3 <= 9) so that every copy
//      is exact; each shortfall then grows with the later factors by less
//      than 10: 10 (9 100 + 9 10 + 53 9) = 14670.
// With V = P 10^57 (the rounded mantissa is floor(V + 1/2)), the decimal
// loop's V lies in [V' - 1.47 10^-4, V'] and the binary one's below V' by
// less than 1.3 10^-6 (see below), so the rounding is decided unless the
// binary V's fraction, whose six digits after V's 58th are the last six of
// the fourth chunk, lies within [1/2 - 1.3 10^-6, 1/2 + 1.47 10^-4]: unless
// those six digits are 499998..500146.
//
// Errors of the binary x, all downwards: 1/10 is 2^-256 low, level 0
// doubles that at most three times; each level's factor f =
// (1 + 10^-k)^c - 1 is rounded down and the product x f truncated (below
// 9 2^-256 together), and the error so far grows by 1 + f: at most
// (8 + 33 9) 10 2^-256 < 2^-244 over levels 0..32. Levels 33..58 take
// factors 1 + 10^-k with the counts the digits of floor(R_33 / 10^6), R_33
// the remainder after level 32; their product lies between 1 + s and
// 1 + s + s^2 for s = sum c_k 10^-k < 1.12 10^-32, which this form takes as
// 1 + s (s rounded down by 2 2^-256): less than 1.3 10^-64 low. In V,
// 10^58 (2^-244 + 1.3 10^-64) < 1.3 10^-6.
#include "explog/exp_binary_product.h"

#include "explog/binary_digits.h"
#include "explog/binary_tables.h"

DECIMA_INTERNAL_BEGIN

namespace {

constexpr int kLastEntryLevel = 32;
constexpr uint64_t kUnitsOfRemainderCut = 1000000;  // 10^6: R's digits below level 58

// Levels first..last of the counts: R and the entries have W words here
// (R below entry k - 1, at most 10^(65 - k) units).
template <int W>
bool take_entries_binary(BinaryWords& r, int first, int last, int* counts) {
    for (int k = first; k <= last; ++k) {
        const ExpBinaryEstimate& estimate = kExpEstimates[k];
        const BinaryWords& entry = kLn1pWords[k];
        // floor(R / T_k) or one less (R < 10 T_k: R_bits holds all of R).
        uint64_t c = product(bits_from(r, static_cast<unsigned>(estimate.window_bit)), estimate.multiplier).high >> 59;
        if (subtract_multiple<W>(r, entry, c) != 0) return false;
        if (!less_than<W>(r, entry)) {
            subtract_words<W>(r, entry);
            ++c;
        }
        // The product's argument takes c_0 <= 3, c_1 <= 7 and c_k <= 9 (true
        // for every R up to kExpRemainderBound).
        const uint64_t most = k == 0 ? 3 : k == 1 ? 7 : 9;
        if (c > most || !less_than<W>(r, entry)) return false;
        counts[k] = static_cast<int>(c);
    }
    return true;
}

// Levels 0..32: R < 10^(65 - k) units fits three words from level 8 on and
// two from level 27 on.
bool take_entries_binary(BinaryWords& r, int* counts) {
    return take_entries_binary<4>(r, 0, 7, counts) && take_entries_binary<3>(r, 8, 26, counts) &&
           take_entries_binary<2>(r, 27, kLastEntryLevel, counts);
}

}  // namespace

// Literal form: reference/explog/exp.cpp, pseudo_multiply.
bool exp_binary_product(const DecimalLimbs<4>& rest, int n, Operand& out) {
    BinaryWords r = binary_value(rest);
    if (less_than(kExpRemainderBound, r)) return false;
    int counts[kLastEntryLevel + 1];
    if (!take_entries_binary(r, counts)) return false;

    // s = (R_33 - R_33 mod 10^6) 10^-64, R_33 < 10^32 in words 0 and 1
    // (2^64 = 551616 mod 10^6).
    const uint64_t cut =
        (r.w[1] % kUnitsOfRemainderCut * 551616 + r.w[0] % kUnitsOfRemainderCut) % kUnitsOfRemainderCut;
    const uint64_t units[2] = {r.w[0] - cut, r.w[1] - (r.w[0] < cut ? 1 : 0)};
    uint64_t wide[6];
    multiply_words<2, 4>(units, kExpFromUnits.w, wide);
    const BinaryWords s{{wide[2], wide[3], wide[4], wide[5]}};

    // x = P/10.
    BinaryWords x = shifted_left(kExpTenth, counts[0]);
    for (int k = 1; k < kShortGrowthLevel; ++k) {
        if (counts[k] != 0) add_to(x, product_high<0>(x, kFactorGrowth[k][counts[k]]));
    }
    for (int k = kShortGrowthLevel; k <= kLastEntryLevel; ++k) {
        if (counts[k] != 0) add_to(x, product_high<1>(x, kFactorGrowth[k][counts[k]]));
    }
    add_to(x, product_high<1>(x, s));

    // The digits of P: x's first 64; the mantissa is the first 58 rounded
    // half up on the rest.
    uint64_t chunks[4];
    fraction_chunks(x, chunks);
    const uint64_t after = chunks[3] % kUnitsOfRemainderCut;
    if (after >= 499998 && after <= 500146) return false;
    chunks[3] -= after;
    if (after >= 500000) {
        chunks[3] += kUnitsOfRemainderCut;
        for (int i = 3; i > 0 && chunks[i] == kChunkBase; --i) {
            chunks[i] = 0;
            ++chunks[i - 1];
        }
        // P rounding to 10 needs r above the library's ln 10 by more than
        // its last digit can be; the decimal loop takes that case.
        if (chunks[0] == kChunkBase) return false;
    }
    out = finished(0, n, packed_chunks(chunks));  // kpmax beyond exponent 9999
    return true;
}

DECIMA_INTERNAL_END
