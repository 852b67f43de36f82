// CRM rows of the old company: a prospect with a contact, a memo, an activity link, an attribute
// link and a line in a sample, and a payer group's share of an item. No step converts them; a
// prospect conversion and the payer-share services read them after the upgrade.
#include <string>

#include "db/table_ids.h"
#include "platform/datetime.h"
#include "tools/sample/sample_definitions.h"
#include "tools/sample/sample_record.h"
#include "tools/sample/step_rows.h"

namespace brennic::sample {
namespace {

constexpr int32_t kProspect = 8801;  // RecordId of the prospect and of its rows
const TDateTime kStamped = EncodeDate(2023, 9, 4) + 0.5;

// Prospect numbers are kept right-justified in 12 characters, in the prospect's own file and in
// the contacts and links that name it.
const String kProspectNumber = u"        6601";

SampleRecord Stamped(const char16_t* table) {
  SampleRecord record(SampleTable(table));
  record.TimeStamp(u"RecordCreated", kStamped)
      .Text(u"RecordCreator", u"Sigga")
      .TimeStamp(u"RecordModified", kStamped)
      .Text(u"RecordModifier", u"Sigga")
      .Integer(u"RecordId", kProspect);
  return record;
}

// A memo page as the old releases kept it: the 8-bit text after the record's fixed part.
std::vector<uint8_t> ProspectMemo(const std::string& text) {
  SampleRecord record = Stamped(u"GEMEMO");
  record.Integer(u"TableId", IDTABLECRMPROSPECTS)
      .Integer(u"TableRecordId", kProspect)
      .Integer(u"BlobSize", static_cast<int32_t>(text.size()))
      .Integer(u"BlobOffset", SampleTable(u"GEMEMO").RecordLength());
  std::vector<uint8_t> row = record.Bytes();
  row.insert(row.end(), text.begin(), text.end());
  return row;
}

}  // namespace

void AppendCrmStepRows(const String& tableName, RecordImages& rows) {
  if (tableName == u"CRPROSP") {
    rows.push_back(Stamped(u"CRPROSP")
                       .Text(u"IdNumber", kProspectNumber)
                       .Text(u"FullName", u"Kaupandi ehf.")
                       .Text(u"City", u"Akureyri")
                       .Text(u"Email", u"kaupandi@example.is")
                       .Bytes());
  } else if (tableName == u"CRCONTCT") {
    rows.push_back(Stamped(u"CRCONTCT")
                       .Text(u"Prospect", kProspectNumber)
                       .Text(u"Number", u"1")
                       .Text(u"Name", u"Anna Tengiliður")
                       .Text(u"JobTitleCode", u"FRKV")
                       .Bytes());
  } else if (tableName == u"GEMEMO") {
    rows.push_back(ProspectMemo("Hringja aftur i mai\r\n"));
  } else if (tableName == u"GEACTLNK") {
    rows.push_back(Stamped(u"GEACTLNK")
                       .Integer(u"ActivityID", 1)
                       .Integer(u"ActivityLinkType", 6)
                       .Text(u"LinkNumber", kProspectNumber)
                       .Bytes());
  } else if (tableName == u"CRATLNK") {
    rows.push_back(Stamped(u"CRATLNK")
                       .Integer(u"CRMLinkType", 0)
                       .Text(u"CRMNumber", kProspectNumber)
                       .Integer(u"HeadId", 1)
                       .Integer(u"LineId", 1)
                       .Bytes());
  } else if (tableName == u"CRSAMPHE") {
    rows.push_back(Stamped(u"CRSAMPHE").Text(u"Sample", u"HAUST").Text(u"Description", u"Haustpostur").Bytes());
  } else if (tableName == u"CRSAMPLI") {
    rows.push_back(Stamped(u"CRSAMPLI")
                       .Integer(u"SampleRecordId", kProspect)
                       .Integer(u"LineId", 1)
                       .Integer(u"MemberType", 0)
                       .Text(u"Member", u"6601")
                       .Bytes());
  } else if (tableName == u"ARPAYERG") {
    rows.push_back(Stamped(u"ARPAYERG").Text(u"GroupId", u"SJUKRA").Float(u"PayerSharePercent", 25).Bytes());
  } else if (tableName == u"INPAYERS") {
    rows.push_back(Stamped(u"INPAYERS")
                       .Text(u"CustomerPayerGroup", u"SJUKRA")
                       .Integer(u"CustomerPriceType", 1)
                       .Text(u"Item", u"VERD1")
                       .Float(u"PayerSharePercent", 60)
                       .Date(u"ToDate", 2030, 12, 31)
                       .Bytes());
  }
}

}  // namespace brennic::sample
