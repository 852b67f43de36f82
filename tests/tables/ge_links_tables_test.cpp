// The general links over a small sample installation: the facilities fees of doctors and items
// (stored × 100, looked up by date), the web groups of items and the marks of posted journals.
#include <gtest/gtest.h>

#include <memory>

#include "companydb/default_database.h"
#include "db/field/field.h"
#include "db/table_class_registry.h"
#include "foundation/packed_dates.h"
#include "platform/numbers.h"
#include "platform/text.h"
#include "platform/variant.h"
#include "support/raised_message.h"
#include "tables/ge/ge_links_tables.h"
#include "tables/planned_tables_fixture.h"
#include "tables/validation_refusal.h"

namespace brennic::test {
namespace {

// May lies between the other two dates, so a lookup in May may use a link dated March but not one
// dated June.
constexpr uint32_t kMarch1 = PackDateRec(2024, 3, 1);
constexpr uint32_t kJune1 = PackDateRec(2024, 6, 1);
constexpr uint32_t kMay1 = PackDateRec(2024, 5, 1);

class GeLinks : public PlannedTablesTest {
 protected:
  GeLinks()
      : PlannedTablesTest({u"GELINKS", u"ARDOCTOR", u"INITEMS", u"INBARCOD", u"ORGRHEAD",
                           u"ORGRLINE", u"GEDEFREC", u"GECTRLN", u"GECTRLS", u"USERS", u"CURHEADS", u"INSLCODE", u"INPLCODE", u"CURLINES", u"INITMWH", u"INCPWH"}) {}

  // Returns a reference, so the name must be that of an existing field; the result is dereferenced
  // without a check.
  static TvqField& F(TvqTable& table, const char16_t* name) {
    return *table.vqFieldByName(name, true);
  }
  // A fee link of the unit; fee is stored as given in FromTag.
  void AddFee(int32_t unit, const String& keyFrom, uint32_t date, int32_t storedFee,
              double discount, const String& item = String()) {
    // The link's general fields hold the fee data: ToTag the packed start date, FromTag the fee,
    // DoubleTag the discount and StringTag the item. Writing FromTag directly goes past FeePercent
    // and its factor of 100, so a caller passes 2000 for 20 %.
    links->Insert();
    F(*links, u"SystemUnit").SetAsInteger(unit);
    F(*links, u"KeyFrom").SetAsString(keyFrom);
    F(*links, u"ToTag").SetAsInteger(static_cast<int32_t>(date));
    F(*links, u"FromTag").SetAsInteger(storedFee);
    F(*links, u"DoubleTag").SetAsFloat(discount);
    F(*links, u"StringTag").SetAsString(item);
    links->Post();
  }
  double Fee(const String& doctor, const String& item, uint32_t date, double& discount) {
    return links->FindDoctorFacilitiesFee(doctor, item, discount, date);
  }
  void AddRow(const String& className, const std::vector<std::pair<String, String>>& fields) {
    auto table = database->Factory(FindTableClassByName(className)->create);
    table->Insert();
    for (const auto& [field, value] : fields) F(*table, field.c_str()).SetAsString(value);
    table->Post();
  }

  // Opened after the base class is constructed, so the database is there by then. GoogleTest makes
  // a new fixture for each test, so a link set-up chosen in one test does not carry over to the
  // next.
  std::unique_ptr<TTableGeLinks> links = Open<TTableGeLinks>();
};

TEST_F(GeLinks, AFeeIsStoredTimesAHundredAndTooSmallAFeeIsRefused) {
  links->SetLinkToDoctorsFacilitiesFee();
  links->Insert();
  F(*links, u"SystemUnit").SetAsInteger(kGeLinkDoctorFacilitiesFee);
  F(*links, u"KeyFrom").SetAsString(u"D1");
  F(*links, u"ToTag").SetAsInteger(static_cast<int32_t>(kMarch1));
  links->FeePercent()->SetAsFloat(12.5);
  links->Post();
  // 12.5 * 100 = 1250. KeyTo is not set by the test: the table fills it with the start date as
  // year, month and day.
  EXPECT_EQ(F(*links, u"FromTag").GetAsInteger(), 1250);
  EXPECT_EQ(F(*links, u"KeyTo").GetAsString(), u"20240301");
  links->First();
  EXPECT_DOUBLE_EQ(links->FeePercent()->GetAsFloat(), 12.5);
  // A stored 12 is not above 100, so it is read as 12 % and not as 0.12 %.
  AddFee(kGeLinkDoctorFacilitiesFee, u"D2", kMarch1, 12, 0);
  EXPECT_DOUBLE_EQ(links->DoctorFacilitiesFee(), 12);

  // At most 1.00 % would be stored as 100 or less and read back as a whole percentage.
  links->Insert();
  F(*links, u"SystemUnit").SetAsInteger(kGeLinkDoctorFacilitiesFee);
  F(*links, u"KeyFrom").SetAsString(u"D3");
  F(*links, u"ToTag").SetAsInteger(static_cast<int32_t>(kMarch1));
  // 0.5 would be stored as 50 and come back as 50 %. Validate reports it, and Post must raise as
  // well, so the row cannot be stored by skipping the check.
  links->FeePercent()->SetAsFloat(0.5);
  EXPECT_NE(Refusal(*links).find(u"1,00"), String::npos);
  EXPECT_NE(RaisedMessage([&] { links->Post(); }), kNothingRaised);
  links->Cancel();
}

TEST_F(GeLinks, AFeeLinkNeedsItsKeyDateAndPercentagesInRange) {
  links->SetLinkToDoctorsFacilitiesFee();
  // A fee of 0 is accepted although other fees up to 1.00 are refused, because 0 reads back as 0
  // either way. Each case is cancelled, so the repeated doctor and date never meet a stored link.
  const struct {
    const char16_t* doctor;
    uint32_t date;
    double fee, discount;
    const char16_t* refusal;
  } cases[] = {
      {u"D1", kMarch1, 10, 5, u""},
      {u"D1", kMarch1, 0, 0, u""},
      {u"", kMarch1, 10, 5, u"Slá verður inn Læknir"},
      {u"D1", 0, 10, 5, u"Slá verður inn Dags. frá"},
      {u"D1", kMarch1, 101, 5, u"Aðstöðugjaldsprósenta þarf að vera á bilinu 0..100"},
      {u"D1", kMarch1, -1, 5, u"Aðstöðugjaldsprósenta þarf að vera á bilinu 0..100"},
      {u"D1", kMarch1, 10, 100.5, u"Aðstöðug.afsl. prós. þarf að vera á bilinu 0..100"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(ToUtf8(String(c.doctor) + u" " + c.refusal));
    links->Insert();
    F(*links, u"SystemUnit").SetAsInteger(kGeLinkDoctorFacilitiesFee);
    F(*links, u"KeyFrom").SetAsString(c.doctor);
    F(*links, u"ToTag").SetAsInteger(static_cast<int32_t>(c.date));
    links->FeePercent()->SetAsFloat(c.fee);
    F(*links, u"DoubleTag").SetAsFloat(c.discount);
    ExpectRefusal(*links, c.refusal);
    links->Cancel();
  }
}

TEST_F(GeLinks, TheFeeOfADoctorsItemIsFoundByDate) {
  // D1's own link of I1 from June; I2's item fee 0 from March; I3's item fee 8 %, D1's 15 %.
  AddFee(kGeLinkDoctorToItem, u"D1", kMarch1, 0, 3, u"I1");
  // The fee is stored times a hundred: 2000 is 20 %, and the 800 and 1500 below are 8 % and 15 %.
  AddFee(kGeLinkDoctorToItem, u"D1", kJune1, 2000, 4, u"I1");
  AddFee(kGeLinkDoctorItemFacilitiesFee, u"I2", kMarch1, 0, 0);
  AddFee(kGeLinkDoctorItemFacilitiesFee, u"I3", kMarch1, 800, 1);
  AddFee(kGeLinkDoctorFacilitiesFee, u"D1", kMarch1, 1500, 2);
  // The doctor's general 15 % applies only where the item has a fee of its own that is not 0. I3
  // has 8 % and gets 15 with the doctor's discount 2; I2 has 0 and keeps it; I4 has no item link
  // and gets 0. For I1 the doctor's own link for the item decides, and in May its discount of 3 is
  // not given, because the fee is 0.
  const struct {
    const char16_t* item;
    uint32_t date;
    double fee, discount;
  } cases[] = {
      {u"I1", kMay1, 0, 0},       // the June link is later; March's fee 0 decides
      {u"I1", kJune1, 20, 4},
      {u"I2", kMay1, 0, 0},       // an item fee of 0 stays
      {u"I3", kMay1, 15, 2},      // the doctor's fee replaces the item's
      {u"I4", kMay1, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(ToUtf8(c.item));
    // Starts at a value no case expects, so the test fails if the lookup leaves the discount unset
    // when it finds no fee.
    double discount = -1;
    EXPECT_DOUBLE_EQ(Fee(u"D1", c.item, c.date, discount), c.fee);
    EXPECT_DOUBLE_EQ(discount, c.discount);
  }
}

TEST_F(GeLinks, AnItemOnTheWebTakesEachGroupOnce) {
  AddRow(u"_TTableINItems", {{u"ItemCode", u"I1"}, {u"Description", u"Vara"}});
  // Kept open instead of going through AddRow, because the lines below need the record number the
  // head got when it was posted.
  auto heads = database->Factory(FindTableClassByName(u"_TTableORGrouphead")->create);
  heads->Insert();
  F(*heads, u"GroupType").SetAsInteger(11);
  F(*heads, u"Group").SetAsString(u"G1");
  F(*heads, u"Description").SetAsString(u"Yfir");
  heads->Post();
  const int32_t head = F(*heads, u"RecordId").GetAsInteger();
  int sequence = 0;
  for (const char16_t* sub : {u"A", u"B"}) {
    AddRow(u"_TTableORGroupline", {{u"HeadId", IntToStr(head)},
                                   {u"SequenceNumber", IntToStr(++sequence)},
                                   {u"SubGroup", sub}});
  }
  links->SetLinkToItemOnWeb();
  // The order matters: the first two cases are posted, and the next two are refused because of
  // them. G1 without a sub group counts as taken once any of its sub groups is linked. C is never
  // stored as a sub group, so it serves as the unknown one.
  const struct {
    const char16_t* item;
    const char16_t* group;
    const char16_t* sub;
    const char16_t* refusal;
    bool post;
  } cases[] = {
      {u"I1", u"G1", u"A", u"", true},
      {u"I1", u"G1", u"B", u"", true},
      {u"I1", u"G1", u"A", u"Þegar er búið að skrá inn yfirhóp/hóp G1/A", false},
      {u"I1", u"G1", u"", u"Þegar er búið að skrá inn yfirhóp G1", false},
      {u"I9", u"G1", u"C", u"Vörunúmerið I9 er ekki til.", false},
      {u"I1", u"G1", u"C", u"Hópurinn C er ekki til.", false},
      {u"I1", u"G9", u"", u"Yfirhópurinn G9 er ekki til.", false},
      {u"", u"G1", u"A", u"Slá verður inn Vörunúmer", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(ToUtf8(String(c.item) + u" " + c.group + u"/" + c.sub));
    links->Insert();
    F(*links, u"SystemUnit").SetAsInteger(kGeLinkFilterGroupForItemToShowOnWeb);
    F(*links, u"KeyFrom").SetAsString(c.item);
    F(*links, u"Group").SetAsString(c.group);
    F(*links, u"SubGroup").SetAsString(c.sub);
    ExpectRefusal(*links, c.refusal);
    if (c.post) {
      links->Post();
      // After Post the table still stands on the new link, so both calls read the row just
      // written.
      EXPECT_EQ(links->ReturnGroup(), c.group);
      EXPECT_EQ(links->ReturnSubgroup(), c.sub);
    } else {
      links->Cancel();
    }
  }
  links->First();
  // Neither text was entered on the link; they come from the group head and the item that it
  // names.
  EXPECT_EQ(F(*links, u"GroupName").GetAsString(), u"Yfir");
  EXPECT_EQ(F(*links, u"ItemDescription").GetAsString(), u"Vara");
}

TEST_F(GeLinks, APostedJournalIsMarkedOnce) {
  links->GLCreateOracleLink(42);
  // The second call finds the mark and adds no row, so marking a journal again does no harm.
  links->GLCreateOracleLink(42);
  EXPECT_EQ(links->GetRecordCount(), 1);
  EXPECT_TRUE(links->GLOracleLinkExists(42));
  // The key is the fixed prefix followed by the journal number, so 43 finds nothing while 42 is
  // marked.
  EXPECT_EQ(F(*links, u"KeyFrom").GetAsString(), u"GLPJHEAD-42");
  EXPECT_FALSE(links->GLOracleLinkExists(43));
  links->GLDeleteOracleLink(42);
  EXPECT_FALSE(links->GLOracleLinkExists(42));
}

TEST_F(GeLinks, TheSetUpNeedsAnOpenTable) {
  // Never opened, so each set-up call has to stop at its check and raise a message that names the
  // method called.
  TTableGeLinks closed;
  EXPECT_EQ(RaisedMessage([&] { closed.SetLinkToDoctors(); }),
            u"_TTableGeLinks.SetLinkToDoctors - not Active");
  EXPECT_EQ(RaisedMessage([&] { closed.SetLinkToItemOnWeb(); }),
            u"_TTableGeLinks.SetLinkToItemOnWeb - not Active");
}

}  // namespace
}  // namespace brennic::test
