// The driver's conversions between text and records.
#include <cstring>
#include <memory>

#include "fuzz_checks.h"
#include "fuzz_input.h"
#include "sci_text.h"

namespace decima_fuzz {

namespace {

bool decimal(unsigned char b) { return (b >> 4) <= 9 && (b & 0x0F) <= 9; }

// Why x is not what str2bcd may give (32 zero bytes, or a normalised value
// whose flag byte holds only the two signs, BCD_EXPNEG never on exponent
// zero), or "".
std::string not_parsed_form(const bcdnum& x) {
    const bcdnum zero{};
    if (std::memcmp(&x, &zero, sizeof x) == 0) return {};
    if ((x.flags & ~(BCD_NEG | BCD_EXPNEG)) != 0) return "flag bits besides the signs";
    if (!decimal(x.exponent[0]) || !decimal(x.exponent[1])) return "a non-decimal exponent digit";
    if (x.exponent[0] == 0 && x.exponent[1] == 0 && (x.flags & BCD_EXPNEG)) return "exponent zero with BCD_EXPNEG";
    if ((x.mantissa[0] >> 4) == 0) return "not normalised (d0 = 0)";
    for (unsigned char b : x.mantissa) {
        if (!decimal(b)) return "a non-decimal mantissa digit";
    }
    return {};
}

// bcd2sci of x into a buffer of exactly the size callers give; the text must
// be the 66-character form.
std::string render(const bcdnum& x, std::string& text) {
    std::unique_ptr<char[]> buffer(new char[decima_records::kSciBufferSize]);
    decima_records::bcd2sci(&x, buffer.get());
    if (std::memchr(buffer.get(), '\0', decima_records::kSciBufferSize) == nullptr ||
        std::strlen(buffer.get()) != decima_records::kSciLength) {
        return "bcd2sci(" + hex(x) + ") did not write a 66-character text";
    }
    text = buffer.get();
    return {};
}

// str2bcd of text, twice into records of different prior contents.
std::string parse(const std::string& text, bcdnum& out) {
    // Exactly the text and its NUL, so any read beyond it is caught.
    std::unique_ptr<char[]> copy(new char[text.size() + 1]);
    std::memcpy(copy.get(), text.c_str(), text.size() + 1);
    bcdnum first;
    bcdnum second;
    std::memset(&first, 0xAA, sizeof first);
    std::memset(&second, 0x55, sizeof second);
    decima_records::str2bcd(copy.get(), &first);
    decima_records::str2bcd(copy.get(), &second);
    if (std::memcmp(&first, &second, sizeof first) != 0) return "two calls differ: " + hex(first) + " / " + hex(second);
    out = first;
    return {};
}

}  // namespace

// First byte: 0 mod 3 parses the rest of the input as text (up to its first
// NUL); 1 mod 3 renders a normalised record and parses it back; 2 mod 3
// renders 32 arbitrary bytes.
std::string check_text(const uint8_t* data, size_t size) {
    ByteReader in(data, size);
    const unsigned mode = in.byte() % 3;
    if (mode == 0) {
        std::string text(in.remaining(), '\0');
        in.bytes(text.data(), text.size());
        text.resize(std::strlen(text.c_str()));
        bcdnum x;
        std::string why = parse(text, x);
        if (why.empty()) why = not_parsed_form(x);
        if (!why.empty()) return "str2bcd(\"" + text + "\") = " + hex(x) + ": " + why;
        return {};
    }
    if (mode == 2) {
        std::string text;
        return render(raw_record(in), text);
    }

    const bcdnum x = normalised_record(in);
    std::string text;
    std::string why = render(x, text);
    if (!why.empty()) return why;
    bcdnum back;
    why = parse(text, back);
    if (!why.empty()) return "str2bcd(\"" + text + "\"): " + why;
    // The text shows the two signs only; the markers do not come back.
    bcdnum want = x;
    want.flags = static_cast<unsigned char>(x.flags & (BCD_NEG | BCD_EXPNEG));
    if (x.mantissa[0] == 0) want = bcdnum{};
    if (std::memcmp(&back, &want, sizeof back) != 0) {
        return "bcd2sci(" + hex(x) + ") = \"" + text + "\" reads back as " + hex(back) + ", not " + hex(want);
    }
    return {};
}

}  // namespace decima_fuzz
