/*
 * Handles the invoice heads and lines of event bookings, chiefly their currency side. A change of
 * customer or currency code on the head sets its exchange rate, and the lines read that rate from
 * their master table to convert prices between local and foreign. The head keeps a customer table
 * of its own, opened in InternalOpen, whose current row supplies the currency. A delete is refused
 * while a posted sale line refers to the invoice; otherwise the lines, the sale lines' update and
 * the head go in one transaction.
 */
#include "tables/em/event_invoice_tables.h"


#include "companydb/default_database.h"
#include "companydb/generated/em_tables.h"
#include "companydb/lookups/lookup_shapes.h"
#include "db/field/field.h"
#include "db/table_class_registry.h"
#include "db/table_ids.h"
#include "db/table_registry.h"
#include "db/transaction_scope.h"
#include "foundation/icelandic_collation.h"
#include "foundation/messages.h"
#include "platform/format.h"
#include "records/base_tables/bind_record_object.h"
#include "records/definitions/generated/em_records.h"
#include "tables/ge/ge_helpers.h"

namespace brennic {
namespace {

// PERSISTENT: the invoice statuses of a sale line on an event invoice, the sale lines' index
// (SoHeadRecId, InvoiceStatus), the customers' index by number and the lines' index by head.
constexpr int32_t kEventInvoiceUnposted = 3;
constexpr int32_t kEventInvoicePosted = 4;
constexpr int32_t kSaleLinesByEventInvoice = 6;
constexpr int32_t kCustomersByNumber = 1;
constexpr int32_t kInvoiceLinesOfHead = 0;

void UseEventInvoiceFile(TvqTable& table, int32_t tableId) {
  table.SetDatapath(u"COMPANY");
  table.UseCompany = true;
  table.SetTableName(IdTableConsToFileName(tableId, u".DAT"));
  table.SetTableID(tableId);
}

// A rate of 0 counts as 1.
double EventInvoiceRate(double rate) { return rate == 0 ? 1 : rate; }

}  // namespace

TTableEMInvoices::TTableEMInvoices() { UseEventInvoiceFile(*this, IDTABLEEMINVOICES); }

TTableEMInvoices::~TTableEMInvoices() {
  TvqDatabase* database = Database();
  if (fTableARCustomer != nullptr && !(database != nullptr && database->Destroying())) {
    delete fTableARCustomer;
  }
  fTableARCustomer = nullptr;
}

const TableClassInfo* TTableEMInvoices::DetailTableClass() const {
  return FindTableClassById(IDTABLEEMINVOICELINES);
}

void TTableEMInvoices::InternalOpen() {
  BaseHeadTable::InternalOpen();
  // A reopened head reuses the table it made before. The table is put on the head's own database,
  // so both read the same company data.
  if (fTableARCustomer == nullptr) {
    fTableARCustomer = FindTableClassByName(u"_TTableARCustomer")->create();
    fTableARCustomer->SetDatabase(Database());
  }
  if (!fTableARCustomer->Active()) fTableARCustomer->Open();
}

void TTableEMInvoices::DoCreateFields() {
  BaseHeadTable::DoCreateFields();
  BindRecordObject(*this, fObj);
  fObj->Customer()->StringRJust = true;
  // The fields are hidden, not removed: the currency code and rate are still filled in when the
  // customer changes.
  if (!DefaultDatabase(*this).CurrencyVisible()) {
    for (TvqField* field : {fObj->CurrencyCode(), fObj->Exchange(), fObj->TotalCurAmount()}) {
      ge::Hide(*field);
    }
  }
}

void TTableEMInvoices::TakeCustomerCurrency(bool customerFound) {
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  EMInvoiceHeadObject& head = *fObj;
  // A customer that is not there gives no currency of its own: the head is in the local one.
  if (!customerFound || !company.CurrencyVisible()) {
    head.CurrencyCode()->SetAsString(company.LocalCurrency());
    head.Exchange()->SetAsFloat(1);
    return;
  }
  const String code = fTableARCustomer->vqFieldByName(u"CurrencyCode", true)->GetAsString();
  head.CurrencyCode()->SetAsString(code);
  // The sell rate is the one for the invoice date the head holds at this moment.
  head.Exchange()->SetAsFloat(company.CurrencyRateSell(code, head.InvoiceDate()->GetAsDate()));
}

void TTableEMInvoices::DoFieldChange(TvqField& field) {
  BaseHeadTable::DoFieldChange(field);
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  EMInvoiceHeadObject& head = *fObj;
  if (&field == head.Customer()) {
    // Until InternalOpen has opened the customer table, a change of customer leaves currency and
    // rate as they are.
    if (fTableARCustomer == nullptr || !fTableARCustomer->Active()) return;
    const String number = head.Customer()->GetAsString();
    // A customer table already standing on this number needs no search. The Eof and Bof tests come
    // first because at either end there is no row to compare with.
    bool found = !fTableARCustomer->Eof() && !fTableARCustomer->Bof() &&
                 CompareTextIcelandic(
                     fTableARCustomer->vqFieldByName(u"Number", true)->GetAsString(), number) == 0;
    if (!found) {
      found = lookups::FindExact(*fTableARCustomer, kCustomersByNumber, {Variant::Str(number)});
      if (found) {
        head.Customer()->SetAsString(
            fTableARCustomer->vqFieldByName(u"Number", true)->GetAsString());
      }
    }
    TakeCustomerCurrency(found);
  } else if (&field == head.CurrencyCode()) {
    const String code = head.CurrencyCode()->GetAsString();
    head.Exchange()->SetAsFloat(company.IsLocalCurrency(code)
                                    ? 1
                                    : company.CurrencyRateSell(code, head.InvoiceDate()->GetAsDate()));
  }
}

void TTableEMInvoices::InternalPost() {
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  EMInvoiceHeadObject& head = *fObj;
  // The local currency is stored under the company's own code with rate 1. A foreign head without
  // a rate gets 1 as well, so a 0 is not passed on to the post.
  if (company.IsLocalCurrency(head.CurrencyCode()->GetAsString())) {
    head.CurrencyCode()->SetAsString(company.LocalCurrency());
    head.Exchange()->SetAsFloat(1);
  } else if (head.Exchange()->GetAsFloat() == 0) {
    head.Exchange()->SetAsFloat(1);
  }
  BaseHeadTable::InternalPost();
}

void TTableEMInvoices::InternalDelete() {
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  // The check for posted lines runs before the transaction, so a refusal leaves nothing to undo.
  const int32_t recordId = RecordId()->GetAsInteger();
  // A posted sale line keeps its link: with the invoice gone it could be neither changed nor
  // deleted any more, so such an invoice stays.
  if (lookups::FindExact(tables::EMBookingSaleLinesTable2(company), kSaleLinesByEventInvoice,
                         {Variant::Integer(recordId), Variant::Integer(kEventInvoicePosted)})) {
    throw Exception(Format(u"Ekki er hægt að fella vqPos reikning %d (auðkenni %d): bókaðar "
                           u"sölulínur bókunar eru á honum.",
                           {FormatArg(fObj->InvoiceNumber()->GetAsInteger()),
                            FormatArg(recordId)}));
  }
  RunInTransaction(*Database(), [&] {
    // The lines are found by the head's record id and go before the head; the update of the sale
    // lines gets the same id with the unposted status.
    company.TableDeleteTransactions(FindTableClassById(IDTABLEEMINVOICELINES)->create,
                                    kInvoiceLinesOfHead, {Variant::Integer(recordId)});
    company.UpdateEMBookingSaleLinesInvozadEdar(recordId, kEventInvoiceUnposted, 0, 0, false);
    BaseHeadTable::InternalDelete();
  });
}

TTableEMInvoiceLines::TTableEMInvoiceLines() {
  UseEventInvoiceFile(*this, IDTABLEEMINVOICELINES);
  // The sequence numbers use the same index by which InternalDelete finds the lines of a head.
  SetSeqNumberIndexNumber(kInvoiceLinesOfHead);
}

void TTableEMInvoiceLines::DoCreateFields() {
  BaseLineTable::DoCreateFields();
  BindRecordObject(*this, fObj);
  if (!DefaultDatabase(*this).CurrencyVisible()) {
    ge::Hide(*fObj->ItemPriceForeign());
    ge::Hide(*fObj->ItemPriceForeignWithTax());
  }
}

void TTableEMInvoiceLines::DoFieldChange(TvqField& field) {
  BaseLineTable::DoFieldChange(field);
  EMInvoiceLinesObject& line = *fObj;
  const bool local = &field == line.ItemPriceWithTax();
  // Just the two prices with tax start a conversion; a change to another field ends here.
  if (!local && &field != line.ItemPriceForeignWithTax()) return;
  // With no master table the rate is 0 and counts as 1, which also keeps the division below from
  // dividing by zero.
  const double rate = EventInvoiceRate(
      MasterTable() != nullptr ? MasterTable()->vqFieldByName(u"Exchange", true)->GetAsFloat()
                               : 0);
  // A tax of 24 percent becomes 0.24, so 1 + vat is 1.24.
  const double vat =
      DefaultDatabase(*this).GetInItemSaleTaxpercent(line.ItemCode()->GetAsString()) / 100;
  if (local) {
    // At 24 percent and rate 125, a price of 1240 with tax gives 1000 without, then 8 in foreign
    // currency and 9.92 with tax.
    line.ItemPrice()->SetAsFloat(line.ItemPriceWithTax()->GetAsFloat() / (1 + vat));
    line.ItemPriceForeign()->SetAsFloat(line.ItemPrice()->GetAsFloat() / rate);
    line.ItemPriceForeignWithTax()->SetAsFloat(line.ItemPriceForeign()->GetAsFloat() * (1 + vat));
  } else {
    // The same steps from the foreign side: 9.92 gives 8 without tax, times 125 gives 1000, and
    // with tax 1240.
    line.ItemPriceForeign()->SetAsFloat(line.ItemPriceForeignWithTax()->GetAsFloat() / (1 + vat));
    line.ItemPrice()->SetAsFloat(line.ItemPriceForeign()->GetAsFloat() * rate);
    line.ItemPriceWithTax()->SetAsFloat(line.ItemPrice()->GetAsFloat() * (1 + vat));
  }
}

}  // namespace brennic
