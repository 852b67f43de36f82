// Reading rows of the company, membership-company and company-group tables (companies.cpp,
// membership_companies.cpp, company_groups.cpp, company_access.cpp).
#pragma once

#include <vector>

#include "db/field/field.h"
#include "db/table/table.h"
#include "platform/variant.h"

namespace brennic {

// Persistent: the ItemType of a group line that holds a company.
inline constexpr int32_t kGroupLineCompany = 0;

// The text of a field of the current row.
inline String RowText(const TvqTable& table, const char16_t* field) {
  return table.vqFieldByName(field)->GetAsString();
}

// Ranges the table's current index from and to key, runs walk and cancels the range on every
// way out.
template <class Walk>
void WithinRange(TvqTable& table, const std::vector<Variant>& key, Walk walk) {
  table.SetRange(key, key);
  try {
    walk();
  } catch (...) {
    table.CancelRange();
    throw;
  }
  table.CancelRange();
}

// Positions the company-group heads on the head with that RecordId (index 0).
bool FindGroupHead(TvqTable& heads, int32_t recordId);

}  // namespace brennic
