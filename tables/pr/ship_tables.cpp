/*
 * Checks payroll ships and the percentages that deviate from a ship's own, reporting failures
 * through TReportedFieldChecks. That class collects every message but raises them with a single
 * field, so the choice between On and OnUnlessEarlier, and the order of the checks, decide which
 * field is reported. The ship table looks codes up with PrShipExists, whereas the deviation table
 * uses ShipExists and ShipsTable. Existence checks there also prepare a later step, because the
 * ship's percentages are read from the row that was looked up.
 */
#include "tables/pr/ship_tables.h"

#include <cmath>

#include "companydb/default_database.h"
#include "companydb/generated/system_tables.h"
#include "db/field/field.h"
#include "db/table_ids.h"
#include "foundation/amounts.h"
#include "foundation/text_helpers.h"
#include "records/base_tables/bind_record_object.h"
#include "records/definitions/generated/pr_records.h"
#include "tables/company_table_setup.h"
#include "tables/pr/reported_field_checks.h"

namespace brennic {
namespace {

// PERSISTENT: group types of the group register.
constexpr int32_t kWageScaleIdentifiers = 84;  // _cbGroupSjomKaupskrarAudk
constexpr int32_t kLsjLeidCodes = 85;          // _cbGroupSjomLsjLeid

// Spaces alone count as blank here. The wage-scale and LsjLeid checks below test for an empty
// string only, so a value of spaces goes on to their group lookup.
bool BlankShipValue(const TvqField& field) { return RemoveChar(field.GetAsString(), u' ').empty(); }

}  // namespace

TTablePrShips::TTablePrShips() { SetUpCompanyTable(*this, IDTABLEPRSHIPS); }

void TTablePrShips::DoCreateFields() {
  TvqTable::DoCreateFields();
  BindRecordObject(*this, fObj);
}

void TTablePrShips::Validate(StringList* warningMessage) {
  TvqTable::Validate(warningMessage);
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  PRShipsObject& ship = *fObj;
  TReportedFieldChecks checks(*this);
  // The duplicate test would find the row itself during an edit, since its code is already in the
  // register; on an insert, a match is another ship.
  if (State() == dsInsert) {
    const String code = ship.Code()->GetAsString();
    if (code.empty()) {
      checks.On(ship.Code(), u"Nauðsynlegt að fylla út númer", 3029936);
    } else if (company.PrShipExists(code, false)) {
      checks.On(ship.Code(), u"Til er skip með númerið %s", {FormatArg(code)}, 3029937);
    }
  }
  // The name yields to an earlier failure: if the code failed too, the code stays the reported
  // field and the name adds only its message.
  if (ship.Name()->GetAsString().empty()) {
    checks.OnUnlessEarlier(ship.Name(), u"Nauðsynlegt að fylla út nafn", 3029938);
  }
  // Without visible departments, the department is neither required nor looked up. Its failures
  // use On, which replaces the field reported so far: a new ship with code, name and department
  // all empty collects three messages and is raised on the department.
  if (company.Dim1Visible()) {
    const String department = ship.Dim1()->GetAsString();
    if (department.empty()) {
      checks.On(ship.Dim1(), u"Nauðsynlegt að fylla út deild", 3029815);
    } else if (!company.Dim1Exists(department, false)) {
      checks.On(ship.Dim1(), u"Deildin %s er ekki til", {FormatArg(department)}, 3029816);
    }
  }
  checks.RaiseIfAny();
}

TTablePrShipDivPercentages::TTablePrShipDivPercentages() {
  SetUpCompanyTable(*this, IDTABLEPRSHIPDIVPERCENTAGES);
}

void TTablePrShipDivPercentages::DoCreateFields() {
  TvqTable::DoCreateFields();
  BindRecordObject(*this, fObj);
  fObj->Ship()->Viewid = IDTABLESHIPS;
  fObj->KaupskraId()->Viewid = IDTABLEGEGROUPS;
  // Both group fields open the same group register; the sub-view holds the group type, and
  // Validate looks the values up under the same two types.
  fObj->KaupskraId()->SubViewid = kWageScaleIdentifiers;
  fObj->LsjLeid()->Viewid = IDTABLEGEGROUPS;
  fObj->LsjLeid()->SubViewid = kLsjLeidCodes;
}

void TTablePrShipDivPercentages::Validate(StringList* warningMessage) {
  TvqTable::Validate(warningMessage);
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  PRShipDivPercentagesObject& row = *fObj;
  // Each check in this method uses OnUnlessEarlier, so the first field that fails is the one
  // reported, and later failures only add their messages.
  TReportedFieldChecks checks(*this);
  const String ship = row.Ship()->GetAsString();
  if (BlankShipValue(*row.Ship())) {
    checks.OnUnlessEarlier(row.Ship(), u"Reiturinn Skip má ekki vera tómur.", 3054663);
  } else if (!company.ShipExists(ship, false)) {
    checks.OnUnlessEarlier(row.Ship(), u"Skip %s er ekki til.", {FormatArg(ship)}, 3054664);
  }
  const String wageScale = row.KaupskraId()->GetAsString();
  if (wageScale.empty()) {
    checks.OnUnlessEarlier(row.KaupskraId(), u"Reiturinn Auðkenni kaupskrár má ekki vera tómur.",
                           3045148);
  } else if (!company.GeGroupsExists(kWageScaleIdentifiers, wageScale)) {
    checks.OnUnlessEarlier(row.KaupskraId(), u"Kaupskrár auðkennið %s er ekki til",
                           {FormatArg(wageScale)}, 3054665);
  }
  const String lsjLeid = row.LsjLeid()->GetAsString();
  if (lsjLeid.empty()) {
    checks.OnUnlessEarlier(row.LsjLeid(), u"Reiturinn Lsj.leið má ekki vera tómur.", 3054666);
  } else if (!company.GeGroupsExists(kLsjLeidCodes, lsjLeid)) {
    checks.OnUnlessEarlier(row.LsjLeid(), u"Lsj.leið %s er ekki til", {FormatArg(lsjLeid)},
                           3054667);
  }
  // The two texts take no arguments: their percent signs are plain text, doubled for the
  // formatter.
  if (std::fabs(row.PercentShareValue()->GetAsFloat()) <= 1e-12) {
    // Only a value within 1e-12 of zero counts as not filled in. The two markups have no such
    // check, so a row may leave them at zero.
    checks.OnUnlessEarlier(row.PercentShareValue(),
                           u"Verður að fylla út reitinn Skiptaverðmæti %%.", 3054668);
  }
  if (std::fabs(row.PercentShare()->GetAsFloat()) <= 1e-12) {
    checks.OnUnlessEarlier(row.PercentShare(), u"Verður að fylla út reitinn Skiptahlutur %%.",
                           3054669);
  }
  // The lookup is repeated so that ShipsTable stands on this row's ship before its percentages are
  // read. An unknown ship was already reported above and has nothing to compare with.
  if (!ship.empty() && company.ShipExists(ship, false)) {
    TvqTable& ships = tables::ShipsTable(company);
    // The comparison goes through AmountsEqual rather than ==, because these are floating-point
    // values. The ship's field is found by name, so each name must match the row's field it is
    // paired with.
    const auto same = [&](TvqField* own, const char16_t* shipField) {
      return AmountsEqual(own->GetAsFloat(), ships.vqFieldByName(shipField)->GetAsFloat());
    };
    // One difference is enough to keep the row. If the ship has 10, 5, 70 and 30, a row with 10,
    // 5, 70 and 31 passes, while 10, 5, 70 and 30 is refused.
    if (same(row.MarkupNewShip(), u"MarkupNewShip") && same(row.MarkupMarket(), u"MarkupMarket") &&
        same(row.PercentShareValue(), u"PercentShareValue") &&
        same(row.PercentShare(), u"PercentShare")) {
      checks.OnUnlessEarlier(row.PercentShare(),
                             u"Enginn munur. Ekki leyft að vista frávik þegar allar innslegar "
                             u"prósentur eru eins og prósentur skipsins.",
                             3054670);
    }
  }
  // Nothing is thrown before this point, so the user gets all the messages of the run at once.
  checks.RaiseIfAny();
}

}  // namespace brennic
