#ifndef TESTS_SUPPORT_SUPPORT_H
#define TESTS_SUPPORT_SUPPORT_H
// Helpers shared by the tests that link testbed_core.
#endif
