// Batches and bar codes of items, as purchase journals, fabrications and the items table make
// them.
#include "companydb/default_database.h"
#include "companydb/generated/in_tables.h"
#include "companydb/trade/stock_rows.h"
#include "db/field/field.h"
#include "db/table/table.h"
#include "foundation/messages.h"
#include "platform/datetime.h"
#include "platform/numbers.h"

namespace brennic {
namespace {

constexpr int32_t kAutomaticBatchNumber = 24596;  // IN-INBATCHAUTOMATICASSIGNMENTNUMBER
// Passed as the batch number, this asks for the next automatic number without writing a batch row.
const String kJustReturnNextBatch = u"_JUST_RETURN_NEXT_BATCH_";

}  // namespace

// Answers the number of the batch written, or the empty text when nothing was done: no item code,
// no expiry date, or no number given while automatic numbering is off. A real number from the
// caller is used as it stands and never replaced by an automatic one.
String TvqDefaultDatabase::CreateBatch(const String& itemCode, const String& bachNumber,
                                       int32_t expiryDate, bool batchCreatedInInvoice) {
  if (itemCode.empty() || expiryDate == 0) return String();
  String result = bachNumber;
  if ((bachNumber.empty() || bachNumber == kJustReturnNextBatch) && BatchAutoCreate()) {
    // The counter is shared by the items, while uniqueness is asked per item, so a drawn number
    // can already be taken by hand. If the item has batch 41 but not 42, a draw of 41 is dropped
    // and 42 is used.
    do {
      result = IntToStr(GetNextGeCtrlNumber(kAutomaticBatchNumber));
    } while (INBatchNumberExists(itemCode, result));
    // Must stay before the insert: the caller wants only the number, though the counter has
    // already been drawn.
    if (bachNumber == kJustReturnNextBatch) return result;
  }
  if (result.empty()) return result;
  TvqTable& batches = tables::InBatchNumberTable(*this);
  batches.Insert();
  stock::PostOrCancel(batches, [&] {
    batches.vqFieldByName(u"ItemCode")->SetAsString(itemCode);
    batches.vqFieldByName(u"BatchNumber")->SetAsString(result);
    // A batch not made during a sale is described by its own number.
    batches.vqFieldByName(u"Description")->SetAsString(
        batchCreatedInInvoice ? FormatCatalogMessage(u"Stofnuð við sölu.", {}, 3047912) : result);
    batches.vqFieldByName(u"ProductionDate")->SetAsDateTime(Now());
    batches.vqFieldByName(u"ExpiryDate")->SetAsInteger(expiryDate);
    batches.vqFieldByName(u"LastSalesDate")->SetAsInteger(expiryDate);
    batches.vqFieldByName(u"BatchCreatedInInvoice")->SetAsBoolean(batchCreatedInInvoice);
  });
  return result;
}

void TvqDefaultDatabase::CreateBarCode(const String& itemCode, const String& barCode,
                                       double itemsPerUOM) {
  TvqTable& barCodes = tables::InBarCodeTable(*this);
  barCodes.Insert();
  stock::PostOrCancel(barCodes, [&] {
    barCodes.vqFieldByName(u"ItemCode")->SetAsString(itemCode);
    barCodes.vqFieldByName(u"BarCode")->SetAsString(barCode);
    barCodes.vqFieldByName(u"ItemsPerUOM")->SetAsFloat(itemsPerUOM);
  });
}

}  // namespace brennic
