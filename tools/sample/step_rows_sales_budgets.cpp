// The old company's sales budget for 2024: a head broken on salesperson and customer, and two
// lines with their year cut over the months. No step converts them.
#include "platform/datetime.h"
#include "tools/sample/sample_definitions.h"
#include "tools/sample/sample_record.h"
#include "tools/sample/step_rows.h"

namespace brennic::sample {
namespace {

// Builds one budget head and its two lines as record images and appends them when the matching
// table is asked for; any other table name leaves the rows as they are. Head and lines come from
// separate calls, so the shared kBudgetHeadId is what ties them together. One helper puts the same
// stamp, noon on 1 December 2023, on all of them.
const TDateTime kBudgetStamped = EncodeDate(2023, 12, 1) + 0.5;
constexpr int32_t kBudgetHeadId = 12201;
const char16_t* const kMonths[] = {u"Jan", u"Feb", u"Mar", u"Apr", u"Mai", u"Jun",
                                   u"Jul", u"Agu", u"Sep", u"Oct", u"Nov", u"Des"};

SampleRecord BudgetStamped(const String& table) {
  SampleRecord record(SampleTable(table));
  record.TimeStamp(u"RecordCreated", kBudgetStamped)
      .TimeStamp(u"RecordModified", kBudgetStamped)
      .Text(u"RecordCreator", u"Gunna")
      .Text(u"RecordModifier", u"Gunna");
  return record;
}

// A year of 1200 in twelve months of 100, at 10 %.
SampleRecord BudgetLine(int32_t sequence, const char16_t* salesPerson, const char16_t* customer) {
  SampleRecord line = BudgetStamped(u"SOBUDGL");
  line.Integer(u"HeadId", kBudgetHeadId)
      .Integer(u"SequenceNumber", sequence)
      .Text(u"SalesPerson", salesPerson)
      .Text(u"Customer", customer)
      .Text(u"BreakOn1", salesPerson)
      .Text(u"BreakOn2", customer)
      .Float(u"AmountYear", 1200)
      .Float(u"QuantityYear", 12)
      .Float(u"MarginRatioPercentYear", 10);
  // The month completes a field name, as in AmountJan or QuantityAgu, so the spellings in kMonths
  // must match the table's fields. Twelve rounds give 12 x 100 = 1200 and 12 x 1 = 12, the year
  // figures above; the percentage is a ratio and stays 10.
  for (const char16_t* month : kMonths) {
    line.Float(String(u"Amount") + month, 100)
        .Float(String(u"Quantity") + month, 1)
        .Float(String(u"MarginRatioPercent") + month, 10);
  }
  return line;
}

}  // namespace

void AppendSalesBudgetStepRows(const String& tableName, RecordImages& rows) {
  if (tableName == u"SOBUDGH") {
    // LineCounter matches the two SOBUDGL rows below, so adding a line means raising it.
    rows.push_back(BudgetStamped(tableName)
                       .Integer(u"RecordId", kBudgetHeadId)
                       .Integer(u"LineCounter", 2)
                       .Integer(u"BudgetType", 1)
                       .Text(u"BudgetCode", u"SALA24")
                       .Text(u"BudgetYear", u"2024")
                       .Text(u"Description", u"Söluáætlun 2024")
                       .Integer(u"BreakOn1", 1)
                       .Integer(u"BreakOn2", 3)
                       .Text(u"BasedOnYear", u"2023")
                       .Bytes());
  } else if (tableName == u"SOBUDGL") {
    rows.push_back(BudgetLine(1, u"S1", u"         C10").Bytes());
    rows.push_back(BudgetLine(2, u"S1", u"         C11").Bytes());
  }
}

}  // namespace brennic::sample
