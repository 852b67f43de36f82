// The claim payment modes: of the bank's own claims ("IB" or type 1) and of the collection
// agencies (types 5 to 10, each with its control string), and whether a mode's claims go through
// a web service.
#include <cstdint>

#include "companydb/default_database.h"
#include "companydb/generated/ar_tables.h"
#include "companydb/lookups/lookup_shapes.h"
#include "companydb/trade/claim_lines.h"
#include "companydb/trade/collection_agencies.h"
#include "foundation/icelandic_collation.h"

namespace brennic {
namespace {

using Type = TComboBox_ORMemberFeeType;

constexpr int32_t kUseClaimSystem = 24836;     // "VOVI-USECLAIMSYSTEM"
constexpr int32_t kAgencyWebService = 24846;   // "AR-BSSUSEWEBSERVICEFORCOLLECTERVICE"
// The order in which the agencies' strings are tried for a mode of type 0.
constexpr int32_t kTypesByCode[] = {6, 5, 7, 8, 9, 10};

bool IsBankClaimCode(const String& paymentMode) {
  return CompareTextIcelandic(paymentMode, claims::kBankClaimMode) == 0;
}

// Guards the agency lookups in both ARClaimPaymentMode overloads, which use the returned pointer
// without testing it.
bool IsAgencyType(int32_t type) { return type >= 5 && type <= 10; }

}  // namespace

// An agency mode needs both things here: a stored type from 5 to 10 and a code equal to that
// agency's control string. The overload taking a type is satisfied with either one.
bool TvqDefaultDatabase::ARClaimPaymentMode(const String& paymentMode,
                                            bool checkAllPaymentModeTypes) {
  if (!ARPaymentModesExists(paymentMode, false)) return false;
  const int32_t type =
      lookups::FieldInteger(tables::ARPaymentModesTable(*this), u"PaymentModeType");
  // The bank code counts with type 0 or 1, while type 1 counts under any code. The bank code
  // stored with another type is not a bank claim.
  if ((IsBankClaimCode(paymentMode) && type == 0) || type == 1) return true;
  if (!checkAllPaymentModeTypes || !IsAgencyType(type)) return false;
  const agencies::CollectionAgency* agency = agencies::ByPaymentModeType(type);
  return CompareTextIcelandic(paymentMode, GetGeCtrlString(agency->controlString)) == 0;
}

bool TvqDefaultDatabase::ARClaimPaymentMode(const String& paymentMode, Type paymentModeType) {
  const int32_t wanted = static_cast<int32_t>(paymentModeType);
  // For the bank code, types 0 and 1 mean the same: a mode stored with type 1 is accepted when 0
  // is asked for. Passing a bool picks the other overload, so this does not recurse.
  if (IsBankClaimCode(paymentMode) && (wanted == 0 || wanted == 1)) {
    return ARClaimPaymentMode(paymentMode, false);
  }
  if (!ARPaymentModesExists(paymentMode, false)) return false;
  if (lookups::FieldInteger(tables::ARPaymentModesTable(*this), u"PaymentModeType") == wanted) {
    return true;
  }
  // The stored type differs, so the code decides: a mode of type 0 whose code equals the control
  // string of agency 7 is accepted for type 7.
  if (!IsAgencyType(wanted)) return false;
  const agencies::CollectionAgency* agency = agencies::ByPaymentModeType(wanted);
  return CompareTextIcelandic(paymentMode, GetGeCtrlString(agency->controlString)) == 0;
}

// Bank claims and agencies have separate settings. A bank mode whose own setting is off still goes
// on to the agency test, which asks for types 6 to 10 and leaves out 5.
bool TvqDefaultDatabase::ARClaimPaymentModeUsesWebService(const String& paymentMode) {
  if (ARClaimPaymentMode(paymentMode, false) && GetGeCtrlNumber(kUseClaimSystem) == 1) {
    return true;
  }
  if (GetGeCtrlNumber(kAgencyWebService) != 1) return false;
  for (int32_t type = 6; type <= 10; ++type) {
    if (ARClaimPaymentMode(paymentMode, static_cast<Type>(type))) return true;
  }
  return false;
}

// A nonzero stored type wins over the code and is returned without a range check. Unknown stands
// both for a mode that does not exist and for one of type 0 whose code matches nothing.
Type TvqDefaultDatabase::GetARClaimPaymentModeType(const String& paymentMode) {
  if (!ARPaymentModesExists(paymentMode, false)) return Type::_cbORMFUnknown;
  const int32_t type =
      lookups::FieldInteger(tables::ARPaymentModesTable(*this), u"PaymentModeType");
  if (type != 0) return static_cast<Type>(type);
  if (IsBankClaimCode(paymentMode)) return Type::_cbORMFClaims;
  // The first match ends the search, so if types 5 and 6 had the same control string the answer
  // would be 6.
  for (const int32_t byCode : kTypesByCode) {
    const agencies::CollectionAgency* agency = agencies::ByPaymentModeType(byCode);
    if (CompareTextIcelandic(paymentMode, GetGeCtrlString(agency->controlString)) == 0) {
      return static_cast<Type>(byCode);
    }
  }
  return Type::_cbORMFUnknown;
}

}  // namespace brennic
