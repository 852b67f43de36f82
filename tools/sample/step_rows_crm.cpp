// CRM rows of the old company: a prospect with a contact, a memo, a file link, an activity link,
// attribute links, a group link and a line in a sample; the sample's selection memo and its line
// of a customer; a text attribute, a campaign, a campaign type, a CRM group, an old sales-history
// row and a payer group's share of an item. No step converts them; a prospect conversion, the
// prospect's delete and the payer-share services read them after the upgrade.
#include <string>

#include "db/table_ids.h"
#include "platform/datetime.h"
#include "tools/sample/sample_definitions.h"
#include "tools/sample/sample_record.h"
#include "tools/sample/step_rows.h"

namespace brennic::sample {
namespace {

constexpr int32_t kProspect = 8801;  // RecordId of the prospect and of its rows
constexpr int32_t kSampleMemo = 8803;     // after the prospect's memo
constexpr int32_t kProspectFileLink = 591;  // below the document links, whose new ids follow 607
constexpr int32_t kColourHead = 3;        // after the customer's attribute heads
const TDateTime kCrmStamped = EncodeDate(2023, 9, 4) + 0.5;

// Prospect numbers are kept right-justified in 12 characters, in the prospect's own file and in
// the contacts and links that name it.
const String kProspectNumber = u"        6601";

// A line file's row has no RecordId.
SampleRecord StampedLine(const char16_t* table) {
  SampleRecord record(SampleTable(table));
  record.TimeStamp(u"RecordCreated", kCrmStamped)
      .Text(u"RecordCreator", u"Sigga")
      .TimeStamp(u"RecordModified", kCrmStamped)
      .Text(u"RecordModifier", u"Sigga");
  return record;
}

SampleRecord CrmStamped(const char16_t* table) {
  SampleRecord record = StampedLine(table);
  record.Integer(u"RecordId", kProspect);
  return record;
}

// A memo page as the old releases kept it: the 8-bit text after the record's fixed part.
std::vector<uint8_t> Memo(int32_t recordId, int32_t tableId, int32_t miscId, int32_t pageId,
                          const std::string& text) {
  SampleRecord record = CrmStamped(u"GEMEMO");
  record.Integer(u"RecordId", recordId)
      .Integer(u"TableId", tableId)
      .Integer(u"TableRecordId", kProspect)
      .Integer(u"MiscId", miscId)
      .Integer(u"PageId", pageId)
      .Integer(u"BlobSize", static_cast<int32_t>(text.size()))
      .Integer(u"BlobOffset", SampleTable(u"GEMEMO").RecordLength());
  std::vector<uint8_t> row = record.Bytes();
  row.insert(row.end(), text.begin(), text.end());
  return row;
}

// A text attribute whose one value the prospect has chosen.
void ColourAttribute(const String& tableName, RecordImages& rows) {
  if (tableName == u"CRATTRHE") {
    rows.push_back(CrmStamped(u"CRATTRHE")
                       .Integer(u"RecordId", kColourHead)
                       .Text(u"Attribute", u"LITUR")
                       .Text(u"Description", u"Uppahaldslitur")
                       .Flag(u"IsActive", true)
                       .Integer(u"AttributeTypeInput", 0)
                       .Bytes());
  } else if (tableName == u"CRATTRLI") {
    rows.push_back(StampedLine(u"CRATTRLI")
                       .Integer(u"HeadId", kColourHead)
                       .Integer(u"SequenceNumber", 1)
                       .Integer(u"LineId", 1)
                       .Text(u"ValueString", u"Rautt")
                       .Text(u"Description", u"Rauður")
                       .Bytes());
  } else if (tableName == u"CRATLNK") {
    rows.push_back(CrmStamped(u"CRATLNK")
                       .Integer(u"RecordId", kProspect + 1)
                       .Integer(u"CRMLinkType", 0)
                       .Text(u"CRMNumber", kProspectNumber)
                       .Integer(u"HeadId", kColourHead)
                       .Integer(u"LineId", 1)
                       .Bytes());
  }
}

// The prospect in a CRM group of group type 0.
void GroupLink(const String& tableName, RecordImages& rows) {
  if (tableName == u"ORGRHEAD") {
    rows.push_back(CrmStamped(u"ORGRHEAD")
                       .Text(u"Group", u"VIDSK")
                       .Text(u"Description", u"Væntanlegir")
                       .Flag(u"IsActive", true)
                       .Integer(u"GroupType", 0)
                       .Bytes());
  } else if (tableName == u"ORGRLINK") {
    rows.push_back(CrmStamped(u"ORGRLINK")
                       .Integer(u"HeadId", kProspect)
                       .Integer(u"SequenceNumber", 1)
                       .Integer(u"LineId", 1)
                       .Text(u"Member", u"6601")  // the prospect, left-justified as links are
                       .Bytes());
  }
}

// The small CRM tables, one row each.
void CodeRows(const String& tableName, RecordImages& rows) {
  if (tableName == u"CRCAMPGN") {
    rows.push_back(CrmStamped(u"CRCAMPGN")
                       .Integer(u"CampaignId", 1)
                       .Text(u"Description", u"Haustherferð")
                       .Flag(u"IsActive", true)
                       .Date(u"StartDate", 2023, 9, 1)
                       .Integer(u"CampaignType", 1)
                       .Float(u"EstimatedCostAmount", 150000)
                       .Bytes());
  } else if (tableName == u"CRCMTYPE") {
    rows.push_back(
        CrmStamped(u"CRCMTYPE").Text(u"Number", u"1").Text(u"Description", u"Póstsending").Bytes());
  } else if (tableName == u"CRGROUPS") {
    rows.push_back(CrmStamped(u"CRGROUPS")
                       .Text(u"GroupId", u"KAUP")
                       .Text(u"Description", u"Kaupendur")
                       .Bytes());
  } else if (tableName == u"CROLDSAL") {
    rows.push_back(CrmStamped(u"CROLDSAL")
                       .Date(u"InvoiceDate", 2019, 11, 3)
                       .Text(u"Customer", u"           7")
                       .Text(u"ItemCode", u"VERD1")
                       .Text(u"Description", u"Gömul sala")
                       .Float(u"Quantity", 2)
                       .Float(u"UnitPrice", 1250)
                       .Float(u"Amount", 2500)
                       .Text(u"InvoiceNumber", u"10071")
                       .Text(u"CustomerName", u"Eigandi reiknings")
                       .Bytes());
  }
}

}  // namespace

void AppendCrmStepRows(const String& tableName, RecordImages& rows) {
  ColourAttribute(tableName, rows);
  GroupLink(tableName, rows);
  CodeRows(tableName, rows);
  if (tableName == u"CRPROSP") {
    rows.push_back(CrmStamped(u"CRPROSP")
                       .Text(u"IdNumber", kProspectNumber)
                       .Text(u"FullName", u"Kaupandi ehf.")
                       .Text(u"City", u"Akureyri")
                       .Text(u"Email", u"kaupandi@example.is")
                       .Bytes());
  } else if (tableName == u"CRCONTCT") {
    rows.push_back(CrmStamped(u"CRCONTCT")
                       .Text(u"Prospect", kProspectNumber)
                       .Text(u"Number", u"1")
                       .Text(u"Name", u"Anna Tengiliður")
                       .Text(u"JobTitleCode", u"FRKV")
                       .Bytes());
  } else if (tableName == u"GEMEMO") {
    rows.push_back(Memo(kProspect, IDTABLECRMPROSPECTS, 0, 0, "Hringja aftur i mai\r\n"));
    rows.push_back(Memo(kSampleMemo, IDTABLECRSAMPLEHEAD, 0, 500, "Allir a Akureyri\r\n"));
  } else if (tableName == u"GEFILELI") {
    rows.push_back(CrmStamped(u"GEFILELI")
                       .Integer(u"RecordId", kProspectFileLink)
                       .Integer(u"TableId", IDTABLECRMPROSPECTS)
                       .Integer(u"TableRecordId", kProspect)
                       .Integer(u"FileId", 1)
                       .Text(u"Filename", u"tilbod.pdf")
                       .Bytes());
  } else if (tableName == u"GEACTLNK") {
    rows.push_back(CrmStamped(u"GEACTLNK")
                       .Integer(u"ActivityID", 1)
                       .Integer(u"ActivityLinkType", 6)
                       .Text(u"LinkNumber", kProspectNumber)
                       .Bytes());
  } else if (tableName == u"CRATLNK") {
    rows.push_back(CrmStamped(u"CRATLNK")
                       .Integer(u"CRMLinkType", 0)
                       .Text(u"CRMNumber", kProspectNumber)
                       .Integer(u"HeadId", 1)
                       .Integer(u"LineId", 1)
                       .Bytes());
  } else if (tableName == u"CRSAMPHE") {
    rows.push_back(CrmStamped(u"CRSAMPHE")
                       .Text(u"Sample", u"HAUST")
                       .Text(u"Description", u"Haustpostur")
                       .Text(u"CampaignId", u"1")
                       .Integer(u"Count", 2)
                       .Bytes());
  } else if (tableName == u"CRSAMPLI") {
    rows.push_back(CrmStamped(u"CRSAMPLI")
                       .Integer(u"SampleRecordId", kProspect)
                       .Integer(u"LineId", 1)
                       .Integer(u"MemberType", 0)
                       .Text(u"Member", u"6601")
                       .Bytes());
    rows.push_back(CrmStamped(u"CRSAMPLI")
                       .Integer(u"RecordId", kProspect + 1)
                       .Integer(u"SampleRecordId", kProspect)
                       .Integer(u"LineId", 2)
                       .Integer(u"MemberType", 1)
                       .Text(u"Member", kSampleOwnIdCustomer)
                       .Bytes());

  } else if (tableName == u"ARPAYERG") {
    rows.push_back(CrmStamped(u"ARPAYERG")
                       .Text(u"GroupId", u"SJUKRA")
                       .Float(u"PayerSharePercent", 25)
                       .Bytes());
  } else if (tableName == u"INPAYERS") {
    rows.push_back(CrmStamped(u"INPAYERS")
                       .Text(u"CustomerPayerGroup", u"SJUKRA")
                       .Integer(u"CustomerPriceType", 1)
                       .Text(u"Item", u"VERD1")
                       .Float(u"PayerSharePercent", 60)
                       .Date(u"ToDate", 2030, 12, 31)
                       .Bytes());
  }
}

}  // namespace brennic::sample
