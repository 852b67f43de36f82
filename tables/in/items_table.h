// The inventory items: INITEMS.DAT in the company folder. Binds InItemObject; the item rules come
// with the inventory module.
#pragma once

#include "db/table/table.h"

namespace brennic {

class InItemObject;

class TTableINItems : public TvqTable {
 public:
  TTableINItems();
  InItemObject* Obj() const { return fObj; }
  // The calculated current quantity on hand (fInventOnHand); active only while a caller needs it.
  // Raises "not built yet" until the item rules bring it.
  TvqField& InventOnHand();

 protected:
  void DoCreateFields() override;
  String ClassName() const override { return u"_TTableINItems"; }

 private:
  InItemObject* fObj = nullptr;
};

}  // namespace brennic
