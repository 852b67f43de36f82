// The customers' contacts and item receivers: the checks of each in their order with the field a
// failure points at, the captions by kind of owner, the fields the switches hide, the calculated
// place and customer fields, and the receiver's delete with its warehouse locations.
#include <gtest/gtest.h>

#include <vector>

#include "companydb/default_database.h"
#include "db/field/field.h"
#include "db/table_class_registry.h"
#include "db/table_ids.h"
#include "platform/exception.h"
#include "platform/numbers.h"
#include "platform/variant.h"
#include "tables/ar/contact_table.h"
#include "tables/ar/customer_group_tables.h"
#include "tables/ar/delivery_tables.h"
#include "tables/control_settings.h"
#include "tables/planned_tables_fixture.h"
#include "tables/validation_refusal.h"

namespace brennic::test {
namespace {

// PERSISTENT: control numbers and strings of the switches the receivers read.
constexpr int32_t kUBLTransfer = 25732;

using Kind = TComboBox_CustomerRecType;

// Checks validation, captions, visibility, calculated fields and cascading deletes for the records
// that hang on a customer. The fixture stores one owner of each kind, C1, M1 and B1, plus contact
// 1 and receiver R1 of C1, which later cases collide with. Rows go in either raw, exactly as
// given, or through the registered class, which pads customer numbers, so raw rows and key
// look-ups need the stored form kept in c1. The validation tests install an empty error handler on
// the database, then fill a row, run Collect and compare messages and focus. Settings are changed
// with Switch before the receiver table is opened.
class CustomerContacts : public PlannedTablesTest {
 protected:
  CustomerContacts()
      : PlannedTablesTest({u"ARCUST", u"ARCONTCT", u"ARITMRCV", u"ARGROUPS", u"ARPAYERG",
                           u"ARCUSTIP", u"ARUSERS", u"POSTCODE", u"COUNTRY", u"GEJOBTIT",
                           u"INWHOUSE", u"GESPERSN", u"GEDIM1", u"GEDIM2", u"LOHEADS", u"LOLINES",
                           u"GECTRLN", u"GECTRLS", u"GEDEFREC", u"USERS", u"USERCOMP",
                           // a location head goes with its bar codes
                           u"INBARCOD", u"INITEMS"}) {
    // C1 a customer, M1 a member, B1 a grant beneficiary.
    for (const auto& [number, kind] :
         {std::pair{u"C1", 0}, std::pair{u"M1", 2}, std::pair{u"B1", 3}}) {
      // The kind is stored as text in RecType: 0 for C1, 2 for M1 and 3 for B1. The names become
      // "Nafn C1" and so on, and the last test reads C1's back through an address row.
      AddByClass(IDTABLEARCUSTOMERS, {{u"Number", number}, {u"Name", String(u"Nafn ") + number},
                                  {u"Address1", u"Gata 1"}, {u"ZipCode", u"101"},
                                  {u"RecType", IntToStr(kind)}});
    }
    auto customers = database->Factory(IDTABLEARCUSTOMERS, u"COMPANY");
    // This relies on First landing on C1, the first customer inserted, and not on B1, which would
    // come first by number. Keep C1 at the head of the list above.
    customers->First();
    c1 = customers->vqFieldByName(u"Number")->GetAsString();
    // Post codes live in the COMMON area, unlike the other raw rows here, which take the default
    // COMPANY.
    AddRaw(IDTABLEPOSTCODES, {{u"PostCode", u"101"}, {u"City", u"Reykjavík"}}, u"COMMON");
    AddRaw(IDTABLEGEJOBTITLES, {{u"Code", u"FS"}});
    AddRaw(IDTABLEGEDIMENSION1, {{u"Number", u"D1"}});
    AddByClass(IDTABLEARCONTACTS, {{u"Customer", u"C1"}, {u"Number", u"1"}});
    AddByClass(IDTABLEARITEMRECEIVER, {{u"Customer", u"C1"}, {u"Number", u"R1"},
                                   {u"EANNumber", u"5690000000001"},
                                   {u"ElectronicCardNumber", u"K1"}});
  }
  // Stores the values as given, with no padding of customer numbers, and returns the new row's
  // record id for linking lines to a head. A table without a RecordId field gives 0.
  int32_t AddRaw(int32_t tableId, TypedFieldValues fields, const String& area = u"COMPANY") {
    auto table = database->Factory(tableId, area);
    table->Insert();
    Fill(*table, fields);
    table->Post();
    const TvqField* recordId = table->vqFindField(u"RecordId");
    return recordId != nullptr ? recordId->GetAsInteger() : 0;
  }
  // Through the registered class, which right-justifies the customer numbers.
  void AddByClass(int32_t tableId, TypedFieldValues fields) {
    // The result of the class look-up is used at once, so tableId must be that of a registered
    // class.
    auto table = database->Factory(FindTableClassById(tableId)->create);
    table->Insert();
    Fill(*table, fields);
    table->Post();
  }
  // Positions table on the row of (customer C1, number) of its index 1.
  static bool FindOfC1(TvqTable& table, const String& c1, const String& number) {
    // The customer must be passed in its stored, padded form, as c1 holds it. The table stays on
    // index 1 afterwards, and the result is false when no row has the key.
    table.SetIndexNumber(1);
    return table.Findkey({Variant::Str(c1), Variant::Str(number)});
  }
  String c1;  // C1 as the customer classes store it
  int32_t Count(int32_t tableId) {
    // A newly made table does the counting, so the position and state of the table under test play
    // no part.
    return database->Factory(tableId, u"COMPANY")->GetRecordCount();
  }
  void Switch(bool edi, bool dims, bool warehouses = true, bool ubl = true) {
    // EDI counts as on when the company has an EAN number of its own, so an empty string turns it
    // off. The other switches are plain 1 or 0.
    database->SetGeCtrlString(kEdiEanNumber, edi ? u"5690000000000" : u"");
    database->SetGeCtrlNumber(kGeDim1, dims ? 1 : 0);
    database->SetGeCtrlNumber(kGeDim2, dims ? 1 : 0);
    database->SetGeCtrlNumber(kWarehouses, warehouses ? 1 : 0);
    database->SetGeCtrlNumber(kUBLTransfer, ubl ? 1 : 0);
    // Comes after the last setting has been written, so that values stored under the earlier
    // settings are dropped.
    database->ClearStoreValue();
  }
};

// What Validate collects of the current row: the messages shown and the field they point at.
struct Collected {
  String shown, focus;
};
// Unlike the settings, the database's error handler is not touched here: the calling test must
// have installed one, so that Validate collects its messages. The table's handler refers to a
// local variable and is removed before the return.
Collected Collect(TvqTable& table) {
  Collected collected;
  table.OnThrowValidateMessage = [&](TvqTable&, const String& text, TvqField* field) {
    collected.shown = text;
    collected.focus = field != nullptr ? field->FieldName() : u"(none)";
  };
  table.Validate(nullptr);
  table.OnThrowValidateMessage = nullptr;
  return collected;
}

void ExpectCollected(const Collected& got, const std::vector<const char16_t*>& messages,
                     const char16_t* focus) {
  // With no messages expected the text must be empty. Otherwise each listed part must occur
  // somewhere in it, in any order, and an additional message goes unnoticed unless it moves the
  // focus.
  if (messages.empty()) {
    EXPECT_EQ(got.shown, u"");
  }
  for (const char16_t* message : messages) {
    EXPECT_NE(got.shown.find(message), String::npos) << ToUtf8(got.shown);
  }
  EXPECT_EQ(got.focus, focus);
}

TEST_F(CustomerContacts, AContactIsCheckedAgainstTheOwnerOfItsKind) {
  database->OnShowValidateErrorEvent = [](TvqTable*, const String&) {};
  // Messages about an owner are given in two parts because the padded number stands between the
  // quotes, with blanks before "M1". The focus follows three rules: a failing number takes it from
  // the owner, a failing look-up leaves it with an earlier failure, and among look-ups the first
  // one keeps it. So X9 with country XX yields both messages but points at Customer. M1 is refused
  // as customer-and-member with the same text as for a plain customer.
  const struct {
    const char* name;
    Kind kind;
    TypedFieldValues values;
    std::vector<const char16_t*> messages;
    const char16_t* focus;
  } cases[] = {
      {"a customer's contact", Kind::_cbCRTCustomer,
       {{u"Customer", u"C1"}, {u"Number", u"2"}, {u"ZipCode", u"101"}, {u"CountryCode", u"IS"},
        {u"JobTitleCode", u"FS"}},
       {}, u""},
      {"a member as a customer", Kind::_cbCRTCustomer, {{u"Customer", u"M1"}, {u"Number", u"2"}},
       {u"Skuldunautur \"", u"M1\" er ekki til."}, u"Customer"},
      {"a member as customer-and-member", Kind::_cbCRTCustomAndMember,
       {{u"Customer", u"M1"}, {u"Number", u"2"}}, {u"Skuldunautur \"", u"M1\" er ekki til."},
       u"Customer"},
      {"a member's contact", Kind::_cbCRTMember, {{u"Customer", u"M1"}, {u"Number", u"2"}}, {},
       u""},
      {"an unknown member", Kind::_cbCRTMember, {{u"Customer", u"X9"}, {u"Number", u"2"}},
       {u"Félagi \"", u"X9\" er ekki til."}, u"Customer"},
      {"no member", Kind::_cbCRTMember, {{u"Number", u"2"}}, {u"Slá verður inn félaga."},
       u"Customer"},
      {"a beneficiary's contact", Kind::_cbCRTBeneficiary,
       {{u"Customer", u"B1"}, {u"Number", u"2"}}, {}, u""},
      {"a customer as a beneficiary", Kind::_cbCRTBeneficiary,
       {{u"Customer", u"C1"}, {u"Number", u"2"}}, {u"Styrkþegi \"", u"C1\" er ekki til."},
       u"Customer"},
      {"no beneficiary", Kind::_cbCRTBeneficiary, {{u"Number", u"2"}},
       {u"Slá verður inn styrkþega."}, u"Customer"},
      {"a number the customer uses", Kind::_cbCRTCustomer,
       {{u"Customer", u"C1"}, {u"Number", u"1"}}, {u"Þegar er tengiliður með þetta númer."},
       u"Number"},
      {"that number under another owner", Kind::_cbCRTMember,
       {{u"Customer", u"M1"}, {u"Number", u"1"}}, {}, u""},
      {"the number's failure takes the focus from the owner's", Kind::_cbCRTCustomer,
       {{u"Number", u" "}}, {u"Slá verður inn skuldunaut.", u"Slá verður inn númer."},
       u"Number"},
      {"the owner keeps the focus from the look-ups", Kind::_cbCRTCustomer,
       {{u"Customer", u"X9"}, {u"Number", u"2"}, {u"CountryCode", u"XX"}},
       {u"Skuldunautur \"", u"X9\" er ekki til.", u"Landið XX er ekki til."}, u"Customer"},
      {"an unknown post code", Kind::_cbCRTCustomer,
       {{u"Customer", u"C1"}, {u"Number", u"2"}, {u"ZipCode", u"999"}},
       {u"Póstnúmerið 999 er ekki til."}, u"ZipCode"},
      {"the first failing look-up keeps the focus", Kind::_cbCRTCustomer,
       {{u"Customer", u"C1"}, {u"Number", u"2"}, {u"CountryCode", u"XX"},
        {u"JobTitleCode", u"ZZ"}},
       {u"Landið XX er ekki til.", u"Starfstitill ZZ er ekki til."}, u"CountryCode"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TTableARContact contacts;
    // Each case gets a table of its own, because the kind is set before the table is opened.
    contacts.SetConnectFromType(c.kind);
    contacts.SetDatabase(database.get());
    contacts.Open();
    contacts.Insert();
    Fill(contacts, c.values);
    ExpectCollected(Collect(contacts), c.messages, c.focus);
    contacts.Cancel();
  }
  // Only a new contact is checked for a used number.
  auto contacts = Open<TTableARContact>();
  AddByClass(IDTABLEARCONTACTS, {{u"Customer", u"C1"}, {u"Number", u"3"}});
  ASSERT_TRUE(FindOfC1(*contacts, c1, u"3"));
  contacts->Edit();
  // Number 1 already belongs to another contact of C1 and would be refused on a new row. The edit
  // passes without a message.
  contacts->Obj()->Number()->SetAsString(u"1");
  ExpectCollected(Collect(*contacts), {}, u"");
  contacts->Cancel();
}

TEST_F(CustomerContacts, TheKindNamesTheOwnerAndTheTableAndTheContactShowsItsPlace) {
  const struct {
    Kind kind;
    const char16_t *caption, *displayName;
  } cases[] = {
      {Kind::_cbCRTCustomer, u"Skuldunautur", u"Tengiliðir skuldunauta"},
      {Kind::_cbCRTCustomAndMember, u"Skuldunautur", u"Tengiliðir skuldunauta"},
      {Kind::_cbCRTMember, u"Félagi", u"Tengiliðir félaga"},
      {Kind::_cbCRTBeneficiary, u"Styrkþegi", u"Tengiliðir styrkþega"},
  };
  // Caption and display name are read after opening, when the kind has been applied. Customer and
  // customer-and-member share the same pair.
  for (const auto& c : cases) {
    SCOPED_TRACE(ToUtf8(c.caption));
    TTableARContact contacts;
    contacts.SetConnectFromType(c.kind);
    contacts.SetDatabase(database.get());
    contacts.Open();
    EXPECT_EQ(contacts.Obj()->Customer()->DisplayLabel(), c.caption);
    EXPECT_EQ(contacts.DisplayName(), c.displayName);
  }
  AddByClass(IDTABLEARCONTACTS, {{u"Customer", u"C1"}, {u"Number", u"2"}, {u"ZipCode", u"101"}});
  auto contacts = Open<TTableARContact>();
  EXPECT_TRUE(contacts->Obj()->Customer()->StringRJust);
  EXPECT_EQ(contacts->TheCity()->DisplayLabel(), u"Staður");
  // The city is not among the values stored with the contact but found through post code 101. The
  // field is made active before the row is looked up, so that it is filled for that row.
  contacts->TheCity()->SetActive(true);
  ASSERT_TRUE(FindOfC1(*contacts, c1, u"2"));
  EXPECT_EQ(contacts->TheCity()->GetAsString(), u"Reykjavík");
}

TEST_F(CustomerContacts, AnItemReceiverKeepsItsEanAndCardNumbersToItself) {
  database->OnShowValidateErrorEvent = [](TvqTable*, const String&) {};
  // R1 holds EAN number 5690000000001 and card K1. The same EAN number is refused with EDI on and
  // accepted with it off, while the card number is refused even with EDI off. Unknown dimensions
  // behave like the EAN number: D9 fails when dimensions are on and passes when they are off.
  const struct {
    const char* name;
    bool edi, dims;
    TypedFieldValues values;
    std::vector<const char16_t*> messages;
    const char16_t* focus;
  } cases[] = {
      {"complete", true, true,
       {{u"Customer", u"C1"}, {u"Number", u"R2"}, {u"EANNumber", u"5690000000002"},
        {u"ZipCode", u"101"}, {u"Dim1", u"D1"}},
       {}, u""},
      {"no number", true, false, {{u"Customer", u"C1"}},
       {u"Slá verður inn númer vörumóttakanda."}, u"Number"},
      {"a selection in the number", true, false, {{u"Customer", u"C1"}, {u"Number", u"R,2"}},
       {u"má ekki innihalda táknin"}, u"Number"},
      {"an EAN number in use", true, false,
       {{u"Customer", u"C1"}, {u"Number", u"R2"}, {u"EANNumber", u"5690000000001"}},
       {u"Annar vörumóttakandi R1 er með sömu EAN kennitölu 5690000000001."}, u"EANNumber"},
      {"an EAN number in use with EDI off", false, false,
       {{u"Customer", u"C1"}, {u"Number", u"R2"}, {u"EANNumber", u"5690000000001"}}, {}, u""},
      {"a card number in use", false, false,
       {{u"Customer", u"C1"}, {u"Number", u"R2"}, {u"ElectronicCardNumber", u"K1"}},
       {u"Annar vörumóttakandi R1 er með sama rafræna kortanúmer K1."}, u"ElectronicCardNumber"},
      {"unknown look-ups, the first keeping the focus", false, false,
       {{u"Customer", u"C1"}, {u"Number", u"R2"}, {u"CountryCode", u"XX"},
        {u"SalesPerson", u"S9"}, {u"Warehouse", u"W9"}},
       {u"Landið XX er ekki til.", u"Sölumaðurinn S9 er ekki til",
        u"Birgðageymslan W9 er ekki til"},
       u"CountryCode"},
      {"unknown dimensions that are on", false, true,
       {{u"Customer", u"C1"}, {u"Number", u"R2"}, {u"Dim1", u"D9"}, {u"Dim2", u"P9"}},
       {u"Deildin D9 er ekki til.", u"Verkefnið P9 er ekki til."}, u"Dim1"},
      {"unknown dimensions that are off", false, false,
       {{u"Customer", u"C1"}, {u"Number", u"R2"}, {u"Dim1", u"D9"}, {u"Dim3", u"F9"}}, {}, u""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The switches are set before the receiver table is created, so that it opens under this
    // case's settings.
    Switch(c.edi, c.dims);
    auto receivers = Open<TTableARItemReceiver>();
    receivers->Insert();
    Fill(*receivers, c.values);
    ExpectCollected(Collect(*receivers), c.messages, c.focus);
    receivers->Cancel();
  }
  // An edit is checked only when it changes a number: R2 shares R1's numbers as stored.
  Switch(true, false);
  AddByClass(IDTABLEARITEMRECEIVER, {{u"Customer", u"C1"}, {u"Number", u"R2"},
                                 {u"EANNumber", u"5690000000001"}, {u"ElectronicCardNumber", u"K1"}});
  // R3 is there to own the EAN number that R2 is changed to below.
  AddByClass(IDTABLEARITEMRECEIVER, {{u"Customer", u"C1"}, {u"Number", u"R3"},
                                 {u"EANNumber", u"5690000000003"}});
  auto receivers = Open<TTableARItemReceiver>();
  ASSERT_TRUE(FindOfC1(*receivers, c1, u"R2"));
  receivers->Edit();
  receivers->Obj()->Name()->SetAsString(u"Lager");
  // R2 still shares both numbers with R1 here. As only the name differs from the stored row,
  // neither is questioned.
  ExpectCollected(Collect(*receivers), {}, u"");
  // Now the EAN number itself changes, so it is compared with the other receivers. The message
  // names R3, the holder of the new number, and not R1, with whom the old one was shared.
  receivers->Obj()->EANNumber()->SetAsString(u"5690000000003");
  ExpectCollected(Collect(*receivers),
                  {u"Annar vörumóttakandi R3 er með sömu EAN kennitölu 5690000000003."},
                  u"EANNumber");
  receivers->Cancel();
}

TEST_F(CustomerContacts, TheSwitchesHideTheReceiversFields) {
  const struct {
    // The two cases turn the three switches on together and off together. Dimensions stay off in
    // both.
    bool edi, warehouses, ubl;
  } cases[] = {{true, true, true}, {false, false, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.edi);
    Switch(c.edi, false, c.warehouses, c.ubl);
    auto receivers = Open<TTableARItemReceiver>();
    const ARItemReceiverObject& row = *receivers->Obj();
    EXPECT_EQ(row.EANNumber()->VisibleSystemState(), c.edi);
    EXPECT_EQ(row.Warehouse()->VisibleSystemState(), c.warehouses);
    EXPECT_EQ(row.AccountingCost()->VisibleSystemState(), c.ubl);
    EXPECT_EQ(row.AccountingCostType()->VisibleSystemState(), c.ubl);
    // The sales person is hidden and the name visible in both cases, so neither follows these
    // switches.
    EXPECT_FALSE(row.SalesPerson()->VisibleSystemState());
    EXPECT_TRUE(row.Name()->VisibleSystemState());
  }
}

TEST_F(CustomerContacts, AReceiverGoesWithItsWarehouseLocationsOrNotAtAll) {
  // Two location heads of R1 with a line each, and one of another receiver.
  for (const char16_t* receiver : {u"R1", u"R1", u"R9"}) {
    // The head is stored raw, so its customer must be c1: a plain "C1" would not equal the padded
    // number in the receiver's own row. The three rounds give R1 two heads and R9 one.
    const int32_t head = AddRaw(IDTABLEINWHLOCATIONHEADS,
                                {{u"Code", u"L"}, {u"Customer", c1}, {u"ItemReceiver", receiver}});
    // The line is tied to its head by the record id AddRaw returned.
    AddRaw(IDTABLEINWHLOCATIONLINES, {{u"HeadId", IntToStr(head)}, {u"SequenceNumber", u"1"}});
  }
  auto receivers = Open<TTableARItemReceiver>();
  ASSERT_TRUE(FindOfC1(*receivers, c1, u"R1"));
  // The handler throws from within the delete, at a point where rows may already be gone. The
  // unchanged counts of 1, 3 and 3 show that the receiver, the heads and the lines come back
  // together.
  receivers->AfterPostDelete = [](TvqTable&) { throw Exception(u"injected"); };
  EXPECT_NE(RaisedMessage([&] { receivers->Delete(); }).find(u"injected"), String::npos);
  EXPECT_EQ(Count(IDTABLEARITEMRECEIVER), 1);
  EXPECT_EQ(Count(IDTABLEINWHLOCATIONHEADS), 3);
  EXPECT_EQ(Count(IDTABLEINWHLOCATIONLINES), 3);

  receivers->AfterPostDelete = nullptr;
  // After the failed delete the table is read anew and put on R1 again, so that the second delete
  // does not depend on where the first one left it.
  receivers->Refresh();
  ASSERT_TRUE(FindOfC1(*receivers, c1, u"R1"));
  receivers->Delete();
  EXPECT_EQ(Count(IDTABLEARITEMRECEIVER), 0);
  // One of three heads and one of three lines remain, those of R9. Matching on the customer alone
  // would have removed them too, since R9's head has the same customer.
  EXPECT_EQ(Count(IDTABLEINWHLOCATIONHEADS), 1);
  EXPECT_EQ(Count(IDTABLEINWHLOCATIONLINES), 1);
}

TEST_F(CustomerContacts, GroupsRefuseAnEmptyIdAndAnIpRowShowsItsCustomer) {
  auto groups = Open<TTableARGroup>();
  // An id of two blanks is refused like an empty one, and "G!" is refused for a sign that group
  // ids may not contain.
  ExpectRefusals(*groups, {{"a group", {{u"GroupId", u"G1"}}, u""},
                           {"no id", {{u"GroupId", u"  "}}, u"Slá verður inn flokk."},
                           {"a selection", {{u"GroupId", u"G!"}}, u"má ekki innihalda táknin"}});
  EXPECT_FALSE(groups->Obj()->ParentGroup()->VisibleSystemState());
  EXPECT_EQ(groups->Obj()->ParentGroup()->Viewid, IDTABLEARGROUPS);
  // The table's accessor and the row object's must give the same field object, as these are
  // pointers being compared. The payer groups are held to the same rule below.
  EXPECT_EQ(groups->SOInvoiceIndex(), groups->Obj()->SOInvoiceIndex());
  auto payerGroups = Open<TTableARPayerGroup>();
  ExpectRefusals(*payerGroups, {{"a group", {{u"GroupId", u"P1"}}, u""},
                                {"no id", {{u"GroupId", u""}}, u"Slá verður inn hópanúmer."}});
  EXPECT_EQ(payerGroups->PayerSharePercent(), payerGroups->Obj()->PayerSharePercent());

  // The raw table does not pad the number, so c1 is needed for the row to find its customer. X9 in
  // the next row has no customer at all.
  AddRaw(IDTABLEARCUSTIP, {{u"CustomerNumber", c1}, {u"IP", u"10.0.0.1"}});
  AddRaw(IDTABLEARCUSTIP, {{u"CustomerNumber", u"X9"}, {u"IP", u"10.0.0.2"}});
  auto addresses = Open<TTableARCustIP>();
  EXPECT_EQ(addresses->CustName()->DisplayLabel(), u"Nafn ");
  for (TvqField* field :
       {addresses->CustName(), addresses->CustAddress1(), addresses->CustZipCode()}) {
    // The customer fields are made active before the loop reads the first row, so that both rows
    // are calculated with them.
    field->SetActive(true);
  }
  std::vector<String> shown;
  for (addresses->First(); !addresses->Eof(); addresses->Next()) {
    shown.push_back(addresses->CustName()->GetAsString() + u"|" +
                    addresses->CustAddress1()->GetAsString() + u"|" +
                    addresses->CustZipCode()->GetAsString());
  }
  // The row of the unknown X9 shows three empty values, hence "||". It neither raises an error nor
  // keeps the values of C1 from the row before.
  EXPECT_EQ(shown, (std::vector<String>{u"Nafn C1|Gata 1|101", u"||"}));
  auto users = Open<TTableARUsers>();
  // The user's customer field is right-justified too, matching the padded form in which customer
  // numbers are stored.
  EXPECT_TRUE(users->Obj()->Customer()->StringRJust);
  EXPECT_EQ(users->Obj()->Customer()->Viewid, IDTABLEARCUSTOMERS);
}

}  // namespace
}  // namespace brennic::test
