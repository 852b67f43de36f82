// Sales heads by sales type and invoice number, their last change and their e-mail status.
#include <optional>

#include "companydb/default_database.h"
#include "companydb/generated/so_tables.h"
#include "companydb/lookups/lookup_shapes.h"
#include "companydb/trade/sales_document_keys.h"
#include "companydb/trade/stock_rows.h"
#include "db/field/field.h"
#include "db/table/table.h"
#include "db/table_lookup_manager.h"
#include "tables/so/so_head_tables.h"

namespace brennic {
namespace {

// Finds a sales head by number or by record id and reads its id or last change, or writes its
// e-mail flag. The kind of call, the posted flag and sometimes the sales type first choose the
// table through kHeadChoices. The search then leaves that table on the head, and the field reads
// and SetSentByEmail work on this current record. Nothing may therefore move the table between the
// search and its use.
enum HeadCall : int32_t { kFindByNumber, kEmailStatus, kModified };
enum class HeadFile { kOpen, kDistribution, kPosted, kPostedApart };
using enum TComboBox_SalesType;

// The two families choose differently; kept as they are, since peers look in these tables.
struct HeadChoice {
  HeadCall call;
  bool posted;
  std::optional<TComboBox_SalesType> salesType;  // the type that takes `chosen`
  HeadFile chosen;
  // Taken by the types that differ from salesType; it has no effect in a row where salesType is
  // empty.
  HeadFile otherwise;
};
// Each pair of call and posted flag has one row. A posted sales order is in kPosted and a posted
// back order in kPostedApart for both families, but any other posted type is searched in
// kPostedApart by number and in kPosted for the e-mail status.
constexpr HeadChoice kHeadChoices[] = {
    {kFindByNumber, false, _cbSODistribution, HeadFile::kDistribution, HeadFile::kOpen},
    {kFindByNumber, true, _cbSOSalesOrder, HeadFile::kPosted, HeadFile::kPostedApart},
    {kEmailStatus, false, std::nullopt, HeadFile::kOpen, HeadFile::kOpen},
    {kEmailStatus, true, _cbSOBackOrder, HeadFile::kPostedApart, HeadFile::kPosted},
    {kModified, false, std::nullopt, HeadFile::kOpen, HeadFile::kOpen},
    {kModified, true, std::nullopt, HeadFile::kPosted, HeadFile::kPosted},
};

HeadFile ChooseHeadFile(HeadCall call, bool posted, TComboBox_SalesType salesType) {
  for (const HeadChoice& choice : kHeadChoices) {
    if (choice.call == call && choice.posted == posted) {
      // An empty salesType accepts every type; the conditional applies to the whole test before
      // it, not just to the comparison.
      return !choice.salesType || *choice.salesType == salesType ? choice.chosen : choice.otherwise;
    }
  }
  // Reached only by a call value outside HeadCall, since the rows cover both posted flags for each
  // of its values.
  return HeadFile::kOpen;
}

bool FindHeadByNumber(TvqTable& heads, TComboBox_SalesType salesType, int32_t invoice) {
  heads.SetIndexNumber(sales::kHeadsByNumber);
  const int32_t type = static_cast<int32_t>(salesType);
  // The search may stop at a neighbour: asked for invoice 500 when the next one is 502, it lands
  // on 502. Hence both fields are compared afterwards, and Eof is tested before any field is read.
  heads.FindNearest({Variant::Integer(type), Variant::Integer(invoice)}, false);
  return !heads.Eof() && lookups::FieldInteger(heads, u"SalesType") == type &&
         lookups::FieldInteger(heads, u"InvoiceNumber") == invoice;
}

// The table must already stand on the head to change.
void SetSentByEmail(TvqTable& heads, bool emailSent) {
  heads.Edit();
  stock::PostOrCancel(heads, [&] { heads.vqFieldByName(u"SentByEMail")->SetAsBoolean(emailSent); });
}

}  // namespace

// The call comes as a plain integer because HeadCall is local to this source file; callers pass
// its enumerators.
TvqTable& TvqDefaultDatabase::SalesHeadTableFor(int32_t call, bool posted,
                                                TComboBox_SalesType salesType) {
  switch (ChooseHeadFile(static_cast<HeadCall>(call), posted, salesType)) {
    case HeadFile::kDistribution: return ReturnTable<TTableSoHeadDB>();
    case HeadFile::kPosted: return tables::SoHeadPostedTable(*this);
    case HeadFile::kPostedApart: return tables::SOPostedHeadBQTable(*this);
    case HeadFile::kOpen: break;
  }
  return tables::SoHeadTable(*this);
}

int32_t TvqDefaultDatabase::SOHeadRecordId(TComboBox_SalesType salesType, int32_t invoice,
                                           bool posted) {
  TvqTable& heads = SalesHeadTableFor(kFindByNumber, posted, salesType);
  return FindHeadByNumber(heads, salesType, invoice) ? lookups::FieldInteger(heads, u"RecordId") : 0;
}

bool TvqDefaultDatabase::SOHeadExists(TComboBox_SalesType salesType, int32_t invoice, bool posted) {
  // A head whose RecordId is 0 would count as missing, because 0 is also the answer for no head.
  return SOHeadRecordId(salesType, invoice, posted) != 0;
}

int32_t TvqDefaultDatabase::SoGetPostedRecordId(int32_t invoicenumber) {
  TvqTable& heads = tables::SoHeadPostedTable(*this);
  heads.SetIndexNumber(sales::kHeadsByNumber);
  heads.FindNearest({Variant::Integer(0), Variant::Integer(invoicenumber)}, false);
  // No match gives -1 here, while SOHeadRecordId gives 0, so the two results need different tests.
  if (heads.Eof() || lookups::FieldInteger(heads, u"InvoiceNumber") != invoicenumber) return -1;
  return lookups::FieldInteger(heads, u"RecordId");
}

TDateTime TvqDefaultDatabase::SOHeadModifiedDate(int32_t aRecordID, bool posted) {
  // The sales type passed has no influence, as both kModified rows leave salesType empty.
  TvqTable& heads = SalesHeadTableFor(kModified, posted, _cbSOSalesOrder);
  if (!lookups::FindExact(heads, sales::kHeadsById, {Variant::Integer(aRecordID)})) return 0;
  return lookups::FieldDateTime(heads, u"RecordModified");
}

void TvqDefaultDatabase::UpdateSOHeadEmailStatus(TComboBox_SalesType salesType, int32_t invoice,
                                                 bool posted, bool emailSent) {
  TvqTable& heads = SalesHeadTableFor(kEmailStatus, posted, salesType);
  // The customer is read from the head just found, so the search must be the first operand.
  if (FindHeadByNumber(heads, salesType, invoice) &&
      CustomerExists(lookups::FieldText(heads, u"Customer"), false)) {
    SetSentByEmail(heads, emailSent);
  }
}

void TvqDefaultDatabase::UpdateSOHeadEmailStatusFromRecordID(TComboBox_SalesType salesType,
                                                             int32_t recID, bool posted,
                                                             bool emailSent) {
  TvqTable& heads = SalesHeadTableFor(kEmailStatus, posted, salesType);
  heads.SetIndexNumber(sales::kHeadsById);
  heads.SetRange(Variant::Integer(recID));
  heads.First();
  // The id alone is not enough: a head of another sales type is left unchanged.
  if (!heads.Eof() && lookups::FieldInteger(heads, u"SalesType") == static_cast<int32_t>(salesType) &&
      CustomerExists(lookups::FieldText(heads, u"Customer"), false)) {
    SetSentByEmail(heads, emailSent);
  }
}

}  // namespace brennic
