// The posted invoice heads narrowed to invoices still open in the receivables: the customer
// transactions of the invoices are walked once, their settlement kept per invoice number, and
// the heads shown are those numbers.
#include <algorithm>
#include <climits>

#include "db/database_error.h"
#include "db/field/field.h"
#include "db/table_ids.h"
#include "db/table_open_procedures.h"
#include "companydb/default_database.h"
#include "platform/numbers.h"
#include "platform/variant.h"
#include "records/definitions/generated/ar_records.h"
#include "records/definitions/generated/so_records.h"
#include "tables/ar/ar_trans_table.h"
#include "tables/class_added_indexes.h"
#include "tables/so/so_head_tables.h"

namespace brennic {
namespace {

// PERSISTENT: ARTRANS index 14 is (Customer, SettledType); origin 3 marks sales invoices.
constexpr int32_t kByCustomerSettledType = 14;
constexpr int32_t kInvoiceOrigin = 3;
constexpr int32_t kFullySettled = 2;
constexpr int32_t kFullyClaimed = 2;
// SOPHEAD: 1 is (SalesType, Customer, InvoiceNumber), 2 is (SalesType, InvoiceNumber).
constexpr int32_t kHeadsByCustomer = 1, kHeadsByNumber = 2;
constexpr int32_t kInvoiceSalesType = 0;

bool IsSettlementColumn(const String& name) {
  return name == u"SettledType" || name == u"ClaimStatus" || name == u"SettleAmount";
}

}  // namespace

bool TTableSoPostedHead::RangeOnOriginKey(TTableARTrans& trans) {
  int32_t found = trans.IndexForFields(u"Origin;SettledType", true);
  if (found < 0) {
    // The lookup reads only: the key is made through a table that may write, and the lookup
    // opened again to know it.
    try {
      const auto writable = Company().Factory(IDTABLEARTRANSACTIONS, u"COMPANY");
      writable->CreateIndex(TransactionsByOriginIndex().fields, false, -1, true, true, false,
                            false);
    } catch (const EvqDatabaseError&) {
      // The engine makes a key only with the file to itself and outside a transaction.
      return false;
    }
    trans.Close();
    trans.Open();
    found = trans.IndexForFields(u"Origin;SettledType", true);
    if (found < 0) return false;
  }
  trans.SetIndexNumber(found);
  trans.SetRange({Variant::Integer(kInvoiceOrigin), Variant::Integer(0)},
                 {Variant::Integer(kInvoiceOrigin), Variant::Integer(kFullySettled - 1)});
  return true;
}

std::pair<int32_t, int32_t> TTableSoPostedHead::CollectOpenInvoices(TTableARTrans& trans) {
  std::pair<int32_t, int32_t> bounds{INT32_MAX, 0};
  fOpenInvoices.clear();
  const ARTransObject& row = *trans.Obj();
  // A navigation error ends the walk and reaches the caller: repeating the step would meet it
  // again, and a part of the walk would filter out open invoices.
  for (trans.First(); !trans.Eof(); trans.Next()) {
    try {
      const int32_t invoice = StrToIntDef(row.InvoiceNumber()->GetAsString(), 0);
      const int32_t claimStatus = row.ClaimStatus()->GetAsInteger();
      if (invoice <= 0 || claimStatus < 0 || claimStatus >= kFullyClaimed ||
          row.CurAmount()->GetAsFloat() <= 0) {
        continue;
      }
      fSettlements[invoice] = row.SettledType()->GetAsString() + u";" +
                              row.ClaimStatus()->GetAsString() + u";" +
                              row.SettleAmount()->GetAsString();
      fOpenInvoices.insert(invoice);
      bounds.first = std::min(bounds.first, invoice);
      bounds.second = std::max(bounds.second, invoice);
    } catch (const EDatabaseError&) {
      // An unreadable row is passed over without a message.
    }
  }
  return bounds;
}

void TTableSoPostedHead::FilterSettledAndClaimstatus(const String& customer) {
  InPosting = true;
  for (int i = 0; i < FieldCount(); ++i) {
    auto* field = dynamic_cast<TvqField*>(Fields(i));
    if (field == nullptr || IsSettlementColumn(field->FieldName())) continue;
    if (field->Calculated() || field->FieldKind() == fkLookup || field->IsLookup) HideField(field);
  }
  fUseFilterSettledAndClaimstatus = true;
  TTableARTrans& trans = SettlementTransactions();
  const ARTransObject& row = *trans.Obj();
  if (!customer.empty()) {
    trans.SetIndexNumber(kByCustomerSettledType);
    trans.SetRange({Variant::Str(customer), Variant::Integer(0)},
                   {Variant::Str(customer), Variant::Integer(kFullySettled - 1)});
    trans.Filter(row.Origin(), kInvoiceOrigin, Eq, false);
  } else if (!RangeOnOriginKey(trans)) {
    // The same rows on the record-id key.
    trans.SetIndexNumber(0);
    trans.CancelRange();
    trans.Filter(row.Origin(), kInvoiceOrigin, Eq, false);
    trans.Filter(row.SettledType(), kFullySettled, Less, false);
  }
  trans.Filter(row.ClaimStatus(), kFullyClaimed, Less, false);
  trans.SetFiltered(true);
  const auto [smallest, largest] = CollectOpenInvoices(trans);

  if (!customer.empty()) {
    SetIndexNumber(kHeadsByCustomer);
    SetRange({Variant::Integer(kInvoiceSalesType), Variant::Str(customer), Variant::Integer(smallest)},
             {Variant::Integer(kInvoiceSalesType), Variant::Str(customer), Variant::Integer(largest)});
  } else {
    SetIndexNumber(kHeadsByNumber);
    SetRange({Variant::Integer(kInvoiceSalesType), Variant::Integer(smallest)},
             {Variant::Integer(kInvoiceSalesType), Variant::Integer(largest)});
  }
  SetOnFilterRecord([this](DataSetCore&, bool& accept) {
    accept = fOpenInvoices.count(Obj()->InvoiceNumber()->GetAsInteger()) != 0;
  });
  First();
}

}  // namespace brennic
