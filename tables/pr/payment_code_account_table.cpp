/*
 * Links a pay code to ledger accounts, narrowed by employee, ledger group, department or payment
 * mode, and keeps such rows from clashing. On insert the code's text is copied from the code table
 * of its kind before the row is written. Validation collects its failures and raises them together
 * at the end. Code tables and the duplicate search use the company's shared tables, whose index
 * and position are changed here, so a caller must not count on either afterwards.
 */
#include "tables/pr/payment_code_account_table.h"

#include "companydb/default_database.h"
#include "companydb/generated/pr_tables.h"
#include "db/field/field.h"
#include "db/table_ids.h"
#include "db/table_open_procedures.h"
#include "foundation/text_helpers.h"
#include "records/base/scope_guards.h"
#include "tables/pr/pay_code_use.h"
#include "tables/validation_messages.h"

namespace brennic {
namespace {

// PERSISTENT: company control number and key numbers.
constexpr int32_t kDim1FromPaySlipLines = 25000;
// Key of the code tables that CodeTableOfType() returns; the four below are keys of the account
// table itself.
constexpr int32_t kCodesById = 0;
constexpr int32_t kAccountsByTypeAndCode = 1;
constexpr int32_t kAccountsByEmployee = 2;
constexpr int32_t kAccountsByLedgerGroup = 3;
constexpr int32_t kAccountsByDim1 = 4;

// Used to decide whether a field is filled and to look up accounts, employee and department; a
// value of spaces counts as empty.
String StrippedValue(const TvqField& field) { return RemoveChar(field.GetAsString(), u' '); }

// The shared code table of the kind, or null for a kind without one.
TvqTable* CodeTableOfType(TvqDefaultDatabase& company, int32_t codeType) {
  // The kind picks the file because an id is searched within one code table: kind 1 with id 12
  // looks for 12 among the pension and union codes. Callers must test for null and choose the
  // index themselves.
  switch (codeType) {
    case kGeneralPayCode:
      return &tables::PrGeneralPaymentCodeTable(company);
    case kPenLabPayCode:
      return &tables::PrPenLabPaymentCodeTable(company);
    case kOtherPayCode:
      return &tables::PrOtherPaymentCodeTable(company);
    default:
      return nullptr;
  }
}

}  // namespace

TTablePrPaymentCodeAccount::TTablePrPaymentCodeAccount()
    : TBoundTable(u"COMPANY", IDTABLEPRPAYMENTCODEACCOUNT) {}

void TTablePrPaymentCodeAccount::DoCreateFields() {
  TBoundTable::DoCreateFields();
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  PrPaymentCodeAccountObject& row = *Obj();
  row.DebetAccount()->Viewid = IDTABLEGLCHARTOFACCOUNTS;
  row.CreditAccount()->Viewid = IDTABLEGLCHARTOFACCOUNTS;
  row.EmployeeNumber()->Viewid = IDTABLEGEEMPLOYEES;
  const bool dim1On = company.Dim1Visible();
  if (!dim1On) HideField(row.Dim1());
  HideField(row.UsePaymentMode());
  HideField(row.PaymentMode());
  // The other label is used only if the department is visible and the control number is exactly 1;
  // otherwise the field keeps its own label.
  if (dim1On && company.GetGeCtrlNumber(kDim1FromPaySlipLines) == 1) {
    row.Dim1()->SetDisplayLabel(FormatCatalogMessage(u"Deild launalínu", {}, 3049099));
  }
}

// Turns the stored kind and id into the code's text. An unknown kind or an id that is not found
// leaves PaymentCode as it was, without an error.
void TTablePrPaymentCodeAccount::FillPaymentCode() {
  TvqTable* codes = CodeTableOfType(DefaultDatabase(*this), TypeOfPaymentCode()->GetAsInteger());
  if (codes == nullptr) return;
  codes->SetIndexNumber(kCodesById);
  if (codes->Findkey({Variant::Integer(PaymentCodeId()->GetAsInteger())})) {
    PaymentCode()->SetAsString(codes->vqFieldByName(u"Code")->GetAsString());
  }
}

void TTablePrPaymentCodeAccount::InternalPost() {
  // Must precede the inherited post so that the code is saved with the row. Later edits do not
  // refresh it.
  if (State() == dsInsert) FillPaymentCode();
  TBoundTable::InternalPost();
}

void TTablePrPaymentCodeAccount::Validate(StringList* warningMessage) {
  TBoundTable::Validate(warningMessage);
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  PrPaymentCodeAccountObject& row = *Obj();
  TValidationMessages messages(*this);
  const String debet = StrippedValue(*row.DebetAccount());
  const String credit = StrippedValue(*row.CreditAccount());
  const String employee = StrippedValue(*row.EmployeeNumber());
  const String group = StrippedValue(*row.GLAccountGroup());
  const String dim1 = StrippedValue(*row.Dim1());
  const bool usePaymentMode = row.UsePaymentMode()->GetAsBoolean();
  const bool dim1On = company.Dim1Visible();
  if (credit.empty() && debet.empty()) {
    // The two flags choose the message and the field it points to. With both set, either account
    // will do and the message points to debit; with only IsCreditAccount set it points to credit;
    // with neither set there is no field to point to.
    if (IsCreditAccount && IsDebetAccount) {
      messages.Fail(u"Nauðsynlegt er að fylla út í annan hvorn bókhaldslykilinn.", 3043106,
                    row.DebetAccount());
    } else {
      TvqField* field = IsDebetAccount    ? row.DebetAccount()
                        : IsCreditAccount ? row.CreditAccount()
                                          : nullptr;
      messages.Fail(u"Nauðsynlegt er að fylla út í bókhaldslykil.", 3043107, field);
    }
  }
  // A row must say whom it applies to. Payment mode counts as an answer too, so a row with just
  // that flag passes here.
  if (employee.empty() && group.empty() && dim1.empty() && !usePaymentMode) {
    if (dim1On) {
      messages.Fail(u"Nauðsynlegt er að fylla út í eitt af sviðunum númer starfsmanns, "
                    u"bókhaldsflokkur starfsmanns eða deild.",
                    3043108, row.DebetAccount());
    } else {
      messages.Fail(u"Nauðsynlegt er að fylla út í annað af sviðunum númer starfsmanns eða "
                    u"bókhaldsflokkur starfsmanns.",
                    3043109, row.DebetAccount());
    }
  }
  // One account is enough, so an empty one is skipped and a filled one must exist, debit and
  // credit separately.
  if (!debet.empty() && !company.GLAccountExists(debet, false)) {
    messages.Fail(u"Bókhaldslykill %s finnst ekki.", {FormatArg(debet)}, 3043110,
                  row.DebetAccount());
  }
  if (!credit.empty() && !company.GLAccountExists(credit, false)) {
    messages.Fail(u"Bókhaldslykill %s finnst ekki.", {FormatArg(credit)}, 3043111,
                  row.CreditAccount());
  }
  if (!employee.empty() && !company.GeEmployeeExists(employee, false)) {
    messages.Fail(u"Starfsmaður %s finnst ekki", {FormatArg(employee)}, 3043112,
                  row.EmployeeNumber());
  }
  if (!dim1.empty() && !company.Dim1Exists(dim1, false)) {
    messages.Fail(u"Deild %s finnst ekki", {FormatArg(dim1)}, 3043113, row.Dim1());
  }
  // Searching in the shared table leaves this table on the row being validated.
  TvqTable& shared = tables::PrPaymentCodeAccountTable(company);
  const int32_t recordId = row.RecordId()->GetAsInteger();
  const Variant type = Variant::Integer(row.TypeOfPaymentCode()->GetAsInteger());
  const Variant codeId = Variant::Integer(row.PaymentCodeId()->GetAsInteger());
  const String payCode = row.PaymentCode()->GetAsString();
  // Looks for a row with the same key value, kind and code id, and ignores the row's own record:
  // for record 7, finding 7 is no clash, finding 9 is. The key value is searched as stored; the
  // stripped forms only decide whether the check is made.
  const auto anotherRowOn = [&](int32_t index, TvqField& keyField) {
    shared.SetIndexNumber(index);
    return shared.Findkey({Variant::Str(keyField.GetAsString()), type, codeId}) &&
           shared.vqFieldByName(u"RecordId")->GetAsInteger() != recordId;
  };
  if (!employee.empty() && anotherRowOn(kAccountsByEmployee, *row.EmployeeNumber())) {
    messages.Fail(u"Til er önnur færsla fyrir launalið %s og starfsmann %s.",
                  {FormatArg(payCode), FormatArg(employee)}, 3043114, row.EmployeeNumber());
  }
  if (!group.empty() && anotherRowOn(kAccountsByLedgerGroup, *row.GLAccountGroup())) {
    messages.Fail(u"Til er önnur færsla fyrir launalið %s og flokk %s.",
                  {FormatArg(payCode), FormatArg(group)}, 3043115, row.GLAccountGroup());
  }
  if (!dim1.empty() && anotherRowOn(kAccountsByDim1, *row.Dim1())) {
    messages.Fail(u"Til er önnur færsla fyrir launalið %s og deild %s.",
                  {FormatArg(payCode), FormatArg(dim1)}, 3043116, row.Dim1());
  }
  // Payment mode is not part of the keys used above, so the rows of this code are read one by one
  // and compared.
  if (usePaymentMode) {
    const int32_t paymentMode = row.PaymentMode()->GetAsInteger();
    shared.SetIndexNumber(kAccountsByTypeAndCode);
    // Equal bounds limit the walk to rows of this one kind and code.
    shared.SetRange({type, codeId}, {type, codeId});
    // Lifts the range however the block is left. If it stayed, later users of the shared table
    // would see only this code's rows.
    RestoreOnExit cancelRange([&shared] { shared.CancelRange(); });
    // One message however many rows match.
    for (shared.First(); !shared.Eof(); shared.Next()) {
      // The mode counts only on rows that have UsePaymentMode set; a mode number left in a row
      // without the flag is no clash.
      if (shared.vqFieldByName(u"RecordId")->GetAsInteger() != recordId &&
          shared.vqFieldByName(u"UsePaymentMode")->GetAsBoolean() &&
          shared.vqFieldByName(u"PaymentMode")->GetAsInteger() == paymentMode) {
        // The message shows the mode's display text instead of its number.
        const String modeText = RemoveChar(
            row.PaymentMode()->GetDisplayTextForValue(row.PaymentMode()->GetAsVariant()), u' ');
        messages.Fail(u"Til er önnur færsla fyrir launalið %s og Útborgunarmáta %s.",
                      {FormatArg(payCode), FormatArg(modeText)}, 3047970, row.PaymentMode());
        break;
      }
    }
  }
  // Raised last, so that the user sees all the failures found above at once.
  messages.RaiseIfAny();
}

}  // namespace brennic
