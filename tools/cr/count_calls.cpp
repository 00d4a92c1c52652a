// count_calls: instructions of single calls of decima_cr's functions and
// of MPFR's at 193 bits, for tools/cr/count_calls.py, which builds it and
// runs it under callgrind.
//
//   valgrind --tool=callgrind --dump-instr=no count_calls < CALLS
//
// Each line of standard input is FUNCTION MODE ARGUMENT [ARGUMENT]; the
// arguments are decimal texts. Every call is made once uncounted (lazy
// bindings, MPFR's caches), then once between CALLGRIND_ZERO_STATS and
// CALLGRIND_DUMP_STATS_AT, whose dump is named "decima N" or "mpfr N". A
// line of output per call gives the result's text, so that the two can be
// compared by eye.
//
//   count_calls --time REPEATS < CALLS
//
// instead times the whole list of calls REPEATS times over, for each library
// in turn (alternating, three rounds, the best kept), and prints nanoseconds
// per call of each: outside valgrind, a ratio of two times of the same run.
#include <mpfr.h>
#include <valgrind/callgrind.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "decima/cr.h"

namespace {

// 58 decimal digits need 58 * log2(10) = 192.7 bits, so 193 is the smallest whole number of bits
// that carries the digits of a record.
constexpr mpfr_prec_t kPrecision = 193;

using Unary = int (*)(const bcdnum*, bcdnum*, decima_rounding);

// One row per function name accepted on input. A null pointer marks the function of two arguments:
// the callers test each pointer and call decima_atan2 or mpfr_atan2 directly, so a second such
// function would need its own branch there.
struct Function {
    const char* name;
    Unary decima;
    int (*mpfr)(mpfr_t r, const mpfr_t a);  // nullptr for atan2
};

// MPFR counterparts of the functions without one of their own.
int mpfr_sin_abs(mpfr_t r, const mpfr_t a) {
    // The value returned is mpfr_sin's rounding direction, taken before the sign is dropped.
    // mpfr_abs adds no rounding, since r is both its source and its target.
    const int t = mpfr_sin(r, a, MPFR_RNDN);
    mpfr_abs(r, r, MPFR_RNDN);
    return t;
}
// The arc cotangent as atan(1 / a), so a negative argument gives a negative result: a = -2 gives
// atan(-0.5) = -0.4636, not pi - 0.4636 = 2.678. The quotient is rounded before the arc tangent,
// so the last bits can differ from a result rounded once.
int mpfr_acot_range(mpfr_t r, const mpfr_t a) {
    // r holds the quotient and is then both input and output of the next call, which MPFR permits;
    // no temporary has to be initialised inside the measured call.
    mpfr_ui_div(r, 1, a, MPFR_RNDN);
    return mpfr_atan(r, r, MPFR_RNDN);
}
int mpfr_acsc(mpfr_t r, const mpfr_t a) {
    mpfr_ui_div(r, 1, a, MPFR_RNDN);
    return mpfr_asin(r, r, MPFR_RNDN);
}
int mpfr_asec(mpfr_t r, const mpfr_t a) {
    mpfr_ui_div(r, 1, a, MPFR_RNDN);
    return mpfr_acos(r, r, MPFR_RNDN);
}
int mpfr_acoth(mpfr_t r, const mpfr_t a) {
    mpfr_ui_div(r, 1, a, MPFR_RNDN);
    return mpfr_atanh(r, r, MPFR_RNDN);
}
// The quotient carries the domain over: a in (0, 1] gives 1 / a >= 1, where acosh is real. For a =
// 0.5 this is acosh(2) = 1.317.
int mpfr_asech(mpfr_t r, const mpfr_t a) {
    mpfr_ui_div(r, 1, a, MPFR_RNDN);
    return mpfr_acosh(r, r, MPFR_RNDN);
}
int mpfr_acsch(mpfr_t r, const mpfr_t a) {
    mpfr_ui_div(r, 1, a, MPFR_RNDN);
    return mpfr_asinh(r, r, MPFR_RNDN);
}
// Fixes the rounding argument so that the function fits the two-argument pointer in Function. The
// lambda must stay without captures, or it no longer converts to a function pointer.
#define PLAIN(f) [](mpfr_t r, const mpfr_t a) { return f(r, a, MPFR_RNDN); }

const Function kFunctions[] = {
    {"sin", decima_sin, PLAIN(mpfr_sin)},     {"cos", decima_cos, PLAIN(mpfr_cos)},
    {"tan", decima_tan, PLAIN(mpfr_tan)},     {"cot", decima_cot, PLAIN(mpfr_cot)},
    {"sec", decima_sec, PLAIN(mpfr_sec)},     {"csc", decima_csc, PLAIN(mpfr_csc)},
    {"sin2", decima_sin2, mpfr_sin_abs},      {"atan", decima_atan, PLAIN(mpfr_atan)},
    {"atan2", nullptr, nullptr},              {"acot", decima_acot, mpfr_acot_range},
    {"asin", decima_asin, PLAIN(mpfr_asin)},  {"acos", decima_acos, PLAIN(mpfr_acos)},
    {"acsc", decima_acsc, mpfr_acsc},         {"asec", decima_asec, mpfr_asec},
    {"sinh", decima_sinh, PLAIN(mpfr_sinh)},  {"cosh", decima_cosh, PLAIN(mpfr_cosh)},
    {"tanh", decima_tanh, PLAIN(mpfr_tanh)},  {"coth", decima_coth, PLAIN(mpfr_coth)},
    {"sech", decima_sech, PLAIN(mpfr_sech)},  {"csch", decima_csch, PLAIN(mpfr_csch)},
    {"asinh", decima_asinh, PLAIN(mpfr_asinh)}, {"acosh", decima_acosh, PLAIN(mpfr_acosh)},
    {"atanh", decima_atanh, PLAIN(mpfr_atanh)}, {"acoth", decima_acoth, mpfr_acoth},
    {"asech", decima_asech, mpfr_asech},      {"acsch", decima_acsch, mpfr_acsch},
    {"lgamma", decima_lgamma, [](mpfr_t r, const mpfr_t a) {
         // mpfr_lgamma returns the logarithm of |gamma(a)| and stores the sign of gamma
         // separately; the sign is dropped here.
         int sign = 0;
         return mpfr_lgamma(r, &sign, a, MPFR_RNDN);
     }},
    {"tgamma", decima_tgamma, PLAIN(mpfr_gamma)},
};

// The conversion is to nearest even whatever the mode on the input line, which applies only to the
// measured call.
bcdnum record_of(const std::string& text) {
    bcdnum r{};
    decima_from_chars(text.data(), text.data() + text.size(), &r, DECIMA_NEAREST_EVEN, nullptr);
    return r;
}

// end starts at buffer, so the string is empty if the conversion leaves end alone. The length
// comes from end, so no terminating zero is needed.
std::string text_of(const bcdnum& r) {
    char buffer[80];
    char* end = buffer;
    decima_to_chars(buffer, buffer + sizeof buffer, &r, &end);
    return std::string(buffer, end);
}

// The texts are kept beside the records because MPFR converts its operands from the text itself,
// not from the record. An empty bt means that the line gave one argument.
struct Parsed {
    const Function* f;
    decima_rounding mode;
    bcdnum x, y;
    std::string at, bt;
};

// Matches the whole name exactly. The pointer returned refers to the static table, so Parsed may
// keep it; nullptr means an unknown name.
const Function* find(const std::string& name) {
    for (const Function& g : kFunctions) {
        if (name == g.name) return &g;
    }
    return nullptr;
}

// Reads and converts the whole list before any clock starts, so that parsing is in neither time.
// An unknown name, which includes the empty name of a blank line, ends the run with status 1 and
// no times.
int time_calls(long repeats) {
    std::vector<Parsed> calls;
    for (std::string line; std::getline(std::cin, line);) {
        std::istringstream in(line);
        Parsed p{};
        std::string name;
        int mode = 0;
        in >> name >> mode >> p.at >> p.bt;
        p.f = find(name);
        if (p.f == nullptr) return 1;
        p.mode = static_cast<decima_rounding>(mode);
        p.x = record_of(p.at);
        p.y = p.bt.empty() ? bcdnum{} : record_of(p.bt);
        calls.push_back(p);
    }
    std::vector<mpfr_t> a(calls.size()), b(calls.size());
    for (size_t i = 0; i < calls.size(); ++i) {
        // The list of variables ends at a null mpfr_ptr. The cast matters, because a variadic call
        // does not convert a bare 0 to a pointer.
        mpfr_inits2(kPrecision, a[i], b[i], static_cast<mpfr_ptr>(nullptr));
        mpfr_set_str(a[i], calls[i].at.c_str(), 10, MPFR_RNDN);
        if (!calls[i].bt.empty()) mpfr_set_str(b[i], calls[i].bt.c_str(), 10, MPFR_RNDN);
    }
    mpfr_t r;
    mpfr_init2(r, kPrecision);
    double best_decima = 1e300, best_mpfr = 1e300;
    using clock = std::chrono::steady_clock;
    for (int round = 0; round < 3; ++round) {
        bcdnum out{};
        auto t0 = clock::now();
        for (long k = 0; k < repeats; ++k) {
            for (const Parsed& p : calls) {
                // The null test stands inside the timed loop, as it does in the MPFR loop below,
                // so both times include a similar dispatch cost.
                if (p.f->decima != nullptr) {
                    p.f->decima(&p.x, &out, p.mode);
                } else {
                    decima_atan2(&p.x, &p.y, &out, p.mode);
                }
            }
        }
        auto t1 = clock::now();
        for (long k = 0; k < repeats; ++k) {
            for (size_t i = 0; i < calls.size(); ++i) {
                if (calls[i].f->mpfr != nullptr) {
                    calls[i].f->mpfr(r, a[i]);
                } else {
                    mpfr_atan2(r, a[i], b[i], MPFR_RNDN);
                }
            }
        }
        auto t2 = clock::now();
        // Turns a loop's time into a mean per call: 1000 repeats of 50 calls in 10 ms are
        // 10,000,000 / 50,000 = 200 ns. The minimum over the rounds is kept because interruptions
        // only lengthen a round.
        const double n = static_cast<double>(repeats) * static_cast<double>(calls.size());
        best_decima = std::min(best_decima, std::chrono::duration<double, std::nano>(t1 - t0).count() / n);
        best_mpfr = std::min(best_mpfr, std::chrono::duration<double, std::nano>(t2 - t1).count() / n);
    }
    std::printf("%.0f %.0f\n", best_decima, best_mpfr);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::strcmp(argv[1], "--time") == 0) return time_calls(std::atol(argv[2]));
    mpfr_t a, b, r;
    mpfr_inits2(kPrecision, a, b, r, static_cast<mpfr_ptr>(nullptr));
    int index = 0;
    for (std::string line; std::getline(std::cin, line);) {
        std::istringstream in(line);
        std::string name, at, bt;
        int mode = 0;
        in >> name >> mode >> at >> bt;
        const Function* f = find(name);
        if (f == nullptr) {
            std::fprintf(stderr, "no function %s\n", name.c_str());
            return 1;
        }
        const bcdnum x = record_of(at);
        const bcdnum y = bt.empty() ? bcdnum{} : record_of(bt);
        mpfr_set_str(a, at.c_str(), 10, MPFR_RNDN);
        // b keeps its value from an earlier line when there is no second argument. Only mpfr_atan2
        // reads it, so an atan2 line must give both.
        if (!bt.empty()) mpfr_set_str(b, bt.c_str(), 10, MPFR_RNDN);
        const decima_rounding m = static_cast<decima_rounding>(mode);
        bcdnum out{};
        char label[64];
        for (int pass = 0; pass < 2; ++pass) {
            // Discards everything counted so far, including the parsing of the line and the first
            // pass. Outside valgrind the request does nothing.
            if (pass == 1) CALLGRIND_ZERO_STATS;
            if (f->decima != nullptr) {
                f->decima(&x, &out, m);
            } else {
                decima_atan2(&x, &y, &out, m);
            }
            if (pass == 1) {
                std::snprintf(label, sizeof label, "decima %d", index);
                CALLGRIND_DUMP_STATS_AT(label);
            }
        }
        for (int pass = 0; pass < 2; ++pass) {
            if (pass == 1) CALLGRIND_ZERO_STATS;
            if (f->mpfr != nullptr) {
                f->mpfr(r, a);
            } else {
                mpfr_atan2(r, a, b, MPFR_RNDN);
            }
            if (pass == 1) {
                std::snprintf(label, sizeof label, "mpfr %d", index);
                CALLGRIND_DUMP_STATS_AT(label);
            }
        }
        std::printf("%s\n", text_of(out).c_str());
        // Advances once per line, after both dumps, so "decima 3" and "mpfr 3" belong to the same
        // line, the fourth.
        ++index;
    }
    mpfr_clears(a, b, r, static_cast<mpfr_ptr>(nullptr));
    return 0;
}
