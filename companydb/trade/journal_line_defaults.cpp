// What a journal or payables line takes from a standard text and from the record of its line
// type.
#include "companydb/default_database.h"
#include "companydb/generated/ap_tables.h"
#include "companydb/generated/ar_tables.h"
#include "companydb/generated/gl_tables.h"
#include "companydb/generated/pj_tables.h"
#include "companydb/lookups/lookup_shapes.h"
#include "db/field/field.h"
#include "db/table/table.h"
#include "records/definitions/generated/ap_records.h"
#include "records/definitions/generated/ar_records.h"

namespace brennic {
namespace {

using lookups::FieldText;

// PERSISTENT: GLJTEXT index 1 (Code).
constexpr int32_t kTextsByCode = 1;
// The integer tag by which the journal and invoice line tables know a text that a standard text
// has replaced.
constexpr int32_t kTextFromStandardText = 1;

// Any value other than the first two dimensions gives Dim3, so the caller has to sort out
// _cbNoDimensions beforehand.
const char16_t* DimFieldName(TComboBox_DimensionType dim) {
  switch (dim) {
    case TComboBox_DimensionType::_cbDim1:
      return u"Dim1";
    case TComboBox_DimensionType::_cbDim2:
      return u"Dim2";
    default:
      return u"Dim3";
  }
}

}  // namespace

// An early return leaves stopInText as it was, so the caller must set it before the call. Once a
// text is found, its fields overwrite those on the line, and an empty Reference in the text clears
// the line's.
bool TvqDefaultDatabase::GetGLJournalText(const String& lookupText, APInvoiceLineObject& obj,
                                          bool& stopInText) {
  if (lookupText.empty()) return true;
  TvqTable& texts = tables::GLJournalTextTable(*this);
  if (!lookups::FindExact(texts, kTextsByCode, {Variant::Str(lookupText)})) return true;
  obj.Text()->Tag = kTextFromStandardText;
  obj.Text()->SetAsString(FieldText(texts, u"Text"));
  const int32_t lineType = obj.InvoiceLineType()->GetAsInteger();
  const String account = FieldText(texts, u"Account");
  // Line type 0 takes the text's account in both SubAccount and Account, types 3 and 7 in Account
  // only. Other line types keep the accounts they have.
  if (lineType == 0) obj.SubAccount()->SetAsString(account);
  if (lineType == 0 || lineType == 3 || lineType == 7) obj.Account()->SetAsString(account);
  obj.Reference()->SetAsString(FieldText(texts, u"Reference"));
  // A dimension that is switched off keeps its value on the line.
  if (Dim1Visible()) obj.Dim1()->SetAsString(FieldText(texts, u"Dim1"));
  if (Dim2Visible()) obj.Dim2()->SetAsString(FieldText(texts, u"Dim2"));
  if (Dim3Visible()) obj.Dim3()->SetAsString(FieldText(texts, u"Dim3"));
  stopInText = texts.vqFieldByName(u"StopOnEndOfText")->GetAsBoolean();
  return true;
}

// Works from the most specific source to the most general and stops at the first that answers. For
// Dim1 on a customer line with no value, a customer without Dim1 whose ledger code has LedgerDim1
// 20 gives 20; the same search for Dim2 ends at the customer and gives an empty string.
String TvqDefaultDatabase::HandleDimInGlJournal(TComboBox_DimensionType dim,
                                                const String& setValue,
                                                TComboBox_JournalLineType lineType,
                                                const String& /*account*/,
                                                const String& subAccount, double /*amount*/) {
  // An entered value is returned even while its dimension is off; with no value and the dimension
  // off, the result is empty.
  if (!setValue.empty() || !DimVisible(dim)) return setValue;
  const bool dim1 = dim == TComboBox_DimensionType::_cbDim1;
  if (dim1 && Dimension1AndGLAccountsConnected()) {
    String linked;
    // Only a single, non-empty linked department settles the matter here, ahead of the account's
    // own Dim1. Otherwise the search goes on with the line type.
    if (OneAndOnlyOneInstanceInDimension1(subAccount, linked) && !linked.empty()) return linked;
  }
  // DimFieldName would answer Dim3 for this value, so it has to leave before the call.
  if (dim == TComboBox_DimensionType::_cbNoDimensions) return String();
  const char16_t* field = DimFieldName(dim);
  using Type = TComboBox_JournalLineType;
  switch (lineType) {
    case Type::_cbJLineGeneralLedger:
      // General-ledger lines have no ledger code to fall back on: the account's own field is the
      // last source, even when empty.
      if (!GLAccountExists(subAccount, false)) return String();
      return FieldText(tables::GLAccountTable(*this), field);
    case Type::_cbJLineAccountsReceivable:
    case Type::_cbJLineLottery:
    case Type::_cbJLineLotteryPrice: {
      if (!CustomerExists(subAccount, false)) return String();
      String value = FieldText(tables::ARCustomerTable(*this), field);
      // Only Dim1 has a default on the ledger code, so Dim2 and Dim3 are returned as they are,
      // empty or not. The vendor, project and asset cases below follow the same rule.
      if (!dim1 || !value.empty()) return value;
      const ARLedgerCodesObject* code = ArCustomerLedgerCode(subAccount);
      // A customer without a ledger code gives null here, which must be tested before LedgerDim1
      // is read.
      return code == nullptr ? String() : code->LedgerDim1()->GetAsString();
    }
    case Type::_cbJLineAccountsPayable: {
      if (!VendorExists(subAccount, false)) return String();
      String value = FieldText(tables::APVendorTable(*this), field);
      if (!dim1 || !value.empty()) return value;
      const APLedgerCodesObject* code = ApLedgerCode(subAccount);
      return code == nullptr ? String() : code->LedgerDim1()->GetAsString();
    }
    case Type::_cbJLineProjects: {
      if (!PjJobExists(subAccount, false)) return String();
      TvqTable& jobs = tables::PjJobTable(*this);
      String value = FieldText(jobs, field);
      if (!dim1 || !value.empty()) return value;
      // The lookup puts the ledger code table on the job's code, which the next line reads.
      // Projects take their default from CostDim1, not from a LedgerDim1 as the other types do.
      if (!PjLedgerCodeExists(FieldText(jobs, u"LedgerCode"), false)) return String();
      return FieldText(tables::PjLedgerCodesTable(*this), u"CostDim1");
    }
    case Type::_cbJLineFixedAssets: {
      if (!FAAssetsExists(subAccount, false)) return String();
      TvqTable& assets = tables::FAAssetsTable(*this);
      String value = FieldText(assets, field);
      if (!dim1 || !value.empty()) return value;
      // An asset without a department takes its ledger code's default one.
      if (!FAAssetsLedgerCodeExists(FieldText(assets, u"AssetsLedgerCode"), false)) {
        return String();
      }
      return FieldText(tables::FALedgerCodesTable(*this), u"LedgerDim1");
    }
    // Line types without a record of their own here get no default dimension.
    default:
      return String();
  }
}

}  // namespace brennic
