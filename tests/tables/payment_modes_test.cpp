// The register payment modes: a new mode's number and defaults, the form place and card issuer
// that follow other fields, the checks in their order, and the post that writes nothing.
#include <gtest/gtest.h>

#include "db/field/field.h"
#include "db/table_ids.h"
#include "platform/variant.h"
#include "tables/control_settings.h"
#include "tables/planned_tables_fixture.h"
#include "tables/so/payment_mode_table.h"
#include "tables/validation_refusal.h"

namespace brennic::test {
namespace {

// Drives the payment modes table over a small seeded set of files: one stored mode, a register, an
// account, a customer, one open department, and a closed department and project. The constructor
// sets the dimension switches and adds the rows before it opens the table, and each test then
// works on that one table object. Field setters fill in dependent fields at once, while the checks
// run over the row as a whole and answer with a message or a named field.
class PaymentModes : public PlannedTablesTest {
 protected:
  PaymentModes()
      : PlannedTablesTest({u"SORUPM", u"SOREGSTR", u"GLACCNTS", u"GEDIM1", u"GEDIM2", u"ARCUST",
                           u"GECTRLN", u"GECTRLS", u"GEDEFREC", u"CURHEADS", u"USERS"}) {
    // Dimensions 1 and 2 are on and 3 is off. That is why an unknown Dim1 or Dim2 value is refused
    // below while Dim3 may hold X.
    database->SetGeCtrlNumber(kGeDim1, 1);
    database->SetGeCtrlNumber(kGeDim2, 1);
    database->SetGeCtrlNumber(kGeDim3, 0);
    database->ClearStoreValue();
    // New modes count on from this row: number 4 leads to 5, and form place 6 leads to 7.
    AddPlainRow(IDTABLESORUPAYMENTMODE, {{u"PaymentTypeId", Variant::Integer(4)},
                                         {u"ShowOnPaymentForm", Variant::Boolean(true)},
                                         {u"PaymentFormIndexNumber", Variant::Integer(6)}});
    AddPlainRow(IDTABLESOREGISTER, {{u"RegisterId", Variant::Str(u"K1")}});
    AddPlainRow(IDTABLEGLCHARTOFACCOUNTS, {{u"Number", Variant::Str(u"1000")}});
    AddPlainRow(IDTABLEGEDIMENSION1, {{u"Number", Variant::Str(u"D1")}});
    // D9 exists but is closed, so its refusal can be told from that of a department that does not
    // exist.
    AddPlainRow(IDTABLEGEDIMENSION1,
                {{u"Number", Variant::Str(u"D9")}, {u"Closed", Variant::Boolean(true)}});
    AddPlainRow(IDTABLEGEDIMENSION2,
                {{u"Number", Variant::Str(u"P9")}, {u"Closed", Variant::Boolean(true)}});
    AddClassRow(IDTABLEARCUSTOMERS,
                {{u"Number", Variant::Str(u"100")}, {u"Name", Variant::Str(u"Jón")}});
    modes = Open<TTableSORUPaymentMode>();
  }

  std::unique_ptr<TTableSORUPaymentMode> modes;
};

TEST_F(PaymentModes, ANewModeTakesTheNextNumberAndFormPlace) {
  modes->Insert();
  SORUPaymentModeObject& row = *modes->Obj();
  EXPECT_EQ(row.PaymentTypeId()->GetAsInteger(), 5);
  EXPECT_TRUE(row.Active()->GetAsBoolean());
  // The place follows the switch in both directions: on gives 6 + 1 = 7, off puts it back to 0.
  row.ShowOnPaymentForm()->SetAsBoolean(true);
  EXPECT_EQ(row.PaymentFormIndexNumber()->GetAsInteger(), 7);
  row.ShowOnPaymentForm()->SetAsBoolean(false);
  EXPECT_EQ(row.PaymentFormIndexNumber()->GetAsInteger(), 0);

  // The card issuer stays with the two card kinds only.
  const struct {
    int32_t type;
    int32_t issuer;
  } kinds[] = {{2, 3}, {3, 3}, {0, 0}, {4, 0}};
  for (const auto& kind : kinds) {
    // The issuer is set again in each round because the round before may have cleared it. After
    // kind 0 it is 0, so kind 4 would pass without having cleared anything.
    row.CardIssuerType()->SetAsInteger(3);
    row.PaymentType()->SetAsInteger(kind.type);
    EXPECT_EQ(row.CardIssuerType()->GetAsInteger(), kind.issuer) << kind.type;
  }
  modes->Cancel();
  EXPECT_TRUE(modes->Obj()->Payer()->StringRJust);
  // Only the dimension switched off is hidden.
  EXPECT_FALSE(modes->Obj()->Dim1()->ViewHidden());
  EXPECT_FALSE(modes->Obj()->Dim2()->ViewHidden());
  EXPECT_TRUE(modes->Obj()->Dim3()->ViewHidden());
}

TEST_F(PaymentModes, AModeIsCheckedRuleByRule) {
  ExpectRefusals(
      *modes,
      {
          {"accepted",
           {{u"RegisterId", u"K1"}, {u"GLAccountNumber", u"1000"}, {u"Dim1", u"D1"}},
           u""},
          {"unknown register", {{u"RegisterId", u"K7"}}, u"Kassi K7 er ekki til"},
          {"unknown account", {{u"GLAccountNumber", u"9"}}, u"Bókhaldslykillinn 9 er ekki til"},
          {"unknown department", {{u"Dim1", u"X"}}, u"Innslegin deild er ekki til."},
          {"closed department", {{u"Dim1", u"D9"}}, u"Innslegin deild er lokuð fyrir bókun."},
          {"unknown project", {{u"Dim2", u"X"}}, u"Innslegið verkefni er ekki til."},
          {"closed project", {{u"Dim2", u"P9"}}, u"Innslegin verkefni er lokað fyrir bókun."},
          {"dimension 3 switched off", {{u"Dim3", u"X"}}, u""},
          {"payer on a card mode",
           {{u"PaymentType", u"2"}, {u"Payer", u"100"}},
           u"má ekki vera útfylltur á þessari tegund!"},
          {"loan without a payer", {{u"PaymentType", u"10"}}, u"er ekki til!"},
          {"loan of an unknown payer",
           {{u"PaymentType", u"10"}, {u"Payer", u"55"}},
           u"55 er ekki til!"},
          {"loan of a customer", {{u"PaymentType", u"10"}, {u"Payer", u"100"}}, u""},
      });
}

TEST_F(PaymentModes, TheRefusalNamesTheLastFailingField) {
  modes->Insert();
  // Three fields fail together: register K7, account 9, and a loan (type 10) without a payer. The
  // payer is the one named.
  Fill(*modes, {{u"RegisterId", u"K7"}, {u"GLAccountNumber", u"9"}, {u"PaymentType", u"10"}});
  EXPECT_EQ(NamedField(*modes), modes->Obj()->Payer());
  modes->Cancel();
}

TEST_F(PaymentModes, APostThatIsToWriteNothingWritesNothing) {
  // The same table object serves both rounds. While the flag is on, Post leaves the row in insert
  // state, so it must be cancelled before the next Insert.
  for (const bool keepOut : {true, false}) {
    SCOPED_TRACE(keepOut);
    modes->DoNotPostOnPost = keepOut;
    modes->Insert();
    modes->Post();
    if (keepOut) {
      EXPECT_EQ(modes->State(), dsInsert);
      modes->Cancel();
    }
  }
  // The seeded mode and the one posted with the flag off make 2; a count of 3 would mean the
  // held-back post had been written.
  EXPECT_EQ(modes->GetRealRecordCount(), 2);
}

}  // namespace
}  // namespace brennic::test
