// The company's data versions: one row per (VersionNumber, VersionDate), written by the data
// upgrade when it reads the data version.
#include "companydb/default_database.h"
#include "companydb/generated/ge_tables.h"
#include "db/field/field.h"
#include "db/table/table.h"

namespace brennic {
namespace {

constexpr int32_t kVersionKeyIndex = 3;  // VersionNumber, VersionDate
constexpr int32_t kVersionOrderIndex = 4;

}  // namespace

bool TvqDefaultDatabase::VersionExists(const String& versionNumber, double versionDate) {
  TvqTable& versions = tables::GeVersionsTable(*this);
  versions.SetIndexNumber(kVersionKeyIndex);
  return versions.Findkey({Variant::Str(versionNumber), Variant::Date(versionDate)});
}

void TvqDefaultDatabase::InsertVersion(const String& versionNumber, double versionDate) {
  if (VersionExists(versionNumber, versionDate)) return;
  TvqTable& versions = tables::GeVersionsTable(*this);
  try {
    versions.Insert();
    versions.vqFieldByName(u"VersionNumber")->SetAsString(versionNumber);
    versions.vqFieldByName(u"VersionDate")->SetAsDateTime(versionDate);
    versions.Post();
  } catch (...) {
    versions.Cancel();
    throw;
  }
}

String TvqDefaultDatabase::GetLatestVersion() {
  TvqTable& versions = tables::GeVersionsTable(*this);
  versions.CancelRange();
  versions.ClearFilter();
  versions.SetIndexNumber(kVersionOrderIndex);
  versions.Last();
  if (versions.IsEmpty()) return String();
  return versions.vqFieldByName(u"VersionNumber")->GetAsString();
}

}  // namespace brennic
