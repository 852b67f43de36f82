// A field list whose class publishes field members: named references to fields, in declaration
// order, that the table binding and the field creation from a table definition fill. What the
// run-time type information of a record-definition class gives the kernel: a member's slot by
// name (letter case ignored) and a way to store a field in it. Slots are numbered in declaration
// order, so "directly after" means the next number.
#pragma once

#include "db/field/field_list.h"
#include "platform/text.h"

namespace brennic {

class PublishedFieldList : public TvqFieldList {
 public:
  // Record-definition objects are made without an owner.
  PublishedFieldList() : TvqFieldList(nullptr) {}

  // Slots 0 .. PublishedFieldCount() - 1.
  virtual int PublishedFieldCount() const = 0;
  // The slot of the published field member of that name, -1 when the class declares none.
  virtual int PublishedFieldSlot(const String& name) const = 0;
  // The member holds a reference only; the list or the table owns the field.
  virtual void SetPublishedField(int slot, TvqField* field) = 0;
};

}  // namespace brennic
