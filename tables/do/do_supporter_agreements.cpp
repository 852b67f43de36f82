#include "tables/do/do_supporter_agreements.h"

#include "companydb/default_database.h"
#include "companydb/generated/do_tables.h"
#include "db/field/field.h"
#include "db/table_ids.h"
#include "foundation/packed_dates.h"
#include "platform/numbers.h"
#include "tables/validation_messages.h"

namespace brennic {
namespace {

// PERSISTENT: views, control numbers and indexes.
constexpr int32_t kViewSupporters = 11008;
constexpr int32_t kAutoDeclarationNumbering = 112;
// Gift aid in its present form counts from 6 April 2000.
constexpr uint32_t kEnglandGiftAidStart = PackDateRec(2000, 4, 6);
constexpr size_t kCardNumberLength = 16;
constexpr size_t kSecurityCodeLength = 3;
constexpr int32_t kCardYearsAhead = 10;

void SetUpSupporterNumber(TvqField& supporterIdNumber) {
  supporterIdNumber.StringRJust = true;
  supporterIdNumber.Viewid = kViewSupporters;
}

// The supporter steps of the mandate and card checks.
void CheckSupporter(TvqDefaultDatabase& company, TvqField& supporter, TValidationMessages& messages,
                    int32_t emptyId, int32_t missingId) {
  const String number = supporter.GetAsString();
  if (number.empty()) {
    messages.Fail(u"Please enter supporter idnumber.", emptyId, &supporter);
  } else if (!company.DoSupporterExists(number, false)) {
    messages.Fail(u"Selected supporter does not exist.", missingId, &supporter);
  }
}

}  // namespace

// --- gift-aid declarations ---

TTableDoGADS::TTableDoGADS() : TBoundTable(u"DOGADS.DAT", u"COMPANY", IDTABLEDOGADS) {}

void TTableDoGADS::DoCreateFields() {
  TBoundTable::DoCreateFields();
  SetUpSupporterNumber(*Obj()->SupporterIdNumber());
}

void TTableDoGADS::DoOnNewRecord() {
  TBoundTable::DoOnNewRecord();
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  DoGADObject* obj = Obj();
  if (company.GetGeCtrlNumber(kAutoDeclarationNumbering) != 0) {
    obj->DeclarationString()->SetAsString(company.NextDoGADSDeclarationStringNumber());
  }
  if (company.SystemCountry() == _scEngland) obj->StartDate()->SetAsDate(kEnglandGiftAidStart);
  obj->StartDateRegisteredOn()->SetAsDate(UtcTodayRec());
  const String userId = Database()->UserId;
  obj->StartDateRegisteredBy()->SetAsString(userId + u" - " + company.UserName(userId));
}

void TTableDoGADS::Validate(StringList* warningMessage) {
  TBoundTable::Validate(warningMessage);
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  TValidationMessages messages(*this);
  DoGADObject* obj = Obj();
  const String supporter = obj->SupporterIdNumber()->GetAsString();
  if (supporter.empty()) {
    messages.Fail(u"Please enter supporter idnumber.", 3015746, obj->SupporterIdNumber());
  } else if (company.DoSupporterExists(supporter, false)) {
    const bool nonTaxPayer =
        tables::DoSupporterTable(company).vqFieldByName(u"NonTaxPayer")->GetAsBoolean();
    obj->SupporterFullName()->SetAsString(company.DoSupporterName(supporter));
    if (nonTaxPayer) {
      messages.Fail(u"Selected supporter is not a UK tax payer which is needed for GAD.", 3015748,
                    obj->SupporterIdNumber());
    }
  } else {
    messages.Fail(u"Selected supporter does not exist.", 3015747, obj->SupporterIdNumber());
  }
  const String declaration = obj->DeclarationString()->GetAsString();
  if (declaration.empty()) {
    messages.Fail(u"Please enter declaration string.", 3015749, obj->DeclarationString());
  } else if (obj->RecordId()->GetAsInteger() == 0 &&
             company.DoGADSDeclarationStringExists(declaration)) {
    messages.Fail(u"Declaration string already exists.", 3015751, obj->DeclarationString());
  }
  const uint32_t start = obj->StartDate()->GetAsDate();
  if (start == 0) messages.Fail(u"Please enter startdate.", 3015752, obj->StartDate());
  const uint32_t cancel = obj->CancelDate()->GetAsDate();
  if (cancel != 0 && cancel < start) {
    messages.Fail(u"Cancel date cannot be before Start date.", 3015753, obj->CancelDate());
  }
  messages.RaiseIfAny();
}

// --- standing-order mandates ---

TTableDoSOMandate::TTableDoSOMandate()
    : TBoundTable(u"DOSOMAND.DAT", u"COMPANY", IDTABLEDOSOMANDATE) {}

void TTableDoSOMandate::DoCreateFields() {
  TBoundTable::DoCreateFields();
  SetUpSupporterNumber(*Obj()->SupporterIdNumber());
  Obj()->GiveToAccountNumber()->Viewid = IDTABLEGLBANKACCOUNTS;
}

// The number is proposed here and stored as it stands: one that another row took meanwhile is
// refused by the unique index of the numbers, never replaced behind the user's back.
void TTableDoSOMandate::DoOnNewRecord() {
  TBoundTable::DoOnNewRecord();
  Obj()->StandingOrderNumber()->SetAsInteger(DefaultDatabase(*this).NextDOSOMandateNumber());
}

void TTableDoSOMandate::Validate(StringList* warningMessage) {
  TBoundTable::Validate(warningMessage);
  TValidationMessages messages(*this);
  CheckSupporter(DefaultDatabase(*this), *Obj()->SupporterIdNumber(), messages, 3016860,
                 3016861);
  messages.RaiseIfAny();
}

// --- payment cards ---

TTableDoCreditCard::TTableDoCreditCard() : TBoundTable(u"COMPANY", IDTABLEDOCREDITCARDS) {}

void TTableDoCreditCard::DoCreateFields() {
  TBoundTable::DoCreateFields();
  SetUpSupporterNumber(*Obj()->SupporterIdNumber());
}

void TTableDoCreditCard::Validate(StringList* warningMessage) {
  TBoundTable::Validate(warningMessage);
  TValidationMessages messages(*this);
  DoCreditCardObject* obj = Obj();
  CheckSupporter(DefaultDatabase(*this), *obj->SupporterIdNumber(), messages, 3019125, 3019126);
  // Only lengths and ranges are looked at, and no message quotes the card's number, name or code.
  if (obj->CreditCardNumber()->GetText(true).size() != kCardNumberLength) {
    messages.FailWithoutValue(u"Credit Card Number must be 16 digits.", 3019127,
                              obj->CreditCardNumber());
  }
  const int32_t month = obj->CreditCardExpMonth()->GetAsInteger();
  if (month < 1 || month > 12) {
    messages.Fail(u"Expiration month must be between 1 and 12.", 3019128,
                  obj->CreditCardExpMonth());
  }
  const int32_t thisYear = static_cast<int32_t>(UtcTodayRec() >> 16);
  const int32_t year = obj->CreditCardExpYear()->GetAsInteger();
  if (year < thisYear || year > thisYear + kCardYearsAhead) {
    messages.Fail(u"Expiration year must be between %s and %s.",
                  {FormatArg(IntToStr(thisYear)), FormatArg(IntToStr(thisYear + kCardYearsAhead))},
                  3019129, obj->CreditCardExpYear());
  }
  if (obj->CreditCardName()->GetText(true).empty()) {
    messages.FailWithoutValue(u"Card Name must be entered.", 3019130, obj->CreditCardName());
  }
  if (obj->CreditCardSecurityCode()->GetAsString().size() != kSecurityCodeLength) {
    messages.FailWithoutValue(u"Security Code must be 3 digits.", 3019131,
                              obj->CreditCardSecurityCode());
  }
  messages.RaiseIfAny();
}

// --- pledges ---

TTableDoPledge::TTableDoPledge() : TBoundTable(u"COMPANY", IDTABLEDOPLEDGE) {}

void TTableDoPledge::DoCreateFields() {
  TBoundTable::DoCreateFields();
  SetUpSupporterNumber(*Obj()->SupporterIdNumber());
}

}  // namespace brennic
