// The customer's preferred e-document profiles, read from the identifiers it has announced, and
// the fields the customer table hides by the company's switches and the installation country.
#include <gtest/gtest.h>

#include <vector>

#include "companydb/default_database.h"
#include "db/table_ids.h"
#include "documents/edoc/bdocs_data_service.h"
#include "platform/datetime.h"
#include "platform/numbers.h"
#include "platform/variant.h"
#include "support/scoped_country.h"
#include "tables/customer_tables_fixture.h"

namespace brennic::test {
namespace {

constexpr int32_t kUblTransfer = 25732;  // "USEUBLTRANSFER"
// The part before the double mark is the profile id that the tests expect back, here
// urn:fdc:peppol.eu:2017:poacc. The part after it is the customization id.
constexpr char16_t kPeppol[] = u"urn:fdc:peppol.eu:2017:poacc##cust";
constexpr char16_t kBii05[] = u"urn:cenbii.eu:bii05:ver1.0##c5";
constexpr char16_t kOioubl[] = u"urn:oioubl:profile##oio";

using Group = TComboBox_GeUnimazeTransGroups;
using Type = TComboBox_GeBDocsType;

// Creates customers with a country code and the identifiers announced for them, which together
// decide the preferred profile.
class CustomerProfiles : public CustomerTablesTest {
 protected:
  void Announce(const String& customer, const String& identifier, const String& group,
                TDateTime created = 0) {
    const int32_t id = AddClassRow(IDTABLEGEPROFILEIDENTIFIERS,
                                   {{u"CustomerNumber", Variant::Str(Stored(customer))},
                                    {u"TransactionIdentifier", Variant::Str(identifier)},
                                    {u"TransactionIdentifier2", Variant::Str(group)}});
    // Zero keeps the creation time the row got when it was added. Any other value is written over
    // it by reading the row again by its record id.
    if (created == 0) return;
    auto rows = database->Factory(IDTABLEGEPROFILEIDENTIFIERS, u"COMPANY");
    rows->SetIndexNumber(0);
    // A failure here leaves this helper only, and the calling test goes on.
    ASSERT_TRUE(rows->Findkey({Variant::Integer(id)}));
    rows->Edit();
    // Record stamping is off for this post, so that the creation time set on the next line is the
    // one that gets stored.
    rows->TakeStampRecordsOff();
    rows->vqFieldByName(u"RecordCreated")->SetAsFloat(created);
    rows->Post();
  }
  void Customer(const String& number, const String& country) {
    auto customers = Open<TTableARCustomer>();
    customers->Insert();
    customers->Obj()->Number()->SetAsString(number);
    customers->Obj()->CountryCode()->SetAsString(country);
    customers->Post();
  }
};

// An empty profileId means that no identifier may be chosen, and the type is then not compared.
struct PreferenceCase {
  const char* name;
  const char16_t* country;
  std::vector<std::pair<const char16_t*, const char16_t*>> identifiers;  // identifier, group
  Group group;
  const char16_t* profileId;  // empty: none
  Type type;
};

TEST_F(CustomerProfiles, ThePreferredIdentifierFollowsTheMarkersInOrder) {
  // In the first case Peppol is announced last and still wins, so the order of the markers decides
  // and not the order of the rows. The last two cases differ in the capitals of the country code
  // alone.
  const PreferenceCase cases[] = {
      {"Peppol before BII 05", u"IS", {{kBii05, u"SubmitInvoice"}, {kPeppol, u"SubmitInvoice"}},
       Group::_cbSubmitInvoice, u"urn:fdc:peppol.eu:2017:poacc", Type::_cbPeppolBIS3},
      {"group compared without case", u"IS", {{kBii05, u"submitinvoice"}}, Group::_cbSubmitInvoice,
       u"urn:cenbii.eu:bii05:ver1.0", Type::_cbCENBII},
      {"another group only", u"IS", {{kPeppol, u"CorrectWithCredit"}}, Group::_cbSubmitInvoice, u"",
       Type::_cbBDocTypeUnknown},
      {"oioubl for a Danish code in lower case", u"dk", {{kOioubl, u"SubmitInvoice"}},
       Group::_cbSubmitInvoice, u"urn:oioubl:profile", Type::_cbOIOUBL},
      {"oioubl never for the code in capitals", u"DK", {{kOioubl, u"SubmitInvoice"}},
       Group::_cbSubmitInvoice, u"", Type::_cbBDocTypeUnknown},
  };
  int number = 100;
  for (const PreferenceCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The cases share one database, so every case gets its own customer, from 101 upwards.
    // Identifiers of an earlier case then cannot be chosen in a later one.
    const String customer = IntToStr(++number);
    Customer(customer, c.country);
    for (const auto& [identifier, group] : c.identifiers) Announce(customer, identifier, group);
    TBDOCvqDataService service(*database);
    auto chosen = service.GetPreferredProfileIdentifier(Stored(customer), c.group, true);
    if (*c.profileId == 0) {
      EXPECT_EQ(chosen, nullptr);
      continue;
    }
    // Stops the test here on null, because the next lines read through the pointer.
    ASSERT_NE(chosen, nullptr);
    EXPECT_EQ(chosen->ProfileId(), c.profileId);
    EXPECT_EQ(chosen->BDocType, c.type);
  }
}

TEST_F(CustomerProfiles, AnIdentifierOlderThanADayCountsOnlyWhenAgeIsIgnored) {
  Customer(u"7", u"IS");
  // The time counts in days, so this is 25 hours ago, just past the limit. Written as 25 / 24 the
  // division would be whole and give exactly one day.
  Announce(u"7", kBii05, u"SubmitInvoice", Now() - 25.0 / 24);
  TBDOCvqDataService service(*database);
  EXPECT_EQ(service.GetPreferredProfileIdentifier(Stored(u"7"), Group::_cbSubmitInvoice, false),
            nullptr);
  EXPECT_NE(service.GetPreferredProfileIdentifier(Stored(u"7"), Group::_cbSubmitInvoice, true),
            nullptr);
}

TEST_F(CustomerProfiles, AModelSplitsItsIdentifierAtTheMarks) {
  TProfileIdentifierModel model;
  // A single mark already ends the profile id, but it does not start a customization id, which
  // stays empty.
  model.TransactionIdentifier = u"profile#x";
  EXPECT_EQ(model.ProfileId(), u"profile");
  EXPECT_EQ(model.CustomizationId(), u"");
  // The customization id starts after the first double mark and keeps a later one as part of its
  // text.
  model.TransactionIdentifier = u"p##c##d";
  EXPECT_EQ(model.ProfileId(), u"p");
  EXPECT_EQ(model.CustomizationId(), u"c##d");
}

TEST_F(CustomerProfiles, TheCustomersCalculatedFieldsShowTheProfilesAndTheMemo) {
  database->SetGeCtrlNumber(kUblTransfer, 1);
  Customer(u"8", u"IS");
  Announce(u"8", kPeppol, u"SubmitInvoice");
  // The two identifiers belong to different groups, so a field that ignored its group would show
  // the other one's profile.
  Announce(u"8", kBii05, u"CorrectWithCredit");
  {
    // This block ends before the checks, so the memo below is read by another table object and has
    // to come from the store.
    auto customer = Find(u"8");
    customer->Memo()->SetActive(true);
    customer->Edit();
    customer->Memo()->SetAsString(u"Minnispunktur");
    customer->Post();
  }
  auto customer = Find(u"8");
  // The calculated fields are switched on before the calculation is run, and the memo is read back
  // the same way.
  for (TvqField* field : {customer->ProfileIDSubmitInvoice(), customer->ProfileIDCorrectWithCredit(),
                          customer->Memo()}) {
    field->SetActive(true);
  }
  customer->DoCalculateFields();
  EXPECT_EQ(customer->ProfileIDSubmitInvoice()->GetAsString(),
            u"urn:fdc:peppol.eu:2017:poacc");
  EXPECT_EQ(customer->ProfileIDCorrectWithCredit()->GetAsString(),
            u"urn:cenbii.eu:bii05:ver1.0");
  EXPECT_EQ(customer->Memo()->GetAsString(), u"Minnispunktur");
}

struct HiddenCase {
  const char* name;
  const char16_t* country;
  std::vector<const char16_t*> hidden;
  std::vector<const char16_t*> shown;
};

bool Hidden(const TvqField& field) {
  return (field.SystemState() & SystemStateBit(sfsNOTVisible)) != 0;
}

TEST_F(CustomerProfiles, TheOpenHidesFieldsByTheSwitchesAndTheCountry) {
  // Several fields change sides between countries, which shows that the country decides:
  // NotSendToPayEx is shown for Sweden alone, and VATNumber is hidden for Iceland but shown for
  // Denmark, Great Britain and the USA.
  const HiddenCase cases[] = {
      {"Iceland", u"IS", {u"VATNumber", u"City", u"NotSendToPayEx", u"UBLInvoices", u"Warehouse"},
       {u"SSNumber", u"ISATNumber", u"Giro"}},
      {"Denmark", u"DK", {u"SSNumber", u"ISATNumber", u"Giro", u"NotSendToPayEx"}, {u"VATNumber"}},
      {"Sweden", u"SE", {u"ISATNumber", u"CreditCardIdNumber"}, {u"SSNumber", u"NotSendToPayEx"}},
      {"Great Britain", u"GB", {u"SSNumber", u"Vixil", u"NotSendToPayEx"}, {u"VATNumber"}},
      {"USA", u"US", {u"SSNumber", u"Sedilgjald", u"DisableWebNationUpdate"}, {u"VATNumber"}},
  };
  for (const HiddenCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The country is set before the table is opened, because the open is what hides the fields. It
    // lasts for one turn of the loop.
    const test_support::ScopedCountry country(c.country);
    auto customers = Open<TTableARCustomer>();
    for (const char16_t* name : c.hidden) {
      EXPECT_TRUE(Hidden(*customers->vqFieldByName(name))) << ToUtf8(name);
    }
    for (const char16_t* name : c.shown) {
      EXPECT_FALSE(Hidden(*customers->vqFieldByName(name))) << ToUtf8(name);
    }
  }
  // The loop ran without this switch, and UBLInvoices was hidden for Iceland. The table is opened
  // again after the change, so that the open sees the new value.
  database->SetGeCtrlNumber(kUblTransfer, 1);
  auto customers = Open<TTableARCustomer>();
  EXPECT_FALSE(Hidden(*customers->vqFieldByName(u"UBLInvoices")));
  EXPECT_FALSE(Hidden(*customers->ProfileIDSubmitInvoice()));
}

}  // namespace
}  // namespace brennic::test
