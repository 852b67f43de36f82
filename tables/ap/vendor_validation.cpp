// The vendor's validation: the kernel's checks, no selection characters in the number, then the
// rules below in their order; each failure is raised or collected on its field.
#include <algorithm>
#include <cmath>

#include "companydb/default_database.h"
#include "companydb/generated/ap_tables.h"
#include "companydb/generated/ge_tables.h"
#include "db/field/field.h"
#include "foundation/address_checks.h"
#include "foundation/locale_manager.h"
#include "foundation/packed_dates.h"
#include "platform/string_functions.h"
#include "records/definitions/generated/ap_records.h"
#include "tables/ap/ap_codes.h"
#include "tables/ap/vendor_table.h"
#include "tables/validation_messages.h"

namespace brennic {
namespace {

constexpr size_t kEanLength = 13;
// Used both as the relative tolerance and as its floor for small percentages.
constexpr double kTaxTolerance = 1e-12;

using ExistsCheck = bool (TvqDefaultDatabase::*)(const String&, bool);

// A code field that, when set, must name an existing row.
struct CodeRule {
  const char16_t* field;
  // Not called for an empty code; the callers test for that first.
  ExistsCheck exists;
  // The %s takes the offending value, so the user sees which code was not found.
  const char16_t* text;
  int32_t messageId;
};

// PERSISTENT: the code rules in the order the vendor reports them, before the e-mail rule and
// after it.
const CodeRule kBeforeEmail[] = {
    {u"CountryCode", &TvqDefaultDatabase::CountryExists, u"Landið %s er ekki til.", 3037003},
    {u"CountyCode", &TvqDefaultDatabase::CountyExists, u"Sveitarfélagið %s er ekki til.", 3037004},
    {u"Group", &TvqDefaultDatabase::VendorGroupExists, u"Flokkurinn %s er ekki til.", 3037005},
};
// Separate from the first list only because the e-mail check is reported between them; moving a
// rule changes the order in which the user meets the messages.
const CodeRule kAfterEmail[] = {
    {u"LedgerCode", &TvqDefaultDatabase::VendorLedgerCodeExists,
     u"Bókunarflokkurinn %s er ekki til.", 3037006},
    {u"Deliverer", &TvqDefaultDatabase::ARDelivererExists, u"Flutningsaðilinn %s er ekki til.",
     3037007},
    {u"TermOfDelivery", &TvqDefaultDatabase::ARDeliveryTermsExists,
     u"Afhendingarskilmálinn %s er ekki til.", 3037008},
    {u"DeliveryMode", &TvqDefaultDatabase::ARDeliveryModesExists,
     u"Afhendingarmátinn %s er ekki til.", 3037009},
    {u"InterestTerm", &TvqDefaultDatabase::APInterestTermExists,
     u"Vaxtaskilmálinn %s er ekki til.", 3037010},
    {u"PaymentTerm", &TvqDefaultDatabase::ARPaymentTermsExists,
     u"Greiðsluskilmálinn %s er ekki til.", 3037011},
    {u"PaymentMode", &TvqDefaultDatabase::ARPaymentModesExists,
     u"Greiðslumátinn %s er ekki til.", 3037012},
    {u"Customer", &TvqDefaultDatabase::CustomerExists, u"Skuldunauturinn %s er ekki til.", 3037013},
    {u"Warehouse", &TvqDefaultDatabase::InWarehouseExists, u"Birgðageymslan %s er ekki til.",
     3037014},
    {u"CurrencyCode", &TvqDefaultDatabase::CurrencyExists, u"Gjaldmiðillinn %s er ekki til.",
     3037015},
};
// Kept out of the lists because it applies only when the system country is Iceland. HandleBankCode
// below uses the same existence check but is tested in every country.
const CodeRule kIcelandBank = {u"BankCode", &TvqDefaultDatabase::BankExists,
                               u"Bankinn %s er ekki til.", 3037016};
// The three expense accounts share one text and id; the field passed with the failure tells them
// apart.
const CodeRule kAfterApprovers[] = {
    {u"PurchasePerson", &TvqDefaultDatabase::PurchasePersonExists,
     u"Innkaupastjórinn %s er ekki til.", 3037019},
    {u"HandleBankCode", &TvqDefaultDatabase::BankExists, u"Bankinn %s er ekki til.", 3037017},
    {u"LinkPostVendor", &TvqDefaultDatabase::VendorExists, u"Lánardrottinn %s er ekki til.",
     3037020},
    {u"ExpenceAccount", &TvqDefaultDatabase::GLAccountExists, u"Gjaldalykillinn %s er ekki til.",
     3037021},
    {u"ExpenceAccountVAT2", &TvqDefaultDatabase::GLAccountExists,
     u"Gjaldalykillinn %s er ekki til.", 3037021},
    {u"ExpenceAccountVAT3", &TvqDefaultDatabase::GLAccountExists,
     u"Gjaldalykillinn %s er ekki til.", 3037021},
};
// Checked through CheckCode, so unlike kDimensions these do not depend on whether the dimension is
// visible.
const CodeRule kExpenseDimensions[] = {
    {u"ExpenceDim1", &TvqDefaultDatabase::Dim1Exists, u"Gjaldadeildin %s er ekki til.", 3046321},
    {u"ExpenceDim2", &TvqDefaultDatabase::Dim2Exists, u"Gjaldaverkefnið %s er ekki til.", 3046322},
};

// An approver of the level: the approver field, its text and id.
struct ApproverRule {
  const char16_t* field;
  // The lowest Approve count that brings this approver into the check.
  int32_t level;
  const char16_t* text;
  int32_t messageId;
};
const ApproverRule kApprovers[] = {
    {u"Approverer", 1, u"Samþykkjandi %s er ekki til.", 3053019},
    {u"Approverer2", 2, u"Samþykkjandi nr. 2 %s er ekki til.", 3053020},
    {u"Approverer3", 3, u"Samþykkjandi nr. 3 %s er ekki til.", 3053021},
};

// Two expense accounts that must differ in their VAT percentage, reported on the second.
struct TaxPairRule {
  const char16_t* first;
  const char16_t* second;
  const char16_t* text;
  int32_t messageId;
};
// If all three accounts carry the same percentage, each pair matches: the first points at
// ExpenceAccountVAT2, the other two at ExpenceAccountVAT3.
const TaxPairRule kTaxPairs[] = {
    {u"ExpenceAccount", u"ExpenceAccountVAT2",
     u"Gjaldalykill 1 og Gjaldalykill 2 eru með sama vsk þrepi.", 3051122},
    {u"ExpenceAccount", u"ExpenceAccountVAT3",
     u"Gjaldalykill 1 og Gjaldalykill 3 eru með sama vsk þrepi.", 3051123},
    {u"ExpenceAccountVAT2", u"ExpenceAccountVAT3",
     u"Gjaldalykill 2 og Gjaldalykill 3 eru með sama vsk þrepi.", 3051124},
};

// A dimension code of the vendor, checked while its dimension is on.
struct DimensionRule {
  const char16_t* field;
  // Asked before the code is looked up, so a leftover code in a dimension that is switched off
  // does not block the vendor.
  bool (TvqDefaultDatabase::*visible)();
  ExistsCheck exists;
  const char16_t* text;
  int32_t messageId;
};
const DimensionRule kDimensions[] = {
    {u"Dim1", &TvqDefaultDatabase::Dim1Visible, &TvqDefaultDatabase::Dim1Exists,
     u"Deildin %s er ekki til.", 3037062},
    {u"Dim2", &TvqDefaultDatabase::Dim2Visible, &TvqDefaultDatabase::Dim2Exists,
     u"Verkefnið %s er ekki til.", 3037063},
    {u"Dim3", &TvqDefaultDatabase::Dim3Visible, &TvqDefaultDatabase::Dim3Exists,
     u"Viðfangsefnið %s er ekki til.", 3037064},
};

// Compares with a tolerance because the percentages are doubles. It scales with the smaller of the
// two but never falls below 1e-12, so two zero rates still match. For 24 and 11 the limit is
// 1.1e-11 and the difference 13, so they differ; for 24 and 24 the difference is 0 and they are
// the same.
bool SameTaxPercent(double a, double b) {
  const double scale = std::max(kTaxTolerance, kTaxTolerance * std::min(std::fabs(a), std::fabs(b)));
  return std::fabs(a - b) <= scale;
}

// Tests length and digits only and expects the spaces to be removed already; an empty text fails,
// so the caller lets an unset number through itself.
bool IsThirteenDigits(const String& text) {
  return text.size() == kEanLength &&
         std::all_of(text.begin(), text.end(), [](char16_t c) { return c >= u'0' && c <= u'9'; });
}

String WithoutSpaces(const String& text) {
  String kept;
  for (const char16_t c : text) {
    if (c != u' ') kept += c;
  }
  return kept;
}

// Looks the field up by name and runs the rule's existence check through the member pointer. An
// empty field passes, since these codes are optional; a value of blanks is not empty and is looked
// up as it stands.
void CheckCode(TvqTable& table, TvqDefaultDatabase& company, const CodeRule& rule,
               TValidationMessages& messages) {
  TvqField* field = table.vqFieldByName(rule.field);
  const String value = field->GetAsString();
  if (!value.empty() && !(company.*rule.exists)(value, false)) {
    messages.Fail(rule.text, {value}, rule.messageId, field);
  }
}

}  // namespace

// Runs the checks in the order their messages should appear, with the two helper methods
// continuing the sequence on the same collector. RaiseIfAny has to stay last: failures that were
// collected rather than raised at once surface there.
void TTableAPVendor::Validate(StringList* warningMessage) {
  TTableAPVendorLookup::Validate(warningMessage);
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  APVendorObject& row = *Obj();
  TValidationMessages messages(*this);
  TvqField* focus = nullptr;
  const String selection = ValidateForSelection(*row.Number(), focus);
  // The returned text is already a finished message, so it goes in through FailFormatted without a
  // catalog id.
  if (!selection.empty()) messages.FailFormatted(selection, row.Number());
  const String number = row.Number()->GetAsString();
  if (OnlySpaces(number)) {
    // A blank number stops here; the else keeps it from also being looked up as a duplicate.
    messages.Fail(u"Slá verður inn númer lánardrottins.", 3037000, row.Number());
  } else if (company.VendorExists(number, false) &&
             tables::APVendorTable(company).vqFieldByName(u"RecordId")->GetAsInteger() !=
                 RecordId()->GetAsInteger()) {
    // Finding the number is not enough, because a saved vendor finds itself. The RecordId of the
    // row that VendorExists found is compared with this row's, so keeping one's own number passes
    // and taking another vendor's fails. VendorExists must run first, as it places the table that
    // is read here.
    messages.Fail(u"Þegar er til lánardrottinn með þessu númeri.", 3037001, row.Number());
  }
  for (const CodeRule& rule : kBeforeEmail) CheckCode(*this, company, rule, messages);
  const String email = row.Email()->GetAsString();
  // The field may hold a list of addresses, and leaving it empty is allowed.
  if (!email.empty() && !IsValidEmailList(email)) {
    messages.Fail(u"Netfangið \"%s\" er ekki löglegt.", {email}, 3024189, row.Email());
  }
  ValidateCodesAndApprovers(messages);
  ValidateAccountsAndDimensions(messages);
  messages.RaiseIfAny();
}

void TTableAPVendor::ValidateCodesAndApprovers(TValidationMessages& messages) {
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  for (const CodeRule& rule : kAfterEmail) CheckCode(*this, company, rule, messages);
  if (TheLocaleManager.SystemCountry() == _scIceland) {
    CheckCode(*this, company, kIcelandBank, messages);
  }
  const int32_t approve = Obj()->Approve()->GetAsInteger();
  for (const ApproverRule& rule : kApprovers) {
    TvqField* field = vqFieldByName(rule.field);
    const String employee = field->GetAsString();
    // With Approve at 2, levels 1 and 2 are checked and level 3 is skipped. An approver left empty
    // within the count is not reported here.
    if (approve < rule.level || employee.empty()) continue;
    // The employee must exist and also be marked as an approver in Owner. The && matters: the
    // employee row is read only after GeEmployeeExists has found it.
    const bool approver = company.GeEmployeeExists(employee, false) &&
                          tables::GeEmployeeTable(company).vqFieldByName(u"Owner")->GetAsBoolean();
    if (!approver) {
      // Two catalog texts are joined, the failure and the hint about marking the employee, so the
      // result is passed as already formatted. An unknown employee gets the same hint as one
      // without the mark.
      messages.FailFormatted(
          FormatCatalogMessage(rule.text, {employee}, rule.messageId) + u" " +
              FormatCatalogMessage(u"Ath. að merkja þarf viðkomandi starfsmann sem samþykkjanda.",
                                   {}, 3053018),
          field);
    }
  }
  // The control value counts one less than the highest number allowed: at 2, three approvers pass
  // and four fail.
  if (approve > company.GetGeCtrlNumber(ap::kCtrlApprovedByCount) + 1) {
    messages.Fail(u"Samþykkjandafjöldi er of mikill.", 3054612, Obj()->Approve());
  }
}

void TTableAPVendor::ValidateAccountsAndDimensions(TValidationMessages& messages) {
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  APVendorObject& row = *Obj();
  for (const CodeRule& rule : kAfterApprovers) CheckCode(*this, company, rule, messages);
  // Read once, so that all pairs are compared at the rates of the same day.
  const uint32_t today = UtcTodayRec();
  for (const TaxPairRule& rule : kTaxPairs) {
    const String first = Trim(vqFieldByName(rule.first)->GetAsString());
    const String second = Trim(vqFieldByName(rule.second)->GetAsString());
    // A pair counts only when both accounts are set: with accounts 1 and 3 filled, only the second
    // rule compares anything.
    if (first.empty() || second.empty()) continue;
    if (SameTaxPercent(company.GetTaxPercent(first, today, String()),
                       company.GetTaxPercent(second, today, String()))) {
      messages.Fail(rule.text, rule.messageId, vqFieldByName(rule.second));
    }
  }
  for (const CodeRule& rule : kExpenseDimensions) CheckCode(*this, company, rule, messages);
  // The same control string decides in InternalOpen whether these two fields are shown, so a user
  // is not stopped by a field that is hidden.
  if (!company.GetGeCtrlString(ap::kCtrlEdiEanNumber).empty()) {
    const String x400 = row.X400Address()->GetAsString();
    if (!IsValidX400Address(x400)) {
      messages.Fail(u"X400 addressa %s er ekki lögleg.", {x400}, 3028482, row.X400Address());
    }
    // Spaces used for grouping do not count: digits written in groups of 1, 6 and 6 pass as
    // thirteen.
    const String ean = WithoutSpaces(row.EANNumber()->GetAsString());
    if (!ean.empty() && !IsThirteenDigits(ean)) {
      messages.Fail(u"EAN kennitala skal innihalda 13 tölustafi.", 3006157, row.EANNumber());
    }
  }
  for (const DimensionRule& rule : kDimensions) {
    TvqField* field = vqFieldByName(rule.field);
    // The lookup uses the code without its spaces, so "1 0" is searched as "10", while the message
    // shows the text as it was entered.
    const String code = WithoutSpaces(field->GetAsString());
    if ((company.*rule.visible)() && !code.empty() && !(company.*rule.exists)(code, false)) {
      messages.Fail(rule.text, {field->GetAsString()}, rule.messageId, field);
    }
  }
}

}  // namespace brennic
