// What a table's Validate collects while the database collects its messages instead of raising
// them: every message and the field the table attributes them to.
#pragma once

#include "db/database.h"
#include "db/field/field.h"
#include "db/table/table.h"

namespace brennic::test {

struct CollectedValidation {
  String text, focus;
};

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

}  // namespace brennic::test
