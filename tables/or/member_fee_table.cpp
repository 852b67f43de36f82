/*
 * Defines the fee rows' fields and defaults, shows descriptions and the last invoice, and checks
 * and deletes fees. The table works in one of two modes: without a fee head number Member holds a
 * member, with one it holds a customer and the head supplies defaults. The mode decides the
 * look-up views and the existence check in Validate. Several methods call an existence check and
 * then read the company's table, which that check has left on the row found, so the order of these
 * calls matters.
 */
#include "tables/or/member_fee_table.h"

#include "companydb/default_database.h"
#include "companydb/generated/ar_tables.h"
#include "db/enum_values.h"
#include "db/field/field.h"
#include "db/table_ids.h"
#include "db/table_open_procedures.h"
#include "db/transaction_scope.h"
#include "foundation/address_checks.h"
#include "foundation/icelandic_collation.h"
#include "foundation/message_dialogs.h"
#include "foundation/messages.h"
#include "foundation/packed_dates.h"
#include "foundation/text_helpers.h"
#include "platform/numbers.h"
#include "platform/string_functions.h"
#include "records/definitions/generated/so_records.h"
#include "tables/ar/customer_table.h"
#include "tables/cr/crm_person.h"
#include "tables/cr/crm_table_helpers.h"
#include "tables/ge/record_link_tables.h"
#include "tables/or/fee_transaction_tables.h"
#include "tables/validation_messages.h"

namespace brennic {
namespace {

// PERSISTENT: control number "OR-SUBSCRIPTIONBUILDTYPE"; 0 charges by period.
constexpr int32_t kMemberFeeBuildType = 20610;
// PERSISTENT: number series "OR-SUBSCRIPTIONBATCHKEY".
constexpr int32_t kMemberFeeBatchKeySeries = 44;
constexpr int32_t kMemberFeesByBatchKey = 14;
// The fee transactions' index on BatchKey (their index 14 is MemberFeeType).
constexpr int32_t kFeeTransByBatchKey = 1;
constexpr int32_t kPersonLinksByMemberFee = 15;
constexpr int32_t kMemberFeeCustomerLink = 1;
// PERSISTENT: the look-up views of the fields.
constexpr int32_t kMemberFeeViewMembers = 10569, kMemberFeeViewCustomers = 8448,
                  kMemberFeeViewPersons = 10324, kMemberFeeViewFeeTypes = 10614,
                  kMemberFeeViewItems = 9216, kMemberFeeViewPaymentModes = 8455,
                  kMemberFeeViewPaymentTerms = 8454, kMemberFeeViewCampaigns = 11271,
                  kMemberFeeViewDim1 = 10242, kMemberFeeViewTickets = 10645;
// PERSISTENT: RateIntervalType.
constexpr int32_t kMonthlyFee = 1, kYearlyFee = 2;
// The value list of the payer types' texts.
constexpr int32_t kPayerTypeTexts = 401;
constexpr size_t kMemberFeeCardDigitsShown = 4;
constexpr char16_t kMemberFeeCardMask = u'*';
// Leaves room for rounding: a value of -0.00005 still counts as zero, while -0.0001 and below
// count as negative.
constexpr double kMemberFeeTolerance = -0.0001;
constexpr char16_t kMemberFeeNotFound[] = u"\"%s\" \"%s\" er ekki til.";

bool MemberFeeChargesByIssue(TvqTable& table) {
  return DefaultDatabase(table).GetGeCtrlNumber(kMemberFeeBuildType) != 0;
}

// Sets the whole system state to this single bit, so other state bits the field had are dropped.
void SetNotVisibleOnly(TvqField* field) { field->SetSystemState(SystemStateBit(sfsNOTVisible)); }

// The value as a message shows it: a hidden field has no display text, and the message would
// name nothing.
String MemberFeeMessageText(const TvqField& field) {
  return field.GetText(field.VisibleSystemState());
}

String PayerTypeText(int32_t value) {
  String text;
  EnumValueText(kPayerTypeTexts, value, false, text, true);
  return text;
}

}  // namespace

TTableORMemberFee::TTableORMemberFee()
    : TBoundTable(u"COMPANY", IDTABLEORMEMBERFEE), fCRMPerson(std::make_unique<TCRMPerson>(*this)) {
  SetBoolProp(tbpUseDefaultRec, true);
  ChangeLogEntryIDField = u"RecordID";
}

TTableORMemberFee::~TTableORMemberFee() {
  crm::FreeOwned(fTableGePersonLink, Database());
  crm::FreeOwned(fTableARCustomer, Database());
  crm::FreeOwned(fTableORMemberFeeTrans, Database());
}

void TTableORMemberFee::DoCreateCalcFields() {
  TBoundTable::DoCreateCalcFields();
  fCRMPerson->DoCreateCalcFields(String(), String());
  const struct {
    const char16_t* name;
    const char16_t* label;
    int32_t labelId;
    int32_t size;
  } texts[] = {{u"ItemDescription", u"Vörulýsing", 3025303, 41},
               {u"FeeTypeDescription", u"Tegund gjalds", 3025304, 61},
               {u"FeeHeadDescription", u"Áskrift heiti", 3025732, 41}};
  for (const auto& text : texts) {
    AddLookupField(text.name, FormatCatalogMessage(text.label, {}, text.labelId), ftString,
                   text.size, nullptr, false, 0, 0);
  }
  // Must come before DoCreateFields, where SetUpLinkFields looks these fields up by name.
  CreateLinkCalcFields();
  AddLookupField(u"Memo", FormatCatalogMessage(u"Minnisbók", {}, 3029705), ftString, 2001,
                 nullptr, false, 0, 0);
  AddLookupField(u"DateLastInvoice", FormatCatalogMessage(u"Síðasti reikningur", {}, 3030156),
                 ftDateTime, 8, nullptr, false, 0, 0);
}

void TTableORMemberFee::DoCreateFields() {
  TBoundTable::DoCreateFields();
  ORMemberFeeObject& fee = *Obj();
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  fee.Member()->StringRJust = true;
  fee.Member()->LookupChangeField = true;
  fCRMPerson->DoCreateFields();
  fCRMPerson->SetActive(true);
  company.SetPercentDecimals(fee.DiscountPercent());
  company.SetPercentDecimals(fee.IntrestRate());
  company.SetAmountDecimals(fee.Amount(), false);
  // The fee head number may have been set before the fields existed, when SetMemberViews could do
  // nothing. The views are therefore chosen again here from the stored number.
  SetMemberViews(fRunnedFromORFeeHeadNumber.empty() ? kMemberFeeViewMembers
                                                    : kMemberFeeViewCustomers);
  // A starting value: DoFieldChange replaces it with the payer type when that type changes.
  fee.Payer()->SubViewid = 1;
  fee.Feetype()->Viewid = kMemberFeeViewFeeTypes;
  fee.ItemNumber()->Viewid = kMemberFeeViewItems;
  fee.TrialItemNumber()->Viewid = kMemberFeeViewItems;
  fee.PaymentMode()->Viewid = kMemberFeeViewPaymentModes;
  fee.PaymentTerm()->Viewid = kMemberFeeViewPaymentTerms;
  fee.CampaignId()->Viewid = kMemberFeeViewCampaigns;
  fee.Dim1()->Viewid = kMemberFeeViewDim1;
  // The views of the three dimensions follow one another: 10242, 10243 and 10244.
  fee.Dim2()->Viewid = kMemberFeeViewDim1 + 1;
  fee.Dim3()->Viewid = kMemberFeeViewDim1 + 2;
  fee.LotteryTicket()->Viewid = kMemberFeeViewTickets;
  fee.CreditCardExpDate()->DisplayFormat = u"mm/yyyy";
  fee.IsDoNotCall()->SetDisplayLabel(FormatCatalogMessage(u"Bann við símhringingu", {}, 3043688));
  const String customerText = FormatCatalogMessage(u"Skuldunautur", {}, 3028763);
  // The text is captured by value because the handler is called after this method has ended. An
  // empty value counts as type 0, and a type outside the three known ones is shown as its number.
  fee.PayerType()->OnGetDisplayTextForValue = [customerText](const TvqField&,
                                                             const Variant& value) -> String {
    const int32_t type = value.IsEmptyOrNull() ? 0 : value.AsInteger();
    if (type == kPayerCustomer) return customerText;
    if (type == kPayerMember || type == kPayerRelative) return PayerTypeText(type);
    return IntToStr(type);
  };
  fItemDescription = vqFieldByName(u"ItemDescription", true);
  fFeeTypeDescription = vqFieldByName(u"FeeTypeDescription", true);
  fFeeHeadDescription = vqFieldByName(u"FeeHeadDescription", true);
  SetUpLinkFields();
  fMemo = vqFieldByName(u"Memo", true);
  fMemo->RecordModifiedOnChange = true;
  fDateLastInvoice = vqFieldByName(u"DateLastInvoice", true);
  // Apart from RateIntervalType, these fields are also in the list hidden for both ways of
  // charging at the end of this method. RateIntervalType is thus the one whose visibility depends
  // on the way of charging.
  if (MemberFeeChargesByIssue(*this)) {
    for (TvqField* field : {fee.DateLastPayed(), fee.IsTrial(), fee.TrialDateExpires(),
                            fee.TrialItemNumber(), fee.RateIntervalType(), fee.RateMonth(),
                            fee.RateSplit(), fee.IntrestRate()}) {
      SetNotVisibleOnly(field);
    }
  }
  if (!company.Dim1Visible()) SetNotVisibleOnly(fee.Dim1());
  if (!company.Dim2Visible()) SetNotVisibleOnly(fee.Dim2());
  if (!company.Dim3Visible()) SetNotVisibleOnly(fee.Dim3());
  // These start out hidden whatever the settings. Their values still count in Validate, which is
  // why its messages take the text through MemberFeeMessageText.
  for (TvqField* field :
       {fee.DiscountPercent(), fee.Amount(), fee.ItemNumber(), fee.PaymentTerm(),
        fee.CampaignId(), fee.PayerType(), fee.Payer(), fee.IsDoNotCall(), fee.DateLastPayed(),
        fDateLastInvoice, fee.IsTrial(), fee.TrialDateExpires(), fee.TrialItemNumber(),
        fee.RateMonth(), fee.RateSplit(), fee.IntrestRate(), fee.ReductionPayment(),
        fee.DiscountPercentToDate(), fee.IsFreeOfCharge()}) {
    SetNotVisibleOnly(field);
  }
}

// Does nothing before the fields exist. In member mode the payer is picked from the persons' view;
// in customer mode both fields use the customers' view.
void TTableORMemberFee::SetMemberViews(int32_t viewId) {
  if (Obj() == nullptr) return;
  Obj()->Member()->Viewid = viewId;
  Obj()->Payer()->Viewid = viewId == kMemberFeeViewMembers ? kMemberFeeViewPersons : viewId;
}

void TTableORMemberFee::SetRunnedFromORFeeHeadNumber(const String& number) {
  fRunnedFromORFeeHeadNumber = number;
  if (number.empty()) {
    SetMemberViews(kMemberFeeViewMembers);
    return;
  }
  SetMemberViews(kMemberFeeViewCustomers);
  // A number that arrives while a new row is being entered brings its defaults at once. Rows
  // inserted later get them from DoAfterInsert.
  if (State() == dsInsert) ApplyFeeHeadDefaults();
}

void TTableORMemberFee::ApplyFeeHeadDefaults() {
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  // Besides guarding against an unknown head, the check places the company's fee head table on the
  // row that the defaults are read from below.
  if (fRunnedFromORFeeHeadNumber.empty() || !company.ORFeeHeadExists(fRunnedFromORFeeHeadNumber)) {
    return;
  }
  TvqTable& heads = tables::ORFeeHeadTable(company);
  Obj()->ItemNumber()->SetAsString(heads.vqFieldByName(u"DefaultInItem")->GetAsString());
  Obj()->PaymentMode()->SetAsString(heads.vqFieldByName(u"DefaultPaymentMode")->GetAsString());
}

void TTableORMemberFee::DoOnCalcFields() {
  TBoundTable::DoOnCalcFields();
  if (Obj() == nullptr) return;
  ORMemberFeeObject& fee = *Obj();
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  if (fItemDescription->Active()) {
    fItemDescription->SetAsString(company.ItemCodeName(fee.ItemNumber()->GetAsString()));
  }
  if (fFeeTypeDescription->Active()) {
    fFeeTypeDescription->SetAsString(company.ORFeeTypeName(fee.Feetype()->GetAsString()));
  }
  if (fFeeHeadDescription->Active()) {
    fFeeHeadDescription->SetAsString(company.ORFeeHeadName(fee.FeeHeadNumber()->GetAsString()));
  }
  const int32_t recordId = fee.RecordId()->GetAsInteger();
  // A fee that has not been stored has record id 0, so there is no invoice to look for.
  if (fDateLastInvoice->Active() && recordId != 0) {
    // Tag holds the invoice number that goes with the date. It is cleared first, so a fee without
    // an invoice does not keep the number from the row calculated before it.
    fDateLastInvoice->Tag = 0;
    if (SOHeadObject* invoice = company.OrSubscriptionInvoice(
            recordId, fee.FeeHeadNumber()->GetAsString(), fee.Member()->GetAsString())) {
      fDateLastInvoice->SetAsVariant(invoice->InvoiceDate()->GetAsVariant());
      fDateLastInvoice->Tag = invoice->InvoiceNumber()->GetAsInteger();
    }
  }
}

void TTableORMemberFee::DoLookupFields() {
  TBoundTable::DoLookupFields();
  if (Obj() == nullptr) return;
  fCRMPerson->DoOnLookupfields(kMemberFeeCustomerLink, Obj()->Member()->GetAsString(), String());
  if (fArLinkFieldsActive) RefreshLinkFields();
  if (fMemo != nullptr && fMemo->Active()) {
    fMemo->SetAsString(DefaultDatabase(*this).GetGeMemo(
        IDTABLEORMEMBERFEE, Obj()->RecordId()->GetAsInteger(), kMemoKind, 0));
    // Loading the text is not an edit. With the flag left on, InternalPost would write the memo
    // back each time the fee is posted.
    fMemo->SetModified(false);
  }
}

void TTableORMemberFee::DoFieldChange(TvqField& field) {
  TBoundTable::DoFieldChange(field);
  if (Obj() == nullptr) return;
  ORMemberFeeObject& fee = *Obj();
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  if (&field == fee.Member()) {
    // The member check stands first because it also places the customer table that the payment
    // mode is read from. A payment mode already in the row is kept.
    if (company.ORMemberExists(fee.Member()->GetAsString(), false) &&
        fee.PaymentMode()->GetAsString().empty()) {
      fee.PaymentMode()->SetAsString(
          tables::ARCustomerTable(company).vqFieldByName(u"PaymentMode")->GetAsString());
    }
  } else if (&field == fee.PayerType()) {
    const int32_t type = fee.PayerType()->GetAsInteger();
    // An unknown type falls back to the member type before SubViewid is set, so the payer's
    // look-up always follows one of the three known types.
    if (type != kPayerCustomer && type != kPayerRelative && type != kPayerMember) {
      fee.PayerType()->SetAsInteger(kPayerMember);
    }
    fee.Payer()->SubViewid = fee.PayerType()->GetAsInteger();
  } else if (&field == fee.CreditCardNumber()) {
    // The type is worked out from the number, so changing the number overwrites a type that was
    // there.
    fee.CreditCardType()->SetAsInteger(GetCreditCardType(fee.CreditCardNumber()->GetAsString()));
  } else if (&field == fee.Payer()) {
    const int32_t type = fee.PayerType()->GetAsInteger();
    // For these two types the payer is looked up among the customers, as in Validate, and can
    // supply a payment mode. A relative supplies none.
    if ((type == kPayerCustomer || type == kPayerMember) &&
        company.CustomerExists(fee.Payer()->GetAsString(), false) &&
        fee.PaymentMode()->GetAsString().empty()) {
      fee.PaymentMode()->SetAsString(
          tables::ARCustomerTable(company).vqFieldByName(u"PaymentMode")->GetAsString());
    }
  }
}

void TTableORMemberFee::DoOnNewRecord() {
  TBoundTable::DoOnNewRecord();
  ORMemberFeeObject& fee = *Obj();
  // The starting values of one month and one part pass the rate checks in Validate, which refuses
  // a monthly or yearly fee with RateMonth below 1.
  fee.PayerType()->SetAsInteger(kPayerMember);
  fee.RateIntervalType()->SetAsInteger(kMonthlyFee);
  fee.RateMonth()->SetAsInteger(1);
  fee.RateSplit()->SetAsInteger(1);
}

void TTableORMemberFee::DoAfterInsert() {
  TBoundTable::DoAfterInsert();
  ApplyFeeHeadDefaults();
  // The start date is today by UTC, so around midnight it can differ from the local date in other
  // time zones.
  Obj()->DateFrom()->SetAsDate(UtcTodayRec());
  // The key is a running number stored as text. FindRecord finds the fee by it, and CanDelete uses
  // it to look for the fee's transactions.
  Obj()->BatchKey()->SetAsString(
      IntToStr(DefaultDatabase(*this).GetNextGeNumbers(kMemberFeeBatchKeySeries)));
}

// A blank key or one that is not a number gives 0, which CanDelete takes to mean that no
// transactions belong to the fee.
int32_t TTableORMemberFee::BatchKey() const {
  return StrToIntDef(Trim(Obj()->BatchKey()->GetAsString()), 0);
}

String TTableORMemberFee::CreditCardNumber() const {
  return Obj()->CreditCardNumber()->GetAsString();
}

void TTableORMemberFee::SetCreditCardNumber(const String& number) {
  Obj()->CreditCardNumber()->SetAsString(number);
}

// Replaces all but the last four characters: a number of 16 digits gives 12 asterisks and 4
// digits, so the length stays the same. A number of four characters or fewer comes back whole.
String TTableORMemberFee::MaskedCreditCardNumber() const {
  String number = CreditCardNumber();
  if (number.size() <= kMemberFeeCardDigitsShown) return number;
  std::fill(number.begin(), number.end() - kMemberFeeCardDigitsShown, kMemberFeeCardMask);
  return number;
}

void TTableORMemberFee::SetMaskedCreditCardNumber(const String& text) {
  // Text equal to the present mask means the number was left alone. Storing it would replace the
  // real digits with asterisks.
  if (text == MaskedCreditCardNumber()) return;
  SetCreditCardNumber(text);
}

// Moves this table to the fee with the given batch key and member and tells whether there is one.
// The key may cover several fees, so its range is walked until the member matches. The batch key
// index stays selected afterwards.
bool TTableORMemberFee::FindRecord(int32_t batchKey, const String& member) {
  // Member numbers are right-justified in the row, so leading spaces are removed on both sides: "
  // 123" in the row matches "123".
  const String wanted = TrimLeftChar(member, u' ');
  SetIndexNumber(kMemberFeesByBatchKey);
  SetRange(Variant::Str(IntToStr(batchKey)));
  bool found = false;
  try {
    for (First(); !Eof(); Next()) {
      if (CompareTextIcelandic(TrimLeftChar(Obj()->Member()->GetAsString(), u' '), wanted) == 0) {
        found = true;
        break;
      }
    }
  } catch (...) {
    // The range is set on this table itself, not on a separate one. Left in place after a failure,
    // it would hide the other fees from whoever uses the table next.
    CancelRange();
    throw;
  }
  CancelRange();
  return found;
}

bool TTableORMemberFee::CanDelete(String& errorText) {
  if (BatchKey() == 0) return true;
  // The fee transactions' first open adds an index and makes it current: the index is set
  // after the open, on a table of this object's own.
  if (fTableORMemberFeeTrans == nullptr) {
    fTableORMemberFeeTrans = new TTableORMemberFeeTrans();
    fTableORMemberFeeTrans->SetBoolProp(tbpDoNotCalcFields, true);
    LinkTableVariable(fTableORMemberFeeTrans, [this] { fTableORMemberFeeTrans = nullptr; });
  }
  TTableORMemberFeeTrans& transactions =
      *OpenTableForDatabase(Database(), fTableORMemberFeeTrans, true);
  transactions.SetIndexNumber(kFeeTransByBatchKey);
  // One transaction with the fee's key is enough to refuse the deletion. The key is searched as
  // the stored text, not as the number tested above.
  if (!transactions.Findkey({Variant::Str(Obj()->BatchKey()->GetAsString())})) return true;
  errorText = FormatCatalogMessage(u"Viðkomandi hefur greiðsluhreyfingar.", {}, 3025268);
  return false;
}

void TTableORMemberFee::InternalDelete() {
  const int32_t recordId = Obj()->RecordId()->GetAsInteger();
  // The person links found by the fee's record id are deleted in the same transaction as the fee,
  // so that no link is left pointing to a fee that is gone.
  RunInTransaction(*Database(), [&] {
    TTableGePersonLink& links = *OpenTableForDatabase(Database(), fTableGePersonLink, false);
    crm::DeleteRangeOf(links, kPersonLinksByMemberFee, {Variant::Integer(recordId)});
    TBoundTable::InternalDelete();
  });
}

// An unknown member, or a blocked one the user does not want to go on with, is raised at once and
// ends the checks. The other failures are collected and raised together at the end.
void TTableORMemberFee::Validate(StringList* warningMessage) {
  TBoundTable::Validate(warningMessage);
  ORMemberFeeObject& fee = *Obj();
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  TValidationMessages messages(*this);
  TvqField* member = fee.Member();
  const String memberNumber = member->GetAsString();
  auto notFound = [&](TvqField* field) {
    messages.Fail(kMemberFeeNotFound, {field->DisplayLabel(), MemberFeeMessageText(*field)}, 3022750,
                  field);
  };
  // Under a fee head Member may be any existing customer; otherwise it has to be a member. Either
  // check also places the customer table that Blocked is read from below.
  const bool memberExists = fRunnedFromORFeeHeadNumber.empty()
                                ? company.ORMemberExists(memberNumber, false)
                                : company.ARCustomerExists(memberNumber, false, false);
  if (!memberExists) {
    notFound(member);
    messages.RaiseIfAny();
    return;
  }
  // The member's own Blocked flag matters here when no separate payer is given; a payer is checked
  // further down. The flag is read from the row the existence check found, so no other customer
  // search may be put in between.
  if (fee.Payer()->GetAsString().empty() && !SkipBlockedValidate &&
      tables::ARCustomerTable(company).vqFieldByName(u"Blocked")->GetAsBoolean()) {
    const String question = FormatCatalogMessage(u"%s \"%s\" er lokaður. Viltu halda áfram?",
                                                 {member->DisplayLabel(), MemberFeeMessageText(*member)},
                                                 3045278);
    // For a blocked member the user may choose to go on, whereas a blocked payer is a plain
    // failure. SkipBlockedValidate turns off both.
    if (AskYesNo(question, true, false, true) != mrYes) {
      messages.Fail(u"Áskrifandi \"%s\" er lokaður.", {MemberFeeMessageText(*member)}, 3039744, member);
      messages.RaiseIfAny();
      return;
    }
  }
  if (fee.DateFrom()->GetAsDate() == 0) {
    messages.Fail(u"Fylla þarf út %s", {fee.DateFrom()->DisplayLabel()}, 3024140, fee.DateFrom());
  }
  // An end date of 0 leaves the fee open-ended, and an end on the start date passes.
  const uint32_t dateTo = fee.DateTo()->GetAsDate();
  if (dateTo != 0 && dateTo < fee.DateFrom()->GetAsDate()) {
    messages.Fail(u"%s þarf að koma fyrir seinna en %s",
                  {fee.DateTo()->DisplayLabel(), fee.DateFrom()->DisplayLabel()}, 3024141,
                  fee.DateTo());
  }
  const int32_t payerType = fee.PayerType()->GetAsInteger();
  const String payer = fee.Payer()->GetAsString();
  // The payer is looked up under its type, so the same number can be known for one payer type and
  // unknown for another.
  if (!payer.empty() && !company.CRMLinkExists(payerType, payer)) notFound(fee.Payer());
  if ((payerType == kPayerCustomer || payerType == kPayerMember) && !payer.empty()) {
    // This check moves the customer table from the member to the payer, so the Blocked flag read
    // next is the payer's.
    if (!company.ARCustomerExists(payer, false, true)) {
      notFound(fee.Payer());
    } else if (!SkipBlockedValidate &&
               tables::ARCustomerTable(company).vqFieldByName(u"Blocked")->GetAsBoolean()) {
      messages.Fail(u"\"%s\" \"%s\" er lokaður.",
                    {fee.Payer()->DisplayLabel(), MemberFeeMessageText(*fee.Payer())}, 3039745,
                    fee.Payer());
    }
  }
  const String item = fee.ItemNumber()->GetAsString();
  if (!OnlySpaces(item) && !company.ItemCodeExists(item, false)) notFound(fee.ItemNumber());
  if (fee.Amount()->GetAsFloat() <= kMemberFeeTolerance) {
    messages.Fail(u"\"%s\" má ekki vera mínustala.", {fee.Amount()->DisplayLabel()}, 3024142,
                  fee.Amount());
  }
  const String mode = fee.PaymentMode()->GetAsString();
  if (!mode.empty() && !company.ARPaymentModesExists(mode, false)) notFound(fee.PaymentMode());
  const double discount = fee.DiscountPercent()->GetAsFloat();
  // The limits allow for rounding at both ends: 100 and 100.001 pass, while 100.01 gives -0.009
  // and fails. At the low end -0.0001 fails.
  if (discount <= kMemberFeeTolerance || 100.001 - discount <= kMemberFeeTolerance) {
    messages.Fail(u"\"%s\" þarf að vera á bilinu 0 til 100.",
                  {fee.DiscountPercent()->DisplayLabel()}, 3024143, fee.DiscountPercent());
  }
  const int32_t months = fee.RateMonth()->GetAsInteger();
  const int32_t interval = fee.RateIntervalType()->GetAsInteger();
  if (interval == kYearlyFee) {
    if (months < 1) {
      messages.Fail(u"\"%s\" þarf að vera stærra en 0 fyrir árleg gjöld.",
                    {fee.RateMonth()->DisplayLabel()}, 3025430, fee.RateMonth());
    }
    // Months times parts may not go beyond a year: 3 months in 4 parts make 12 and pass, 3 months
    // in 5 parts make 15 and fail.
    if (months * fee.RateSplit()->GetAsInteger() > 12) {
      messages.Fail(u"\"%s\" * \"%s\" má fara yfir 12 mánuði (ár).",
                    {fee.RateMonth()->DisplayLabel(), fee.RateSplit()->DisplayLabel()}, 3039901,
                    fee.RateMonth());
    }
  } else if (interval == kMonthlyFee && months < 1) {
    messages.Fail(u"\"%s\" þarf að vera stærra en 0 fyrir mánaðarleg gjöld.",
                  {fee.RateMonth()->DisplayLabel()}, 3025431, fee.RateMonth());
  }
  // A card type of 0 counts as no card, so the number may then be empty.
  if (fee.CreditCardType()->GetAsInteger() != 0 && CreditCardNumber().empty()) {
    messages.Fail(u"Nauðsynlegt er að fylla út kortanúmer", 3025397, fee.CreditCardNumber());
  }
  messages.RaiseIfAny();
}

}  // namespace brennic
