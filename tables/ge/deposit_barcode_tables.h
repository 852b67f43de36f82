// The register of deposit containers by bar code (REBARCOD.DAT) and its code tables: materials,
// sorting stations, management and deposit fees, colours, volumes, ingredients and the links
// that tie a deposit fee to a material and a management fee to a material, colour and volume.
// Every class starts new rows from its table's default record. The text "#" in a bar code's
// DepositPriceId, HLZSortingStationId or ManagementFeeId stands for no value.
#pragma once

#include "db/table_ids.h"
#include "records/definitions/generated/gebase_records.h"
#include "tables/ge/default_record_table.h"

namespace brennic {

class StringList;

class TTableGeReBarcodeMaterial : public TDefaultRecordTable<GeReBarcodeMaterialObject> {
 public:
  TTableGeReBarcodeMaterial() : TDefaultRecordTable(IDTABLEGEREBARCODEMATERIAL) {}

 protected:
  void DoCreateFields() override;
  String ClassName() const override { return u"_TTableGeReBarcodeMaterial"; }
};

class TTableGeReBarcodeHLZSort : public TDefaultRecordTable<GeReBarcodeHLZMaterialObject> {
 public:
  TTableGeReBarcodeHLZSort() : TDefaultRecordTable(IDTABLEGEREBARCODEHLZORT) {}

 protected:
  String ClassName() const override { return u"_TTableGeReBarcodeHLZSort"; }
};

class TTableGeReBarcodeManagement : public TDefaultRecordTable<GeReBarcodeManagementObject> {
 public:
  TTableGeReBarcodeManagement() : TDefaultRecordTable(IDTABLEGEREBARCODEMANAGEMENT) {}

 protected:
  String ClassName() const override { return u"_TTableGeReBarcodeManagement"; }
};

class TTableGeReBarcodeDeposit : public TDefaultRecordTable<GeReBarcodeDepositObject> {
 public:
  TTableGeReBarcodeDeposit() : TDefaultRecordTable(IDTABLEGEREBARCODEDEPOSIT) {}

 protected:
  String ClassName() const override { return u"_TTableGeReBarcodeDeposit"; }
};

class TTableGeReBarcodeColour : public TDefaultRecordTable<GeReBarcodeColourObject> {
 public:
  TTableGeReBarcodeColour() : TDefaultRecordTable(IDTABLEGEREBARCODECOLOUR) {}

 protected:
  String ClassName() const override { return u"_TTableGeReBarcodeColour"; }
};

class TTableGeReBarcodeLinkDeposit : public TDefaultRecordTable<GeReBarcodeLinkDepositObject> {
 public:
  TTableGeReBarcodeLinkDeposit() : TDefaultRecordTable(IDTABLEGEREBARCODELINKDEPOSIT) {}

 protected:
  String ClassName() const override { return u"_TTableGeReBarcodeLinkDeposit"; }
};

class TTableGeReBarcodeVolume : public TDefaultRecordTable<GeReBarcodeVolumeObject> {
 public:
  TTableGeReBarcodeVolume() : TDefaultRecordTable(IDTABLEGEREBARCODEVOLUME) {}

 protected:
  String ClassName() const override { return u"_TTableGeReBarcodeVolume"; }
};

class TTableGeReBarcodeIngredient : public TDefaultRecordTable<GeReBarcodeIngredientObject> {
 public:
  TTableGeReBarcodeIngredient() : TDefaultRecordTable(IDTABLEGEREBARCODEINGREDIENT) {}

 protected:
  String ClassName() const override { return u"_TTableGeReBarcodeIngredient"; }
};

class TTableGeReBarcodeLinkManage : public TDefaultRecordTable<GeReBarcodeLinkManageObject> {
 public:
  TTableGeReBarcodeLinkManage() : TDefaultRecordTable(IDTABLEGEREBARCODELINKMANGE) {}

 protected:
  String ClassName() const override { return u"_TTableGeReBarcodeLinkManage"; }
};

class TTableGeReBarcodes : public TDefaultRecordTable<GeReBarcodesObject> {
 public:
  TTableGeReBarcodes() : TDefaultRecordTable(IDTABLEGEREBARCODES) {}

  // Checks the current row against the code tables and appends one plain text per failure to
  // messages; clears a "#" sorting station or management fee and fills an empty management fee
  // (the row is in insert or edit state and is not posted). True when messages is empty after.
  bool ValidateInput(StringList& messages);
  // The current row's management fee: the deposit fee's own when it names one, else the first
  // management link of (material, colour, volume), (material, colour), (material, volume),
  // (material); empty when none applies.
  void GenerateManagementFeeId();

 protected:
  void DoCreateFields() override;
  String ClassName() const override { return u"_TTableGeReBarcodes"; }

 private:
  // The deposit fee's management fee; empty when the fee or its management fee is missing.
  String DepositsManagementFee();
};

}  // namespace brennic
