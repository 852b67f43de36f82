// The claim heads' and lines' field set-up, the values shown with them, the defaults of a new
// claim and the bank's error report kept as the head's memo.
#include "companydb/default_database.h"
#include "companydb/generated/ar_tables.h"
#include "db/field/field.h"
#include "db/table_ids.h"
#include "db/transaction_scope.h"
#include "documents/claim_account_key.h"
#include "foundation/messages.h"
#include "platform/numbers.h"
#include "tables/ar/ar_codes.h"
#include "tables/ar/bank_claim_tables.h"
#include "vocabulary/enumerations/enumerated_types.h"

namespace brennic {
namespace {

// PERSISTENT: the bank's error report in the company memos.
constexpr int32_t kErrorTextMemoKind = 500, kErrorTextMemoPage = 0;
// Both text fields, the editable ErrorText and the read-only-in-use ErrorTextPreview, are created
// with this size, so a report is held to the same length in either.
constexpr int32_t kErrorTextSize = 2001;
// PERSISTENT: combo lists of the claim-batch kinds and the settlement states.
constexpr int32_t kClaimBatchTypeList = 498, kSettledTypeList = 26;
// Company settings of a new claim.
constexpr int32_t kCtrlFinanceCharge = 16642, kCtrlSecondFinanceCharge = 20597,
                  kCtrlSecondFinanceChargeDayCount = 20598;
// Read with GetGeCtrlString, since a bank number is text; the three settings above are read as
// numbers.
constexpr int32_t kCtrlClaimServiceBank = 16641;

// One row of a calculated-field list. With a null label the messageId is not used, and a comboKey
// of 0 stands for a field without a combo list.
struct CalcFieldSpec {
  const char16_t* name;
  TFieldType type;
  int32_t size;
  const char16_t* label;  // catalogue text; null: the field's name
  int32_t messageId;
  int32_t comboKey;
};

// Creates the calculated fields in the order of the list. The label is resolved here, when the
// fields are built; the catalogue is not asked for a field without one, so a messageId of 0 never
// reaches it.
void AddCalcFields(TvqTable& table, std::initializer_list<CalcFieldSpec> specs) {
  for (const CalcFieldSpec& spec : specs) {
    const String label =
        spec.label == nullptr ? String(spec.name) : FormatCatalogMessage(spec.label, {}, spec.messageId);
    table.AddLookupField(spec.name, label, spec.type, spec.size, nullptr, false, spec.comboKey, 0);
  }
}

// Lets a caller skip a database lookup when none of the fields it would fill is in use. The names
// must be fields of the table already.
bool AnyActive(TvqTable& table, std::initializer_list<const char16_t*> names) {
  for (const char16_t* name : names) {
    if (table.vqFieldByName(name, true)->Active()) return true;
  }
  return false;
}

}  // namespace

// The base call comes first, because the record definition and its fields are used right after it.
// The Viewid settings tie each code field to the table its values come from. The posted heads
// inherit this set-up unchanged.
void TTableARBankServiceHead::DoCreateFields() {
  TBoundTable::DoCreateFields();
  ARBankServiceHeadObject& row = *Obj();
  row.Customer()->StringRJust = true;
  row.Customer()->Viewid = IDTABLEARCUSTOMERS;
  row.CZipCode()->Viewid = IDTABLEPOSTCODES;
  row.CCountryCode()->Viewid = IDTABLECOUNTRY;
  row.ClaimOwnerNewId()->Viewid = IDTABLEARBANKSERVICEID;
  row.PaymentMode()->Viewid = IDTABLEARPAYMENTMODES;
  row.BankNumber()->Viewid = IDTABLEBANKS;
}

// The names given here are the keys by which the other methods fetch the fields, so a rename has
// to be made in both places. The two error-text fields carry no label and show their own name.
void TTableARBankServiceHead::DoCreateCalcFields() {
  TBoundTable::DoCreateCalcFields();
  AddCalcFields(*this, {
                           {u"Account", ftString, 12, u"Lykill", 3024193, 0},
                           {u"ClaimBatch", ftString, 41, u"Kröfubunki", 3024194, 0},
                           {u"InvoiceNumber", ftInteger, 4, u"Reikningsnúmer", 3024915, 0},
                           {u"ClaimBatchType", ftInteger, 4, u"Tegund kröfubunka", 3030135,
                            kClaimBatchTypeList},
                           {u"ErrorTextPreview", ftString, kErrorTextSize, nullptr, 0, 0},
                           {u"ErrorText", ftString, kErrorTextSize, nullptr, 0, 0},
                       });
}

// The memo key holds the table id as well as the record id: posted and unposted heads are
// different tables, and the same RecordId can occur in both. Reading and writing must use the same
// kind and page, or a stored report is not found again.
String TTableARBankServiceHead::ErrorReport() {
  return DefaultDatabase(*this).GetGeMemo(TableID(), RecordId()->GetAsInteger(), kErrorTextMemoKind,
                                          kErrorTextMemoPage);
}

// Loads the stored report into the field that InternalPost later saves from. Outside a company
// database there are no memos to read, and the field is left alone.
void TTableARBankServiceHead::DoLookupFields() {
  TBoundTable::DoLookupFields();
  TvqField* errorText = vqFieldByName(u"ErrorText", true);
  if (!errorText->Active() || dynamic_cast<TvqDefaultDatabase*>(Database()) == nullptr) return;
  errorText->SetAsString(ErrorReport());
  // Filling the field counts as a change, and InternalPost takes Modified as the sign that the
  // user edited the text. Without this reset, a post of a merely displayed head would write the
  // memo again.
  errorText->SetModified(false);
}

// Fills the display fields independently of each other, each only when it is active, so that a
// browse does not pay for memo and batch lookups it does not show. Account is built from the row
// alone and works without a company database; the others need one.
void TTableARBankServiceHead::DoOnCalcFields() {
  TBoundTable::DoOnCalcFields();
  ARBankServiceHeadObject& row = *Obj();
  auto* company = dynamic_cast<TvqDefaultDatabase*>(Database());
  // The preview is read from the stored memo, so it shows the saved report and not an unsaved edit
  // in ErrorText.
  if (TvqField* preview = vqFieldByName(u"ErrorTextPreview", true); preview->Active() && company) {
    preview->SetAsString(ErrorReport());
  }
  if (TvqField* account = vqFieldByName(u"Account", true); account->Active()) {
    account->SetAsString(
        BuildClaimAccountKey(row.ClaimNumber()->GetAsInteger(), row.BankNumber()->GetAsString()));
  }
  // The head's invoice number has no rule: it stays empty.
  if (company && AnyActive(*this, {u"ClaimBatch", u"ClaimBatchType"}) &&
      company->ARClaimBatchExists(row.ClaimBatchID()->GetAsInteger())) {
    // No search is made here: the row is the one that the successful ARClaimBatchExists call left
    // current in the company's shared table. Nothing may move that table between the check and the
    // two reads.
    TvqTable& batches = tables::ARClaimBatchTable(*company);
    vqFieldByName(u"ClaimBatch", true)->SetAsString(batches.vqFieldByName(u"BatchNumber")->GetAsString());
    vqFieldByName(u"ClaimBatchType", true)->SetAsInteger(batches.vqFieldByName(u"BatchType")->GetAsInteger());
  }
}

// The defaults come from the company settings; in any other database a new claim keeps what the
// base class gives it.
void TTableARBankServiceHead::DoOnNewRecord() {
  TBoundTable::DoOnNewRecord();
  auto* company = dynamic_cast<TvqDefaultDatabase*>(Database());
  if (company == nullptr) return;
  ARBankServiceHeadObject& row = *Obj();
  // The setting is a whole number of hundredths: 150 becomes a finance charge of 1.50. The second
  // charge is scaled alike, but the day count below is taken as it stands.
  row.FinanceCharge()->SetAsFloat(company->GetGeCtrlNumber(kCtrlFinanceCharge) / 100.0);
  row.SecondFinanceCharge()->SetAsFloat(company->GetGeCtrlNumber(kCtrlSecondFinanceCharge) / 100.0);
  row.SecondFinanceChargeDayCount()->SetAsInteger(
      company->GetGeCtrlNumber(kCtrlSecondFinanceChargeDayCount));
  row.FinanceChargeDayCount()->SetAsInteger(1);
  row.BankNumber()->SetAsString(company->GetGeCtrlString(kCtrlClaimServiceBank));
  row.ClaimLocation()->SetAsInteger(0);
}

// Stores the head and, when the error text was edited, its memo. An ordinary post takes the short
// way without a transaction of its own.
void TTableARBankServiceHead::InternalPost() {
  TvqField* errorText = vqFieldByName(u"ErrorText", true);
  auto* company = dynamic_cast<TvqDefaultDatabase*>(Database());
  // Both conditions are needed: the memo can be written only through a company database, and an
  // unchanged text needs no write.
  const bool textChanged = company && errorText->Modified();
  if (!textChanged) {
    TBoundTable::InternalPost();
    return;
  }
  // The write reads the row back into the buffer: the text is taken before it.
  const String text = errorText->GetAsString();
  // Row and memo go in one transaction, so a failed memo write does not leave the head stored with
  // the old report. The memo comes second because it is filed under the RecordId of the stored
  // row.
  RunInTransaction(*Database(), [&] {
    TBoundTable::InternalPost();
    company->InsertUpdateGeMemo(TableID(), RecordId()->GetAsInteger(), kErrorTextMemoKind,
                                kErrorTextMemoPage, text,
                                static_cast<int32_t>(TComboBox_GEMemoAction::_cbGEMemoNone),
                                Database());
  });
}

// InvoiceNumber is a calculated field and not part of the record definition, so it is fetched by
// name. It must exist once the base call returns.
void TTableARBankServiceLine::DoCreateFields() {
  TBoundTable::DoCreateFields();
  Obj()->Customer()->StringRJust = true;
  Obj()->Customer()->Viewid = IDTABLEARCUSTOMERS;
  vqFieldByName(u"InvoiceNumber", true)->Viewid = IDTABLESOPOSTEDHEAD;
}

// These four fields mirror the claimed receivable transaction; DoOnCalcFields fills them together.
void TTableARBankServiceLine::DoCreateCalcFields() {
  TBoundTable::DoCreateCalcFields();
  AddCalcFields(*this, {
                           {u"InvoiceNumber", ftInteger, 4, u"Reikningsnúmer", 3024916, 0},
                           {u"SettledType", ftInteger, 4, u"Jöfnun", 3040329, kSettledTypeList},
                           {u"SettleAmount", ftFloat, 8, u"Jöfnuð upphæð", 3040330, 0},
                           {u"ARTransReference", ftString, 13, u"Tilvísun", 3040331, 0},
                       });
}

// One lookup of the claimed transaction serves all four fields, so they are filled as a group as
// soon as one is active and skipped when none is.
void TTableARBankServiceLine::DoOnCalcFields() {
  TBoundTable::DoOnCalcFields();
  TvqField* invoice = vqFieldByName(u"InvoiceNumber", true);
  TvqField* settledType = vqFieldByName(u"SettledType", true);
  TvqField* settleAmount = vqFieldByName(u"SettleAmount", true);
  TvqField* reference = vqFieldByName(u"ARTransReference", true);
  if (!invoice->Active() && !settledType->Active() && !settleAmount->Active() && !reference->Active()) {
    return;
  }
  // Cleared before the lookup: a line with no transaction, or whose transaction is not found, then
  // shows zeros and an empty reference instead of values left from another row.
  invoice->SetAsInteger(0);
  settledType->SetAsInteger(0);
  settleAmount->SetAsFloat(0);
  reference->SetAsString(String());
  const int32_t transactionId = Obj()->ARTransactionRecordId()->GetAsInteger();
  auto* company = dynamic_cast<TvqDefaultDatabase*>(Database());
  if (transactionId == 0 || company == nullptr) return;
  TvqTable& transactions = tables::ARTransTable(*company);
  // The index is chosen before each search because the table object belongs to the company
  // database and may have been left on another index.
  transactions.SetIndexNumber(ar::kTransactionsById);
  if (!transactions.Findkey({Variant::Integer(transactionId)})) return;
  // The transaction keeps its invoice number as text. "1234" gives 1234, while a text that is not
  // a number, such as "A12", gives 0.
  invoice->SetAsInteger(StrToIntDef(transactions.vqFieldByName(u"InvoiceNumber")->GetAsString(), 0));
  settledType->SetAsInteger(transactions.vqFieldByName(u"SettledType")->GetAsInteger());
  settleAmount->SetAsFloat(transactions.vqFieldByName(u"SettleCurAmount")->GetAsFloat());
  reference->SetAsString(transactions.vqFieldByName(u"Reference")->GetAsString());
}

}  // namespace brennic
