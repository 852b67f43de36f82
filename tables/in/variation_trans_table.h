// The variation transactions: INVATRAN.DAT in the company folder, one row per variation of a
// document line (index 1 begins with MasterTableId, MasterTableRecId, MasterTableLineId). The
// line chain sets the flags before it writes rows. Rows of the stock-moving kinds (2 back orders,
// 12 goods receipts, 13 stock movements) keep the variation stock per warehouse in step, inside
// the writing line's transaction.
#pragma once

#include <map>

#include "db/table/table.h"

namespace brennic {

class INVariationTransObject;
class TTableINVariationItemWareHouse;

class TTableINVariationTrans : public TvqTable {
 public:
  TTableINVariationTrans();
  // Frees the variation-stock table, unless the database is being destroyed and frees it.
  ~TTableINVariationTrans() override;
  INVariationTransObject* Obj() const { return fObj; }

  // The writing line's table is a posted one: the stock is not touched.
  bool PostedTableinvolved() const { return fPostedTableinvolved; }
  void SetPostedTableinvolved(bool value) { fPostedTableinvolved = value; }
  // Rebuilding: every post adds the row's full values and no delete takes any back.
  bool InFixMode() const { return fInFixMode; }
  void SetInFixMode(bool value) { fInFixMode = value; }
  // An edit may change TransType.
  bool EditInFixMode() const { return fEditInFixMode; }
  void SetEditInFixMode(bool value) { fEditInFixMode = value; }
  // Shows only rows whose quantity is not zero.
  bool FilterZeroOut() const { return fFilterZeroOut; }
  void SetFilterZeroOut(bool value);
  // Fills the Lookup... fields from the document the row belongs to; every one of them but
  // LookupOrigin is active only while it is set.
  bool UseCalcFields() const { return fUseCalcFields; }
  void SetUseCalcFields(bool value);

 protected:
  void DoCreateFields() override;
  void DoCreateCalcFields() override;
  void DoOnCalcFields() override;
  String ClassName() const override { return u"_TTableINVariationTrans"; }
  void InternalPost() override;
  void InternalDelete() override;

 private:
  struct Moves {
    double quantity = 0, packages = 0, netWeight = 0;
  };
  Moves RowMoves();
  Moves OldMoves();
  // The row's kind moves its stock by the changes (sign -1 takes them back).
  void MoveStock(int32_t transType, const Moves& moves);
  void UpdateVariationStock(double quantity, double backOrders, double packages, double netWeight,
                            double inPoJournals);
  TTableINVariationItemWareHouse& VariationStock();
  // The RecordId of the item's stock row in the warehouse; raises when there is none.
  int32_t StockRowOf(const String& item, const String& warehouse);
  bool FindVariationRow(int32_t stockRow);
  // The document tables of the look-ups: read-only, made on first use, owned by the table.
  TvqTable& DocumentTable(int32_t tableId);
  void LookupDocument();

  INVariationTransObject* fObj = nullptr;
  TTableINVariationItemWareHouse* fVariationStock = nullptr;
  bool fInFixMode = false;
  bool fPostedTableinvolved = false;
  bool fEditInFixMode = false;
  bool fFilterZeroOut = false;
  bool fUseCalcFields = false;
  std::map<int32_t, TvqTable*> fDocuments;
};

}  // namespace brennic
