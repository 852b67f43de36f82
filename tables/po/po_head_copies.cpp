// The heads of other documents filled from a purchase order: a customs declaration, an
// inventory journal, a goods receipt and a sales order. Only the target's record object is
// written; the memos go where the target's own table shows them.
#include "companydb/default_database.h"
#include "db/field/field.h"
#include "db/table_ids.h"
#include "foundation/date_texts.h"
#include "foundation/packed_dates.h"
#include "foundation/text_helpers.h"
#include "platform/numbers.h"
#include "platform/text.h"
#include "records/definitions/generated/ap_records.h"
#include "records/definitions/generated/in_records.h"
#include "records/definitions/generated/so_records.h"
#include "tables/po/po_head_tables.h"
#include "tables/po/purchasing_fields.h"

namespace brennic {
namespace {

// PERSISTENT: the memo kinds the copies take over, and the origin of a receipt from an order.
constexpr int32_t kText1Memo = 300;
constexpr int32_t kText2Memo = 301;
constexpr int32_t kFromPurchaseOrder = 1;
constexpr int kReferenceWidth = 6;

// The table that owns the target record object's fields, when it has the calculated field.
TvqField* TargetCalcField(TvqField* anyField, int32_t tableId, const char16_t* name) {
  // The target arrives as a bare record object, so its table is reached through any one field's
  // DataSet. The result is null when that is no TvqTable or has another table id, and the caller
  // then leaves the memo out.
  auto* table = dynamic_cast<TvqTable*>(anyField->DataSet());
  if (table == nullptr || table->TableID() != tableId) return nullptr;
  return table->vqFieldByName(name, true);
}

using po::CopyWhenNotEmpty;

}  // namespace

void TTablePOHead::AssignTo(CustomHeadObject& target) {
  PurchaseOrderHeadObject& head = *fObj;
  // Kept unsigned so that the shift below fills with zeros and never carries a sign into the
  // number.
  const auto date = static_cast<uint32_t>(head.PurchaseOrderDate()->GetAsInteger());
  target.ReportDate()->SetAsInteger(static_cast<int32_t>(date));
  // The reference joins the zero-padded date text, a dash and the upper 16 bits of the packed date
  // in decimal: an upper half of 0x07E8 gives a text ending in -2024.
  const AnsiStr dateText = ZeroPadShort(DateRecToStr(date), kReferenceWidth);
  target.ImportReference()->SetAsString(FromAnsi(dateText) + u"-" +
                                        IntToStr(static_cast<int32_t>(date >> 16)));
  CopyWhenNotEmpty(target.TermOfDelivery(), head.TermOfDelivery());
  CopyWhenNotEmpty(target.PaymentTerm(), head.PaymentTerm());
}

void TTablePOHead::AssignTo(InJournalHeadObject& target) {
  PurchaseOrderHeadObject& head = *fObj;
  // The joining space is added even when the name or the number is empty.
  target.Description()->SetAsString(head.VName()->GetText(true) + u" " +
                                    head.Vendor()->GetText(true));
}

void TTablePOHead::AssignTo(POrderJournalHeadObject& target) {
  PurchaseOrderHeadObject& head = *fObj;
  target.Vendor()->SetAsString(head.Vendor()->GetAsString());
  CopyWhenNotEmpty(target.PurchasePerson(), head.PurchaseOrderPerson());
  target.PurchaseOrderNumber()->SetAsVariant(head.PurchaseOrderNumber()->GetAsVariant());
  target.PurchaseOrderDate()->SetAsVariant(head.PurchaseOrderDate()->GetAsVariant());
  target.POJournalOrigin()->SetAsInteger(kFromPurchaseOrder);
  target.CurrencyCode()->SetAsString(head.CurrencyCode()->GetAsString());
  // The invoice date starts as today and not as the order's date, while the received date comes
  // from the arrival the order has confirmed.
  target.InvoiceDate()->SetAsInteger(static_cast<int32_t>(UtcTodayRec()));
  target.ReceivedDate()->SetAsVariant(head.ConfirmedArrivalDate()->GetAsVariant());
  target.Reference()->SetAsString(head.Reference()->GetAsString());
  target.DebCred()->SetAsInteger(0);
  CopyWhenNotEmpty(target.Dim1(), head.Dim1());
  CopyWhenNotEmpty(target.Dim2(), head.Dim2());
  CopyWhenNotEmpty(target.Dim3(), head.Dim3());
  target.InputWithTax()->SetAsBoolean(false);
  // Notes is reached only when the target belongs to the table IDTABLEPOJHEAD; a record object
  // used elsewhere is filled without it. The memo is read under this table's id, so a posted head
  // reads its own memos and not those of the open order.
  if (TvqField* notes = TargetCalcField(target.Vendor(), IDTABLEPOJHEAD, u"Notes")) {
    notes->SetAsString(Company().GetGeMemo(TableID(), RecordId()->GetAsInteger(), kText1Memo, 0));
  }
}

void TTablePOHead::AssignTo(SOHeadObject& target) {
  PurchaseOrderHeadObject& head = *fObj;
  // The sales order's customer is the order's ship-to number; the vendor plays no part here.
  target.Customer()->SetAsString(head.ShipToNumber()->GetAsString());
  target.Reference()->SetAsString(head.Reference()->GetAsString());
  CopyWhenNotEmpty(target.CName(), head.ShipToName());
  CopyWhenNotEmpty(target.CAddress1(), head.ShipToAddress1());
  CopyWhenNotEmpty(target.CAddress2(), head.ShipToAddress2());
  const int32_t recordId = RecordId()->GetAsInteger();
  if (TvqField* text1 = TargetCalcField(target.Customer(), IDTABLESOHEAD, u"Text1")) {
    text1->SetAsString(Company().GetGeMemo(TableID(), recordId, kText1Memo, 0));
  }
  // Looked up apart from Text1, so a target with just one of the two fields still gets that memo.
  if (TvqField* text2 = TargetCalcField(target.Customer(), IDTABLESOHEAD, u"Text2")) {
    text2->SetAsString(Company().GetGeMemo(TableID(), recordId, kText2Memo, 0));
  }
}

}  // namespace brennic
