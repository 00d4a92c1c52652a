// Exponential and logarithm.
// The constants of the binary forms of the logarithm's pseudo-division and
// the exponential's pseudo-multiplication (binary_words.h): the growth of the
// factors 1 + 10^-k, the entries of ln1ptab as binary integers, and what the
// two loops need to estimate a level's count and to decide it for certain.
// The numbers come from tools/gentables/binary_tables.py, which states how
// each is rounded and checks the assumptions the loops make of them.
#ifndef DECIMA_EXPLOG_BINARY_TABLES_H
#define DECIMA_EXPLOG_BINARY_TABLES_H

#include <stdint.h>

#include "arith/binary_words.h"

DECIMA_INTERNAL_BEGIN

// Levels with a factor growth table: 1..32, counts 1..10.
constexpr int kGrowthLevels = 33;
constexpr int kMaxGrowthCount = 10;

// kFactorGrowth[k][c] = (1 + 10^-k)^c - 1 as a fraction, rounded down, for
// 1 <= k <= 32 and 1 <= c <= 10 where it is below 1 (all but k = 1 with
// c >= 8); every other entry is zero. From level kShortGrowthLevel on the top
// word of every entry is zero.
extern const BinaryWords kFactorGrowth[kGrowthLevels][kMaxGrowthCount + 1];
constexpr int kShortGrowthLevel = 21;

// A level k (4 <= k <= 31) of the logarithm's binary form, which holds
// u = 1 - Q/10 (Q the product of the mantissa and the factors so far) as a
// fraction U 2^-256 within 2^-246 of u, below 10^(1 - k) at the level's start.
struct LnBinaryLevel {
    // The count is first estimated as (window u_bits * multiplier) >> (64 +
    // shift), u_bits the 64 bits of U from bit window_bit up: at most
    // floor(u 10^k) and at least that less one.
    int window_bit;
    int shift;
    uint64_t multiplier;
    // One more factor surely takes Q past 10 when U is below this:
    // floor((10^-k / (1 + 10^-k) - 2^-246) 2^256).
    BinaryWords reject_below;
};
extern const LnBinaryLevel kLnBinaryLevels[32];  // entries 0..3 unused

// A factor surely keeps Q at most 10 in the decimal loop when U, after it, is
// at least this: (1.12 10^-63 + 2^-246) 2^256, rounded up (the decimal
// loop's truncations add at most 1.12 10^-62 to Q from level 4 on).
extern const uint64_t kLnAcceptFrom;
// floor(2^468 / 10^64): U = (Y kLnFromRegister) >> 212 is the fraction of
// the register Y 10^-64, less than 2^-255 low, for Y < 10^61.
extern const BinaryWords kLnFromRegister;
// 10^60.
extern const BinaryWords kLnTenTo60;
// The level-32 tests on the top word of the fraction of u 10^60 (see
// ln_binary_levels.cpp): at least kLnCarryFrom, and at most
// kLnCarryUpTo[c] for the count c of level 32.
extern const uint64_t kLnCarryFrom;
extern const uint64_t kLnCarryUpTo[10];
// 10^63, 10^64 and 10^65, for the logarithm's sum S in units of 10^-64.
extern const BinaryWords kLnSumPowers[3];
// ceil(2^468 / 10^65): (S kLnSumToFraction) >> 212, rounded up, is the
// fraction S 10^-65 to within 17 2^-256 above, for S < 10^65.
extern const BinaryWords kLnSumToFraction;

// Entries 0..32 of ln1ptab as integers in units of 10^-64: the logarithm's
// sum and the exponential's remainder use them.
extern const BinaryWords kLn1pWords[33];

// The count of a level k (0 <= k <= 32) of the exponential's binary form,
// which holds the remainder R in units of 10^-64 as an integer below 2^216:
// floor(R / entry k) is (R_bits * multiplier) >> 123, R_bits the 64 bits of
// R from bit window_bit up, or one more. R_bits holds all of R for R below
// 16 entries.
struct ExpBinaryEstimate {
    int window_bit;
    uint64_t multiplier;
};
extern const ExpBinaryEstimate kExpEstimates[33];

// floor(ln 10 10^64) - 1000: a remainder up to this (r up to the library's
// ln 10, whose 58 digits are below ln 10) gives a product below 10.
extern const BinaryWords kExpRemainderBound;
// floor(2^256 / 10): P = 1 as the fraction P/10.
extern const BinaryWords kExpTenth;
// floor(2^384 / 10^64): S 10^-64 as a fraction is (S kExpFromUnits) >> 128,
// less than 2^-255 low, for an integer S below 2^127.
extern const BinaryWords kExpFromUnits;

DECIMA_INTERNAL_END

#endif
