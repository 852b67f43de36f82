// Saving and deleting a journal line: its memo and, for a stock item on an open line, the
// inventory row that takes the item out of stock for the job, all in one transaction with the
// line itself.
#include "companydb/default_database.h"
#include "companydb/generated/in_tables.h"
#include "db/field/field.h"
#include "db/transaction_scope.h"
#include "foundation/amounts.h"
#include "foundation/messages.h"
#include "records/base/head_line_fillers.h"
#include "records/definitions/generated/in_records.h"
#include "records/definitions/generated/pj_records.h"
#include "tables/in/inventory_trans_tables.h"
#include "tables/pj/journal_line_tables.h"
#include "tables/pj/pj_codes.h"

namespace brennic {
namespace {

constexpr int32_t kInTransByOrigin = 1;  // INTRANS (Origin, HeadId, SequenceNumber)
constexpr int32_t kTakenForJob = 6;      // the transaction code of stock taken out for a job
constexpr int32_t kEveryPage = -1;
// PERSISTENT: the item classes that are kept in stock.
constexpr int32_t kStockItem = 0;
// Either class lets a line take its item out of stock; an item of another class gets no inventory
// row.
constexpr int32_t kStockItemToo = 4;

}  // namespace

// Refuses a posted line and gives the message for it. The text is emptied first, so a caller never
// sees an old message next to a true answer.
bool TTablePjJournalLine::CanDelete(String& errorText) {
  errorText.clear();
  if (!fObj->Posted()->GetAsBoolean()) return true;
  errorText = FormatCatalogMessage(u"Ekki er hægt að fella bókaða færslu", {}, 3045966);
  return false;
}

// Replaces the line's inventory row instead of changing it: the old row is found by origin, head
// and line number and deleted, then a new one is built from the line. A changed or cleared item
// thus leaves no old row behind. Posted lines return before either step, so their stock rows stay
// untouched.
void TTablePjJournalLine::UpdateInventoryTransaction(bool deleting) {
  const PjJournalLineObject& line = *fObj;
  if (line.Posted()->GetAsBoolean() || IsPostedTable()) return;
  TTableINTrans& inTrans = *fInTrans;
  inTrans.SetIndexNumber(kInTransByOrigin);
  if (inTrans.Findkey({Variant::Integer(pj::kOriginJobJournal),
                       Variant::Integer(line.HeadId()->GetAsInteger()),
                       Variant::Integer(line.LineIdentifier()->GetAsInteger())})) {
    inTrans.Delete();
  }
  if (deleting) return;
  TvqDefaultDatabase& company = Company();
  const String item = line.ItemNumber()->GetAsString();
  if (item.empty() || !company.ItemCodeExists(item, false)) return;
  // No key is looked up here: the class is read from the row that ItemCodeExists has just placed
  // the company's items table on, so the two must stay together.
  const int32_t itemClass =
      tables::InItemsTable(company).vqFieldByName(u"ItemClass")->GetAsInteger();
  if (itemClass != kStockItem && itemClass != kStockItemToo) return;
  inTrans.Insert();
  InTransObject& row = *inTrans.Obj();
  row.Origin()->SetAsInteger(pj::kOriginJobJournal);
  row.HeadId()->SetAsInteger(line.HeadId()->GetAsInteger());
  row.SequenceNumber()->SetAsInteger(line.LineIdentifier()->GetAsInteger());
  row.ItemCode()->SetAsString(item);
  row.Warehouse()->SetAsString(line.Warehouse()->GetAsString());
  row.Dim1()->SetAsString(line.Dim1()->GetAsString());
  row.Dim2()->SetAsString(line.Dim2()->GetAsString());
  row.Dim3()->SetAsString(line.Dim3()->GetAsString());
  row.JournalDate()->SetAsVariant(Variant::UInt32(line.JournalDate()->GetAsDate()));
  row.TransactionCode()->SetAsInteger(kTakenForJob);
  row.JournalHType()->SetAsInteger(0);
  // Taking out is a negative quantity: 3 pieces at a cost of 100.50 give -3 and a cost amount of
  // -301.50. A negative quantity on the line puts stock back.
  const double quantity = -line.QuantityItem()->GetAsFloat();
  const double cost = line.CostPrice()->GetAsFloat();
  row.Quantity()->SetAsFloat(quantity);
  row.PurchasePrice()->SetAsFloat(0);
  row.Exchange()->SetAsFloat(1);
  row.CostPrice()->SetAsFloat(cost);
  row.CostAmount()->SetAsFloat(RoundToDecimals(2, quantity * cost));
  row.InventOnHand()->SetAsFloat(0);
  row.Text()->SetAsString(line.Text()->GetAsString());
  row.Reference()->SetAsString(line.Reference()->GetAsString());
  row.JobNumber()->SetAsString(line.JobNumber()->GetAsString());
  row.JobRequestId()->SetAsString(line.JobRequestId()->GetAsString());
  inTrans.SetSerialNumbers(&SerialNumbers());
  inTrans.SetVariation(&Variations());
  inTrans.Post();
}

void TTablePjJournalLine::InternalPost() {
  RunInTransaction(*Database(), [&] {
    UpdateInventoryTransaction(false);
    // Read before the base post, because DoLookupFields reloads the memo and clears this flag
    // whenever it runs.
    const bool memoModified = fMemoText != nullptr && fMemoText->Active() && fMemoText->Modified();
    BaseLineTable::InternalPost();
    if (memoModified) {
      Company().InsertUpdateGeMemo(TableID(), fObj->HeadId()->GetAsInteger(),
                                   static_cast<int32_t>(LineFixedSeqNumber(*fObj->FixedFiller())),
                                   pj::kMemoPage, fMemoText->GetAsString(), pj::kMemoNoAction,
                                   Database());
    }
  });
}

// The inventory row and the memo go first, because their keys are read from the line's current
// fields, which must still be those of the line being deleted. The memo is removed on every page,
// although InternalPost writes only one.
void TTablePjJournalLine::InternalDelete() {
  RunInTransaction(*Database(), [&] {
    UpdateInventoryTransaction(true);
    Company().DeleteGeMemo(TableID(), fObj->HeadId()->GetAsInteger(), Database(),
                           static_cast<int32_t>(LineFixedSeqNumber(*fObj->FixedFiller())),
                           kEveryPage);
    BaseLineTable::InternalDelete();
  });
}

}  // namespace brennic
