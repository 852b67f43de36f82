// A customer row with nothing but its number, stored past the customer class (which gives a new
// customer a payment term and mode, whose files a fixture would then need), with the number
// right-justified as the class stores it, and its figures 0 (a sample file keeps them as text,
// where an empty one reads as no number). Sales heads are stored only for a known customer.
#pragma once

#include "companydb/default_database.h"
#include "db/field/field.h"
#include "db/table_ids.h"
#include "platform/text.h"
#include "support/row_insert.h"

namespace brennic::test {

inline int32_t AddBareCustomer(TvqDefaultDatabase& database, const String& number) {
  auto customers = database.Factory(IDTABLEARCUSTOMERS, u"COMPANY");
  customers->vqFieldByName(u"Number")->StringRJust = true;
  const Variant zero = Variant::Str(u"0");
  return InsertRowInto(*customers, {{u"Number", Variant::Str(number)},
                                    {u"Discount", zero},
                                    {u"CreditLimit", zero},
                                    {u"CreditMax", zero}});
}

}  // namespace brennic::test
