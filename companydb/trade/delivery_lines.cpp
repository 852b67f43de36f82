// The delivered part of an order line, written into the posted purchase orders or the open
// sales order.
#include "companydb/trade/delivery_lines.h"

#include <cmath>
#include <memory>

#include "companydb/default_database.h"
#include "companydb/lookups/lookup_shapes.h"
#include "db/field/field.h"
#include "db/field/fixed_filler.h"
#include "db/table/table.h"
#include "db/table_ids.h"
#include "db/transaction_scope.h"
#include "foundation/icelandic_collation.h"
#include "foundation/messages.h"
#include "foundation/packed_dates.h"
#include "foundation/variation_collection.h"
#include "platform/exception.h"
#include "platform/numbers.h"
#include "records/definitions/fields_base_object.h"
#include "records/definitions/generated/ap_records.h"
#include "records/definitions/generated/so_records.h"
#include "tables/po/po_head_tables.h"
#include "tables/po/po_line_tables.h"
#include "tables/so/so_line_tables.h"

namespace brennic {
namespace {

// PERSISTENT: the control numbers of the delivery fields.
constexpr int32_t kPoDeliveryFields = 24634;  // "PO-ORDERUSEDELIVERYFIELDS"
constexpr int32_t kSoDeliveryFields = 24633;  // "SO-BACKORDERUSEDELIVERYFIELDS"
// PERSISTENT: open heads 0 RecordId, posted heads 2 PurchaseOrderNumber, lines 0 (HeadId, Seq).
constexpr int32_t kHeadsById = 0, kPostedHeadsByNumber = 2, kLinesByHead = 0;
constexpr uint8_t kDeliveryLineFlag = 1;
constexpr int32_t kDeliveryStarted = 1, kPostedReceived = 3;
constexpr int32_t kLineMemoPage = 101;
// The first limit decides whether anything was delivered, the second whether ordered and delivered
// quantity are the same. The second is so small that from a quantity of 1 upwards only equal
// doubles pass it.
constexpr double kNoQuantity = 1e-12, kNothingLeft = 1e-16;

// A field that is unpublished or has no object raises here, so a missing quantity or price stops
// the delivery and is never read as 0.
const TvqField& FieldOf(const TFieldsBaseObject& object, const char16_t* name) {
  const int slot = object.PublishedFieldSlot(name);
  if (slot < 0 || object.Slot(static_cast<size_t>(slot)) == nullptr) {
    throw Exception(u"The delivered line has no field " + String(name));
  }
  return *object.Slot(static_cast<size_t>(slot));
}
int32_t IntegerOf(const TFieldsBaseObject& object, const char16_t* name) {
  return FieldOf(object, name).GetAsInteger();
}
double FloatOf(const TFieldsBaseObject& object, const char16_t* name) {
  return FieldOf(object, name).GetAsFloat();
}
TvqField& FieldOf(TvqTable& table, const char16_t* name) { return *table.vqFieldByName(name); }

// The delivered values are stored as given: the line's field rules would price and convert them
// again.
class NoFieldRules {
 public:
  // Keep the guard in a scope that ends before the row is posted: the lock is meant for filling in
  // the fields and is released by the destructor, on an exception too.
  explicit NoFieldRules(TvqTable& table) : fTable(table) { fTable.LockDatachangeEvent(); }
  ~NoFieldRules() {
    try {
      fTable.UnLockDatachangeEvent();
    } catch (...) {
      // Paired with the constructor's lock: cannot be refused.
    }
  }
  NoFieldRules(const NoFieldRules&) = delete;
  NoFieldRules& operator=(const NoFieldRules&) = delete;

 private:
  TvqTable& fTable;
};

// Every field of the object whose name the table has, then the fixed fields of a fresh insert
// with a delivery line's filler.
void FillDeliveryLine(TvqTable& lines, const TFieldsBaseObject& from) {
  // Fields are matched by name, and those the table does not have are passed over. An
  // auto-increment field is not copied, since its number belongs to the row the object came from.
  for (size_t i = 0; i < from.SlotCount(); ++i) {
    const TvqField* source = from.Slot(i);
    if (source == nullptr) continue;
    TvqField* target = lines.vqFindField(source->FieldName());
    if (target != nullptr && target->DataType() != ftAutoInc) {
      target->SetAsVariant(source->GetAsVariant());
    }
  }
  // Has to follow the copy, which may have brought in the ordered line's own fixed fields.
  lines.ClearFixedFieldsBeforeInsert(false, false);
  // The size test makes sure that the field has the layout of the record before its bytes are read
  // as one. Only LineFlag is changed; the rest is written back as it was read.
  if (TvqField* filler = lines.vqFindField(u"FixedFiller");
      filler != nullptr && filler->GetDataSize() == sizeof(TvqHeadLineFixedFillerRec)) {
    TvqHeadLineFixedFillerRec fresh = GetAsHeadLineFixedFiller(*filler);
    fresh.LineFlag = kDeliveryLineFlag;
    SetAsHeadLineFixedFiller(*filler, fresh);
  }
}

// The first sequence number from `first` on that the head has no line with.
int32_t FreeSequenceNumber(TvqTable& probe, int32_t headId, int32_t first) {
  int32_t n = first;
  while (lookups::FindExact(probe, kLinesByHead, {Variant::Integer(headId), Variant::Integer(n)}))
    ++n;
  return n;
}

// 0 counts as not given: (0, b) gives b, and (0, 0) gives the machine's date.
int32_t FirstGiven(int32_t a, int32_t b) {
  if (a != 0) return a;
  if (b != 0) return b;
  return static_cast<int32_t>(TDateTypeRec::MachineDate());
}

// Tables of the delivery's own: they are moved, linked and put into edit state here without
// disturbing the shared table objects of the database.
template <class T>
std::unique_ptr<T> OwnTable(TvqDefaultDatabase& database) {
  return database.Factory<T>();
}

// Carries one delivery through a single Run. The delivered line is first prepared as an unposted
// row in fLines, then copied from there into the posted order, and only at the end kept or
// dropped. The line object is held by reference and must outlive the delivery.
class PoDelivery {
 public:
  PoDelivery(TvqDefaultDatabase& database, const PurchaseOrderLineObject& line,
             TVariationCollection* variation)
      : fDatabase(database),
        fLine(line),
        fVariation(variation),
        fHeads(OwnTable<TTablePOHead>(database)),
        fLines(OwnTable<TTablePOLine>(database)),
        fPostedHeads(OwnTable<TTablePOPHead>(database)),
        fPostedLines(OwnTable<TTablePOPLine>(database)),
        fPostedProbe(OwnTable<TTablePOPLine>(database)) {
    // The empty posted head is stored first, for its record id, before it has a vendor.
    fPostedHeads->OKToCreateEmptyRecord = true;
  }
  ~PoDelivery() {
    // Both links go on every way out, before the tables themselves.
    fLines->LinkMaster(nullptr);
    fPostedLines->LinkMaster(nullptr);
  }

  void Run(int32_t requestedArrivalDate) {
    fPostedLines->LinkMaster(fPostedHeads.get());
    const int32_t headId = IntegerOf(fLine, u"HeadId");
    const int32_t seq = IntegerOf(fLine, u"SequenceNumber");
    if (!lookups::FindExact(*fLines, kLinesByHead,
                            {Variant::Integer(headId), Variant::Integer(seq)})) {
      throw Exception(FormatCatalogMessage(
          u"Finn ekki innkaupalínu með auðkenni %s og línuauðkenni %s",
          {IntToStr(headId), IntToStr(seq)}, 3021361));
    }
    const int32_t n = FreeSequenceNumber(*fLines, headId, seq + 1);
    if (!lookups::FindExact(*fHeads, kHeadsById, {Variant::Integer(headId)})) {
      throw Exception(
          FormatCatalogMessage(u"Finn ekki innkaupahaus með auðkenni %s", {IntToStr(headId)},
                               3021362));
    }
    // Linked only now that the head is found: a linked line table refuses to find a line of
    // another head than its master's current one, which would stop every order but the first.
    fLines->LinkMaster(fHeads.get());
    InsertOpenLine(headId, n, requestedArrivalDate);
    const Totals kept = PositionPostedHead();
    InsertPostedLine(kept, n);
    CopyMemos();
    // Decides only about the open order. The posted order already has its line, copied from this
    // pending row, so the row must be neither posted nor cancelled before InsertPostedLine has
    // run.
    if (fDatabase.GetGeCtrlNumber(kPoDeliveryFields) != 0 &&
        std::fabs(FloatOf(fLine, u"QuantityDelivered")) > kNoQuantity) {
      fLines->Post();
    } else {
      fLines->Cancel();
    }
  }

 private:
  struct Totals {
    double cost = 0, foreign = 0, unit = 0;
  };

  // Leaves the new row in insert state for InsertPostedLine to copy. The values set here come
  // after FillDeliveryLine, which has put the ordered line's own number, status and quantities
  // into the same fields.
  void InsertOpenLine(int32_t headId, int32_t n, int32_t requestedArrivalDate) {
    TvqTable& l = *fLines;
    l.Append();
    NoFieldRules quiet(l);
    FillDeliveryLine(l, fLine);
    FieldOf(l, u"HeadId").SetAsInteger(headId);
    FieldOf(l, u"SequenceNumber").SetAsInteger(n);
    FieldOf(l, u"RequestedArrivalDate")
        .SetAsInteger(FirstGiven(IntegerOf(fLine, u"RequestedArrivalDate"), requestedArrivalDate));
    FieldOf(l, u"ConfirmedArrivalDate").SetAsInteger(IntegerOf(fLine, u"ConfirmedArrivalDate"));
    FieldOf(l, u"DeliveryStatus").SetAsInteger(kDeliveryStarted);
    const double delivered = FloatOf(fLine, u"QuantityDelivered");
    const double unitsDelivered = FloatOf(fLine, u"PUnitQuantityDelivered");
    FieldOf(l, u"QuantityDelivered").SetAsFloat(delivered);
    FieldOf(l, u"Quantity").SetAsFloat(delivered);
    FieldOf(l, u"PUnitQuantityDelivered").SetAsFloat(unitsDelivered);
    FieldOf(l, u"PUnitQuantity").SetAsFloat(unitsDelivered);
    // Worked out here because the field rules are locked: 4 delivered at a CostPrice of 250 give a
    // CostAmount of 1000. UnitAmount goes by the other quantity, so a PUnitQuantityDelivered of 2
    // at a UnitPrice of 600 gives 1200.
    FieldOf(l, u"CostAmount").SetAsFloat(delivered * FloatOf(fLine, u"CostPrice"));
    FieldOf(l, u"ForeignAmount").SetAsFloat(delivered * FloatOf(fLine, u"ForeignPrice"));
    FieldOf(l, u"UnitAmount").SetAsFloat(unitsDelivered * FloatOf(fLine, u"UnitPrice"));
    fLines->SetVariation(fVariation);
  }

  // The posted head of the order and vendor, in edit state; the totals it had.
  Totals PositionPostedHead() {
    TvqTable& p = *fPostedHeads;
    const int32_t number = lookups::FieldInteger(*fHeads, u"PurchaseOrderNumber");
    p.SetIndexNumber(kPostedHeadsByNumber);
    // The search may land on another order number or past the end, so both are checked before the
    // vendors are compared.
    p.FindNearest({Variant::Integer(number)}, false);
    Totals kept;
    if (!p.Eof() && lookups::FieldInteger(p, u"PurchaseOrderNumber") == number &&
        CompareTextIcelandic(lookups::FieldText(p, u"Vendor"),
                             lookups::FieldText(*fHeads, u"Vendor")) == 0) {
      p.Edit();
      // Read before AssignValues below, which copies the order head's values over the posted head.
      // A new head keeps the zeros of Totals.
      kept = {lookups::FieldFloat(p, u"TotalCostAmount"),
              lookups::FieldFloat(p, u"TotalForeignAmount"),
              lookups::FieldFloat(p, u"TotalUnitAmount")};
    } else {
      p.Append();
      p.Post();
      p.Edit();
    }
    // Saving and restoring around the copy lets the posted head keep its own fixed fields instead
    // of taking over those of the open order.
    p.SaveFixedFields();
    p.AssignValues(*fHeads, 0);
    p.ResoreFixedFields();
    if (lookups::FieldInteger(p, u"RecordId") == 0) {
      throw Exception(
          FormatCatalogMessage(u"Fann uppfærðan innkaupshaus með gildi 0. ", {}, 3023306));
    }
    return kept;
  }

  void InsertPostedLine(const Totals& kept, int32_t n) {
    TvqTable& p = *fPostedHeads;
    TvqTable& l = *fPostedLines;
    l.Append();
    {
      NoFieldRules quiet(l);
      l.SaveFixedFields();
      l.AssignValues(*fLines, 0);
      l.ClearFixedFieldsBeforeInsert(false, false);
      l.ResoreFixedFields();
      fPostedLines->SetVariation(fVariation);
      const int32_t postedId = lookups::FieldInteger(p, u"RecordId");
      FieldOf(l, u"SequenceNumber").SetAsInteger(FreeSequenceNumber(*fPostedProbe, postedId, n));
      FieldOf(l, u"HeadId").SetAsInteger(postedId);
    }
    l.Post();
    // Set after the line's post, which adds the line to its linked head as well: the head holds
    // the kept totals and this line once.
    FieldOf(p, u"TotalCostAmount").SetAsFloat(kept.cost + lookups::FieldFloat(l, u"CostAmount"));
    // With 1000 kept and a line of 400 the head ends at 1400, whatever the line's post has made of
    // it in between.
    FieldOf(p, u"TotalForeignAmount")
        .SetAsFloat(kept.foreign + lookups::FieldFloat(l, u"ForeignAmount"));
    FieldOf(p, u"TotalUnitAmount").SetAsFloat(kept.unit + lookups::FieldFloat(l, u"UnitAmount"));
    FieldOf(p, u"Status").SetAsInteger(kPostedReceived);
    p.Post();
  }

  void CopyMemo(int32_t fromTable, int32_t fromId, int32_t miscId, int32_t page, int32_t toTable,
                int32_t toId, int32_t toMiscId) {
    const String text = fDatabase.GetGeMemo(fromTable, fromId, miscId, page);
    // Without a text nothing is written, and a memo the posted order already has stays as it is.
    if (text.empty()) return;
    fDatabase.InsertUpdateGeMemo(toTable, toId, toMiscId, page, text, 0, nullptr);
  }

  void CopyMemos() {
    const int32_t headId = lookups::FieldInteger(*fHeads, u"RecordId");
    const int32_t postedId = lookups::FieldInteger(*fPostedHeads, u"RecordId");
    for (int32_t misc : TTablePOHead::kTextMiscIds)
      CopyMemo(IDTABLEPOHEAD, headId, misc, 0, IDTABLEPOPHEAD, postedId, misc);
    // The line's memo is read under the ordered line's FixedLineSeqNumber and stored under the
    // posted line's, as the two may differ.
    CopyMemo(IDTABLEPOLINE, headId, IntegerOf(fLine, u"FixedLineSeqNumber"), kLineMemoPage,
             IDTABLEPOPLINE, postedId, lookups::FieldInteger(*fPostedLines, u"FixedLineSeqNumber"));
  }

  TvqDefaultDatabase& fDatabase;
  const PurchaseOrderLineObject& fLine;
  TVariationCollection* fVariation;
  std::unique_ptr<TTablePOHead> fHeads;
  std::unique_ptr<TTablePOLine> fLines;
  std::unique_ptr<TTablePOPHead> fPostedHeads;
  std::unique_ptr<TTablePOPLine> fPostedLines;
  // Searches for free line numbers while fPostedLines is holding an unposted insert, which a
  // search on that table would disturb.
  std::unique_ptr<TTablePOPLine> fPostedProbe;
};

}  // namespace

void CreateDeliveryPoLine(TvqDefaultDatabase& database, const PurchaseOrderLineObject& poLine,
                          TVariationCollection* variation, int32_t requestedArrivalDate) {
  if (variation != nullptr) {
    for (int i = 0; i < variation->Count(); ++i) {
      TVariationItem& item = variation->GetVariationItems(i);
      // The new lines stand for the delivered part alone: an item with quantity 5 and 2 delivered
      // goes on with quantity 2. This happens before the transaction begins, so a delivery that
      // raises does not restore the old quantities.
      item.Quantity = item.QuantityDelivered;
    }
  }
  // The posted head is stored empty before its line, totals and memos follow, so these writes
  // belong in one transaction. The delivery object lives inside it and removes its table links
  // before the transaction ends.
  RunInTransaction(database, [&] {
    PoDelivery delivery(database, poLine, variation);
    delivery.Run(requestedArrivalDate);
  });
}

void CreateDeliverySoLine(TvqDefaultDatabase& database, const SOLineObject& soLine,
                          int32_t confirmedDeliveryDate) {
  if (database.GetGeCtrlNumber(kSoDeliveryFields) == 0) return;
  const double delivered = FloatOf(soLine, u"QuantityDelivered");
  if (std::fabs(delivered) <= kNoQuantity) return;
  // 10 ordered and 10 delivered leave nothing to split off; 10 ordered and 4 delivered go on to a
  // new line of 4.
  if (std::fabs(FloatOf(soLine, u"Quantity") - delivered) <= kNothingLeft) return;
  auto lines = OwnTable<TTableSoLine>(database);
  const int32_t headId = IntegerOf(soLine, u"HeadId");
  // The table can serve as its own probe here, since the append comes only after the number is
  // found.
  const int32_t n = FreeSequenceNumber(*lines, headId, IntegerOf(soLine, u"SequenceNumber") + 1);
  TvqTable& l = *lines;
  l.Append();
  {
    NoFieldRules quiet(l);
    FillDeliveryLine(l, soLine);
    FieldOf(l, u"HeadId").SetAsInteger(headId);
    FieldOf(l, u"SequenceNumber").SetAsInteger(n);
    // The requested date is taken over even when it is 0; only the confirmed date falls back on
    // the caller's date and then on today.
    FieldOf(l, u"RequestedDeliverydate").SetAsInteger(IntegerOf(soLine, u"RequestedDeliverydate"));
    FieldOf(l, u"ConfirmedDeliveryDate")
        .SetAsInteger(FirstGiven(IntegerOf(soLine, u"ConfirmedDeliveryDate"), confirmedDeliveryDate));
    FieldOf(l, u"DeliveryStatus").SetAsInteger(kDeliveryStarted);
    FieldOf(l, u"QuantityDelivered").SetAsFloat(delivered);
    FieldOf(l, u"Quantity").SetAsFloat(delivered);
  }
  l.Post();
}

}  // namespace brennic
