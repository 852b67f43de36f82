// Ledger accounts, departments and bank accounts of another company of the installation.
#include <algorithm>

#include "companydb/default_database.h"
#include "companydb/generated/gl_tables.h"
#include "companydb/lookups/lookup_shapes.h"
#include "companydb/lookups/other_company.h"
#include "db/table/table.h"

namespace brennic {
namespace {

// The lookup in this company for an empty company id, else in the usable other one.
template <class Lookup>
bool InThisOrUsableCompany(TvqDefaultDatabase& database, const String& company, Lookup lookup) {
  // An empty id means this database itself, so the look-up runs directly, without the step through
  // InUsableCompany.
  if (company.empty()) return lookup(database);
  // The false is the answer when the other company cannot be used, so the caller cannot tell that
  // from a bank account that was not found.
  return lookups::InUsableCompany(database, company, false, lookup);
}

// A found bank account copied into the caller's record, when there is one.
bool CopyBankAccount(TvqDefaultDatabase& database, bool found, GLBankAccountRec* bankAccountRec) {
  // Copies the table's current row, so it must run right after the look-up and on the same
  // database. The callers pass the look-up's result as found, which means the table is positioned
  // before this body starts.
  if (found && bankAccountRec != nullptr) {
    const TvqTable& accounts = tables::GLBankAccountTable(database);
    // Sized before the copy, because GetCurrentRecord writes through the bare pointer and cannot
    // enlarge the buffer.
    bankAccountRec->assign(accounts.RecFixedSize(), 0);
    accounts.GetCurrentRecord(bankAccountRec->data());
  }
  return found;
}

// Zeroes the bytes but keeps the length, so an empty record stays empty. It runs before the
// look-up, so a record from an earlier call does not survive when nothing is found.
void Clear(GLBankAccountRec* bankAccountRec) {
  if (bankAccountRec != nullptr) {
    std::fill(bankAccountRec->begin(), bankAccountRec->end(), uint8_t{0});
  }
}

}  // namespace

bool TvqDefaultDatabase::AccountExistsInCompany(const String& company, const String& number,
                                                bool& postable) {
  return lookups::InUsableCompany(*this, company, false, [&](TvqDefaultDatabase& other) {
    if (!other.AccountExists(number, false)) return false;
    // Read while the other company's account table still stands on the row found. Type 0 is
    // postable; when the account is not found, postable keeps the value the caller gave it.
    postable = lookups::FieldInteger(tables::GLAccountTable(other), u"AccountType") == 0;
    return true;
  });
}

bool TvqDefaultDatabase::Dim1ExistsInCompany(const String& company, const String& number) {
  return lookups::InUsableCompany(*this, company, false, [&](TvqDefaultDatabase& other) {
    return other.Dim1Exists(number, false);
  });
}

bool TvqDefaultDatabase::GLBankaccountExitsInCompany(const String& company, int32_t number,
                                                     GLBankAccountRec* bankAccountRec) {
  Clear(bankAccountRec);
  return InThisOrUsableCompany(*this, company, [&](TvqDefaultDatabase& database) {
    return CopyBankAccount(database, database.GLBankaccountExits(number, false), bankAccountRec);
  });
}

bool TvqDefaultDatabase::GLBankaccountExitsInCompany(const String& company, const String& bankCode,
                                                     const String& bankAccGroup,
                                                     const String& bankAccount,
                                                     GLBankAccountRec* bankAccountRec) {
  Clear(bankAccountRec);
  return InThisOrUsableCompany(*this, company, [&](TvqDefaultDatabase& database) {
    return CopyBankAccount(database,
                           database.GLBankaccountExits(bankCode, bankAccGroup, bankAccount, false),
                           bankAccountRec);
  });
}

String TvqDefaultDatabase::GLBankaccountNameInCompany(const String& company, int32_t number) {
  if (company.empty()) return GLBankaccountName(number);
  return lookups::InUsableCompany(*this, company, String(), [&](TvqDefaultDatabase& other) {
    // Tested first so that an unknown account gives an empty string and not a bare company prefix.
    if (!other.GLBankaccountExits(number, false)) return String();
    // For company "02" and a bank account named "Main" the answer is "[02] Main". With an empty
    // company id the name comes back without a prefix.
    return u"[" + company + u"] " + other.GLBankaccountName(number);
  });
}

}  // namespace brennic
