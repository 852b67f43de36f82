// The warehouse locations of a customer's item receiver (LOHEADS; index 1 = Customer,
// ItemReceiver; 4 = Barcode) and their places (LOLINES; index 8 = Barcode, Customer,
// ItemReceiver): a line copies its head's code, customer and receiver, takes the item's first
// free bar code, and marks itself once one of its place's fields changes. A head goes with its
// bar codes (bar-code index 6) and its lines.
#pragma once

#include "records/base/base_head_table.h"
#include "records/base/base_line_table.h"
#include "records/definitions/generated/in_records.h"

namespace brennic {

class TTableInWhLocationHead : public BaseHeadTable {
 public:
  TTableInWhLocationHead();
  INWHLocationHeadObject* Obj() const { return fObj; }
  const TableClassInfo* DetailTableClass() const override;

 protected:
  String ClassName() const override { return u"_TTableInWhLocationHead"; }
  void DoCreateFields() override;
  // The head's bar codes first, in their own transaction; then its lines and the head.
  void InternalDelete() override;

 private:
  INWHLocationHeadObject* fObj = nullptr;
};

class TTableInWhLocationLine : public BaseLineTable {
 public:
  TTableInWhLocationLine();
  INWHLocationLineObject* Obj() const { return fObj; }
  // Nothing is checked while the head rewrites its lines. Otherwise collects or raises: no place,
  // no or an unknown item, an unknown item receiver, a bar code another place of the customer
  // and receiver has, and a bar code registered for another item; the last failing field is
  // named. Then the mandatory fields.
  void Validate(StringList* warningMessage) override;
  // While the line is inserted: the head's code, customer and item receiver.
  void RefreshHead(BaseHeadTable* master) override;

 protected:
  String ClassName() const override { return u"_TTableInWhLocationLine"; }
  void DoCreateFields() override;
  // An item fills the description and its first bar code no other place of the customer and
  // receiver uses; a bar code typed without an item fills the item.
  void DoFieldChange(TvqField& field) override;
  void InternalPost() override;

 private:
  TTableInWhLocationHead* Head();
  void CopyFromHead(const TTableInWhLocationHead& head);
  // Whether a place's field differs from the stored line (every filled one on an insert).
  bool PlaceChanged();

  INWHLocationLineObject* fObj = nullptr;
  bool fInFieldChange = false;
};

}  // namespace brennic
