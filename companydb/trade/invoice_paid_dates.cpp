// The day a sales invoice was last paid, from the receivables transactions of its settlement.
#include <algorithm>

#include "companydb/default_database.h"
#include "companydb/generated/ar_tables.h"
#include "companydb/lookups/lookup_shapes.h"
#include "companydb/user_tables.h"
#include "db/table/table.h"
#include "platform/exception.h"
#include "platform/numbers.h"
#include "platform/string_functions.h"

namespace brennic {
namespace {

// PERSISTENT: settlements 1 (SettlementId, ...); transactions 0 RecordId; Origin 3 = sales invoice.
constexpr int32_t kSettledById = 1, kTransById = 0, kSalesInvoiceOrigin = 3;

// Calculated fields stay off on the table while this lives.
class NoCalcFields {
 public:
  // The old setting is read in the initialiser list, before the body switches the property on. The
  // destructor puts that value back, so guards may be nested and a table that already had
  // calculated fields off keeps them off.
  explicit NoCalcFields(TvqTable& table) : fTable(table), fWas(table.BoolProp(tbpDoNotCalcFields)) {
    fTable.SetBoolProp(tbpDoNotCalcFields, true);
  }
  ~NoCalcFields() { fTable.SetBoolProp(tbpDoNotCalcFields, fWas); }
  NoCalcFields(const NoCalcFields&) = delete;
  NoCalcFields& operator=(const NoCalcFields&) = delete;

 private:
  TvqTable& fTable;
  bool fWas;
};

}  // namespace

int32_t TvqDefaultDatabase::InvoiceLastPaidDate(int32_t invoiceNumber, int32_t settledId,
                                                bool raiseIfError) {
  TvqTable& settled = GetARSettledTable();
  TvqTable& trans = tables::ARTransTable(*this);
  // Being locals, the guards restore both tables on every return and also when the missing
  // transaction raises.
  const NoCalcFields settledOff(settled), transOff(trans);
  settled.SetIndexNumber(kSettledById);
  settled.SetRange({Variant::Integer(settledId)}, {Variant::Integer(settledId)});
  const RangeWalk cancel(settled);
  // 0 stands for no date. Packed dates grow with time, so the larger number is the later day.
  int32_t invoiceDate = 0, latestOther = 0;
  for (settled.First(); !settled.Eof(); settled.Next()) {
    const int32_t link = lookups::FieldInteger(settled, u"LinkToRecordId");
    if (!lookups::FindExact(trans, kTransById, {Variant::Integer(link)})) {
      if (raiseIfError) throw Exception(u"Finn ekki artrans með id:" + IntToStr(link));
      return latestOther;
    }
    const int32_t date = lookups::FieldDate(trans, u"JournalDate");
    // The settlement also holds the invoice's own transaction. Both the origin and the number must
    // match, so another sales invoice in the same settlement counts among the others. The number
    // is kept as text: blanks are trimmed, and text that is no number reads as 0.
    if (lookups::FieldInteger(trans, u"Origin") == kSalesInvoiceOrigin &&
        StrToIntDef(Trim(lookups::FieldText(trans, u"InvoiceNumber")), 0) == invoiceNumber) {
      invoiceDate = date;
    } else {
      latestOther = std::max(latestOther, date);
    }
  }
  // An invoice of 10 March settled by a payment of 25 March gives 25 March; with a payment of 5
  // March it gives 10 March.
  return std::max(invoiceDate, latestOther);
}

}  // namespace brennic
