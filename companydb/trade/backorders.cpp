// The delivery of a backorder by a sales order: the delivered quantities leave the open
// backorder's lines and go into the delivered backorders (head and lines kept apart).
#include <cmath>
#include <memory>

#include "companydb/default_database.h"
#include "companydb/generated/so_tables.h"
#include "companydb/lookups/lookup_shapes.h"
#include "companydb/trade/sales_document_keys.h"
#include "companydb/trade/stock_rows.h"
#include "companydb/user_tables.h"
#include "db/field/field.h"
#include "db/table/table.h"
#include "db/table_class_registry.h"
#include "db/table_ids.h"
#include "db/transaction_scope.h"
#include "foundation/icelandic_collation.h"
#include "platform/exception.h"
#include "platform/numbers.h"

namespace brennic {
namespace {

// PERSISTENT: the sales types (TComboBox_SalesType) of a sales order and a backorder.
constexpr int32_t kSalesOrder = 0, kBackorder = 1;
// Quantities are floating point: up to 0.0001 counts as nothing, and a remainder or difference
// below 0.01 is not worth a line or a change of its own.
constexpr double kSomeQuantity = 0.0001, kQuantityStep = 0.01;

// The line fields kept outside the record, copied where both line classes have them.
constexpr const char16_t* kOutsideLineFields[] = {u"MemoText",       u"CustItemCode",
                                                  u"EDIOrderNumber", u"UNDOrderNumber",
                                                  u"TheriakDoctor",  u"SIAmount"};
// The totals a new delivered head starts from.
constexpr const char16_t* kHeadTotals[] = {
    u"NetAmount",       u"TotalDiscount",  u"TotalTax",         u"TotalAmount", u"TotalCurAmount",
    u"TotalPayerShare", u"TotalSelfShare", u"DiscountRoundOff", u"TaxRoundOff", u"CurTaxRoundOff",
    u"LineIdentifier",  u"NetCurAmount",   u"TotalCurDiscount"};

// A nearest search may stop past the last row or on another document, so both key fields are
// compared before the row is used.
bool IsHeadOf(const TvqTable& heads, int32_t salesType, int32_t number) {
  return !heads.Eof() && lookups::FieldInteger(heads, u"SalesType") == salesType &&
         lookups::FieldInteger(heads, u"InvoiceNumber") == number;
}

// Serves the open and the delivered heads alike, and leaves the table on the head when it answers
// true. Example: if number 50 is missing, the search may stop on 51, which IsHeadOf turns down.
bool FindBackorderHead(TvqTable& heads, int32_t number) {
  heads.SetIndexNumber(sales::kHeadsByNumber);
  heads.FindNearest({Variant::Integer(kBackorder), Variant::Integer(number)}, false);
  return IsHeadOf(heads, kBackorder, number);
}

// The range stays on the table after the return, so a later First, Next and Eof see the lines of
// this head alone.
void RangeOnHead(TvqTable& lines, int32_t headId) {
  lines.SetIndexNumber(sales::kLinesByHead);
  lines.SetRange({Variant::Integer(headId)}, {Variant::Integer(headId)});
}

bool SameItemAndWarehouse(const TvqTable& a, const TvqTable& b) {
  return CompareTextIcelandic(lookups::FieldText(a, u"ItemCode"),
                              lookups::FieldText(b, u"ItemCode")) == 0 &&
         CompareTextIcelandic(lookups::FieldText(a, u"Warehouse"),
                              lookups::FieldText(b, u"Warehouse")) == 0;
}

// A field that either table lacks is skipped without an error, so the list may name fields that
// only some line classes have.
void CopyOutsideLineFields(TvqTable& to, const TvqTable& from) {
  for (const char16_t* name : kOutsideLineFields) {
    TvqField* target = to.vqFindField(name);
    const TvqField* source = from.vqFindField(name);
    if (target != nullptr && source != nullptr) target->SetAsVariant(source->GetAsVariant());
  }
}

// The delivery's own table objects: the backorder (positioned on it) with its lines, and the
// delivered heads and lines. Freed on every way out.
class BackorderDelivery {
 public:
  BackorderDelivery(TvqDefaultDatabase& database, int32_t backorderId, int32_t number)
      : fDatabase(database),
        fNumber(number),
        fHeads(Own(IDTABLESOHEAD)),
        fLines(Own(IDTABLESOLINE)),
        fDeliveredHeads(Own(IDTABLESOPOSTEDHEADBQ)),
        fDeliveredLines(Own(IDTABLESOPOSTEDLINEBQ)) {
    // These are new table objects with cursors of their own, so the head is searched for again by
    // its id. fHeads then has to stay on this row: the copies to the delivered head and the final
    // delete both act on it. Raising here leaves the caller's transaction by exception.
    if (!lookups::FindExact(*fHeads, sales::kHeadsById, {Variant::Integer(backorderId)})) {
      throw Exception(u"The backorder moved away while it was delivered");
    }
    RangeOnHead(*fLines, backorderId);
  }

  // Takes out of the backorder's lines what the order line delivers.
  void Deliver(const TvqTable& orderLine) {
    // Example: the order line delivers 10 and the backorder has matching lines of 4 and 8. The
    // first is archived whole and deleted, leaving 6. The second is cut to 2 and 6 is archived,
    // leaving 0, which ends the loop. If the order delivers more than the backorder has open, the
    // loop ends at the last line and the excess is dropped.
    double left = lookups::FieldFloat(orderLine, u"Quantity");
    fLines->First();
    while (!fLines->Eof() && left > kSomeQuantity) {
      const double open = lookups::FieldFloat(*fLines, u"Quantity");
      if (open <= kSomeQuantity || !SameItemAndWarehouse(*fLines, orderLine)) {
        // Lines with nothing open and lines of another item or warehouse stay untouched in the
        // backorder.
        fLines->Next();
      } else if (open >= left && open - left >= kQuantityStep) {
        fLines->Edit();
        stock::PostOrCancel(*fLines,
                            [&] { fLines->vqFieldByName(u"Quantity")->SetAsFloat(open - left); });
        // Archive copies the current line, whose quantity is by now the remainder, so the
        // delivered quantity is passed in separately.
        Archive(left);
        left = 0;
      } else {
        // Reached when the line is used up or would keep less than 0.01. Example: open 5 and left
        // 4.995 archives the full 5, and left falls just below zero, which ends the loop.
        // Archiving comes before the delete because it reads the line being removed.
        Archive(open);
        fLines->Delete();  // the next line becomes the current one
        left -= open;
      }
    }
  }

  // The backorder's head goes when its last line has gone.
  void DropEmptyBackorder() {
    // The lines are still ranged on this backorder, so Eof right after First means it has none. A
    // backorder that had no lines to begin with is deleted as well.
    fLines->First();
    if (fLines->Eof()) fHeads->Delete();
  }

 private:
  // Creates a separate table object for the id, so walking and deleting backorder lines does not
  // disturb the shared tables, where the caller is walking the order lines.
  std::unique_ptr<TvqTable> Own(int32_t tableId) {
    const TableClassInfo* info = FindTableClassById(tableId);
    if (info == nullptr || info->create == nullptr) {
      throw Exception(u"No table class for table " + IntToStr(tableId));
    }
    return fDatabase.Factory(info->create);
  }

  void EnsureDeliveredHead() {
    // One delivered head serves all deliveries of a backorder number: later ones add lines to it.
    // The search also positions fDeliveredHeads, from which Archive takes the id and number for
    // its line.
    if (FindBackorderHead(*fDeliveredHeads, fNumber)) return;
    fDeliveredHeads->Append();
    stock::PostOrCancel(*fDeliveredHeads, [&] {
      // The copy brings the open backorder's totals along, so they are set to zero before the new
      // head is posted.
      fDeliveredHeads->AssignValues(*fHeads, -1);
      for (const char16_t* total : kHeadTotals)
        fDeliveredHeads->vqFieldByName(total)->SetAsFloat(0);
    });
    // Found again by its key after posting, so that the RecordId used for the memo and the lines
    // is that of the stored head.
    if (!FindBackorderHead(*fDeliveredHeads, fNumber)) {
      throw Exception(u"The delivered backorder head was not written");
    }
    // Reached only when the head has just been created, so the memo is copied once and not again
    // with each delivery.
    fDatabase.CopyGeMemo(
        IDTABLESOHEAD, lookups::FieldInteger(*fHeads, u"RecordId"), -1, -1, IDTABLESOPOSTEDHEADBQ,
        lookups::FieldInteger(*fDeliveredHeads, u"RecordId"), -1, nullptr, nullptr, u"", false);
  }

  void Archive(double quantity) {
    EnsureDeliveredHead();
    TvqTable& lines = *fDeliveredLines;
    lines.Append();
    stock::PostOrCancel(lines, [&] {
      lines.AssignValues(*fLines, 0);
      // The copied line still points to the open backorder's head, so it is linked to the
      // delivered head after the copy.
      lines.vqFieldByName(u"HeadId")->SetAsInteger(
          lookups::FieldInteger(*fDeliveredHeads, u"RecordId"));
      lines.vqFieldByName(u"SequenceNumber")->SetAsInteger(0);
      lines.vqFieldByName(u"InvoiceNumber")
          ->SetAsInteger(lookups::FieldInteger(*fDeliveredHeads, u"InvoiceNumber"));
      CopyOutsideLineFields(lines, *fLines);
      TvqField& archived = *lines.vqFieldByName(u"Quantity");
      // A line delivered whole keeps its copied quantity. One delivered in part was copied with
      // its remainder, say 2, and gets the delivered 6 here.
      if (std::abs(archived.GetAsFloat() - quantity) >= kQuantityStep)
        archived.SetAsFloat(quantity);
    });
  }

  // Has to be declared before the tables: members are initialised in this order, and Own uses the
  // database while the tables are being created.
  TvqDefaultDatabase& fDatabase;
  int32_t fNumber;
  std::unique_ptr<TvqTable> fHeads, fLines, fDeliveredHeads, fDeliveredLines;
};

}  // namespace

void TvqDefaultDatabase::DoSoUpdateBackorderFromSalesOrder(int32_t backOrderNumber,
                                                           int32_t invoiceId) {
  TvqTable& heads = tables::SoHeadTable(*this);
  if (!FindBackorderHead(heads, backOrderNumber)) return;
  // Kept now because the next search moves the same shared table on to the sales order. Both
  // documents are checked before the transaction begins, so an early return writes nothing.
  const int32_t backorderId = lookups::FieldInteger(heads, u"RecordId");
  if (!lookups::FindExact(heads, sales::kHeadsById, {Variant::Integer(invoiceId)}) ||
      lookups::FieldInteger(heads, u"SalesType") != kSalesOrder) {
    return;
  }
  TvqTable& orderLines = tables::SoLineTable(*this);
  RangeOnHead(orderLines, invoiceId);
  const RangeWalk cancel(orderLines);
  RunInTransaction(*this, [&] {
    BackorderDelivery delivery(*this, backorderId, backOrderNumber);
    for (orderLines.First(); !orderLines.Eof(); orderLines.Next()) {
      // Lines with a zero or negative quantity, such as returns, deliver nothing and are passed
      // over.
      if (lookups::FieldFloat(orderLines, u"Quantity") > kSomeQuantity)
        delivery.Deliver(orderLines);
    }
    delivery.DropEmptyBackorder();
  });
}

}  // namespace brennic
