// The entry rules of a receipt head: what follows a changed field, the defaults of a new head,
// whether a stored edit must rewrite the lines, and what storing and deleting a head write
// besides the record.
#include <vector>

#include "companydb/default_database.h"
#include "companydb/generated/in_tables.h"
#include "db/database.h"
#include "db/field/field.h"
#include "db/table_class_registry.h"
#include "db/transaction_scope.h"
#include "foundation/amounts.h"
#include "foundation/icelandic_collation.h"
#include "foundation/packed_dates.h"
#include "platform/datetime.h"
#include "records/base/scope_guards.h"
#include "records/definitions/generated/ap_records.h"
#include "records/definitions/generated/so_records.h"
#include "tables/ap/vendor_lookup_table.h"
#include "tables/ge/file_link_tables.h"
#include "tables/po/cost_invoice_tables.h"
#include "tables/po/journal_head_table.h"
#include "tables/po/journal_line_tables.h"
#include "tables/po/purchasing_keys.h"
#include "tables/so/so_misc_table.h"
#include "vocabulary/enumerations/enumerated_types.h"

namespace brennic {
namespace {

// PERSISTENT: company settings, origins and key layouts the rules use.
constexpr int32_t kCtrlInvoiceText = 3;           // control string "AP-IRINVOICETEXT"
constexpr int32_t kCtrlPriceCalcWithVat = 17164;  // "CUSTOMREPORT-PRICECALCSHOWWITHVAT"
constexpr int32_t kOriginByHand = 0;
constexpr int32_t kOriginPurchaseOrder = 1;
constexpr int32_t kOriginEDocument = 4;
constexpr int32_t kFileLinksByRecord = 1;
// Rates closer to zero than this count as missing and become 1: 0.00005 is replaced, 0.0001 is
// kept.
constexpr double kSmallestRate = 0.0001;

}  // namespace

// --- the stored values of the record being edited ---

Variant TTablePOrderJournalHead::StoredValue(TvqField& field) {
  // Outside an edit there is no stored record to compare with, so the result is an empty variant.
  if (State() != dsEdit) return Variant();
  // In the dsOldValue state a field reads from the record as stored instead of the edited one. The
  // state must be put back on every way out, or later reads and writes would go to the wrong
  // values.
  const TDataSetState saved = SetTempState(dsOldValue);
  RestoreOnExit restore([this, saved] { RestoreState(saved); });
  return field.GetAsVariant();
}

double TTablePOrderJournalHead::StoredFloat(TvqField& field) {
  if (State() != dsEdit) return 0;
  const TDataSetState saved = SetTempState(dsOldValue);
  RestoreOnExit restore([this, saved] { RestoreState(saved); });
  return field.GetAsFloat();
}

// --- field changes ---

void TTablePOrderJournalHead::DoFieldChange(TvqField& field) {
  BaseHeadTable::DoFieldChange(field);
  // Calculated and look-up fields set off no rules; only stored fields do.
  if (fObj == nullptr || field.FieldKind() != fkData) return;
  // With NoCalc set, a posted head keeps its values exactly as assigned.
  if (IsPosted() && NoCalc) return;
  DisableControls();
  // One rule may set many fields. The controls are held until all are done and released even if a
  // rule throws.
  RestoreOnExit enable([this] { EnableControls(); });
  RunFieldRule(field);
  // Comes after the rule so that it compares the final value, for instance an Exchange the rule
  // has just raised from 0 to 1.
  ResetCalcStateAfter(field);
}

void TTablePOrderJournalHead::RunFieldRule(TvqField& field) {
  POrderJournalHeadObject& row = *fObj;
  TvqDefaultDatabase& company = Company();
  if (&field == row.PurchaseOrderNumber()) {
    const int32_t origin = row.POJournalOrigin()->GetAsInteger();
    // Only these two origins follow the order number: entering one makes the head a purchase order
    // receipt, clearing it makes it one by hand again. Any other origin, such as an electronic
    // document, is kept.
    if (origin == kOriginByHand || origin == kOriginPurchaseOrder) {
      row.POJournalOrigin()->SetAsInteger(field.GetAsInteger() != 0 ? kOriginPurchaseOrder
                                                                     : kOriginByHand);
    }
  } else if (&field == row.Vendor()) {
    TakeVendorDefaults();
  } else if (&field == row.InvoiceNumber()) {
    const String invoiceText = InvoiceTextTemplate();
    // The text is rebuilt only when the template contains <R>; otherwise a text edited by hand
    // survives a change of invoice number.
    if (invoiceText.find(u"<R>") != String::npos) {
      row.Text()->SetAsString(company.ReplaceStringToken(
          row.Vendor()->GetAsString(), row.InvoiceNumber()->GetAsString(), String(), invoiceText));
    }
  } else if (&field == row.InvoiceDate()) {
    row.DueDate()->SetAsDate(static_cast<uint32_t>(company.APVendorDueDate(
        row.Vendor()->GetAsString(), static_cast<int32_t>(row.InvoiceDate()->GetAsDate()))));
    TakeCurrencyRate();
    const uint32_t received = row.ReceivedDate()->GetAsDate();
    // The received date follows the invoice date until it is set apart. With both on 1 March,
    // moving the invoice to 5 March moves both; had the received date been set to 3 March, it
    // would stay.
    if (received == 0 || received == fInvoiceDateBefore) {
      row.ReceivedDate()->SetAsDate(row.InvoiceDate()->GetAsDate());
    }
    // Must come after the comparison above, which needs the previous invoice date.
    fInvoiceDateBefore = row.InvoiceDate()->GetAsDate();
  } else if (&field == row.CurrencyCode()) {
    TakeCurrencyRate();
  } else if (&field == row.Exchange()) {
    if (std::abs(field.GetAsFloat()) < kSmallestRate) field.SetAsFloat(1);
    InvoiceCurAmountChanged();
  } else if (&field == row.InvoiceCurAmountInput()) {
    InvoiceCurAmountChanged();
  } else if (&field == row.InvoiceAmountInput()) {
    const double exchange = row.Exchange()->GetAsFloat();
    const double amount = row.InvoiceAmountInput()->GetAsFloat();
    // Turns a typed local amount into the invoice currency, rounded to that currency's decimals:
    // 10000 at 140.5 gives 71.17 with two decimals. A zero rate takes the amount over unchanged
    // instead of dividing.
    row.InvoiceCurAmountInput()->SetAsFloat(
        IsZeroAmount(exchange)
            ? amount
            : RoundToDecimals(static_cast<int16_t>(company.CurrencyDecimals(
                                  row.CurrencyCode()->GetAsString())),
                              amount / exchange));
  } else if (&field == row.Warehouse()) {
    CopyWarehouseDimensions();
  } else if (&field == row.DebCred()) {
    ChangeDirection();
  } else {
    // These fields feed the cost price rate. A field found neither here nor in a branch above has
    // no rule.
    for (TvqField* cost : {row.TotalMiscAmount(), row.CustomsCost(), row.PriceDrive(),
                           row.PriceShipHandling(), row.PriceCargo(), row.PercentBank(),
                           row.PercentInterests(), row.POJournalCalcMethod(),
                           row.LineAmountInCost(), row.TotalAmountItems()}) {
      if (&field == cost) CalcCostPriceRate();
    }
  }
}

void TTablePOrderJournalHead::ResetCalcStateAfter(TvqField& field) {
  // fRewritingLines keeps changes made while the lines are being rewritten from counting as the
  // user's own.
  if (State() != dsEdit || IsPosted() || fRewritingLines) return;
  POrderJournalHeadObject& row = *fObj;
  bool watched = false;
  for (TvqField* cost : {row.Exchange(), row.TotalMiscAmount(), row.CustomsCost(),
                         row.PriceDrive(), row.PriceShipHandling(), row.PriceCargo(),
                         row.PercentBank(), row.PercentInterests(), row.LineAmountInCost(),
                         row.TotalAmountItems(), row.InvoiceCurAmountInput()}) {
    watched = watched || &field == cost;
  }
  if (!watched || field.DataType() != ftFloat) return;
  // Compared with the stored record, not the previous entry: retyping the stored value leaves the
  // calculation method alone. If Exchange goes from 140 to 141 the method becomes 0, and typing
  // 140 again does not bring the old method back.
  if (StoredFloat(field) != field.GetAsFloat()) row.POJournalCalcMethod()->SetAsInteger(0);
}

String TTablePOrderJournalHead::InvoiceTextTemplate() {
  return Company().GetGeCtrlString(kCtrlInvoiceText);
}

void TTablePOrderJournalHead::TakeCurrencyRate() {
  POrderJournalHeadObject& row = *fObj;
  TvqDefaultDatabase& company = Company();
  const String code = row.CurrencyCode()->GetAsString();
  // The local currency is 1 by definition and needs no look-up. Others take the selling rate of
  // the invoice date, so the date must be in the row before this is called.
  double rate = company.IsLocalCurrency(code)
                    ? 1
                    : company.CurrencyRateSell(code, row.InvoiceDate()->GetAsDate());
  if (std::abs(rate) < kSmallestRate) rate = 1;
  row.Exchange()->SetAsFloat(rate);
  InvoiceCurAmountChanged();
}

void TTablePOrderJournalHead::InvoiceCurAmountChanged() {
  POrderJournalHeadObject& row = *fObj;
  // The local amount is derived from the foreign one and rounded to the company's decimals: 12.34
  // at 140.5 is 1733.77, kept as 1734 where the company uses none. The cost price rate comes last
  // because it follows from the amounts.
  row.InvoiceAmountInput()->SetAsFloat(
      RoundToDecimals(static_cast<int16_t>(Company().CompanyDecimals()),
                      row.InvoiceCurAmountInput()->GetAsFloat() * row.Exchange()->GetAsFloat()));
  CalcCostPriceRate();
}

void TTablePOrderJournalHead::CopyWarehouseDimensions() {
  TvqDefaultDatabase& company = Company();
  // An unknown or empty warehouse changes nothing. The reads below also rely on this check having
  // left the warehouse table on the row it found.
  if (!company.WarehouseExists(fObj->Warehouse()->GetAsString(), false)) return;
  TvqTable& warehouses = tables::InWarehouseTable(company);
  const struct {
    TvqField* head;
    const char16_t* name;
  } dims[] = {{fObj->Dim1(), u"Dim1"}, {fObj->Dim2(), u"Dim2"}, {fObj->Dim3(), u"Dim3"}};
  for (const auto& dim : dims) {
    const String value = warehouses.vqFieldByName(dim.name)->GetAsString();
    // An empty dimension on the warehouse does not wipe the one the head already has.
    if (!value.empty()) dim.head->SetAsString(value);
  }
}

void TTablePOrderJournalHead::TakeVendorDefaults() {
  POrderJournalHeadObject& row = *fObj;
  TvqDefaultDatabase& company = Company();
  APVendorObject& vendor = *VendorObj();
  row.VendorName()->SetAsString(vendor.Name()->GetAsString());
  const String person = row.PurchasePerson()->GetAsString();
  // A purchase person who is the current user stays. Any other, or none, gives way to the
  // vendor's, provided the vendor has one.
  const bool keepPerson =
      !person.empty() && CompareTextIcelandic(person, company.UserPurchasePersonNumber()) == 0;
  if (!keepPerson && !vendor.PurchasePerson()->GetAsString().empty()) {
    row.PurchasePerson()->SetAsString(vendor.PurchasePerson()->GetAsString());
  }
  row.CountryCode()->SetAsString(vendor.CountryCode()->GetAsString());
  // Copied even when empty; InternalPost puts the local currency in before the head is stored.
  row.CurrencyCode()->SetAsString(vendor.CurrencyCode()->GetAsString());
  // The vendor's dimensions replace the head's, empty ones included. CopyWarehouseDimensions runs
  // later, so where the warehouse has a value of its own, that one wins.
  row.Dim1()->SetAsString(vendor.Dim1()->GetAsString());
  row.Dim2()->SetAsString(vendor.Dim2()->GetAsString());
  row.Dim3()->SetAsString(vendor.Dim3()->GetAsString());
  row.DueDate()->SetAsDate(static_cast<uint32_t>(company.APVendorDueDate(
      row.Vendor()->GetAsString(), static_cast<int32_t>(row.InvoiceDate()->GetAsDate()))));
  row.WithTax()->SetAsBoolean(!vendor.DisableTax()->GetAsBoolean());
  // The vendor's warehouse comes first, then the one already on the head, then the default. Where
  // warehouses are hidden, DoOnNewRecord has filled in the default.
  if (company.InWarehouseVisible()) {
    if (!vendor.Warehouse()->GetAsString().empty()) {
      row.Warehouse()->SetAsString(vendor.Warehouse()->GetAsString());
    }
    if (row.Warehouse()->GetAsString().empty()) {
      row.Warehouse()->SetAsString(company.GetDefaultWareHouse());
    }
  }
  CopyWarehouseDimensions();
  // Unlike a change of invoice number, a change of vendor rebuilds the text whatever the template
  // contains.
  row.Text()->SetAsString(company.ReplaceStringToken(row.Vendor()->GetAsString(),
                                                     row.InvoiceNumber()->GetAsString(), String(),
                                                     InvoiceTextTemplate()));
  // Needs the currency code set above.
  TakeCurrencyRate();
  if (fQualityTable == nullptr || !fQualityTable->Active() ||
      company.GetGeCtrlNumber(po::kCtrlQualityControl) != 1) {
    return;
  }
  // The quality rows of the previous vendor go first, so that none remain when the new vendor
  // needs no confirmation.
  fQualityTable->DeleteTableSOMisc(*this);
  const int32_t vendorTable = fVendors->TableID();
  const int32_t vendorId = vendor.RecordId()->GetAsInteger();
  if (fQualityTable->NeedsQualityCheckingConfirmation(vendorTable, vendorId)) {
    fQualityTable->CopyTableSOMiscFromTo(vendorTable, vendorId, TableID(),
                                         row.RecordId()->GetAsInteger(), true);
  }
  RefreshSOMiscQualityFields();
}

// --- new head, stored edit ---

void TTablePOrderJournalHead::DoAfterEdit() {
  BaseHeadTable::DoAfterEdit();
  // Gives the InvoiceDate rule the stored date to compare with, so a received date equal to it
  // still follows the first change made in this edit.
  if (fObj != nullptr) fInvoiceDateBefore = fObj->InvoiceDate()->GetAsDate();
}

void TTablePOrderJournalHead::DoOnNewRecord() {
  // Cleared before any default is set, so that the date of the head shown earlier cannot be taken
  // for this one's previous invoice date.
  fInvoiceDateBefore = 0;
  BaseHeadTable::DoOnNewRecord();
  POrderJournalHeadObject& row = *fObj;
  TvqDefaultDatabase& company = Company();
  // Only an open head draws a fixed number.
  if (!IsPosted()) row.POJournalFixedNumber()->SetAsInteger(company.PojGetPOJournalFixedNumber());
  row.InvoiceDate()->SetAsDate(DateTimeToDateRec(Now()));
  row.POJournalOrigin()->SetAsInteger(kOriginByHand);
  row.CurrencyCode()->SetAsString(company.LocalCurrency());
  row.Exchange()->SetAsFloat(1);
  row.CostPriceRate()->SetAsFloat(1);
  row.PriceCalcInputWithTax()->SetAsBoolean(company.GetGeCtrlNumber(kCtrlPriceCalcWithVat) != 0);
  if (!company.InWarehouseVisible()) row.Warehouse()->SetAsString(company.GetDefaultWareHouse());
  row.Negativ()->SetAsBoolean(true);
}

// Compares the edited fields with the stored ones, so it must be asked before the edit is posted;
// outside an edit the answer is false. A field changed and then changed back does not count.
bool TTablePOrderJournalHead::CanDeleteDetailLines() {
  if (State() != dsEdit) return false;
  POrderJournalHeadObject& row = *fObj;
  for (TvqField* field : {row.Vendor(), row.PurchasePerson(), row.Warehouse(), row.InvoiceDate(),
                          row.InputWithTax(), row.CostPriceRate(), row.POJournalFixedNumber()}) {
    if (!(StoredValue(*field) == field->GetAsVariant())) return true;
  }
  return false;
}

// --- store and delete ---

void TTablePOrderJournalHead::InternalPost() {
  POrderJournalHeadObject& row = *fObj;
  TvqDefaultDatabase& company = Company();
  if (row.CurrencyCode()->GetAsString().empty()) {
    row.CurrencyCode()->SetAsString(company.LocalCurrency());
  }
  // The write reads the row back into the buffer: the calculated values are taken before it.
  const bool notesModified = fNotes != nullptr && fNotes->Modified();
  const String notes = notesModified ? fNotes->GetAsString() : String();
  bool qualityModified = false;
  std::vector<Variant> quality;
  // The values are matched by position with QualityNoteFields when written below, so the two
  // orders must agree.
  for (TvqField* field : fQualityFields) {
    if (field == nullptr) continue;
    qualityModified = qualityModified || field->Modified();
    quality.push_back(field->GetAsVariant());
  }
  // The head, its notes and its quality row are stored together or not at all.
  RunInTransaction(*Database(), [&] {
    BaseHeadTable::InternalPost();
    // Read after the head is written, because the notes and the quality row are keyed by the id it
    // is stored under.
    const int32_t recordId = row.RecordId()->GetAsInteger();
    if (notesModified) {
      company.InsertUpdateGeMemo(TableID(), recordId, po::kNotesMemo, po::kNotesMemoPage, notes,
                                 po::kHeadMemoAction, Database());
    }
    // Leaves only the lambda; the head and the notes are still committed.
    if (!qualityModified || fQualityTable == nullptr || !fQualityTable->Active()) return;
    TTableSOMisc& misc = *fQualityTable;
    misc.SetIndexNumber(po::kQualityRowsByOwner);
    // Looks for this head's row first, so storing again updates it instead of adding a second.
    if (misc.Findkey({Variant::Integer(TableID()), Variant::Integer(recordId),
                      Variant::Integer(po::kQualitySequence)})) {
      misc.Edit();
    } else {
      misc.Insert();
      misc.Obj()->TableId()->SetAsInteger(TableID());
      misc.Obj()->HeadRecordId()->SetAsInteger(recordId);
      misc.Obj()->SequenceNumber()->SetAsInteger(po::kQualitySequence);
    }
    const std::array<TvqField*, 8> boxes = TTableSOMisc::QualityNoteFields(*misc.Obj());
    for (size_t i = 0; i < boxes.size() && i < quality.size(); ++i) {
      boxes[i]->SetAsVariant(quality[i]);
    }
    misc.Post();
  });
}

void TTablePOrderJournalHead::InternalDelete() {
  POrderJournalHeadObject& row = *fObj;
  TvqDefaultDatabase& company = Company();
  const int32_t recordId = row.RecordId()->GetAsInteger();
  try {
    // Asked before anything is deleted. The call's result is not used, so only an exception can
    // stop the delete here.
    if (!IsPosted()) company.PojCanDelete(recordId);
    // Dependent records go first and the head last, in one transaction: a failure at any step
    // brings back what was already removed.
    RunInTransaction(*Database(), [&] {
      company.DeleteGeMemo(TableID(), recordId, Database(), -1, -1);
      company.TableDeleteTransactions(&NewTable<TTableGeFileLink>, kFileLinksByRecord,
                                      {Variant::Integer(TableID()), Variant::Integer(recordId)});
      // Bound to this head: a line deleted on its own writes its head's line counters through
      // another copy of the head, whose row this delete then no longer matches.
      if (!DetailActive()) {
        company.TableDeleteTransactions(IsPosted() ? &NewTable<TTablePPostedOrderJournalLine>
                                                   : &NewTable<TTablePOrderJournalLine>,
                                        po::kJournalLinesByHead, {Variant::Integer(recordId)},
                                        this);
      }
      company.TableDeleteTransactions(&NewTable<TTableSOMisc>, po::kQualityRowsByOwner,
                                      {Variant::Integer(TableID()), Variant::Integer(recordId)});
      DeleteCostInvoices(recordId);
      if (fQualityTable != nullptr && fQualityTable->Active()) {
        fQualityTable->DeleteTableSOMisc(*this);
      }
      // A receipt made from an electronic document sets its source message back to received when
      // it is deleted.
      if (row.POJournalOrigin()->GetAsInteger() == kOriginEDocument) {
        company.ChangeGeUBLMessageProcessStatus(
            row.OriginRecordId()->GetAsInteger(),
            TComboBox_GeUBLMessageProcessStatus::_cbUBLMsgStatusReceived);
      }
      BaseHeadTable::InternalDelete();
    });
  } catch (...) {
    // Ends the table's delete processing before the error is passed on to the caller.
    EndDeleteProcess();
    throw;
  }
}

void TTablePOrderJournalHead::DeleteCostInvoices(int32_t recordId) {
  // With the cost invoice table closed, no cost invoices are deleted here.
  if (fCostInvoices == nullptr || !fCostInvoices->Active()) return;
  TTablePOrderJournalLineApInvoice& invoices = *fCostInvoices;
  invoices.SetIndexNumber(po::kCostInvoicesByHead);
  invoices.SetRange(Variant::Integer(recordId));
  RestoreOnExit cancel([&] {
    try {
      invoices.CancelRange();
    } catch (const std::exception&) {
      // The delete's own failure is the one to report.
    }
  });
  // Each Delete runs the cost invoice table's own InternalDelete, which removes the booking links
  // as well unless DoNotDeleteLink is set. The loop does not step on, since each delete brings up
  // the next row.
  for (invoices.First(); !invoices.Eof();) invoices.Delete();
}

}  // namespace brennic
