// The typed groups of a company ("GEGROUPS"): index 1 is (GroupType, Group).
#pragma once

#include <cstdint>

#include "db/table/table.h"

namespace brennic {

class GeGroupsObject;

class TTableGeGroups : public TvqTable {
 public:
  TTableGeGroups();
  // The bound record definition; null until the first open builds the fields.
  GeGroupsObject* Obj() const { return fObj; }
  // The group type (TComboBox_GeGroups) the object shows; it decides the field's choices.
  int32_t GroupType = 0;

 protected:
  void DoCreateFields() override;
  String ClassName() const override { return u"_TTableGeGroups"; }

 private:
  GeGroupsObject* fObj = nullptr;
};

}  // namespace brennic
