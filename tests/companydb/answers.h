// The rows of the case tables that compare the text of an answer with the one expected, and the
// words a boolean answer is written with.
#pragma once

#include <functional>

#include "platform/text.h"

namespace brennic::test {

struct Case {
  const char* what;
  std::function<String()> run;
  String expected;
};

struct Question {
  const char* asked;
  std::function<String()> answer;
  const char16_t* expected;
};

inline String Answer(bool value) { return value ? u"True" : u"False"; }
inline String BoolText(bool value) { return value ? u"true" : u"false"; }
inline String Yes(bool value) { return value ? u"yes" : u"no"; }

}  // namespace brennic::test
