/*
 * Expands the shared function list into a table pairing plain names with ref_ functions, so entry
 * order follows the list.
 */
#include "reference_functions.h"

#include "function_list.h"
#include "reference/include/decima_reference.h"

namespace decima_test {

#define DECIMA_REFERENCE_ENTRY(name, shape) function_entry<Shape::shape>(#name, ref_##name),

const LibraryFunction reference_functions[] = {DECIMA_FUNCTIONS(DECIMA_REFERENCE_ENTRY)};

#undef DECIMA_REFERENCE_ENTRY

// Stops the build if the list and its separate count drift apart.
static_assert(sizeof reference_functions / sizeof reference_functions[0] == DECIMA_FUNCTION_COUNT);

}  // namespace decima_test
