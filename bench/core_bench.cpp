// Throughput of the exported functions on full-length operands.
#include <benchmark/benchmark.h>

#include "decima.h"

namespace {

// Fills 29 bytes with two decimal digits each, 58 in all, from a linear congruential generator.
// The same seed gives the same operand in every run.
bcdnum full(unsigned seed, bool negative_exponent) {
    bcdnum x{};
    for (int i = 0; i < 29; ++i) {
        seed = seed * 1103515245u + 12345u;
        // The first digit is 1 to 9, so the mantissa has no leading zero and its value lies in [1,
        // 10).
        const unsigned hi = (i == 0) ? 1 + (seed >> 16) % 9 : (seed >> 16) % 10;
        const unsigned lo = (seed >> 20) % 10;
        x.mantissa[i] = static_cast<unsigned char>(hi << 4 | lo);
    }
    // The exponent's magnitude is stored apart from its sign, which is a flag: the exponent is -1
    // or 0 here.
    x.exponent[1] = negative_exponent ? 0x01 : 0x00;
    x.flags = negative_exponent ? BCD_EXPNEG : 0;
    return x;
}

// a lies in [1, 10), b in [0.1, 1).
const bcdnum a = full(1, false);
const bcdnum b = full(2, true);

void binary(benchmark::State& state, void (*fn)(const bcdnum*, const bcdnum*, bcdnum*)) {
    bcdnum r;
    for (auto _ : state) {
        fn(&a, &b, &r);
        // Keeps the compiler from dropping the result as unused.
        benchmark::DoNotOptimize(r);
    }
}

void unary(benchmark::State& state, void (*fn)(const bcdnum*, bcdnum*)) {
    bcdnum r;
    for (auto _ : state) {
        fn(&a, &r);
        benchmark::DoNotOptimize(r);
    }
}

// For the functions defined below 1 only.
void unary_fraction(benchmark::State& state, void (*fn)(const bcdnum*, bcdnum*)) {
    bcdnum r;
    for (auto _ : state) {
        // b is below 1 and so inside asin's domain; a, at 1 or more, would not do.
        fn(&b, &r);
        benchmark::DoNotOptimize(r);
    }
}

}  // namespace

BENCHMARK_CAPTURE(binary, add, bcdadd);
BENCHMARK_CAPTURE(binary, mul, bcdmul);
BENCHMARK_CAPTURE(binary, div, bcddiv);
BENCHMARK_CAPTURE(unary, sqrt, bcdsqrt);
BENCHMARK_CAPTURE(unary, log, bcdlog);
BENCHMARK_CAPTURE(unary, exp, bcdexp);
BENCHMARK_CAPTURE(binary, pow, bcdpow);
BENCHMARK_CAPTURE(unary, sin, bcdsin);
BENCHMARK_CAPTURE(unary, tan, bcdtan);
BENCHMARK_CAPTURE(unary, atan, bcdatan);
BENCHMARK_CAPTURE(unary_fraction, asin, bcdasin);
BENCHMARK_CAPTURE(unary, sinh, bcdsinh);
BENCHMARK_CAPTURE(unary, asinh, bcdasinh);
BENCHMARK_CAPTURE(unary, lgamma, bcdlgamma);
BENCHMARK_MAIN();
