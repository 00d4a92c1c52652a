// Instructions per call of decima_cr's exponentials, logarithms and power
// beside MPFR's at 193 bits, as medians over a pool of random operands (each
// drawn on its own, so the order is as shuffled as the values), under
// callgrind. tools/cr/count_explog.sh builds and runs it:
//
//   valgrind --tool=callgrind --callgrind-out-file=DIR/c.%p \
//       count_explog FUNCTION [COUNT [SEED]]
//   python3 tools/cr/count_explog.py DIR/c.*.*
//
// FUNCTION is exp, exp10, log, log10 or pow; the pool holds COUNT (default
// 4096) operands drawn like the benchmarks' pools (exp and exp10: +-,
// 1E-3 <= |x| < 1E+2; log and log10: 1E-30 <= x < 1E+31; pow: x from the
// latter, y from the former), or, with FUNCTION given as hard:NAME, the
// arguments read from standard input one call a line. After one uncounted
// pass over the pool (lazy bindings, MPFR's constant caches), each call of
// decima, then of MPFR, is followed by a callgrind dump named after it
// (and preceded by one named "empty"); dumps named "nothing" follow nothing,
// the cost of a dump itself. count_explog.py takes the medians.
// Outside valgrind the client requests do nothing.
#include <decima/cr.h>
#include <mpfr.h>
#include <valgrind/callgrind.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr mpfr_prec_t kBits = 193;

std::string random_text(std::mt19937_64& g, bool signed_pool, int min_exponent, int max_exponent) {
    std::string s = signed_pool && (g() & 1) != 0 ? "-" : "";
    s += static_cast<char>('1' + g() % 9);
    s += '.';
    for (int i = 1; i < 58; ++i) s += static_cast<char>('0' + g() % 10);
    const int span = max_exponent - min_exponent + 1;
    s += "e" + std::to_string(min_exponent + static_cast<int>(g() % static_cast<uint64_t>(span)));
    return s;
}

struct Call {
    std::string a, b;
};

bcdnum record(const std::string& s) {
    bcdnum r{};
    decima_from_chars(s.data(), s.data() + s.size(), &r, DECIMA_NEAREST_EVEN, nullptr);
    return r;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: count_explog FUNCTION|hard:FUNCTION [COUNT [SEED]]\n");
        return 2;
    }
    std::string function = argv[1];
    const bool hard = function.rfind("hard:", 0) == 0;
    if (hard) function = function.substr(5);
    const std::size_t count = argc > 2 ? std::strtoul(argv[2], nullptr, 10) : 4096;
    std::mt19937_64 g(argc > 3 ? std::strtoull(argv[3], nullptr, 10) : 20270103);

    std::vector<Call> calls;
    if (hard) {
        std::string a, b;
        while (std::cin >> a) {
            if (function == "pow") std::cin >> b;
            calls.push_back({a, b});
        }
    } else {
        for (std::size_t i = 0; i < count; ++i) {
            Call c;
            if (function == "exp" || function == "exp10") c.a = random_text(g, true, -3, 1);
            if (function == "log" || function == "log10" || function == "pow") c.a = random_text(g, false, -30, 30);
            if (function == "pow") c.b = random_text(g, true, -3, 1);
            calls.push_back(c);
        }
    }
    const std::size_t n = calls.size();
    std::vector<bcdnum> a(n), b(n), r(n);
    std::vector<mpfr_t> ma(n), mb(n);
    mpfr_t mr;
    mpfr_init2(mr, kBits);
    for (std::size_t i = 0; i < n; ++i) {
        a[i] = record(calls[i].a);
        b[i] = record(calls[i].b.empty() ? "0" : calls[i].b);
        mpfr_init2(ma[i], kBits);
        mpfr_init2(mb[i], kBits);
        mpfr_set_str(ma[i], calls[i].a.c_str(), 10, MPFR_RNDN);
        mpfr_set_str(mb[i], calls[i].b.empty() ? "0" : calls[i].b.c_str(), 10, MPFR_RNDN);
        std::printf("%s %s\n", calls[i].a.c_str(), calls[i].b.c_str());
    }
    std::fflush(stdout);

    auto decima_call = [&](std::size_t i) {
        if (function == "exp") return decima_exp(&a[i], &r[i], DECIMA_NEAREST_EVEN);
        if (function == "exp10") return decima_exp10(&a[i], &r[i], DECIMA_NEAREST_EVEN);
        if (function == "log") return decima_log(&a[i], &r[i], DECIMA_NEAREST_EVEN);
        if (function == "log10") return decima_log10(&a[i], &r[i], DECIMA_NEAREST_EVEN);
        return decima_pow(&a[i], &b[i], &r[i], DECIMA_NEAREST_EVEN);
    };
    auto mpfr_call = [&](std::size_t i) {
        if (function == "exp") return mpfr_exp(mr, ma[i], MPFR_RNDN);
        if (function == "exp10") return mpfr_exp10(mr, ma[i], MPFR_RNDN);
        if (function == "log") return mpfr_log(mr, ma[i], MPFR_RNDN);
        if (function == "log10") return mpfr_log10(mr, ma[i], MPFR_RNDN);
        return mpfr_pow(mr, ma[i], mb[i], MPFR_RNDN);
    };
    for (std::size_t i = 0; i < n; ++i) {
        decima_call(i);
        mpfr_call(i);
    }
    CALLGRIND_ZERO_STATS;
    for (std::size_t i = 0; i < n; ++i) {
        CALLGRIND_DUMP_STATS_AT("empty");
        CALLGRIND_DUMP_STATS_AT("nothing");
    }
    for (std::size_t i = 0; i < n; ++i) {
        CALLGRIND_DUMP_STATS_AT("empty");
        decima_call(i);
        CALLGRIND_DUMP_STATS_AT("decima");
    }
    for (std::size_t i = 0; i < n; ++i) {
        CALLGRIND_DUMP_STATS_AT("empty");
        mpfr_call(i);
        CALLGRIND_DUMP_STATS_AT("mpfr");
    }
    for (std::size_t i = 0; i < n; ++i) {
        mpfr_clear(ma[i]);
        mpfr_clear(mb[i]);
    }
    mpfr_clear(mr);
    return 0;
}
