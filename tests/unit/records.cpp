#include <gtest/gtest.h>
#include "bignumimpl.h"
#include "numtest.h"
TEST(Smoke, Builds) { EXPECT_EQ(One.words[0], 1u); }
