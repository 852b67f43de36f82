// The shared code lists of a country (the country folder of COMMON): classifications, titles,
// fishing and customs codes, duties, land registers, depreciation groups, tax-return line codes,
// EDI codes and ships. Most only fix file and id and bind their record definition; the rules are
// a filled-in code and description, and a few range and uniqueness checks.
#pragma once

#include "db/table/table.h"
#include "records/base_tables/register_base_tables.h"
#include "records/base_tables/system_base_tables.h"

namespace brennic {

// A code field and its description field (none for a list of bare codes), each with the
// catalogue message given when it is left blank.
struct CodeDescriptionRule {
  const char16_t* codeField;
  const char16_t* codeMessage;
  int32_t codeMessageId;
  const char16_t* descriptionField;  // nullptr: no description check
  const char16_t* descriptionMessage;
  int32_t descriptionMessageId;
};

// Reports a blank code and then a blank description (blanks removed), all on the first failing
// field, and raises them.
void ValidateCodeAndDescription(TvqTable& table, const CodeDescriptionRule& rule);

// What tells one code list from another.
struct CodeListSpec {
  const char16_t* className;
  int32_t tableId;
  const CodeDescriptionRule* rule;  // nullptr: only the inherited validation
};

// A code list in the country folder of COMMON, file named after its id.
template <class Object>
class TCodeListTable : public TvqTable {
 public:
  Object* Obj() const { return fObj; }
  void Validate(StringList* warningMessage) override;

 protected:
  explicit TCodeListTable(const CodeListSpec& spec);
  void DoCreateFields() override;
  String ClassName() const override { return fSpec.className; }

 private:
  const CodeListSpec& fSpec;
  Object* fObj = nullptr;
};

#define BRENNIC_CODE_LIST(Name, Object) \
  class Object;                         \
  class Name : public TCodeListTable<Object> { \
   public:                              \
    Name();                             \
  };

BRENNIC_CODE_LIST(TTableIsat2008, ISAT2008Object)
BRENNIC_CODE_LIST(TTableIsced, IscedObject)
BRENNIC_CODE_LIST(TTableTitle, TitleObject)
BRENNIC_CODE_LIST(TTableRSK408, RSK408Object)
BRENNIC_CODE_LIST(TTableLandingHarbours, LandingHarboursObject)
BRENNIC_CODE_LIST(TTableLandingGroups, LandingGroupsObject)
BRENNIC_CODE_LIST(TTableFishTypes, FishTypesObject)
BRENNIC_CODE_LIST(TTableFishingMethods, FishingMethodsObject)
BRENNIC_CODE_LIST(TTableCustomsProcedure, CustomsProcedureObject)
BRENNIC_CODE_LIST(TTableCustomsClearance, CustomsClearanceObject)
BRENNIC_CODE_LIST(TTableCustomCodeCategories, CustomCodeCategoriesObject)
BRENNIC_CODE_LIST(TTableCustomsStorage, CustomsStorageObject)
BRENNIC_CODE_LIST(TTableCustomPackaging, CustomPackagingObject)
BRENNIC_CODE_LIST(TTableAfgreidslumatar, AfgreidslumatarObject)
BRENNIC_CODE_LIST(TTableBonn, BonnObject)
BRENNIC_CODE_LIST(TTableVYLyklar, VYLykillObject)
BRENNIC_CODE_LIST(TTableGreidslumatar, GreidslumatarObject)
BRENNIC_CODE_LIST(TTableTolltaxti, TolltaxtiObject)
BRENNIC_CODE_LIST(TTableTollafgreidslustadir, TollafgreidslustadirObject)
BRENNIC_CODE_LIST(TTableEDIVillukodar, EDIVillukodarObject)
BRENNIC_CODE_LIST(TTableSkjalakodar, SkjalakodarObject)
BRENNIC_CODE_LIST(TTableLandNumber, LandNumberObject)
BRENNIC_CODE_LIST(TTableUNSPSC, UNSPSCObject)

#undef BRENNIC_CODE_LIST

class RSK104Object;
class AdflutningsgjaldObject;
class FarmNumberObject;
class ShipsObject;
class Istarf95Object;
class Isat95Object;
class LifeyrissjodirObject;
class StettarfelogObject;

// The tax-return line codes: a new row starts in column 1 of page 2.
class TTableRSK104 : public TCodeListTable<RSK104Object> {
 public:
  TTableRSK104();
  void Validate(StringList* warningMessage) override;

 protected:
  void DoCreateFields() override;
  void DoOnNewRecord() override;
};

// The import duties, booked to a ledger account and department; the department is hidden in a
// company that does not use the first dimension.
class TTableAdflutningsgjald : public TCodeListTable<AdflutningsgjaldObject> {
 public:
  TTableAdflutningsgjald();

 protected:
  void DoCreateFields() override;
};

// The farm register, each farm on a land number.
class TTableFarmNumber : public TCodeListTable<FarmNumberObject> {
 public:
  TTableFarmNumber();

 protected:
  void DoCreateFields() override;
};

// The ships; a new ship needs a code that the company's payroll ships do not have yet, and in a
// company that uses the first dimension every ship needs a department that exists.
class TTableShips : public TCodeListTable<ShipsObject> {
 public:
  TTableShips();
  void Validate(StringList* warningMessage) override;
};

// ISTARF95.DAT: the occupation codes.
class TTableIstarf95 : public TBaseTableIstarf95 {
 public:
  Istarf95Object* Obj() const { return fObj; }
  void Validate(StringList* warningMessage) override;

 protected:
  void DoCreateFields() override;
  String ClassName() const override { return u"_TTableIstarf95"; }

 private:
  Istarf95Object* fObj = nullptr;
};

// ISAT95.DAT: the industry codes, kept as the occupation codes are.
class TTableIsat95 : public TBaseTableIstarf95 {
 public:
  TTableIsat95();
  Isat95Object* Obj() const { return fObj; }
  void Validate(StringList* warningMessage) override;

 protected:
  void DoCreateFields() override;
  String ClassName() const override { return u"_TTableIsat95"; }

 private:
  Isat95Object* fObj = nullptr;
};

// LIFEYRSJ.DAT: the pension funds; codes are right-justified.
class TTableLifeyrissjodir : public TBaseTableLifeyrissjodir {
 public:
  LifeyrissjodirObject* Obj() const { return fObj; }
  void Validate(StringList* warningMessage) override;

 protected:
  void DoCreateFields() override;
  String ClassName() const override { return u"_TTableLifeyrissjodir"; }

 private:
  LifeyrissjodirObject* fObj = nullptr;
};

// STETTARF.DAT: the unions; codes are right-justified.
class TTableStettarfelog : public TBaseTableStettarfelog {
 public:
  StettarfelogObject* Obj() const { return fObj; }
  void Validate(StringList* warningMessage) override;

 protected:
  void DoCreateFields() override;
  String ClassName() const override { return u"_TTableStettarfelog"; }

 private:
  StettarfelogObject* fObj = nullptr;
};

// SALCODES.DAT: everything from the base.
class TTableSalCodes : public TBaseTableSALCodes {
 protected:
  String ClassName() const override { return u"_TTableSalCodes"; }
};

}  // namespace brennic
