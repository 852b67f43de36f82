// Whether a program's output or a file's text holds a part.
#pragma once

#include <string>

namespace brennic::test {

inline bool Has(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

}  // namespace brennic::test
