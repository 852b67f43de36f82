#include "tables/gl/draw_payment_amount.h"

#include "companydb/default_database.h"

namespace brennic {

double DrawPaymentAmount(TvqDefaultDatabase& company, const String& draw) {
  return -company.ORLotteryFirstDrawAmount(draw, false);
}

}  // namespace brennic
