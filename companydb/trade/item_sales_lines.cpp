// An item's group written into its sales lines, and its negative-inventory switch.
#include "companydb/default_database.h"
#include "companydb/generated/in_tables.h"
#include "companydb/lookups/lookup_shapes.h"
#include "companydb/trade/stock_rows.h"
#include "companydb/user_tables.h"
#include "db/field/field.h"
#include "db/table/table.h"
#include "db/table_ids.h"
#include "db/transaction_scope.h"
#include "foundation/icelandic_collation.h"

namespace brennic {
namespace {

// PERSISTENT: sales lines 4 (ItemCode, InvoiceDate); items 1 ItemCode.
constexpr int32_t kLinesByItem = 4, kItemsByCode = 1;

// Both ends of the range are the same item code, which is the first part of the index, so the walk
// covers that item's lines for all invoice dates.
void RewriteItemGroup(TvqTable& lines, const String& itemCode, const String& newItemGroup,
                      const std::function<void(void* sender)>& onProcess) {
  TvqField& group = *lines.vqFieldByName(u"ItemGroup");
  lines.SetIndexNumber(kLinesByItem);
  lines.SetRange({Variant::Str(itemCode)}, {Variant::Str(itemCode)});
  const RangeWalk cancel(lines);
  for (lines.First(); !lines.Eof(); lines.Next()) {
    // A line already in the group is neither written nor reported, so onProcess hears of changed
    // lines and not of visited ones.
    if (CompareTextIcelandic(group.GetAsString(), newItemGroup) == 0) continue;
    lines.Edit();
    // ItemGroup is not part of the index being walked, so the change does not move the line within
    // the range.
    stock::PostOrCancel(lines, [&] { group.SetAsString(newItemGroup); });
    // Called after the post, with the table still on the changed line. If it throws, the walk ends
    // and the lines done so far keep the new group.
    if (onProcess) onProcess(&lines);
  }
}

}  // namespace

void TvqDefaultDatabase::UpdateItemGroupOnSalesLines(
    const String& itemCode, const String& newItemGroup,
    const std::function<void(void* sender)>& onProcess) {
  // Plain tables carry no sales-line rules. No transaction: each line stands by itself.
  const std::unique_ptr<TvqTable> openLines = Factory(IDTABLESOLINE, u"COMPANY");
  const std::unique_ptr<TvqTable> postedLines = Factory(IDTABLESOPOSTEDLINE, u"COMPANY");
  // Open lines come first; if an error stops them, the posted lines are not touched.
  RewriteItemGroup(*openLines, itemCode, newItemGroup, onProcess);
  RewriteItemGroup(*postedLines, itemCode, newItemGroup, onProcess);
}

void TvqDefaultDatabase::UpdateItemNegativeInventory(const String& itemCode,
                                                     bool allowNegativeInventory) {
  TvqTable& items = tables::InItemsTable(*this);
  RunInTransaction(*this, [&] {
    // An unknown item code ends the work here without an error and with nothing changed.
    if (!lookups::FindExact(items, kItemsByCode, {Variant::Str(itemCode)})) return;
    items.Edit();
    stock::PostOrCancel(items, [&] {
      items.vqFieldByName(u"NegativeInventory")->SetAsBoolean(allowNegativeInventory);
    });
  });
}

}  // namespace brennic
