// Every export of the library against the reference on seeded random
// records (the same for every build): prints the number of mismatches and a
// hash of all the library's result bytes, which must be the same on every
// machine. tools/bigendian/check.sh runs it natively and on a big-endian
// machine under emulation.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <cstring>
#include <cstdint>
#include <vector>
#include "all_functions.h"
#include "reference_functions.h"
#include "random_records.h"
using namespace decima_test;
int main(int argc, char** argv) {
    long calls = argc > 1 ? atol(argv[1]) : 2000;
    uint64_t hash = 1469598103934665603ull;
    long bad = 0;
    for (size_t fi = 0; fi < all_functions_count; ++fi) {
        RandomRecords gen(1234 + fi);
        long c = calls;
        std::string name = all_functions[fi].name;
        if (name == "bcdpow" || name == "bcdlgamma" || name == "bcdpoly" || name == "bcdhypot" || name == "bcdatan2") c /= 4;
        for (long i = 0; i < c; ++i) {
            bcdnum co[13]; bcdnum a = gen.next(), b = gen.next();
            Args args; args.a = &a; args.b = &b;
            if (all_functions[fi].shape == Shape::poly) { args.n = gen.poly_degree(12); for (int j = 0; j <= args.n; ++j) co[j] = gen.next(); args.a = co; }
            if (all_functions[fi].shape == Shape::count) args.n = gen.round_count();
            bcdnum got{}, want{};
            int gc = call(all_functions[fi], args, &got);
            int wc = call(reference_functions[fi], args, &want);
            if (memcmp(&got, &want, 32) != 0 || gc != wc) { if (bad++ < 5) printf("mismatch %s\n", all_functions[fi].name); }
            const unsigned char* p = reinterpret_cast<const unsigned char*>(&got);
            for (int k = 0; k < 32; ++k) hash = (hash ^ p[k]) * 1099511628211ull;
            hash = (hash ^ (unsigned)(gc + 1)) * 1099511628211ull;
        }
    }
    printf("mismatches %ld, hash %016llx\n", bad, (unsigned long long)hash);
    return bad != 0;
}
