// Whether a program's output (or any text) holds a part, for the tests that read what it printed.
#pragma once

#include <string>

namespace brennic::test {

inline bool Has(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

}  // namespace brennic::test
