// A posted GL journal of the old company as a posting leaves it: the sale on account 3000 with
// its VAT line on 2710 and its offset line on 1000 (department D1), the GL transactions the
// posting made of the three lines, the balance rows those transactions make (each account's row
// and the department's), and the posted sales journal that names the GL journal. No step converts
// any of them, so every row keeps its bytes.
#include "tools/sample/journal_line_rows.h"
#include "tools/sample/sample_definitions.h"
#include "tools/sample/sample_record.h"
#include "tools/sample/stamped_rows.h"
#include "tools/sample/step_rows.h"

namespace brennic::sample {
namespace {

constexpr int32_t kJournalId = 1;
constexpr double kGlStamped = 44691.5;  // 10.05.2022 12:00

SampleRecord GlStamped(const String& table) {
  SampleRecord row(SampleTable(table));
  row.TimeStamp(u"RecordCreated", kGlStamped).TimeStamp(u"RecordModified", kGlStamped);
  return row;
}

struct GlPostedLine {
  int32_t offset, lineType, code;
  const char16_t* account;
  const char16_t* taxCode;
  const char16_t* dim1;
  double amount;
};

constexpr GlPostedLine kGlLines[] = {
    {0, 0, 1, u"3000", u"S", u"", -1000},
    {1, 1, 2, u"2710", u"S", u"", -240},
    {2, 5, 0, u"1000", u"", u"D1", 1240},
};

SampleRecord& Common(SampleRecord& row, const GlPostedLine& line) {
  return row.Integer(u"HeadId", kJournalId)
      .Date(u"JournalDate", 2022, 5, 10)
      .Text(u"Voucher", Justified(u"S-7"))
      .Integer(u"JournalType", 0)
      .Integer(u"Code", line.code)
      .Text(u"SubAccount", line.account)
      .Text(u"Account", line.account)
      .Text(u"Text", u"Sala maí")
      .Text(u"TaxCode", line.taxCode)
      .Text(u"DebCred", line.amount < 0 ? u"1" : u"")
      .Float(u"Amount", line.amount)
      .Float(u"InputAmount", line.amount)
      .Float(u"CurAmount", line.amount)
      .Float(u"Exchange", 1)
      .Text(u"CurrencyCode", u"ISK")
      .Text(u"Dim1", line.dim1);
}

void GlPostedLines(RecordImages& rows) {
  for (const GlPostedLine& line : kGlLines) {
    SampleRecord row = GlStamped(u"GLPJLINE");
    Common(row, line)
        .Integer(u"SequenceNumber", kMainLine + line.offset)
        .Byte(u"LineType", static_cast<uint8_t>(line.lineType));
    if (line.lineType != 5) row.Float(u"TaxPercent", 24);
    rows.push_back(row.Bytes());
  }
}

void GlTransactions(RecordImages& rows) {
  for (const GlPostedLine& line : kGlLines) {
    SampleRecord row = GlStamped(u"GLTRANS");
    Common(row, line)
        .Integer(u"Origin", 0)
        .Text(u"SubAccount", Justified(line.account))  // right-justified here, not on the line
        .Float(u"SequenceNumber", kMainLine + line.offset)
        .Text(u"PeriodId", u"2022");
    rows.push_back(row.Bytes());
  }
}

// The rows the three transactions make in May of the period 2022: record type 0 per account,
// type 1 for the department.
void GlBalances(RecordImages& rows) {
  const struct {
    const char16_t* account;
    int32_t recordType;
    const char16_t* dim;
    const char16_t* column;
    double amount;
  } balances[] = {{u"3000", 0, u"", u"Credit05", 1000},
                  {u"2710", 0, u"", u"Credit05", 240},
                  {u"1000", 0, u"", u"Debet05", 1240},
                  {u"1000", 1, u"D1", u"Debet05", 1240}};
  for (const auto& b : balances) {
    rows.push_back(GlStamped(u"GLABAL")
                       .Text(u"AccountNumber", b.account)
                       .Text(u"AccountPeriod", u"2022")
                       .Integer(u"RecordType", b.recordType)
                       .Text(u"Dim", b.dim)
                       .Float(b.column, b.amount)
                       .Bytes());
  }
}

// Head 1 of a posted journal of either kind: posted the day after the sale, its totals balanced.
SampleRecord PostedHead(const String& table, const String& description) {
  SampleRecord head = GlStamped(table);
  head.Integer(u"RecordId", kJournalId)
      .Text(u"Code", u"SALA")
      .Text(u"Description", description)
      .Date(u"CreatedDate", 2022, 5, 10)
      .Flag(u"Posted", true)
      .Date(u"PostedDate", 2022, 5, 11)
      .Float(u"TotalDebet", 1240)
      .Float(u"TotalKredit", 1240)
      .Text(u"AccountPeriod", u"2022");
  return head;
}

}  // namespace

void AppendPostedJournalStepRows(const String& tableName, RecordImages& rows) {
  if (tableName == u"GLPJHEAD") {
    rows.push_back(PostedHead(tableName, u"Sala maí").Integer(u"JournalType", 0).Bytes());
  } else if (tableName == u"GLPJLINE") {
    GlPostedLines(rows);
  } else if (tableName == u"GLTRANS") {
    GlTransactions(rows);
  } else if (tableName == u"GLABAL") {
    GlBalances(rows);
  } else if (tableName == u"SOPJHEAD") {
    rows.push_back(
        PostedHead(tableName, u"Sölubók maí").Integer(u"GLPostedJournalId", kJournalId).Bytes());
  }
}

}  // namespace brennic::sample
