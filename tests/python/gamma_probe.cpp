// gamma_probe: decprobe's Gamma (bcdgamma of the programs' record support) of
// each record read from standard input, one record a line as 64 hexadecimal
// digits, written the same way: the reference of the Python package's
// ROUND_LIBRARY gamma.
#include <cstdio>
#include <cstring>

#include "bcd_gamma.h"

namespace {

int hex_value(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

}  // namespace

int main() {
    char line[256];
    while (std::fgets(line, sizeof line, stdin) != nullptr) {
        if (std::strlen(line) < 64) return 1;
        unsigned char bytes[32];
        for (int i = 0; i < 32; ++i) {
            const int hi = hex_value(line[2 * i]);
            const int lo = hex_value(line[2 * i + 1]);
            if (hi < 0 || lo < 0) return 1;
            bytes[i] = static_cast<unsigned char>(hi << 4 | lo);
        }
        bcdnum x{};
        bcdnum r{};
        std::memcpy(&x, bytes, sizeof x);
        decima_records::bcdgamma(&x, &r);
        const auto* out = reinterpret_cast<const unsigned char*>(&r);
        for (int i = 0; i < 32; ++i) std::printf("%02x", out[i]);
        std::printf("\n");
    }
    return 0;
}
