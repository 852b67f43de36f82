/*
 * Joins the padded parts as text: bank "513" and claim 1234 give "051366001234".
 */
#include "documents/claim_account_key.h"

#include <string>

#include "foundation/text_helpers.h"

namespace brennic {

String BuildClaimAccountKey(int32_t claimNumber, const String& bankNumber) {
  return FromAnsi(ZeroPadShort(ToAnsi(bankNumber), 4) + "66" +
                  ZeroPadShort(std::to_string(claimNumber), 6));
}

}  // namespace brennic
