// What a typed or assigned field of an open purchase invoice head does to the others: the vendor's
// defaults, the payment slip, the voucher and text, due date and rate, the amount pair and the
// routing to the approvers. A posted head reacts to nothing.
#include <cmath>

#include "companydb/default_database.h"
#include "companydb/generated/ar_tables.h"
#include "companydb/generated/ge_tables.h"
#include "companydb/lookups/lookup_shapes.h"
#include "db/field/field.h"
#include "foundation/amounts.h"
#include "foundation/icelandic_collation.h"
#include "foundation/locale_manager.h"
#include "foundation/packed_dates.h"
#include "foundation/text_helpers.h"
#include "platform/variant.h"
#include "records/definitions/generated/ap_records.h"
#include "records/definitions/generated/ge_records.h"
#include "tables/ap/ap_codes.h"
#include "tables/ap/invoice_head_table.h"
#include "tables/ap/tolerant_figures.h"
#include "tables/ap/vendor_table.h"
#include "tables/ar/payment_terms_table.h"
#include "tables/validation_messages.h"

namespace brennic {
namespace {

// PERSISTENT: control numbers and strings read by the entry rules.
constexpr int32_t kCtrlStampVoucherOnCreation = 24641;
constexpr int32_t kCtrlBDocSpecialVoucher = 24801, kCtrlBDocVoucherType = 163;
constexpr int32_t kCtrlPojSpecialVoucher = 24992, kCtrlPojSpecialSeries = 24993;
constexpr int32_t kCtrlVoucherType = 26, kCtrlPojNoVoucher = 18009;
constexpr int32_t kStrBDocVoucherPrefix = 103, kStrVoucherPrefix = 8, kStrInvoiceText = 3;
constexpr int32_t kTermsByCode = 1;
constexpr int32_t kApproverWidth = 12;
// Also the status every level gets when its approval starts over; status 0 is the approved one.
constexpr int32_t kNotApproved = 1;
// Lies outside the 0 to 3 that the payment mode table gives, so an unknown mode can be told from
// "BM", which gives 0.
constexpr int32_t kNoSlipChosen = 4;
// A rate this close to 0 counts as not set and is replaced by 1 before an amount is divided by it.
constexpr double kZeroRate = 1e-12;
const char16_t* const kBankLedgerOfSlip1 = u"66";

// Brings approver codes to one width, so that a padded and an unpadded form of the same code
// compare as equal in RouteToDepartmentApprover.
String RightAligned(const String& text) {
  return FromAnsi(RightAlignShort(ToAnsi(text), kApproverWidth));
}

bool SameCode(const String& a, const String& b) { return CompareTextIcelandic(a, b) == 0; }

// The slip type a vendor's payment mode gives in Iceland; none chosen for any other mode.
int32_t SlipTypeOfPaymentMode(const String& mode) {
  // Only these codes select a slip: "GM" and "CG" share slip 3, and "BM" gives 0, which is a
  // different answer from the fallback 4.
  const struct {
    const char16_t* mode;
    int32_t slip;
  } modes[] = {{u"ABG", 2}, {u"GM", 3}, {u"CG", 3}, {u"IB", 1}, {u"BM", 0}};
  for (const auto& m : modes) {
    if (SameCode(mode, m.mode)) return m.slip;
  }
  return kNoSlipChosen;
}

// The four approval fields of one level, so that the approval steps are written once for all
// three. LevelOf fills them by position, and as all four have the same type, a swapped order would
// still compile and mix up the dates.
struct ApprovalLevel {
  TvqField *status, *approver, *toDate, *fromDate;
};

// Any level other than 1 or 2 gives the fields of level 3, so callers must keep to 1 to 3.
ApprovalLevel LevelOf(APInvoiceHeadObject& row, int level) {
  switch (level) {
    case 1: return {row.ApprovedStatus1(), row.ApprovedBy(), row.ToApprovement(), row.FromApprovement()};
    case 2:
      return {row.ApprovedStatus2(), row.ApprovedBy2(), row.ToApprovement2(), row.FromApprovement2()};
    default:
      return {row.ApprovedStatus3(), row.ApprovedBy3(), row.ToApprovement3(), row.FromApprovement3()};
  }
}

// The day in UTC, not the workstation's own day; cast because the date fields take a signed
// integer.
int32_t Today() { return static_cast<int32_t>(UtcTodayRec()); }

}  // namespace

// One row per field: its steps run when it was assigned, or, with onlyWhenChanged, when its value
// differs from the one before the edit.
struct TTableAPInvoiceHead::EntryRule {
  // A pointer to the getter, called on the current row object, so one static table serves every
  // instance.
  TvqField* (APInvoiceHeadObject::*field)() const;
  bool onlyWhenChanged;
  void (TTableAPInvoiceHead::*steps)();
};

// The first row that matches a field is the only one that runs, so a field needing several steps
// must have them gathered in one method. Rows with false also run when the same value is assigned
// again; their steps must stand being repeated.
const TTableAPInvoiceHead::EntryRule TTableAPInvoiceHead::kEntryRules[] = {
    {&APInvoiceHeadObject::Vendor, false, &TTableAPInvoiceHead::ApplyVendorDefaults},
    {&APInvoiceHeadObject::TypeOfPaymentSlip, false, &TTableAPInvoiceHead::FillPaymentSlipFields},
    {&APInvoiceHeadObject::InvoiceNumber, true,
     &TTableAPInvoiceHead::VoucherAndTextOnInvoiceNumber},
    {&APInvoiceHeadObject::InvoiceDate, true, &TTableAPInvoiceHead::SetDueDateAndRate},
    {&APInvoiceHeadObject::CurrencyCode, false, &TTableAPInvoiceHead::SetExchangeRate},
    {&APInvoiceHeadObject::Amount, false, &TTableAPInvoiceHead::SetCurrencyAmountFromLocal},
    {&APInvoiceHeadObject::CurAmount, false, &TTableAPInvoiceHead::SetLocalAmountAtRate},
    {&APInvoiceHeadObject::Exchange, false, &TTableAPInvoiceHead::ExchangeTyped},
    {&APInvoiceHeadObject::Dim1, false, &TTableAPInvoiceHead::RouteToDepartmentApprover},
    {&APInvoiceHeadObject::ApprovedBy, true, &TTableAPInvoiceHead::RestartApproval1},
    {&APInvoiceHeadObject::ApprovedBy2, true, &TTableAPInvoiceHead::RestartApproval2},
    {&APInvoiceHeadObject::ApprovedBy3, true, &TTableAPInvoiceHead::RestartApproval3},
    {&APInvoiceHeadObject::ApprovedStatus1, false, &TTableAPInvoiceHead::ApprovalDates1},
    {&APInvoiceHeadObject::ApprovedStatus2, false, &TTableAPInvoiceHead::ApprovalDates2},
    {&APInvoiceHeadObject::ApprovedStatus3, false, &TTableAPInvoiceHead::ApprovalDates3},
};

void TTableAPInvoiceHead::DoFieldChange(TvqField& field) {
  BaseHeadTable::DoFieldChange(field);
  // Checked before the table is walked, as the getters below are called through fObj and the steps
  // would otherwise rewrite a posted invoice.
  if (IsPostedTable() || fObj == nullptr) return;
  for (const EntryRule& rule : kEntryRules) {
    // Fields are matched by address, not by name: only the field instance of this row object sets
    // off its steps.
    if ((fObj->*rule.field)() != &field) continue;
    if (!rule.onlyWhenChanged || ChangedSinceEdit(field)) (this->*rule.steps)();
    return;
  }
}

// Tells whether a field differs from its value before the edit. The comparison is on text and
// exact, so a change of letter case alone counts here, while SameCode leaves that to the Icelandic
// collation.
bool TTableAPInvoiceHead::ChangedSinceEdit(TvqField& field) {
  // A new record had nothing before: a blank value is no change.
  if (State() != dsEdit) {
    // Only text is tested for blank; any other type counts as changed when it is not 0, so a
    // figure typed as 0 on a new record sets off nothing.
    return field.DataType() == ftString ? !field.GetAsString().empty() : field.GetAsFloat() != 0;
  }
  // In this temporary state the field answers with its old value. The state must be put back on
  // both ways out, or later reads of the row would go on giving old values.
  const TDataSetState saved = SetTempState(dsOldValue);
  String before;
  try {
    before = field.GetAsString();
  } catch (...) {
    RestoreState(saved);
    throw;
  }
  RestoreState(saved);
  return before != field.GetAsString();
}

// --- approval ---

void TTableAPInvoiceHead::RestartApproval(int level) {
  const ApprovalLevel l = LevelOf(*fObj, level);
  // The status goes first because it has an entry rule of its own that sets dates; the two dates
  // written after it have the last word.
  l.status->SetAsInteger(kNotApproved);
  l.fromDate->SetAsInteger(0);
  l.toDate->SetAsInteger(Today());
}

void TTableAPInvoiceHead::SetApprovalDates(int level) {
  const ApprovalLevel l = LevelOf(*fObj, level);
  const int32_t status = l.status->GetAsInteger();
  // Status 0 dates the approval today, but only when an approver is named. Any other status blanks
  // that date. Going from 1 to 0 with an approver therefore fills fromDate and leaves toDate as it
  // was.
  if (status != 0) {
    l.fromDate->SetAsInteger(0);
  } else {
    l.fromDate->SetAsInteger(OnlySpaces(l.approver->GetAsString()) ? 0 : Today());
  }
  // Only status 1 renews the date of sending; other statuses keep the one already there.
  if (status == kNotApproved) l.toDate->SetAsInteger(Today());
}

// Resets all three levels from the vendor. Approve works as the number of levels: 0 empties them
// all, 1 uses the first, 2 the first two, and anything above 2 all three.
void TTableAPInvoiceHead::ApplyVendorApprovers(const APVendorObject& vendor) {
  APInvoiceHeadObject& row = *fObj;
  const int32_t approve = vendor.Approve()->GetAsInteger();
  // Leaves fromDate alone, since both paths below set it to 0 themselves.
  const auto clear = [&](int level) {
    const ApprovalLevel l = LevelOf(row, level);
    l.status->SetAsInteger(0);
    l.approver->SetAsString(String());
    l.toDate->SetAsInteger(0);
  };
  if (approve == 0) {
    for (int level = 1; level <= 3; ++level) {
      clear(level);
      LevelOf(row, level).fromDate->SetAsInteger(0);
    }
    return;
  }
  for (int level = 1; level <= 3; ++level) {
    const ApprovalLevel l = LevelOf(row, level);
    l.status->SetAsInteger(kNotApproved);
    l.fromDate->SetAsInteger(0);
  }
  row.ApprovedBy()->SetAsString(vendor.Approverer()->GetAsString());
  // Set after the approver, because a changed approver has an entry rule that puts the status back
  // to not approved. The starting status comes from the company's control number and is what
  // levels 2 and 3 copy.
  row.ApprovedStatus1()->SetAsInteger(
      DefaultDatabase(*this).GetGeCtrlNumber(ap::kCtrlApprovedStatus));
  row.ToApprovement()->SetAsInteger(OnlySpaces(row.ApprovedBy()->GetAsString()) ? 0 : Today());
  // Levels 2 and 3 take the vendor's approver and start with level 1's status.
  const auto takeApprover = [&](int level, TvqField* approverer) {
    const ApprovalLevel l = LevelOf(row, level);
    l.approver->SetAsString(approverer->GetAsString());
    // A level whose vendor approver is blank gets status 0 and no date, so it does not wait for
    // anybody.
    const bool set = !OnlySpaces(l.approver->GetAsString());
    l.status->SetAsInteger(set ? row.ApprovedStatus1()->GetAsInteger() : 0);
    l.toDate->SetAsInteger(set ? Today() : 0);
  };
  // With Approve at 2, level 2 takes the vendor's second approver and level 3 is emptied.
  if (approve > 1) {
    takeApprover(2, vendor.Approverer2());
  } else {
    clear(2);
  }
  if (approve > 2) {
    takeApprover(3, vendor.Approverer3());
  } else {
    clear(3);
  }
}

// Moves the approval to the approver of the invoice's department. It first takes out the approver
// that the previous department brought in, then places the new one on a free level. It does
// nothing when dimension 1 is hidden or the vendor needs no approval.
void TTableAPInvoiceHead::RouteToDepartmentApprover() {
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  APInvoiceHeadObject& row = *fObj;
  if (!company.Dim1Visible()) return;
  const APVendorObject& vendor = *GetVendorObj();
  if (vendor.Approve()->GetAsInteger() == 0) return;
  TvqField& dim1 = *row.Dim1();
  const String department = dim1.GetAsString();
  // The tag on the field keeps the department last routed for. It is what makes a second call for
  // the same department harmless, and what tells whose approver is to be taken out.
  const String remembered = dim1.StringTag2;
  if (SameCode(department, remembered)) return;
  // The control number counts the levels beyond the first: 0 means one level, 2 means three.
  const int32_t levels = company.GetGeCtrlNumber(ap::kCtrlApprovedByCount) + 1;
  TvqTable& departments = tables::GEDim1Table(company);
  const auto approverOf = [&](const String& code) {
    // The existence check comes first because the approver is then read from the department
    // table's current row. A blank code, an unknown department and one without an approver all
    // give an empty string, which both callers take as nothing to do.
    if (OnlySpaces(code) || !company.Dim1Exists(code, false)) return String();
    const String approver = lookups::FieldText(departments, u"DimApproverer");
    return OnlySpaces(approver) ? String() : RightAligned(approver);
  };
  // The previous department's approver gives way to the vendor's own.
  if (const String previous = approverOf(remembered); !previous.empty()) {
    // Levels are searched from 1 upwards and only the first one holding the previous approver is
    // changed. If none holds it, somebody has chosen another approver and that choice stays.
    if (previous != RightAligned(row.ApprovedBy()->GetAsString())) {
      if (levels > 1 && previous == RightAligned(row.ApprovedBy2()->GetAsString())) {
        row.ApprovedBy2()->SetAsString(vendor.Approverer2()->GetAsString());
        // Called outright because the entry rule of the approver field runs only when the value
        // differs from the one before the edit; going back to that value would otherwise not
        // restart the approval.
        RestartApproval(2);
      } else if (levels > 2 && previous == RightAligned(row.ApprovedBy3()->GetAsString())) {
        row.ApprovedBy3()->SetAsString(vendor.Approverer3()->GetAsString());
        RestartApproval(3);
      }
    } else {
      row.ApprovedBy()->SetAsString(vendor.Approverer()->GetAsString());
      RestartApproval(1);
    }
  }
  if (const String approver = approverOf(department); !approver.empty()) {
    // The first blank level within the number in use gets the approver. When none is blank the
    // last level is overwritten: with two levels, both filled, the department's approver replaces
    // the second one and the first stays.
    if (OnlySpaces(row.ApprovedBy()->GetAsString()) || levels == 1) {
      row.ApprovedBy()->SetAsString(approver);
    } else if ((levels > 1 && OnlySpaces(row.ApprovedBy2()->GetAsString())) || levels == 2) {
      row.ApprovedBy2()->SetAsString(approver);
    } else if ((levels > 2 && OnlySpaces(row.ApprovedBy3()->GetAsString())) || levels == 3) {
      row.ApprovedBy3()->SetAsString(approver);
    }
  }
  // Remembered also when the department has no approver, so the next change compares with the
  // right one. The early returns above leave the old tag.
  dim1.StringTag2 = department;
}

// --- vendor, payment slip, voucher and text ---

void TTableAPInvoiceHead::ApplyVendorDefaults() {
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  APInvoiceHeadObject& row = *fObj;
  TvqField& vendorField = *row.Vendor();
  const String number = vendorField.GetAsString();
  const APVendorObject& vendor = *GetVendorObj();
  // An empty tag with an unchanged vendor means a stored invoice whose vendor was only assigned
  // again. Its fields may have been edited since, so just a missing name is filled in.
  if (vendorField.StringTag2.empty() && !ChangedSinceEdit(vendorField)) {
    if (row.VendorName()->GetAsString().empty()) {
      row.VendorName()->SetAsString(vendor.Name()->GetAsString());
    }
    return;
  }
  // The same vendor given twice must not overwrite what the user has changed since the defaults
  // were first filled in.
  if (SameCode(number, vendorField.StringTag2)) return;
  // Set before the defaults are written, so that coming back here while they are being assigned
  // ends at the check above.
  vendorField.StringTag2 = number;
  row.UserName()->SetAsString(company.UserId);
  row.VendorName()->SetAsString(vendor.Name()->GetAsString());
  row.OCRPaymentReference()->SetAsString(vendor.SSNumber()->GetAsString());
  row.Dim1()->SetAsString(vendor.Dim1()->GetAsString());
  row.Dim2()->SetAsString(vendor.Dim2()->GetAsString());
  row.Dim3()->SetAsString(vendor.Dim3()->GetAsString());
  ApplyVendorApprovers(vendor);
  String currency = vendor.UseCurrency()->GetAsBoolean() ? vendor.CurrencyCode()->GetAsString()
                                                         : company.LocalCurrency();
  // A vendor marked as using a currency but with a blank code still gets the local one.
  if (currency.empty()) currency = company.LocalCurrency();
  row.CurrencyCode()->SetAsString(currency);
  const bool iceland = company.SystemCountry() == _scIceland;
  row.TypeOfPaymentSlip()->SetAsInteger(
      iceland ? SlipTypeOfPaymentMode(vendor.PaymentMode()->GetAsString()) : kNoSlipChosen);
  row.OCRBank()->SetAsString(vendor.BankCode()->GetAsString());
  row.OCRBankAccount()->SetAsString(vendor.BankAccount()->GetAsString());
  const String bankLedger = vendor.BankAccGroup()->GetAsString();
  // Here the vendor's own bank ledger wins over the fixed one. In Iceland payment mode "IB" gives
  // slip 1, and only if the vendor's ledger is empty does "66" go in; FillPaymentSlipFields puts
  // it in for slip 1 regardless.
  row.OCRBankAccType()->SetAsString(
      WholeNumberOf(*row.TypeOfPaymentSlip()) == 1 && bankLedger.empty() ? kBankLedgerOfSlip1
                                                                         : bankLedger);
  row.Text()->SetAsString(company.ReplaceStringToken(number, row.InvoiceNumber()->GetAsString(),
                                                     row.Text()->GetAsString(),
                                                     company.GetGeCtrlString(kStrInvoiceText)));
  SetDueDateAndRate();
  StampVoucherAndText(true);
  SetExchangeRate();
  RouteToDepartmentApprover();
}

// Sets the payment reference and bank fields that follow from the slip type. Outside Iceland only
// the reference is touched.
void TTableAPInvoiceHead::FillPaymentSlipFields() {
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  APInvoiceHeadObject& row = *fObj;
  const APVendorObject& vendor = *GetVendorObj();
  const int32_t slip = WholeNumberOf(*row.TypeOfPaymentSlip());
  const String vendorId = vendor.SSNumber()->GetAsString();
  // Only the slips paid by the company's number read the company's row; without the row the
  // reference stays as it is.
  const auto setReference = [&](bool companys) {
    if (!companys) {
      row.OCRPaymentReference()->SetAsString(vendorId);
    } else if (company.GeCompanyExists(company.Company(), false)) {
      row.OCRPaymentReference()->SetAsString(
          tables::GeCompTable(company).vqFieldByName(u"SSNumber")->GetAsString());
    }
  };
  setReference(slip == 1 || slip == 2);
  if (company.SystemCountry() != _scIceland) return;
  // Slip 1 keeps the bank account already on the invoice; every other type takes account and
  // ledger from the vendor again, replacing what was typed.
  if (slip == 1) {
    row.OCRBankAccType()->SetAsString(kBankLedgerOfSlip1);
  } else {
    row.OCRBankAccType()->SetAsString(vendor.BankAccGroup()->GetAsString());
    row.OCRBankAccount()->SetAsString(vendor.BankAccount()->GetAsString());
  }
  // Kept as the suite has it: in Iceland a type-1 slip ends with the vendor's number.
  setReference(slip == 2);
}

// Gives the invoice its voucher and text. ApplyVendorDefaults passes true for vendorChanged; false
// is for a changed invoice number. Vouchers drawn from a series wait for the vendor, those built
// from the invoice number wait for that number.
void TTableAPInvoiceHead::StampVoucherAndText(bool vendorChanged) {
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  APInvoiceHeadObject& row = *fObj;
  const auto ctrl = [&](int32_t key) { return company.GetGeCtrlNumber(key); };
  // Holds back only the numbers drawn under kind 1: a vendor with approval gets none here unless
  // the control number allows it. Vouchers built from a prefix do not ask for this.
  const bool mayDraw = GetVendorObj()->Approve()->GetAsInteger() == 0 ||
                       ctrl(kCtrlStampVoucherOnCreation) == 1;
  TvqField& voucher = *row.Voucher();
  const bool noVoucher = OnlySpaces(voucher.GetAsString());
  const String invoiceNumber = row.InvoiceNumber()->GetAsString();
  const bool fromGoodsReceipt = GoodsReceiptJournal() != 0;
  // The first case that fits decides alone: an e-document with its own voucher setting never
  // reaches the goods receipt or the general settings, even if its kind stamps nothing.
  if (row.InvoiceOrigin()->GetAsInteger() == ap::kFromEDocument &&
      ctrl(kCtrlBDocSpecialVoucher) == 1) {
    const int32_t kind = ctrl(kCtrlBDocVoucherType);
    if (kind == 1 && vendorChanged && mayDraw && noVoucher) {
      voucher.SetAsString(company.APNextIRBDocSpecialVoucherNumber());
    } else if (kind == 2 && !vendorChanged) {
      // Written over any voucher already there, so the voucher follows the invoice number: prefix
      // "R" and number "1001" give "R1001". Drawn numbers, in contrast, only fill a blank voucher.
      voucher.SetAsString(company.GetGeCtrlString(kStrBDocVoucherPrefix) + invoiceNumber);
    }
  } else if (fromGoodsReceipt && ctrl(kCtrlPojSpecialVoucher) == 1) {
    // With the series setting at 1 either trigger may draw; otherwise the voucher waits until the
    // invoice number it is made from changes.
    if (noVoucher && (ctrl(kCtrlPojSpecialSeries) == 1 || !vendorChanged)) {
      voucher.SetAsString(company.PojNextVoucherNumber(invoiceNumber));
    }
  } else {
    const bool noVoucherHere = fromGoodsReceipt && ctrl(kCtrlPojNoVoucher) == 1;
    const int32_t kind = ctrl(kCtrlVoucherType);
    if (kind == 1 && vendorChanged && mayDraw && noVoucher && !noVoucherHere) {
      voucher.SetAsString(company.APNextIRSpecialVoucherNumber());
    } else if (kind == 2 && !noVoucherHere && !vendorChanged) {
      voucher.SetAsString(company.GetGeCtrlString(kStrVoucherPrefix) + invoiceNumber);
    }
  }
  const String textTemplate = company.GetGeCtrlString(kStrInvoiceText);
  // Any other template leaves the text as it stands, so a text the user has typed survives a new
  // invoice number.
  if (textTemplate.find(u"<R>") != String::npos) {
    row.Text()->SetAsString(company.ReplaceStringToken(
        row.Vendor()->GetAsString(), invoiceNumber, row.Text()->GetAsString(), textTemplate));
  }
}

// --- dates, rate and amounts ---

void TTableAPInvoiceHead::SetDueDateAndRate() {
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  APInvoiceHeadObject& row = *fObj;
  const String term = GetVendorObj()->PaymentTerm()->GetAsString();
  // A blank term is never a stored one: it needs no look-up.
  if (!OnlySpaces(term) && lookups::FindExact(tables::ARPaymentTermsTable(company), kTermsByCode, {Variant::Str(term)})) {
    auto date = static_cast<uint32_t>(row.InvoiceDate()->GetAsInteger());
    TvqTable& terms = tables::ARPaymentTermsTable(company);
    const int32_t monthsAdded = lookups::FieldInteger(terms, u"MonthsAdded");
    // One or more months count from the end of the invoice's month. An invoice of 10 March with 1
    // month and 15 days goes to 31 March and falls due 15 April; with 0 months and 30 days it
    // falls due 9 April.
    if (monthsAdded >= 1) date = IncMonths(LastDayOfMonthRec(date), monthsAdded - 1);
    date = IncDays(date, lookups::FieldInteger(terms, u"NumberOfDays"));
    row.DueDate()->SetAsInteger(static_cast<int32_t>(date));
  }
  // Outside the term check, as the rate depends on the invoice date whether or not the due date
  // could be set.
  SetExchangeRate();
}

void TTableAPInvoiceHead::SetExchangeRate() {
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  APInvoiceHeadObject& row = *fObj;
  const String currency = row.CurrencyCode()->GetAsString();
  // The rate lines answer 1 for a blank or the local currency: they are not read for it.
  const bool local = OnlySpaces(currency) || company.IsLocalCurrency(currency);
  // The rate is the selling rate on the invoice date, so it must be fetched again when either the
  // date or the currency changes.
  row.Exchange()->SetAsFloat(
      local ? 1
            : company.CurrencyRateSell(
                  currency, static_cast<uint32_t>(row.InvoiceDate()->GetAsInteger())));
  SetLocalAmount();
}

void TTableAPInvoiceHead::ExchangeTyped() { SetLocalAmount(); }

void TTableAPInvoiceHead::SetLocalAmount() {
  TvqField& exchange = *fObj->Exchange();
  // Also catches a rate look-up that answered 0. The absolute value is tested, so a negative rate
  // is left alone.
  if (std::fabs(exchange.GetAsFloat()) <= kZeroRate) exchange.SetAsFloat(1);
  SetLocalAmountAtRate();
}

void TTableAPInvoiceHead::SetLocalAmountAtRate() {
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  APInvoiceHeadObject& row = *fObj;
  // The local amount is always rounded to the company's decimals: 100.50 at 137.25 is 13,793.625
  // and becomes 13,794 for a company with 0 decimals.
  row.Amount()->SetAsFloat(
      RoundToDecimals(static_cast<int16_t>(company.CompanyDecimals()),
                      row.CurAmount()->GetAsFloat() * row.Exchange()->GetAsFloat()));
}

void TTableAPInvoiceHead::SetCurrencyAmountFromLocal() {
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  APInvoiceHeadObject& row = *fObj;
  TvqField& exchange = *row.Exchange();
  // The rate is the divisor further down, so it must not be 0.
  if (std::fabs(exchange.GetAsFloat()) <= kZeroRate) exchange.SetAsFloat(1);
  const String currency = row.CurrencyCode()->GetAsString();
  const double amount = row.Amount()->GetAsFloat();
  const double rate = exchange.GetAsFloat();
  const bool local = currency.empty() || company.IsLocalCurrency(currency);
  // A foreign amount that already gives this local amount is kept: its decimals are the user's.
  if (!local) {
    const double atRate = RoundToDecimals(static_cast<int16_t>(company.CompanyDecimals()),
                                          row.CurAmount()->GetAsFloat() * rate);
    // Dividing back would lose decimals. With 10.10 at rate 1.5 and a company without decimals the
    // local amount is 15; 15 / 1.5 would turn the typed 10.10 into 10.00.
    if (std::fabs(amount - atRate) < kAmountTolerance) return;
  }
  row.CurAmount()->SetAsFloat(
      RoundToDecimals(static_cast<int16_t>(company.CurrencyDecimals(currency)), amount / rate));
}

}  // namespace brennic
