// The bank transfers and their journal links over real table files: a transfer shows its
// membership company's name while the field is in use, and a link shows the values of the
// posted journal its batch id names, read through the company's shared posted-head table.
#include "tables/or/bank_transfer_tables.h"

#include <gtest/gtest.h>

#include <array>

#include "companydb/default_database.h"
#include "companydb/generated/or_tables.h"
#include "companydb/generated/system_tables.h"
#include "companydb/planned_company_fixture.h"
#include "db/field/field.h"
#include "platform/numbers.h"
#include "support/field_values.h"
#include "support/row_insert.h"
#include "tables/or/posted_journal_tables.h"

namespace brennic::test {
namespace {

using test_support::I;
using test_support::S;

// Stores journals, transfers and links in real tables and checks the fields that are filled by
// look-up when a row is read. Such a field works only while it is active, and it is switched with
// the table closed. The link takes its values from a posted-head table shared across the company,
// so reading a link can move that table's current row, and the tests watch for this. Dates are
// handled as one integer with year, month and day packed into it.
int32_t BankLinkDay(int year, int month, int day) { return (year << 16) | (month << 8) | day; }

// The field's value through the getter of its type, as text.
String TypedText(const TvqField& field) {
  // Turning each value into text lets fields of different types be compared with one array of
  // strings. A date is given as its packed integer, to match IntToStr of BankLinkDay.
  switch (field.DataType()) {
    case ftFloat:
      return FloatToStr(field.GetAsFloat());
    case ftDate:
      return IntToStr(static_cast<int32_t>(field.GetAsDate()));
    case ftInteger:
      return IntToStr(field.GetAsInteger());
    default:
      return field.GetAsString();
  }
}

// Sets up one membership company and two posted journals for the look-ups to find.
class BankTransferTables : public PlannedCompanyTest {
 protected:
  BankTransferTables()
      : PlannedCompanyTest({u"ORBATRAN", u"ORBALINK", u"ORPJHEAD", u"MEMBCOMP", u"CURHEADS",
                            u"ORPJLINE", u"DOFUNDS",  u"ARCUST",   u"ARWORKPL", u"NATION",
                            u"GEMEMO",   u"GEMD5HAS", u"IDBXMLH",  u"ARTRANS",  u"ARSETTLE",
                            u"GLPJHEAD", u"GLPJLINE", u"ORJKLOG",  u"GENUMBER", u"GEPERIOD",
                            u"GEPAYBAL", u"GEPAYLNK", u"BATRSET",  u"MEPPHEAD", u"CRATLNK",
                            u"ARCONTCT", u"GEFILELI", u"GECTRLN",  u"GECTRLS",  u"GEDEFREC"}) {
    InsertRowInto(tables::MembershipCompanyTable(*database),
                  {{u"Number", S(u"VR")}, {u"Description", S(u"Verslunarfélagið")}});
    // The journals differ only in BatchId and LinkBatchId, which is 60 for batch 70 and 61 for 71,
    // so the link batch tells which journal was read. The first of May is stored as 132646145,
    // that is 2024 * 65536 + 5 * 256 + 1.
    for (int32_t batch : {70, 71}) {
      InsertRowInto(tables::ORPostedJournalHeadTable(*database),
                    {{u"BatchId", I(batch)},
                     {u"Customer", S(u"5001")},
                     {u"CustomerName", S(u"Launagreiðandi hf.")},
                     {u"MembershipCompany", S(u"VR")},
                     {u"TotalAmount", Variant::Double(1234.5)},
                     {u"DateFrom", I(BankLinkDay(2024, 5, 1))},
                     {u"DateTo", I(BankLinkDay(2024, 5, 31))},
                     {u"LinkBatchId", I(batch - 10)}});
    }
  }
};

// VR has a company row and XX has none. With the field active they show the name and an empty
// text; with it inactive both are empty, so the name is not looked up at all.
TEST_F(BankTransferTables, ATransferShowsItsMembershipCompanysNameOnlyWhileTheFieldIsInUse) {
  auto transfers = database->Factory<TTableORBankTransactionsRecords>();
  for (const char16_t* company : {u"VR", u"XX"}) {
    InsertRowInto(*transfers,
                  {{u"MembershipCompany", S(company)}, {u"Amount", Variant::Double(5)}});
  }
  struct Case {
    bool active;
    const char16_t* names[2];
  };
  for (const Case& c : {Case{true, {u"Verslunarfélagið", u""}}, Case{false, {u"", u""}}}) {
    SCOPED_TRACE(c.active);
    // The table is closed while the field is switched and opened again afterwards, so that the
    // rows are read under the new setting.
    transfers->Close();
    transfers->MembershipCompanyName()->SetActive(c.active);
    transfers->Open();
    transfers->SetIndexNumber(0);
    transfers->First();
    for (const char16_t* name : c.names) {
      ASSERT_FALSE(transfers->Eof());
      EXPECT_EQ(transfers->MembershipCompanyName()->GetAsString(), name);
      transfers->Next();
    }
  }
  EXPECT_EQ(transfers->Obj()->CompanyLinkType()->FieldOptions, foBookingCompanyType);
  EXPECT_TRUE(transfers->Obj()->MembershipCompany()->OnGetDisplayTextForValue != nullptr);
}

// Each case parks the shared heads on batch 70, reads one link and then looks at where the heads
// stand and what the link shows.
TEST_F(BankTransferTables, ALinkShowsThePostedJournalItsBatchIdNamesAndMovesTheSharedHeads) {
  auto links = database->Factory<TTableORJournalBankTransLink>();
  TvqTable& shared = tables::ORPostedJournalHeadTable(*database);
  struct Case {
    const char* name;
    int32_t batch;
    bool active;
    // The shared posted heads' batch after the read; the journal's values are shown when set.
    int32_t sharedBatchAfter;
    bool shown;
  };
  const Case cases[] = {
      {"a journal that exists", 71, true, 71, true},
      {"a batch id of no journal: the failed look-up moves them", 99, true, 0, false},
      {"no field in use: the shared heads stay", 71, false, 70, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    links->Close();
    for (size_t i = 0; i < TTableORJournalBankTransLink::kJournalFieldCount; ++i) {
      links->JournalField(i)->SetActive(c.active);
    }
    links->Open();
    // Removes the link left by the case before, so that First can only land on the one inserted
    // below.
    while (!links->IsEmpty()) {
      links->First();
      links->Delete();
    }
    shared.SetIndexNumber(1);
    ASSERT_TRUE(shared.Findkey({I(70)}));
    InsertRowInto(*links, {{u"BankTransRecordId", I(3)},
                           {u"JournalBatchID", I(c.batch)},
                           {u"JournalFundCode", S(u"F1")}});
    // The heads are parked again after the insert, so any move seen below comes from reading the
    // link and not from storing it.
    shared.SetIndexNumber(1);
    ASSERT_TRUE(shared.Findkey({I(70)}));
    links->First();
    // Batch 71 moves the heads to 71. The failed look-up of 99 leaves them without a journal, so
    // the batch reads 0. With no journal field active nothing is looked up and they stay on 70.
    EXPECT_EQ(shared.vqFieldByName(u"BatchId")->GetAsInteger(), c.sharedBatchAfter);
    // Each field read by its own type; an empty field reads as the type's empty value.
    // The posted head stores its customer right-justified in 12 places, as the customer register
    // does, and the link shows it as stored.
    const std::array<String, TTableORJournalBankTransLink::kJournalFieldCount> shown = {
        u"        5001",
        u"Launagreiðandi hf.",
        u"VR",
        FloatToStr(1234.5),
        IntToStr(BankLinkDay(2024, 5, 1)),
        IntToStr(BankLinkDay(2024, 5, 31)),
        u"61"};
    // An empty number or date reads as 0 through its typed getter, so only the text fields are
    // expected to be empty strings.
    const std::array<String, TTableORJournalBankTransLink::kJournalFieldCount> empty = {
        u"", u"", u"", u"0", u"0", u"0", u"0"};
    for (size_t i = 0; i < TTableORJournalBankTransLink::kJournalFieldCount; ++i) {
      const TvqField& field = *links->JournalField(i);
      SCOPED_TRACE(ToUtf8(field.FieldName()));
      EXPECT_EQ(TypedText(field), c.shown ? shown[i] : empty[i]);
    }
  }
}

// Besides the shared heads the link table has a posted-head table of its own, which opens and
// closes with it and uses the same database.
TEST_F(BankTransferTables, ALinkKeepsItsOwnPostedHeadsOpenWithIt) {
  auto links = database->Factory<TTableORJournalBankTransLink>();
  TTableORPostedJournalHead& own = links->TableORPostedJournalHead();
  // The addresses are compared because both are tables of posted heads; moving the own one must
  // not be taken for moving the shared one.
  EXPECT_NE(&own, &tables::ORPostedJournalHeadTable(*database));
  EXPECT_TRUE(own.Active());
  EXPECT_EQ(own.Database(), links->Database());
  links->Close();
  EXPECT_FALSE(own.Active());
  links->Open();
  EXPECT_TRUE(own.Active());
}

}  // namespace
}  // namespace brennic::test
