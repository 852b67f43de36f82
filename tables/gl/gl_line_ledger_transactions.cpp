// The ledger rows a posted journal line makes: a GL transaction and, for lines that name a
// customer, vendor, job or asset, that sub-ledger's transaction. Each is filled from the current
// line into a record object of the target table; the caller inserts and stores the row.
#include <cmath>

#include "companydb/default_database.h"
#include "companydb/generated/ar_tables.h"
#include "companydb/generated/in_tables.h"
#include "companydb/generated/or_tables.h"
#include "companydb/generated/pj_tables.h"
#include "db/field/field.h"
#include "db/table/table.h"
#include "foundation/amounts.h"
#include "foundation/icelandic_collation.h"
#include "platform/exception.h"
#include "platform/variant.h"
#include "records/base/base_head_table.h"
#include "records/definitions/generated/ap_records.h"
#include "records/definitions/generated/ar_records.h"
#include "records/definitions/generated/gl_records.h"
#include "records/definitions/generated/pj_records.h"
#include "tables/gl/gl_codes.h"
#include "tables/gl/gl_transactions.h"
#include "tables/gl/journal_line_table.h"
#include "tables/or/fee_transaction_tables.h"
#include "tables/or/generated/least_tables.h"

namespace brennic {
namespace {

constexpr int32_t kSettlementMiscType = 2, kSplitJournalMiscType = 3, kSplitJournalHType = 5;
constexpr int32_t kJobJournal = 3, kGLJournal = 0;
constexpr int32_t kSettledRecordType = 6, kSettledType = 2;
constexpr int32_t kOriginARTrans = 4, kOriginMemberFee = 3, kOriginFromSubLedger = 1;
constexpr int32_t kJobTypeFromJournal = 5, kJobCodeFromJournal = 1;
constexpr int32_t kExtendedJobLines = 171;  // "AP-USEEXTENDEDJOBTOAPILINEFORM"
constexpr int32_t kByRecordId = 0, kMemberFeeTransById = 1, kMemberFeeByBatchKey = 14;
constexpr const char16_t* kReconciliationCode = u"RG";

// Writes into one target object from the current line.
class RowWriter {
 public:
  RowWriter(TTableGLJournalLine& line, TFieldsBaseObject& target) : fLine(line), fTarget(target) {
    TvqField* first = target.SlotCount() > 0 ? target.Slot(0) : nullptr;
    fTable = first != nullptr ? dynamic_cast<TvqTable*>(first->Table()) : nullptr;
  }
  bool Bound() const { return fTable != nullptr; }
  TvqField* Target(const char16_t* name) const {
    const int slot = fTarget.PublishedFieldSlot(name);
    if (slot < 0 || static_cast<size_t>(slot) >= fTarget.SlotCount()) {
      throw Exception(u"The ledger row has no field " + String(name));
    }
    return fTarget.Slot(slot);
  }
  TvqField* Line(const char16_t* name) const { return fLine.vqFieldByName(name); }
  void Set(const char16_t* name, const Variant& value) { Target(name)->SetAsVariant(value); }
  void Copy(const char16_t* name, const char16_t* from) { Set(name, Line(from)->GetAsVariant()); }
  void Copy(std::initializer_list<const char16_t*> names) {
    for (const char16_t* name : names) Copy(name, name);
  }
  // The adjustments of settled and exchange-difference rows skip the change events.
  void Adjust(const char16_t* name, const Variant& value) {
    if (fTable != nullptr) {
      fTable->AssignValueNoChangeEvent(Target(name), value);
    } else {
      Set(name, value);
    }
  }

 private:
  TTableGLJournalLine& fLine;
  TFieldsBaseObject& fTarget;
  TvqTable* fTable = nullptr;
};

struct HeadValues {
  String code;
  int32_t journalType = 0, miscType = 0;
  String period;
  bool Settlement() const { return miscType == kSettlementMiscType; }
  bool Reconciliation() const {
    return journalType == gl::kCustomerJournal &&
           CompareTextIcelandic(code, kReconciliationCode) == 0;
  }
};

HeadValues HeadOf(TTableGLJournalLine& line) {
  BaseHeadTable* head = line.MasterHead();
  return {head->vqFieldByName(u"Code")->GetAsString(),
          head->vqFieldByName(u"JournalType")->GetAsInteger(),
          head->vqFieldByName(u"JournalMiscType")->GetAsInteger(),
          head->vqFieldByName(u"AccountPeriod")->GetAsString()};
}

void CommonStart(RowWriter& row) {
  row.Copy({u"RecordCreator", u"RecordCreated", u"RecordModifier", u"RecordModified"});
  row.Set(u"Origin", Variant::Integer(0));
  row.Copy({u"HeadId", u"SequenceNumber"});
}

void CopySubLedgerValues(RowWriter& row, const char16_t* party) {
  row.Copy(party, u"SubAccount");
  row.Copy({u"JournalDate", u"Voucher", u"JournalType", u"Code", u"Text", u"Reference",
            u"InvoiceNumber", u"DueDate", u"DebCred", u"Amount", u"InputAmount", u"Dim1", u"Dim2",
            u"Dim3", u"CurrencyCode", u"Exchange", u"CurAmount", u"ExchAdjusted"});
  row.Copy(u"LedgerAccount", u"Account");
}

// The record type and settlement of a customer or vendor row.
void SettleSubLedgerRow(RowWriter& row, const HeadValues& head, const char16_t* recordType) {
  const double amount = row.Line(u"Amount")->GetAsFloat();
  const double curAmount = row.Line(u"CurAmount")->GetAsFloat();
  if (head.Settlement()) {
    row.Adjust(recordType, Variant::Integer(kSettledRecordType));
    row.Adjust(u"SettledType", Variant::Integer(kSettledType));
    row.Adjust(u"SettleAmount", Variant::Double(curAmount));
    row.Adjust(u"SettleCurAmount", Variant::Double(0));
    row.Adjust(u"Amount", Variant::Double(curAmount));
    row.Adjust(u"CurAmount", Variant::Double(0));
  } else if (head.Reconciliation()) {
    row.Adjust(recordType, Variant::Integer(kSettledRecordType));
    row.Adjust(u"SettledType", Variant::Integer(kSettledType));
    row.Adjust(u"Amount", Variant::Double(amount));
    row.Adjust(u"SettleAmount", Variant::Double(amount));
  } else {
    row.Set(recordType, Variant::Integer(GlTransFlag(*row.Line(u"DebCred")) == 1 ? 1 : 0));
  }
  if (row.Line(u"LineType")->GetAsInteger() != gl::kExchangeDifferenceLine) return;
  if (!row.Bound()) throw Exception(u"GLTables _tyMachineExchangeDifference");
  row.Adjust(recordType, Variant::Integer(kSettledRecordType));
  row.Adjust(u"SettledType", Variant::Integer(kSettledType));
  row.Adjust(u"Amount", Variant::Double(amount));
  row.Adjust(u"InputAmount", Variant::Double(amount));
  row.Adjust(u"ABSAmount", Variant::Double(std::fabs(amount)));
  row.Adjust(u"Exchange", row.Line(u"Exchange")->GetAsVariant());
  row.Adjust(u"CurAmount", Variant::Double(0));
  row.Adjust(u"SettleAmount", Variant::Double(amount));
  row.Adjust(u"SettleCurAmount", Variant::Double(0));
}

}  // namespace

void TTableGLJournalLine::AssignTo(GLTransObject& gltObj) {
  RowWriter row(*this, gltObj);
  const HeadValues head = HeadOf(*this);
  CommonStart(row);
  row.Copy({u"Account",
            u"JournalDate",
            u"Voucher",
            u"JournalType",
            u"Code",
            u"Text",
            u"Reference",
            u"InvoiceNumber",
            u"DueDate",
            u"TaxCode",
            u"TaxGroup",
            u"TaxPercent",
            u"PostOriginCode",
            u"DebCred",
            u"Amount",
            u"InputAmount",
            u"Dim1",
            u"Dim2",
            u"Dim3",
            u"AllocateLevel",
            u"CurrencyCode",
            u"Exchange",
            u"CurAmount",
            u"ExchAdjusted",
            u"Krofunumer",
            u"MixedBuisnessRatio",
            u"PaymentTypeId",
            u"Quantity",
            u"NumberOfQuantity",
            u"QuantityUnitCode",
            u"GlExportDate",
            u"ContractBuisnessRatio",
            u"PercentageOfVATUsed"});
  if (fObj->JournalType()->GetAsInteger() != kGLJournal ||
      GlTransFlag(*fObj->PostOriginCode()) == kOriginFromSubLedger) {
    row.Copy(u"SubAccount", u"SubAccount");
  }
  row.Set(u"ABSAmount", Variant::Double(std::fabs(fObj->Amount()->GetAsFloat())));
  row.Set(u"LastExchAdj", Variant::Integer(0));
  row.Set(u"ExchStatus", Variant::Integer(0));
  row.Set(u"RecordBridgeUsed", Variant::Boolean(false));
  row.Set(u"JournalHCode", Variant::Str(head.code));
  row.Set(u"JournalHType",
          Variant::Integer(head.miscType == kSplitJournalMiscType ? kSplitJournalHType
                                                                  : head.journalType));
  row.Set(u"PeriodId", Variant::Str(head.period));
  if (head.Settlement() || head.Reconciliation()) row.Adjust(u"CurAmount", Variant::Double(0));
}

void TTableGLJournalLine::AssignTo(APTransObject& aptObj) {
  RowWriter row(*this, aptObj);
  const HeadValues head = HeadOf(*this);
  CommonStart(row);
  CopySubLedgerValues(row, u"Vendor");
  row.Copy({u"OCRBank", u"OCRBankAccount", u"OCRBankAccType", u"OCRPaymentReference",
            u"OCRSlipNumber", u"OCRDate", u"UseOCR", u"TypeOfPaymentSlip"});
  row.Set(u"JournalHType", Variant::Integer(head.journalType));
  row.Set(u"ABSAmount", Variant::Double(std::fabs(fObj->Amount()->GetAsFloat())));
  row.Set(u"LastExchAdj", Variant::Integer(0));
  row.Set(u"ExchStatus", Variant::Integer(0));
  row.Set(u"SettledType", Variant::Integer(0));
  SettleSubLedgerRow(row, head, u"APRecordType");
}

void TTableGLJournalLine::AssignTo(ARTransObject& artObj) {
  RowWriter row(*this, artObj);
  const HeadValues head = HeadOf(*this);
  TvqDefaultDatabase& company = Company();
  CommonStart(row);
  CopySubLedgerValues(row, u"Customer");
  row.Copy(u"BatchId", u"BatchId");
  row.Set(u"JournalHCode", Variant::Str(head.code));
  row.Set(u"JournalHType", Variant::Integer(head.journalType));
  row.Set(u"ABSAmount", Variant::Double(std::fabs(fObj->Amount()->GetAsFloat())));
  row.Set(u"SettledType", Variant::Integer(0));
  if (company.GLSveitMultiCustLedgerCodes()) row.Copy(u"CustLedgerCode", u"CustLedgerCode");
  AssignSourcePaymentMode(row.Target(u"PaymentMode"), row.Target(u"CampaignId"));
  SettleSubLedgerRow(row, head, u"ARRecordType");
}

// PaymentMode and CampaignId of the customer or member-fee transaction the line came from.
void TTableGLJournalLine::AssignSourcePaymentMode(TvqField* paymentMode, TvqField* campaignId) {
  const int32_t source = fObj->MiscTransRecordId()->GetAsInteger();
  if (source == 0) return;
  TvqDefaultDatabase& company = Company();
  const int32_t origin = GlTransFlag(*fObj->PostOriginCode());
  if (origin == kOriginARTrans) {
    TvqTable& trans = tables::ARTransTable(company);
    trans.SetIndexNumber(kByRecordId);
    if (!trans.Findkey({Variant::Integer(source)})) return;
    paymentMode->SetAsVariant(trans.vqFieldByName(u"PaymentMode")->GetAsVariant());
    campaignId->SetAsVariant(trans.vqFieldByName(u"CampaignId")->GetAsVariant());
    return;
  }
  if (origin != kOriginMemberFee) return;
  TvqTable& fees = tables::ORMemberFeeTransTable(company);
  fees.SetIndexNumber(kMemberFeeTransById);
  if (!fees.Findkey({Variant::Integer(source)})) return;
  paymentMode->SetAsVariant(fees.vqFieldByName(u"PaymentMode")->GetAsVariant());
  auto heads = company.Factory<TTableORMemberFeeTransHead>();
  heads->SetIndexNumber(kByRecordId);
  if (heads->Findkey({fees.vqFieldByName(u"HeadId")->GetAsVariant()}) &&
      !heads->vqFieldByName(u"CampaignId")->GetAsString().empty()) {
    campaignId->SetAsVariant(heads->vqFieldByName(u"CampaignId")->GetAsVariant());
    return;
  }
  TvqTable& memberFees = tables::ORMemberFeeTable(company);
  memberFees.SetIndexNumber(kMemberFeeByBatchKey);
  if (memberFees.Findkey({fees.vqFieldByName(u"BatchKey")->GetAsVariant()})) {
    campaignId->SetAsVariant(memberFees.vqFieldByName(u"CampaignId")->GetAsVariant());
  }
}

void TTableGLJournalLine::AssignTo(PJTransObject& pjtObj) {
  RowWriter row(*this, pjtObj);
  TvqDefaultDatabase& company = Company();
  CommonStart(row);
  const GLJournalLineObject& line = *fObj;
  const uint32_t date = line.JournalDate()->GetAsDate();
  row.Copy(u"JournalDate", u"JournalDate");
  row.Copy(u"EmployeeNumber", u"PjEmployer");
  const String job = line.JournalType()->GetAsInteger() == kJobJournal
                         ? line.SubAccount()->GetAsString()
                         : line.PjProjectNumber()->GetAsString();
  row.Set(u"JobNumber", Variant::Str(job));
  String currency = line.CurrencyCode()->GetAsString();
  if (company.PjJobExists(job, false)) {
    const String customer =
        tables::PjJobTable(company).vqFieldByName(u"CustomerToBill")->GetAsString();
    row.Set(u"CustomerNumber", Variant::Str(customer));
    if (company.CustomerExists(customer, false)) {
      const String own =
          tables::ARCustomerTable(company).vqFieldByName(u"CurrencyCode")->GetAsString();
      currency = company.CurrencyVisible() && !own.empty() ? own : company.LocalCurrency();
    }
  }
  row.Set(u"CurrencyCode", Variant::Str(currency));
  row.Set(u"JobType", Variant::Integer(kJobTypeFromJournal));
  row.Set(u"JobCode", Variant::Integer(kJobCodeFromJournal));
  row.Copy({u"Dim1", u"Dim2", u"Dim3"});
  row.Copy(u"ItemNumber", u"PjItemCode");
  if (company.ItemCodeExists(line.PjItemCode()->GetAsString(), false)) {
    row.Set(u"UnitCode", tables::InItemsTable(company).vqFieldByName(u"UnitCode")->GetAsVariant());
  }
  row.Set(u"ShouldBeBilled", Variant::Boolean(true));
  row.Copy(u"Text", u"Text");
  const double lineExchange = line.Exchange()->GetAsFloat();
  double exchange = lineExchange;
  if (CompareTextIcelandic(currency, line.CurrencyCode()->GetAsString()) != 0) {
    exchange = company.CurrencyRateSell(currency, date);
    if (exchange == 0) exchange = 1;
  }
  row.Set(u"Exchange", Variant::Double(exchange));
  const double pjAmount = line.PjAmount()->GetAsFloat();
  double quantity = line.Quantity()->GetAsFloat();
  if (quantity == 0) quantity = pjAmount < 0 ? -1 : 1;
  row.Set(u"Quantity", Variant::Double(quantity));
  row.Set(u"SaleQuantity", Variant::Double(quantity));
  const int16_t decimals = static_cast<int16_t>(company.CompanyDecimals());
  const double unitAmount = RoundToDecimals(
      decimals, std::fabs((company.GetGeCtrlNumber(kExtendedJobLines) == 1 ? lineExchange * pjAmount
                                                                           : pjAmount) /
                          quantity));
  const double numberOfQuantity = line.NumberOfQuantity()->GetAsFloat();
  const double unitCost = RoundToDecimals(
      decimals,
      std::fabs(numberOfQuantity == 0 ? lineExchange * line.CurAmount()->GetAsFloat() / quantity
                                      : numberOfQuantity / quantity));
  const double totalAmount = unitAmount * quantity;
  row.Set(u"UnitAmount", Variant::Double(unitAmount));
  row.Set(u"UnitCost", Variant::Double(unitCost));
  row.Set(u"TotalAmount", Variant::Double(totalAmount));
  row.Set(u"TotalCost", Variant::Double(unitCost * quantity));
  row.Set(u"CurAmount",
          Variant::Double(
              company.IsLocalCurrency(currency)
                  ? totalAmount
                  : RoundToDecimals(static_cast<int16_t>(company.CurrencyDecimals(currency)),
                                    totalAmount / exchange)));
  row.Set(u"PjOrgUnitPrice", Variant::Double(unitAmount));
  const double margin = totalAmount - unitCost * quantity;
  row.Set(u"MarginRatio", Variant::Double(margin));
  if (!IsZeroAmount(totalAmount)) {
    row.Set(u"MarginRatioPercent",
            Variant::Double(RoundToDecimals(2, margin * 100 / std::fabs(totalAmount))));
  }
  row.Set(u"NoReCalcAllowed", Variant::Boolean(true));
  row.Copy(u"PhaseId", u"PjPhaseId");
  row.Copy(u"TaskId", u"PjTaskId");
  row.Copy(u"JobRequestId", u"JobRequestId");
  row.Set(u"Warehouse", Variant::Str(company.GetDefaultWareHouse()));
  row.Copy(u"Reference", u"Reference");
  row.Copy(u"GlAccount", u"Account");
  row.Copy(u"GlVoucher", u"Voucher");
}

void TTableGLJournalLine::AssignTo(FATransObject& fatObj) {
  RowWriter row(*this, fatObj);
  const HeadValues head = HeadOf(*this);
  CommonStart(row);
  row.Copy(u"AssetNumber", u"SubAccount");
  row.Copy(u"Description", u"Text");
  row.Copy(u"JournalDate", u"JournalDate");
  row.Copy(u"LedgerAccount", u"Account");
  row.Copy({u"Voucher", u"JournalType", u"Code", u"Reference", u"DebCred", u"Amount",
            u"InputAmount", u"CurrencyCode", u"Exchange", u"CurAmount", u"Dim1", u"Dim2", u"Dim3",
            u"FixedAssetPersIdNumber", u"FixedAssetPostpGainLoss", u"FixedAssetPostpGroup"});
  const double amount = fObj->Amount()->GetAsFloat();
  row.Set(u"JournalHType", Variant::Integer(head.journalType));
  row.Set(u"ABSAmount", Variant::Double(std::fabs(amount)));
  row.Set(u"FixedAssetTaxInOut", Variant::Double(fObj->InputAmount()->GetAsFloat() - amount));
  row.Set(u"DepreciationType", Variant::Integer(amount < 0 ? 2 : 1));
}

}  // namespace brennic
