// The tables of an inspection station: the remark codes (SOVECODE.DAT), the inspection head
// (SOVEINHE.DAT) with one line per remark (SOVEINLI.DAT), and the appointment queue
// (SOVEINAP.DAT). A head sent to the authority's register, and an appointment with inspections,
// cannot be deleted.
#pragma once

#include <array>

#include "records/base/base_head_table.h"
#include "records/base/base_line_table.h"
#include "records/base_tables/bound_table.h"
#include "records/definitions/generated/so_records.h"

namespace brennic {

class TTableSOVehicleInspectionCode : public TBoundTable<SOVehicleInspectionCodeObject> {
 public:
  TTableSOVehicleInspectionCode();

  TvqField* PossibleComments() const { return fPossibleComments; }
  void Validate(StringList* warningMessage) override;

 protected:
  void DoCreateFields() override;
  void DoCreateCalcFields() override;
  void DoOnNewRecord() override;
  void DoLookupFields() override;
  void DoAfterEdit() override;
  void InternalPost() override;
  void InternalDelete() override;
  String ClassName() const override { return u"_TTableSOVehicleInspectionCode"; }

 private:
  TvqField* fPossibleComments = nullptr;
  // The code when the edit began: a renamed code must not take another's.
  String fCodeAtEdit;
};

// The vehicle's columns and the type name, which the head and the appointment show alike.
struct TVehicleColumns {
  static constexpr size_t kCount = 4;
  std::array<TvqField*, kCount> vehicle{};
  TvqField* typeName = nullptr;

  static void Create(TvqTable& table, int32_t typeNameLabelId);
  void Bind(TvqTable& table);
  void Fill(TvqTable& table, const String& vehicleNumber);
  void FillTypeName(TvqTable& table, int32_t typeRecordId);
};

class TTableSOVehicleInspectionHead : public BaseHeadTable {
 public:
  static constexpr size_t kMemoCount = 3;

  TTableSOVehicleInspectionHead();
  SOVehicleInspectionHeadObject* Obj() const { return fObj; }
  const TableClassInfo* DetailTableClass() const override;
  TvqField* Memo(size_t index) const { return fMemos.at(index); }
  using BaseHeadTable::CanDelete;
  // False with the reason once the head has been sent to the authority's register.
  bool CanDelete(String& errorText) override;
  void Validate(StringList* warningMessage) override;

 protected:
  void DoCreateFields() override;
  void DoCreateCalcFields() override;
  void DoAfterOpen() override;
  void DoOnNewRecord() override;
  void DoOnCalcFields() override;
  void DoLookupFields() override;
  void InternalPost() override;
  void InternalDelete() override;
  String ClassName() const override { return u"_TTableSOVehicleInspectionHead"; }

 private:
  SOVehicleInspectionHeadObject* fObj = nullptr;
  TVehicleColumns fColumns;
  std::array<TvqField*, kMemoCount> fMemos{};
};

class TTableSOVehicleInspectionLine : public BaseLineTable {
 public:
  TTableSOVehicleInspectionLine();
  SOVehicleInspectionLineObject* Obj() const { return fObj; }
  void Validate(StringList* warningMessage) override;

 protected:
  void DoCreateFields() override;
  void DoCreateCalcFields() override;
  void DoLookupFields() override;
  String ClassName() const override { return u"_TTableSOVehicleInspectionLine"; }

 private:
  SOVehicleInspectionLineObject* fObj = nullptr;
};

class TTableSOVehicleInspectionAppointment
    : public TBoundTable<SOVehicleInspectionAppointmentObject> {
 public:
  TTableSOVehicleInspectionAppointment();
  using TvqTable::CanDelete;
  // False with the reason while an inspection refers to the appointment.
  bool CanDelete(String& errorText) override;
  void Validate(StringList* warningMessage) override;

 protected:
  void DoCreateFields() override;
  void DoCreateCalcFields() override;
  void DoOnNewRecord() override;
  void DoFieldChange(TvqField& field) override;
  void DoOnCalcFields() override;
  void DoLookupFields() override;
  String ClassName() const override { return u"_TTableSOVehicleInspectionAppointment"; }

 private:
  TVehicleColumns fColumns;
};

}  // namespace brennic
