// The validation of a purchase invoice line, the VAT line included: for booking its date and
// the account's posting rules; always the sub-ledger of its type, the amount, text, approver
// and record breakdown.
#include <cmath>
#include <memory>

#include "companydb/default_database.h"
#include "companydb/generated/ap_tables.h"
#include "companydb/generated/ar_tables.h"
#include "companydb/generated/ge_tables.h"
#include "companydb/generated/gl_tables.h"
#include "companydb/generated/in_tables.h"
#include "companydb/generated/pj_tables.h"
#include "companydb/lookups/lookup_shapes.h"
#include "db/field/field.h"
#include "foundation/icelandic_collation.h"
#include "foundation/id_numbers.h"
#include "foundation/messages.h"
#include "platform/string_functions.h"
#include "records/definitions/generated/ap_records.h"
#include "records/definitions/generated/gl_records.h"
#include "tables/ap/invoice_account_rules.h"
#include "tables/ap/invoice_line_table.h"
#include "tables/ap/tolerant_figures.h"
#include "tables/gl/input_scheme_tables.h"
#include "tables/validation_messages.h"
#include "vocabulary/value_lists.h"

namespace brennic {
namespace {

// PERSISTENT: line types and codes, control numbers and the reference rules of accounts.
constexpr int32_t kOffsetLine = 2, kJobLine = 3, kAssetLine = 4, kCustomerLine = 5,
                  kVendorLine = 6, kJobRequestLine = 7;
// The second value is compared with the line's Code, not its type; it equals the code the store
// gives a VAT line.
constexpr int32_t kVatLineType = 1, kDim1ByAccountCode = 2;
constexpr int32_t kCtrlJobNotStarted = 21, kCtrlJobFinished = 22;
// Amounts are doubles, so a figure this close to 0 counts as missing, while 0.01 of either sign
// passes.
constexpr double kExactZero = 1e-12;
constexpr int32_t kHeadsByRecordId = 0;

// Ties a value of the account's RefAllowPosting to the message given when the reference breaks
// that rule.
struct ReferenceRule {
  int32_t value;
  const char16_t* text;
  int32_t id;
};
// Text 2 takes two arguments, the account's reference and then the account number; the others take
// the account number. A rule added here also needs its case in the switch of Reference.
constexpr ReferenceRule kReferenceRules[] = {
    {1, u"Tilvísun verður að vera til í tilvísunartöflu með bókhaldslykli %s.", 3049661},
    {2, u"Tilvísun verður að vera sama og tilvísun %s á bókhaldslykli %s.", 3049662},
    {3, u"Ekki má skrá tilvísun með bókhaldslykli %s.", 3049663},
    {4, u"Nauðsynlegt að skrá tilvísun með bókhaldslykli %s.", 3049664},
    {5, u"Tilvísun verður að vera kennitala með bókhaldslykli %s.", 3049665},
    {6, u"Tilvísun verður að vera stofnað verknúmer með bókhaldslykli %s.", 3049666},
};

// Checks one line once. Failures are gathered in fMessages and raised together at the end. The
// Exists calls do double duty: besides answering, they leave the company's shared table on the
// record found, and the field reads that follow rely on it. Moving a read ahead of its Exists
// call, or another lookup in the same table between them, would read the wrong record.
class LineChecks {
 public:
  LineChecks(TTableAPInvoiceLine& table, const APInvoiceHeadObject& head)
      : fRow(*table.Obj()),
        fHead(head),
        fCompany(DefaultDatabase(table)),
        fMessages(table),
        fBooking(table.ValidateForInvoiceBooking()),
        fApproverPosts(table.AppoverIsPostingLine()) {}

  void Run() {
    // Set first, because the date, account and sub-ledger checks all branch on it.
    fType = WholeNumberOf(*fRow.InvoiceLineType());
    if (fBooking) BookingDate();
    const String account = Text(fRow.Account());
    if (!OnlySpaces(account)) {
      // An account that is given must exist even outside booking. The same call puts the account
      // table where AccountRules reads it.
      if (!fCompany.GLAccountExists(account, false)) {
        Refuse(4, fRow.SubAccount());
      } else if (fBooking) {
        AccountRules(account);
      }
    } else if (fBooking && !fApproverPosts) {
      // A missing account is let through outside booking and when the approver posts the line.
      // From type 2 up SubAccount holds a customer, job, asset or vendor, so the message marks
      // Account; for types 0 and 1 it marks SubAccount, where the account itself stands.
      fMessages.Fail(u"Bókhaldslykill má ekki vanta", 3049475,
                     fType >= kOffsetLine ? fRow.Account() : fRow.SubAccount());
    }
    SubLedger();
    Always();
    fMessages.RaiseIfAny();
  }

 private:
  // Returns nothing, so callers can write "return Refuse(...)" to record a failure and end their
  // own chain of checks.
  void Refuse(int32_t code, TvqField* field) { ap_invoice_rules::Refuse(fMessages, code, field); }
  static String Text(const TvqField* field) { return field->GetAsString(); }

  // Step 1.
  void BookingDate() {
    // A refusal here does not end the step, so a wrong line type and a wrong date are reported in
    // the same run.
    if (WholeNumberOf(*fHead.DebCred()) == 1 && fType == kOffsetLine) {
      Refuse(115, fRow.InvoiceLineType());
    }
    TvqField* date = fRow.InvoiceDate();
    if (WholeNumberOf(*date) == 0) Refuse(72, date);
    ap_invoice_rules::CheckInvoiceDatePeriod(fMessages, fCompany,
                                             static_cast<uint32_t>(WholeNumberOf(*date)), date);
  }

  // Step 3; the general-ledger table stands on the line's account.
  void AccountRules(const String& account) {
    TvqField* field = fRow.SubAccount();
    TvqTable& accounts = tables::GLAccountTable(fCompany);
    const auto flag = [&](const char16_t* name) { return lookups::FieldBoolean(accounts, name); };
    const auto text = [&](const char16_t* name) { return lookups::FieldText(accounts, name); };
    const auto number = [&](const char16_t* name) { return lookups::FieldInteger(accounts, name); };
    // A closed account ends the account checks with one message, as do the two refusals below.
    if (flag(u"LedgerClosed")) return Refuse(9, field);
    // With DirectPosting set, an expense line (type 0) is refused while a vendor line (type 6)
    // passes. VAT lines are exempt too: their type is 0, but their account comes from the tax
    // calculation and not from the user.
    if (flag(u"DirectPosting") && WholeNumberOf(*fRow.LineType()) != kVatLineType &&
        fType != kOffsetLine && fType != kCustomerLine && fType != kVendorLine) {
      return Refuse(10, field);
    }
    if (number(u"AccountType") != 0) return Refuse(11, field);
    // The account's values are copied out now, as the checks below make further lookups;
    // Department and Reference work from these copies and do not depend on where the table stands
    // by then.
    const String accountsNumber = text(u"Number");
    const String accountsTax = text(u"TaxCode");
    const String reference = text(u"Reference");
    const int32_t referenceRule = number(u"RefAllowPosting");
    const int32_t dim1Rule = number(u"Dim1AllowPosting");
    const String accountsDim1 = text(u"Dim1");
    if (fCompany.SystemCountryIsIceLand()) {
      // Here the account's tax code must exist if it has one, and the line's own code is not
      // compared with it.
      if (!OnlySpaces(accountsTax) && !fCompany.TaxCodeExists(accountsTax, false)) Refuse(17, field);
    } else {
      VatElsewhere(accountsTax, flag(u"GLJournalVATChanges"), number(u"SubGroup"), field);
      // Puts the table back on the line's account before the currency fields are read. The account
      // is known to exist, so the answer is dropped.
      fCompany.GLAccountExists(account, false);
    }
    // All three switches must be on before the currencies are compared: an account fixed to EUR
    // refuses an invoice in USD, but with CurrencyFixed off it takes both.
    if (fCompany.CurrencyVisible() && flag(u"UseCurrency") && flag(u"CurrencyFixed") &&
        CompareTextIcelandic(Text(fHead.CurrencyCode()), text(u"CurrencyCode")) != 0) {
      Refuse(76, field);
    }
    Department(account, dim1Rule, accountsDim1);
    for (int dimension : {2, 3}) {
      TvqField* value = dimension == 2 ? fRow.Dim2() : fRow.Dim3();
      const bool inUse = dimension == 2 ? fCompany.Dim2Visible() : fCompany.Dim3Visible();
      // Repeated in each round because CheckDimensionOfAccount is handed the table itself and
      // needs it on the line's account.
      fCompany.GLAccountExists(account, false);
      if (inUse) {
        ap_invoice_rules::CheckDimensionOfAccount(fMessages, fCompany, dimension, accounts,
                                                  Text(value), value);
      }
    }
    Reference(referenceRule, accountsNumber, reference);
  }

  // Weighs the line's tax code against the account's. Say the account has A and the line B: with
  // changes off the line is refused with 346; with changes on, B must exist and be of the same tax
  // type as A, else 347. A blank code on the line passes when changes are on and is refused when
  // they are off.
  void VatElsewhere(const String& accountsTax, bool changes, int32_t subGroup, TvqField* field) {
    const String own = Text(fRow.TaxCode());
    if (!OnlySpaces(accountsTax)) {
      // The line's code is looked up when it may replace the account's; otherwise the account's
      // own code is the one that must exist.
      const String tested = changes && !OnlySpaces(own) ? own : accountsTax;
      if (!fCompany.TaxCodeExists(tested, false)) return Refuse(17, field);
      if (CompareTextIcelandic(accountsTax, own) == 0) return;
      if (!changes) return Refuse(346, field);
      if (!OnlySpaces(own) && !fCompany.SameTaxType(own, accountsTax)) Refuse(347, field);
      return;
    }
    // Neither the account nor the line has a code, so there is nothing to compare.
    if (OnlySpaces(own)) return;
    if (!fCompany.TaxCodeExists(own, false)) return Refuse(17, field);
    // Reads the tax code that the line above has just found, so the two must stay together.
    const int32_t taxType = lookups::FieldInteger(tables::GeTaxCodesTable(fCompany), u"TaxType");
    // Sub-group 11 takes any existing code, even with changes off.
    if (subGroup == 11) return;
    if (!changes) Refuse(346, field);
    // Sub-group 0 calls for tax type 1 and sub-group 1 for type 0; other sub-groups set no type.
    // With changes off, a code of the wrong type gets both messages.
    if ((subGroup == 0 && taxType != 1) || (subGroup == 1 && taxType != 0)) Refuse(347, field);
  }

  // Step 3.8: the line's own department, in the order this line's rule gives.
  void Department(const String& account, int32_t rule, const String& accountsDim1) {
    if (!fCompany.Dim1Visible()) return;
    TvqField* field = fRow.Dim1();
    const String department = Text(field);
    if (OnlySpaces(department)) return Refuse(77, field);
    // Only rule 1 ties the line to the account's own department; under other rules this stays
    // false.
    const bool differs = rule == 1 && CompareTextIcelandic(department, accountsDim1) != 0;
    // Where departments and accounts are connected, an existing pair settles the matter and
    // differs is ignored. Take rule 1, account department 10 and line department 20: unconnected
    // gives 79; connected with the pair on file passes; without the pair a line of code 2 gives 79
    // and any other 91.
    if (!fCompany.Dimension1AndGLAccountsConnected()) {
      if (differs) Refuse(79, field);
    } else if (!fCompany.GLDimAccountExists(department, account, false)) {
      if (WholeNumberOf(*fRow.Code()) == kDim1ByAccountCode) {
        if (differs) Refuse(79, field);
      } else {
        Refuse(91, field);
      }
    }
    // Runs even after a refusal above, so a line can get two messages. The lookup must come before
    // Closed is read from the department found.
    if (!fCompany.Dim1Exists(department, false)) return Refuse(78, field);
    if (lookups::FieldBoolean(tables::GEDim1Table(fCompany), u"Closed")) Refuse(88, field);
  }

  // Step 3.11.
  void Reference(int32_t rule, const String& account, const String& accountsReference) {
    TvqField* field = fRow.Reference();
    // Trimmed first, so a reference of spaces counts as empty under rules 3 and 4.
    const String reference = Trim(Text(field));
    bool broken = false;
    switch (rule) {
      case 1: broken = !fCompany.ReferenceExists(reference, false); break;
      case 2: broken = CompareTextIcelandic(reference, Trim(accountsReference)) != 0; break;
      case 3: broken = !reference.empty(); break;
      case 4: broken = reference.empty(); break;
      case 5: broken = !IsValidIdNumber(ToAnsi(reference)); break;
      case 6: broken = !fCompany.PjJobExists(reference, false); break;
      // An account with another value, 0 included, sets no demand on the reference.
      default: return;
    }
    if (!broken) return;
    for (const ReferenceRule& r : kReferenceRules) {
      if (r.value != rule) continue;
      // The number of arguments must match the placeholders in the text: two for rule 2, one for
      // the rest.
      const FormatArgs args = rule == 2 ? FormatArgs{Trim(accountsReference), Trim(account)}
                                        : FormatArgs{Trim(account)};
      fMessages.Fail(r.text, args, r.id, field);
    }
  }

  // Step 5.
  void SubLedger() {
    TvqField* field = fRow.SubAccount();
    const String code = Text(field);
    switch (fType) {
      case kOffsetLine:
      case kCustomerLine: return Customer(code, field);
      case kJobLine:
      case kJobRequestLine: return Job(code, field);
      case kVendorLine:
        if (OnlySpaces(code)) return Refuse(7, field);
        if (!fCompany.VendorExists(code, false)) return Refuse(8, field);
        if (lookups::FieldBoolean(tables::APVendorTable(fCompany), u"Blocked")) return Refuse(235, field);
        // The ledger code comes from the vendor record found above, not from the line; 36 is the
        // message for a blank code and 38 for an unknown one.
        return LedgerCode(lookups::FieldText(tables::APVendorTable(fCompany), u"LedgerCode"), 36,
                          &TvqDefaultDatabase::VendorLedgerCodeExists, 38, field);
      case kAssetLine:
        if (OnlySpaces(code)) return fMessages.Fail(u"Eign má ekki vanta.", 3050996, field);
        if (!fCompany.FAAssetsExists(code, false)) {
          fMessages.Fail(u"Eignin %s er ekki til í eignaskrá.", {Trim(code)}, 3050997, field);
        }
        return;
      default: return;
    }
  }

  // The lookup is passed as a member pointer so that vendors and customers share the check while
  // each keeps its own messages.
  void LedgerCode(const String& code, int32_t missing,
                  bool (TvqDefaultDatabase::*exists)(const String&, bool), int32_t unknown,
                  TvqField* field) {
    if (OnlySpaces(code)) return Refuse(missing, field);
    if (!(fCompany.*exists)(code, false)) Refuse(unknown, field);
  }

  void Customer(const String& code, TvqField* field) {
    if (OnlySpaces(code)) return Refuse(5, field);
    if (!fCompany.CustomerExists(code, false)) return Refuse(6, field);
    TvqTable& customers = tables::ARCustomerTable(fCompany);
    if (lookups::FieldBoolean(customers, u"Blocked")) return Refuse(234, field);
    // This setting decides whose ledger code counts. Off, it is the one on the customer's record,
    // and failures mark SubAccount; on, the line must name it, and failures mark CustLedgerCode,
    // the column that DoCreateFields shows under the same setting.
    if (!fCompany.GLSveitMultiCustLedgerCodes()) {
      return LedgerCode(lookups::FieldText(customers, u"LedgerCode"), 35,
                        &TvqDefaultDatabase::CustomerLedgerCodeExists, 37, field);
    }
    TvqField* ledgerField = fRow.CustLedgerCode();
    const String ledger = Trim(Text(ledgerField));
    if (ledger.empty()) {
      return fMessages.Fail(
          u"Í sveitarfélaga útgáfu er nauðsynlegt að tilgreina bókunarflokk á reikningslínu með "
          u"skuldunaut.",
          3050992, ledgerField);
    }
    if (!fCompany.CustomerLedgerCodeExists(ledger, false)) {
      return fMessages.Fail(u"Bókunarflokkur %s er ekki til.", {ledger}, 3050993, ledgerField);
    }
    // The ledger code found above must in turn name a department that exists.
    const String department = lookups::FieldText(tables::ARLedgerCodesTable(fCompany), u"LedgerDim1");
    if (OnlySpaces(department)) {
      fMessages.Fail(u"Deild vantar á bókunarflokk %s.", {ledger}, 3050994, ledgerField);
    } else if (!fCompany.Dim1Exists(department, false)) {
      fMessages.Fail(u"Deild á bókunarflokki %s er ekki til.", {ledger}, 3050995, ledgerField);
    }
  }

  void Job(const String& code, TvqField* field) {
    if (OnlySpaces(code)) return Refuse(163, field);
    String job = code;
    // A job request is first turned into its job, read from the request just found. From then on
    // both line types go through the same job checks.
    if (fType == kJobRequestLine) {
      if (!fCompany.PjJobRequestExists(code, false)) {
        return fMessages.Fail(u"Verkbeiðni %s finnst ekki í verkbeiðnaskrá.", {Trim(code)}, 3050233,
                              field);
      }
      job = lookups::FieldText(tables::GeRequestTable(fCompany), u"JobNumber");
    }
    if (!fCompany.PjJobExists(job, false)) return Refuse(164, field);
    TvqTable& jobs = tables::PjJobTable(fCompany);
    // From here the refusals no longer return, so status, phase, task, employee and item faults
    // come out in one run.
    if (lookups::FieldInteger(jobs, u"JobKeyStatus") == 1) Refuse(4131, field);
    // The coded texts end with the status in quotes already.
    const int32_t status = lookups::FieldInteger(jobs, u"JobStatus");
    // A setting of 0 refuses jobs of that status and another value allows them: a job with status
    // 3 gets 169 while setting 22 is 0, and passes when it is 1.
    if (fCompany.GetGeCtrlNumber(kCtrlJobNotStarted) == 0 && status == 0) Refuse(168, field);
    if (fCompany.GetGeCtrlNumber(kCtrlJobFinished) == 0 && status == 3) Refuse(169, field);
    const bool phaseRequired = lookups::FieldBoolean(jobs, u"PhaseRequired");
    const bool taskRequired = lookups::FieldBoolean(jobs, u"TaskRequired");
    // A phase the job does not require must still exist once given. When phases are not in use,
    // even a job that requires one passes; tasks follow the same pattern.
    if (fCompany.PjPhasesVisible()) {
      const String phase = Text(fRow.PjPhaseId());
      if (phaseRequired && OnlySpaces(phase)) Refuse(170, fRow.PjPhaseId());
      if (!OnlySpaces(phase) && !fCompany.PjPhaseExists(phase, false)) Refuse(171, fRow.PjPhaseId());
    }
    if (fCompany.PjTasksVisible()) {
      const String task = Text(fRow.PjTaskId());
      if (taskRequired && OnlySpaces(task)) Refuse(172, fRow.PjTaskId());
      if (!OnlySpaces(task) && !fCompany.PjTaskExists(task, false)) Refuse(173, fRow.PjTaskId());
    }
    JobEmployeeAndItem();
  }

  void JobEmployeeAndItem() {
    TvqField* employeeField = fRow.PjEmployer();
    const String employee = Text(employeeField);
    if (OnlySpaces(employee)) {
      Refuse(154, employeeField);
    } else if (!fCompany.GeEmployeeExists(employee, false)) {
      // The status is read in the last branch, where the lookup has succeeded and the employee
      // table stands on this employee. A status other than 0 bars the employee, and the message
      // shows it as text.
      Refuse(155, employeeField);
    } else if (const int32_t status =
                   lookups::FieldInteger(tables::GeEmployeeTable(fCompany), u"Status");
               status != 0) {
      fMessages.Fail(u"Starfsmaður %s er með stöðuna %s.",
                     {Trim(employee), ValueListText(102, status, false)}, 3050234, employeeField);
    }
    TvqField* itemField = fRow.PjItemCode();
    const String item = Text(itemField);
    if (OnlySpaces(item)) {
      Refuse(190, itemField);
    } else if (!fCompany.ItemCodeExists(item, false)) {
      Refuse(191, itemField);
    } else {
      // Both reads need the item found above, and both can refuse the same item.
      TvqTable& items = tables::InItemsTable(fCompany);
      if (lookups::FieldBoolean(items, u"Inactive")) Refuse(195, itemField);
      if (lookups::FieldInteger(items, u"ItemClass") == 0) Refuse(335, itemField);
    }
    // The size is tested without its sign, so negative job amounts pass.
    if (std::fabs(FigureOf(*fRow.PjAmount())) <= kExactZero) Refuse(336, fRow.PjAmount());
  }

  // Step 6.
  void Always() {
    // Applies to VAT lines as well; WriteVATLine deletes or drops one whose amount is within the
    // same limit, so it should not leave one that fails here.
    if (std::fabs(FigureOf(*fRow.CurAmount())) <= kExactZero) Refuse(101, fRow.CurAmount());
    if (OnlySpaces(Text(fRow.Text()))) Refuse(102, fRow.Text());
    const String approver = Text(fRow.ApprovedBy());
    // The approver is optional, but one that is given must be a known employee.
    if (!approver.empty() && !fCompany.GeEmployeeExists(approver, false)) {
      Refuse(121, fRow.ApprovedBy());
    }
    const int32_t breakdown = fRow.GLBreakDownRecordId()->GetAsInteger();
    // 0 means no breakdown, which is also what WriteVATLine puts on the VAT line.
    if (breakdown != 0 && !RecordBreakdownExists(breakdown)) {
      fMessages.Fail(u"Færsluskiptin er ekki til.", 3053318, fRow.GLBreakDownRecordId());
    }
  }

  // A head of the input-scheme file counts only as a record breakdown of its own kind.
  bool RecordBreakdownExists(int32_t recordId) {
    // A separate table object, freed on return, so the search does not move a table in use
    // elsewhere.
    std::unique_ptr<TTableGLRecordBreakdownHead> heads =
        fCompany.Factory<TTableGLRecordBreakdownHead>();
    heads->SetIndexNumber(kHeadsByRecordId);
    // The order matters: the head type may be read only once Findkey has put the table on the
    // record. An id that belongs to a head of another type counts as not found.
    return heads->Findkey({Variant::Integer(recordId)}) &&
           heads->Obj()->HeadType()->GetAsInteger() == kRecordBreakdownHeadType;
  }

  // The row, head and company are borrowed, so this object must not outlive the table; Validate
  // uses it as a temporary.
  APInvoiceLineObject& fRow;
  const APInvoiceHeadObject& fHead;
  TvqDefaultDatabase& fCompany;
  TValidationMessages fMessages;
  bool fBooking, fApproverPosts;
  int32_t fType = 0;
};

}  // namespace

void TTableAPInvoiceLine::Validate(StringList* warningMessage) {
  BaseLineTable::Validate(warningMessage);
  // HeadObj throws when the line has no head, so that error comes before any of the line checks.
  LineChecks(*this, HeadObj()).Run();
}

}  // namespace brennic
