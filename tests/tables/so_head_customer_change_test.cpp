// What a sales head takes from a chosen customer, goods receiver, carrier and contact, and the
// customer's quality rows, over real files.
#include <gtest/gtest.h>

#include <memory>

#include "db/field/field.h"
#include "db/table/table.h"
#include "db/table_ids.h"
#include "platform/string_functions.h"
#include "platform/text.h"
#include "records/definitions/generated/so_records.h"
#include "tables/control_settings.h"
#include "tables/planned_tables_fixture.h"
#include "tables/so/so_head_tables.h"
#include "tables/so/so_misc_table.h"

namespace brennic::test {
namespace {

// Accepted by the head's check of id numbers, unlike 1234567890 in the cases below.
constexpr char16_t kValidId[] = u"1203735289";

// The constructor stores one customer with the rows it refers to, and opens one head table that
// the tests share. Each test inserts a head, sets the code fields and reads what the change filled
// in; setting a field is what starts the lookups.
class SoHeadCustomerChange : public PlannedTablesTest {
 protected:
  SoHeadCustomerChange()
      : PlannedTablesTest({u"GECTRLN",  u"GECTRLS",  u"GENUMBER", u"ARCUST",   u"GESPERSN",
                           u"SOHMISC",  u"GETASKS",  u"SOHEAD",   u"SOLINE",   u"USERS",
                           u"GEEMPL",   u"USERCOMP", u"CURHEADS", u"GECURHE",  u"CURLINES",
                           u"INCPWH",   u"ARPTERM",  u"ARPMODE",  u"ARDLVRER", u"ARITMRCV",
                           u"ARCONTCT", u"INWHOUSE", u"GEGROUPS", u"ARLCODES"}) {
    database->SetGeCtrlString(kLocalCurrencySetting, u"ISK");
    database->ClearStoreValue();
    AddClassRow(IDTABLEARPAYMENTTERMS,
                {{u"Code", Variant::Str(u"T30")}, {u"NumberOfDays", Variant::Integer(30)}});
    AddClassRow(IDTABLEARDELIVERERS, {{u"Number", Variant::Str(u"D1")},
                                      {u"Name", Variant::Str(u"Flutningar")},
                                      {u"CountryCode", Variant::Str(u"DK")}});
    // T30 and D1 name the rows added above, but NONE matches no payment mode. Dim2 and the contact
    // are left out on purpose, so that a test can see what a missing value does to the head. The
    // record id is kept because quality rows are filed under it.
    customerId = AddClassRow(IDTABLEARCUSTOMERS, {{u"Number", Variant::Str(u"C1")},
                                                  {u"Name", Variant::Str(u"Jón")},
                                                  {u"Address1", Variant::Str(u"Gata 1")},
                                                  {u"PaymentTerm", Variant::Str(u"T30")},
                                                  {u"PaymentMode", Variant::Str(u"NONE")},
                                                  {u"Deliverer", Variant::Str(u"D1")},
                                                  {u"Dim1", Variant::Str(u"10")},
                                                  {u"Discount", Variant::Double(5)}});
    heads = Open<TTableSoHead>();
  }

  // Sets the customer's national id number as stored, past the class's own checks.
  void CustomerIdNumber(const String& number) {
    // This is a separate plain table, so the head table does not learn of the edit. First is
    // enough to find the row, as the fixture stores a single customer.
    auto customers = database->Factory(IDTABLEARCUSTOMERS, u"COMPANY");
    customers->First();
    customers->Edit();
    customers->vqFieldByName(u"SSNumber")->SetAsString(number);
    customers->Post();
  }

  // Both ids have to match, because record ids are counted per table and a head and a customer may
  // well have the same one. Each comparison adds 0 or 1 to the count.
  int32_t MiscRowsOf(int32_t tableId, int32_t recordId) {
    auto misc = Open<TTableSOMisc>();
    int32_t count = 0;
    for (misc->First(); !misc->Eof(); misc->Next()) {
      count += misc->Obj()->TableId()->GetAsInteger() == tableId &&
               misc->Obj()->HeadRecordId()->GetAsInteger() == recordId;
    }
    return count;
  }

  int32_t customerId = 0;
  std::unique_ptr<TTableSoHead> heads;
};

TEST_F(SoHeadCustomerChange, TheCustomerBringsTermsAddressCarrierAndDimensions) {
  heads->Insert();
  SOHeadObject& head = *heads->Obj();
  // Two values are planted before the customer is chosen, to show that the fields behave
  // differently: a dimension the customer lacks keeps the head's value, while the contact is
  // emptied.
  head.Dim2()->SetAsString(u"KEEP");
  head.CContact()->SetAsString(u"OLD");
  head.Customer()->SetAsString(u"C1");
  EXPECT_EQ(Trim(head.Customer()->GetAsString()), u"C1");
  EXPECT_EQ(head.PaymentTerm()->GetAsString(), u"T30");
  EXPECT_EQ(head.PaymentMode()->GetAsString(), u"");  // not a stored payment mode
  EXPECT_EQ(head.CName()->GetAsString(), u"Jón");
  EXPECT_EQ(head.CAddress1()->GetAsString(), u"Gata 1");
  // The fixture gives the customer no country code, so IS is a default rather than a value copied
  // from the row above.
  EXPECT_EQ(head.CCountryCode()->GetAsString(), u"IS");
  EXPECT_EQ(head.CContact()->GetAsString(), u"");
  EXPECT_EQ(head.Deliverer()->GetAsString(), u"D1");
  // The name takes two steps: the customer brings the carrier's number D1, and the carrier's own
  // row brings the name.
  EXPECT_EQ(head.DelName()->GetAsString(), u"Flutningar");
  EXPECT_DOUBLE_EQ(head.DiscountPercent()->GetAsFloat(), 5);
  EXPECT_EQ(head.Dim1()->GetAsString(), u"10");
  EXPECT_EQ(head.Dim2()->GetAsString(), u"KEEP");  // the customer has none
  EXPECT_TRUE(head.TaxEnabled()->GetAsBoolean());
  // Checks merely that a date was filled in, not how many days the term adds.
  EXPECT_NE(head.InvoiceDueDate()->GetAsInteger(), 0);
  heads->Cancel();
}

TEST_F(SoHeadCustomerChange, AnInvalidIdNumberOfTheCustomerKeepsTheHeadsOwn) {
  // A valid number replaces the head's own and an empty one clears it, but a number that fails the
  // check leaves 0101302989 in place. Empty is therefore not treated as invalid.
  const struct {
    const char16_t* stored;
    const char16_t* expected;
  } cases[] = {{kValidId, kValidId}, {u"", u""}, {u"1234567890", u"0101302989"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(ToUtf8(c.stored));
    CustomerIdNumber(c.stored);
    heads->Insert();
    SOHeadObject& head = *heads->Obj();
    head.CSSNumber()->SetAsString(u"0101302989");
    heads->ForceCustomerObj = true;  // the shared lookup still holds the row before the edit
    head.Customer()->SetAsString(u"C1");
    EXPECT_EQ(head.CSSNumber()->GetAsString(), c.expected);
    // The head is dropped unsaved, so the next case inserts a fresh one in the same table.
    heads->Cancel();
  }
}

TEST_F(SoHeadCustomerChange, ReceiverCarrierAndContactFillTheirNames) {
  // The receiver carries Dim3, which the customer does not have, so V3 on the head can come from
  // nowhere but this row.
  AddClassRow(IDTABLEARITEMRECEIVER, {{u"Customer", Variant::Str(u"C1")},
                                      {u"Number", Variant::Str(u"R1")},
                                      {u"Name", Variant::Str(u"Móttaka")},
                                      {u"Address2", Variant::Str(u"Bryggja")},
                                      {u"Dim3", Variant::Str(u"V3")}});
  AddClassRow(IDTABLEARCONTACTS, {{u"Customer", Variant::Str(u"C1")},
                                  {u"Number", Variant::Str(u"K1")},
                                  {u"Name", Variant::Str(u"Anna")}});
  heads->Insert();
  SOHeadObject& head = *heads->Obj();
  // The customer is set first, because receivers and contacts are filed under a customer's number,
  // and because choosing a customer empties the contact.
  head.Customer()->SetAsString(u"C1");
  head.ItemReceiver()->SetAsString(u"R1");
  EXPECT_EQ(head.IRName()->GetAsString(), u"Móttaka");
  EXPECT_EQ(head.IRAddress2()->GetAsString(), u"Bryggja");
  EXPECT_EQ(head.Dim3()->GetAsString(), u"V3");
  head.ItemReceiver()->SetAsString(u"NONE");  // not the last receiver's fields
  EXPECT_EQ(head.IRName()->GetAsString(), u"");
  // The customer has already brought D1 and its name. Emptying the name and setting the same
  // carrier again shows that the lookup runs even when the field's value does not change.
  head.DelName()->SetAsString(u"");
  head.Deliverer()->SetAsString(u"D1");
  EXPECT_EQ(head.DelName()->GetAsString(), u"Flutningar");
  EXPECT_EQ(head.DelCountryCode()->GetAsString(), u"DK");
  head.CContact()->SetAsString(u"K1");
  EXPECT_EQ(head.CContactName()->GetAsString(), u"Anna");
  heads->Cancel();
}

// A head not yet stored has record id 0: the customer's rows are not copied under it.
TEST_F(SoHeadCustomerChange, QualityRowsFollowTheCustomerOnlyOnAStoredHead) {
  database->SetGeCtrlNumber(kQualityControl, 1);
  // The customer's single quality row, which is the source of the copy: TableId says whose row it
  // is and HeadRecordId which customer.
  AddClassRow(IDTABLESOHEADMISC, {{u"TableId", Variant::Integer(IDTABLEARCUSTOMERS)},
                                  {u"HeadRecordId", Variant::Integer(customerId)},
                                  {u"SequenceNumber", Variant::Integer(1)},
                                  {u"QualityCheckBox2", Variant::Boolean(true)}});
  heads->Insert();
  heads->Obj()->Customer()->SetAsString(u"C1");
  EXPECT_EQ(MiscRowsOf(IDTABLESOHEAD, 0), 0);
  heads->Post();
  const int32_t headId = heads->Obj()->RecordId()->GetAsInteger();
  // The head now has a record id. Setting the same customer again still counts as a change, and
  // this time the rows have a head to be copied under.
  heads->Edit();
  heads->Obj()->Customer()->SetAsString(u"C1");
  heads->Post();
  // One row under the head means that it was copied once, and one still under the customer means
  // that it was copied and not moved.
  EXPECT_EQ(MiscRowsOf(IDTABLESOHEAD, headId), 1);
  EXPECT_EQ(MiscRowsOf(IDTABLEARCUSTOMERS, customerId), 1);
  EXPECT_EQ(MiscRowsOf(IDTABLESOHEAD, 0), 0);
}

}  // namespace
}  // namespace brennic::test
