// The payables services of the company database: ledger codes and accounts, vendor transactions,
// due dates and voucher numbers of vendor invoices, bank details of bank-service ids, the primary
// supplier of an item and the clean-up of quantity discounts.
#include <algorithm>
#include <cstdint>

#include "companydb/default_database.h"
#include "companydb/generated/ap_tables.h"
#include "companydb/generated/ar_tables.h"
#include "companydb/generated/ge_tables.h"
#include "companydb/generated/gl_tables.h"
#include "companydb/generated/in_tables.h"
#include "companydb/lookups/lookup_shapes.h"
#include "companydb/trade/vendor_numbers.h"
#include "companydb/user_tables.h"
#include "db/field/field.h"
#include "foundation/packed_dates.h"
#include "foundation/text_helpers.h"
#include "platform/numbers.h"
#include "tables/ap/code_tables.h"
#include "tables/po/journal_head_table.h"
#include "tables/ar/payment_terms_table.h"
#include "tables/ge/forms_table.h"

namespace brennic {
namespace {

// PERSISTENT: ledger codes 1 (code); payment terms 1 Code; item vendors 1 (ItemCode, Vendor);
// quantity discounts 1 (TypeOfQuantityDiscount, QuantityDiscountId).
constexpr int32_t kLedgerCodesByCode = 1, kTermsByCode = 1, kItemVendorsByItem = 1;
constexpr int32_t kDiscountsByOwner = 1;
constexpr int32_t kIRSpecialVoucher = 7;        // "AP-IRSPECIALVOUCHERNUMBER"
constexpr int32_t kIRBDocSpecialVoucher = 102;  // "AP-IRBDOCSPECIALVOUCHERNUMBER"
constexpr int32_t kUseIsbnAs = 158;             // "IN-USEISBN-AS"

bool AnyLedgerAccountIs(TvqTable& codes, const String& account) {
  for (codes.First(); !codes.Eof(); codes.Next()) {
    if (lookups::FieldText(codes, u"LedgerAccount") == account) return true;
  }
  return false;
}

bool IsWholeNumber(const String& text) {
  return !text.empty() && text.size() <= 9 &&
         std::all_of(text.begin(), text.end(), [](char16_t c) { return c >= u'0' && c <= u'9'; });
}

// The vendor of the item-vendor rows in range: the main supplier's, else the latest purchase's
// (the first in index order on equal dates); empty without rows.
String SupplierOfItemVendors(TvqTable& itemVendors) {
  itemVendors.First();
  if (itemVendors.Eof()) return String();
  String vendor = lookups::FieldText(itemVendors, u"Vendor");
  int32_t latest = lookups::FieldDate(itemVendors, u"LastPurchaseDate");
  for (; !itemVendors.Eof(); itemVendors.Next()) {
    if (lookups::FieldBoolean(itemVendors, u"MainSupplier")) {
      return lookups::FieldText(itemVendors, u"Vendor");
    }
    const int32_t date = lookups::FieldDate(itemVendors, u"LastPurchaseDate");
    if (date > latest) {
      latest = date;
      vendor = lookups::FieldText(itemVendors, u"Vendor");
    }
  }
  return vendor;
}

}  // namespace

APLedgerCodesObject* TvqDefaultDatabase::ApLedgerCode(const String& vendor) {
  TvqTable& vendors = tables::APVendorTable(*this);
  if (!lookups::FindExact(vendors, 1, {Variant::Str(vendor)})) return nullptr;
  if (!VendorLedgerCodeExists(lookups::FieldText(vendors, u"LedgerCode"), false)) return nullptr;
  return dynamic_cast<TTableAPLedgerCodes&>(tables::APLedgerCodesTable(*this)).Obj();
}

bool TvqDefaultDatabase::IsAPVendorAccount(const String& account) {
  TvqTable& codes = tables::APLedgerCodesTable(*this);
  codes.SetIndexNumber(kLedgerCodesByCode);
  return AnyLedgerAccountIs(codes, account);
}

bool TvqDefaultDatabase::IsARCustomerAccount(const String& account) {
  // Kept as the suite has it: the walk runs in whatever index the table has.
  return AnyLedgerAccountIs(tables::ARLedgerCodesTable(*this), account);
}

int32_t TvqDefaultDatabase::APVendorDueDate(const String& vendor, int32_t invoiceDate) {
  if (!VendorExists(vendor, false)) return invoiceDate;
  TvqTable& terms = tables::ARPaymentTermsTable(*this);
  const String term = lookups::FieldText(tables::APVendorTable(*this), u"PaymentTerm");
  if (!lookups::FindExact(terms, kTermsByCode, {Variant::Str(term)})) return invoiceDate;
  uint32_t date = static_cast<uint32_t>(invoiceDate);
  const int32_t monthsAdded = lookups::FieldInteger(terms, u"MonthsAdded");
  // Kept as the suite has it: the month end moves with its day, so 30 April + 1 is 30 May.
  if (monthsAdded > 0) date = IncMonths(LastDayOfMonthRec(date), monthsAdded - 1);
  return static_cast<int32_t>(IncDays(date, lookups::FieldInteger(terms, u"NumberOfDays")));
}

String TvqDefaultDatabase::APNextIRSpecialVoucherNumber() {
  return NextSpecialVoucherNumber(kIRSpecialVoucher, true);
}

String TvqDefaultDatabase::APNextIRBDocSpecialVoucherNumber() {
  return NextSpecialVoucherNumber(kIRBDocSpecialVoucher, true);
}

void TvqDefaultDatabase::ARBankInfoFromBankServiceID(const String& id, String& bank, String& hb,
                                                     String& account, String& ssNumber) {
  bank.clear();
  hb.clear();
  account.clear();
  ssNumber.clear();
  if (!ARBankServiceIDExists(id, false)) return;
  const String bankAccount = lookups::FieldText(tables::ARBankServiceIDTable(*this), u"BankAccount");
  if (bankAccount.empty()) return;
  // An upgraded company keeps the bank account's record id in the field, an older one its number.
  if (!GLBankaccountExits(bankAccount, false) &&
      !(IsWholeNumber(bankAccount) && GLBankaccountExits(StrToInt(bankAccount), false))) {
    return;
  }
  const TvqTable& accounts = tables::GLBankAccountTable(*this);
  bank = lookups::FieldText(accounts, u"BankCode");
  hb = lookups::FieldText(accounts, u"BankAccGroup");
  account = lookups::FieldText(accounts, u"BankAccount");
  ssNumber = lookups::FieldText(accounts, u"SSNumber");
}

String TvqDefaultDatabase::PrimarySupplier(const String& itemCode, bool /*mustBeChecked*/) {
  if (GetGeCtrlNumber(kUseIsbnAs) == 0) {
    if (!ItemCodeExists(itemCode, false)) return String();
    const String primary = lookups::FieldText(tables::InItemsTable(*this), u"PrimarySupplier");
    if (!primary.empty() && VendorExists(primary, false)) {
      return FromAnsi(RightAlignShort(ToAnsi(primary), kVendorWidth));
    }
  }
  TvqTable& itemVendors = tables::InItemVendorTable(*this);
  itemVendors.SetIndexNumber(kItemVendorsByItem);
  itemVendors.SetRange(Variant::Str(itemCode));
  const RangeWalk cancel(itemVendors);
  return SupplierOfItemVendors(itemVendors);
}

bool TvqDefaultDatabase::DeleteInPriceQuantityDiscountRelatedRecords(
    int32_t typeOfQuantityDiscount, int32_t quantityDiscountId) {
  TvqTable& discounts = tables::InQuantityDiscountTable(*this);
  discounts.SetIndexNumber(kDiscountsByOwner);
  discounts.SetRange({Variant::Integer(typeOfQuantityDiscount), Variant::Integer(quantityDiscountId)});
  const RangeWalk cancel(discounts);
  discounts.First();
  while (!discounts.Eof()) discounts.Delete();
  return true;
}

bool TvqDefaultDatabase::PrintClaimWithInvoice() {
  return dynamic_cast<TTableGeForms&>(tables::GeFormsTable(*this)).PrintClaimWithInvoice();
}

}  // namespace brennic
