// What a table's Validate collects while the database collects its messages instead of raising
// them: every message and the field the table attributes them to.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "db/database.h"
#include "db/field/field.h"
#include "db/table/table.h"

namespace brennic::test {

struct CollectedValidation {
  String text, focus;
};

// The messages of a collected text ("[value] message" a line), each without its value.
inline std::vector<String> CollectedMessages(const String& text) {
  std::vector<String> messages;
  size_t start = 0;
  while (start < text.size()) {
    const size_t end = std::min(text.find(u'\n', start), text.size());
    const String line = text.substr(start, end - start);
    if (const size_t mark = line.find(u"] "); mark != String::npos) {
      messages.push_back(line.substr(mark + 2));
    }
    start = end + 1;
  }
  return messages;
}

inline CollectedValidation CollectValidation(TvqDatabase& database, TvqTable& table) {
  database.OnShowValidateErrorEvent = [](TvqTable*, const String&) {};
  CollectedValidation collected;
  table.OnThrowValidateMessage = [&](TvqTable&, const String& text, TvqField* field) {
    collected.text = text;
    collected.focus = field != nullptr ? field->FieldName() : u"(none)";
  };
  table.Validate(nullptr);
  table.OnThrowValidateMessage = nullptr;
  database.OnShowValidateErrorEvent = nullptr;
  return collected;
}

// Fails the test unless the table's Validate collects exactly messages (each without its value),
// attributed to the field named focus when there are any.
inline void ExpectCollected(TvqDatabase& database, TvqTable& table,
                            const std::vector<String>& messages, const String& focus) {
  const CollectedValidation collected = CollectValidation(database, table);
  EXPECT_EQ(CollectedMessages(collected.text), messages);
  if (!messages.empty()) {
    EXPECT_EQ(collected.focus, focus);
  }
}

}  // namespace brennic::test
