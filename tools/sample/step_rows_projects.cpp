// The project tables of the old company: a job with its description and e-mail memos and a
// sub-job, a phase and a task with their rate items and the job's links to them, a group, a
// ledger code, a tax code, and an open and a posted time-journal head with time lines and their
// memos (the open one also a cost line of a stock item with its inventory row). The stamp step
// stamps the jobs, heads and lines without a modified stamp and leaves every other field, row
// and memo as it is.
#include <cstring>

#include "db/table_ids.h"
#include "platform/datetime.h"
#include "tools/sample/sample_definitions.h"
#include "tools/sample/sample_record.h"
#include "tools/sample/stamped_rows.h"
#include "tools/sample/step_rows.h"

namespace brennic::sample {
namespace {

// Record ids of their own, clear of the other groups' rows in the same tables.
constexpr int32_t kJob = 7701;
constexpr int32_t kSubJob = 7702;
constexpr int32_t kCostLine = 3;
constexpr char16_t kCostItem[] = u"ROR";

const TDateTime kProjectModified = EncodeDate(2023, 6, 1) + 0.25;
const TDateTime kProjectCreated = EncodeDate(2011, 2, 3) + 0.5;

SampleRecord& Modified(SampleRecord& record) {
  return record.TimeStamp(u"RecordCreated", kProjectCreated)
      .Text(u"RecordCreator", u"Palli")
      .TimeStamp(u"RecordModified", kProjectModified)
      .Text(u"RecordModifier", u"Palli");
}

SampleRecord& CreatedOnly(SampleRecord& record) {
  return record.TimeStamp(u"RecordCreated", kProjectCreated).Text(u"RecordCreator", u"Palli");
}

void ProjectJobRows(RecordImages& rows) {
  SampleRecord job(SampleTable(u"PJJOB"));
  rows.push_back(job.Integer(u"RecordId", kJob)
                     .Text(u"Number", u"V200")
                     .Text(u"Name", u"Vidhald")
                     .Text(u"CustomerToBill", u"      STIMPL")
                     .Text(u"CustomerNameToBill", u"Vidskiptavinur an stimpils")
                     .Text(u"PhaseId", u"F1")
                     .Text(u"TaskId", u"T1")
                     .Text(u"Group", u"G1")
                     .Text(u"LedgerCode", u"L1")
                     .Integer(u"JobType", 1)
                     .Float(u"JobDiscountPercent", 5)
                     .Flag(u"PhaseRequired", true)
                     .Date(u"FoundingDate", 2011, 2, 3)
                     .Bytes());
  SampleRecord subJob(SampleTable(u"PJJOB"));
  rows.push_back(CreatedOnly(subJob)
                     .Integer(u"RecordId", kSubJob)
                     .Text(u"Number", u"V200-001")
                     .Text(u"Name", u"Vidhald, lagnir")
                     .Text(u"MasterJobNumber", u"V200")
                     .Integer(u"InOrderNumber", 2)
                     .Bytes());
}

// Line memos sit under (line table, head, page 0, the line's fixed number).
void ProjectMemos(RecordImages& rows) {
  rows.push_back(OldMemoPage(IDTABLEPJJOB, kJob, 200, "Vidhald a lognum\r\n"));
  rows.push_back(OldMemoPage(IDTABLEPJJOB, kJob, 300, "verk@daemi.is\r\n"));
  rows.push_back(OldMemoPage(IDTABLEPJJOURNALLINE, kProjectOpenHead, 1, "Lagnir yfirfarnar\r\n"));
  rows.push_back(OldMemoPage(IDTABLEPJJOURNALLINE, kProjectOpenHead, 5, "Kvoldvinna\r\n"));
  rows.push_back(OldMemoPage(IDTABLEPJPOSTEDJOURNALLINE, kProjectPostedHead, 2, "Bokad\r\n"));
}

SampleRecord& Rates(SampleRecord& record) {
  return record.Text(u"ItemCodeForDayTime", u"TAXTI1")
      .Text(u"ItemCodeForOverTime", u"TAXTI2")
      .Text(u"ItemCodeForDriveKm", u"AKSTUR");
}

void Codes(const String& tableName, RecordImages& rows) {
  SampleRecord record(SampleTable(tableName));
  Modified(record);
  if (tableName == u"PJPHASES") {
    Rates(record.Text(u"PhaseId", u"F1").Text(u"Description", u"Lagnir"));
  } else if (tableName == u"PJTASKS") {
    Rates(record.Text(u"TaskId", u"T1").Text(u"Description", u"Uppsetning"));
  } else if (tableName == u"PJJOBPHA") {
    record.Text(u"JobNumber", u"V200").Text(u"PhaseId", u"F1").Text(u"Description", u"Lagnir");
  } else if (tableName == u"PJJOBTAS") {
    record.Text(u"JobNumber", u"V200").Text(u"TaskId", u"T1");
  } else if (tableName == u"PJGROUPS") {
    record.Text(u"GroupId", u"G1").Text(u"Description", u"Vidhaldsverk");
  } else if (tableName == u"PJLCODES") {
    record.Text(u"PjJobLedgerCode", u"L1").Text(u"LedgerAccount", u"3000");
  } else if (tableName == u"PJTAXCOD") {
    record.Text(u"JobNumber", u"V200").Text(u"PhaseId", u"F1").Text(u"ItemCodeForDayTime",
                                                                     u"TAXTI3");
  } else {
    return;
  }
  rows.push_back(record.Bytes());
}

void ProjectHeads(const String& tableName, RecordImages& rows) {
  const bool posted = tableName == u"PJPJHEAD";
  SampleRecord head(SampleTable(tableName));
  if (posted) CreatedOnly(head);
  // The open head also holds the cost line.
  const int32_t lineCount = posted ? 2 : 4;
  rows.push_back(head.Integer(u"RecordId", posted ? kProjectPostedHead : kProjectOpenHead)
                     .Integer(u"LineCounter", lineCount)
                     .Integer(u"JournalCode", 0)
                     .Text(u"EmployeeNumber", Justified(u"1"))
                     .Text(u"Description", u"Timar i juni")
                     .Date(u"JournalDateFrom", 2023, 6, 1)
                     .Date(u"JournalDateTo", 2023, 6, 30)
                     .Float(u"TotalDayTime", 12)
                     .Float(u"TotalAmount", 60000)
                     .Integer(u"LineIdentifier", lineCount)
                     .Flag(u"Posted", posted)
                     .Bytes());
}

// Time lines in the three forms control number 34 gives them: hours only, from-to with a break
// and no overtime, and from-to beside day and overtime hours.
struct TimeLine {
  int32_t sequence;
  int32_t fixedNumber;  // keys the line's memo; the last line's differs from its identifier
  double dayTime, overTime;
  int fromHour, toHour, breakMinutes;  // 0, 0, 0: no times
  bool modified;  // else created only, as older releases left them
};
constexpr TimeLine kOpenTimeLines[] = {{1, 1, 6, 0, 0, 0, 0, true},
                                       {2, 2, 5.5, 0, 8, 14, 30, true},
                                       {4, 5, 2, 2, 16, 20, 0, false}};
constexpr TimeLine kPostedTimeLines[] = {{1, 1, 6, 0, 0, 0, 0, true},
                                         {2, 2, 4, 2, 8, 14, 0, false}};

void PutFixedNumber(const String& tableName, std::vector<uint8_t>& row, uint32_t fixedNumber) {
  const size_t at = static_cast<size_t>(SampleTable(tableName).Field(u"FixedFiller").offset);
  std::memcpy(row.data() + at + kLineFixedSeqNumberAt, &fixedNumber, sizeof fixedNumber);
}

std::vector<uint8_t> TimeLineRow(const String& tableName, int32_t head, const TimeLine& l) {
  SampleRecord line(SampleTable(tableName));
  if (l.modified) {
    Modified(line);
  } else {
    CreatedOnly(line);
  }
  line.Integer(u"HeadId", head)
      .Integer(u"SequenceNumber", l.sequence)
      .Integer(u"LineIdentifier", l.sequence)
      .Date(u"JournalDate", 2023, 6, 5 + l.sequence)
      .Text(u"EmployeeNumber", Justified(u"1"))
      .Text(u"JobNumber", u"V200")
      .Float(u"QuantityDayTime", l.dayTime)
      .Float(u"QuantityOverTime", l.overTime)
      .Float(u"Amount", 5000 * (l.dayTime + l.overTime));
  if (l.toHour != 0) {
    line.Time(u"FromTime", l.fromHour, 0, 0)
        .Time(u"ToTime", l.toHour, 0, 0)
        .Time(u"SubtractTime", 0, l.breakMinutes, 0);
  }
  std::vector<uint8_t> row = line.Bytes();
  PutFixedNumber(tableName, row, static_cast<uint32_t>(l.fixedNumber));
  return row;
}

void ProjectLines(const String& tableName, RecordImages& rows) {
  const bool posted = tableName == u"PJPJLINE";
  const int32_t head = posted ? kProjectPostedHead : kProjectOpenHead;
  if (posted) {
    for (const TimeLine& l : kPostedTimeLines) rows.push_back(TimeLineRow(tableName, head, l));
    return;
  }
  for (const TimeLine& l : kOpenTimeLines) rows.push_back(TimeLineRow(tableName, head, l));
  // A cost line of a stock item, never stamped, whose inventory row takes the item out.
  SampleRecord cost(SampleTable(tableName));
  std::vector<uint8_t> row = cost.Integer(u"HeadId", head)
                                 .Integer(u"SequenceNumber", kCostLine)
                                 .Integer(u"LineIdentifier", kCostLine)
                                 .Date(u"JournalDate", 2023, 6, 14)
                                 .Text(u"EmployeeNumber", Justified(u"1"))
                                 .Text(u"JobNumber", u"V200")
                                 .Text(u"ItemNumber", kCostItem)
                                 .Float(u"QuantityItem", 2)
                                 .Float(u"CostPrice", 2000)
                                 .Float(u"CostAmount", 4000)
                                 .Float(u"Price", 2500)
                                 .Float(u"Amount", 5000)
                                 .Bytes();
  PutFixedNumber(tableName, row, kCostLine);
  rows.push_back(std::move(row));
}

void CostLineStock(RecordImages& rows) {
  rows.push_back(SampleRecord(SampleTable(u"INTRANS"))
                     .Integer(u"Origin", 8)
                     .Integer(u"HeadId", kProjectOpenHead)
                     .Float(u"SequenceNumber", kCostLine)
                     .Text(u"ItemCode", kCostItem)
                     .Date(u"JournalDate", 2023, 6, 14)
                     .Integer(u"TransactionCode", 6)
                     .Float(u"Quantity", -2)
                     .Float(u"Exchange", 1)
                     .Float(u"CostPrice", 2000)
                     .Float(u"CostAmount", -4000)
                     .Text(u"JobNumber", u"V200")
                     .Bytes());
}

}  // namespace

void AppendProjectStepRows(const String& tableName, RecordImages& rows) {
  if (tableName == u"PJJOB") {
    ProjectJobRows(rows);
  } else if (tableName == u"GEMEMO") {
    ProjectMemos(rows);
  } else if (tableName == u"PJJHEAD" || tableName == u"PJPJHEAD") {
    ProjectHeads(tableName, rows);
  } else if (tableName == u"PJJLINE" || tableName == u"PJPJLINE") {
    ProjectLines(tableName, rows);
  } else if (tableName == u"INTRANS") {
    CostLineStock(rows);
  } else {
    Codes(tableName, rows);
  }
}

}  // namespace brennic::sample
