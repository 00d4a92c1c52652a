// {fmt} support for decima::Decimal: fmt::format("{:.10f}", x) with every
// format field of a floating-point value (see
// decima/detail/format_fields.hpp), the same implementation as the
// std::formatter of decimal.hpp. Needs {fmt} 9 or later.
#ifndef DECIMA_FMT_HPP
#define DECIMA_FMT_HPP

#include <fmt/format.h>

#include <memory>

#include "decima/decimal.hpp"

namespace decima::detail {
struct FmtHooks {
    template <class ParseContext>
    static constexpr int next_arg_id(ParseContext& ctx) {
        return ctx.next_arg_id();
    }
    template <class ParseContext>
    static constexpr void check_arg_id(ParseContext& ctx, int id) {
        ctx.check_arg_id(id);
    }
    template <class ParseContext>
    static constexpr void check_dynamic(ParseContext& ctx, int id) {
        ctx.check_dynamic_spec(id);
    }
    [[noreturn]] static void error(const char* message) { throw fmt::format_error(message); }
    template <class FormatContext>
    static long long dynamic(FormatContext& ctx, int id) {
        return fmt::visit_format_arg(DynamicValue<FmtHooks>{}, ctx.arg(id));
    }
};
}  // namespace decima::detail

// Without a type the shortest form; e f g without a precision show every
// digit of the record; rounding to a precision is half away from zero on the
// exact digits, never through a double.
template <>
struct fmt::formatter<decima::Decimal, char> {
    template <class ParseContext>
    constexpr typename ParseContext::iterator parse(ParseContext& ctx) {
        const char* begin = std::to_address(ctx.begin());
        const char* end = begin + (ctx.end() - ctx.begin());
        const char* stop = decima::detail::parse_format_fields<decima::detail::FmtHooks>(ctx, begin, end, fields_);
        return ctx.begin() + (stop - begin);
    }
    template <class FormatContext>
    auto format(const decima::Decimal& x, FormatContext& ctx) const -> decltype(ctx.out()) {
        return decima::detail::write_formatted<decima::detail::FmtHooks>(x.record(), fields_, ctx);
    }

private:
    decima::detail::FormatFields fields_;
};

#endif
