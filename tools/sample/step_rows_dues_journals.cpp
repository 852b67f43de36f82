// An open dues-remittance journal of the old company: a head with all ten fund slots named, two
// lines with amounts in several slots and subgroups of both input groups, a calculation rule, a
// SAL mapping and a member's months paid; and a posted head of the same kind (batch 9101), which
// a bank transfer's link names. No step converts them; the upgrade keeps their bytes.
#include "platform/datetime.h"
#include "platform/numbers.h"
#include "tools/sample/sample_record.h"
#include "tools/sample/stamped_rows.h"
#include "tools/sample/step_rows.h"

namespace brennic::sample {
namespace {

// Ties the rows together: the open head gets this value as its RecordId and Lines writes the same
// value in HeadId, so the two must change together. The other tables' rows can reuse it because
// each sits in a table of its own.
constexpr int32_t kJournalRows = 12101;  // RecordId of the first row of each table
constexpr int32_t kPostedDuesJournalBatch = 9101;
// Noon on 4 December 2023: the whole part of a TDateTime is the day and 0.5 is half of one.
const TDateTime kJournalStamped = EncodeDate(2023, 12, 4) + 0.5;

// Lines passes 0 as recordId and places its rows by HeadId and SequenceNumber instead.
SampleRecord JournalStamped(const char16_t* table, int32_t recordId) {
  return StampedRow(table, kJournalStamped, u"Dóra", recordId);
}

// The open and the posted head differ only in table and batch number; the open one gets batch 0.
void Head(RecordImages& rows, const char16_t* table, int32_t batchId) {
  SampleRecord head = JournalStamped(table, kJournalRows);
  // TotalAmount is the sum of the amounts in Lines: 10000 + 2500 + 500 = 13000 and 8000 + 2000 +
  // 500 = 10500, together 23500. It is written by hand, so a changed line amount needs a new total
  // here.
  head.Integer(u"BatchId", batchId)
      .Date(u"JournalDate", 2023, 12, 4)
      .Date(u"DateFrom", 2023, 11, 1)
      .Date(u"DateTo", 2023, 11, 30)
      .Text(u"Customer", Justified(u"C10"))
      .Text(u"MembershipCompany", u"F1")
      .Text(u"Reference", u"SK-0042")
      .Float(u"TotalAmount", 23500)
      .Text(u"CustomerName", u"Vinnuveitandi ehf.")
      .Text(u"Group1", u"DEILD")
      .Text(u"Group2", u"SVID");
  // Field names are built from the slot number, counted from 1 without padding: slot 3 sets
  // FundId3 to S3 and FundHeadText3 to "Sjóður 3".
  for (int slot = 1; slot <= 10; ++slot) {
    head.Text(u"FundId" + IntToStr(slot), u"S" + IntToStr(slot))
        .Text(u"FundHeadText" + IntToStr(slot), u"Sjóður " + IntToStr(slot));
  }
  rows.push_back(head.Bytes());
}

void Lines(RecordImages& rows) {
  // Amounts go to slots 1, 3 and 10, so there are gaps between them and the last slot is used. The
  // second line leaves its second subgroup empty.
  const struct {
    const char16_t* member;
    double fund1, fund3, fund10;
    const char16_t* subGroup1;
    const char16_t* subGroup2;
  } lines[] = {{u"7101", 10000, 2500, 500, u"A", u"X"}, {u"7102", 8000, 2000, 500, u"B", u""}};
  int32_t n = 0;
  for (const auto& l : lines) {
    // With n counting from 0, the lines get sequence numbers 20000 and 40000 and line ids 1 and 2.
    rows.push_back(JournalStamped(u"ORJLINE", 0)
                       .Integer(u"HeadId", kJournalRows)
                       .Integer(u"SequenceNumber", 20000 * (n + 1))
                       .Integer(u"LineId", n + 1)
                       .Date(u"JournalDate", 2023, 12, 4)
                       .Text(u"Supporter", Justified(l.member))
                       .Float(u"Fund1Amount", l.fund1)
                       .Float(u"Fund3Amount", l.fund3)
                       .Float(u"Fund10Amount", l.fund10)
                       .Float(u"JobRatio", 100)
                       .Text(u"SubGroup1", l.subGroup1)
                       .Text(u"SubGroup2", l.subGroup2)
                       .Date(u"DateFrom", 2023, 11, 1)
                       .Date(u"DateTo", 2023, 11, 30)
                       .Bytes());
    ++n;
  }
}

}  // namespace

// A table name that matches no branch leaves rows as it was.
void AppendDuesJournalStepRows(const String& tableName, RecordImages& rows) {
  if (tableName == u"ORJHEAD") {
    Head(rows, u"ORJHEAD", 0);
  } else if (tableName == u"ORPJHEAD") {
    Head(rows, u"ORPJHEAD", kPostedDuesJournalBatch);
  } else if (tableName == u"ORJLINE") {
    Lines(rows);
  } else if (tableName == u"ORJCALC") {
    // S3 is the fund that Head names in slot 3, and F1 is the head's membership company.
    rows.push_back(JournalStamped(u"ORJCALC", kJournalRows)
                       .Text(u"MembershipCompany", u"F1")
                       .Integer(u"CalculateCondition", 1)
                       .Integer(u"SALFundType", 2)
                       .Float(u"Percent", 1.5)
                       .Text(u"FundCode", u"S3")
                       .Bytes());
  } else if (tableName == u"ORSALMAP") {
    // Employer and MembershipCompany repeat the head's Customer and company, C10 and F1.
    rows.push_back(JournalStamped(u"ORSALMAP", kJournalRows)
                       .Text(u"Employer", Justified(u"C10"))
                       .Text(u"MembershipCompany", u"F1")
                       .Text(u"SALCodeFrom", u"100")
                       .Text(u"SALCodeTo", u"199")
                       .Text(u"MembershipCompanyTo", u"F2")
                       .Float(u"SplitFundPercent", 40)
                       .Integer(u"SALMappingType", 1)
                       .Bytes());
  } else if (tableName == u"ORMPAYED") {
    // The member is the first line's supporter, 7101; November is also the month the journal
    // covers.
    rows.push_back(JournalStamped(u"ORMPAYED", kJournalRows)
                       .Text(u"Number", Justified(u"7101"))
                       .Text(u"PeriodId", u"2023")
                       .Flag(u"JanuaryPayed", true)
                       .Flag(u"NovemberPayed", true)
                       .Bytes());
  }
}

}  // namespace brennic::sample
