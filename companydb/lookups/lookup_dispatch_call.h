// One call of the lookup description dispatch and the small readings its rows share: the class
// of the table that shows the value, its fields, and the row's record id.
#pragma once

#include <cstdint>
#include <initializer_list>

#include "db/database_events.h"
#include "platform/text.h"

namespace brennic {

class TvqDefaultDatabase;

namespace lookups {

struct DispatchCall {
  TvqDefaultDatabase& database;
  TvqTable* table;
  TvqField* field;
  const String& value;
  const TvqRecordIdValue& recordId;
};

bool IsNullRecordId(const TvqRecordIdValue& recordId);
// 0 for a null id or a text that is not a whole number.
int32_t RecordIdAsInteger(const TvqRecordIdValue& recordId);
// Whether the table is exactly of one of the registered classes named.
bool TableIsOf(const TvqTable* table, std::initializer_list<const char16_t*> classNames);
// A field of the table's current row as text; empty without a table or such a field.
String TableText(const TvqTable* table, const char16_t* fieldName);
// The account (view id 8192) or bank account (8201) described for a fund or grant row in the
// books of the fund's company (lookup_fund_accounts.cpp).
String DescribeFundAccount(const DispatchCall& call, int32_t viewId);

}  // namespace lookups
}  // namespace brennic
