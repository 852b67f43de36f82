// The fund kind of a member fund, from the automatic code of its electronic receipt.
#include "companydb/default_database.h"
#include "companydb/generated/me_tables.h"
#include "companydb/lookups/lookup_shapes.h"
#include "foundation/icelandic_collation.h"
#include "platform/exception.h"
#include "platform/format.h"
#include "platform/numbers.h"
#include "vocabulary/fund_codes.h"

namespace brennic {
namespace {

constexpr int32_t kByFundIndex = 2;

}  // namespace

TComboBox_PrFundSALTypeType TvqDefaultDatabase::GetMeFundComboConstant(int32_t meFundRecordID) {
  TvqTable& codes = tables::MEFundAutomaticCodeTable(*this);
  if (!lookups::FindExact(codes, kByFundIndex, {Variant::Integer(meFundRecordID)})) {
    // This text has no catalogue id of its own.
    throw Exception(Format(u"Finn ekki lykil fyrir rafræna móttöku fyrir sjóð með RecordID %s",
                           {IntToStr(meFundRecordID)}));
  }
  const String code = lookups::FieldText(codes, u"AutomaticCode");
  if (CompareTextIcelandic(code, u"Starfshlutfall") == 0) {
    return TComboBox_PrFundSALTypeType::_cbPrUnknown;
  }
  return FundTypeOfName(code);
}

}  // namespace brennic
