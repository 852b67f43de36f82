// Storing and deleting a sales line: one transaction that keeps every record depending on the
// line in step with it (warehouse, fabrication, sales totals, back-order reservation, extended
// row, memo, item location, own share, stock transaction, extra-fee line, vehicle link, project
// transactions, a redeemed gift certificate), rolled back and raised again on any failure.
#include <cmath>

#include "companydb/default_database.h"
#include "companydb/generated/so_tables.h"
#include "db/database_error.h"
#include "db/field/field.h"
#include "foundation/amounts.h"
#include "foundation/messages.h"
#include "foundation/record_link_keys.h"
#include "platform/exception.h"
#include "records/base/scope_guards.h"
#include "records/definitions/generated/in_records.h"
#include "records/definitions/generated/so_records.h"
#include "tables/so/so_head_tables.h"
#include "tables/so/so_helpers.h"
#include "tables/so/so_line_tables.h"
#include "tables/so/so_sales_types.h"
#include "tables/validation_messages.h"

namespace brennic {
namespace {

// PERSISTENT: codes and control numbers of the stored lines.
constexpr int32_t kHeadOriginPointOfSale = 5;
constexpr int32_t kCtrlWarehouses = 10;  // "IN-WAREHOUSES"
constexpr int32_t kLineMemoPage = 101, kEveryPage = -1, kMemoActionSave = 1;
constexpr int32_t kGiftCertificatePaper = 9;
constexpr double kQuantityStep = 0.0001;

}  // namespace

// The customer's own share of the line; a share half a unit past its last decimal is taken down
// a little so that the later rounding goes down.
void TTableSoLine::UpdateOwnShare() {
  SOLineObject& line = *fObj;
  double amount = line.NetAmountWithTax()->GetAsFloat();
  if (TvqField* insurance = vqFieldByName(u"SIAmount", true);
      insurance != nullptr && insurance->Active()) {
    amount -= insurance->GetAsFloat();
  }
  double share = amount;
  const double payer = line.PayerPercentAmount()->GetAsFloat();
  if (!IsZeroAmount(payer)) {
    share = line.PayerShareAmountUsed()->GetAsBoolean() ? amount - payer
                                                        : (100 - std::fabs(payer)) / 100 * amount;
  }
  const int32_t decimals = so::CompanyOf(*this).CompanyDecimals();
  const double scale = std::pow(10.0, decimals);
  const double scaled = share * scale;
  const double pastHalf = std::fabs((scaled - std::trunc(scaled)) / scale) - 0.5 / scale;
  if (std::fabs(pastHalf) < std::pow(10.0, -(decimals + 2)))
    share -= std::pow(10.0, -(decimals + 3));
  AssignValueNoChangeEvent(line.SelfAmountShare(), Variant::Double(share));
}

void TTableSoLine::CheckLineWarehouse() {
  SOLineObject& line = *fObj;
  if (!OnlySpaces(line.Warehouse()->GetAsString())) return;
  TvqDefaultDatabase& company = so::CompanyOf(*this);
  if (company.GetGeCtrlNumber(kCtrlWarehouses) != 0) {
    RaiseDatabaseError(FormatCatalogMessage(u"Verður að skrá birgðageymslu á línu!", {}, 3031424) +
                           line.SalesType()->GetAsString(),
                       {TableName()}, kErrFieldValueInvalid, line.Warehouse());
  }
  AssignValueNoChangeEvent(line.Warehouse(), Variant::Str(company.GetDefaultWareHouse()));
}

void TTableSoLine::InternalPost() {
  fExtraLineWasPosted = fExtraLineWasDeleted = fExtraLineWasChanged = false;
  SOLineObject& line = *fObj;
  TTableSoHead* head = SoMaster();
  SOHeadObject* h = head != nullptr ? head->Obj() : nullptr;
  const bool pointOfSale = h != nullptr && h->Origin()->GetAsInteger() == kHeadOriginPointOfSale;
  if (!pointOfSale && h != nullptr && CalcOnPost && !NoCalc && !fNoSICalc &&
      !BoolProp(tbpIsPostedTable)) {
    Recalculate(*h, nullptr, FindNewPrices, TCalcLineType::_cltBasic);
    if (line.SalesType()->GetAsInteger() != h->SalesType()->GetAsInteger()) {
      AssignValueNoChangeEvent(line.SalesType(), h->SalesType()->GetAsVariant());
    }
  }
  // A delivery is an edit of a stored line: a line inserted (a copy) changes no delivered quantity.
  if (head != nullptr && State() == dsEdit && line.SalesType()->GetAsInteger() == kSoBackOrder &&
      head->SOIncReferenceOnQtyDelChangeActive &&
      std::fabs(line.QuantityDelivered()->GetAsFloat() -
                OldValueFloat(*line.QuantityDelivered())) >= kQuantityStep) {
    head->DoSOIncReferenceOnQtyDelChange = true;
  }
  // The kernel's write drops the modified flags: what the steps after it need is read first.
  const bool editing = State() == dsEdit;
  const bool memoChanged = fMemoText != nullptr && fMemoText->Modified();
  const String memo = memoChanged ? fMemoText->GetAsString() : String();
  if (memoChanged) SameBufferCheckOnEditPost = false;
  TransactionScope transaction(*Database());
  CheckLineWarehouse();
  SetVariationTransType();
  FabricateLine();
  UpdateSalesTotals(false);
  SaveLineExtended(editing);
  if (h != nullptr && h->SalesType()->GetAsInteger() == kSoBackOrder) {
    AssignValueNoChangeEvent(line.OrderedQuantity(), line.Quantity()->GetAsVariant());
  }
  SaveItemLocation();
  UpdateBackOrderReservation(false);
  ClearVehicleLinks(false, editing);
  if (!HeadInPosting()) UpdateOwnShare();
  BaseLineTable::InternalPost();
  RepointFabricationOrigin();
  if (line.LineIdentifier()->GetAsInteger() == 0 && !BoolProp(tbpIsPostedTable)) {
    RaiseDatabaseError(u"InternalPost - LineIdentifier er 0", {TableName()}, kErrFieldValueInvalid,
                       line.LineIdentifier());
  }
  InternalUpdateInTrans(false);
  if (memoChanged) {
    so::CompanyOf(*this).InsertUpdateGeMemo(TableID(), line.HeadId()->GetAsInteger(),
                                            line.LineIdentifier()->GetAsInteger(), kLineMemoPage,
                                            memo, kMemoActionSave, Database());
  }
  if (!pointOfSale) CreateExtraFeeLine(editing);
  StoreVehicleLink();
  transaction.Commit();
}

void TTableSoLine::InternalDelete() {
  fExtraLineWasPosted = fExtraLineWasDeleted = fExtraLineWasChanged = false;
  SOLineObject& line = *fObj;
  TransactionScope transaction(*Database());
  if (BoolProp(tbpIsPostedTable) && line.SalesType()->GetAsInteger() == kSoSalesOrder && !FixMode) {
    throw Exception(u"System error. Can not delete from Posted-SoLine!");
  }
  SetVariationTransType();
  UpdateSalesTotals(true);
  InternalUpdateInTrans(true);
  UpdateBackOrderReservation(true);
  const int32_t headId = line.HeadId()->GetAsInteger();
  const int32_t lineIdentifier = line.LineIdentifier()->GetAsInteger();
  if (lineIdentifier == 0 && !BoolProp(tbpIsPostedTable)) {
    RaiseDatabaseError(u"InternalDelete - LineIdentifier er 0", {TableName()},
                       kErrFieldValueInvalid, line.LineIdentifier());
  }
  const bool posting = HeadInPosting();
  if (!posting)
    so::CompanyOf(*this).DeleteGeMemo(TableID(), headId, Database(), lineIdentifier, kEveryPage);
  DeleteFabrication(line.FabricationNumber()->GetAsInteger());
  UnlinkProjectTrans();
  DeleteLineExtended();
  if (!MasterUpdating()) {
    const int32_t sequence = line.SequenceNumber()->GetAsInteger();
    DeleteExtraLines(true, {Variant::Integer(headId), Variant::Integer(sequence + 1)},
                     {Variant::Integer(headId), Variant::Integer(sequence + 3)});
  }
  if (!posting) RestoreGiftCertificate();
  ClearVehicleLinks(true, false);
  ClearPurchaseOrderLinks();
  BaseLineTable::InternalDelete();
  transaction.Commit();
}

// A returned gift certificate (a negative quantity of a certificate item naming its paper) is
// valid again.
void TTableSoLine::RestoreGiftCertificate() {
  SOLineObject& line = *fObj;
  const String paperNumber = line.Reference()->GetAsString();
  if (line.Quantity()->GetAsFloat() >= 0 || OnlySpaces(paperNumber) ||
      !Initemsobj().GiftCertificate()->GetAsBoolean()) {
    return;
  }
  TvqDefaultDatabase& company = so::CompanyOf(*this);
  if (!company.SOPaperExists(kGiftCertificatePaper, paperNumber, false)) return;
  // The search left the papers table on the certificate.
  TvqTable& papers = tables::SOPapersTable(company);
  papers.Edit();
  papers.vqFieldByName(u"Valid")->SetAsBoolean(true);
  for (const char16_t* name :
       {u"UsedDate", u"DestinationInvoiceRecordID", u"UsedOnTill", u"RecordStatus"}) {
    papers.vqFieldByName(name)->SetAsInteger(0);
  }
  papers.Post();
}

// A back-order line of a head linked to purchase orders leaves no link to their lines.
void TTableSoLine::ClearPurchaseOrderLinks() {
  SOLineObject& line = *fObj;
  if (line.SalesType()->GetAsInteger() != kSoBackOrder) return;
  TTableSoHead* head = SoMaster();
  if (head == nullptr || head->Obj() == nullptr || head->Obj()->LinkId()->GetAsInteger() <= 0)
    return;
  so::CompanyOf(*this).ClearGeLinks(SoPoLineDebugText(line.HeadId()->GetAsInteger(),
                                                      line.SequenceNumber()->GetAsInteger(),
                                                      BoolProp(tbpIsPostedTable)));
}

}  // namespace brennic
