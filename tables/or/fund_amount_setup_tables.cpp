/*
 * Fills in and checks fund amount rows while they are edited. A new row starts as a percentage
 * row; after that, a change to the type or to one of the percentages behind the amount makes
 * DoFieldChange recompute or clear the amount. Validate then judges the resulting amount together
 * with the row's dates, codes and bank details, gathers the failures and raises them at the end.
 * The second table here only configures its code fields.
 */
#include "tables/or/fund_amount_setup_tables.h"

#include "companydb/default_database.h"
#include "db/field/field.h"
#include "db/table_ids.h"
#include "foundation/amounts.h"
#include "foundation/id_numbers.h"
#include "foundation/messages.h"
#include "tables/or/member_field_events.h"
#include "tables/validation_messages.h"

namespace brennic {
namespace {

// PERSISTENT: the table ids of the look-ups the fields show.
constexpr int32_t kFundSetupViewBanks = 12042, kFundSetupViewFunds = 11012,
                  kFundSetupViewMembershipCompanies = 12102;
constexpr int32_t kFundSetupSequenceIndex = 1;  // FundCode, SequenceNumber
constexpr int32_t kFundSetupPercentDecimals = 4;

// Takes the field's label and then its text, in the order labelAndText in Validate supplies them.
constexpr char16_t kFundSetupNotFound[] = u"\"%s\" \"%s\" er ekki til.";
constexpr char16_t kFundSetupNotFilled[] = u"\"%s\" \"%s\" þarf að fylla út.";
constexpr char16_t kFundSetupOutOfRange[] = u"\"%s\" þarf að vera á bilinu 0..100.";

// Zero is refused and 100 accepted: 0.0001 and 100 pass, 0 and 100.0001 do not.
bool FundSetupPercentInRange(double value) { return value > 0 && value <= 100; }

}  // namespace

TTableORFundAmountSetup::TTableORFundAmountSetup()
    : TBoundTable(u"COMPANY", IDTABLEORFUNDAMOUNTSETUP) {
  SetSeqNumberIndexNumber(kFundSetupSequenceIndex);
}

void TTableORFundAmountSetup::DoCreateFields() {
  TBoundTable::DoCreateFields();
  ORFundAmountSetupObject& row = *Obj();
  for (TvqField* percent : {row.Amount(), row.PercentDayAndOvertime(), row.PercentDaypay()}) {
    percent->Decimals = kFundSetupPercentDecimals;
  }
  row.BankCode()->Viewid = kFundSetupViewBanks;
  row.CompanyLinkType()->FieldOptions = foBookingCompanyType;
  row.CriteriaFund()->Viewid = kFundSetupViewFunds;
}

void TTableORFundAmountSetup::DoOnNewRecord() {
  TBoundTable::DoOnNewRecord();
  Obj()->AmountType()->SetAsInteger(kFundAmountTypePercentage);
}

// Amount is not among the fields that start the work, so an amount typed into a fixed-amount row
// stays, and writing Amount from here cannot start another round.
void TTableORFundAmountSetup::DoFieldChange(TvqField& field) {
  TBoundTable::DoFieldChange(field);
  ORFundAmountSetupObject& row = *Obj();
  if (&field != row.AmountType() && &field != row.PercentDayAndOvertime() &&
      &field != row.PercentDaypay() && &field != row.FundPerCent()) {
    return;
  }
  const int32_t type = row.AmountType()->GetAsInteger();
  if (type == kFundAmountTypePercentage) {
    // The factors are multiplied as they stand, with no division by 100: 2 and 40 give 80.
    const double product =
        row.PercentDayAndOvertime()->GetAsFloat() * row.PercentDaypay()->GetAsFloat();
    // A divisor of zero or one leaves the product unchanged, which also keeps an empty FundPerCent
    // from dividing by zero. With a product of 80 and a FundPerCent of 4 the amount becomes 20.
    const double divisor = row.FundPerCent()->GetAsFloat();
    row.Amount()->SetAsFloat(IsZeroAmount(divisor) || IsZeroAmount(divisor - 1) ? product
                                                                               : product / divisor);
    return;
  }
  // In a fixed-amount row the amount derived earlier is dropped and has to be entered anew. For a
  // type that is neither of the two constants the amount is kept and only the percentages are
  // cleared.
  if (type == kFundAmountTypeAmount) row.Amount()->SetAsFloat(0);
  for (TvqField* percent : {row.PercentDayAndOvertime(), row.PercentDaypay(), row.FundPerCent()}) {
    percent->SetAsFloat(0);
  }
}

void TTableORFundAmountSetup::Validate(StringList* warningMessage) {
  TBoundTable::Validate(warningMessage);
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  ORFundAmountSetupObject& row = *Obj();
  TValidationMessages messages(*this);
  const auto labelAndText = [](TvqField* field) {
    return FormatArgs{field->DisplayLabel(), field->GetText(true)};
  };
  if (!company.ORFundExists(row.FundCode()->GetAsString(), false)) {
    messages.Fail(kFundSetupNotFound, labelAndText(row.FundCode()), 3024144, row.FundCode());
  }
  // A date of 0 means not filled in. The start is required, an end of 0 is accepted, and equal
  // dates pass.
  const uint32_t start = row.StartDate()->GetAsDate(), end = row.EndDate()->GetAsDate();
  if (start == 0) {
    messages.Fail(u"Fylla þarf út \"%s\".", FormatArgs{row.StartDate()->DisplayLabel()}, 3024145,
                  row.StartDate());
  } else if (end > 0 && start > end) {
    messages.Fail(u"\"%s\" þarf að koma seinna fyrir en \"%s\".",
                  FormatArgs{row.EndDate()->DisplayLabel(), row.StartDate()->DisplayLabel()},
                  3024146, row.EndDate());
  }
  const String criteriaFund = row.CriteriaFund()->GetAsString();
  // The criteria fund is optional: blank passes, but a code that is given must exist.
  if (!OnlySpaces(criteriaFund) && !company.DoFundExists(criteriaFund, false)) {
    messages.Fail(kFundSetupNotFound, labelAndText(row.CriteriaFund()), 3022780,
                  row.CriteriaFund());
  }
  const double amount = row.Amount()->GetAsFloat();
  // The checks form one chain, so at most one of them reports. A PercentDaypay of 0 gives a
  // derived amount of 0, and the message then points at Amount, not at the percentage.
  if (row.AmountType()->GetAsInteger() == kFundAmountTypePercentage) {
    if (!FundSetupPercentInRange(amount)) {
      messages.Fail(kFundSetupOutOfRange, FormatArgs{row.Amount()->DisplayLabel()}, 3024148,
                    row.Amount());
    } else if (!(row.PercentDayAndOvertime()->GetAsFloat() > 0)) {
      messages.Fail(u"\"%s\" þarf að stærra en 0.",
                    FormatArgs{row.PercentDayAndOvertime()->DisplayLabel()}, 3045344,
                    row.PercentDayAndOvertime());
    } else if (!FundSetupPercentInRange(row.PercentDaypay()->GetAsFloat())) {
      messages.Fail(kFundSetupOutOfRange, FormatArgs{row.PercentDaypay()->DisplayLabel()},
                    3024150, row.PercentDaypay());
    }
  } else if (IsZeroAmount(amount) || amount < 0) {
    messages.Fail(u"\"%s\" þarf að vera á hærri en 0.", FormatArgs{row.Amount()->DisplayLabel()},
                  3024151, row.Amount());
  }
  if (!IsValidIdNumber(ToAnsi(row.SSNumber()->GetAsString()))) {
    messages.Fail(u"\"%s\" er ekki lögleg kennitala.", FormatArgs{row.SSNumber()->DisplayLabel()},
                  3024152, row.SSNumber());
  }
  if (!company.BankExists(row.BankCode()->GetAsString(), false)) {
    messages.Fail(kFundSetupNotFound, labelAndText(row.BankCode()), 3024153, row.BankCode());
  }
  // Both fields share one text but have separate message ids, so the id travels with the field.
  const struct {
    TvqField* field;
    int32_t messageId;
  } filled[] = {{row.BankAccount(), 3024154}, {row.BankAccGroup(), 3024155}};
  for (const auto& required : filled) {
    if (OnlySpaces(required.field->GetAsString())) {
      messages.Fail(kFundSetupNotFilled, labelAndText(required.field), required.messageId,
                    required.field);
    }
  }
  messages.RaiseIfAny();
}

TTableORSalaryListFundSetup::TTableORSalaryListFundSetup()
    : TBoundTable(u"COMPANY", IDTABLEORSALARYLISTFUNDSETUP) {}

void TTableORSalaryListFundSetup::DoCreateFields() {
  TBoundTable::DoCreateFields();
  ORSalaryListFundSetupObject& row = *Obj();
  row.MemberShipCompany()->Viewid = kFundSetupViewMembershipCompanies;
  row.MemberShipCompany()->OnGetDisplayTextForValue = MembershipCompanyDisplayText;
  row.FundCode()->Viewid = kFundSetupViewFunds;
}

}  // namespace brennic
