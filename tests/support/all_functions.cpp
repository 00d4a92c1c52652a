/*
 * Expands the generated function list into a table of typed pointers, and calls an entry through
 * the one pointer its shape selects.
 */
#include "all_functions.h"

#include "function_list.h"

namespace decima_test {

#define DECIMA_ENTRY(name, shape) function_entry<Shape::shape>(#name, name),

// The header's extern declaration gives this const array external linkage; without it the table
// would be local to this file.
const LibraryFunction all_functions[] = {DECIMA_FUNCTIONS(DECIMA_ENTRY)};

#undef DECIMA_ENTRY

const std::size_t all_functions_count = sizeof all_functions / sizeof all_functions[0];
static_assert(sizeof all_functions / sizeof all_functions[0] == DECIMA_FUNCTION_COUNT);

int operand_count(Shape shape) {
    switch (shape) {
        case Shape::clear: return 0;
        case Shape::unary:
        case Shape::count: return 1;
        case Shape::binary:
        case Shape::compare:
        case Shape::poly: return 2;
    }
    // Reached only by a value that matches no enumerator.
    return 0;
}

int call(const LibraryFunction& f, const Args& args, bcdnum* r) {
    // The shape must pick the same member that function_entry filled, since the other five
    // pointers are null.
    switch (f.shape) {
        case Shape::unary: f.unary(args.a, r); return 0;
        case Shape::binary: f.binary(args.a, args.b, r); return 0;
        case Shape::compare: return f.compare(args.a, args.b);
        case Shape::clear: f.clear(r); return 0;
        case Shape::count: f.count(args.a, r, args.n); return 0;
        case Shape::poly: f.poly(args.a, args.b, r, args.n); return 0;
    }
    return 0;
}

}  // namespace decima_test
