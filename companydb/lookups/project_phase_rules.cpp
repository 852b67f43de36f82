// What a project phase bans and requires: input on the kinds of jobs, and the dimensions its
// lines must carry; and the job requests among the requests.
#include <array>
#include <span>
#include <utility>

#include "companydb/default_database.h"
#include "companydb/exists_lookup.h"
#include "companydb/generated/pj_tables.h"
#include "companydb/lookups/lookup_shapes.h"
#include "db/table/table.h"

namespace brennic {
namespace {

using FlagName = std::pair<const char16_t*, const char16_t*>;  // as callers pass it, field

// PERSISTENT: the names callers pass, compared exactly (a ban's name is its field's).
constexpr std::array<FlagName, 4> kProhibits{
    {{u"InputOnTimeJobProhabited", u"InputOnTimeJobProhabited"},
     {u"InputOnServiceJobProhabited", u"InputOnServiceJobProhabited"},
     {u"InputOnQuotationJobProhabited", u"InputOnQuotationJobProhabited"},
     {u"InputOnInHouseJobProhabited", u"InputOnInHouseJobProhabited"}}};
constexpr std::array<FlagName, 3> kDimensions{
    {{u"Dim1", u"Dim1Required"}, {u"Dim2", u"Dim2Required"}, {u"Dim3", u"Dim3Required"}}};

// The phase's flag named by name; True for any other name of an existing phase.
bool PhaseFlag(TvqTable& phases, const String& number, const String& name, bool raiseIfNot,
               const char16_t* caption, std::span<const FlagName> flags) {
  const bool found = lookups::FindExact(phases, 1, {Variant::Str(number)});
  if (!ExistsAnswer(found, raiseIfNot, caption, 3019349, number)) return false;
  for (const auto& [given, field] : flags) {
    if (name == given) return lookups::FieldBoolean(phases, field);
  }
  return true;
}

}  // namespace

bool TvqDefaultDatabase::PjPhaseJobProhibts(const String& number, const String& typeOfProhibit,
                                            bool raiseIfNot) {
  return PhaseFlag(tables::PjPhaseTable(*this), number, typeOfProhibit, raiseIfNot,
                   u"Verkþáttur bönn", kProhibits);
}

bool TvqDefaultDatabase::RequiredDims(const String& number, const String& dim, bool raiseIfNot) {
  return PhaseFlag(tables::PjPhaseTable(*this), number, dim, raiseIfNot, u"Verkþáttur víddir",
                   kDimensions);
}

bool TvqDefaultDatabase::PjJobRequestExists(const String& number, bool raiseIfNot) {
  return GeRequestExists(TComboBox_GeRequestType::_cbRequestTypeJob, number, raiseIfNot);
}

}  // namespace brennic
