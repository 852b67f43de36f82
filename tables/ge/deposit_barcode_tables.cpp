#include "tables/ge/deposit_barcode_tables.h"

#include <memory>
#include <vector>

#include "db/field/field.h"
#include "platform/string_list.h"
#include "platform/variant.h"

namespace brennic {
namespace {

// PERSISTENT: every code table is found by its codes on index 1; the materials' sorting-station
// view is ranged on index 2 of the stations (by material).
constexpr int32_t kCodeIndex = 1;
constexpr int32_t kStationsByMaterialIndex = 2;
constexpr const char16_t* kNoValue = u"#";

// The row of the code table whose index-1 key is exactly key, in a private instance on the
// bar code's database (freed with the answer); null when there is none.
template <class T>
std::unique_ptr<T> FindCode(TvqTable& row, const std::vector<String>& key) {
  auto table = std::make_unique<T>();
  table->SetDatabase(row.Database());
  table->Open();
  table->SetIndexNumber(kCodeIndex);
  std::vector<Variant> values;
  for (const String& part : key) values.push_back(Variant::Str(part));
  if (!table->Findkey(values)) return nullptr;
  return table;
}

String Text(TvqField* field) { return field->GetAsString(); }

}  // namespace

void TTableGeReBarcodeMaterial::DoCreateFields() {
  TDefaultRecordTable::DoCreateFields();
  TvqField* station = Obj()->DefaultHLZSortingCode();
  station->Viewid = IDTABLEGEREBARCODEHLZORT;
  station->LinkToField = Obj()->MaterialId();
  station->LinkToFieldRangeIndex = kStationsByMaterialIndex;
}

void TTableGeReBarcodes::DoCreateFields() {
  TDefaultRecordTable::DoCreateFields();
  Obj()->TypeOfMaterial()->Viewid = IDTABLEGEREBARCODEMANAGEMENT;
}

String TTableGeReBarcodes::DepositsManagementFee() {
  const auto deposit = FindCode<TTableGeReBarcodeDeposit>(*this, {Text(Obj()->DepositPriceId())});
  return deposit ? Text(deposit->Obj()->ManageFeeId()) : String();
}

void TTableGeReBarcodes::GenerateManagementFeeId() {
  TvqField* fee = Obj()->ManagementFeeId();
  fee->SetAsString(String());
  const String ofDeposit = DepositsManagementFee();
  if (!ofDeposit.empty()) {
    fee->SetAsString(ofDeposit);
    return;
  }
  const String material = Text(Obj()->TypeOfMaterial());
  const String colour = Text(Obj()->ColourId());
  const String volume = Text(Obj()->VolumeId());
  const std::vector<String> tries[] = {{material, colour, volume},
                                       {material, colour, u""},
                                       {material, u"", volume},
                                       {material, u"", u""}};
  for (const auto& key : tries) {
    if (const auto link = FindCode<TTableGeReBarcodeLinkManage>(*this, key)) {
      fee->SetAsString(Text(link->Obj()->ManagementFeeId()));
      return;
    }
  }
}

bool TTableGeReBarcodes::ValidateInput(StringList& messages) {
  GeReBarcodesObject& row = *Obj();
  const String material = Text(row.TypeOfMaterial());
  if (material.empty()) {
    messages.Add(u"Efni: Svæði má ekki vera autt");
  } else if (!FindCode<TTableGeReBarcodeMaterial>(*this, {material})) {
    messages.Add(u"Efni: Ekki til á skrá");
  }

  const String depositId = Text(row.DepositPriceId());
  bool depositDecidesFee = false;
  if (depositId.empty() || depositId == kNoValue) {
    messages.Add(u"Skilagjald: Svæði má ekki vera autt");
  } else if (const auto deposit = FindCode<TTableGeReBarcodeDeposit>(*this, {depositId})) {
    const String fee = Text(deposit->Obj()->ManageFeeId());
    if (!fee.empty()) {
      // Compared before an empty fee is filled in below.
      if (fee != Text(row.ManagementFeeId())) {
        messages.Add(u"Umsýslugjald stemmir ekki við skilagjald");
      }
      depositDecidesFee = true;
    }
  } else {
    messages.Add(u"Skilagjald: Ekki til á skrá");
  }

  if (Text(row.HLZSortingStationId()) == kNoValue) row.HLZSortingStationId()->SetAsString(u"");
  const String stationId = Text(row.HLZSortingStationId());
  if (stationId.empty()) {
    messages.Add(u"HLZ röðun: Svæði má ekki vera autt");
  } else if (const auto station = FindCode<TTableGeReBarcodeHLZSort>(*this, {stationId})) {
    const String takes = Text(station->Obj()->MaterialId());
    if (!takes.empty() && takes != material) messages.Add(u"HLZ stemmir ekki við efni");
  } else {
    messages.Add(u"HLZ röðun: Ekki til á skrá");
  }

  if (!FindCode<TTableGeReBarcodeLinkDeposit>(*this, {depositId, material})) {
    messages.Add(u"Skilagjald ekki tengt efni");
  }

  if (Text(row.ManagementFeeId()) == kNoValue) row.ManagementFeeId()->SetAsString(u"");
  if (Text(row.ManagementFeeId()).empty()) GenerateManagementFeeId();
  const String feeId = Text(row.ManagementFeeId());
  if (feeId.empty()) {
    messages.Add(u"Umsýslugjald: Svæði má ekki vera autt");
  } else if (const auto fee = FindCode<TTableGeReBarcodeManagement>(*this, {feeId})) {
    const String valid = Text(fee->Obj()->ValidTypeOfMaterial());
    if (!depositDecidesFee && !valid.empty() && valid != material) {
      messages.Add(u"Umsýslugjald stemmir ekki við efni");
    }
  } else {
    messages.Add(u"Umsýslugjald: Ekki til á skrá");
  }
  return messages.Count() == 0;
}

}  // namespace brennic
