// A bound on every test of a binary, for the tests of code that can loop
// forever when it is broken: a probable-prime test that never says "prime"
// makes the next-prime search run on without end, and a Jacobi symbol that
// is never -1 the search for the Lucas parameter inside the test. Such a
// test then ends the binary with a message that names it, long before the
// test driver's own time-out would stop it without one.
//
// One object at namespace scope of a test file puts every test of the
// binary under the bound:
//     const testsupport::BoundEveryTest bound_every_test;
#pragma once

namespace testsupport {

struct BoundEveryTest {
    BoundEveryTest();
};

}  // namespace testsupport
