// The rows that the bank mappings of step 460 name, so that each new mapping passes the
// mapping's rules: the transaction keys of the installation, and the company's contra accounts
// and dimensions (step_rows_ledger.cpp holds the key setup itself).
#include "platform/datetime.h"
#include "tools/sample/sample_definitions.h"
#include "tools/sample/sample_record.h"
#include "tools/sample/step_rows.h"

namespace brennic::sample {
namespace {

void AppendCodes(const String& table, const char16_t* field,
                 std::initializer_list<const char16_t*> codes, RecordImages& rows) {
  for (const char16_t* code : codes) {
    // Stamped as modified, so that step 437 has no stamp to fill.
    rows.push_back(SampleRecord(SampleTable(table))
                       .Text(field, code)
                       .TimeStamp(u"RecordModified", EncodeDate(2020, 3, 2) + 0.5)
                       .Bytes());
  }
}

}  // namespace

void AppendBankRuleStepRows(const String& tableName, RecordImages& rows) {
  if (tableName == u"GLACCNTS") AppendCodes(tableName, u"Number", {u"7810", u"7830"}, rows);
  if (tableName == u"GEDIM1") AppendCodes(tableName, u"Number", {u"D1"}, rows);
  if (tableName == u"GEDIM2") AppendCodes(tableName, u"Number", {u"D2"}, rows);
  if (tableName == u"DOFUNDS") AppendCodes(tableName, u"FundCode", {u"D3"}, rows);
}

void AppendBankRuleInstallationRows(const String& tableName, RecordImages& rows) {
  if (tableName == u"BATRAKEY") {
    AppendCodes(tableName, u"TransactionKey", {u"01", u"02", u"03", u"04"}, rows);
  }
}

}  // namespace brennic::sample
