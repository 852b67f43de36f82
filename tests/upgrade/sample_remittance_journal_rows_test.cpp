// The union company of the sample (tools/sample/step_rows_remittance_journals.cpp) and its
// neighbour without journals through the upgrade: the member-journal switch goes on where posted
// remittance journals are and stays off where none are; every row of the journals, their claims
// and settlements, the member-management tables and the imported reports keeps its bytes; and the
// upgraded union reads them back through their classes: each journal's settlement picture, the
// date its money went on to the union and its reversal, and each report's text after the safe
// parse.
#include <gtest/gtest.h>

#include <memory>

#include "companydb/default_database.h"
#include "db/field/field.h"
#include "platform/string_functions.h"
#include "platform/variant.h"
#include "tables/or/imported_remittance_store.h"
#include "tables/or/imported_remittance_tables.h"
#include "tables/or/me_group_line_tables.h"
#include "tables/or/posted_journal_tables.h"
#include "tools/sample/remittance_journal_rows.h"
#include "upgrade/real_company_fixture.h"
#include "upgrade/upgraded_sample.h"

namespace brennic::test {
namespace {

// Packs year, month and day as the year above the low 16 bits, the month in the next eight and the
// day in the lowest eight, so 20.12.2023 becomes 0x07E70C14. Nothing checks the ranges: a month or
// day above 255 would spill into the part above it. The expected values use a plain 0 where a
// journal has no such date.
constexpr uint32_t PackedDay(int year, int month, int day) {
  return static_cast<uint32_t>((year << 16) | (month << 8) | day);
}

// Compares the control numbers before and after the shared upgrade run, so the exit code is
// asserted first: after a failed run the comparisons would say nothing about the switch.
TEST(SampleRemittanceJournals, OnlyTheCompanyWithPostedJournalsUsesJournalsInItsMemberSystem) {
  const UpgradedSample& sample = SharedUpgradedSample();
  ASSERT_EQ(sample.exitCode, 0) << sample.output;
  const struct {
    const char16_t* company;
    bool switchedOn;
  } cases[] = {{sample::kRemittanceCompany, true}, {sample::kNoRemittanceCompany, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(ToUtf8(c.company));
    // The switch has to be missing beforehand, otherwise finding it afterwards would not show that
    // the upgrade set it.
    EXPECT_EQ(ControlNumbers(sample.before, c.company).count(u"OR-USEJOURNALSINMEMBERSYSTEM"), 0u);
    const auto after = ControlNumbers(sample.after, c.company);
    EXPECT_EQ(after.at(u"GE-DATAVERSIONCONTROL"), 505);  // the switch's step has run
    const auto found = after.find(u"OR-USEJOURNALSINMEMBERSYSTEM");
    // Off means that no control number exists at all, so one stored as 0 in the company without
    // journals fails here too. A failed EXPECT lets the test go on, which is why the next
    // condition tests the iterator again before using it.
    EXPECT_EQ(found != after.end(), c.switchedOn);
    if (c.switchedOn && found != after.end()) {
      EXPECT_EQ(found->second, 1);
    }
  }
}

// Two checks are needed for each table: a table that lost its sample rows before the upgrade would
// still show no changes, and only the row count would reveal it.
TEST(SampleRemittanceJournals, TheUpgradeKeepsEveryRowOfTheUnion) {
  const struct {
    const char16_t* table;
    size_t rows;
  } tables[] = {
      {u"ORPJHEAD", 4}, {u"ORPJLINE", 8}, {u"ARTRANS", 6},  {u"ARSETTLE", 2}, {u"ORBALINK", 1},
      {u"GEPAYLNK", 1}, {u"GEPAYBAL", 1}, {u"BATRSET", 1},  {u"MEMEMBER", 2}, {u"MEGTYPES", 1},
      {u"MEGDHEAD", 1}, {u"MEGDLINE", 2}, {u"MENODATE", 1}, {u"MEPHEAD", 1},  {u"MEPLINE", 2},
      {u"MEPLEXT", 1},  {u"MEPPHEAD", 1}, {u"MEPPLINE", 2}, {u"MEPPLEXT", 1}, {u"MEFUNDS", 1},
      {u"MEFUNDAU", 1}, {u"MEFUGLJ", 1},  {u"MEPACONT", 1}, {u"MEPOINTS", 1}, {u"MEPORULE", 1},
      {u"MEALLERG", 1}, {u"IDBXMLH", 2},  {u"IDBXMLL", 2},  {u"IDBXMLB", 4},  {u"IDBXMLLN", 2},
  };
  for (const auto& t : tables) {
    SCOPED_TRACE(ToUtf8(t.table));
    const TableChanges changes = ChangesOf(t.table, sample::kRemittanceCompany);
    EXPECT_TRUE(changes.Empty());
    EXPECT_EQ(changes.unchanged, t.rows);
  }
}

// The framework builds a new fixture for each test, so each works on its own copy and connection,
// and a cursor or activated field in one cannot affect another.
class UpgradedUnion : public ::testing::Test {
 protected:
  UpgradedUnion() : copy(UpgradedCompanyCopy(sample::kRemittanceCompany)) {
    ConnectToCompany(database, copy, sample::kRemittanceCompany);
  }

  // Keep the copy declared before the database: members are destroyed in reverse order, so the
  // database goes while the installation it is connected to still exists.
  TestInstallation copy;
  TvqDefaultDatabase database;
};

// The expected rows cover different states: claims at 2, 2 and 1 give the journal 1, while 2 and 2
// give it 2. The reversed journal and its reversal name each other in CreditJournal, so the link
// is checked from both sides.
TEST_F(UpgradedUnion, EachPostedJournalShowsItsSettlementPicture) {
  const struct {
    const char* what;
    int32_t batch, settle, claim;
    uint32_t lastPayment;
    const char16_t* voucher;
    uint32_t paidToUnion;
    int32_t creditJournal;
  } cases[] = {
      {"claims settled 2, 2, 1, paid on by bank transfer", sample::kPartlySettledJournal, 1, 1, 0,
       u"SK-9201", PackedDay(2023, 12, 20), 0},
      {"claims settled 2, 2, reversed", sample::kSettledJournal, 2, 2, PackedDay(2023, 12, 15),
       u"SK-9202", 0, sample::kReversingJournal},
      {"the reversal, without claims", sample::kReversingJournal, 0, 0, 0, u"", 0,
       sample::kSettledJournal},
      {"made from the report, paid on by the member payment", sample::kReportJournal, 0, 1, 0,
       u"SK-9204", PackedDay(2024, 1, 5), 0},
  };
  auto heads = database.Factory<TTableORPostedJournalHead>();
  // The fields are activated before the first Findkey and are the same six the loop reads; a field
  // added to the checks belongs in this list as well.
  for (const char16_t* name : {u"SettleStatus", u"ClaimStatus", u"LastPaymentDate", u"Voucher",
                               u"PaidToUnion", u"CreditJournal"}) {
    heads->vqFieldByName(name, true)->SetActive(true);
  }
  heads->SetIndexNumber(1);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // A missing journal ends the test here, since the field reads below depend on the cursor
    // standing on the journal just sought.
    ASSERT_TRUE(heads->Findkey({Variant::Integer(c.batch)}));
    EXPECT_EQ(heads->vqFieldByName(u"SettleStatus", true)->GetAsInteger(), c.settle);
    EXPECT_EQ(heads->vqFieldByName(u"ClaimStatus", true)->GetAsInteger(), c.claim);
    EXPECT_EQ(heads->vqFieldByName(u"LastPaymentDate", true)->GetAsDate(), c.lastPayment);
    // Trimming keeps padding out of the comparison, and lets a blank voucher match the empty text
    // expected of the reversal.
    EXPECT_EQ(Trim(heads->vqFieldByName(u"Voucher", true)->GetAsString()), c.voucher);
    EXPECT_EQ(heads->vqFieldByName(u"PaidToUnion", true)->GetAsDate(), c.paidToUnion);
    EXPECT_EQ(heads->vqFieldByName(u"CreditJournal", true)->GetAsInteger(), c.creditJournal);
  }
}

TEST_F(UpgradedUnion, EachImportedReportReadsBackAndNamesItsJournal) {
  const struct {
    int32_t head, journal;
  } cases[] = {{sample::kDecemberReportHead, sample::kReportJournal},
               {sample::kNovemberReportHead, sample::kPartlySettledJournal}};
  auto links = database.Factory<TTableIDBXMLLink>();
  links->SetIndexNumber(1);
  auto breakdown = database.Factory<TTableIDBXMLBreakdown>();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.head);
    // The expected text comes from the sample's own function for the same head, so a change to the
    // sample report changes both sides together.
    EXPECT_EQ(ReadImportedRemittanceText(database, c.head),
              sample::SampleRemittanceReportText(c.head));
    ASSERT_TRUE(links->Findkey({Variant::Integer(c.head)}));
    EXPECT_EQ(links->JournalFixedSeqNumber()->GetAsInteger(), c.journal);
    EXPECT_FALSE(links->HasErrors()->GetAsBoolean());
    // Each round replaces the range with the rows of its own report. Two employees in each of the
    // two reports account for the four IDBXMLB rows counted in the test above.
    breakdown->SetRange({Variant::Integer(c.head)});
    int employees = 0;
    for (breakdown->First(); !breakdown->Eof(); breakdown->Next()) ++employees;
    EXPECT_EQ(employees, 2);
  }
  // The report journal was made from the December report.
  auto heads = database.Factory<TTableORPostedJournalHead>();
  // This follows the connection from the journal back to the report, the opposite way to the link
  // rows checked in the loop.
  heads->SetIndexNumber(1);
  ASSERT_TRUE(heads->Findkey({Variant::Integer(sample::kReportJournal)}));
  EXPECT_EQ(heads->Obj()->OriginRecordID()->GetAsInteger(), sample::kDecemberReportHead);
}

TEST_F(UpgradedUnion, TheGroupLinesShowTheirWeekdaysAndTheAllergicMember) {
  auto lines = database.Factory<TTableMEGroupDataLine>();
  for (const char16_t* name : {u"Sunday", u"Monday", u"Friday", u"Saturday", u"Allergy"}) {
    lines->vqFieldByName(name, true)->SetActive(true);
  }
  const struct {
    int32_t sequence;
    const char16_t *sunday, *monday, *friday, *saturday, *allergy;
  } cases[] = {{1, u"", u"x", u"x", u"", u""}, {2, u"", u"", u"", u"", u"Sérfæði"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.sequence);
    // The key takes the group first and then the sequence, because a sequence number alone does
    // not name the group it belongs to.
    ASSERT_TRUE(lines->Findkey(
        {Variant::Integer(sample::kRemittanceMemberGroup), Variant::Integer(c.sequence)}));
    EXPECT_EQ(lines->vqFieldByName(u"Sunday", true)->GetAsString(), c.sunday);
    EXPECT_EQ(lines->vqFieldByName(u"Monday", true)->GetAsString(), c.monday);
    EXPECT_EQ(lines->vqFieldByName(u"Friday", true)->GetAsString(), c.friday);
    EXPECT_EQ(lines->vqFieldByName(u"Saturday", true)->GetAsString(), c.saturday);
    EXPECT_EQ(lines->vqFieldByName(u"Allergy", true)->GetAsString(), c.allergy);
  }
}

}  // namespace
}  // namespace brennic::test
