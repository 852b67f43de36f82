#include "tools/sample/journal_line_rows.h"

#include "tools/sample/sample_definitions.h"
#include "tools/sample/sample_record.h"
#include "tools/sample/stamped_rows.h"

namespace brennic::sample {
namespace {

constexpr int32_t kJournalHeadId = 1;

std::vector<uint8_t> Line(int32_t sequence, int32_t lineType, const String& account, double amount,
                          const String& dim1) {
  return SampleRecord(SampleTable(u"GLJLINE"))
      .Integer(u"HeadId", kJournalHeadId)
      .Integer(u"SequenceNumber", sequence)
      .Byte(u"LineType", static_cast<uint8_t>(lineType))
      .Date(u"JournalDate", 2024, 5, 10)
      .Text(u"Voucher", Justified(u"15"))
      .Integer(u"JournalType", 0)
      .Text(u"SubAccount", account)
      .Text(u"Account", account)
      .Text(u"Text", u"Sala")
      .Text(u"TaxCode", lineType == 0 ? u"S" : u"")
      .Float(u"Amount", amount)
      .Float(u"InputAmount", amount)
      .Float(u"CurAmount", amount)
      .Float(u"Exchange", 1)
      .Text(u"CurrencyCode", u"ISK")
      .Text(u"Dim1", dim1)
      .Bytes();
}

}  // namespace

void AppendJournalLineRows(const String& name, RecordImages& rows) {
  if (name == u"GLJHEAD") {
    rows.push_back(SampleRecord(SampleTable(name))
                       .Integer(u"RecordId", kJournalHeadId)
                       .Text(u"Code", u"DAGB")
                       .Text(u"Description", u"Sala maí")
                       .Integer(u"JournalType", 0)
                       .Date(u"CreatedDate", 2024, 5, 10)
                       .Float(u"TotalDebet", 1240)
                       .Float(u"TotalKredit", 1240)
                       .Text(u"AccountPeriod", u"2024")
                       .Bytes());
  } else if (name == u"GLJLINE") {
    rows.push_back(Line(kMainLine, 0, u"4000", 1000, u""));
    rows.push_back(Line(kMainLine + 1, 1, u"2710", 240, u""));
    rows.push_back(Line(kMainLine + 2, 5, u"1000", -1240, u"D1"));
  }
}

}  // namespace brennic::sample
