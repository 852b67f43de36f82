// A sales head in a company with several ledger codes per customer, over real files: the order
// group brings its ledger code, and the ledger code its payment term and the customer's mode.
#include <gtest/gtest.h>

#include <memory>
#include <utility>

#include "db/field/field.h"
#include "db/table/table.h"
#include "db/table_ids.h"
#include "platform/text.h"
#include "records/definitions/generated/so_records.h"
#include "support/bare_customer.h"
#include "tables/control_settings.h"
#include "tables/planned_tables_fixture.h"
#include "tables/so/so_head_tables.h"

namespace brennic::test {
namespace {

// The type under which the fixture files its groups, so that the head's RecurringOrderGroup finds
// them.
constexpr int32_t kHeadGroup = 10;

// The rows form a chain: group G1 names ledger code L1 in Dim1, L1 names payment term T60, and
// customer C1 together with L1 names payment mode M2. The tests enter the chain at the group or at
// the ledger code and read the fields that follow.
class SoHeadLedgerCodes : public PlannedTablesTest {
 protected:
  SoHeadLedgerCodes()
      : PlannedTablesTest({u"GECTRLN", u"GECTRLS", u"GENUMBER", u"ARCUST", u"GESPERSN",
                           u"SOHMISC", u"GETASKS", u"SOHEAD", u"SOLINE", u"USERS", u"GEEMPL",
                           u"USERCOMP", u"CURHEADS", u"GECURHE", u"CURLINES", u"INCPWH",
                           u"ARPTERM", u"ARPMODE", u"GEGROUPS", u"ARLCODES", u"ARCUSTPM", u"INITEMS", u"INITMWH"}) {
    database->SetGeCtrlString(kLocalCurrencySetting, u"ISK");
    database->SetGeCtrlNumber(kMunicipalAccounting, 1);
    database->SetGeCtrlNumber(kMultiCustLedgerCodes, 1);
    database->ClearStoreValue();
    AddBareCustomer(*database, u"C1");
    AddClassRow(IDTABLEARPAYMENTTERMS,
                {{u"Code", Variant::Str(u"T60")}, {u"NumberOfDays", Variant::Integer(60)}});
    AddPlainRow(IDTABLEARLEDGERCODES,
                {{u"CustLedgerCode", Variant::Str(u"L1")}, {u"PaymentTerm", Variant::Str(u"T60")}});
    // The mode is stored per customer and ledger code, unlike the term, which the ledger code's
    // own row gives.
    AddClassRow(IDTABLEARCUSTOMERSPAYMENTMODES, {{u"CustomerNumber", Variant::Str(u"C1")},
                                                 {u"CustLedgerCode", Variant::Str(u"L1")},
                                                 {u"PaymentMode", Variant::Str(u"M2")}});
    // G2 is stored with an empty Dim1, which is a different case from a group that does not exist,
    // such as G9 in the test.
    for (const auto& [group, dim1] : {std::pair{u"G1", u"L1"}, std::pair{u"G2", u""}}) {
      AddPlainRow(IDTABLEGEGROUPS, {{u"GroupType", Variant::Integer(kHeadGroup)},
                                    {u"Group", Variant::Str(group)},
                                    {u"Dim1", Variant::Str(dim1)}});
    }
    heads = Open<TTableSoHead>();
  }
  std::unique_ptr<TTableSoHead> heads;
};

TEST_F(SoHeadLedgerCodes, TheOrderGroupBringsItsLedgerCodeWithItsTermAndMode) {
  const struct {
    const char* what;
    const char16_t* group;
    const char16_t *ledgerCode, *term, *mode;  // the head's after the change
  } cases[] = {
      {"a group with a ledger code", u"G1", u"L1", u"T60", u"M2"},
      {"a group without one", u"G2", u"L0", u"T0", u"M0"},
      {"an unknown group", u"G9", u"L0", u"T0", u"M0"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    heads->Insert();
    SOHeadObject& head = *heads->Obj();
    head.Customer()->SetAsString(u"C1");
    // The starting values go in after the customer, whose change could overwrite them, and without
    // change events, so that no lookup runs for codes that have no rows. L0, T0 and M0 still
    // standing at the end then prove that the group changed nothing.
    heads->AssignValueNoChangeEvent(head.CustLedgerCode(), Variant::Str(u"L0"));
    heads->AssignValueNoChangeEvent(head.PaymentTerm(), Variant::Str(u"T0"));
    heads->AssignValueNoChangeEvent(head.PaymentMode(), Variant::Str(u"M0"));
    // A normal assignment, so the change event runs. With G1 it replaces all three values, L0 by
    // L1, T0 by T60 and M0 by M2; a group that brings no ledger code leaves the three as they
    // were.
    head.RecurringOrderGroup()->SetAsString(c.group);
    EXPECT_EQ(head.CustLedgerCode()->GetAsString(), c.ledgerCode);
    EXPECT_EQ(head.PaymentTerm()->GetAsString(), c.term);
    EXPECT_EQ(head.PaymentMode()->GetAsString(), c.mode);
    heads->Cancel();
  }
}

TEST_F(SoHeadLedgerCodes, TheLedgerCodesTermSetsTheDueDate) {
  heads->Insert();
  SOHeadObject& head = *heads->Obj();
  head.Customer()->SetAsString(u"C1");
  // Here the ledger code is set directly, with no group involved, so the term and the due date
  // follow from the code itself.
  head.CustLedgerCode()->SetAsString(u"L1");
  EXPECT_EQ(head.PaymentTerm()->GetAsString(), u"T60");
  // Date-times count in days, so the difference is the term's NumberOfDays, 60 for T60.
  EXPECT_EQ(head.InvoiceDueDate()->GetAsDateTime() - head.InvoiceDate()->GetAsDateTime(), 60);
  heads->Cancel();
}

}  // namespace
}  // namespace brennic::test
