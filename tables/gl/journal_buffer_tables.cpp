/*
 * Opens the export line file and binds its fields by position, after checking the definition it
 * finds. DoCreateFields first compares the field count, then tests the kind of each field before
 * storing its pointer in fBound, where Bound reads it by enum value. A mismatch raises a database
 * error, so the table does not open with fields bound to the wrong columns.
 */
#include "tables/gl/journal_buffer_tables.h"

#include <initializer_list>

#include "db/database_error.h"
#include "db/field/field.h"
#include "platform/format.h"

namespace brennic {
namespace {

// The fields before the bound ones: RecordId, FixedFiller and the four audit stamps.
constexpr int kStandardFieldCount = 6;

// Coarser than the field types on purpose: a definition may store a number as a small or a large
// integer and still fit.
enum class TKind { Integer, Text, Amount, Date };

// PERSISTENT: the kind of each bound field, in record order.
constexpr TKind kExportTransKinds[kExportTransFieldCount] = {
    TKind::Integer, TKind::Integer, TKind::Text,    TKind::Text,   TKind::Text,   TKind::Text,
    TKind::Text,    TKind::Date,    TKind::Text,    TKind::Integer, TKind::Text,  TKind::Text,
    TKind::Amount,  TKind::Amount,  TKind::Text,    TKind::Integer, TKind::Integer,
};

bool IsOfKind(TFieldType type, TKind kind) {
  auto oneOf = [type](std::initializer_list<TFieldType> types) {
    for (TFieldType t : types) {
      if (t == type) return true;
    }
    return false;
  };
  switch (kind) {
    case TKind::Integer:
      return oneOf({ftSmallint, ftInteger, ftWord, ftLargeint});
    case TKind::Text:
      return oneOf({ftString, ftWideString});
    case TKind::Amount:
      return oneOf({ftFloat, ftCurrency, ftBCD});
    case TKind::Date:
      return oneOf({ftDate, ftDateTime});
  }
  return false;
}

// The article is part of the text because it completes the message "must be %s field".
const char16_t* KindName(TKind kind) {
  switch (kind) {
    case TKind::Integer:
      return u"an integer";
    case TKind::Text:
      return u"a text";
    case TKind::Amount:
      return u"an amount";
    case TKind::Date:
      return u"a date";
  }
  return u"";
}

}  // namespace

TTableGlExportTrans::TTableGlExportTrans() {
  SetTableName(IdTableConsToFileName(IDTABLEGLEXPORTTRANSACTIONS, u".DAT"));
  SetDatapath(u"COMPANY");
  UseCompany = true;
  SetCountryDependent(false);
  SetTableID(IDTABLEGLEXPORTTRANSACTIONS);
}

void TTableGlExportTrans::DoCreateFields() {
  TvqTable::DoCreateFields();
  const int needed = kStandardFieldCount + kExportTransFieldCount;
  // The count comes first, since the loop below asks for fields by index up to the last bound one.
  // With 6 standard and 17 bound fields at least 23 are needed; further fields are accepted and
  // ignored.
  if (vqFieldCount() < needed) {
    throw EvqDatabaseError(Format(u"%s: the definition has %d fields; the export lines need %d",
                                  {TableName(), vqFieldCount(), needed}),
                           nullptr, -1);
  }
  for (int i = 0; i < kExportTransFieldCount; ++i) {
    TvqField* field = vqFields(kStandardFieldCount + i);
    if (!IsOfKind(field->DataType(), kExportTransKinds[i])) {
      // The message counts places from 1: for i = 0 the field has index 6 and is reported as field
      // 7.
      throw EvqDatabaseError(
          Format(u"%s: field %d (%s) must be %s field",
                 {TableName(), kStandardFieldCount + i + 1, field->FieldName(),
                  String(KindName(kExportTransKinds[i]))}),
          nullptr, -1);
    }
    fBound[i] = field;
  }
}

}  // namespace brennic
