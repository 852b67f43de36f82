// Whether a voucher number is already used by a posted transaction of an accounting period.
#include "companydb/default_database.h"
#include "companydb/generated/gl_tables.h"
#include "db/field/field.h"
#include "db/table/table.h"
#include "foundation/icelandic_collation.h"
#include "foundation/text_helpers.h"
#include "platform/variant.h"

namespace brennic {
namespace {

// PERSISTENT: GLTRANS index 5 (PeriodId, Voucher).
constexpr int32_t kLedgerByVoucherIndex = 5;

// The first posted transaction at or after (period, voucher); null when there is none.
TvqTable* NearestVoucher(TvqDefaultDatabase& database, const String& period,
                         const String& voucher) {
  TvqTable& ledger = tables::GlTransTable(database);
  ledger.SetIndexNumber(kLedgerByVoucherIndex);
  ledger.FindNearest({Variant::Str(period), Variant::Str(voucher)}, true);
  if (ledger.Eof() || ledger.IsEmpty()) return nullptr;
  return &ledger;
}

String VoucherText(const String& voucher) { return TrimLeftChar(voucher, u' '); }

String VoucherOf(const TvqTable& ledger) {
  return VoucherText(ledger.vqFieldByName(u"Voucher")->GetAsString());
}

}  // namespace

bool TvqDefaultDatabase::VoucherExistsInAccountPeriod(const String& aAccountPeriod,
                                                      const String& aVoucher) {
  const TvqTable* ledger = NearestVoucher(*this, aAccountPeriod, aVoucher);
  if (ledger == nullptr) return false;
  if (ledger->vqFieldByName(u"PeriodId")->GetAsString() != aAccountPeriod) return false;
  return VoucherOf(*ledger) == VoucherText(aVoucher);
}

bool TvqDefaultDatabase::VoucherExists(const String& aAccountPeriod, const String& aVoucher) {
  const TvqTable* ledger = NearestVoucher(*this, aAccountPeriod, aVoucher);
  return ledger != nullptr && CompareTextIcelandic(VoucherOf(*ledger), VoucherText(aVoucher)) == 0;
}

}  // namespace brennic
