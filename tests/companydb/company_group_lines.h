// The item types of a company group's lines that the tests write.
#pragma once

#include <cstdint>

namespace brennic::test {

constexpr int32_t kCompanyLine = 0;  // the line's item is a company
constexpr int32_t kOtherLine = 1;    // an item of another kind

}  // namespace brennic::test
