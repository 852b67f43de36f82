// One partial delivery of an order line: the delivered part of a purchase-order line goes into
// the posted purchase orders (and, with the order's delivery fields on, into the open order as a
// line of its own); the delivered part of a sales-order line becomes a line of its own order.
// Dates are packed; 0 means "not given".
#pragma once

#include <cstdint>

namespace brennic {

class PurchaseOrderLineObject;
class SOLineObject;
class TVariationCollection;
class TvqDefaultDatabase;

// In one transaction (nested into the caller's). Each variation item takes its delivered
// quantity as its quantity too: the caller's collection is changed. Raises 3021361 or 3021362
// when the ordered line or its head is missing, 3023306 for a posted head without record id.
void CreateDeliveryPoLine(TvqDefaultDatabase& database, const PurchaseOrderLineObject& poLine,
                          TVariationCollection* variation, int32_t requestedArrivalDate);
// Only while the sales-order delivery fields are on (control number 24633), and only for a line
// delivered in part. No transaction of its own: it writes one row, last.
void CreateDeliverySoLine(TvqDefaultDatabase& database, const SOLineObject& soLine,
                          int32_t confirmedDeliveryDate);

}  // namespace brennic
