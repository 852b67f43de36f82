// The sales line's field changes, the fields it takes from its head and its recalculation.
#include <cmath>

#include "companydb/default_database.h"
#include "companydb/trade/sales_line_types.h"
#include "db/table/data_change_lock.h"
#include "db/table_class_registry.h"
#include "db/field/field.h"
#include "db/table_open_procedures.h"
#include "tables/in/ledger_code_tables.h"
#include "records/base/scope_guards.h"
#include "records/definitions/generated/ar_records.h"
#include "records/definitions/generated/so_records.h"
#include "tables/ar/customer_item_codes_table.h"
#include "tables/so/so_head_tables.h"
#include "tables/so/so_line_tables.h"

namespace brennic {
namespace {

constexpr int32_t kFixLocalAmounts = static_cast<int32_t>(TCalcLineType::_cltFixLocalAmounts);

}  // namespace

void TTableSoLine::AssignSequenceNumber(TRecordBuffer buffer, bool append) {
  BaseLineTable::AssignSequenceNumber(buffer, append);
  fObj->LineIdentifier()->SetAsInteger(fObj->SequenceNumber()->GetAsInteger());
}

TTableSoHead* TTableSoLine::AttachedHead() const {
  return dynamic_cast<TTableSoHead*>(MasterTable());
}

TTableSoHead* TTableSoLine::SoMaster() {
  if (MasterTable() != nullptr) return AttachedHead();
  const TableClassInfo* headClass = FindTableClassByName(SoMasterClassName());
  if (headClass == nullptr || Database() == nullptr) return nullptr;
  return dynamic_cast<TTableSoHead*>(GetMaster(*headClass));
}

void TTableSoLine::Recalculate(SOHeadObject& head, TvqField* sender, bool findNewPrice,
                               TCalcLineType kind) {
  auto* company = dynamic_cast<TvqDefaultDatabase*>(Database());
  if (company == nullptr) return;
  company->CalculateSalesLine(head, *fObj, CustomerObj(), Initemsobj(), sender, findNewPrice, kind,
                              true, false);
}

// The margin follows a cost price typed while prices stay as they are.
void TTableSoLine::KeepMarginForCostPrice() {
  SOLineObject& line = *fObj;
  const double net = line.NetAmount()->GetAsFloat();
  const double margin = net - line.CostPrice()->GetAsFloat() * line.Quantity()->GetAsFloat();
  line.MarginRatio()->SetAsFloat(margin);
  line.MarginRatioPercent()->SetAsFloat(net == 0 ? 0 : margin * 100 / std::fabs(net));
}

void TTableSoLine::DoFieldChange(TvqField& field) {
  BaseLineTable::DoFieldChange(field);
  // A calculated field set in an edit reports its change too: a value the line sets itself (the
  // copy into an input field, the customer's item code) is not a change typed into it.
  if (fCopyingInput) return;
  CopyToInputFields(field);
  SOLineObject& line = *fObj;
  if (NoCalc || fNoSICalc || fFixedFieldsFromHeadChange == kFixLocalAmounts) {
    if (&field == line.CostPrice()) KeepMarginForCostPrice();
    return;
  }
  if (CalcOnPost && &field != line.ItemCode()) return;
  // What is typed into an input field goes to its record field, whose own change recalculates
  // the line with itself as the sender; the display amount is shown only.
  for (size_t i = 0; i + 1 < fInput.size(); ++i) {
    if (&field != fInput[i]) continue;
    if (fInputSource[i] != nullptr) fInputSource[i]->SetAsVariant(field.GetAsVariant());
    return;
  }
  if (&field == vqFieldByName(u"CustItemCode", true)) {
    // The item the customer's code stands for; its own change recalculates the line with the
    // item as the sender.
    if (ARINItemCodesExists(ictCustomerItemCode)) {
      const String item = fCustomerItemCodes->Obj()->ItemCode()->GetAsString();
      if (!item.empty() && item != line.ItemCode()->GetAsString()) {
        line.ItemCode()->SetAsString(item);
        return;
      }
    }
  }
  if (&field == line.ItemGroup()) return;
  if (&field == line.ItemDescription() || &field == line.ItemDescription2()) {
    ReplaceTextCode(field);
    return;
  }
  if (&field == line.BatchExpiryDate() || &field == line.BatchNumber()) {
    CompleteBatch(&field == line.BatchExpiryDate());
  }
  // A stored line finds its own head; a new line without one is not recalculated, since a head
  // this table opened would give the line its head id.
  // Only under an attached head: a line edited by a walk over head-less lines (a backorder's
  // delivery) keeps its prices rather than taking today's from a head opened for it, and its
  // item number as stored.
  TTableSoHead* head = MasterIsSelfCreated() ? nullptr : AttachedHead();
  if (head != nullptr && head->Obj() != nullptr && !ChangeUnderHead(field, *head->Obj())) return;
  fBarcodeEntered = false;
  if (&field == fInputSource[0]) {
    // The line's own values anew, without a change event of their own.
    const DataChangeLock lock(*this);
    DoOnCalcFields();
  } else if (&field == line.ItemCode() || &field == line.Warehouse()) {
    RefreshItemLookups();
  }
}

bool TTableSoLine::ChangeUnderHead(TvqField& field, SOHeadObject& head) {
  SOLineObject& line = *fObj;
  if (&field == line.ItemCode()) {
    ResolveTypedItemCode();
    TakeCustomersItemCode();
  }
  if (&field == line.BarCode() && !KeepItemBarCode()) return false;
  if (&field == vqFieldByName(u"SalesAccountLedger", true) ||
      &field == vqFieldByName(u"SalesAccountLedgerDescription", true)) {
    OpenTableForDatabase(Database(), fLedgerCodes, true);
  }
  Recalculate(head, &field, FindNewPrices, TCalcLineType::_cltBasic);
  CostPriceOfQuotation();
  ApplyScannedBarcode(head);
  return true;
}

// The customer's own number for the new item, unless a code was typed or is already there.
void TTableSoLine::TakeCustomersItemCode() {
  TvqField* code = vqFieldByName(u"CustItemCode", true);
  if (code == nullptr || !code->GetAsString().empty() || !ARINItemCodesExists(ictItemCode)) return;
  AssignOwnValue(code, fCustomerItemCodes->Obj()->CustItemCode()->GetAsVariant());
}

void TTableSoLine::AssignOwnValue(TvqField* field, const Variant& value) {
  const FlagScope own(fCopyingInput, true);
  AssignValueNoChangeEvent(field, value);
}

void TTableSoLine::CopyToInputFields(TvqField& field) {
  for (size_t i = 0; i < fInput.size(); ++i) {
    if (fInputSource[i] == &field) AssignOwnValue(fInput[i], field.GetAsVariant());
  }
}

void TTableSoLine::AddFixedFieldsFromHead(SOHeadObject& head) {
  SOLineObject& line = *fObj;
  auto assign = [this](TvqField* to, const Variant& value) { AssignValueNoChangeEvent(to, value); };
  if (State() == dsInsert) assign(line.SalesType(), head.SalesType()->GetAsVariant());
  assign(line.InvoiceNumber(), head.InvoiceNumber()->GetAsVariant());
  assign(line.RefCreditInvoiceNumber(), head.RefCreditInvoiceNumber()->GetAsVariant());
  assign(line.ItemReceiver(), head.ItemReceiver()->GetAsVariant());
  const bool taxDisabled = !head.TaxEnabled()->GetAsBoolean();
  const bool differed =
      line.SalesPerson()->GetAsString() != head.SalesPerson()->GetAsString() ||
      line.Customer()->GetAsString() != head.Customer()->GetAsString() ||
      line.TaxDisabled()->GetAsBoolean() != taxDisabled ||
      !(line.InvoiceDate()->GetAsVariant() == head.InvoiceDate()->GetAsVariant()) ||
      line.Exchange()->GetAsFloat() != head.Exchange()->GetAsFloat() ||
      line.CurrencyCode()->GetAsString() != head.CurrencyCode()->GetAsString();
  assign(line.SalesPerson(), head.SalesPerson()->GetAsVariant());
  assign(line.Customer(), head.Customer()->GetAsVariant());
  assign(line.TaxDisabled(), Variant::Boolean(taxDisabled));
  assign(line.InvoiceDate(), head.InvoiceDate()->GetAsVariant());
  assign(line.Exchange(), head.Exchange()->GetAsVariant());
  assign(line.CurrencyCode(), head.CurrencyCode()->GetAsVariant());
  if (!differed || State() != dsEdit) return;
  auto changed = [this](TvqField* field) { return !(OldValue(*field) == field->GetAsVariant()); };
  if (NoCalc && !fNoSICalc && !changed(line.Exchange()) && !changed(line.InvoiceDate())) return;
  auto* company = dynamic_cast<TvqDefaultDatabase*>(Database());
  const bool foreign =
      (changed(line.CurrencyCode()) && company != nullptr &&
       company->IsForeignCurrency(line.CurrencyCode()->GetAsString())) ||
      (changed(line.Exchange()) && line.Exchange()->GetAsFloat() != 1);
  const DataChangeLock lock(*this);
  Recalculate(head, foreign ? line.UnitPriceForeign() : line.UnitPrice(), false,
              static_cast<TCalcLineType>(fFixedFieldsFromHeadChange));
}

void TTableSoLine::SetNoSICalc(bool value) {
  fNoSICalc = value;
  if (TTableSoHead* head = AttachedHead()) head->NoSICalc = value;
}

}  // namespace brennic
