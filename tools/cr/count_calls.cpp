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
#include <mpfr.h>
#include <valgrind/callgrind.h>

#include <cstdio>
#include <cstring>
#include <iostream>
#include <sstream>
#include <string>

#include "decima/cr.h"

namespace {

constexpr mpfr_prec_t kPrecision = 193;

using Unary = int (*)(const bcdnum*, bcdnum*, decima_rounding);

struct Function {
    const char* name;
    Unary decima;
    int (*mpfr)(mpfr_t r, const mpfr_t a);  // nullptr for atan2
};

// MPFR counterparts of the functions without one of their own.
int mpfr_sin_abs(mpfr_t r, const mpfr_t a) {
    const int t = mpfr_sin(r, a, MPFR_RNDN);
    mpfr_abs(r, r, MPFR_RNDN);
    return t;
}
int mpfr_acot_range(mpfr_t r, const mpfr_t a) {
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
#define PLAIN(f) [](mpfr_t r, const mpfr_t a) { return f(r, a, MPFR_RNDN); }

const Function kFunctions[] = {
    {"sin", decima_sin, PLAIN(mpfr_sin)},     {"cos", decima_cos, PLAIN(mpfr_cos)},
    {"tan", decima_tan, PLAIN(mpfr_tan)},     {"cot", decima_cot, PLAIN(mpfr_cot)},
    {"sec", decima_sec, PLAIN(mpfr_sec)},     {"csc", decima_csc, PLAIN(mpfr_csc)},
    {"sin2", decima_sin2, mpfr_sin_abs},      {"atan", decima_atan, PLAIN(mpfr_atan)},
    {"atan2", nullptr, nullptr},              {"acot", decima_acot, mpfr_acot_range},
    {"asin", decima_asin, PLAIN(mpfr_asin)},  {"acos", decima_acos, PLAIN(mpfr_acos)},
    {"acsc", decima_acsc, mpfr_acsc},         {"asec", decima_asec, mpfr_asec},
};

bcdnum record_of(const std::string& text) {
    bcdnum r{};
    decima_from_chars(text.data(), text.data() + text.size(), &r, DECIMA_NEAREST_EVEN, nullptr);
    return r;
}

std::string text_of(const bcdnum& r) {
    char buffer[80];
    char* end = buffer;
    decima_to_chars(buffer, buffer + sizeof buffer, &r, &end);
    return std::string(buffer, end);
}

}  // namespace

int main() {
    mpfr_t a, b, r;
    mpfr_inits2(kPrecision, a, b, r, static_cast<mpfr_ptr>(nullptr));
    int index = 0;
    for (std::string line; std::getline(std::cin, line);) {
        std::istringstream in(line);
        std::string name, at, bt;
        int mode = 0;
        in >> name >> mode >> at >> bt;
        const Function* f = nullptr;
        for (const Function& g : kFunctions) {
            if (name == g.name) f = &g;
        }
        if (f == nullptr) {
            std::fprintf(stderr, "no function %s\n", name.c_str());
            return 1;
        }
        const bcdnum x = record_of(at);
        const bcdnum y = bt.empty() ? bcdnum{} : record_of(bt);
        mpfr_set_str(a, at.c_str(), 10, MPFR_RNDN);
        if (!bt.empty()) mpfr_set_str(b, bt.c_str(), 10, MPFR_RNDN);
        const decima_rounding m = static_cast<decima_rounding>(mode);
        bcdnum out{};
        char label[64];
        for (int pass = 0; pass < 2; ++pass) {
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
        ++index;
    }
    mpfr_clears(a, b, r, static_cast<mpfr_ptr>(nullptr));
    return 0;
}
