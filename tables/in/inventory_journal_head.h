// The inventory journal heads: open journals (INJHEAD.DAT) and posted ones (INPJHEAD.DAT, under
// the open definition), both in the company folder. A head's InventoryCode is the journal kind:
// 0 stock movements, 1 transfer, 2 bill of material, 3 stock count, 4 cost adjustment,
// 5 prescription reservations (value list 33). The first store of an open head draws its BulkId
// from the kind's number series; a posted head never draws and can never be deleted.
#pragma once

#include <cstdint>

#include "records/base/base_head_table.h"

namespace brennic {

class InJournalHeadObject;
class TBaseVariationTable;
class TVariationCollection;

// PERSISTENT: the journal kinds stored in InventoryCode.
enum TInJournalKind : int32_t {
  injkMovement = 0,
  injkTransfer = 1,
  injkBillOfMaterial = 2,
  injkCount = 3,
  injkCostAdjustment = 4,
  injkPrescription = 5
};

class TTableInJournalHead : public BaseHeadTable {
 public:
  TTableInJournalHead();
  InJournalHeadObject* Obj() const { return fObj; }
  bool IsPosted() const { return BoolProp(tbpIsPostedTable); }
  int32_t Kind() const;

  // Copies every field of fromObj; with zeroTotals the copy starts unposted and unchecked, made
  // now by the database's user.
  void AssignObjValues(const InJournalHeadObject& fromObj, bool zeroTotals);

  const TableClassInfo* DetailTableClass() const override;
  // True when Warehouse or ToWareHouse differs from the stored head.
  bool DetailRefreshNeeded();
  // An edited head rewrites its lines only when DetailRefreshNeeded.
  bool CanDeleteDetailLines() override;
  void UpdateLineCounters(BaseRawLineTable& line, bool deleting) override;
  using BaseHeadTable::CanDelete;
  bool CanDelete(String& errorText) override;
  void Validate(StringList* warningMessage) override;

 protected:
  void DoCreateFields() override;
  void DoOnNewRecord() override;
  void InternalPost() override;
  // The memo and, without a bound line table, the lines, then the head, in one transaction.
  void InternalDelete() override;
  String ClassName() const override { return u"_TTableInJournalHead"; }

 private:
  void DrawBulkId();
  String StoredText(TvqField* field);

  InJournalHeadObject* fObj = nullptr;
};

class TTableInPostedJournalHead : public TTableInJournalHead {
 public:
  TTableInPostedJournalHead();

 protected:
  String ClassName() const override { return u"_TTableInPostedJournalHead"; }
};

// The number series of a kind's BulkId (0: none, BulkId stays 0).
int32_t InJournalBulkIdSeries(int32_t kind);

// A head whose fixed filler carries a head type reverses the quantities its lines hand on.
bool InJournalHeadReversesQuantities(const InJournalHeadObject& head);
// The variations handed to target as a line of the head hands them on.
void HandVariationsOn(const InJournalHeadObject& head, const TVariationCollection& variations,
                      TBaseVariationTable& target);

}  // namespace brennic
