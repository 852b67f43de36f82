// What hangs on a resource group (optionally one resource of it) of one owner: links to other
// things ("EMRLINK"), the number available in a period ("EMRESAVA") and the item prices of a
// period ("EMRESPRI"). Availability and price periods are edited as split dates and times and may
// not overlap another row of the same owner and group; periods that only touch do not overlap.
#pragma once

#include <array>

#include "records/base_tables/bound_table.h"
#include "records/definitions/generated/em_records.h"
#include "tables/em/split_date_time.h"

namespace brennic {

// The look-up views and the time format the three tables share.
inline constexpr int32_t kResourcePeriodViewResources = 11355;
inline constexpr int32_t kResourcePeriodViewGroups = 11357;
inline constexpr int32_t kResourcePeriodViewItems = 9216;
inline constexpr char16_t kResourcePeriodTimeFormat[] = u"hh:mm";

// GroupDescription and ResourceDescription, in the order the three create them.
void AddEMResourceDescriptionFields(TvqTable& table);
// The descriptions of the row's group and resource under its owner, each when active; empty
// when not found.
void FillEMResourceDescriptions(TvqTable& table, TvqField* groupDescription,
                                TvqField* resourceDescription, const String& group,
                                const String& resource, int32_t owner);

class TTableEMResourceLink : public TBoundTable<EMResourceLinkObject> {
 public:
  TTableEMResourceLink();
  TvqField* GroupDescription() const { return fGroupDescription; }
  TvqField* ResourceDescription() const { return fResourceDescription; }
  void Validate(StringList* warningMessage) override;

 protected:
  void DoCreateFields() override;
  void DoCreateCalcFields() override;
  void DoOnCalcFields() override;
  void DoOnNewRecord() override;
  String PhysicalTableName() const override { return u"EMRLINK.DAT"; }
  String ClassName() const override { return u"_TTableEMResourceLink"; }

 private:
  TvqField* fGroupDescription = nullptr;
  TvqField* fResourceDescription = nullptr;
};

// The part availability and prices share: descriptions, the split period and its post, the
// period checks. Record fields are named by the subclass.
class TEMResourcePeriodTable : public TvqTable {
 public:
  TvqField* GroupDescription() const { return fGroupDescription; }
  TvqField* ResourceDescription() const { return fResourceDescription; }
  TvqField* FromDate() const { return fFrom.Date(); }
  TvqField* ToDate() const { return fTo.Date(); }
  TvqField* FromTime() const { return fFrom.Time(); }
  TvqField* ToTime() const { return fTo.Time(); }

 protected:
  explicit TEMResourcePeriodTable(int32_t tableId);
  void DoCreateCalcFields() override;
  void DoOnCalcFields() override;
  void DoLookupFields() override;
  void DoFieldChange(TvqField& field) override;
  void InternalPost() override;
  // Binds the calculated fields to the record's start, end, owner, group and resource.
  void BindPeriodFields(TvqField* dateFrom, TvqField* dateTo, TvqField* owner, TvqField* group,
                        TvqField* resource);
  double Start() const { return fFrom.Value(); }
  double End() const { return fTo.Value(); }
  int32_t Owner() const;
  String Group() const;

 private:
  TvqField* fGroupDescription = nullptr;
  TvqField* fResourceDescription = nullptr;
  TvqField* fOwner = nullptr;
  TvqField* fGroup = nullptr;
  TvqField* fResource = nullptr;
  TSplitDateTime fFrom, fTo;
};

class TTableEMResourceAvailability : public TEMResourcePeriodTable {
 public:
  TTableEMResourceAvailability();
  EMResourceAvailabilityObject* Obj() const { return fObj; }
  void Validate(StringList* warningMessage) override;

 protected:
  void DoCreateFields() override;
  String PhysicalTableName() const override { return u"EMRESAVA.DAT"; }
  String ClassName() const override { return u"_TTableEMResourceAvailability"; }

 private:
  EMResourceAvailabilityObject* fObj = nullptr;
};

class TTableEMResourcePrices : public TEMResourcePeriodTable {
 public:
  // The item's values in the order of the calculated fields after ItemDescription.
  enum ItemValue {
    kUnitPrice1WithTax, kUnitPrice1WithoutTax, kUnitPrice2WithTax, kUnitPrice2WithoutTax,
    kUnitPrice3WithTax, kUnitPrice3WithoutTax, kItemRecID, kItemValueCount
  };
  TTableEMResourcePrices();
  EMResourcePricesObject* Obj() const { return fObj; }
  TvqField* ItemDescription() const { return fItemDescription; }
  TvqField* ItemValueField(ItemValue value) const { return fItemValues[value]; }
  void Validate(StringList* warningMessage) override;

 protected:
  void DoCreateFields() override;
  void DoCreateCalcFields() override;
  void DoOnCalcFields() override;
  void DoFieldChange(TvqField& field) override;
  String PhysicalTableName() const override { return u"EMRESPRI.DAT"; }
  String ClassName() const override { return u"_TTableEMResourcePrices"; }

 private:
  EMResourcePricesObject* fObj = nullptr;
  TvqField* fItemDescription = nullptr;
  std::array<TvqField*, kItemValueCount> fItemValues{};
};

}  // namespace brennic
