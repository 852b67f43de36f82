// The property-tax rows of the old company: the initial assessment of 2024 with two journalized
// due dates, its allocations, owner and charges registers, and its five raw files as blobs of
// the assessment row. No step converts them; the import reads them after the upgrade.
#include <string>

#include "db/table_ids.h"
#include "platform/datetime.h"
#include "tools/sample/sample_definitions.h"
#include "tools/sample/sample_record.h"
#include "tools/sample/step_rows.h"

namespace brennic::sample {
namespace {

// Builds linked table rows for one assessment and serves them one table at a time: the caller
// passes a table name and gets that table's images appended. PropertyTaxStamped starts each row,
// Keyed adds the number, asset, owner and customer the register rows share, and Bytes turns the
// finished record into an image. The raw texts come from a single list that the blob heads, the
// blob lines and outside callers read. The same amounts and dates stand in both the rows and those
// texts, so a change to one needs the matching change in the other.
constexpr int32_t kAssessment = 8901;  // RecordId of the assessment row
constexpr int32_t kFirstBlobHead = 8901;
const TDateTime kPropertyTaxStamped = EncodeDate(2024, 2, 12) + 0.5;

// A recordId of 0 leaves the RecordId field unset, which the GEMEMOLI lines use because they are
// keyed by HeadId and SequenceNumber. The created and modified stamps are the same moment, noon on
// 12 February 2024.
SampleRecord PropertyTaxStamped(const char16_t* table, int32_t recordId) {
  SampleRecord record(SampleTable(table));
  record.TimeStamp(u"RecordCreated", kPropertyTaxStamped)
      .Text(u"RecordCreator", u"Gudda")
      .TimeStamp(u"RecordModified", kPropertyTaxStamped)
      .Text(u"RecordModifier", u"Gudda");
  if (recordId != 0) record.Integer(u"RecordId", recordId);
  return record;
}

SampleRecord Keyed(const char16_t* table, int32_t recordId, const char16_t* asset) {
  SampleRecord record = PropertyTaxStamped(table, recordId);
  record.Text(u"Number", u"2024001")
      .Text(u"AssetId", asset)
      .Text(u"OwnerNumber", u"01")
      .Text(u"CustomerNumber", u"0101010109");
  return record;
}

// The due-date number comes from the month, so only 3 and 4 fit the count of two: month 3 gives
// number 1 and month 4 gives number 2. Each carries 14500, half of the 29000 sum.
std::vector<uint8_t> Allocation(int32_t recordId, int month, bool prepaid) {
  return Keyed(u"GLFASTGD", recordId, u"F100")
      .Float(u"SumAmount", 29000)
      .Text(u"RuleId", u"R1")
      .Integer(u"DueDateCount", 2)
      .Integer(u"DueDateNumber", month - 2)
      .Date(u"DueDate", 2024, month, 1)
      .Date(u"DeadLineDate", 2024, month, 28)
      .Float(u"Amount", 14500)
      .Text(u"Text", u"Hús - Fasteignagjöld 1 af 2")
      .Flag(u"Prepaid", prepaid)
      .Bytes();
}

}  // namespace

// The five raw files of the assessment as the import stores them, cp1252 with CR LF.
const std::vector<PropertyTaxRawFile>& SamplePropertyTaxRawFiles() {
  // Built once on the first call and kept for the life of the program, so the returned reference
  // stays valid. The order of entries matters, since blob heads are numbered by position. In
  // H\xFAs the escape is the cp1252 byte for ú and ends before the s, which is no hex digit.
  static const std::vector<PropertyTaxRawFile> files = {
      {u"2024001_gjoldteg", "gjoldteg_gtcode;gjoldteg_texti;gjoldteg_bcode\r\n"
                            "11010010;Fasteignaskattur;2024001\r\n"},
      {u"2024001_gbr",
       "gbr_bcode;gbr_fnr;gbr_enr;gbr_kt;gbr_skt;gbr_inout;gbr_eignahlf;gbr_kdagur;gbr_fdagur\r\n"
       "2024001;F100;01;0101010109;100;0;100;01.02.2020;\r\n"},
      {u"2024001_g", "g_bcode;g_fnr;g_enr;g_kt;g_tgcode;g_ihg;g_afs;g_teg;G_tas\r\n"
                     "2024001;F100;01;0101010109;11010010;30000;-1000;;\r\n"
                     "2024001;Summa;Fjoldi;;;30000;-1000;;\r\n"},
      {u"2024001_f", "f_bcode;f_fnr;f_heiti;f_gh;f_hnr;f_heinum;f_alteg;f_epilog;f_skfl\r\n"
                     "2024001;F100;H\xFAs;;;;;;\r\n"},
      {u"2024001_d",
       "d_bcode;d_fnr;d_enr;d_kt;d_totgjold;d_gregla;d_fjgjd;d_nrgj;d_gd;d_ed;d_gr\r\n"
       "2024001;F100;01;0101010109;29000;R1;2;1;01.03.2024;28.03.2024;14500\r\n"
       "2024001;F100;01;0101010109;29000;R1;2;2;01.04.2024;28.04.2024;14500\r\n"
       "2024001;Summa;Fjoldi;;;;0;0;;;29000\r\n"},
  };
  return files;
}

int32_t SamplePropertyTaxAssessmentId() { return kAssessment; }

// Appends without clearing, so a second call for the same table would duplicate its rows. A table
// name that matches no branch leaves rows unchanged.
void AppendPropertyTaxStepRows(const String& tableName, RecordImages& rows) {
  if (tableName == u"GLFASTAL") {
    rows.push_back(PropertyTaxStamped(u"GLFASTAL", kAssessment)
                       .Text(u"Number", u"2024001")
                       .Text(u"Description", u"2024 - Upphafsálagning")
                       .Integer(u"DueDateCount", 2)
                       .Flag(u"AllocationSaved", true)
                       .Date(u"Alloc1DueDate", 2024, 3, 1)
                       .Float(u"Alloc1Amount", 14500)
                       .Flag(u"Alloc1JrnlReady", true)
                       .Text(u"Alloc1Voucher", u"FG-1")
                       .Date(u"Alloc2DueDate", 2024, 4, 1)
                       .Float(u"Alloc2Amount", 14500)
                       .Flag(u"Alloc2JrnlReady", true)
                       .Text(u"Alloc2Voucher", u"FG-2")
                       .Flag(u"TaxDetailsSaved", true)
                       .Flag(u"OwnersSaved", true)
                       .Bytes());
  } else if (tableName == u"GLFASTGD") {
    rows.push_back(Allocation(8901, 3, false));
    rows.push_back(Allocation(8902, 4, true));
  } else if (tableName == u"GLFASTEG") {
    rows.push_back(Keyed(u"GLFASTEG", 8901, u"F100")
                       .Float(u"PaymentPercent", 100)
                       .Float(u"OwnerPercent", 100)
                       .Date(u"PurchaseDate", 2020, 2, 1)
                       .Bytes());
  } else if (tableName == u"GLFASTSK") {
    // The charge of 30000 less the discount of 1000 gives the 29000 that the allocations split,
    // and it repeats the amounts in the _g text.
    rows.push_back(Keyed(u"GLFASTSK", 8901, u"F100")
                       .Text(u"TaxCode", u"11010010")
                       .Float(u"Amount", 30000)
                       .Float(u"Discount", -1000)
                       .Bytes());
  } else if (tableName == u"GEMEMOHE") {
    // Heads run from 8901 to 8905 in list order, and each points back to the assessment through
    // TableRecordId and the table id in MiscId.
    int32_t head = kFirstBlobHead;
    for (const PropertyTaxRawFile& file : SamplePropertyTaxRawFiles()) {
      rows.push_back(PropertyTaxStamped(u"GEMEMOHE", head++)
                         .Integer(u"LineCounter", 1)
                         .Text(u"IDString", file.idString)
                         .Integer(u"MemoType", 1)
                         .Text(u"FileExtension", u"csv")
                         .Integer(u"TableRecordId", kAssessment)
                         .Integer(u"MiscId", IDTABLEGLFASTAL)
                         .Bytes());
    }
  } else if (tableName == u"GEMEMOLI") {
    // Counts from the same start over the same list as the GEMEMOHE branch, which is what pairs
    // each line with its head.
    int32_t head = kFirstBlobHead;
    for (const PropertyTaxRawFile& file : SamplePropertyTaxRawFiles()) {
      SampleRecord line = PropertyTaxStamped(u"GEMEMOLI", 0);
      line.Integer(u"HeadId", head++)
          .Integer(u"SequenceNumber", 1)
          .Integer(u"BlobSize", static_cast<int32_t>(file.bytes.size()))
          .Integer(u"BlobOffset", SampleTable(u"GEMEMOLI").RecordLength());
      // The blob follows the fixed record directly, so BlobOffset equals the record length. The
      // bytes must be appended after Bytes has produced the image, with nothing in between, or the
      // offset would point at the wrong place.
      std::vector<uint8_t> row = line.Bytes();
      row.insert(row.end(), file.bytes.begin(), file.bytes.end());
      rows.push_back(std::move(row));
    }
  }
}

}  // namespace brennic::sample
