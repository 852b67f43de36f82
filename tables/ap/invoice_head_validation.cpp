// The validation of a purchase invoice head: the checks made on every store and, when the caller
// validates for booking, those of posting, in their fixed order. A check that needs a row that
// is missing reports that and skips what depends on it.
#include <cmath>

#include "companydb/default_database.h"
#include "companydb/generated/ap_tables.h"
#include "companydb/generated/ge_tables.h"
#include "companydb/generated/gl_tables.h"
#include "companydb/lookups/lookup_shapes.h"
#include "db/field/field.h"
#include "db/table_class_registry.h"
#include "foundation/amounts.h"
#include "foundation/icelandic_collation.h"
#include "foundation/messages.h"
#include "foundation/number_texts.h"
#include "foundation/text_helpers.h"
#include "platform/string_functions.h"
#include "platform/variant.h"
#include "records/definitions/generated/ap_records.h"
#include "tables/ap/ap_codes.h"
#include "tables/ap/invoice_account_rules.h"
#include "tables/ap/invoice_head_table.h"
#include "tables/ap/invoice_line_table.h"
#include "tables/ap/tolerant_figures.h"
#include "tables/validation_messages.h"

namespace brennic {
namespace {

using ap_invoice_rules::NotSet;

// PERSISTENT: control numbers, indexes and bounds read by the checks.
constexpr double kExactZero = 1e-12;
// The width pads the difference text, whose spaces are then removed; the bank code is filled with
// leading zeros to its width before it is looked up.
constexpr int kDifferenceWidth = 17, kBankCodeWidth = 4;

// The message codes of one further approval level, so that FurtherLevel can serve levels 2 and 3
// alike. The constants below fill them by position, so the order of the members matters.
struct ApprovalTexts {
  int32_t notApproved, unknown, missing, toWarning, fromWarning;
};
constexpr ApprovalTexts kLevel2 = {449, 452, 451, 4150, 4151};
constexpr ApprovalTexts kLevel3 = {450, 454, 453, 4152, 4153};

// Holds one validation run. The steps are not independent: Vendor sets fVendor and Dates sets
// fPeriodId, and later steps read them. Refusals are gathered in fMessages, so the user sees them
// together instead of one at a time.
class HeadChecks {
 public:
  HeadChecks(TTableAPInvoiceHead& head, StringList* warnings)
      : fHead(head),
        fRow(*head.Obj()),
        fCompany(DefaultDatabase(head)),
        fMessages(head),
        fWarnings(warnings),
        fBooking(head.ValidateForInvoiceBooking()) {}

  void Run() {
    // Comes first because the currency, ledger code and approval checks read the vendor's row and
    // are left out when there is none.
    const bool vendorFound = Vendor();
    if (vendorFound && fBooking) {
      Currency();
      LedgerCode();
    }
    // Must run before Voucher, which looks for the voucher number within the period found here.
    Dates();
    if (fBooking) Amounts();
    Duplicate();
    if (fBooking) Voucher();
    if (fBooking) CounterInvoice();
    if (vendorFound) Approvals();
    Payments(vendorFound);
    // Nothing is raised before this point, so a refusal in an early step does not keep later ones
    // from being reported.
    fMessages.RaiseIfAny();
  }

 private:
  void Refuse(int32_t code, TvqField* field) { ap_invoice_rules::Refuse(fMessages, code, field); }
  void Warn(int32_t code, TvqField* field) {
    ap_invoice_rules::Warn(fMessages, code, fWarnings, field);
  }
  String Text(TvqField* field) const { return field->GetAsString(); }
  // The setting counts approvers beyond the first, so 0 gives one level and 2 gives three.
  int32_t Levels() { return fCompany.GetGeCtrlNumber(ap::kCtrlApprovedByCount) + 1; }

  // Steps 1 to 3.
  bool Vendor() {
    TvqField* field = fRow.Vendor();
    // There is no return here: an empty vendor number gets 103 and then 104 too, as no vendor row
    // is found for it.
    if (OnlySpaces(Text(field))) Refuse(103, field);
    // Raises at once, instead of adding a message, when the head's vendor table is not open.
    fVendor = fHead.GetVendorObj();
    // GetVendorObj clears the record when the search fails, so an empty number is the sign of an
    // unknown vendor.
    if (fVendor->Number()->GetAsString().empty()) {
      Refuse(104, field);
      return false;
    }
    // A blocked vendor stops booking but not an ordinary store. The result is still true, because
    // the row is there for the later checks to read.
    if (fBooking && fVendor->Blocked()->GetAsBoolean()) Refuse(235, field);
    return true;
  }

  // Steps 4 and 5: with both flags set a mismatch is reported twice, as the suite does.
  void Currency() {
    TvqField* field = fRow.CurrencyCode();
    const String head = Text(field);
    const String own = fVendor->CurrencyCode()->GetAsString();
    const bool fixed = fVendor->CurrencyFixed()->GetAsBoolean();
    // These checks chain, so each head gets at most one message from this block: a missing code,
    // an unknown code or one that differs from the vendor's fixed currency.
    if (fVendor->UseCurrency()->GetAsBoolean()) {
      if (OnlySpaces(head)) {
        fMessages.FailFormatted(u"Skrá þarf inn gjaldmiðil fyrir lánardrottinn", field);
      } else if (!fCompany.CurrencyExists(head, false)) {
        fMessages.FailFormatted(SafeFormat(u"Gjaldmiðill %s er ekki til í gjaldmiðlaskrá", {head}),
                                field);
      } else if (fixed && CompareTextIcelandic(own, head) != 0) {
        fMessages.FailFormatted(
            SafeFormat(u"Gjaldmiðillinn %s ekki réttur miðað við gjaldmiðil lánardrottins %s",
                       {head, own}),
            field);
      }
    }
    // Applies without UseCurrency as well. For a vendor fixed to EUR, a head in USD gets this
    // message alone, or both when UseCurrency is set; an empty head currency fails here too.
    if (fixed && CompareTextIcelandic(own, head) != 0) {
      fMessages.FailFormatted(
          SafeFormat(u"Gjaldmiðill reiknings %s stemmir ekki við gjaldmiðil %s lánardrottins",
                     {head, own}),
          field);
    }
  }

  // Step 6: the ledger code, its payables account and the account's posting rules.
  void LedgerCode() {
    TvqField* field = fRow.Vendor();
    const String code = fVendor->LedgerCode()->GetAsString();
    // Each return in this method ends the step because what follows needs the row or value just
    // found missing. Refusals without a return leave the remaining checks meaningful, so these go
    // on.
    if (OnlySpaces(code)) return Refuse(36, field);
    if (!fCompany.VendorLedgerCodeExists(code, false)) return Refuse(38, field);
    const TvqTable& codes = tables::APLedgerCodesTable(fCompany);
    // The lookup above left the table on the vendor's ledger code, and these three values are read
    // from that row before other lookups are made.
    const String payables = lookups::FieldText(codes, u"LedgerAccount");
    const String rounding = lookups::FieldText(codes, u"AfrAccount");
    const String defaultDepartment = lookups::FieldText(codes, u"LedgerDim1");
    if (OnlySpaces(payables)) return Refuse(3, field);
    if (!fCompany.GLAccountExists(payables, false)) return Refuse(4, field);
    // Stands on the payables account after the lookup above. The reads below depend on that
    // position, so a lookup of another account in between would change what they see.
    TvqTable& accounts = tables::GLAccountTable(fCompany);
    if (lookups::FieldBoolean(accounts, u"LedgerClosed")) return Refuse(9, field);
    if (lookups::FieldInteger(accounts, u"AccountType") != 0) return Refuse(11, field);
    const String taxCode = lookups::FieldText(accounts, u"TaxCode");
    // An account may have no tax code; one that is filled in must exist.
    if (!OnlySpaces(taxCode) && !fCompany.TaxCodeExists(taxCode, false)) Refuse(17, field);
    if (fCompany.CurrencyVisible() && lookups::FieldBoolean(accounts, u"UseCurrency") &&
        lookups::FieldBoolean(accounts, u"CurrencyFixed") &&
        CompareTextIcelandic(lookups::FieldText(accounts, u"CurrencyCode"),
                             Text(fRow.CurrencyCode())) != 0) {
      Refuse(76, field);
    }
    // Rounding removes binary noise: 100.30 less 100.20 is not exactly 0.10 as a double, and equal
    // sums could otherwise seem to differ.
    const double unrounded = RoundToDecimals(static_cast<int16_t>(fCompany.CompanyDecimals()),
                                             FigureOf(*fRow.Amount()) - FigureOf(*fRow.LedgerTotal()));
    // A rounding account is demanded only when there is a visible difference to post to it.
    if (std::fabs(unrounded) >= fCompany.CompanySmallestVisibleAmount()) {
      RoundingAccount(rounding, field);
      // RoundingAccount moved the general-ledger table to another account. Looking up the payables
      // account again brings it back, since the department and dimension checks below read its
      // row.
      fCompany.GLAccountExists(payables, false);
    }
    Department(payables, defaultDepartment, field);
    if (fCompany.Dim2Visible()) {
      ap_invoice_rules::CheckDimensionOfAccount(fMessages, fCompany, 2, accounts,
                                                Text(fRow.Dim2()), field);
    }
    if (fCompany.Dim3Visible()) {
      ap_invoice_rules::CheckDimensionOfAccount(fMessages, fCompany, 3, accounts,
                                                Text(fRow.Dim3()), field);
    }
  }

  void RoundingAccount(const String& rounding, TvqField* field) {
    // The order matters here as well: the closed flag and the account type can be read only once
    // the account has been found.
    if (OnlySpaces(rounding)) return Refuse(407, field);
    if (!fCompany.GLAccountExists(rounding, false)) return Refuse(408, field);
    const TvqTable& accounts = tables::GLAccountTable(fCompany);
    if (lookups::FieldBoolean(accounts, u"LedgerClosed")) return Refuse(410, field);
    if (lookups::FieldInteger(accounts, u"AccountType") != 0) Refuse(409, field);
  }

  // Step 6.10; the general-ledger table stands on the payables account.
  void Department(const String& payables, const String& defaultDepartment, TvqField* field) {
    if (!fCompany.Dim1Visible()) return;
    const String own = Text(fRow.Dim1());
    // The head's own department wins; the ledger code's is the fallback. An empty head with a
    // default of 10 is checked as department 10.
    const String department = OnlySpaces(own) ? defaultDepartment : own;
    if (OnlySpaces(department)) return Refuse(77, field);
    const TvqTable& accounts = tables::GLAccountTable(fCompany);
    const int32_t rule = lookups::FieldInteger(accounts, u"Dim1AllowPosting");
    const String accountsDepartment = lookups::FieldText(accounts, u"Dim1");
    // When departments and accounts are connected, the pair itself must be on file and the
    // account's own rule is not consulted. Otherwise rule 1 demands exactly the account's
    // department, and other rule values pass here.
    if (fCompany.Dimension1AndGLAccountsConnected()) {
      if (!fCompany.GLDimAccountExists(department, payables, false)) Refuse(91, field);
    } else if (rule == 1 && CompareTextIcelandic(department, accountsDepartment) != 0) {
      Refuse(79, field);
    }
    // Also puts the department table on the row whose closed flag is read next.
    if (!fCompany.Dim1Exists(department, false)) return Refuse(78, field);
    if (lookups::FieldBoolean(tables::GEDim1Table(fCompany), u"Closed")) Refuse(88, field);
  }

  // Steps 7 to 11.
  void Dates() {
    // An ordinary store may leave these fields empty; they are demanded only for booking.
    if (!fBooking) return;
    TvqField* date = fRow.InvoiceDate();
    if (WholeNumberOf(*date) == 0) Refuse(72, date);
    // Called even for a missing date, with 0. The period it returns is kept for the voucher check.
    fPeriodId = ap_invoice_rules::CheckInvoiceDatePeriod(
        fMessages, fCompany, static_cast<uint32_t>(WholeNumberOf(*date)), date);
    if (OnlySpaces(Text(fRow.InvoiceNumber()))) Refuse(105, fRow.InvoiceNumber());
    if (OnlySpaces(Text(fRow.Text()))) Refuse(106, fRow.Text());
    // A missing due date is only a warning, unlike the missing values above.
    if (WholeNumberOf(*fRow.DueDate()) == 0) Warn(4100, fRow.DueDate());
  }

  // Steps 12 to 14.
  void Amounts() {
    TvqField* amountField = fRow.Amount();
    const double amount = FigureOf(*amountField);
    const int32_t headId = fRow.RecordId()->GetAsInteger();
    // Zero is accepted as long as the head has lines, since these may cancel out. A negative
    // amount is refused whatever DebCred says, so credit notes carry positive amounts too.
    if (std::fabs(amount) <= kExactZero && !HasLines(headId)) {
      Refuse(107, amountField);
    } else if (amount < 0) {
      Refuse(108, amountField);
    }
    const String currency = Text(fRow.CurrencyCode());
    // An empty currency code counts as local. Foreign heads are compared in their own currency and
    // its decimals, local ones in the company's.
    const bool foreign = !OnlySpaces(currency) && !fCompany.IsLocalCurrency(currency);
    const int32_t decimals =
        foreign ? fCompany.CurrencyDecimals(currency) : fCompany.CompanyDecimals();
    // Amounts of these decimals: the binary noise of the subtraction is no difference.
    const double difference = RoundToDecimals(
        static_cast<int16_t>(decimals),
        foreign ? FigureOf(*fRow.CurAmount()) - FigureOf(*fRow.CurLedgerTotal())
                : amount - FigureOf(*fRow.LedgerTotal()));
    // The bound is one unit of the last decimal for foreign amounts and one and a half for local
    // ones. With two decimals, a local difference of 0.01 stays below 0.015 and passes, while 0.02
    // is refused; with none, 1 passes and 2 does not.
    const double bound = (foreign ? 1.0 : 1.5) * std::pow(10.0, -decimals);
    if (std::fabs(difference) >= bound) {
      // The number is formatted to a fixed width, so the padding is removed before it goes into
      // the message.
      const String figure =
          RemoveChar(FromAnsi(FormatFloatFixed(kDifferenceWidth, decimals, false, difference)), u' ');
      if (foreign) {
        fMessages.Fail(u"Mismunur á erlendri upphæð reiknings og línum sem bókast í fjárhag %s",
                       {figure}, 3049420, fRow.CurAmount());
      } else {
        fMessages.Fail(u"Mismunur á upphæð reiknings og línum sem bókast í fjárhag %s", {figure},
                       3049421, fRow.CurAmount());
      }
    }
    // Asked whatever the outcome above, so a head can get both a difference message and this one.
    if (!fCompany.APInvoiceHeadAndLinesMatch(headId)) Refuse(393, amountField);
  }

  bool HasLines(int32_t headId) {
    // Posted and open lines lie in different tables, so the head's own kind decides which one is
    // searched.
    const TableClassFactory lines = fHead.IsPostedTable() ? &NewTable<TTableAPInvoicePostedLine>
                                                          : &NewTable<TTableAPInvoiceLine>;
    return fCompany.TableHasTransactions(lines, ap::kInvoiceLinesByHead,
                                         {Variant::Integer(headId)});
  }

  // Step 15, always.
  void Duplicate() {
    TvqField* field = fRow.InvoiceNumber();
    const String number = Text(field);
    // No number means nothing to compare. Its absence is refused in Dates, and then only for
    // booking.
    if (number.empty()) return;
    // The same number from another vendor is no duplicate as such, so the vendor is part of the
    // search.
    if (fCompany.APInvoiceExists(number, Text(fRow.Vendor()), fRow.RecordId()->GetAsInteger(),
                                 WholeNumberOf(*fRow.InvoiceDate()), false, nullptr)) {
      Refuse(136, field);
    }
  }

  // Step 16.
  void Voucher() {
    TvqField* field = fRow.Voucher();
    const String voucher = Text(field);
    if (OnlySpaces(voucher)) return Refuse(110, field);
    // Relies on the period set by Dates in this same run.
    if (fCompany.VoucherExistsInAccountPeriod(fPeriodId, voucher)) Refuse(111, field);
  }

  // Step 17.
  void CounterInvoice() {
    TvqField* field = fRow.ReversedInvoiceNumber();
    const String counter = Text(field);
    // With DebCred 0 the head reverses nothing, so a reversed invoice number is refused. Otherwise
    // the number is expected, though leaving it out gives only a warning.
    if (WholeNumberOf(*fRow.DebCred()) == 0) {
      if (!OnlySpaces(counter)) Refuse(119, field);
      return;
    }
    if (OnlySpaces(counter)) return Warn(4101, field);
    // Searched among posted invoices of the same vendor. A hit leaves the posted head table on
    // that row, which the next check reads.
    if (!fCompany.APInvoicePostedExists(counter, Text(fRow.Vendor()), false)) {
      return Refuse(116, field);
    }
    // The reversed invoice must itself have DebCred 0, so one credit note cannot reverse another.
    if (lookups::FieldInteger(tables::APInvoicePostedHeadTable(fCompany), u"DebCred") != 0) {
      Refuse(117, field);
    }
  }

  bool IsApprover(const String& employee) {
    // The order of the two tests matters: the first puts the employee table on the row whose Owner
    // flag the second reads.
    return fCompany.GeEmployeeExists(employee, false) &&
           lookups::FieldBoolean(tables::GeEmployeeTable(fCompany), u"Owner");
  }

  // Steps 18 and 19.
  void Approvals() {
    // The vendor's Approve value tells how many levels its invoices pass. With 0 no approval is
    // demanded, and approvers entered anyway need only exist.
    const int32_t approve = fVendor->Approve()->GetAsInteger();
    if (approve == 0) return UnapprovedVendorsApprovers();
    TvqField* approver = fRow.ApprovedBy();
    const String first = Text(approver);
    // An unknown employee and one not marked as approver get the same message, which mentions both
    // causes. This holds on each store, while a missing approver is refused only for booking.
    if (!OnlySpaces(first) && !IsApprover(first)) {
      fMessages.FailFormatted(
          FormatCatalogMessage(u"Samþykkjandi %s er ekki til.", {Trim(first)}, 3053022) + u" " +
              FormatCatalogMessage(u"Ath. að merkja þarf viðkomandi starfsmann sem samþykkjanda.",
                                   {}, 3053018),
          approver);
    } else if (fBooking && OnlySpaces(first)) {
      Refuse(120, approver);
    }
    const int32_t levels = Levels();
    // A status other than 0 means not approved. The wording depends on the number of levels: with
    // just one, the message need not say which approver is meant.
    if (fBooking && WholeNumberOf(*fRow.ApprovedStatus1()) != 0) {
      if (levels == 1) {
        Refuse(118, fRow.ApprovedStatus1());
      } else {
        fMessages.Fail(u"Reikningur er ekki samþykktur af samþykkjanda 1", 3050067,
                       fRow.ApprovedStatus1());
      }
    }
    if (WholeNumberOf(*fRow.ToApprovement()) == 0) Warn(4102, fRow.ToApprovement());
    if (WholeNumberOf(*fRow.FromApprovement()) == 0) Warn(4103, fRow.FromApprovement());
    // A further level is checked only when both the company and the vendor use it. With two
    // company levels and a vendor whose Approve is 3, level 2 is checked and level 3 is not.
    if (levels > 1 && approve > 1) {
      FurtherLevel(kLevel2, fRow.ApprovedBy2(), fRow.ApprovedStatus2(), fVendor->Approverer2(),
                   fRow.ToApprovement2(), fRow.FromApprovement2());
    }
    if (levels > 2 && approve > 2) {
      FurtherLevel(kLevel3, fRow.ApprovedBy3(), fRow.ApprovedStatus3(), fVendor->Approverer3(),
                   fRow.ToApprovement3(), fRow.FromApprovement3());
    }
  }

  void FurtherLevel(const ApprovalTexts& texts, TvqField* approver, TvqField* status,
                    const TvqField* vendorsApprover, TvqField* toDate, TvqField* fromDate) {
    const String value = Text(approver);
    // A status is looked at only when an approver is named, so an unused level does not block
    // booking.
    if (fBooking && !value.empty() && WholeNumberOf(*status) != 0) Refuse(texts.notApproved, status);
    if (!OnlySpaces(value) && !IsApprover(value)) Refuse(texts.unknown, approver);
    // An empty approver is acceptable unless the vendor's own record names one for this level.
    if (fBooking && OnlySpaces(value) && !OnlySpaces(vendorsApprover->GetAsString())) {
      Refuse(texts.missing, approver);
    }
    if (WholeNumberOf(*toDate) == 0) Warn(texts.toWarning, toDate);
    if (WholeNumberOf(*fromDate) == 0) Warn(texts.fromWarning, fromDate);
  }

  void UnapprovedVendorsApprovers() {
    const struct {
      TvqField* field;
      int32_t id;
    } approvers[] = {{fRow.ApprovedBy(), 3048990}, {fRow.ApprovedBy2(), 3048991},
                     {fRow.ApprovedBy3(), 3048992}};
    for (const auto& a : approvers) {
      const String value = Text(a.field);
      // Only existence counts here; the Owner mark that IsApprover asks for is not needed when the
      // vendor requires no approval.
      if (OnlySpaces(value) || fCompany.GeEmployeeExists(value, false)) continue;
      fMessages.Fail(u"Samþykkjandinn %s er ekki til", {Trim(value)}, a.id, a.field);
    }
  }

  // Steps 20 and 21.
  void Payments(bool vendorFound) {
    // Rounded to the company's decimals so that a sum of many payments compares cleanly with the
    // amount.
    const double paid =
        RoundToDecimals(static_cast<int16_t>(fCompany.CompanyDecimals()),
                        fCompany.APTotalPaymentOnInvoice(fRow.RecordId()->GetAsInteger()));
    const double amount = FigureOf(*fRow.Amount());
    if (!fBooking) return;
    // Refuses an invoice paid beyond its amount; an excess below the tolerance is taken as equal.
    if (paid > amount && std::fabs(paid - amount) >= kAmountTolerance) Refuse(185, fRow.Amount());
    const String currency = Text(fRow.CurrencyCode());
    const bool local = OnlySpaces(currency) || fCompany.IsLocalCurrency(currency);
    // The payment slip matters only for an Icelandic company's invoice with DebCred 0, in local
    // currency, that still has something to pay. One of 5000 with 5000 already paid needs no slip
    // details.
    if (!fCompany.SystemCountryIsIceLand() || WholeNumberOf(*fRow.DebCred()) != 0 || !local ||
        std::fabs(amount - paid) < kAmountTolerance) {
      return;
    }
    const int32_t slip = WholeNumberOf(*fRow.TypeOfPaymentSlip());
    // Type 2 needs a payment reference and a slip number, type 3 a reference equal to the vendor's
    // SSNumber; both need the bank details. Other types ask for nothing.
    if (slip == 2) {
      if (NotSet(*fRow.OCRPaymentReference())) Refuse(130, fRow.OCRPaymentReference());
      if (NotSet(*fRow.OCRSlipNumber())) Refuse(128, fRow.OCRSlipNumber());
      BankOfSlip();
    } else if (slip == 3) {
      // Without the vendor only its missing row is reported.
      if (vendorFound && CompareTextIcelandic(Text(fRow.OCRPaymentReference()),
                                              fVendor->SSNumber()->GetAsString()) != 0) {
        Refuse(122, fRow.OCRPaymentReference());
      }
      BankOfSlip();
    }
  }

  void BankOfSlip() {
    TvqField* bank = fRow.OCRBank();
    // A bank code is trimmed and zero-filled to four characters before the search, so 101 is
    // looked up as 0101. The account type and number are checked even when the bank is refused.
    if (NotSet(*bank)) {
      Refuse(123, bank);
    } else if (!fCompany.BankExists(FromAnsi(ZeroPad(ToAnsi(Trim(Text(bank))), kBankCodeWidth)),
                                    false)) {
      Refuse(124, bank);
    }
    if (NotSet(*fRow.OCRBankAccType())) Refuse(125, fRow.OCRBankAccType());
    if (NotSet(*fRow.OCRBankAccount())) Refuse(126, fRow.OCRBankAccount());
  }

  TTableAPInvoiceHead& fHead;
  APInvoiceHeadObject& fRow;
  TvqDefaultDatabase& fCompany;
  TValidationMessages fMessages;
  StringList* fWarnings;
  // Read once when the object is built, so all steps of a run agree on whether they check for
  // booking.
  bool fBooking;
  // Null until Vendor has run. It points into the head's vendor table and is not owned here.
  APVendorObject* fVendor = nullptr;
  // Filled by Dates when validating for booking, and empty otherwise.
  String fPeriodId;
};

}  // namespace

void TTableAPInvoiceHead::Validate(StringList* warningMessage) {
  // The general checks of the base table run first; if they raise, the invoice checks are not
  // reached.
  BaseHeadTable::Validate(warningMessage);
  // The object lives for this one call, so no messages or vendor pointer carry over to the next
  // validation.
  HeadChecks(*this, warningMessage).Run();
}

}  // namespace brennic
