// The person controller over a small sample installation: prospects and customers made into
// register rows, register rows written back to customers and prospects, and a customer's data
// passed on to the subscribers it pays for.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "companydb/default_database.h"
#include "db/field/field.h"
#include "platform/numbers.h"
#include "platform/string_functions.h"
#include "records/definitions/generated/ar_records.h"
#include "records/definitions/generated/ge_records.h"
#include "support/raised_message.h"
#include "tables/ar/customer_table.h"
#include "tables/cr/crm_lead_table.h"
#include "tables/ge/person_controller.h"
#include "tables/ge/person_table.h"
#include "tables/ge/record_link_tables.h"
#include "tables/person_tables_fixture.h"

namespace brennic::test {
namespace {

// The helpers keep the two sides apart: rows of the register are made without touching customers
// or prospects, and customers and prospects are made first where a test needs them. Each test can
// then see exactly what the controller or a post has written.
class PersonController : public PersonTablesTest {
 protected:
  PersonController()
      : PersonTablesTest({u"GEPERSON", u"GEPERLNK", u"GECTRLN", u"GECTRLS", u"GENUMBER",
                          u"GEDEFREC", u"NATION", u"ARCUST", u"CRPROSP", u"ORMEMFEE", u"ORFEEHEA",
                          u"ORFEEHIS"}) {}

  // A register row of any role, posted through the name register (which writes nothing back).
  void AddPerson(int32_t type, const String& number, std::vector<std::pair<const char16_t*, String>> fields = {}) {
    // The row is posted through a table set to the name register, and its real role is then
    // written to PersonType by hand, so a customer or subscriber row can be set up without
    // starting the write-back that is under test.
    auto persons = OfType(TTableGePerson::kNameRegister);
    persons->Insert();
    persons->Obj()->PersonType()->SetAsInteger(type);
    Set(*persons, u"Number", number);
    for (const auto& [field, value] : fields) {
      // The text "True" stands for a boolean value, which lets flags and texts share one list. A
      // text field therefore cannot be given the word "True" through this helper.
      if (value == u"True") {
        persons->vqFieldByName(field)->SetAsBoolean(true);
      } else {
        Set(*persons, field, value);
      }
    }
    persons->Post();
  }
  // Posts a customer and returns its table still standing on the new row. The address is built
  // from the name, so "Greiðandi" gets "Greiðandisgötu 1" and an address found on another row
  // shows which customer it came from.
  std::unique_ptr<TTableARCustomer> Customer(const String& number, const String& name,
                                             int32_t recType = 0) {
    auto customers = Open<TTableARCustomer>();
    customers->Insert();
    Set(*customers, u"Number", number);
    Set(*customers, u"Name", name);
    Set(*customers, u"Address1", name + u"sgötu 1");
    customers->Obj()->RecType()->SetAsInteger(recType);
    customers->Post();
    return customers;
  }
  // A stored prospect, stored as the register stores it, so that its own post makes no row.
  std::unique_ptr<TTableCRProspect> Prospect(const String& number, const String& name) {
    auto prospects = Open<TTableCRProspect>();
    prospects->LinkToGeperson = true;
    prospects->Insert();
    Set(*prospects, u"IdNumber", number);
    Set(*prospects, u"FullName", name);
    prospects->Post();
    return prospects;
  }
};

TEST_F(PersonController, AProspectMakesItsRowAndANewerRowIsLeftAlone) {
  auto prospects = Prospect(u"1203894599", u"Jón");
  TPersonController controller(*database);
  // False comes back here, where the prospect makes its row, and true further down, where the
  // existing row is newer and is left as it was.
  EXPECT_FALSE(controller.InsertUpdatePerson(*prospects->Obj()));
  auto persons = OfType(TTableGePerson::kNameRegister);
  ASSERT_TRUE(Find(*persons, 0, u"1203894599"));
  EXPECT_EQ(Get(*persons, u"FullName"), u"Jón");
  EXPECT_FALSE(persons->Obj()->Inactive()->GetAsBoolean());
  EXPECT_FALSE(persons->Obj()->Blocked()->GetAsBoolean());
  // The register row points back to the prospect by record id.
  EXPECT_EQ(persons->Obj()->LinkRecordId()->GetAsInteger(),
            prospects->Obj()->RecordId()->GetAsInteger());

  // A prospect older than its row is not copied.
  prospects->Edit();
  Set(*prospects, u"FullName", u"Jón eldri");
  // Sets the prospect's change time far before that of the register row. The new name and the old
  // time exist only in the edit buffer that is passed to the controller, and are cancelled
  // afterwards.
  prospects->Obj()->RecordModified()->SetAsDateTime(1);
  EXPECT_TRUE(controller.InsertUpdatePerson(*prospects->Obj()));
  prospects->Cancel();
  EXPECT_EQ(Rows(), std::vector<String>{u"0:1203894599:Jón"});
  // Two calls were made, and the count stands at 1.
  EXPECT_EQ(controller.CRProspectCount(), 1);
}

TEST_F(PersonController, WalkingTheCustomersGivesEachItsRolesAndReportsEachNumber) {
  // The record type decides the roles: type 1 yields register rows of person types 1 and 11, type
  // 3 yields one of type 7, and type 7 yields none.
  Customer(u"1203894599", u"Jón", 1);
  Customer(u"0101302989", u"Anna", 3);
  Customer(u"4455", u"Ókunn", 7);
  TPersonController controller(*database);
  std::vector<String> reported;
  controller.CreatePersonsFromCustomers([&](const String& number) { reported.push_back(Trim(number)); });
  // The walk goes by the padded number. "4455" is shorter and has leading blanks, which sort
  // before digits, so it comes ahead of the ten-digit numbers. It is reported although it gets no
  // register row.
  EXPECT_EQ(reported, (std::vector<String>{u"4455", u"0101302989", u"1203894599"}));
  EXPECT_EQ(Rows(), (std::vector<String>{u"1:1203894599:Jón", u"7:0101302989:Anna",
                                         u"11:1203894599:Jón"}));
  auto customers = Open<TTableARCustomer>();
  customers->SetIndexNumber(1);
  ASSERT_TRUE(customers->Findkey({Variant::Str(u"1203894599")}));
  // The walk reads the customers and leaves their record type as it was.
  EXPECT_EQ(customers->Obj()->RecType()->GetAsInteger(), 1);
  EXPECT_EQ(controller.ARCustomerCount(), 3);
}

TEST_F(PersonController, ABlockedCustomerStaysBlocked) {
  const struct {
    // The result is blocked when either side is blocked: an update from the register can block a
    // customer but cannot unblock one.
    bool customerBlocked, personBlocked, after;
  } cases[] = {{false, true, true}, {true, false, true}, {false, false, false}};
  int n = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.customerBlocked << c.personBlocked);
    // Each round works on its own number, 1001 to 1003, so a flag set in one round cannot affect
    // the next.
    const String number = u"100" + IntToStr(++n);
    auto customers = Customer(number, u"Fyrirtæki");
    customers->Edit();
    customers->Obj()->Blocked()->SetAsBoolean(c.customerBlocked);
    customers->Post();
    AddPerson(1, number, {{u"FullName", u"Nýtt nafn"}});
    auto persons = OfType(TTableGePerson::kCustomer);
    ASSERT_TRUE(Find(*persons, 1, number));
    persons->Edit();
    persons->Obj()->Blocked()->SetAsBoolean(c.personBlocked);
    // The person row is passed while still in edit, so the controller sees the flag just set on
    // it. The edit is then cancelled, as only the customer's side is checked.
    TPersonController::UpdateCustomer(*persons, *customers);
    persons->Cancel();
    EXPECT_EQ(customers->Obj()->Blocked()->GetAsBoolean(), c.after);
    // The name is carried over in all three cases, so keeping the block does not hold back the
    // rest of the update.
    EXPECT_EQ(Get(*customers, u"Name"), u"Nýtt nafn");
  }
}

TEST_F(PersonController, AWrongPersonTypeIsRefusedWithNothingWritten) {
  auto customers = Customer(u"4455", u"Gamalt");
  auto prospects = Open<TTableCRProspect>();
  AddPerson(2, u"4455", {{u"FullName", u"Nýtt"}});
  const struct {
    // The type the person table is set to. The row found is of type 2 in every case, so the cases
    // differ in the table's type and in the method called.
    int32_t type;
    int which;  // 0 UpdateCustomer, 1 UpdateCustomerAddress, 2 UpdateProspect
    const char16_t* text;
  } cases[] = {
      {2, 0, u"Vitlaus týpa í TPersonController.UpdateCustomer"},
      {0, 1, u"Vitlaus týpa í TPersonController.UpdateCustomer"},
      {1, 2, u"Vitlaus týpa í TPersonController.UpdateProspect"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.which);
    auto persons = OfType(c.type);
    ASSERT_TRUE(Find(*persons, 2, u"4455"));
    const String raised = RaisedMessage([&] {
      if (c.which == 0) TPersonController::UpdateCustomer(*persons, *customers);
      if (c.which == 1) TPersonController::UpdateCustomerAddress(*persons, *customers);
      if (c.which == 2) TPersonController::UpdateProspect(*persons, *prospects);
    });
    EXPECT_EQ(raised, c.text);
    // Both tables still being in browse state shows that the type is checked before any edit or
    // insert is begun.
    EXPECT_EQ(customers->State(), dsBrowse);
    EXPECT_EQ(prospects->State(), dsBrowse);
  }
  // A newly opened table reads the stored customer, so a change that was written could not be
  // hidden by the older table's buffer.
  auto fresh = Open<TTableARCustomer>();
  fresh->First();
  EXPECT_EQ(Get(*fresh, u"Name"), u"Gamalt");
  prospects->First();
  EXPECT_TRUE(prospects->Eof());
}

// The customer 4455 pays for four subscribers: one shares its address, one its contact data,
// one neither, and one (sharing the address) is the row whose post started the update.
TEST_F(PersonController, ACustomerRefreshesOnlyTheSubscribersThatShareItsData) {
  auto customers = Customer(u"4455", u"Greiðandi");
  AddPerson(10, u"1", {{u"FullName", u"Áskr. 1"}, {u"SyncARCustGEPerAddresses", u"True"}});
  AddPerson(10, u"2", {{u"FullName", u"Áskr. 2"}, {u"UseARCustContactInfo", u"True"}});
  AddPerson(10, u"3", {{u"FullName", u"Áskr. 3"}});
  AddPerson(10, u"4", {{u"FullName", u"Áskr. 4"}, {u"SyncARCustGEPerAddresses", u"True"}});
  for (const char16_t* to : {u"1", u"2", u"3", u"4"}) {
    // Links each subscriber to the paying customer. The subscribers must be in the register first,
    // because the update goes from the customer through these links to their rows.
    database->TableInsertGePersonLink(1, u"4455", 10, to, {});
  }
  auto persons = OfType(TTableGePerson::kSubscriber);
  ASSERT_TRUE(Find(*persons, 10, u"4"));
  // Subscriber 4 shares the address and would be refreshed like subscriber 1. Its record id is
  // passed on so that the update leaves it out.
  const int32_t excluded = persons->Obj()->RecordId()->GetAsInteger();
  auto links = Open<TTableGePersonLink>();
  TPersonController::UpdateGePerson(*customers->Obj(), 10, *persons, *links, excluded, true);
  // Both flags must be down again once the call returns, or later posts through these same tables
  // would still be treated as part of the update.
  EXPECT_FALSE(persons->SkipCustomerUpdate);
  EXPECT_FALSE(links->UpdatingFromORMemberFee);

  // Sharing the address copies the address and leaves the name, while sharing contact data copies
  // both. Subscriber 3 shares nothing and subscriber 4 is the excluded row, so neither gets an
  // address.
  const struct {
    const char16_t* number;
    const char16_t* name;
    const char16_t* address;
  } expected[] = {{u"1", u"Áskr. 1", u"Greiðandisgötu 1"},
                  {u"2", u"Greiðandi", u"Greiðandisgötu 1"},
                  {u"3", u"Áskr. 3", u""},
                  {u"4", u"Áskr. 4", u""}};
  for (const auto& e : expected) {
    SCOPED_TRACE(ToUtf8(e.number));
    ASSERT_TRUE(Find(*persons, 10, e.number));
    EXPECT_EQ(Get(*persons, u"FullName"), e.name);
    EXPECT_EQ(Get(*persons, u"Address1"), e.address);
  }
  // The links are left without a range.
  int count = 0;
  // The four links made above are eight rows in the file. A range left behind by the update would
  // make this walk end with fewer.
  for (links->First(); !links->Eof(); links->Next()) ++count;
  EXPECT_EQ(count, 8);
}

// A customer row of the register beside its customer: the post writes the customer back and
// copies the row onto the party's prospect row, which keeps its own fields.
TEST_F(PersonController, ACustomerRowPostWritesTheCustomerAndTheProspectRow) {
  Customer(u"1203894599", u"Jón");
  // Group, Tag and Inactive are set on the prospect row alone, so the test can tell fields that
  // are copied from fields the row must keep.
  AddPerson(0, u"1203894599",
            {{u"FullName", u"Jón"}, {u"Group", u"G0"}, {u"Tag", u"T0"}, {u"Inactive", u"True"}});
  AddPerson(1, u"1203894599", {{u"FullName", u"Jón"}});
  // The table is put together by hand because the type and the link table have to be in place
  // before it is opened. SetLinkTable takes over the customer table.
  auto persons = std::make_unique<TTableGePerson>();
  persons->SetPersonType(TTableGePerson::kCustomer);
  persons->SetLinkTable(std::make_unique<TTableARCustomer>());
  persons->SetDatabase(database.get());
  persons->Open();
  ASSERT_TRUE(Find(*persons, 1, u"1203894599"));
  persons->Edit();
  Set(*persons, u"FullName", u"Jón Jónsson");
  Set(*persons, u"City", u"Reykjavík");
  persons->Post();

  auto customers = Open<TTableARCustomer>();
  customers->First();
  EXPECT_EQ(Get(*customers, u"Name"), u"Jón Jónsson");
  EXPECT_EQ(Get(*customers, u"City"), u"Reykjavík");
  auto prospects = OfType(TTableGePerson::kNameRegister);
  ASSERT_TRUE(Find(*prospects, 0, u"1203894599"));
  EXPECT_EQ(Get(*prospects, u"FullName"), u"Jón Jónsson");
  EXPECT_EQ(Get(*prospects, u"City"), u"Reykjavík");
  EXPECT_EQ(Get(*prospects, u"Group"), u"G0");
  EXPECT_EQ(Get(*prospects, u"Tag"), u"T0");
  EXPECT_TRUE(prospects->Obj()->Inactive()->GetAsBoolean());
  // The copy goes from a row of type 1 to a row of type 0, and the type must not be carried along,
  // or the party would lose its prospect row.
  EXPECT_EQ(prospects->Obj()->PersonType()->GetAsInteger(), 0);
  ASSERT_TRUE(Find(*persons, 1, u"1203894599"));
  // The customer row of the register now points to the customer by record id.
  EXPECT_EQ(persons->Obj()->LinkRecordId()->GetAsInteger(),
            customers->Obj()->RecordId()->GetAsInteger());
}

// A prospect row of the register beside its prospect: the post writes the prospect without the
// prospect's own post writing the row back, and leaves the prospect table as it found it.
TEST_F(PersonController, AProspectRowPostWritesTheProspectAndLeavesItsTableAsItWas) {
  Prospect(u"1203894599", u"Jón");
  AddPerson(0, u"1203894599", {{u"FullName", u"Jón"}});
  // Runs with the prospect table's flag down and then up. The post may need to change the flag
  // while it writes, but must leave it as it was set here.
  for (const bool linked : {false, true}) {
    SCOPED_TRACE(linked);
    auto persons = std::make_unique<TTableGePerson>();
    persons->SetPersonType(TTableGePerson::kProspect);
    auto own = std::make_unique<TTableCRProspect>();
    own->LinkToGeperson = linked;
    // Taken before the pointer is moved. The object lives on inside persons, so the reference
    // holds until persons goes at the end of the round.
    TTableCRProspect& link = *own;
    persons->SetLinkTable(std::move(own));
    persons->SetDatabase(database.get());
    persons->Open();
    ASSERT_TRUE(Find(*persons, 0, u"1203894599"));
    // The prospect has to be found beside its register row before the edit, since that is the row
    // the post is to write.
    ASSERT_TRUE(persons->LastLinkFound());
    // Each round writes a different name, so the second cannot pass on what the first one stored.
    const String name = linked ? u"Jón Jónsson" : u"Jón Jónsson yngri";
    persons->Edit();
    Set(*persons, u"FullName", name);
    persons->Post();
    EXPECT_EQ(link.LinkToGeperson, linked);
    auto prospects = Open<TTableCRProspect>();
    prospects->First();
    EXPECT_EQ(Get(*prospects, u"FullName"), name);
    // There is still a single register row. A write-back from the prospect's own post would have
    // shown up as a second row or as a different name.
    EXPECT_EQ(Rows(), std::vector<String>{u"0:1203894599:" + name});
    ASSERT_TRUE(Find(*persons, 0, u"1203894599"));
    EXPECT_EQ(persons->Obj()->LinkRecordId()->GetAsInteger(),
              prospects->Obj()->RecordId()->GetAsInteger());
  }
}

TEST_F(PersonController, ASubscriberSharingTheAddressWritesItToThePayingCustomer) {
  Customer(u"4455", u"Greiðandi");
  auto subscribers = OfType(TTableGePerson::kSubscriber);
  // The fee number and its paying member are given to the table before the insert, and name
  // customer 4455 as the one that pays for the new subscriber.
  subscribers->ORFEEExtraNumber = u"5";
  subscribers->ORMFeeMember = u"4455";
  subscribers->Insert();
  Set(*subscribers, u"FullName", u"Lesandi");
  Set(*subscribers, u"Address1", u"Nýjagata 2");
  Set(*subscribers, u"City", u"Akureyri");
  // The flag must be set before the post, as it is what makes the post write the address to the
  // customer. Street and city go over, and the customer keeps its own name.
  subscribers->vqFieldByName(u"SyncARCustGEPerAddresses")->SetAsBoolean(true);
  subscribers->Post();
  auto customers = Open<TTableARCustomer>();
  customers->First();
  EXPECT_EQ(Get(*customers, u"Address1"), u"Nýjagata 2");
  EXPECT_EQ(Get(*customers, u"City"), u"Akureyri");
  EXPECT_EQ(Get(*customers, u"Name"), u"Greiðandi");
  EXPECT_EQ(customers->GePersonRecordId, 0);
}

}  // namespace
}  // namespace brennic::test
