// A posted invoice head shows its customer transaction's settlement, over real files.
#include <gtest/gtest.h>

#include <memory>

#include "db/field/field.h"
#include "db/table/table.h"
#include "db/table_ids.h"
#include "records/definitions/generated/so_records.h"
#include "support/bare_customer.h"
#include "support/row_insert.h"
#include "tables/planned_tables_fixture.h"
#include "tables/so/so_head_tables.h"

namespace brennic::test {
namespace {

// Starts with one stored posted head, invoice 7 of customer C1, and no transaction for it; the
// transaction is added later so that the state before it can be read too.
class SoPostedHeadSettlement : public PlannedTablesTest {
 protected:
  SoPostedHeadSettlement()
      : PlannedTablesTest({u"GECTRLN", u"GECTRLS", u"GENUMBER", u"ARCUST", u"GESPERSN",
                           u"SOHMISC", u"GETASKS", u"SOPHEAD", u"SOPLINE", u"USERS", u"GEEMPL",
                           u"USERCOMP", u"CURHEADS", u"GECURHE", u"INCPWH", u"ARTRANS"}) {
    database->SetGeCtrlString(35, u"ISK");
    database->ClearStoreValue();
    auto plain = database->Factory(IDTABLESOPOSTEDHEAD, u"COMPANY");
    InsertRowInto(*plain, {{u"InvoiceNumber", Variant::Integer(7)},
                           {u"Customer", Variant::Str(u"          C1")},
                           {u"InvoiceDate", Variant::Integer(kDate)}});
  }

  // Stores a transaction with the customer, number and date of the head. The head keeps its number
  // as the integer 7 while the transaction keeps it as the string "7".
  void AddTransaction(int32_t settledType, int32_t claimStatus) {
    auto trans = database->Factory(IDTABLEARTRANSACTIONS, u"COMPANY");
    InsertRowInto(*trans, {{u"Customer", Variant::Str(u"          C1")},
                           {u"InvoiceNumber", Variant::Str(u"7")},
                           {u"JournalDate", Variant::Integer(kDate)},
                           {u"SettledType", Variant::Integer(settledType)},
                           {u"ClaimStatus", Variant::Integer(claimStatus)}});
  }

  // The settled type and claim status the head shows when read again.
  std::pair<int32_t, int32_t> Shown(TTableSoPostedHead& heads) {
    // Goes back to the first head before reading, so a repeated call reads the record again
    // instead of staying on what the last call left.
    heads.First();
    return {heads.vqFieldByName(u"SettledType", true)->GetAsInteger(),
            heads.vqFieldByName(u"ClaimStatus", true)->GetAsInteger()};
  }

  // Year in the bits from 16 up, month in the next byte, day in the lowest: 5 March 2024 is
  // 132644864 + 768 + 5 = 132645637.
  static constexpr int32_t kDate = (2024 << 16) | (3 << 8) | 5;
};

TEST_F(SoPostedHeadSettlement, NoTransactionShowsNothingSettledAndAChangedFileIsReadAgain) {
  auto heads = Open<TTableSoPostedHead>();
  for (const char16_t* name : {u"SettledType", u"ClaimStatus"}) {
    heads->vqFieldByName(name, true)->SetActive(true);
  }
  EXPECT_EQ(Shown(*heads), std::make_pair(0, 0));
  AddTransaction(1, 1);
  EXPECT_EQ(Shown(*heads), std::make_pair(1, 1));
  // The edit goes through a separate table object, so `heads` is not told of it directly.
  // SettledType alone is changed, which takes the pair from (1, 1) to (2, 1).
  auto trans = database->Factory(IDTABLEARTRANSACTIONS, u"COMPANY");
  trans->First();
  trans->Edit();
  trans->vqFieldByName(u"SettledType")->SetAsInteger(2);
  trans->Post();
  EXPECT_EQ(Shown(*heads), std::make_pair(2, 1));
}

}  // namespace
}  // namespace brennic::test
