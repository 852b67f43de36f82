// Names from general code tables of the company, and the general group a pair of numbers falls
// in.
#include "companydb/default_database.h"
#include "companydb/generated/ge_tables.h"
#include "db/field/field.h"
#include "db/table/table.h"

namespace brennic {
namespace {

String NameOfRecord(TvqTable& table, int32_t id) {
  table.SetIndexNumber(0);
  if (!table.Findkey({Variant::Integer(id)})) return String();
  return table.vqFieldByName(u"Name")->GetAsString();
}

}  // namespace

String TvqDefaultDatabase::GeCommunicationPropName(int32_t id) {
  return NameOfRecord(tables::GeCommunicationPropTable(*this), id);
}

String TvqDefaultDatabase::GeCommunicationResultName(int32_t id) {
  return NameOfRecord(tables::GeCommunicationResultTable(*this), id);
}

String TvqDefaultDatabase::GeCommunicationStatusName(int32_t id) {
  return NameOfRecord(tables::GeCommunicationStatusTable(*this), id);
}

String TvqDefaultDatabase::GeCommunicationTypeName(int32_t id) {
  return NameOfRecord(tables::GeCommunicationTypeTable(*this), id);
}

String TvqDefaultDatabase::GeActivityTypeName(int32_t id) {
  return NameOfRecord(tables::GeActivityTypeTable(*this), id);
}

String TvqDefaultDatabase::GeActivityStatusName(int32_t id) {
  return NameOfRecord(tables::GeActivityStatusTable(*this), id);
}

String TvqDefaultDatabase::GeCommunicationReasonName(int32_t id) {
  return NameOfRecord(tables::GeCommunicationReasonTable(*this), id);
}

String TvqDefaultDatabase::GeGroupHeadsName(int32_t groupType, const String& number) {
  TvqTable& table = tables::GEGroupHeadTable(*this);
  table.SetIndexNumber(1);
  if (!table.Findkey({Variant::Integer(groupType), Variant::Str(number)})) return String();
  return table.vqFieldByName(u"Name")->GetAsString();
}

String TvqDefaultDatabase::GeGroupByTala1Tala2(int32_t groupType, double tala1, double tala2) {
  TvqTable& table = tables::GeGroupsTable(*this);
  table.SetIndexNumber(5);
  // Lands on the first row at or after the key, whether or not it matches; none past the last.
  table.FindNearest({Variant::Integer(groupType), Variant::Double(tala1), Variant::Double(tala2)},
                    true);
  if (table.BufCount() == 0 || table.vqFieldByName(u"GroupType")->GetAsInteger() != groupType)
    return String();
  return table.vqFieldByName(u"Group")->GetAsString();
}

}  // namespace brennic
