// The reference's function exports in one table, in the order of all_functions.
#ifndef DECIMA_TESTS_REFERENCE_FUNCTIONS_H
#define DECIMA_TESTS_REFERENCE_FUNCTIONS_H

#include "all_functions.h"

namespace decima_test {

extern const LibraryFunction reference_functions[];

}  // namespace decima_test

#endif
