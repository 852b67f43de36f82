// The details a customer entry shows from the posted sales invoice it came from (or, for a
// ledger entry, the invoice its reference names): order, goods marking, item receiver, claim,
// the invoice's text and first line.
#include <initializer_list>

#include "companydb/default_database.h"
#include "companydb/generated/ar_tables.h"
#include "db/field/field.h"
#include "db/table_lookup_manager.h"
#include "foundation/icelandic_collation.h"
#include "platform/numbers.h"
#include "tables/ar/ar_codes.h"
#include "tables/ar/ar_helpers.h"
#include "tables/ar/ar_trans_table.h"
#include "tables/so/so_head_tables.h"
#include "tables/so/so_line_tables.h"

namespace brennic {
namespace {

// PERSISTENT: index 9 of the posted sales heads is (SalesType, Reference, InvoiceDate); index 0
// of their lines (HeadId, SequenceNumber); index 1 of the posted claim lines (Customer,
// ARTransactionRecordId).
constexpr int32_t kInvoicesByReference = 9, kLinesByHead = 0;
constexpr int32_t kClaimLinesByTransaction = 1, kById = 0;
constexpr int32_t kOriginLedger = 0;
constexpr int32_t kSalesInvoice = 0;
// PERSISTENT: the invoice's explanatory text in the company memos.
constexpr int32_t kInvoiceTextKind = 300, kInvoiceTextPage = 0;
// "AR-BSSREFERENCETYPEUSEDINCLAIM": what a ledger entry's reference holds.
constexpr int32_t kCtrlReferenceType = 20596;
constexpr int32_t kReferenceIsInvoiceNumber = 1, kReferenceIsInvoiceReference = 2;

constexpr const char16_t* kDetailFields[] = {
    u"OrderNumber", u"Goodsmarking",  u"InvoiceUserName", u"SalesOrder",   u"ItemReceiver",
    u"IRName",      u"IRAddress1",    u"IRZipCode",       u"ClaimNumber",  u"InvoiceText1",
    u"InvoiceFirstItemDesc", u"ProjectNumber", u"PosInvoiceNumber"};

// Cancels the range of the shared heads on every way out, once the details are read.
class RangeCancel {
 public:
  explicit RangeCancel(TvqTable& table) : fTable(table) {}
  ~RangeCancel() {
    if (fActive) fTable.CancelRange();
  }
  void Arm() { fActive = true; }
  RangeCancel(const RangeCancel&) = delete;
  RangeCancel& operator=(const RangeCancel&) = delete;

 private:
  TvqTable& fTable;
  bool fActive = false;
};

// The last head of the reference's range up to the entry's date that belongs to the customer.
bool FindByReference(TvqTable& heads, const String& reference, uint32_t journalDate,
                     const String& customer) {
  heads.SetIndexNumber(kInvoicesByReference);
  heads.SetRange({Variant::Integer(kSalesInvoice), Variant::Str(reference)},
                 {Variant::Integer(kSalesInvoice), Variant::Str(reference), Variant::UInt32(journalDate)});
  for (heads.Last(); !heads.Bof(); heads.Prior()) {
    if (CompareTextIcelandic(heads.vqFieldByName(u"Customer")->GetAsString(), customer) == 0) {
      return true;
    }
  }
  return false;
}

}  // namespace

void TTableARTrans::LookupInvoiceDetails() {
  bool anyActive = false;
  for (const char16_t* name : kDetailFields) anyActive |= vqFieldByName(name, true)->Active();
  auto* company = dynamic_cast<TvqDefaultDatabase*>(Database());
  if (!anyActive || company == nullptr) return;
  ARTransObject& row = *fObj;
  TTableSoPostedHeadLookup& heads = Database()->RegisterLookupTable<TTableSoPostedHeadLookup>();
  const String customer = row.Customer()->GetAsString();
  const int32_t origin = row.Origin()->GetAsInteger();
  bool found = false;
  RangeCancel rangeCancel(heads);
  if (origin == ar::kOriginSoInvoice || origin == ar::kOriginPjInvoice) {
    heads.SetIndexNumber(ar::kInvoicesByCustomer);
    found =
        heads.Findkey({Variant::Integer(kSalesInvoice), Variant::Str(customer),
                       Variant::Integer(ar::IntegerOrZero(row.InvoiceNumber()->GetAsString()))});
  } else if (origin == kOriginLedger) {
    const String reference = row.Reference()->GetAsString();
    const int32_t referenceNumber = ar::IntegerOrZero(reference);
    const int32_t referenceType = referenceNumber == 0 ? 0 : company->GetGeCtrlNumber(kCtrlReferenceType);
    if (referenceType == kReferenceIsInvoiceNumber) {
      heads.SetIndexNumber(ar::kInvoicesByCustomer);
      found = heads.Findkey({Variant::Integer(kSalesInvoice), Variant::Str(customer),
                             Variant::Integer(referenceNumber)});
    } else if (referenceType == kReferenceIsInvoiceReference) {
      rangeCancel.Arm();
      found = FindByReference(heads, reference, row.JournalDate()->GetAsDate(), customer);
    }
  }
  if (!found) return;
  const auto text = [&](const char16_t* name) { return heads.vqFieldByName(name)->GetAsString(); };
  const auto set = [&](const char16_t* name, const String& value) {
    vqFieldByName(name, true)->SetAsString(value);
  };
  set(u"OrderNumber", text(u"CustomerOrderNo"));
  set(u"ProjectNumber", text(u"ProjectNumber"));
  set(u"Goodsmarking", text(u"Goodsmarking"));
  set(u"InvoiceUserName", text(u"UserName"));
  vqFieldByName(u"SalesOrder", true)->SetAsInteger(ar::IntegerOrZero(text(u"OrderNumber")));
  for (const char16_t* name : {u"ItemReceiver", u"IRName", u"IRAddress1", u"IRZipCode"}) {
    set(name, text(name));
  }
  TvqField* claimNumber = vqFieldByName(u"ClaimNumber", true);
  claimNumber->SetAsInteger(ar::IntegerOrZero(text(u"ClaimNumber")));
  vqFieldByName(u"PosInvoiceNumber", true)
      ->SetAsInteger(ar::IntegerOrZero(text(u"PosInvoiceNumber")));
  const int32_t headId = heads.vqFieldByName(u"RecordId")->GetAsInteger();
  set(u"InvoiceText1", company->GetGeMemo(heads.TableID(), headId, kInvoiceTextKind, kInvoiceTextPage));
  TTableSoPostedLineLookup& lines = Database()->RegisterLookupTable<TTableSoPostedLineLookup>();
  lines.SetIndexNumber(kLinesByHead);
  if (lines.FindNearest({Variant::Integer(headId)}, false) && !lines.Eof() &&
      lines.vqFieldByName(u"HeadId")->GetAsInteger() == headId) {
    set(u"InvoiceFirstItemDesc", lines.vqFieldByName(u"ItemDescription")->GetAsString());
  }
  const int32_t claimStatus = row.ClaimStatus()->GetAsInteger();
  if (claimNumber->GetAsInteger() != 0 || (claimStatus != 1 && claimStatus != 2)) return;
  // An invoice claimed after it was posted: the claim number is the posted claim's.
  TvqTable& claimLines = tables::ARPostedBankServiceLineTableLookup(*company);
  claimLines.SetIndexNumber(kClaimLinesByTransaction);
  if (!claimLines.Findkey({Variant::Str(customer), Variant::Integer(row.RecordId()->GetAsInteger())})) return;
  TvqTable& claims = tables::ARPostedBankServiceHeadTableLookup(*company);
  claims.SetIndexNumber(kById);
  if (claims.Findkey({Variant::Integer(claimLines.vqFieldByName(u"HeadId")->GetAsInteger())})) {
    claimNumber->SetAsInteger(claims.vqFieldByName(u"ClaimNumber")->GetAsInteger());
  }
}

}  // namespace brennic
