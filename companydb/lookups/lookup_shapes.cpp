/*
 * Wraps the table layer's searches and field readings for the lookup members. The exact search
 * trusts Findkey; the nearest-row searches compare the row they land on with the key, since such a
 * search also stops on a later row when the key is absent. The table's index, range and position
 * are shared state that these calls change and do not put back, apart from the range in
 * RangeHoldsRow.
 */
#include "companydb/lookups/lookup_shapes.h"

#include "db/field/field.h"
#include "db/table/table.h"
#include "foundation/date_texts.h"
#include "foundation/icelandic_collation.h"
#include "foundation/text_helpers.h"
#include "tables/in/items_table.h"

namespace brennic::lookups {

void ShowAllRows(TvqTable& table, int32_t indexNumber) {
  table.CancelRange();
  table.SetFiltered(false);
  table.SetIndexNumber(indexNumber);
}

bool FindExact(TvqTable& table, int32_t indexNumber, const Key& key) {
  table.SetIndexNumber(indexNumber);
  return table.Findkey(key);
}

bool RangeHoldsRow(TvqTable& table, int32_t indexNumber, const Key& start, const Key& end,
                   bool keepRange) {
  // The index comes first because the range bounds are read as values of the current index's
  // fields.
  table.SetIndexNumber(indexNumber);
  table.SetRange(start, end);
  bool holds = false;
  try {
    table.First();
    holds = !table.Eof();
  } catch (...) {
    table.CancelRange();
    throw;
  }
  // With keepRange the table stays on the first row of the range, ready for a walk, and the caller
  // has to cancel the range.
  if (!keepRange) table.CancelRange();
  return holds;
}

bool FindByPrefix(TvqTable& table, int32_t indexNumber, const Key& key) {
  table.SetIndexNumber(indexNumber);
  table.FindNearest(key, true);
  if (table.Eof()) return false;
  // Only as many index fields are compared as the key has parts: a key of two parts on an index of
  // three checks fields 0 and 1 and accepts any third. An empty key accepts whatever row was
  // reached.
  for (size_t i = 0; i < key.size(); ++i) {
    if (CompareTextIcelandic(table.IndexFields(static_cast<int>(i))->GetAsString(),
                             key[i].AsString()) != 0) {
      return false;
    }
  }
  return true;
}

bool FindAnyChild(TvqTable& table, int32_t indexNumber, const String& parentKey,
                  const String& parentField) {
  table.SetIndexNumber(indexNumber);
  table.FindNearest({Variant::Str(parentKey)}, true);
  if (table.Eof()) return false;
  // The search uses the key with its leading blanks, the comparison does not: a parentKey of "
  // 42" is sought as it stands and then matched against the display text "42".
  return CompareTextIcelandic(table.vqFieldByName(parentField)->GetText(true),
                              TrimLeftChar(parentKey, u' ')) == 0;
}

void SetLookupInBarcode(TvqTable& items, bool value) {
  dynamic_cast<TTableINItemsLookup&>(items).SetLookupInBarcode(value);
}

bool OnCurrentRow(const TvqTable& table, const String& fieldName, const String& key,
                  bool icelandic) {
  const String current = table.vqFieldByName(fieldName)->GetAsString();
  return icelandic ? CompareTextIcelandic(current, key) == 0 : current == key;
}

String FieldText(const TvqTable& table, const String& fieldName) {
  // The field has to exist in the table; TableText is the reading that answers empty for an absent
  // one.
  return table.vqFieldByName(fieldName)->GetAsString();
}

int32_t FieldInteger(const TvqTable& table, const String& fieldName) {
  return table.vqFieldByName(fieldName)->GetAsInteger();
}

double FieldFloat(const TvqTable& table, const String& fieldName) {
  return table.vqFieldByName(fieldName)->GetAsFloat();
}

int32_t FieldDate(const TvqTable& table, const String& fieldName) {
  return static_cast<int32_t>(table.vqFieldByName(fieldName)->GetAsDate());
}

TDateTime FieldDateTime(const TvqTable& table, const String& fieldName) {
  return table.vqFieldByName(fieldName)->GetAsDateTime();
}

String DateText(int32_t packedDate) {
  return FromAnsi(DateRecToStr(static_cast<uint32_t>(packedDate)));
}

bool FieldBoolean(const TvqTable& table, const String& fieldName) {
  return table.vqFieldByName(fieldName)->GetAsBoolean();
}

}  // namespace brennic::lookups
