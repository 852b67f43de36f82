// What a table class's Validate says of the current row, for tests of its rules.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>

#include "db/database.h"
#include "db/field/field.h"
#include "db/table/table.h"
#include "support/raised_message.h"

namespace brennic::test {

// Field values by name, given as the texts a user would type.
using TypedFieldValues = std::initializer_list<std::pair<const char16_t*, String>>;

inline void Fill(TvqTable& table, TypedFieldValues fields) {
  for (const auto& [field, value] : fields) table.vqFieldByName(field)->SetAsString(value);
}

// The refusal's text, or empty when Validate lets the row through.
inline String Refusal(TvqTable& table) {
  const String raised = RaisedMessage([&] { table.Validate(nullptr); });
  return raised == kNothingRaised ? String() : raised;
}

// The field a refusal collected for display points at; null when the row passes or the refusal
// names no field.
inline TvqField* NamedField(TvqTable& table) {
  TvqField* named = nullptr;
  TvqDatabase& database = *table.Database();
  database.OnShowValidateErrorEvent = [](TvqTable*, const String&) {};
  table.OnThrowValidateMessage = [&named](TvqTable&, const String&, TvqField* field) {
    named = field;
  };
  table.Validate(nullptr);
  table.OnThrowValidateMessage = nullptr;
  database.OnShowValidateErrorEvent = nullptr;
  return named;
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

// The text of each refusal of the rows, each row a new insert on table.
struct RefusalCase {
  const char* name;
  TypedFieldValues values;
  const char16_t* refusal;  // empty: accepted
};

inline void ExpectRefusals(TvqTable& table, std::initializer_list<RefusalCase> cases) {
  for (const RefusalCase& c : cases) {
    SCOPED_TRACE(c.name);
    table.Insert();
    Fill(table, c.values);
    ExpectRefusal(table, c.refusal);
    table.Cancel();
  }
}

}  // namespace brennic::test
