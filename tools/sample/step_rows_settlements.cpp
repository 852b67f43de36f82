// A settled group of vendor transactions as the old company keeps it: a payment of 100 that
// settles an invoice of 60 wholly and 40 of an invoice of 80, which an earlier group had settled
// 30 of. Stamped before the steps ran, so every step leaves the rows as they are.
#include <cstdint>

#include "tools/sample/sample_definitions.h"
#include "tools/sample/sample_record.h"
#include "tools/sample/stamped_rows.h"
#include "tools/sample/step_rows.h"

namespace brennic::sample {
namespace {

constexpr char16_t kVendor[] = u"         801";

void SettlementTransaction(int32_t recordId, int day, double curAmount, double settled,
                           int32_t settledType, RecordImages& rows) {
  rows.push_back(StampedBeforeSteps(u"APTRANS")
                     .Integer(u"RecordId", recordId)
                     .Text(u"Vendor", kVendor)
                     .Date(u"JournalDate", 2019, 3, day)
                     .Integer(u"DebCred", curAmount < 0 ? 1 : 0)
                     .Float(u"Amount", curAmount)
                     .Float(u"CurAmount", curAmount)
                     .Float(u"SettleAmount", settled)
                     .Float(u"SettleCurAmount", settled)
                     .Integer(u"SettledType", settledType)
                     .Integer(u"SettledId", kSampleSettledId)
                     .Bytes());
}

void Settlement(int32_t settlementId, int32_t group, int32_t origin, double curAmount,
                RecordImages& rows) {
  rows.push_back(StampedBeforeSteps(u"APSETTLE")
                     .Integer(u"SettlementId", settlementId)
                     .Integer(u"GroupId", group)
                     .Integer(u"OriginId", origin)
                     .Text(u"Vendor", kVendor)
                     .Date(u"JournalDate", 2019, 3, 5)
                     .Float(u"SettlementAmount", curAmount)
                     .Float(u"SettlementCurAmount", curAmount)
                     .Bytes());
}

}  // namespace

void AppendSettlementStepRows(const String& tableName, RecordImages& rows) {
  if (tableName == u"APTRANS") {
    SettlementTransaction(kSamplePaymentId, 5, -100, -100, 2, rows);
    SettlementTransaction(kSampleWholeInvoiceId, 1, 60, 60, 2, rows);
    SettlementTransaction(kSamplePartInvoiceId, 2, 80, 70, 1, rows);
  } else if (tableName == u"APSETTLE") {
    Settlement(kSampleSettledId - 1, kSampleSettleGroup - 1, kSamplePartInvoiceId, 30, rows);
    Settlement(kSampleSettledId, kSampleSettleGroup, kSamplePaymentId, -100, rows);
    Settlement(kSampleSettledId, kSampleSettleGroup, kSampleWholeInvoiceId, 60, rows);
    Settlement(kSampleSettledId, kSampleSettleGroup, kSamplePartInvoiceId, 40, rows);
  }
}

}  // namespace brennic::sample
