// What a sales line must pass before it is stored: its variations, item, VAT code, unit, price
// group and customer item code, warehouse, batch, bill of materials, dimensions, the customer's
// item list, UBL unit, extra-fee item, minimum margin and rental dates. Errors are collected under
// one heading naming the item; warnings go to the caller's list, the item number first.
#include <variant>

#include "companydb/default_database.h"
#include "companydb/generated/ge_tables.h"
#include "companydb/generated/in_tables.h"
#include "companydb/generated/or_tables.h"
#include "companydb/lookups/lookup_shapes.h"
#include "db/field/field.h"
#include "foundation/icelandic_collation.h"
#include "foundation/messages.h"
#include "foundation/packed_dates.h"
#include "foundation/record_link_keys.h"
#include "platform/datetime.h"
#include "platform/format.h"
#include "platform/numbers.h"
#include "platform/string_list.h"
#include "records/base/scope_guards.h"
#include "records/definitions/generated/ar_records.h"
#include "records/definitions/generated/in_records.h"
#include "records/definitions/generated/so_records.h"
#include "tables/so/so_head_tables.h"
#include "tables/so/so_helpers.h"
#include "tables/so/so_line_codes.h"
#include "tables/so/so_line_tables.h"
#include "tables/so/so_sales_types.h"
#include "tables/validation_messages.h"
#include "vocabulary/enumerations/enumerated_types.h"

namespace brennic {
namespace {

// PERSISTENT: the control numbers these checks read.
constexpr int32_t kCtrlSalesOrdersPosting = 11;       // "SO-SALESORDERSPOSTING"
constexpr int32_t kCtrlRentalDatesOnLines = 24637;    // "SO-ROUSEDATEFROMANDTOONLINES"
// Any value but 0 switches the batch checks off for sales lines altogether.
constexpr int32_t kCtrlBatchOnlyOnPurchase = 24645;   // "IN-BATCHUSEONLYINPURCHASEINGGOODS"
constexpr int32_t kCtrlDailyRateOnLines = 24671;      // "SO-RO-ALLOWDAILYRATEONROLINES"
constexpr int32_t kCtrlUseBatches = 24805;            // "IN-USEBATCHINCOMPANY"
constexpr int32_t kCtrlUBLUploadMethod = 24904;       // "UBLINVOICEUPLOADMETHOD"
constexpr int32_t kCtrlWarnDim1MissingInHead = 24920; // "IN-SOWARNINGIFDIMMISSINGININVOICEHEAD"
constexpr int32_t kCtrlCreditExpiredBatch = 25068;    // "SO-ALLOWCREDITINSPITEFEXPIREDBATCH"
constexpr int32_t kCtrlUseUBL = 25732;                // "USEUBLTRANSFER"
constexpr int32_t kCtrlExtraFee = 25736;              // "INITEMEXTRAFEE"
// PERSISTENT: codes of the stored rows.
constexpr int32_t kTextLine = 1;
constexpr int32_t kInvoiceOnAccount = 5;
constexpr int32_t kUBLUnitConstants = 1;
// A line carrying this text as its batch number skips every batch check, including the one that
// the batch exists.
constexpr char16_t kDontCheckBatch[] = u"<DONT_CHECK>";
constexpr int32_t kPriceGroups =
    static_cast<int32_t>(TComboBox_GeGroups::_cbGroupSOReccuringPriceGroup);

// The head fields the checks read; a line whose head class is not registered reads blanks.
struct HeadValues {
  // The defaults matter, because the checks run on them when there is no head. Sales type 0 still
  // gets the batch and warehouse checks, and invoice date 0 lies before no date, so no batch
  // counts as expired and no VAT code as run out.
  int32_t salesType = 0, typeOfSalesOrder = 0, linkId = 0;
  uint32_t invoiceDate = 0;
  String dim1, customer;
};

HeadValues ReadHead(TTableSoHead* head) {
  HeadValues values;
  if (head == nullptr || head->Obj() == nullptr) return values;
  const SOHeadObject& h = *head->Obj();
  values.salesType = h.SalesType()->GetAsInteger();
  values.typeOfSalesOrder = h.TypeOfSalesOrder()->GetAsInteger();
  values.linkId = h.LinkId()->GetAsInteger();
  values.invoiceDate = h.InvoiceDate()->GetAsDate();
  values.dim1 = h.Dim1()->GetAsString();
  values.customer = h.Customer()->GetAsString();
  return values;
}

// Strips spaces at both ends and no other white space; a text of nothing but spaces becomes empty.
// For "  S1 " the first kept position is 2 and the last 3, so two characters are taken.
String Trimmed(const String& text) {
  const size_t first = text.find_first_not_of(u' ');
  if (first == String::npos) return String();
  return text.substr(first, text.find_last_not_of(u' ') - first + 1);
}

// A percent as the margin texts show it: 2 decimals, no padding.
String PercentText(double value) {
  // The format pads to ten characters, so 12.5 comes out as five spaces and five characters;
  // erasing the spaces leaves the bare number for the message.
  String text = Format(u"%10.2f", {value});
  std::erase(text, u' ');
  return text;
}

String DateText(uint32_t packedDate) { return DateToStr(DateRecToDateTime(packedDate)); }

}  // namespace

// An empty fLineMessages marks the first error of the run, and that call writes the heading with
// the item's code and description. Later errors go under the same heading. The field is stored
// before the message is handed on, so the last error's field is the one Validate reports.
void TTableSoLine::AddLineMessage(const String& message, TvqField* field) {
  if (fLineMessages.empty()) {
    const String item = fObj->ItemCode()->GetAsString() + u" " +
                        fObj->ItemDescription()->GetAsString();
    fLineMessages = FormatCatalogMessage(u"Vörunúmer: \"%s\" ", {item}, 3031150) + u"\n";
  }
  fLineMessageField = field;
  ThrowOrAddValidateMessage(message, field, fLineMessages);
}

// Without a list from the caller warnings are dropped. The item number goes in when the list is
// still empty; a list that already holds entries gets just the message.
void TTableSoLine::AddLineWarning(const String& message) {
  if (fLineWarnings == nullptr) return;
  if (fLineWarnings->Count() == 0) fLineWarnings->Add(fObj->ItemCode()->GetAsString());
  fLineWarnings->Add(message);
}

// Runs the checks in turn and collects their errors, so one failure need not hide the next; the
// collected text is raised at the end. The base class's checks come first and run even while the
// master is updating, which skips the rest.
void TTableSoLine::Validate(StringList* warningMessage) {
  BaseLineTable::Validate(warningMessage);
  if (MasterUpdating()) return;
  // The collecting state lives in members shared by the check methods, so each run has to start by
  // emptying what an earlier one may have left.
  fLineMessages.clear();
  fLineMessageField = nullptr;
  fLineWarnings = warningMessage;
  // The warning list belongs to the caller, so the pointer to it is dropped on every way out, an
  // exception included.
  const RestoreOnExit forgetWarnings([this] { fLineWarnings = nullptr; });
  SOLineObject& line = *fObj;
  const String variations = VariationValidateMessage(
      warningMessage, line.SalesType()->GetAsInteger() == kSoBackOrder, false, true);
  if (!variations.empty()) AddLineMessage(variations, nullptr);
  TTableSoHead* head = SoMaster();
  // A missing item code skips the item checks alone; the stock, dimension, terms and
  // purchase-order checks still run.
  if (line.ItemCode()->GetAsString().empty()) {
    AddLineMessage(FormatCatalogMessage(u"Vörunúmer má ekki vanta", {}, 3000830),
                   line.ItemCode());
  } else {
    ValidateItem(head);
  }
  ValidateStock(head);
  ValidateDimensions(head);
  ValidateTerms(head);
  ValidatePurchaseOrderLink(head);
  // The text is copied and the member emptied before the call that may throw, so a refused line
  // leaves no old messages behind.
  const String collected = fLineMessages;
  fLineMessages.clear();
  ThrowValidateMessageIfNeeded(collected, fLineMessageField);
}

void TTableSoLine::ValidateItem(TTableSoHead* head) {
  SOLineObject& line = *fObj;
  TvqDefaultDatabase& company = so::CompanyOf(*this);
  const HeadValues h = ReadHead(head);
  // This positions the database's shared items lookup on the line's item. An unknown item shows as
  // an empty ItemCode, and then the VAT and unit checks, which need the item, are skipped.
  InItemObject& item = Initemsobj();
  const String code = line.ItemCode()->GetAsString();
  const auto fail = [&](const char16_t* text, const FormatArgs& args, int32_t id, TvqField* f) {
    AddLineMessage(FormatCatalogMessage(text, args, id), f);
  };
  if (item.ItemCode()->GetAsString().empty()) {
    fail(u"Vörunúmer er ekki til", {}, 3000831, line.ItemCode());
  } else {
    const String taxCode = Trimmed(item.SalesTaxCode()->GetAsString());
    if (taxCode.empty()) {
      fail(u"Sölu VSK flokkur vörunúmers vantar", {}, 3000833, line.ItemCode());
    } else if (!company.TaxCodeExists(taxCode, false)) {
      fail(u"Sölu VSK flokkur vörunúmers er ekki til", {}, 3000834, line.ItemCode());
    } else {
      // The dates are read from the row that TaxCodeExists has just reached, so no other search of
      // the VAT codes may come between the two.
      TvqTable& taxCodes = tables::GeTaxCodesTable(company);
      const uint32_t validFrom = taxCodes.vqFieldByName(u"ValidFromDate")->GetAsDate();
      const uint32_t validTo = taxCodes.vqFieldByName(u"ValidToDate")->GetAsDate();
      // A code that starts after the invoice date gives a warning when the percent for that date
      // is also 0; with a percent found for the date the line passes without one.
      if (validFrom > h.invoiceDate && company.GetVatPercent(taxCode, h.invoiceDate) == 0) {
        AddLineWarning(FormatCatalogMessage(
            u"Gildir frá dagsetning á VSK flokki er yngri en innslegin dagsetning", {}, 3020773));
      }
      // A code without an end date never runs out.
      if (validTo != 0 && validTo < h.invoiceDate) {
        AddLineWarning(FormatCatalogMessage(
            u"Gildir til dagsetning á VSK flokki er eldri en innslegin dagsetning", {}, 3020774));
      }
    }
    const String unit = line.UnitCode()->GetAsString();
    // Text lines need no unit; for other lines the unit must be linked to the item, not merely
    // exist.
    if (line.LineType()->GetAsInteger() != kTextLine &&
        !company.InItemUnitCodeLinkExists(code, unit, true)) {
      fail(u"Eining \"%s\" ekki tengd við vörunúmer. Sjá birgðaflettingu vörunúmer/einingar",
           {unit}, 3030674, line.UnitCode());
    }
  }
  const String priceGroup = line.VarGroup()->GetAsString();
  if (!priceGroup.empty() && !company.GeGroupsExists(kPriceGroups, priceGroup)) {
    fail(u"Verðflokkun \"%s\"er ekki til!", {priceGroup}, 3040466, line.VarGroup());
  }
  // The customer's own item code may be blank. When filled in, the row must match the line's
  // customer, that code and the line's item together, so a code belonging to another item is
  // refused.
  if (!vqFieldByName(u"CustItemCode", true)->GetAsString().empty() && !ARINItemCodesExists(ictBoth)) {
    fail(u"Vörunúmer \"%s\" skuldunautar \"%s\" er ekki til eða tengt \"%s\" vörunúmeri.",
         {vqFieldByName(u"CustItemCode", true)->GetText(true), line.Customer()->GetText(true),
          line.ItemCode()->GetText(true)},
         3031524, vqFieldByName(u"CustItemCode", true));
  }
}

void TTableSoLine::ValidateStock(TTableSoHead* head) {
  SOLineObject& line = *fObj;
  TvqDefaultDatabase& company = so::CompanyOf(*this);
  const bool warehouses = company.InWarehouseVisible();
  const String warehouse = line.Warehouse()->GetAsString();
  // Without a warehouse the checks below have nothing to look up, so this one error ends the stock
  // checks. When warehouses are not shown, a blank one is accepted and the checks go on.
  if (warehouses && warehouse.empty()) {
    AddLineMessage(FormatCatalogMessage(u"Birgðageymslu má ekki vanta", {}, 3000841),
                   line.Warehouse());
    return;
  }
  const int32_t itemClass = Initemsobj().ItemClass()->GetAsInteger();
  // Items of other classes keep no stock here, so their warehouse, salesperson, batch and recipe
  // are not checked.
  if (itemClass != so::kStockItem && itemClass != so::kBillOfMaterialItem) return;
  const HeadValues h = ReadHead(head);
  const String code = line.ItemCode()->GetAsString();
  if (warehouses && h.salesType != kSoQuotation &&
      !company.ItemExistsInWarehouse(code, warehouse)) {
    AddLineMessage(FormatCatalogMessage(u"Vörunúmer er ekki til í birgðageymslu", {}, 3000837),
                   line.Warehouse());
  }
  // A line without a salesperson is bound to no salesperson's warehouse.
  const String salesPerson = line.SalesPerson()->GetAsString();
  // SalesPersonExists also leaves the salesperson table on the row read below, so it must be
  // called first. Quotations and sales type 5 are exempt.
  if (!salesPerson.empty() && company.SalesPersonExists(salesPerson, false) &&
      h.salesType != kSoQuotation && h.salesType != kInvoiceOnAccount) {
    TvqTable& persons = tables::GeSalesPersonTable(company);
    const String own = persons.vqFieldByName(u"Warehouse")->GetAsString();
    // A salesperson bound to a warehouse may sell from another when CanChangeWarehouse is set.
    // With own warehouse 01 and 02 on the line, the error comes just when that flag is off.
    if (!own.empty() && CompareTextIcelandic(own, warehouse) != 0 &&
        !persons.vqFieldByName(u"CanChangeWarehouse")->GetAsBoolean()) {
      AddLineMessage(FormatCatalogMessage(u"Sölumaður má ekki taka út úr þessari birgðageymslu",
                                          {}, 3011898),
                     line.Warehouse());
    }
  }
  ValidateBatch(head);
  if (itemClass == so::kBillOfMaterialItem &&
      !lookups::FindExact(tables::InBOMHeadTable(company), so::kBillsByItem,
                          {Variant::Str(code)})) {
    AddLineMessage(
        FormatCatalogMessage(u"Finn ekki uppskrift fyrir vörunúmer \"%s\".", {code}, 3004503),
        line.ItemCode());
  }
}

void TTableSoLine::ValidateBatch(TTableSoHead* head) {
  SOLineObject& line = *fObj;
  TvqDefaultDatabase& company = so::CompanyOf(*this);
  const HeadValues h = ReadHead(head);
  const String batch = line.BatchNumber()->GetAsString();
  // The sales type comes from the head, not the line. A blank batch number is not exempt: for an
  // item with batch stock it is looked up like any other.
  if (company.GetGeCtrlNumber(kCtrlUseBatches) == 0 ||
      (h.salesType != 0 && h.salesType != 7 && h.salesType != 8) ||
      !Initemsobj().UseBatchStock()->GetAsBoolean() ||
      company.GetGeCtrlNumber(kCtrlBatchOnlyOnPurchase) != 0 || batch == kDontCheckBatch) {
    return;
  }
  const String code = line.ItemCode()->GetAsString();
  TvqField* field = line.BatchNumber();
  if (!company.BatchExists(batch, code, false)) {
    AddLineMessage(FormatCatalogMessage(u"Lota finnst ekki", {}, 3011891), field);
    return;
  }
  TvqTable& batches = tables::InBatchNumberTable(company);
  // Lets two kinds of order, types 1 and 2, use an expired batch when the control is exactly 1. It
  // does not help with a closed batch, which is tested first.
  const bool creditMayUseExpired = company.GetGeCtrlNumber(kCtrlCreditExpiredBatch) == 1 &&
                                   (h.typeOfSalesOrder == 1 || h.typeOfSalesOrder == 2);
  if (batches.vqFieldByName(u"Closed")->GetAsBoolean()) {
    // The comparison is strict, so a batch whose expiry date equals the invoice date is still
    // accepted.
    AddLineMessage(FormatCatalogMessage(u"Lota er lokuð", {}, 3011892), field);
  } else if (batches.vqFieldByName(u"ExpiryDate")->GetAsDate() < h.invoiceDate &&
             !creditMayUseExpired) {
    AddLineMessage(FormatCatalogMessage(u"Lota er komin fram yfir fyrningardag", {}, 3011893),
                   field);
  } else {
    const String warehouse = line.Warehouse()->GetAsString();
    // Kept as the system does it: the row stays even when the line is refused later.
    if (!company.BatchWarehouseExists(code, batch, warehouse, false)) {
      company.CreateItemBatchWareHouse(code, batch, warehouse, 0);
    }
  }
}

void TTableSoLine::ValidateDimensions(TTableSoHead* head) {
  SOLineObject& line = *fObj;
  TvqDefaultDatabase& company = so::CompanyOf(*this);
  // One row for each dimension, so the loop below can treat them alike: how to test that a code
  // exists, which table then holds its row, and the two errors. checkEmpty says whether a blank
  // code is looked up too; that holds for dimension 1 alone, so a blank there is reported when no
  // such code exists.
  struct Dimension {
    bool used, checkEmpty;
    TvqField* field;
    bool (TvqDefaultDatabase::*exists)(const String&, bool);
    TvqTable& (*table)(TvqDefaultDatabase&);
    const char16_t* missing;
    int32_t missingId;
    const char16_t* closed;
    int32_t closedId;
  };
  const Dimension dimensions[] = {
      {company.Dim1Visible(), true, line.Dim1(), &TvqDefaultDatabase::Dim1Exists,
       &tables::GEDim1Table, u"Deild er ekki til", 3000873,
       u"Deild er lokuð og því má ekki bóka á deildina", 3000996},
      {company.Dim2Visible(), false, line.Dim2(), &TvqDefaultDatabase::Dim2Exists,
       &tables::GEDim2Table, u"Verkefni er ekki til í verkefnaskrá", 3000995,
       u"Verkefni er lokað og því má ekki bóka á verkefnið", 3000997},
      {company.Dim3Visible(), false, line.Dim3(), &TvqDefaultDatabase::Dim3Exists,
       &tables::GEDim3Table, u"Innslegin viðfangsefni er ekki til.", 3031572,
       u"Innslegin viðfangsefni er lokað fyrir bókun.", 3031573},
  };
  for (const Dimension& d : dimensions) {
    const String value = d.field->GetAsString();
    // Dimension 2 counts blanks as empty, dimension 3 only the empty code.
    const bool blank = d.field == line.Dim2() ? OnlySpaces(value) : value.empty();
    if (!d.used || (!d.checkEmpty && blank)) continue;
    // The existence test comes first because it also moves the dimension's table to the row whose
    // Closed field is read next.
    if (!(company.*d.exists)(value, false)) {
      AddLineMessage(FormatCatalogMessage(d.missing, {}, d.missingId), d.field);
    } else if (d.table(company).vqFieldByName(u"Closed")->GetAsBoolean()) {
      AddLineMessage(FormatCatalogMessage(d.closed, {}, d.closedId), d.field);
    }
  }
  // This looks at the head's dimension 1, not the line's, and gives a warning that does not stop
  // the line. A line without a head reads as blank and is warned about too.
  if (company.Dim1Visible() && ReadHead(head).dim1.empty() &&
      company.GetGeCtrlNumber(kCtrlSalesOrdersPosting) == 1 &&
      company.GetGeCtrlNumber(kCtrlWarnDim1MissingInHead) == 1) {
    AddLineWarning(FormatCatalogMessage(u"Vantar að skrá deild í haus á reikningi", {}, 3030167));
  }
}

void TTableSoLine::ValidateTerms(TTableSoHead* head) {
  SOLineObject& line = *fObj;
  TvqDefaultDatabase& company = so::CompanyOf(*this);
  const String code = line.ItemCode()->GetAsString();
  // The customer is taken from the head, so the item list is checked against the customer being
  // invoiced even if the line's own field differs.
  if (!company.INARCustomerItemsValidItem(ReadHead(head).customer, code)) {
    AddLineMessage(
        FormatCatalogMessage(u"Skuldunautur má ekki versla þetta vörunúmer", {}, 3013878),
        line.ItemCode());
  }
  ValidateUBLUnit();
  const String extraFeeItem = Initemsobj().ExtraFeeItemCode()->GetAsString();
  if (!extraFeeItem.empty() && company.GetGeCtrlNumber(kCtrlExtraFee) != 0 &&
      !company.ItemExists(extraFeeItem, false)) {
    AddLineMessage(FormatCatalogMessage(u"Vörunúmer %s fyrir vörugjald er ekki til.",
                                        {extraFeeItem}, 3030951),
                   line.ItemCode());
  }
  const double margin = line.MarginRatioPercent()->GetAsFloat();
  bool showError = false;
  // The call returns the lowest margin allowed and sets showError, which decides between an error
  // and a warning. A margin of 12.5 against a minimum of 15 is reported either way; a margin equal
  // to the minimum passes.
  const double minimum = company.SOGetMinMarginRatio(
      line.SalesPerson()->GetAsString(), code,
      static_cast<int32_t>(line.InvoiceDate()->GetAsDate()), margin, showError);
  if (margin < minimum) {
    const char16_t* text = u"Framlegð sölulínu %s%% er komin niður fyrir leyfilega "
                           u"lágmarksframlegð %s%% vöru %s.";
    const FormatArgs args = {PercentText(margin), PercentText(minimum), code};
    if (showError) {
      AddLineMessage(FormatCatalogMessage(text, args, 3039076), line.ItemCode());
    } else {
      AddLineWarning(FormatCatalogMessage(text, args, 3039077));
    }
  }
  const uint32_t rentTo = line.RegistrationDateTo()->GetAsDate();
  const uint32_t rentFrom = line.RegistrationDateFrom()->GetAsDate();
  // An open end date, 0, is accepted, and so is a rental that ends on the day it starts; just an
  // end before the start is refused.
  if (company.GetGeCtrlNumber(kCtrlRentalDatesOnLines) == 1 &&
      company.GetGeCtrlNumber(kCtrlDailyRateOnLines) == 1 &&
      line.RecurringOrderDailyRate()->GetAsBoolean() && rentTo != 0 && rentTo < rentFrom) {
    AddLineMessage(
        FormatCatalogMessage(
            u"Gildir til dagsetning %s er minni en gildir frá dagsetning %s fyrir leigu.",
            {DateText(rentTo), DateText(rentFrom)}, 3049469),
        line.ItemCode());
  }
}

void TTableSoLine::ValidateUBLUnit() {
  SOLineObject& line = *fObj;
  TvqDefaultDatabase& company = so::CompanyOf(*this);
  const String unit = line.UnitCode()->GetAsString();
  if (company.GetGeCtrlNumber(kCtrlUseUBL) == 1 &&
      company.GetGeCtrlNumber(kCtrlUBLUploadMethod) == 0 &&
      !CustomerObj().UBLInvoices()->GetAsBoolean() && !unit.empty() &&
      company.SystemCountryIsIceLand()) {
    if (!company.InUnitCodeExists(unit, false)) {
      AddLineMessage(FormatCatalogMessage(u"Eining finnst ekki í einingatöflu", {}, 3028264),
                     line.UnitCode());
    } else {
      // The units table stands on the unit that InUnitCodeExists found. Either the unit's own code
      // or the UBL code given in its row may be the known one; the error needs both to fail.
      const String ublUnit =
          tables::InUnitsTable(company).vqFieldByName(u"UBLUnit")->GetAsString();
      if (!company.UBLConstantExists(kUBLUnitConstants, unit, false) &&
          !company.UBLConstantExists(kUBLUnitConstants, ublUnit, false)) {
        AddLineMessage(FormatCatalogMessage(
                           u"Eining er ekki lögleg UBL eining. Sjá einingatöflu í birgðakerfi",
                           {}, 3028263),
                       line.UnitCode());
      }
    }
  }
}

// The link is stored under a text key made of the head id, the sequence number and whether the
// table is a posted one, so the same numbers on open and posted lines give different keys. A link
// value that is not a whole number counts as no link and gives 0.
int32_t TTableSoLine::LinkedPurchaseOrder() {
  const String key = SoPoLineDebugText(fObj->HeadId()->GetAsInteger(),
                                       fObj->SequenceNumber()->GetAsInteger(),
                                       BoolProp(tbpIsPostedTable));
  const auto order = so::CompanyOf(*this).GeLinksValueTo(
      TComboBox_GeLinksSystemUnit::_cbGeLinkSoLineToPoLine, key, true);
  return std::holds_alternative<int32_t>(order) ? std::get<int32_t>(order) : 0;
}

void TTableSoLine::ValidatePurchaseOrderLink(TTableSoHead* head) {
  SOLineObject& line = *fObj;
  // Old values to compare exist in edit state alone, and a head without a link id cannot lead to a
  // purchase order, so the link search is spared.
  if (line.SalesType()->GetAsInteger() != kSoBackOrder || State() != dsEdit ||
      ReadHead(head).linkId <= 0) {
    return;
  }
  const int32_t order = LinkedPurchaseOrder();
  if (order == 0) return;
  // A change of quantity, say from 10 to 12, or of item warns that the linked purchase order no
  // longer matches by itself; the line is still stored. Other changes pass silently.
  const bool changed = OldValueFloat(*line.Quantity()) != line.Quantity()->GetAsFloat() ||
                       OldValue(*line.ItemCode()).AsString() != line.ItemCode()->GetAsString();
  if (changed) {
    AddLineWarning(SafeFormat(u"Athugið að þessi lína er tengd innkaupapöntun %s",
                              {IntToStr(order)}));
  }
}

}  // namespace brennic
