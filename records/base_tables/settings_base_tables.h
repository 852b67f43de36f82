// The base table classes of the settings stores: the company's control numbers, control strings
// and number series, and the installation's control values. Each fixes its file, data location,
// per-company flag and table id; the table classes of the modules derive from them.
#pragma once

#include "db/table/table.h"

namespace brennic {

class ControlValuesObject;
class GeControlNumbersObject;
class GeControlStringsObject;
class GeNumbersObject;

class TBaseTableGeControlNumbers : public TvqTable {
 public:
  TBaseTableGeControlNumbers();
  // The bound record definition; null until the first open builds the fields.
  GeControlNumbersObject* Obj() const { return fObj; }

 protected:
  void DoCreateFields() override;
  String ClassName() const override { return u"_TBaseTableGeControlNumbers"; }

 private:
  GeControlNumbersObject* fObj = nullptr;
};

class TBaseTableGeControlStrings : public TvqTable {
 public:
  TBaseTableGeControlStrings();
  // The bound record definition; null until the first open builds the fields.
  GeControlStringsObject* Obj() const { return fObj; }

 protected:
  void DoCreateFields() override;
  String ClassName() const override { return u"_TBaseTableGeControlStrings"; }

 private:
  GeControlStringsObject* fObj = nullptr;
};

class TBaseTableGeNumbers : public TvqTable {
 public:
  TBaseTableGeNumbers();
  // The bound record definition; null until the first open builds the fields.
  GeNumbersObject* Obj() const { return fObj; }
  // The series' fields by their number in the record (6 to 8), null until the first open.
  TvqField* Key() const { return fKey; }
  TvqField* Number() const { return fNumber; }
  TvqField* Comment() const { return fComment; }

 protected:
  void DoCreateFields() override;
  String ClassName() const override { return u"_TBaseTableGeNumbers"; }

 private:
  GeNumbersObject* fObj = nullptr;
  TvqField *fKey = nullptr, *fNumber = nullptr, *fComment = nullptr;
};

class TBaseTableControlValues : public TvqTable {
 public:
  TBaseTableControlValues();
  // The bound record definition; null until the first open builds the fields.
  ControlValuesObject* Obj() const { return fObj; }

 protected:
  void DoCreateFields() override;
  String ClassName() const override { return u"_TBaseTableControlValues"; }

 private:
  ControlValuesObject* fObj = nullptr;
};

// Registers the four classes with the table-class registry under their names and ids.
void RegisterSettingsBaseTableClasses();

}  // namespace brennic
