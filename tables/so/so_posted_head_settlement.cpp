// The posted invoice head's settlement columns: the settled type, claim status and settled
// amount of the invoice's customer transaction, kept per invoice number until the transaction
// file changes.
#include <array>

#include "companydb/default_database.h"
#include "db/field/field.h"
#include "db/table_open_procedures.h"
#include "foundation/messages.h"
#include "platform/numbers.h"
#include "platform/variant.h"
#include "records/definitions/generated/ar_records.h"
#include "records/definitions/generated/so_records.h"
#include "tables/ar/ar_trans_table.h"
#include "tables/so/so_head_tables.h"

namespace brennic {
namespace {

constexpr int32_t kByCustomerInvoiceDate = 13;  // ARTRANS: Customer, InvoiceNumber, JournalDate
// Same order as the pieces of a settlement text, so index 0, 1 or 2 means the same column in both;
// DoLookupFields depends on it.
constexpr const char16_t* kColumns[] = {u"SettledType", u"ClaimStatus", u"SettleAmount"};
// For an invoice without a customer transaction. It is not the same as an empty text: these zeros
// are written to the columns, an empty text writes nothing.
constexpr const char16_t kNoSettlement[] = u"0;0;0";

// Skips index separators and returns what stands before the next one, or the rest of the text. For
// "1;0;250" and index 2 the start moves from 0 to 2 to 4, and the result is "250"; too few
// separators give an empty string.
String Piece(const String& text, size_t index) {
  size_t start = 0;
  for (size_t i = 0; i < index; ++i) {
    start = text.find(u';', start);
    if (start == String::npos) return String();
    ++start;
  }
  const size_t end = text.find(u';', start);
  return text.substr(start, end == String::npos ? String::npos : end - start);
}

}  // namespace

TTableSoPostedHead::~TTableSoPostedHead() {
  TvqDatabase* database = Database();
  // A missing database does not stop the delete; one that is being destroyed does.
  if (fSettlementTrans != nullptr && !(database != nullptr && database->Destroying())) {
    delete fSettlementTrans;
  }
  fSettlementTrans = nullptr;
}

void TTableSoPostedHead::DoCreateCalcFields() {
  TTableSoHead::DoCreateCalcFields();
  AddLookupField(u"SettledType", FormatCatalogMessage(u"Jöfnunarstaða", {}, 3018325), ftInteger, 4,
                 nullptr, false, 26, 0);
  AddLookupField(u"ClaimStatus", FormatCatalogMessage(u"Kröfustaða", {}, 3018326), ftInteger, 4,
                 nullptr, false, 45, 0);
  AddLookupField(u"SettleAmount", FormatCatalogMessage(u"Jöfnunarupphæð", {}, 3033965), ftFloat, 8,
                 nullptr, false, 0, 2);
}

// The transaction table is made on the first call and reused later. The open helper works on a
// TvqTable pointer, so the member goes through a local and is cast back, which holds because
// create makes nothing but a TTableARTrans.
TTableARTrans& TTableSoPostedHead::SettlementTransactions() {
  TvqTable* generic = fSettlementTrans;
  const auto create = []() -> TvqTable* {
    auto* made = new TTableARTrans();
    made->SetBoolProp(tbpDoNotCalcFields, true);
    return made;
  };
  try {
    DoOpenTableForDatabase(Database(), create, generic, true);
  } catch (...) {
    // The helper may have set the pointer before it failed; keeping it lets the destructor delete
    // the table.
    fSettlementTrans = static_cast<TTableARTrans*>(generic);
    throw;
  }
  fSettlementTrans = static_cast<TTableARTrans*>(generic);
  return *fSettlementTrans;
}

String TTableSoPostedHead::SettlementText() {
  const SOHeadObject& head = *Obj();
  const int32_t invoice = head.InvoiceNumber()->GetAsInteger();
  const auto stored = fSettlements.find(invoice);
  // After the filter's walk the map is the whole answer: no transaction is read here, and an
  // invoice missing from it gives an empty text.
  if (fUseFilterSettledAndClaimstatus) return stored == fSettlements.end() ? String() : stored->second;
  TTableARTrans& trans = SettlementTransactions();
  // NeedRefresh stores what it read: asked every time, so that a change is seen once.
  const bool changed = trans.NeedRefresh();
  if (stored != fSettlements.end() && !changed) return stored->second;
  trans.SetIndexNumber(kByCustomerInvoiceDate);
  // The transaction key holds the invoice number as text, hence IntToStr, and the head's invoice
  // date is matched against JournalDate.
  if (!trans.Findkey({Variant::Str(head.Customer()->GetAsString()), Variant::Str(IntToStr(invoice)),
                      Variant::Integer(head.InvoiceDate()->GetAsInteger())})) {
    return kNoSettlement;
  }
  const ARTransObject& row = *trans.Obj();
  String text = row.SettledType()->GetAsString() + u";" + row.ClaimStatus()->GetAsString() + u";" +
                row.SettleAmount()->GetAsString();
  fSettlements[invoice] = text;
  return text;
}

void TTableSoPostedHead::DoLookupFields() {
  TTableSoHead::DoLookupFields();
  std::array<TvqField*, 3> columns{};
  bool any = false;
  // The transaction file is consulted only when at least one of the three columns is active, which
  // spares the lookup for heads shown without them.
  for (size_t i = 0; i < columns.size(); ++i) {
    columns[i] = vqFieldByName(kColumns[i], true);
    any = any || columns[i]->Active();
  }
  if (!any) return;
  const String text = SettlementText();
  if (text.empty()) return;  // the filter's walk did not admit the invoice
  columns[0]->SetAsInteger(StrToIntDef(Piece(text, 0), 0));
  columns[1]->SetAsInteger(StrToIntDef(Piece(text, 1), 0));
  columns[2]->SetAsString(Piece(text, 2));
}

}  // namespace brennic
