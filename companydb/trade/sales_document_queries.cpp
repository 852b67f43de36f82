// Questions about sales documents: open invoice lines and journals before a date, an invoice's
// attachments, customer, payer and line amounts, and the posted heads and lines.
#include <cmath>
#include <memory>

#include "companydb/default_database.h"
#include "companydb/generated/ge_tables.h"
#include "companydb/generated/so_tables.h"
#include "companydb/lookups/lookup_shapes.h"
#include "companydb/trade/sales_document_keys.h"
#include "companydb/user_tables.h"
#include "db/field/field.h"
#include "db/table/table.h"
#include "db/table_ids.h"
#include "foundation/packed_dates.h"
#include "platform/numbers.h"
#include "platform/string_functions.h"
#include "platform/string_list.h"

namespace brennic {
namespace {

// PERSISTENT: lines 3 (InvoiceDate, ...); journals 0 RecordId; heads 3 (SalesType, InvoiceDate,
// Customer); file links 1 (TableId, TableRecordId, MiscId); head extras 1 (TableId,
// HeadRecordId, SequenceNumber).
constexpr int32_t kLinesByDate = 3, kJournalsById = 0, kHeadsByDay = 3, kFileLinksByOwner = 1,
                  kExtrasByOwner = 1;
// PERSISTENT: the head extras' kind that holds the other payer.
constexpr int32_t kPayerExtra = 2;

int32_t HeadTableId(bool posted) { return posted ? IDTABLESOPOSTEDHEAD : IDTABLESOHEAD; }

// PERSISTENT: the sales types that make an invoice (sales order, project, point of sale).
bool InvoicingType(int32_t salesType) { return salesType == 0 || salesType == 4 || salesType == 5; }

// Walks the journal heads until the test holds for one's period.
template <class Test>
bool AnyJournal(TvqTable& journals, Test test) {
  lookups::ShowAllRows(journals, kJournalsById);
  for (journals.First(); !journals.Eof(); journals.Next()) {
    if (test(lookups::FieldDate(journals, u"PeriodFrom"),
             lookups::FieldDate(journals, u"PeriodTo"))) {
      return true;
    }
  }
  return false;
}

// Visits the posted lines of the head; the range is cancelled on every way out.
template <class Visit>
void ForEachPostedLine(TvqTable& lines, int32_t headId, Visit visit) {
  lines.SetIndexNumber(sales::kLinesByHead);
  lines.SetRange({Variant::Integer(headId)}, {Variant::Integer(headId)});
  const RangeWalk cancel(lines);
  for (lines.First(); !lines.Eof(); lines.Next()) {
    if (!visit(lines)) return;
  }
}

}  // namespace

bool TvqDefaultDatabase::HasOpenSoInvoices(int32_t beforeDate) {
  TvqTable& lines = tables::SoLineTable(*this);
  lookups::ShowAllRows(lines, kLinesByDate);
  if (beforeDate == 0) {
    lines.Last();
  } else {
    // The last line dated before the date: the one before the first line on or after it.
    lines.FindNearest({Variant::Integer(beforeDate)}, false);
    if (lines.Eof()) lines.Last();
    if (!lines.Eof() && lookups::FieldDate(lines, u"InvoiceDate") >= beforeDate) lines.Prior();
  }
  for (; !lines.Bof(); lines.Prior()) {
    if (InvoicingType(lookups::FieldInteger(lines, u"SalesType"))) return true;
  }
  return false;
}

bool TvqDefaultDatabase::HasOpenSoJournals(int32_t beforeDate) {
  return AnyJournal(tables::SOJournalHeadTable(*this), [&](int32_t from, int32_t to) {
    return beforeDate == 0 || from >= beforeDate || to >= beforeDate;
  });
}

bool TvqDefaultDatabase::HasOpenSoJournals(int32_t fromDate, int32_t toDate) {
  return AnyJournal(tables::SOJournalHeadTable(*this), [&](int32_t from, int32_t to) {
    return (from >= fromDate && to < toDate) || (to <= toDate && to > fromDate);
  });
}

String TvqDefaultDatabase::SOInvoiceAttachment(int32_t invoiceRecordID, bool postedInvoice) {
  return FirstFileLink(HeadTableId(postedInvoice), invoiceRecordID, 0);
}

std::unique_ptr<StringList> TvqDefaultDatabase::SOInvoiceAttachments(int32_t invoiceRecordID,
                                                                     bool postedInvoice) {
  return FileLinks(HeadTableId(postedInvoice), invoiceRecordID, 0);
}

bool TvqDefaultDatabase::HasSOInvoiceAttachment(int32_t invoiceRecordID, bool postedInvoice) {
  return lookups::RangeHoldsRow(tables::GeFileLinkTable(*this), kFileLinksByOwner,
                                {Variant::Integer(HeadTableId(postedInvoice)),
                                 Variant::Integer(invoiceRecordID), Variant::Integer(0)},
                                false);
}

String TvqDefaultDatabase::SOInvoiceCustomerNumber(int32_t invoiceRecordID, bool postedInvoice) {
  TvqTable* head = FindInvoiceHead(invoiceRecordID, postedInvoice);
  return head == nullptr ? u"" : Trim(lookups::FieldText(*head, u"Customer"));
}

String TvqDefaultDatabase::SOInvoicePayerNumber(int32_t invoiceRecordID, bool postedInvoice) {
  TvqTable& extras = tables::SOMiscTable(*this);
  const bool found =
      lookups::FindExact(extras, kExtrasByOwner,
                         {Variant::Integer(HeadTableId(postedInvoice)),
                          Variant::Integer(invoiceRecordID), Variant::Integer(kPayerExtra)});
  return found ? lookups::FieldText(extras, u"String1") : u"";
}

double TvqDefaultDatabase::SOLineSIAmount(int32_t headId, int32_t seqNo, bool postedInvoiceLine) {
  TvqTable& lines =
      postedInvoiceLine ? tables::SoLinePostedTable(*this) : tables::SoLineTable(*this);
  if (!lookups::FindExact(lines, sales::kLinesByHead,
                          {Variant::Integer(headId), Variant::Integer(seqNo)})) {
    return 0;
  }
  // Kept outside the record, as a calculated field of the line class when it has one.
  const TvqField* amount = lines.vqFindField(u"SIAmount");
  return amount == nullptr ? 0 : amount->GetAsFloat();
}

TDateTime TvqDefaultDatabase::SOPostedHeadPostedDate(int32_t sOPostedInvoiceRecordID) {
  TvqTable& heads = tables::SoHeadPostedTable(*this);
  if (!lookups::FindExact(heads, sales::kHeadsById, {Variant::Integer(sOPostedInvoiceRecordID)})) {
    return 0;
  }
  return lookups::FieldDateTime(heads, u"PostedDate");
}

double TvqDefaultDatabase::SOPostedLineTotalNetAmountWithTax(int32_t sOHeadID) {
  double total = 0;
  ForEachPostedLine(tables::SoLinePostedTable(*this), sOHeadID, [&](const TvqTable& lines) {
    total += lookups::FieldFloat(lines, u"NetAmountWithTax");
    return true;
  });
  return total;
}

bool TvqDefaultDatabase::SOPostedHeadHasAllZeroLines(int32_t sOHeadID) {
  bool allZero = true;
  ForEachPostedLine(tables::SoLinePostedTable(*this), sOHeadID, [&](const TvqTable& lines) {
    allZero = std::fabs(lookups::FieldFloat(lines, u"NetAmountWithTax")) < 0.0001;
    return allZero;
  });
  return allZero;
}

std::unique_ptr<StringList> TvqDefaultDatabase::SOPostedHeadRecordIdListForCustomer(
    TDateTime aRefDate, const String& aCustomerNumber) {
  TvqTable& heads = tables::SoHeadPostedTableLookup(*this);
  lookups::ShowAllRows(heads, kHeadsByDay);
  const RangeWalk cancel(heads);
  const FilterWalk clear(heads);
  const std::vector<Variant> day = {
      Variant::Integer(0), Variant::Integer(static_cast<int32_t>(DateRecOfDateTime(aRefDate))),
      Variant::Str(aCustomerNumber)};
  heads.SetRange(day, day);
  std::unique_ptr<StringList> ids;
  for (heads.First(); !heads.Eof(); heads.Next()) {
    if (!ids) ids = std::make_unique<StringList>();
    ids->Add(IntToStr(lookups::FieldInteger(heads, u"RecordId")));
  }
  return ids;
}

}  // namespace brennic
