// The base table classes of the settings stores: the company's control numbers, control strings
// and number series, and the installation's control values. Each fixes its file, data location,
// per-company flag and table id; the table classes of the modules derive from them.
#pragma once

#include "db/table/table.h"

namespace brennic {

class TBaseTableGeControlNumbers : public TvqTable {
 public:
  TBaseTableGeControlNumbers();

 protected:
  void DoCreateFields() override;
  String ClassName() const override { return u"_TBaseTableGeControlNumbers"; }
};

class TBaseTableGeControlStrings : public TvqTable {
 public:
  TBaseTableGeControlStrings();

 protected:
  void DoCreateFields() override;
  String ClassName() const override { return u"_TBaseTableGeControlStrings"; }
};

class TBaseTableGeNumbers : public TvqTable {
 public:
  TBaseTableGeNumbers();

 protected:
  void DoCreateFields() override;
  String ClassName() const override { return u"_TBaseTableGeNumbers"; }
};

class TBaseTableControlValues : public TvqTable {
 public:
  TBaseTableControlValues();

 protected:
  void DoCreateFields() override;
  String ClassName() const override { return u"_TBaseTableControlValues"; }
};

// Registers the four classes with the table-class registry under their names and ids.
void RegisterSettingsBaseTableClasses();

}  // namespace brennic
