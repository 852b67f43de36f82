// The fee of a hotel-stay fee item, read through the second items table.
#include "companydb/default_database.h"
#include "companydb/generated/in_tables.h"
#include "db/field/field.h"
#include "db/table/table.h"
#include "foundation/icelandic_collation.h"
#include "platform/datetime.h"

namespace brennic {
namespace {

// Reads the price of a fee item with and without tax, and puts fixed amounts in their place for
// dates before a cut-off day.
constexpr int32_t kHotelStayFeeItem = 7;  // _cbHotelStayFeeItem

// Stays before 1 September 2017 were charged the fee of that time, whatever the item says now.
const TDateTime kFeeItemPricesFrom = EncodeDate(2017, 9, 1);
constexpr double kEarlierFee = 100;
constexpr double kEarlierFeeWithTax = 111;

}  // namespace

void TvqDefaultDatabase::GetEMHotelStayFeePrices(const String& itemCode, double& fee,
                                                 double& feeWithTax) {
  // Zeroed first, so both early returns below leave 0 and 0.
  fee = 0;
  feeWithTax = 0;
  TvqTable& items = tables::InItemsTable2(*this);
  // When the table already stands on the item, the search is skipped. The open and empty tests
  // come before the field is read.
  const bool onIt = items.Active() && !items.IsEmpty() &&
                    CompareTextIcelandic(items.vqFieldByName(u"ItemCode")->GetAsString(),
                                         itemCode) == 0;
  if (!onIt) {
    items.SetIndexNumber(1);
    if (!items.Findkey({Variant::Str(itemCode)})) return;
  }
  if (items.vqFieldByName(u"ItemClass")->GetAsInteger() != kHotelStayFeeItem) return;
  fee = items.vqFieldByName(u"UnitPrice1")->GetAsFloat();
  feeWithTax = items.vqFieldByName(u"UnitPrice1WithTax")->GetAsFloat();
}

void TvqDefaultDatabase::GetEMHotelStayFeePricesForDate(const String& itemCode,
                                                        TDateTime compareDate, double& fee,
                                                        double& feeWithTax) {
  GetEMHotelStayFeePrices(itemCode, fee, feeWithTax);
  // DateOf drops the time, so 31 August 2017 at 23:30 gets 100 and 111, and 1 September at 00:00
  // gets the item's prices. The fixed amounts also replace the zeros of an item that was not
  // found.
  if (DateOf(compareDate) < kFeeItemPricesFrom) {
    fee = kEarlierFee;
    feeWithTax = kEarlierFeeWithTax;
  }
}

}  // namespace brennic
