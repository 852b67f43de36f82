/*
 * Validates the rows of two code lists, the depreciation groups and the asset groups. Both
 * Validate methods run the base checks first, then collect their own failures in a
 * TValidationMessages, each tied to a field, and raise them together at the end. The group rules
 * are a table of small functions run over one copy of the row's values; the asset group rules
 * include a search for a duplicate id in the company database.
 */
#include "tables/system/depreciation_group_tables.h"

#include "companydb/default_database.h"
#include "companydb/generated/system_tables.h"
#include "db/field/field.h"
#include "db/table_ids.h"
#include "db/table_open_procedures.h"
#include "foundation/text_helpers.h"
#include "records/definitions/generated/system_records.h"
#include "tables/validation_messages.h"

namespace brennic {
namespace {

constexpr CodeListSpec kDepreciationGroups{u"_TTableDepreciationGroups",
                                           IDTABLEDEPRECIATIONGROUPS, nullptr};
constexpr CodeListSpec kDepreciationAssetGroups{u"_TTableDepreciationAssetGroups",
                                                IDTABLEDEPRECIATIONASSETGROUPS, nullptr};

struct GroupValues {
  String groupId;
  double rate, minimum, maximum;
};

// Both ends are allowed: 0 and 100 pass, -1 and 100.5 fail.
bool OutsidePercent(double value) { return value < 0 || value > 100; }

// The checks in their order, each with the field it reads.
struct GroupCheck {
  bool (*fails)(const GroupValues&);
  const char16_t* field;
  const char16_t* message;
  int32_t messageId;
};

// Each check stands alone, so one row can fail several: an empty GroupId fails the first two,
// while two spaces fail only the first of them. A minimum or maximum of 0 means no limit. With a
// rate of 20, a minimum of 25 fails on MinDepreciation and a maximum of 15 fails on
// MaxDepreciation.
constexpr GroupCheck kGroupChecks[] = {
    {[](const GroupValues& v) { return RemoveChar(v.groupId, u' ').empty(); }, u"GroupId",
     u"Slá verður inn fyrningarflokk.", 3006756},
    {[](const GroupValues& v) { return v.groupId.size() != 2; }, u"GroupId",
     u"Fyrningarflokkur skal vera tveggja stafa númer.", 3006757},
    {[](const GroupValues& v) { return OutsidePercent(v.rate); }, u"Depreciation",
     u"Fyrningarprósenta verður að vera bilinu 0 - 100.", 3006758},
    {[](const GroupValues& v) { return OutsidePercent(v.minimum); }, u"MinDepreciation",
     u"Lágmarksprósenta verður að vera bilinu 0 - 100.", 3006759},
    {[](const GroupValues& v) { return OutsidePercent(v.maximum); }, u"MaxDepreciation",
     u"Hámarksprósenta verður að vera bilinu 0 - 100.", 3006760},
    {[](const GroupValues& v) { return v.minimum != 0 && v.minimum > v.rate; }, u"MinDepreciation",
     u"Fyrningarprósenta má ekki vera lægri en lágmarksprósenta.", 3006761},
    {[](const GroupValues& v) { return v.maximum != 0 && v.maximum < v.rate; }, u"MaxDepreciation",
     u"Fyrningarprósenta má ekki vera hærri en hámarksprósenta.", 3006762},
};

}  // namespace

TTableDepreciationGroups::TTableDepreciationGroups() : TCodeListTable(kDepreciationGroups) {}

void TTableDepreciationGroups::DoCreateFields() {
  TCodeListTable::DoCreateFields();
  HideField(vqFieldByName(u"DepreciationMethod"));
}

void TTableDepreciationGroups::Validate(StringList* warningMessage) {
  TCodeListTable::Validate(warningMessage);
  const GroupValues values{vqFieldByName(u"GroupId")->GetAsString(),
                           vqFieldByName(u"Depreciation")->GetAsFloat(),
                           vqFieldByName(u"MinDepreciation")->GetAsFloat(),
                           vqFieldByName(u"MaxDepreciation")->GetAsFloat()};
  TValidationMessages messages(*this);
  for (const GroupCheck& check : kGroupChecks) {
    if (check.fails(values)) {
      messages.Fail(check.message, check.messageId, vqFieldByName(check.field));
    }
  }
  messages.RaiseIfAny();
}

TTableDepreciationAssetGroups::TTableDepreciationAssetGroups()
    : TCodeListTable(kDepreciationAssetGroups) {}

void TTableDepreciationAssetGroups::Validate(StringList* warningMessage) {
  TCodeListTable::Validate(warningMessage);
  TValidationMessages messages(*this);
  TvqField* groupId = vqFieldByName(u"AssetGroupId");
  const String id = groupId->GetAsString();
  if (RemoveChar(id, u' ').empty()) messages.Fail(u"Slá verður inn tegundarflokk", 3045837, groupId);
  // The lookup moves the company database's own asset-group object, not this one.
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  // A hit leaves the company's table on the found row, and comparing RecordId tells a true
  // duplicate from the row itself. If row 7 holds the id, validating row 7 again passes, while row
  // 9 with the same id fails. The table is read only after a hit, since otherwise its position
  // says nothing about this id.
  if (company.DepreciationAssetGroupExists(id, false) &&
      tables::DepreciationAssetGroupsTable(company).vqFieldByName(u"RecordId")->GetAsInteger() !=
          vqFieldByName(u"RecordId")->GetAsInteger()) {
    messages.Fail(u"Þegar er til færsla fyrir tiltekinn tegundarflokk (%s)", {FormatArg(id)},
                  3045838, groupId);
  }
  messages.RaiseIfAny();
}

}  // namespace brennic
