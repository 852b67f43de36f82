// Which sales heads may be deleted, and the customer's credit limit and withdrawal maximum
// against a head, over real files.
#include <gtest/gtest.h>

#include <memory>

#include "db/field/field.h"
#include "db/table/table.h"
#include "db/table_ids.h"
#include "records/definitions/generated/so_records.h"
#include "tables/planned_tables_fixture.h"
#include "tables/so/so_head_tables.h"

namespace brennic::test {
namespace {

// The constructor seeds one payment mode, and each test then adds its own customer, heads and
// deposits. Customer and Deposit write rows straight into their files, while Head goes through the
// table class, because the checks are methods of the open table.
class SoHeadCreditChecks : public PlannedTablesTest {
 protected:
  SoHeadCreditChecks()
      : PlannedTablesTest({u"GECTRLN", u"GECTRLS", u"GENUMBER", u"ARCUST",   u"GESPERSN",
                           u"SOHMISC", u"GETASKS", u"SOHEAD",   u"SOPHEAD",  u"SOLINE",
                           u"SOPLINE", u"USERS",   u"GEEMPL",   u"INCPWH",   u"SORUPAY",
                           u"SORUPM",  u"ARTRANS", u"ARCBAL",   u"GEPERIOD", u"CURHEADS",
                           u"GECURHE", u"ARPTERM", u"ARPMODE", u"ARDLVRER"}) {
    // Deposit names this row through PaymentTypeId 1, so the two ids have to stay equal.
    AddClassRow(IDTABLESORUPAYMENTMODE,
                {{u"PaymentTypeId", Variant::Integer(1)}, {u"PaymentType", Variant::Integer(0)}});
  }

  void Customer(double creditLimit, double creditMax) {
    AddClassRow(IDTABLEARCUSTOMERS, {{u"Number", Variant::Str(u"C1")},
                                     {u"CreditLimit", Variant::Double(creditLimit)},
                                     {u"CreditMax", Variant::Double(creditMax)}});
  }
  // A stored open head of the customer, positioned.
  std::unique_ptr<TTableSoHead> Head(double total, int32_t origin = 0) {
    // The head is posted and the table handed back still standing on it, so a test can read its
    // record id and call the credit checks without searching for it.
    auto heads = Open<TTableSoHead>();
    heads->Insert();
    heads->Obj()->Customer()->SetAsString(u"C1");
    heads->Obj()->Origin()->SetAsInteger(origin);
    heads->Obj()->TotalAmount()->SetAsFloat(total);
    heads->Post();
    return heads;
  }
  void Deposit(int32_t headId, double amount) {
    AddClassRow(IDTABLESORUPAYMENT, {{u"HeadId", Variant::Integer(headId)},
                                     {u"PaymentTypeId", Variant::Integer(1)},
                                     {u"PaymentType", Variant::Integer(0)},
                                     {u"Amount", Variant::Double(amount)}});
  }
};

TEST_F(SoHeadCreditChecks, OnlyUnnumberedUnprintedSalesOrdersAndOtherKindsMayBeDeleted) {
  const String refused =
      u"Sölureikningur hefur verið prentaður og hann hefur fengið reikningsnúmer.\nPrentaða "
      u"sölureikninga má ekki fella!\n\nVinsamlegast uppfærið þennan reikning!";
  const struct {
    const char* title;
    bool posted;
    int32_t salesType, number;
    bool printed, allowed;
  } cases[] = {
      {"an unnumbered unprinted sales order", false, 0, 0, false, true},
      {"a numbered sales order", false, 0, 7, false, false},
      {"a printed sales order", false, 0, 0, true, false},
      {"a numbered back order follows the base rule", false, 1, 7, true, true},
      {"a posted head", true, 2, 0, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.title);
    // The posted table is converted to the base pointer explicitly, since the two branches of the
    // conditional have different types and need a common one.
    std::unique_ptr<TTableSoHead> heads =
        c.posted ? std::unique_ptr<TTableSoHead>(Open<TTableSoPostedHead>()) : Open<TTableSoHead>();
    heads->Insert();
    heads->Obj()->SalesType()->SetAsInteger(c.salesType);
    heads->Obj()->InvoiceNumber()->SetAsInteger(c.number);
    heads->Obj()->Printed()->SetAsBoolean(c.printed);
    // Starting from a text that is not empty shows that CanDelete clears it when it has nothing to
    // say.
    String text = u"left over";
    EXPECT_EQ(heads->CanDelete(text), c.allowed);
    // A posted head is refused with an empty text, so an empty text does not mean that the delete
    // is allowed; the returned bool decides.
    EXPECT_EQ(text, c.allowed || c.posted ? String() : refused);
    heads->Cancel();
  }
}

TEST_F(SoHeadCreditChecks, TheCreditLimitCountsTheHeadLessItsDepositsAndTheMaximumReplacesIt) {
  const String overLimit = u"Skuldunautur er kominn yfir skuldahámark [250 (Skuld:300)]";
  const String overMax = u"Upphæð reiknings er hærri en leyfilegt úttektarhámark [200]";
  // A head of 300 is above both the limit of 250 and the maximum of 200, so the message that comes
  // back tells which of the two rules the first argument selected.
  Customer(250, 200);
  auto heads = Head(300);
  EXPECT_EQ(heads->OverCreditLimit(1, 0), overLimit);
  EXPECT_EQ(heads->OverCreditLimit(2, 0), overMax);
  // With 0 both figures are exceeded, yet the maximum's message comes back alone. With 3, below,
  // neither rule speaks.
  EXPECT_EQ(heads->OverCreditLimit(0, 0), overMax);
  EXPECT_EQ(heads->OverCreditLimit(3, 0), u"");
  EXPECT_TRUE(heads->IsOverCreditLimit());
  // The deposit lowers the debt to 300 - 60 = 240, which is under 250. The second argument of 20
  // raises it to 260, over the limit again, though the message shows 320, the sum before the
  // deposit is taken off.
  Deposit(heads->Obj()->RecordId()->GetAsInteger(), 60);
  EXPECT_EQ(heads->OverCreditLimit(1, 0), u"");
  EXPECT_EQ(heads->OverCreditLimit(1, 20),
            u"Skuldunautur er kominn yfir skuldahámark [250 (Skuld:320)]");
  // A point-of-sale invoice is never over.
  auto pos = Head(300, 5);
  // Amount and customer are those of the first head, which was over the limit before its deposit,
  // so origin 5 makes the difference.
  EXPECT_FALSE(pos->IsOverCreditLimit());
}

}  // namespace
}  // namespace brennic::test
