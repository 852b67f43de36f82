// Small readers the sales tables' files share.
#pragma once

#include <cmath>

#include "companydb/default_database.h"
#include "db/field/field.h"
#include "db/table/table.h"
#include "platform/text.h"

namespace brennic::so {

inline String Text(const TvqField* field) { return field->GetAsString(); }

// A field that is there and active.
inline bool IsActive(const TvqField* field) { return field != nullptr && field->Active(); }

// Amounts below this count as none.
inline constexpr double kZero = 0.0001;
inline bool IsZero(double x) { return std::fabs(x) < kZero; }

// The current row of a dimension table is closed.
inline bool Closed(TvqTable& dimensions) {
  return dimensions.vqFieldByName(u"Closed")->GetAsBoolean();
}

inline TvqDefaultDatabase& CompanyOf(TvqTable& table) {
  return dynamic_cast<TvqDefaultDatabase&>(*table.Database());
}

}  // namespace brennic::so
