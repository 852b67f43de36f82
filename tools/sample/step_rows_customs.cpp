// The old company's customs declarations: an import declaration in euros with its EUR document,
// two lines, a licence on the first line and the connection its item carries; an export
// declaration with one line on a tariff number of the "BV" packaging fee; and one message of each
// kind the customs office sends back. No step converts them.
#include "db/table_ids.h"
#include "platform/datetime.h"
#include "tools/sample/sample_definitions.h"
#include "tools/sample/sample_record.h"
#include "tools/sample/step_rows.h"

namespace brennic::sample {
namespace {

// RecordIds of the rows, apart from every other group's.
constexpr int32_t kImportHead = 13501;
constexpr int32_t kExportHead = 13502;
// The charge and error messages each have a line row that refers back to these ids through HeadId;
// the notice and the document request below are single rows.
constexpr int32_t kChargeHead = 13503;
constexpr int32_t kErrorHead = 13504;
constexpr int32_t kNotice = 13505;
constexpr int32_t kDocumentRequest = 13506;
// Used as a HeadId and not as the RecordId of a row here. It must differ from the declaration ids,
// or the item's connection would look like one of a declaration's.
constexpr int32_t kItem = 13507;  // the head id of the connection an item carries
// The shared key between the import declaration and the office's messages: they repeat this number
// in ReportFixedNumber and do not hold the declaration's RecordId.
constexpr int32_t kImportNumber = 7001;
constexpr int32_t kExportNumber = 8001;
// Noon on 6 May 2024, the same day as the import declaration's ReportDate.
const TDateTime kCustomsStamped = EncodeDate(2024, 5, 6) + 0.5;

// Stamps creation and modification alike. A recordId of 0 means the table's rows get no RecordId,
// so 0 cannot be used as a real id.
SampleRecord CustomsStamped(const char16_t* table, int32_t recordId) {
  SampleRecord record(SampleTable(table));
  record.TimeStamp(u"RecordCreated", kCustomsStamped)
      .Text(u"RecordCreator", u"Bragi")
      .TimeStamp(u"RecordModified", kCustomsStamped)
      .Text(u"RecordModifier", u"Bragi");
  if (recordId != 0) record.Integer(u"RecordId", recordId);
  return record;
}

// A line is identified by its head and sequence number, hence the 0 passed on as record id.
SampleRecord CustomsLine(const char16_t* table, int32_t headId, int32_t sequence) {
  return CustomsStamped(table, 0).Integer(u"HeadId", headId).Integer(u"SequenceNumber", sequence);
}

// The head's totals are typed in, not computed from the lines, so the two must be changed
// together.
void AppendImportRows(const String& tableName, RecordImages& rows) {
  if (tableName == u"CUSTHEAD") {
    // The sums over the two lines below: weight 2 + 3 = 5, FOB 100 + 200 = 300, CIF 110 + 210 =
    // 320 and duty 11 + 21 = 32. The lines carry FixedLineSeqNumber 0 and 1, so the head's 2 is
    // one past the last.
    rows.push_back(CustomsStamped(u"CUSTHEAD", kImportHead)
                       .Integer(u"LineCounter", 2)
                       .Integer(u"ReportFixedNumber", kImportNumber)
                       .Date(u"ReportDate", 2024, 5, 6)
                       .Text(u"CurrencyCode", u"EUR")
                       .Float(u"CustRate", 150.5)
                       .Float(u"LineNettoWeight", 5)
                       .Float(u"LineFOBAmount", 300)
                       .Float(u"LineCIFAmount", 320)
                       .Float(u"LineCustomAmount", 32)
                       .Float(u"FobPrice", 300)
                       .Integer(u"FixedLineSeqNumber", 2)
                       .Bytes());
  } else if (tableName == u"CUSHMISC") {
    // EUR in Code stands for the document here, while the same text in the head's CurrencyCode is
    // the currency.
    rows.push_back(CustomsLine(u"CUSHMISC", kImportHead, 1)
                       .Integer(u"TypeOfId", 1)
                       .Text(u"Code", u"EUR")
                       .Text(u"MiscCode", u"EUR1-2024-17")
                       .Bytes());
  } else if (tableName == u"CUSTLINE") {
    const struct {
      int32_t sequence;
      double weight, fob, cif, duty;
    } lines[] = {{1, 2, 100, 110, 11}, {2, 3, 200, 210, 21}};
    for (const auto& line : lines) {
      rows.push_back(CustomsLine(u"CUSTLINE", kImportHead, line.sequence)
                         .Text(u"CustItemCode", u"22042100")
                         .Text(u"CustRateCode", u"A")
                         .Float(u"UnitNumber", line.sequence)
                         .Float(u"NetWeight", line.weight)
                         .Float(u"CurrencyFOBPrice", line.fob)
                         .Float(u"CIFPrice", line.cif)
                         .Float(u"CustomAmount", line.duty)
                         .Integer(u"FixedLineSeqNumber", line.sequence - 1)
                         .Bytes());
    }
  } else if (tableName == u"CUSLCONN") {
    // Head and sequence 1 repeat those of the first CUSTLINE row, which is what puts the licence
    // on that line and not on the second.
    rows.push_back(CustomsLine(u"CUSLCONN", kImportHead, 1)
                       .Integer(u"ConnectionType", 1)
                       .Text(u"RegInfo", u"LEYFI1")
                       .Text(u"ExtraInfo", u"R-17")
                       .Bytes());
    // The same table also keeps an item's connections. This row has the item's id as its head and
    // sequence 0, so it matches neither declaration line, and its connection type differs from the
    // licence's.
    rows.push_back(CustomsLine(u"CUSLCONN", kItem, 0)
                       .Integer(u"ConnectionType", 6)
                       .Text(u"RegInfo", u"VOTTORD")
                       .Text(u"ExtraInfo", u"V-2")
                       .Float(u"Weight", 0.5)
                       .Bytes());
  }
}

// Works like the import rows with one line: its net weight of 4 is the head's whole
// LineNettoWeight, and the head's gross weight is the same 4.
void AppendExportRows(const String& tableName, RecordImages& rows) {
  if (tableName == u"EXPOHEAD") {
    rows.push_back(CustomsStamped(u"EXPOHEAD", kExportHead)
                       .Integer(u"LineCounter", 1)
                       .Integer(u"ReportFixedNumber", kExportNumber)
                       .Float(u"LineNettoWeight", 4)
                       .Float(u"WeightBrutto", 4)
                       .Integer(u"FixedLineSeqNumber", 1)
                       .Bytes());
  } else if (tableName == u"EXPOLINE") {
    // PPWeight is a part of the line's weight, 0.4 of the 4 in NetWeight. The tariff number is
    // what brings the line under the packaging fee, so another number could take the row out of
    // that case.
    rows.push_back(CustomsLine(u"EXPOLINE", kExportHead, 1)
                       .Text(u"CustItemCode", u"39239000")
                       .Text(u"CustomsProcedure", u"10")
                       .Float(u"NetWeight", 4)
                       .Integer(u"PPCode", 2)
                       .Float(u"PPWeight", 0.4)
                       .Bytes());
  }
}

// All four messages answer the import declaration; the export declaration gets none.
void AppendResponseRows(const String& tableName, RecordImages& rows) {
  if (tableName == u"CUSTARHE") {
    // The total of 32 repeats the declaration's LineCustomAmount, so a changed duty on an import
    // line has to be carried here as well.
    rows.push_back(CustomsStamped(u"CUSTARHE", kChargeHead)
                       .Integer(u"LineCounter", 1)
                       .Integer(u"ReportFixedNumber", kImportNumber)
                       .Float(u"TotalCustomAmount", 32)
                       .Bytes());
  } else if (tableName == u"CUSTARLI") {
    // The tariff number is the one both import lines carry, though the message has a single line,
    // in step with its head's LineCounter of 1.
    rows.push_back(CustomsLine(u"CUSTARLI", kChargeHead, 1)
                       .Integer(u"LineNumber", 1)
                       .Text(u"CustItemCode", u"22042100")
                       .Bytes());
  } else if (tableName == u"CUSERRHE") {
    rows.push_back(CustomsStamped(u"CUSERRHE", kErrorHead)
                       .Integer(u"LineCounter", 1)
                       .Integer(u"ReportFixedNumber", kImportNumber)
                       .Text(u"FTXText01", u"Villa i skyrslu")
                       .Bytes());
  } else if (tableName == u"CUSERRLI") {
    // Tied to the error message through HeadId; the declaration concerned is found from the head's
    // ReportFixedNumber, as the line does not repeat it.
    rows.push_back(CustomsLine(u"CUSERRLI", kErrorHead, 1)
                       .Integer(u"LineNumber", 1)
                       .Text(u"ErrorCode", u"E30")
                       .Bytes());
  } else if (tableName == u"CUSGER") {
    rows.push_back(CustomsStamped(u"CUSGER", kNotice)
                       .Integer(u"ReportFixedNumber", kImportNumber)
                       .Text(u"FTXText01", u"Tilkynning")
                       .Bytes());
  } else if (tableName == u"CUSDOR") {
    rows.push_back(CustomsStamped(u"CUSDOR", kDocumentRequest)
                       .Integer(u"ReportFixedNumber", kImportNumber)
                       .Text(u"DocumentCode01", u"N935")
                       .Bytes());
  }
}

}  // namespace

// The three groups test for different table names, so at most one of them adds rows in a call and
// their order does not matter. A table outside the customs set leaves the list unchanged.
void AppendCustomsStepRows(const String& tableName, RecordImages& rows) {
  AppendImportRows(tableName, rows);
  AppendExportRows(tableName, rows);
  AppendResponseRows(tableName, rows);
}

}  // namespace brennic::sample
