// The lines of payment batches: whether a linked record has a line in a batch of a type, and the
// line of a batch that pays a given account, person, reference and amount.
#include <cmath>

#include "companydb/default_database.h"
#include "companydb/generated/ge_tables.h"
#include "companydb/lookups/lookup_shapes.h"
#include "companydb/lookups/range_walks.h"
#include "db/field/field.h"
#include "db/table/table.h"
#include "foundation/text_helpers.h"

namespace brennic {
namespace {

bool SameWithoutLeadingZeros(const String& stored, const String& asked) {
  return TrimLeftChar(stored, u'0') == TrimLeftChar(asked, u'0');
}

}  // namespace

bool TvqDefaultDatabase::GePaymentBatchLineExists(TComboBox_GePaymentBatchType paymentBatchType,
                                                  int32_t linkID) {
  TvqTable& lines = tables::GePaymentBatchLineTable(*this);
  TvqTable& batches = tables::GePaymentBatchTable(*this);
  const int32_t wanted = static_cast<int32_t>(paymentBatchType);
  // The range stays set for the caller, on the line found.
  lines.SetIndexNumber(5);
  lines.SetRange({Variant::Integer(linkID)});
  for (lines.First(); !lines.Eof(); lines.Next()) {
    const int32_t batchId = lookups::FieldInteger(lines, u"HeadId");
    if (lookups::FindExact(batches, 0, {Variant::Integer(batchId)}) &&
        lookups::FieldInteger(batches, u"BatchType") == wanted) {
      return true;
    }
  }
  return false;
}

int32_t TvqDefaultDatabase::GetPaymentBatchLineID(int32_t batchRecordID, const String& bankCode,
                                                  const String& bankAccGroup,
                                                  const String& bankAccount,
                                                  const String& ssnumber, const String& reference,
                                                  double amount) {
  TvqTable& lines = tables::GePaymentBatchLineTable(*this);
  const bool found = lookups::FindInRange(lines, 0, {Variant::Integer(batchRecordID)}, [&] {
    const auto text = [&lines](const char16_t* name) { return lookups::FieldText(lines, name); };
    return SameWithoutLeadingZeros(text(u"BankCode"), bankCode) &&
           SameWithoutLeadingZeros(text(u"BankAccGroup"), bankAccGroup) &&
           SameWithoutLeadingZeros(text(u"BankAccount"), bankAccount) &&
           text(u"SSNumber") == ssnumber && text(u"Reference") == reference &&
           std::fabs(lookups::FieldFloat(lines, u"Amount") - amount) <= 1e-16;
  });
  return found ? lookups::FieldInteger(lines, u"LineId") : 0;
}

}  // namespace brennic
