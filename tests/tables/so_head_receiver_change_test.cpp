// A sales head's goods receiver over real files: the receiver must be the head customer's own, its
// warehouse counts only when it exists, and empty dimensions keep the head's.
#include <gtest/gtest.h>

#include <memory>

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

// Checks what a new sales head takes over when its goods receiver or its carrier is changed. The
// fixture stores two customers, one warehouse and three receivers before it opens the heads. A
// test enters a head for C1, gives it values of its own and then sets the receiver or carrier
// field. That assignment runs the change handling, whose effect is read back from the same record
// before the insert is cancelled.
class SoHeadReceiverChange : public PlannedTablesTest {
 protected:
  SoHeadReceiverChange()
      : PlannedTablesTest({u"GECTRLN", u"GECTRLS", u"GENUMBER", u"ARCUST", u"GESPERSN",
                           u"SOHMISC", u"GETASKS", u"SOHEAD", u"SOLINE", u"USERS", u"GEEMPL",
                           u"USERCOMP", u"CURHEADS", u"GECURHE", u"CURLINES", u"INCPWH",
                           u"ARITMRCV", u"ARCONTCT", u"INWHOUSE", u"ARDLVRER"}) {
    database->SetGeCtrlString(kLocalCurrencySetting, u"ISK");
    database->ClearStoreValue();
    AddBareCustomer(*database, u"C1");
    AddBareCustomer(*database, u"C2");
    // W1 is the one warehouse added. W9 on a receiver and W0 on the head have no row of their own.
    AddPlainRow(IDTABLEINWAREHOUSE, {{u"Code", Variant::Str(u"W1")}});
    // R1 leaves Dim1 empty to show that an empty dimension does not overwrite the head's. R2
    // points to a warehouse without a row. R3 is complete and names an existing warehouse but
    // belongs to C2, so if it were taken by mistake all four compared fields would differ.
    const struct {
      const char16_t *customer, *number, *name, *warehouse, *dim1, *dim2;
    } receivers[] = {
        {u"C1", u"R1", u"Höfn", u"W1", u"", u"D2"},
        {u"C1", u"R2", u"Vöruhús", u"W9", u"", u""},
        {u"C2", u"R3", u"Annars", u"W1", u"X1", u"X2"},
    };
    for (const auto& r : receivers) {
      AddClassRow(IDTABLEARITEMRECEIVER, {{u"Customer", Variant::Str(r.customer)},
                                          {u"Number", Variant::Str(r.number)},
                                          {u"Name", Variant::Str(r.name)},
                                          {u"Warehouse", Variant::Str(r.warehouse)},
                                          {u"Dim1", Variant::Str(r.dim1)},
                                          {u"Dim2", Variant::Str(r.dim2)}});
    }
    heads = Open<TTableSoHead>();
  }
  std::unique_ptr<TTableSoHead> heads;
};

TEST_F(SoHeadReceiverChange, OnlyTheCustomersOwnReceiverFillsTheHead) {
  // The head starts with W0, H1 and H2. R1 gives W1 and D2 and leaves H1; R2 gives its name alone.
  // For R3 and R9 the name is emptied while warehouse and dimensions stay.
  const struct {
    const char* what;
    const char16_t* receiver;
    const char16_t *name, *warehouse, *dim1, *dim2;  // the head's after the change
  } cases[] = {
      {"its warehouse and its one dimension", u"R1", u"Höfn", u"W1", u"H1", u"D2"},
      {"a warehouse that does not exist is not taken", u"R2", u"Vöruhús", u"W0", u"H1", u"H2"},
      {"another customer's receiver is none", u"R3", u"", u"W0", u"H1", u"H2"},
      {"an unknown receiver is none", u"R9", u"", u"W0", u"H1", u"H2"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    heads->Insert();
    SOHeadObject& head = *heads->Obj();
    // The customer comes before the receiver, since the receiver is accepted by the customer it
    // belongs to.
    head.Customer()->SetAsString(u"C1");
    // Set without change events, so that W0 stands on the head although no such warehouse exists
    // and the receiver is the one change under test.
    heads->AssignValueNoChangeEvent(head.Warehouse(), Variant::Str(u"W0"));
    heads->AssignValueNoChangeEvent(head.Dim1(), Variant::Str(u"H1"));
    heads->AssignValueNoChangeEvent(head.Dim2(), Variant::Str(u"H2"));
    // A name left from before makes the two outcomes distinct: a refused receiver has to clear it,
    // not just leave it alone.
    heads->AssignValueNoChangeEvent(head.IRName(), Variant::Str(u"earlier"));
    head.ItemReceiver()->SetAsString(c.receiver);
    EXPECT_EQ(head.IRName()->GetAsString(), c.name);
    EXPECT_EQ(head.Warehouse()->GetAsString(), c.warehouse);
    EXPECT_EQ(head.Dim1()->GetAsString(), c.dim1);
    EXPECT_EQ(head.Dim2()->GetAsString(), c.dim2);
    heads->Cancel();
  }
}

TEST_F(SoHeadReceiverChange, AnUnknownCarrierClearsTheCarriersName) {
  AddClassRow(IDTABLEARDELIVERERS, {{u"Number", Variant::Str(u"D1")},
                                    {u"Name", Variant::Str(u"Flutningar")},
                                    {u"CountryCode", Variant::Str(u"DK")}});
  heads->Insert();
  SOHeadObject& head = *heads->Obj();
  head.Customer()->SetAsString(u"C1");
  head.Deliverer()->SetAsString(u"D1");
  // An assertion and not an expectation: unless the known carrier has filled the name first, the
  // empty fields below would prove nothing about clearing.
  ASSERT_EQ(head.DelName()->GetAsString(), u"Flutningar");
  head.Deliverer()->SetAsString(u"D9");
  EXPECT_EQ(head.DelName()->GetAsString(), u"");
  EXPECT_EQ(head.DelCountryCode()->GetAsString(), u"");
  heads->Cancel();
}

}  // namespace
}  // namespace brennic::test
