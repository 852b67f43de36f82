// The UBL support of electronic invoices over a small company.
#include <gtest/gtest.h>

#include <tuple>

#include "support/bare_customer.h"
#include "companydb/generated/ar_tables.h"
#include "companydb/generated/ge_tables.h"
#include "companydb/generated/in_tables.h"
#include "companydb/generated/so_tables.h"
#include "companydb/generated/system_tables.h"
#include "db/field/field.h"
#include "db/table/table.h"
#include "support/raised_message.h"
#include "support/scoped_country.h"
#include "tables/planned_tables_fixture.h"

namespace brennic::test {
namespace {

using Status = TComboBox_GeUBLMessageProcessStatus;

// Creates the listed tables for each test, which then fills in the few rows it needs through
// AddRow. The tests read results through the database's own table objects, so they see the cursor
// wherever the last call left it.
class UBLSupport : public PlannedTablesTest {
 protected:
  UBLSupport()
      : PlannedTablesTest({u"GEUBLHE", u"GEUBLLN", u"UBLTRANS", u"SOPHEAD", u"GECOMPEX", u"INUNITS",
                           u"UBLCTRLS", u"ARCUST", u"GECTRLN", u"GECTRLS", u"GESPERSN", u"SOHMISC", u"GETASKS",
                           u"USERS", u"INCPWH", u"ARPTERM", u"ARPMODE", u"ARDLVRER"}) {}
  using Values = std::initializer_list<std::pair<const char16_t*, Variant>>;
  // Returns the RecordId read from the row just posted, or 0 for a table without that field. The
  // values are an initializer list, whose elements live only until the call ends, so they must be
  // used here and not kept. An unlisted field is left as Insert set it up.
  int32_t AddRow(TvqTable& table, Values values) {
    table.Insert();
    for (const auto& [name, value] : values) table.vqFieldByName(name)->SetAsVariant(value);
    table.Post();
    TvqField* id = table.vqFindField(u"RecordId");
    return id ? id->GetAsInteger() : 0;
  }
  TvqTable& Heads() { return tables::GeUBLHeadTable(*database); }
  TvqTable& Transactions() { return tables::UBLTransactionTable(*database); }
  // Each posted head as (SalesType, InvoiceNumber, UBLCreated).
  std::vector<std::tuple<int32_t, int32_t, bool>> PostedHeads() {
    std::vector<std::tuple<int32_t, int32_t, bool>> rows;
    TvqTable& t = tables::SoHeadPostedTable(*database);
    // Under index 0 the rows come out in the order the tests added them, and the expected lists
    // depend on that. The walk leaves the cursor at the end of the table.
    t.SetIndexNumber(0);
    for (t.First(); !t.Eof(); t.Next()) {
      rows.emplace_back(t.vqFieldByName(u"SalesType")->GetAsInteger(),
                        t.vqFieldByName(u"InvoiceNumber")->GetAsInteger(),
                        t.vqFieldByName(u"UBLCreated")->GetAsBoolean());
    }
    return rows;
  }
  String Text(TvqTable& t, const char16_t* name) { return t.vqFieldByName(name)->GetAsString(); }
};

// The closing line is stored first, so joining by storage order would give the text the wrong way
// round. The lines are joined with nothing between them, and a head without lines gives empty
// text.
TEST_F(UBLSupport, TheMessageTextIsItsLinesInOrder) {
  TvqTable& lines = tables::GeUBLLineTable(*database);
  AddRow(lines, {{u"HeadId", Variant::Integer(5)},
                 {u"SequenceNumber", Variant::Integer(2)},
                 {u"TheMemo", Variant::Str(u"</Invoice>")}});
  AddRow(lines, {{u"HeadId", Variant::Integer(5)},
                 {u"SequenceNumber", Variant::Integer(1)},
                 {u"TheMemo", Variant::Str(u"<Invoice>")}});
  AddRow(lines, {{u"HeadId", Variant::Integer(6)},
                 {u"SequenceNumber", Variant::Integer(1)},
                 {u"TheMemo", Variant::Str(u"<Other/>")}});
  EXPECT_EQ(database->GetGeUBLXMLInvoice(5), u"<Invoice></Invoice>");
  EXPECT_EQ(database->GetGeUBLXMLInvoice(7), u"");
}

TEST_F(UBLSupport, StatusZeroClearsTheDestination) {
  const int32_t id = AddRow(Heads(), {{u"MessageId", Variant::Str(u"M-1")},
                                      {u"MessageDestination", Variant::Integer(9)}});
  EXPECT_EQ(database->GetGeUBLMessageId(id), u"M-1");
  EXPECT_EQ(database->GetGeUBLMessageId(id + 1), u"");
  // A found message returns true and leaves the cursor on its row, which the field reads below
  // use. Processed keeps the destination 9; Received is stored as 0 and sets the destination to 0
  // as well.
  EXPECT_TRUE(database->ChangeGeUBLMessageProcessStatus(id, Status::_cbUBLMsgStatusProcessed));
  EXPECT_EQ(Heads().vqFieldByName(u"MessageDestination")->GetAsInteger(), 9);
  EXPECT_TRUE(database->ChangeGeUBLMessageProcessStatus(id, Status::_cbUBLMsgStatusReceived));
  EXPECT_EQ(Heads().vqFieldByName(u"MessageDestination")->GetAsInteger(), 0);
  EXPECT_EQ(Heads().vqFieldByName(u"MessageProcessStatus")->GetAsInteger(), 0);
  EXPECT_FALSE(database->ChangeGeUBLMessageProcessStatus(id + 1, Status::_cbUBLMsgStatusProcessed));
}

// The same GUID is sent twice with the provider settings changed in between. One row must remain,
// and it must hold the provider of the second call: 1 stands in when there is no company extras
// row, then 3 comes from the row added. A second call that was ignored would leave the 1.
TEST_F(UBLSupport, ASentMessageIsRecordedOnceAndMarksItsInvoice) {
  TvqTable& posted = tables::SoHeadPostedTable(*database);
  AddBareCustomer(*database, u"C1");  // the invoice is stored again when marked
  const Variant customer = Variant::Str(u"C1");
  AddRow(posted, {{u"SalesType", Variant::Integer(0)}, {u"InvoiceNumber", Variant::Integer(41)},
                  {u"Customer", customer}});
  // Shares the number 42 with the next head but has another SalesType, so marking by invoice
  // number alone would show up here as true.
  AddRow(posted, {{u"SalesType", Variant::Integer(1)}, {u"InvoiceNumber", Variant::Integer(42)},
                  {u"Customer", customer}});
  AddRow(posted, {{u"SalesType", Variant::Integer(0)}, {u"InvoiceNumber", Variant::Integer(42)},
                  {u"Customer", customer}});
  database->CreateUBLTransaction(u"GUID-1", 42, u"5501692829", u"Reikningur 42", false);
  EXPECT_EQ(Text(Transactions(), u"ProviderId"), u"1");  // no company extras
  AddRow(tables::GeCompanyExtraTable(*database),
         {{u"CompanyId", Variant::Str(u"ALFA")}, {u"UBLServiceProviderId", Variant::Integer(3)}});
  database->CreateUBLTransaction(u"GUID-1", 42, u"5501692829", u"Reikningur 42", true);
  TvqTable& t = Transactions();
  int rows = 0;
  for (t.First(); !t.Eof(); t.Next()) ++rows;
  EXPECT_EQ(rows, 1);
  // The counting loop ended past the last row, so the cursor has to go back before fields are
  // read.
  t.First();
  EXPECT_EQ(Text(t, u"GUID"), u"GUID-1");
  EXPECT_EQ(Text(t, u"TableId"), u"8962");
  EXPECT_EQ(Text(t, u"TableKey"), u"42");
  EXPECT_EQ(Text(t, u"ProviderId"), u"3");
  EXPECT_EQ(Text(t, u"MessageDesc"), u"Reikningur 42");
  EXPECT_EQ(Text(t, u"MessageInOut"), u"1");
  EXPECT_EQ(Text(t, u"UBLSSNumber"), u"5501692829");
  EXPECT_FALSE(t.vqFieldByName(u"SendUnFinished")->GetAsBoolean());
  using Head = std::tuple<int32_t, int32_t, bool>;
  EXPECT_EQ(PostedHeads(), (std::vector<Head>{{0, 41, false}, {1, 42, false}, {0, 42, true}}));
  // A missing invoice leaves the heads alone and still records the message.
  database->CreateUBLTransaction(u"GUID-2", 43, u"", u"", true);
  EXPECT_EQ(PostedHeads().size(), 3u);
  // Index 1 finds a transaction by its GUID.
  t.SetIndexNumber(1);
  EXPECT_TRUE(t.Findkey({Variant::Str(u"GUID-2")}));
}

// Each customer carries both a padded SSNumber and a UBL prefix with its own id, so the country
// code alone decides which pair is returned. IS in either case and an empty code give 0196 with
// the SSNumber stripped of its space and tab; DK gives the customer's own 0184 and DK12345678.
TEST_F(UBLSupport, PartyIdentityOfDomesticAndForeignCustomers) {
  TvqTable& customers = tables::ARCustomerTable(*database);
  struct Case {
    String country;
    String prefix, identifier;
    bool foreign;
  };
  const Case cases[] = {
      {u"IS", u"0196", u"5501692829", false},
      {u"is", u"0196", u"5501692829", false},
      {u"", u"0196", u"5501692829", false},
      {u"DK", u"0184", u"DK12345678", true},
  };
  int n = 0;
  for (const Case& c : cases) {
    const String number = u"C" + String(1, static_cast<char16_t>(u'0' + n++));
    AddRow(customers, {{u"Number", Variant::Str(number)},
                       {u"CountryCode", Variant::Str(c.country)},
                       {u"SSNumber", Variant::Str(u" 5501692829\t")},
                       {u"UBLPrefix", Variant::Str(u"0184")},
                       {u"UBLInvoiceCustId", Variant::Str(u"DK12345678")}});
    String prefix, identifier;
    // Starts as the opposite of what is expected, so a call that doesn't set it fails the case.
    bool foreign = !c.foreign;
    database->GetUBLIdentities(number, prefix, identifier, foreign);
    EXPECT_EQ(std::tie(prefix, identifier, foreign), std::tie(c.prefix, c.identifier, c.foreign))
        << ToUtf8(c.country);
  }
  String prefix = u"p", identifier = u"i";
  bool foreign = true;
  // An unknown customer leaves prefix and identifier as they were but still sets foreign to false.
  database->GetUBLIdentities(u"NONE", prefix, identifier, foreign);
  EXPECT_EQ(std::tie(prefix, identifier, foreign),
            std::make_tuple(String(u"p"), String(u"i"), false));
}

// STK is the company's own unit code and EA the UBL code it stands for. The last argument of the
// two lookups chooses what a missing code does: true raises a message, false just returns false.
TEST_F(UBLSupport, UnitsByTheirUBLCodeAndTheUnitLookups) {
  AddRow(tables::InUnitsTable(*database),
         {{u"Code", Variant::Str(u"STK")}, {u"UBLUnit", Variant::Str(u"EA")}});
  AddRow(tables::UBLConstantTable(*database),
         {{u"ConstantCategory", Variant::Integer(1)}, {u"Key", Variant::Str(u"EA")}});
  EXPECT_EQ(database->GetInItemUnitCodeFromUBLUnitCode(u"EA"), u"STK");
  EXPECT_EQ(database->GetInItemUnitCodeFromUBLUnitCode(u"KGM"), u"");
  EXPECT_TRUE(database->InUnitCodeExists(u"STK", true));
  EXPECT_FALSE(database->InUnitCodeExists(u"", false));
  EXPECT_EQ(RaisedMessage([&] { database->InUnitCodeExists(u"KG", true); }),
            u"Eining \"KG\" er ekki til.");
  EXPECT_TRUE(database->UBLConstantExists(1, u"EA", true));
  // EA is stored under category 1, so the same key under category 2 is missing.
  EXPECT_FALSE(database->UBLConstantExists(2, u"EA", false));
  EXPECT_EQ(RaisedMessage([&] { database->UBLConstantExists(1, u"STK", true); }),
            u"UBL fasti \"STK\" er ekki til.");
}

// EA is the one UBL constant. Unit EA has no UBLUnit but its own code is that constant, STK points
// to it, and KASSI points to BOX, which is no constant. So KASSI is in the unit table and still
// fails, with 447, while NOPE isn't in the table and fails with 448.
TEST_F(UBLSupport, InIcelandWithUBLOnUnitsMustStandForUBLUnits) {
  test_support::ScopedCountry iceland(u"IS");
  TvqTable& units = tables::InUnitsTable(*database);
  AddRow(units, {{u"Code", Variant::Str(u"EA")}, {u"UBLUnit", Variant::Str(u"")}});
  AddRow(units, {{u"Code", Variant::Str(u"STK")}, {u"UBLUnit", Variant::Str(u"EA")}});
  AddRow(units, {{u"Code", Variant::Str(u"KASSI")}, {u"UBLUnit", Variant::Str(u"BOX")}});
  AddRow(tables::UBLConstantTable(*database),
         {{u"ConstantCategory", Variant::Integer(1)}, {u"Key", Variant::Str(u"EA")}});
  struct Case {
    String unit;
    bool valid;
    int32_t errorCode;
    String errorString;
  };
  const Case switchedOff[] = {{u"NOPE", true, 0, u""}};
  const Case switchedOn[] = {
      {u"EA", true, 0, u""},
      {u"STK", true, 0, u""},
      {u"NOPE", false, 448, u"Eining finnst ekki í einingatöflu"},
      {u"KASSI", false, 447, u"Eining er ekki lögleg UBL eining. Sjá einingatöflu í birgðakerfi"},
  };
  auto check = [&](const Case& c) {
    int32_t errorCode = 0;
    String errorString;
    EXPECT_EQ(database->UBLValidINItemsUnitCode(c.unit, errorCode, errorString), c.valid)
        << ToUtf8(c.unit);
    EXPECT_EQ(errorCode, c.errorCode) << ToUtf8(c.unit);
    EXPECT_EQ(errorString, c.errorString) << ToUtf8(c.unit);
  };
  // Must run before the setting is turned on: until then even a unit missing from the table is
  // accepted.
  for (const Case& c : switchedOff) check(c);
  database->SetGeCtrlNumber(25732, 1);  // UBL sending
  for (const Case& c : switchedOn) check(c);

  // A unit of blanks counts as empty and is filled in.
  String unit = u"  ";
  EXPECT_TRUE(database->UBLAssignINItemUnitCode(unit, u"STK"));
  EXPECT_EQ(unit, u"STK");
  EXPECT_FALSE(database->UBLAssignINItemUnitCode(unit, u"EA"));  // already has a unit
  EXPECT_EQ(unit, u"STK");
  unit.clear();
  // Empty again, yet KASSI isn't assigned, because it fails the same unit check as above.
  EXPECT_FALSE(database->UBLAssignINItemUnitCode(unit, u"KASSI"));
  EXPECT_EQ(unit, u"");
}

// No units are added, so neither code is in the unit table. NOPE still passes without an error
// code, and the empty unit stays empty.
TEST_F(UBLSupport, OutsideIcelandEveryUnitIsValidAndNoneIsAssigned) {
  test_support::ScopedCountry denmark(u"DK");
  int32_t errorCode = 0;
  String errorString;
  EXPECT_TRUE(database->UBLValidINItemsUnitCode(u"NOPE", errorCode, errorString));
  EXPECT_EQ(errorCode, 0);
  String unit;
  EXPECT_FALSE(database->UBLAssignINItemUnitCode(unit, u"STK"));
  EXPECT_EQ(unit, u"");
}

}  // namespace
}  // namespace brennic::test
