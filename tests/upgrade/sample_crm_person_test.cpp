// The CRM person object over the upgraded old company: a person link shows its subscriber from
// the person register, and for its paying party, a number no customer and no national register
// entry has, the register's not-found text; the rows kept for the person object keep their bytes
// and show their parties: customers, a prospect and a supporter in communication rows, a customer
// and another in a person link, a member in a date text, and the customer's attributes.
#include <gtest/gtest.h>

#include "companydb/default_database.h"
#include "db/field/field.h"
#include "platform/string_functions.h"
#include "support/sample/table_file_reader.h"
#include "tables/cr/crm_person.h"
#include "tables/ar/customer_table.h"
#include "tables/ge/communication_tables.h"
#include "tables/ge/date_texts_table.h"
#include "tables/ge/record_link_tables.h"
#include "tools/sample/step_rows.h"
#include "upgrade/upgraded_sample.h"

namespace brennic::test {
namespace {

TEST(SampleCrmPerson, TheUpgradedPersonLinkShowsBothParties) {
  const TestInstallation copy = UpgradedCompanyCopy(u"FORN");
  TvqDefaultDatabase forn;
  ConnectToCompany(forn, copy, u"FORN");
  for (const auto& [from, name] :
       {std::pair{true, u"Finnst ekki í þjóðskrá"}, std::pair{false, u"Blaðalesandi"}}) {
    SCOPED_TRACE(from);
    TTableGePersonLink links;
    links.UseCRMPerson = true;
    links.LookupFrom = from;
    links.SetDatabase(&forn);
    links.Open();
    links.CRMPerson().SetActive(true);
    links.First();
    ASSERT_FALSE(links.Eof());
    links.Refresh();
    EXPECT_EQ(links.vqFieldByName(u"_Name", true)->GetAsString(), name);
  }
}

TEST(SampleCrmPerson, TheUpgradeKeepsThePersonObjectsRowsByteEqual) {
  const struct {
    const char16_t* table;
    size_t rows;
  // CRATTRHE and CRATTRLI also hold the prospect's text attribute and its value.
  } kept[] = {{u"GECOMMUN", 4}, {u"DOSUPPRT", 1}, {u"GEDATETX", 1}, {u"CRATTRHE", 3},
              {u"CRATTRLI", 4}};
  for (const auto& [table, rows] : kept) {
    SCOPED_TRACE(ToUtf8(table));
    const TableChanges changes = ChangesOf(table);
    EXPECT_TRUE(changes.Empty());
    EXPECT_EQ(changes.unchanged, rows);
  }
  // Other customers change in the upgrade; the one whose owner id is its own is not among them.
  const TableChanges customers = ChangesOf(u"ARCUST");
  EXPECT_TRUE(customers.added.empty());
  EXPECT_TRUE(customers.removed.empty());
  for (const auto& [before, after] : customers.changed) {
    EXPECT_NE(Trim(FieldText(*customers.table, before, u"Number")), sample::kSampleOwnIdCustomer);
  }
}

// Moves the open host to the row of that record id.
void GoTo(TvqTable& host, int32_t recordId) {
  for (host.First(); !host.Eof(); host.Next()) {
    if (host.vqFieldByName(u"RecordId", true)->GetAsInteger() == recordId) break;
  }
  ASSERT_FALSE(host.Eof()) << recordId;
  host.Refresh();
}

String Shown(const TvqTable& host, const String& field) {
  return host.vqFieldByName(field, true)->GetAsString();
}

TEST(SampleCrmPerson, TheCommunicationRowsShowTheirParties) {
  const TestInstallation copy = UpgradedCompanyCopy(u"FORN");
  TvqDefaultDatabase forn;
  ConnectToCompany(forn, copy, u"FORN");
  TTableGECommunication log;
  log.SetDatabase(&forn);
  log.Open();
  log.CRMPerson().SetActive(true);

  GoTo(log, 1);
  EXPECT_EQ(Shown(log, u"Name"), u"Vidskiptavinur med EAN");
  EXPECT_EQ(Shown(log, u"ZipCode"), u"101");
  // The city is the post-code register's name of the zip code, not the customer's own text.
  EXPECT_EQ(Shown(log, u"City"), forn.PostCodeName(u"101"));

  const struct {
    int32_t recordId;
    const char16_t *name, *ownerId, *birthDay;
  } parties[] = {
      // A customer's owner id is shown only when it is another's.
      {2, u"Eigandi reiknings", u"", u"5. janúar"},
      {3, u"Fædd Væntanleg", u"", u"5. janúar"},
      // A supporter's always is, and its birth day comes from its birth date.
      {4, u"Sigurðsson, Páll Már", sample::kSampleOwnIdCustomerId, u"17. ágúst"},
  };
  for (const auto& party : parties) {
    SCOPED_TRACE(party.recordId);
    GoTo(log, party.recordId);
    EXPECT_EQ(Shown(log, u"Name"), party.name);
    EXPECT_EQ(Shown(log, u"BankAccIdNumber"), party.ownerId);
    EXPECT_EQ(Shown(log, u"BirthDay"), party.birthDay);
  }
}

TEST(SampleCrmPerson, ThePersonLinkBetweenCustomersShowsBoth) {
  const TestInstallation copy = UpgradedCompanyCopy(u"FORN");
  TvqDefaultDatabase forn;
  ConnectToCompany(forn, copy, u"FORN");
  for (const auto& [from, name] : {std::pair{true, u"Eigandi reiknings"},
                                   std::pair{false, u"Vidskiptavinur med EAN"}}) {
    SCOPED_TRACE(from);
    TTableGePersonLink links;
    links.UseCRMPerson = true;
    links.LookupFrom = from;
    links.SetDatabase(&forn);
    links.Open();
    links.CRMPerson().SetActive(true);
    GoTo(links, 3);
    EXPECT_EQ(Shown(links, u"_Name"), name);
  }
}

TEST(SampleCrmPerson, TheMembershipDateTextShowsItsMember) {
  const TestInstallation copy = UpgradedCompanyCopy(u"FORN");
  TvqDefaultDatabase forn;
  ConnectToCompany(forn, copy, u"FORN");
  TTableGeDateTexts texts;
  texts.SetAType(TTableGeDateTexts::kLogGilding);
  texts.CRMPerson().DoMemberExtra = false;
  texts.SetDatabase(&forn);
  texts.Open();
  texts.CRMPerson().SetActive(true);
  GoTo(texts, 1);
  EXPECT_EQ(Shown(texts, u"_Name"), u"Eigandi reiknings");
}

// A customer table that shows the person object of its own row: the host that has attributes.
class CustomerWithPerson : public TTableARCustomer {
 public:
  CustomerWithPerson() : person(*this) {}
  TCRMPerson person;

 protected:
  void DoCreateCalcFields() override {
    TTableARCustomer::DoCreateCalcFields();
    person.DoCreateCalcFields(u"P_", String());
  }
  void DoCreateFields() override {
    TTableARCustomer::DoCreateFields();
    person.DoCreateFields();
  }
  void DoLookupFields() override {
    TTableARCustomer::DoLookupFields();
    person.DoOnLookupfields(1, vqFieldByName(u"Number")->GetAsString(), String());
  }
};

TEST(SampleCrmPerson, TheCustomerShowsItsAttributes) {
  const TestInstallation copy = UpgradedCompanyCopy(u"FORN");
  TvqDefaultDatabase forn;
  ConnectToCompany(forn, copy, u"FORN");
  CustomerWithPerson customers;
  customers.SetDatabase(&forn);
  customers.Open();
  customers.person.SetActive(true);
  customers.SetIndexNumber(1);
  ASSERT_TRUE(customers.Findkey({Variant::Str(String(11, u' ') + sample::kSampleOwnIdCustomer)}));
  customers.Refresh();
  EXPECT_EQ(Shown(customers, u"P_Attributes"), u"[A:1, 2] [B:3]");
  EXPECT_EQ(Shown(customers, u"P_BankAccIdNumber"), u"");
}

}  // namespace
}  // namespace brennic::test
