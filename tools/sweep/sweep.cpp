// sweep: calls all 50 functions of two builds of libdecima on the same
// seeded random well-formed records and reports, per function, how many
// results differ in any byte, split into differences inside the regions of
// the sound-result mends and differences outside them.
//
//   sweep OLD.so NEW.so [--seed S] [--count N] [--show K] [--only NAME]
//
// OLD is the reference build: the region classifier computes its
// intermediates with it. --count is the number of calls per function
// (default 4000), --show the number of differing calls outside the regions
// printed per function (default 3). "in region" counts the calls that lie
// inside a region, whether or not their results differ. The exit status is 1 when any result
// differs outside the regions, 2 on a usage or loading error.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "library.h"
#include "records.h"
#include "regions.h"

namespace {

using namespace sweep;

struct Options {
    std::string old_path;
    std::string new_path;
    uint64_t seed = 1;
    int count = 4000;
    int show = 3;
    std::string only;
};

[[noreturn]] void usage() {
    std::fprintf(stderr, "usage: sweep OLD.so NEW.so [--seed S] [--count N] [--show K] [--only NAME]\n");
    std::exit(2);
}

Options parse_options(int argc, char** argv) {
    Options o;
    std::vector<std::string> positional;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        auto value = [&]() -> std::string {
            if (i + 1 >= argc) usage();
            return argv[++i];
        };
        if (arg == "--seed") {
            o.seed = std::strtoull(value().c_str(), nullptr, 0);
        } else if (arg == "--count") {
            o.count = std::atoi(value().c_str());
        } else if (arg == "--show") {
            o.show = std::atoi(value().c_str());
        } else if (arg == "--only") {
            o.only = value();
        } else if (!arg.empty() && arg[0] == '-') {
            usage();
        } else {
            positional.push_back(arg);
        }
    }
    if (positional.size() != 2 || o.count <= 0) usage();
    o.old_path = positional[0];
    o.new_path = positional[1];
    return o;
}

// The operands of one call, owned here.
struct Call {
    std::vector<bcdnum> a;  // one record, or the coefficients of bcdpoly
    bcdnum b{};
    int n = 0;
    Args args() const { return {a.data(), &b, n}; }
};

Call random_call(Rng& rng, const Library& ref, Shape shape) {
    Call c;
    switch (shape) {
        case Shape::clear: c.a.push_back(bcdnum{}); break;
        case Shape::unary: c.a.push_back(random_record(rng, ref)); break;
        case Shape::binary:
        case Shape::compare:
            c.a.push_back(random_record(rng, ref));
            c.b = random_partner(rng, ref, c.a[0]);
            break;
        case Shape::count:
            c.a.push_back(random_record(rng, ref));
            c.n = rng.chance(40) ? rng.between(-2, 8) : rng.between(-2, 60);
            break;
        case Shape::poly:
            c.n = rng.between(-1, 5);
            for (int i = 0; i <= (c.n < 0 ? 0 : c.n); ++i) c.a.push_back(random_record(rng, ref));
            c.b = random_record(rng, ref);
            break;
    }
    return c;
}

bool differ(const Outcome& x, const Outcome& y) { return !same(x.r, y.r) || x.value != y.value; }

void print_call(const FunctionInfo& f, const Call& c, const Outcome& before, const Outcome& after) {
    std::printf("    %s(", f.name);
    for (size_t i = 0; i < c.a.size(); ++i) std::printf("%s%s", i ? ", " : "", show(c.a[i]).c_str());
    if (f.shape == Shape::binary || f.shape == Shape::compare || f.shape == Shape::poly) {
        std::printf(", %s", show(c.b).c_str());
    }
    if (f.shape == Shape::count || f.shape == Shape::poly) std::printf(", n = %d", c.n);
    std::printf(")\n      old %s", show(before.r).c_str());
    if (f.shape == Shape::compare) std::printf(" -> %d", before.value);
    std::printf("\n      new %s", show(after.r).c_str());
    if (f.shape == Shape::compare) std::printf(" -> %d", after.value);
    std::printf("\n");
}

}  // namespace

int main(int argc, char** argv) {
    const Options o = parse_options(argc, argv);
    check_special_values();
    Library old_lib;
    Library new_lib;
    for (auto [lib, path] : {std::pair{&old_lib, &o.old_path}, std::pair{&new_lib, &o.new_path}}) {
        const std::string error = lib->open(*path);
        if (!error.empty()) {
            std::fprintf(stderr, "sweep: %s: %s\n", path->c_str(), error.c_str());
            return 2;
        }
    }
    if (!o.only.empty() && function_index(o.only) < 0) usage();

    std::printf("old %s\nnew %s\nseed %llu, %d calls per function\n\n", o.old_path.c_str(), o.new_path.c_str(),
                static_cast<unsigned long long>(o.seed), o.count);
    std::printf("%-10s %8s %8s %8s %8s %8s\n", "function", "calls", "in region", "differ", "inside", "outside");

    long total_calls = 0;
    long total_in_region = 0;
    long total_inside = 0;
    long total_outside = 0;
    long by_region[kRegionCount + 1] = {};  // differing calls per region
    for (int f = 0; f < kFunctionCount; ++f) {
        const FunctionInfo& info = kFunctions[f];
        if (!o.only.empty() && o.only != info.name) continue;
        // Each function draws from its own stream, so that one function's
        // calls do not depend on which others are swept.
        Rng rng(o.seed * 0x100000001B3u + static_cast<uint64_t>(f));
        int in_region = 0;
        int inside = 0;
        int outside = 0;
        std::vector<std::string> shown;
        for (int i = 0; i < o.count; ++i) {
            const Call c = random_call(rng, old_lib, info.shape);
            const Outcome before = old_lib.call(f, c.args());
            const Outcome after = new_lib.call(f, c.args());
            const int region = region_of(f, c.args(), old_lib);
            if (region != 0) ++in_region;
            if (!differ(before, after)) continue;
            ++by_region[region];
            if (region != 0) {
                ++inside;
                continue;
            }
            if (outside++ < o.show) {
                if (outside == 1) std::printf("%-10s differs outside the regions:\n", info.name);
                print_call(info, c, before, after);
            }
        }
        std::printf("%-10s %8d %9d %8d %8d %8d\n", info.name, o.count, in_region, inside + outside, inside, outside);
        total_calls += o.count;
        total_in_region += in_region;
        total_inside += inside;
        total_outside += outside;
    }
    std::printf("%-10s %8ld %9ld %8ld %8ld %8ld\n\n", "all", total_calls, total_in_region, total_inside + total_outside,
                total_inside, total_outside);
    std::printf("differing calls by region:\n");
    for (int r = 1; r <= kRegionCount; ++r) std::printf("  %6ld  %s\n", by_region[r], kRegionNames[r]);
    std::printf("  %6ld  %s\n", by_region[0], kRegionNames[0]);
    return total_outside == 0 ? 0 : 1;
}
