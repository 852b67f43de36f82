// The calculated figures of an event booking: each is worked out on every read of the row, only
// while its field is active, and the figures one service gives come from a single call.
#include <cmath>

#include "companydb/default_database.h"
#include "companydb/generated/ar_tables.h"
#include "companydb/generated/em_tables.h"
#include "companydb/generated/gl_tables.h"
#include "db/field/field.h"
#include "foundation/icelandic_collation.h"
#include "foundation/messages.h"
#include "platform/string_functions.h"
#include "records/definitions/generated/em_records.h"
#include "tables/em/booking_table.h"
#include "tables/validation_messages.h"

namespace brennic {
namespace {

// PERSISTENT: the group type of course groups, and the control strings of the foreign
// currencies with the control numbers of their bank accounts (a general-ledger bank account's
// RecordId).
constexpr int32_t kGroupEMCoursesGroup = 21;
// CalcDepositBankAccount searches these from the top and stops at the first match. If the
// booking's currency equals the text under 25653, the account is read from 25889, so the two
// halves of a pair must stay together.
constexpr std::pair<int32_t, int32_t> kForeignBankAccounts[] = {
    {25652, 25888}, {25653, 25889}, {25654, 25890}, {25655, 25891}};

// The name is the key by which the field is created and later found again by BindCalcFields; label
// and labelId go into its caption alone.
struct CalcFieldDef {
  const char16_t* name;
  TFieldType type;
  int32_t size;
  const char16_t* label;
  int32_t labelId;
};

// In the order of TTableEMBooking::CalcField.
constexpr CalcFieldDef kCalcFields[] = {
    {u"Count", ftInteger, 4, u"Fjöldi", 3021075},
    {u"RoomCount", ftInteger, 4, u"Herb. fj.", 3033048},
    {u"DayCount", ftFloat, 8, u"Dagafjöldi", 3044541},
    {u"RoomDayCount", ftFloat, 8, u"Gistinætur", 3044542},
    {u"AllocatedRoomCount", ftInteger, 4, u"Úthl.herb. fj.", 3033049},
    {u"Unallocated", ftBoolean, 1, u"Óúthlutað", 3028046},
    {u"CourseName", ftString, 41, u"Nafn námskeiðs", 3030540},
    {u"CustomerName", ftString, 41, u"Nafn skuldunauts", 3031241},
    {u"CustomerAddress", ftString, 41, u"Heimili skuldun.", 3050269},
    {u"CustomerPlace", ftString, 41, u"Staður skuldun.", 3050270},
    {u"TotalAmount", ftFloat, 8, u"Samtals", 3033050},
    {u"TotalCurAmount", ftFloat, 8, u"Samtals erl. verð", 3038489},
    {u"TotalCommissionAmount", ftFloat, 8, u"Umboðslaun", 3038013},
    {u"TotalCommissionCurAmount", ftFloat, 8, u"Erl. Umboðslaun", 3038014},
    {u"DepositAmount", ftFloat, 8, u"Innborganir", 3033051},
    {u"DepositCurAmount", ftFloat, 8, u"Innborg. í erl. gjaldm.", 3037636},
    {u"BalanceAmount", ftFloat, 8, u"Eftirstöðvar", 3038042},
    {u"BalanceCurAmount", ftFloat, 8, u"Erl. eftirstöðvar", 3038043},
    {u"CustomerCountryCode", ftString, 3, u"Land", 3037792},
    {u"DepositBankAccountIBANNumber", ftString, 35, u"Bankareikn. IBAN", 3037820},
    {u"DepositBankAccountSWIFTCode", ftString, 9, u"Bankareikn. SWIFT", 3037821},
    {u"DepositBankAccountName", ftString, 41, u"Bankareikn. Nafn", 3037819},
    {u"DepositBankAccountText", ftString, 20, u"Bankareikningur", 3037806},
    {u"CourseGroupNumber", ftString, 7, u"Námskeiðsflokkur", 3038185},
    {u"CourseGroupName", ftString, 31, u"Nafn námskeiðsflokks", 3038186},
    {u"ChangeLogDescription", ftString, 60, u"Færslulýsing", 3044280},
    {u"DueDateCount", ftInteger, 4, u"Fjöldi gjalddaga", 3037807},
    {u"DueDateSplitAmount", ftFloat, 8, u"Gjalddaga greiðsla", 3037808},
    {u"DueDateSplitCurAmount", ftFloat, 8, u"Erl. Gjalddaga greiðsla", 3037809},
    {u"InvoicedAmount", ftFloat, 8, u"Reikningsfært", 3033052},
    {u"InvoicedCurAmount", ftFloat, 8, u"Erl. reikningsfært", 3038808},
    {u"OpenInvoicedAmount", ftFloat, 8, u"Opnir sölureikningar", 3033053},
    {u"OpenInvoicedCurAmount", ftFloat, 8, u"Erl. Opnir sölureikningar", 3038809},
    {u"LatestDepositDate", ftDateTime, 8, u"Dags. síðustu innborgunar", 3038490},
    {u"BookingHasWaitingList", ftInteger, 4, u"Biðlisti", 3039344},
    {u"BookingConfirmedStatus", ftBoolean, 1, u"Bókunarstaða", 3031883},
};
// This guards the count, not the order. Two swapped rows would still compile, and fCalc would then
// hold the wrong field in both positions.
static_assert(std::size(kCalcFields) == TTableEMBooking::kCalcFieldCount);

// Stops at the first active field. The pointers are dereferenced unchecked, so the calculated
// fields must be bound before this is called.
bool AnyActive(std::initializer_list<TvqField*> fields) {
  for (TvqField* field : fields) {
    if (field->Active()) return true;
  }
  return false;
}
// The caller has already worked out the value when the check is made. A figure that costs a
// database call therefore needs its own Active or AnyActive test around the call, as the methods
// below do.
void SetIfActive(TvqField* field, double value) {
  if (field->Active()) field->SetAsFloat(value);
}
void SetIfActive(TvqField* field, const String& value) {
  if (field->Active()) field->SetAsString(value);
}
// Reads whatever row the table stands on, so the caller has to find the right row first.
String Field(TvqTable& table, const char16_t* name) {
  return table.vqFieldByName(name, true)->GetAsString();
}

// Stripped of spaces and left-padded with "0" to width; a longer value stays whole.
String Padded(const String& value, size_t width) {
  // With width 4, "1 2" becomes "0012", an empty value becomes "0000" and "12345" is returned as
  // it is.
  String stripped;
  for (char16_t c : value) {
    if (c != u' ') stripped += c;
  }
  return stripped.size() >= width ? stripped : String(width - stripped.size(), u'0') + stripped;
}

}  // namespace

void TTableEMBooking::DoCreateCalcFields() {
  TvqTable::DoCreateCalcFields();
  for (const CalcFieldDef& def : kCalcFields) {
    AddLookupField(def.name, FormatCatalogMessage(def.label, {}, def.labelId), def.type, def.size,
                   nullptr, false, 0, 0);
  }
}

// Row i of kCalcFields goes to slot i of fCalc, so the fields added by DoCreateCalcFields must
// already exist.
void TTableEMBooking::BindCalcFields() {
  for (int i = 0; i < kCalcFieldCount; ++i) fCalc[i] = vqFieldByName(kCalcFields[i].name, true);
}

// Runs for each row that is calculated. The steps share no state except the commission percentage,
// which goes from the customer step to the amounts step as a plain value.
void TTableEMBooking::DoOnCalcFields() {
  TvqTable::DoOnCalcFields();
  EMBookingObject& row = *fObj;
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  const String number = row.BookingNumber()->GetAsString();
  // A row that has no booking number yet skips the log description and the participant count, and
  // both fields keep what they held.
  if (!number.empty()) {
    // Written without an Active test, unlike most figures here. Booking 1042 named Spring gives
    // "1042;Spring".
    ChangeLogDescription()->SetAsString(number + u";" + row.Name()->GetAsString());
    if (ParticipantsCount()->Active()) {
      ParticipantsCount()->SetAsInteger(
          company.EMBookGetParticipantsCount(RecordId()->GetAsInteger()));
    }
  }
  if (RoomCount()->Active()) RoomCount()->SetAsInteger(company.EMBookingRoomCount(number));
  // The difference of two dates is counted in days, so from the 3rd to the 5th gives 2, and a
  // booking that starts and ends at the same moment gives 0.
  SetIfActive(DayCount(), row.DateTo()->GetAsDateTime() - row.DateFrom()->GetAsDateTime());
  // One service call returns the room count and fills roomDays, so either field being active is
  // reason enough to make it, and having both active still costs one call.
  if (AnyActive({AllocatedRoomCount(), RoomDayCount()})) {
    double roomDays = 0;
    const int32_t allocated = company.EMBookingAllocatedRoomCount(number, roomDays);
    if (AllocatedRoomCount()->Active()) AllocatedRoomCount()->SetAsInteger(allocated);
    SetIfActive(RoomDayCount(), roomDays);
  }
  CalcCourseFields();
  // Has to come before CalcAmounts, which needs the percentage for the commission figures.
  const double commissionPercent = CalcCustomerFields();
  CalcDepositBankAccount();
  CalcAmounts(commissionPercent);
  if (BookingHasWaitingList()->Active()) {
    BookingHasWaitingList()->SetAsInteger(company.EMBookingHasWaitingList(number) ? 1 : 0);
  }
  // True while fewer resources are allocated than reserved: 2 of 3 gives true, 3 of 3 gives false,
  // and so does 0 of 0.
  Unallocated()->SetAsBoolean(row.AllocatedResources()->GetAsInteger() <
                              row.ReservedResources()->GetAsInteger());
}

void TTableEMBooking::CalcCourseFields() {
  const String course = fObj->Courses()->GetAsString();
  // Leaves the three fields untouched when there is no course, and saves the lookup when none of
  // them is shown.
  if (course.empty() || !AnyActive({CourseName(), CourseGroupNumber(), CourseGroupName()})) return;
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  // No other find follows, so the fields below come from the row this check leaves current in the
  // company's shared courses table. Nothing may move that table in between.
  if (!company.EMCourseExists(course, false)) return;
  TvqTable& courses = tables::EMCoursesTable(company);
  const String group = Field(courses, u"Group");
  SetIfActive(CourseName(), Field(courses, u"Description"));
  SetIfActive(CourseGroupNumber(), group);
  // The group name needs a second lookup, which is skipped for a course without a group.
  if (!group.empty())
    SetIfActive(CourseGroupName(), company.GeGroupsName(kGroupEMCoursesGroup, group));
}

// The customer's commission percentage; 0 without a customer or when none of its figures is on.
double TTableEMBooking::CalcCustomerFields() {
  const String customer = fObj->ArCustNumber()->GetAsString();
  // The commission fields belong in this test although they are set elsewhere: without them the
  // method would return 0 and CalcAmounts would show no commission whenever the customer's own
  // fields are off.
  if (!AnyActive({CustomerName(), CustomerAddress(), CustomerPlace(), CustomerCountryCode(),
                  TotalCommissionAmount(), TotalCommissionCurAmount(), BalanceAmount(),
                  BalanceCurAmount()}) ||
      customer.empty()) {
    return 0;
  }
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  // A customer number that is not on file counts as no customer, so the commission comes out as 0.
  // When it is found, the customer table is read at the row this check left current.
  if (!company.CustomerExists(customer, false)) return 0;
  TvqTable& customers = tables::ARCustomerTable(company);
  SetIfActive(CustomerName(), Field(customers, u"Name"));
  SetIfActive(CustomerCountryCode(), Field(customers, u"CountryCode"));
  SetIfActive(CustomerAddress(), Field(customers, u"Address1"));
  // Tested here rather than through SetIfActive, so that the post code lookup is not made for a
  // field that is off.
  if (CustomerPlace()->Active()) {
    CustomerPlace()->SetAsString(company.PostCodeName(Field(customers, u"ZipCode")));
  }
  // A percentage and not a fraction: 12.5 means 12.5 percent, and CalcAmounts divides it by 100.
  return customers.vqFieldByName(u"CommissionPercent", true)->GetAsFloat();
}

void TTableEMBooking::CalcDepositBankAccount() {
  TvqField* const fields[] = {DepositBankAccountText(), DepositBankAccountName(),
                              DepositBankAccountIBANNumber(), DepositBankAccountSWIFTCode()};
  if (!AnyActive({fields[0], fields[1], fields[2], fields[3]})) return;
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  const String currency = fObj->CurrencyCode()->GetAsString();
  // Stays 0 when no pair matches the booking's currency, and 0 is then taken below as having no
  // account.
  int32_t account = 0;
  for (const auto& [codeControl, accountControl] : kForeignBankAccounts) {
    if (CompareTextIcelandic(currency, company.GetGeCtrlString(codeControl)) == 0) {
      account = company.GetGeCtrlNumber(accountControl);
      break;
    }
  }
  // The zero test comes first, so the account lookup is not made without a number. In both cases
  // the active fields are emptied, so none shows another booking's account.
  if (account == 0 || !company.GLBankaccountExits(account, false)) {
    for (TvqField* field : fields) SetIfActive(field, String());
    return;
  }
  TvqTable& accounts = tables::GLBankAccountTable(company);
  // Bank code 101, group 26 and account 1234 give "0101-26-001234".
  SetIfActive(DepositBankAccountText(), Padded(Field(accounts, u"BankCode"), 4) + u"-" +
                                            Padded(Field(accounts, u"BankAccGroup"), 2) + u"-" +
                                            Padded(Field(accounts, u"BankAccount"), 6));
  SetIfActive(DepositBankAccountName(), Field(accounts, u"BankAccountName"));
  SetIfActive(DepositBankAccountIBANNumber(), Field(accounts, u"IBANNumber"));
  SetIfActive(DepositBankAccountSWIFTCode(), Field(accounts, u"SWIFTCode"));
}

// Deposits, totals and balance: the balance needs both services whether or not the deposit and
// total fields themselves are on.
void TTableEMBooking::CalcAmounts(double commissionPercent) {
  EMBookingObject& row = *fObj;
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  const String number = row.BookingNumber()->GetAsString();
  // Worked out first because it takes part in both conditions below: the balance needs the
  // deposits and the total even when neither is shown.
  const bool balance = AnyActive({BalanceAmount(), BalanceCurAmount()});
  double deposit = 0, depositCur = 0;
  if (balance || AnyActive({DepositAmount(), DepositCurAmount(), LatestDepositDate()})) {
    TDateTime latest = 0;
    company.GetEMBookingDepositAmount(number, deposit, depositCur, latest);
    SetIfActive(DepositAmount(), deposit);
    SetIfActive(DepositCurAmount(), depositCur);
    if (LatestDepositDate()->Active()) LatestDepositDate()->SetAsDateTime(latest);
  }
  // Declared outside the block because the balance at the end reads them.
  double total = 0, totalCur = 0;
  if (balance || AnyActive({TotalAmount(), TotalCurAmount(), InvoicedAmount(), InvoicedCurAmount(),
                            OpenInvoicedAmount(), OpenInvoicedCurAmount(), DueDateCount(),
                            DueDateSplitAmount(), DueDateSplitCurAmount(), TotalCommissionAmount(),
                            TotalCommissionCurAmount()})) {
    double invoiced = 0, openInvoiced = 0, invoicedCur = 0, openInvoicedCur = 0;
    company.GetEMBookingAmountInfo(number, total, invoiced, openInvoiced, invoicedCur,
                                   openInvoicedCur);
    // For an event booking the prices service replaces the total fetched just above and also gives
    // the total in currency. Other booking types keep the first total, and their commission and
    // due date fields are not written here.
    if (BookingType == TComboBox_EMBookingTypes::_cbEMEtEvent) {
      double commissionBase = 0, commissionCurBase = 0;
      company.GetEMBookingPrices(number, total, totalCur, commissionBase, commissionCurBase);
      // At 10 percent, a commission base of 50000 gives 5000.
      SetIfActive(TotalCommissionAmount(), commissionPercent / 100 * commissionBase);
      SetIfActive(TotalCommissionCurAmount(), commissionPercent / 100 * commissionCurBase);
      int32_t dueDates = 0;
      // A due date that is not filled in reads as 0, so this counts the dates in use, from 0 to 3,
      // wherever the gaps are.
      for (TvqField* due : {row.DueDate1(), row.DueDate2(), row.DueDate3()}) {
        if (due->GetAsFloat() != 0) ++dueDates;
      }
      if (DueDateCount()->Active()) DueDateCount()->SetAsInteger(dueDates);
      // Keeps the split from dividing by zero. A total of 90000 over two due dates gives 45000 for
      // each.
      if (dueDates > 0) {
        SetIfActive(DueDateSplitAmount(), total / dueDates);
        SetIfActive(DueDateSplitCurAmount(), totalCur / dueDates);
      }
    }
    SetIfActive(InvoicedAmount(), invoiced);
    SetIfActive(InvoicedCurAmount(), invoicedCur);
    SetIfActive(OpenInvoicedAmount(), openInvoiced);
    SetIfActive(OpenInvoicedCurAmount(), openInvoicedCur);
    SetIfActive(TotalAmount(), total);
    SetIfActive(TotalCurAmount(), totalCur);
  }
  if (balance) {
    // Without the event prices the total in currency is 0, so the balance in currency is minus
    // the deposits in currency: kept as the system has it.
    SetIfActive(BalanceAmount(), total - deposit);
    SetIfActive(BalanceCurAmount(), totalCur - depositCur);
  }
}

// Only a user's entry marks the mirror modified; the post writes such an entry back.
void TTableEMBooking::DoLookupFields() {
  TvqTable::DoLookupFields();
  TvqField* confirmed = BookingConfirmedStatus();
  // The lookup does nothing until the calculated field is bound and active.
  if (confirmed == nullptr || !confirmed->Active()) return;
  // Status 2 alone shows as confirmed; every other value reads as false.
  confirmed->SetAsBoolean(fObj->ConfirmationStatus()->GetAsInteger() == 2);
  // Must stay after the assignment, or the value set here could pass for a user's entry.
  confirmed->SetModified(false);
}

}  // namespace brennic
