// Payables rows of the old company that no step converts: a vendor with a memo, two contacts, a
// quality note and a file link; the vendor the settled transactions belong to; a ledger code, a
// group, an interest term with two dated rates, an interest note with two lines, the year-end
// register rows, a publisher and the vendor's balance rows. Every row carries its modification
// stamp, so the stamp step passes them by.
#include <string>

#include "db/table_ids.h"
#include "platform/datetime.h"
#include "tools/sample/sample_definitions.h"
#include "tools/sample/sample_record.h"
#include "tools/sample/stamped_rows.h"
#include "tools/sample/step_rows.h"

namespace brennic::sample {
namespace {

// The second contact, the second dated rate and the second balance row take this id + 1, that is
// 8812. That equals kLedgerVendorId but does not clash with it, because those rows are in other
// tables than APVEND.
constexpr int32_t kMemoVendorId = 8811;    // record id of the vendor with the memo, and of its rows
constexpr int32_t kLedgerVendorId = 8812;  // record id of the vendor with the settled transactions
constexpr int32_t kVendorFileLink = 590;   // below the document links, whose new ids follow 607
// The same number as kMemoVendorId, but in another table. It has its own name because the two note
// lines refer to it through HeadId.
constexpr int32_t kInterestNoteId = 8811;
// Half a day past midnight, so noon on 2 October 2023.
const TDateTime kVendorStamped = EncodeDate(2023, 10, 2) + 0.5;

// Returns a record with its stamps set, for the caller to fill with the table's own fields.
// RecordModified must stay set, since it is what makes the stamp step leave these rows alone.
SampleRecord VendorStamped(const char16_t* table, int32_t recordId) {
  SampleRecord record(SampleTable(table));
  record.TimeStamp(u"RecordCreated", kVendorStamped)
      .Text(u"RecordCreator", u"Gunna")
      .TimeStamp(u"RecordModified", kVendorStamped)
      .Text(u"RecordModifier", u"Gunna");
  // The interest note's lines pass 0 and so get no RecordId here; HeadId and SequenceNumber place
  // them.
  if (recordId != 0) record.Integer(u"RecordId", recordId);
  return record;
}

// The first vendor's codes lead to other rows of this group: INNL to APLCODES, HRAEFNI to APGROUPS
// and DRV to APINTRST and APINTDAT. Rename a code in both places. The second vendor has just a
// number and a name, as its transactions are what matters.
void MemoAndLedgerVendors(RecordImages& rows) {
  rows.push_back(VendorStamped(u"APVEND", kMemoVendorId)
                     .Text(u"Number", Justified(kSampleMemoVendor))
                     .Text(u"Name", u"Birgir med minnispunkt")
                     .Text(u"LedgerCode", u"INNL")
                     .Text(u"Group", u"HRAEFNI")
                     .Text(u"InterestTerm", u"DRV")
                     .Bytes());
  rows.push_back(VendorStamped(u"APVEND", kLedgerVendorId)
                     .Text(u"Number", Justified(kSampleLedgerVendor))
                     .Text(u"Name", u"Birgir med hreyfingar")
                     .Bytes());
}

void VendorContacts(RecordImages& rows) {
  // Gives ids 8811 and 8812 with the numbers K1 and K2. The number is built from a single digit
  // character, so the loop cannot go past 9 as it stands.
  for (int i = 1; i <= 2; ++i) {
    rows.push_back(VendorStamped(u"APCONTCT", kMemoVendorId + i - 1)
                       .Text(u"Vendor", Justified(kSampleMemoVendor))
                       .Text(u"Number", u"K" + std::u16string(1, static_cast<char16_t>(u'0' + i)))
                       .Text(u"Name", i == 1 ? u"Jon Solumadur" : u"Sigga Bokari")
                       .Bytes());
  }
}

// A memo page as the old releases kept it: the 8-bit text after the record's fixed part.
std::vector<uint8_t> VendorMemo(const std::string& text) {
  // BlobSize counts the bytes of the text and BlobOffset is the place in the row where it begins,
  // which is the record's length because the text follows directly. For the 30 bytes of the sample
  // memo, line end included, BlobSize is 30.
  SampleRecord record = VendorStamped(u"GEMEMO", kMemoVendorId);
  record.Integer(u"TableId", IDTABLEAPVENDORS)
      .Integer(u"TableRecordId", kMemoVendorId)
      .Integer(u"BlobSize", static_cast<int32_t>(text.size()))
      .Integer(u"BlobOffset", SampleTable(u"GEMEMO").RecordLength());
  // The fields have to be set before this, since the bytes are taken here and the text is then
  // added to that copy. BlobOffset holds as long as nothing is put between the two.
  std::vector<uint8_t> row = record.Bytes();
  // No terminator is added; BlobSize alone tells where the text ends.
  row.insert(row.end(), text.begin(), text.end());
  return row;
}

// The note finds its vendor by table id and HeadRecordId, while the memo and the file link call
// the same reference TableRecordId.
void QualityNote(RecordImages& rows) {
  rows.push_back(VendorStamped(u"SOHMISC", kMemoVendorId)
                     .Integer(u"TableId", IDTABLEAPVENDORS)
                     .Integer(u"HeadRecordId", kMemoVendorId)
                     .Integer(u"SequenceNumber", 1)
                     .Text(u"QualityUserId", u"Gunna")
                     .Flag(u"QualityCheckBox1", true)
                     .Bytes());
}

void FileLink(RecordImages& rows) {
  rows.push_back(VendorStamped(u"GEFILELI", kVendorFileLink)
                     .Integer(u"TableId", IDTABLEAPVENDORS)
                     .Integer(u"TableRecordId", kMemoVendorId)
                     .Integer(u"FileId", 1)
                     .Text(u"Filename", u"samningur birgis.pdf")
                     .Bytes());
}

// Takes the table name because it serves three tables, and adds nothing for others. The ledger
// code and the group must keep the values that the memo vendor's row names.
void VendorCodes(const String& table, RecordImages& rows) {
  if (table == u"APLCODES") {
    rows.push_back(VendorStamped(u"APLCODES", kMemoVendorId)
                       .Text(u"VendorLedgerCode", u"INNL")
                       .Text(u"Description", u"Innlendir birgjar")
                       .Text(u"LedgerAccount", u"2410")
                       .Bytes());
  } else if (table == u"APGROUPS") {
    rows.push_back(VendorStamped(u"APGROUPS", kMemoVendorId)
                       .Text(u"GroupId", u"HRAEFNI")
                       .Text(u"Description", u"Hraefnissalar")
                       .Bytes());
  } else if (table == u"APPUBL") {
    rows.push_back(VendorStamped(u"APPUBL", kMemoVendorId)
                       .Text(u"Number", u"UTG1")
                       .Text(u"Vendor", Justified(kSampleMemoVendor))
                       .Text(u"Description", u"Utgefandi")
                       .Bytes());
  }
}

void InterestTerms(const String& table, RecordImages& rows) {
  if (table == u"APINTRST") {
    // The term's own rate of 12.5 is also that of its first dated period.
    rows.push_back(VendorStamped(u"APINTRST", kMemoVendorId)
                       .Text(u"Code", u"DRV")
                       .Text(u"Description", u"Dráttarvextir")
                       .Float(u"AmountMinimum", 500)
                       .Float(u"Rate", 12.5)
                       .Bytes());
  } else if (table == u"APINTDAT") {
    // The two periods meet without a gap or an overlap: this one ends on 30 June and the next
    // starts on 1 July 2023. A date in August therefore falls under 13.25, not 12.5.
    rows.push_back(VendorStamped(u"APINTDAT", kMemoVendorId)
                       .Text(u"Code", u"DRV")
                       .Date(u"InterestDateFrom", 2023, 1, 1)
                       .Date(u"InterestDateTo", 2023, 6, 30)
                       .Float(u"Rate", 12.5)
                       .Bytes());
    rows.push_back(VendorStamped(u"APINTDAT", kMemoVendorId + 1)
                       .Text(u"Code", u"DRV")
                       .Date(u"InterestDateFrom", 2023, 7, 1)
                       .Date(u"InterestDateTo", 2023, 12, 31)
                       .Float(u"Rate", 13.25)
                       .Bytes());
  }
}

void InterestNote(const String& table, RecordImages& rows) {
  if (table == u"APINHEAD") {
    // The head must agree with the lines below: LineCounter is their number, 2, and InterestAmount
    // is their sum, 1000 + 250 = 1250.
    rows.push_back(VendorStamped(u"APINHEAD", kInterestNoteId)
                       .Integer(u"LineCounter", 2)
                       .Text(u"Vendor", Justified(kSampleMemoVendor))
                       .Text(u"VName", u"Birgir med minnispunkt")
                       .Date(u"InterestStartDate", 2023, 7, 1)
                       .Date(u"InterestEndDate", 2023, 9, 30)
                       .Float(u"InterestAmount", 1250)
                       .Bytes());
  } else if (table == u"APINLINE") {
    for (int line = 1; line <= 2; ++line) {
      // The first line runs for the note's whole period, both end days counted: 31 + 31 + 30 = 92
      // days from 1 July to 30 September. The second has 30 days and an amount of 250.
      rows.push_back(VendorStamped(u"APINLINE", 0)
                         .Integer(u"HeadId", kInterestNoteId)
                         .Integer(u"SequenceNumber", line)
                         .Text(u"Vendor", Justified(kSampleMemoVendor))
                         .Float(u"InterestAmount", line == 1 ? 1000 : 250)
                         .Integer(u"TotalInterestDays", line == 1 ? 92 : 30)
                         .Bytes());
    }
  }
}

// Both registers hold the same vendor and year, but the name's field is Name in APRSK201 and VName
// in APRS2065.
void YearEndRegisters(const String& table, RecordImages& rows) {
  if (table == u"APRSK201") {
    rows.push_back(VendorStamped(u"APRSK201", kMemoVendorId)
                       .Text(u"Year", u"2022")
                       .Text(u"Vendor", Justified(kSampleMemoVendor))
                       .Text(u"Name", u"Birgir med minnispunkt")
                       .Bytes());
  } else if (table == u"APRS2065") {
    rows.push_back(VendorStamped(u"APRS2065", kMemoVendorId)
                       .Text(u"Year", u"2022")
                       .Text(u"Vendor", Justified(kSampleMemoVendor))
                       .Text(u"VName", u"Birgir med minnispunkt")
                       .Bytes());
  }
}

// The vendor's total row (record type 0) of the period and a row of its first dimension value.
void VendorBalances(RecordImages& rows) {
  // The record type is also added to the id, giving 8811 for the total and 8812 for dimension
  // value 10. Both carry 4800 in Credit03, so the total equals its one dimension row; change the
  // amounts together.
  for (int32_t recordType = 0; recordType <= 1; ++recordType) {
    rows.push_back(VendorStamped(u"APVBAL", kMemoVendorId + recordType)
                       .Text(u"Vendor", Justified(kSampleMemoVendor))
                       .Text(u"AccountPeriod", u"2023")
                       .Integer(u"RecordType", recordType)
                       .Text(u"Dim", recordType == 0 ? u"" : u"10")
                       .Float(u"Credit03", 4800)
                       .Bytes());
  }
}

}  // namespace

void AppendVendorStepRows(const String& tableName, RecordImages& rows) {
  // The functions in this chain do not look at the table name themselves, or get no name at all,
  // so they must stay behind these tests.
  if (tableName == u"APVEND") {
    MemoAndLedgerVendors(rows);
  } else if (tableName == u"APCONTCT") {
    VendorContacts(rows);
  } else if (tableName == u"GEMEMO") {
    rows.push_back(VendorMemo("Greidir alltaf a rettum tima\r\n"));
  } else if (tableName == u"SOHMISC") {
    QualityNote(rows);
  } else if (tableName == u"GEFILELI") {
    FileLink(rows);
  } else if (tableName == u"APVBAL") {
    VendorBalances(rows);
  }
  // These four test the name themselves and can be called for any table. Their names differ from
  // each other's and from those in the chain, so no table gets rows from two places here.
  VendorCodes(tableName, rows);
  InterestTerms(tableName, rows);
  InterestNote(tableName, rows);
  YearEndRegisters(tableName, rows);
}

}  // namespace brennic::sample
