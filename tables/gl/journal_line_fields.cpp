// The fields a journal line adds, as two descriptor tables, the set-up of the record's fields and
// the lookup views that follow the journal type.
#include <span>

#include "companydb/default_database.h"
#include "db/field/field.h"
#include "db/table_open_procedures.h"
#include "foundation/messages.h"
#include "records/base_tables/bind_record_object.h"
#include "records/definitions/generated/gl_records.h"
#include "tables/gl/gl_codes.h"
#include "tables/gl/journal_line_table.h"
#include "tables/gl/ledger_field_views.h"

namespace brennic {
namespace {

// Shared by all the typed-in code inputs: the sub-account, the offset account, the offset
// reference and the three offset dimensions. Changing it resizes all six at once.
constexpr int32_t kInputCodeSize = 13;
// Handed to SetComboKey in SetUpFields because JournalType is a field of the record itself. The
// two keys below go through the comboKey column of the table, since their fields are added by this
// class.
constexpr int32_t kJournalTypeValueList = 23;
constexpr int32_t kAccountTypeCombo = 2, kAccountSubGroupCombo = 3;
// InputAmount keeps three decimals whatever the company's own setting is; the other amounts take
// theirs from CompanyDecimals.
constexpr int32_t kInputAmountDecimals = 3;
// PERSISTENT: the table ids of the lookup views.
constexpr int32_t kViewGLTransactions = 8196, kViewAssets = 8205, kViewJournalTexts = 8204,
                  kViewCustomers = 8448, kViewCustomerTrans = 8458, kViewCustomerLedgerCodes = 8450,
                  kViewVendors = 8704, kViewVendorTrans = 8707, kViewItems = 9216, kViewJobs = 9728,
                  kViewPhases = 9737, kViewTasks = 9738, kViewEmployees = 10250,
                  kViewLotteryTickets = 10645, kViewLotteryDraws = 10647, kViewBanks = 12042;

// How a field the class adds gets its value.
enum class Filled { kNot, kLookupHook, kCalcHook, kInput };

// One row serves two steps: name, type, size, label, messageId and comboKey feed AddLookupField
// when the field is created, and name with slot lets BindAdded find it again afterwards. A
// comboKey of 0 is used by the rows that have no value list.
struct LineFieldDef {
  const char16_t* name;
  TFieldType type;
  int32_t size;
  const char16_t* label;
  int32_t messageId;
  int32_t comboKey;
  Filled filled;
  // A pointer to member, not to a field: the row with &Added::Memo makes BindAdded assign
  // added.Memo. One constant table can therefore serve every instance of the journal line table.
  TvqField* JournalLineAddedFields::*slot;
};

using Added = JournalLineAddedFields;
// A new calculated field needs a row here and a matching pointer in JournalLineAddedFields.
// Creation and binding both walk this table, so no further code is needed for the field to exist
// and be reachable through fAdded.
constexpr LineFieldDef kLineCalculatedFields[] = {
    {u"AccountName", ftString, gl::kNameSize, u"Heiti bókhaldslykils", 3021250, 0,
     Filled::kLookupHook, &Added::AccountName},
    {u"AccountGroup", ftInteger, 4, u"Flokkur", 3021251, 0, Filled::kNot, &Added::AccountGroup},
    {u"AccountType", ftInteger, 4, u"Tegund", 3021252, kAccountTypeCombo, Filled::kNot,
     &Added::AccountType},
    {u"AccountSubGroup", ftInteger, 4, u"Undirflokkur", 3021253, kAccountSubGroupCombo,
     Filled::kNot, &Added::AccountSubGroup},
    {u"SubAccountName", ftString, gl::kNameSize, u"Heiti reiknings", 3042020, 0, Filled::kNot,
     &Added::SubAccountName},
    {u"ReferenceName", ftString, gl::kNameSize, u"Heiti tilvísunar", 3042021, 0, Filled::kNot,
     &Added::ReferenceName},
    {u"Dim1Name", ftString, gl::kNameSize, u"Heiti deildar", 3042022, 0, Filled::kNot,
     &Added::Dim1Name},
    {u"Dim2Name", ftString, gl::kNameSize, u"Heiti verkefnis", 3042023, 0, Filled::kNot,
     &Added::Dim2Name},
    {u"Dim3Name", ftString, gl::kNameSize, u"Heiti viðfangsefnis", 3042024, 0, Filled::kNot,
     &Added::Dim3Name},
    {u"DebetAmount", ftFloat, 8, u"Debet", 3021254, 0, Filled::kCalcHook, &Added::DebetAmount},
    {u"CreditAmount", ftFloat, 8, u"Kredit", 3021255, 0, Filled::kCalcHook, &Added::CreditAmount},
    {u"IncomeAmount", ftFloat, 8, u"Tekjur", 3024921, 0, Filled::kNot, &Added::IncomeAmount},
    {u"ExpenditureAmount", ftFloat, 8, u"Gjöld", 3024922, 0, Filled::kNot,
     &Added::ExpenditureAmount},
    {u"UseCurrency", ftBoolean, 2, u"Nota gjaldmiðla", 3047979, 0, Filled::kNot,
     &Added::UseCurrency},
    {u"OffsetBalance", ftFloat, 8, u"Staða í línu", 3048243, 0, Filled::kLookupHook,
     &Added::OffsetBalance},
    {u"OffsetAccountSubGroup", ftInteger, 4, u"Undirflokkur", 3048244, kAccountSubGroupCombo,
     Filled::kNot, &Added::OffsetAccountSubGroup},
    {u"OffsetAccountName", ftString, gl::kNameSize, u"Heiti mótbókunreiknings", 3048245, 0,
     Filled::kNot, &Added::OffsetAccountName},
    {u"HasAttachment", ftBoolean, 2, u"Viðhengi", 3049417, 0, Filled::kCalcHook,
     &Added::HasAttachment},
};

// Not stored in the record: each goes where its comment says when the line is stored.
constexpr LineFieldDef kInputFields[] = {
    {u"AmountInput", ftFloat, 8, u"Upphæð", 3049164, 0, Filled::kInput,
     &Added::AmountInput},  // CurAmount and InputAmount
    {u"SubaccountInput", ftString, kInputCodeSize, u"Reikningur", 3049430, 0, Filled::kInput,
     &Added::SubaccountInput},  // SubAccount
    {u"GiftType", ftString, 21, u"Gift type", 3033182, 0, Filled::kInput,
     &Added::GiftType},  // the donation extension row
    {u"Appeal", ftString, 21, u"Appeal", 3033183, 0, Filled::kInput, &Added::Appeal},
    {u"Event", ftString, 21, u"Event", 3033184, 0, Filled::kInput, &Added::Event},
    {u"Letter", ftBoolean, 2, u"Letter", 3033185, 0, Filled::kInput, &Added::Letter},
    {u"PaymentMode", ftString, 5, u"Payment mode", 3033193, 0, Filled::kInput, &Added::PaymentMode},
    {u"Memo", ftString, 2001, u"Texti með línu", 3037598, 0, Filled::kInput,
     &Added::Memo},  // the line's memo
    {u"OffsetAccount", ftString, kInputCodeSize, u"Mótbókunreikningur", 3048241, 0, Filled::kInput,
     &Added::OffsetAccount},  // the offset line, as the four after it
    {u"OffsetReference", ftString, kInputCodeSize, u"Mótbókunartilvísun", 3051804, 0,
     Filled::kInput, &Added::OffsetReference},
    {u"OffsetDim1", ftString, kInputCodeSize, u"Mótbókuardeild", 3049324, 0, Filled::kInput,
     &Added::OffsetDim1},
    {u"OffsetDim2", ftString, kInputCodeSize, u"Mótbókuarverkefni", 3049325, 0, Filled::kInput,
     &Added::OffsetDim2},
    {u"OffsetDim3", ftString, kInputCodeSize, u"Mótbókuarviðfangsefni", 3049326, 0, Filled::kInput,
     &Added::OffsetDim3},
};

// The views of SubAccount (and SubaccountInput), InvoiceNumber and Reference by journal type;
// -1 leaves the view as it is, 0 is no view.
struct JournalTypeViews {
  // The last three numbers are view ids, and the sign matters to SetLookupViewsByJournalType: 0 is
  // assigned like any other id, while a negative subAccount or invoiceNumber is skipped.
  int32_t journalType, subAccount, invoiceNumber, reference;
};
// Each journal type may have one row at most, because the search takes the last match. For type 1
// the sub-account offers customers, the invoice number customer transactions and the reference the
// ordinary references; for type 10 the reference offers lottery draws instead.
constexpr JournalTypeViews kViewsByJournalType[] = {
    {0, kViewAccounts, 0, kViewReferences},
    {1, kViewCustomers, kViewCustomerTrans, kViewReferences},
    {2, kViewVendors, kViewVendorTrans, kViewReferences},
    {3, kViewJobs, 0, kViewReferences},
    {5, kViewAssets, 0, kViewReferences},
    {10, kViewLotteryTickets, kViewCustomers, kViewLotteryDraws},
    {11, kViewLotteryTickets, kViewCustomers, kViewLotteryDraws},
};
// Used when no row matches, for instance for type 4. A record that moves from type 1 to type 4
// keeps the customer view on SubAccount and the customer transactions on InvoiceNumber, and only
// Reference is set again.
constexpr JournalTypeViews kOtherJournalTypes = {-1, -1, -1, kViewReferences};

// Stores the field objects in the pointers of added by looking each one up by name. It can only
// run once the fields exist, and the names must be the very ones DoCreateCalcFields used.
void BindAdded(const TvqTable& table, std::span<const LineFieldDef> defs,
               JournalLineAddedFields& added) {
  for (const LineFieldDef& def : defs) {
    added.*def.slot = table.vqFieldByName(def.name, true);
  }
}

}  // namespace

// Adds the fields of both descriptor tables after those of the base class. Nothing is kept here:
// the pointers in fAdded are filled later by DoCreateFields.
void TTableGLJournalLine::DoCreateCalcFields() {
  BaseLineTable::DoCreateCalcFields();
  for (std::span<const LineFieldDef> defs : {std::span<const LineFieldDef>(kLineCalculatedFields),
                                             std::span<const LineFieldDef>(kInputFields)}) {
    for (const LineFieldDef& def : defs) {
      // The literal label goes in together with its message id, so a row needs both. The field
      // size is taken from the row as it stands, so a string field's width is decided in the
      // table.
      AddLookupField(def.name, FormatCatalogMessage(def.label, {}, def.messageId), def.type,
                     def.size, nullptr, false, def.comboKey, 0);
    }
  }
}

// The order matters. The base class creates the fields, then fObj and fAdded are bound to them,
// and only then can the two set-up steps run, since both dereference those pointers.
void TTableGLJournalLine::DoCreateFields() {
  BaseLineTable::DoCreateFields();
  BindRecordObject(*this, fObj);
  BindAdded(*this, kLineCalculatedFields, fAdded);
  BindAdded(*this, kInputFields, fAdded);
  SetUpFields(Company());
  HideSwitchedOffFields(Company());
}

// Makes the settings that do not depend on the line's journal type. It needs fObj and fAdded
// bound, and runs once per creation of the fields, not per line.
void TTableGLJournalLine::SetUpFields(TvqDefaultDatabase& company) {
  GLJournalLineObject& row = *fObj;
  // SubAccount, InvoiceNumber, OffsetAccount and OffsetReference are absent because
  // SetLookupViewsByJournalType gives them their views. Reference is listed here with its usual
  // view, which that method replaces with the draws for types 10 and 11.
  const struct {
    TvqField* field;
    int32_t view;
  } views[] = {
      {row.Text(), kViewJournalTexts},       {row.Voucher(), kViewGLTransactions},
      {row.Account(), kViewAccounts},        {row.Reference(), kViewReferences},
      {row.CurrencyCode(), kViewCurrencies}, {row.TaxCode(), kViewTaxCodes},
      {row.PjEmployer(), kViewEmployees},    {row.PjItemCode(), kViewItems},
      {row.PjPhaseId(), kViewPhases},        {row.PjTaskId(), kViewTasks},
      {row.OCRBank(), kViewBanks},           {fAdded.OffsetDim1, kViewDim1},
      {fAdded.OffsetDim2, kViewDim2},        {fAdded.OffsetDim3, kViewDim3},
  };
  for (const auto& view : views) view.field->Viewid = view.view;
  row.Voucher()->StringRJust = true;
  row.SubAccount()->LinkToField = row.JournalType();
  row.SubAccount()->LinkToFieldRangeIndex = -1;
  row.SubAccount()->ForceViewWhenExitField = true;
  // When the company does not show currencies, the currency amount is the amount the user sees, so
  // it gets the plain label for an amount.
  if (!company.CurrencyVisible()) {
    row.CurAmount()->SetDisplayLabel(FormatCatalogMessage(u"Upphæð", {}, 3022117));
  }
  // CurAmount, Amount and AmountInput share the company's decimals. The decimals of CurAmount also
  // set the tolerance of the draw amount check in the lottery rules, so changing them here changes
  // what that check accepts.
  const int32_t decimals = company.CompanyDecimals();
  row.CurAmount()->Decimals = decimals;
  row.Amount()->Decimals = decimals;
  row.InputAmount()->Decimals = kInputAmountDecimals;
  company.SetExchangeDecimals(row.Exchange());
  row.JournalType()->SetComboKey(kJournalTypeValueList);
  row.JournalType()->UseShortComboKeyName = true;
  fAdded.AmountInput->Decimals = decimals;
  // These two inputs stand in for stored fields: each is linked to its counterpart here, and
  // DoLookupFields fills it from the same one. The pairs must agree in both places.
  fAdded.AmountInput->LinkToField = row.CurAmount();
  fAdded.SubaccountInput->LinkToField = row.SubAccount();
  for (TvqField* input :
       {fAdded.AmountInput, fAdded.SubaccountInput, fAdded.OffsetAccount, fAdded.OffsetReference,
        fAdded.OffsetDim1, fAdded.OffsetDim2, fAdded.OffsetDim3}) {
    // These inputs are not stored in the record, so a change to one of them has to mark the record
    // as modified by itself. Otherwise a line where only the offset account was typed would look
    // unchanged.
    input->RecordModifiedOnChange = true;
  }
  // The ledger code can only be chosen when the company uses several per customer. Otherwise the
  // field is hidden and gets no view.
  if (company.GLSveitMultiCustLedgerCodes()) {
    row.CustLedgerCode()->Viewid = kViewCustomerLedgerCodes;
  } else {
    HideField(row.CustLedgerCode());
  }
}

// Hides what the company has switched off. A dimension takes three fields with it: the code on the
// line, its name and the input for the offset line, so a new field that belongs to a dimension
// must be added to its list.
void TTableGLJournalLine::HideSwitchedOffFields(TvqDefaultDatabase& company) {
  GLJournalLineObject& row = *fObj;
  // The field lists are built before the call, even when shown is true, so fObj and fAdded must be
  // bound whatever the company's settings are.
  auto hideUnless = [](bool shown, std::initializer_list<TvqField*> fields) {
    if (shown) return;
    for (TvqField* field : fields) HideField(field);
  };
  hideUnless(company.Dim1Visible(), {row.Dim1(), fAdded.Dim1Name, fAdded.OffsetDim1});
  hideUnless(company.Dim2Visible(), {row.Dim2(), fAdded.Dim2Name, fAdded.OffsetDim2});
  hideUnless(company.Dim3Visible(), {row.Dim3(), fAdded.Dim3Name, fAdded.OffsetDim3});
  hideUnless(company.UseDoAppeal(), {fAdded.Appeal});
  hideUnless(company.UseDoEvent(), {fAdded.Event});
  hideUnless(
      company.SystemCountryIsIceLand(),
      {row.FixedAssetPersIdNumber(), row.FixedAssetPostpGainLoss(), row.FixedAssetPostpGroup()});
}

// A view belongs to the field and not to the row, so it has to be set again for the current line.
// DoLookupFields calls this before it fills the inputs.
void TTableGLJournalLine::SetLookupViewsByJournalType() {
  // Without a record object there are no fields to set, and the call does nothing.
  if (!fObj) return;
  GLJournalLineObject& row = *fObj;
  const int32_t type = row.JournalType()->GetAsInteger();
  JournalTypeViews views = kOtherJournalTypes;
  for (const JournalTypeViews& entry : kViewsByJournalType) {
    if (entry.journalType == type) views = entry;
  }
  // The test is for 0 or more, so that 0 still clears a view left by the previous line: type 0
  // removes the customer transactions type 1 put on InvoiceNumber. SubaccountInput must follow
  // SubAccount, as both hold the same code.
  if (views.subAccount >= 0) {
    row.SubAccount()->Viewid = views.subAccount;
    fAdded.SubaccountInput->Viewid = views.subAccount;
  }
  if (views.invoiceNumber >= 0) row.InvoiceNumber()->Viewid = views.invoiceNumber;
  // Assigned without a test, because each row and the fallback name a real view for the reference.
  row.Reference()->Viewid = views.reference;
  fAdded.OffsetAccount->Viewid = kViewAccounts;
  fAdded.OffsetReference->Viewid = kViewReferences;
}

}  // namespace brennic
