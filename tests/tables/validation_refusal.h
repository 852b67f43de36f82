// What a table class's Validate says of the current row, for tests of its rules.
#pragma once

#include <gtest/gtest.h>

#include "db/table/table.h"
#include "support/raised_message.h"

namespace brennic::test {

// The refusal's text, or empty when Validate lets the row through.
inline String Refusal(TvqTable& table) {
  const String raised = RaisedMessage([&] { table.Validate(nullptr); });
  return raised == kNothingRaised ? String() : raised;
}

// An empty text: the row must be let through; otherwise the refusal must hold the text.
inline void ExpectRefusal(TvqTable& table, const char16_t* text) {
  const String refusal = Refusal(table);
  if (*text == 0) {
    EXPECT_EQ(refusal, u"");
  } else {
    EXPECT_NE(refusal.find(text), String::npos) << ToUtf8(refusal);
  }
}

}  // namespace brennic::test
