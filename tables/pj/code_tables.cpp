/*
 * Checks job groups and tax codes and hides the fields a company has not switched on. Validation
 * collects messages field by field and raises them at the end, so one attempt can report several
 * faults. The tax code checks go from the row's key (job, employee, phase) to its rates, whose
 * item codes are judged through ItemStandingOf.
 */
#include "tables/pj/code_tables.h"

#include "companydb/default_database.h"
#include "companydb/generated/ge_tables.h"
#include "db/field/field.h"
#include "db/table_open_procedures.h"
#include "tables/pj/item_rules.h"
#include "tables/validation_messages.h"

namespace brennic {
namespace {

// PERSISTENT: an employee at work has status 0.
constexpr int32_t kActiveEmployee = 0;

}  // namespace

void TTablePJGroups::InternalOpen() {
  TBoundTable::InternalOpen();
  if (!DefaultDatabase(*this).PjForeignDescriptionVisible()) HideField(Obj()->ForeignDescription());
}

void TTablePJGroups::Validate(StringList* warningMessage) {
  TvqTable::Validate(warningMessage);
  TValidationMessages messages(*this);
  if (OnlySpaces(Obj()->GroupId()->GetAsString())) {
    messages.Fail(u"Slá verður inn verkflokk.", 3011315, Obj()->GroupId());
  }
  messages.RaiseIfAny();
}

// --- tax codes ---

void TTablePjTaxCodes::DoCreateFields() {
  TBoundTable::DoCreateFields();
  Obj()->Employee()->StringRJust = true;
}

void TTablePjTaxCodes::InternalOpen() {
  TBoundTable::InternalOpen();
  if (!DefaultDatabase(*this).PjPhasesVisible()) HideField(Obj()->PhaseId());
}

namespace {

// The texts and message ids of one rate, so that the day and overtime rates share the same checks
// but are reported in their own words.
struct RateMessages {
  const char16_t* missing;
  int32_t missingId;
  const char16_t* inactive;
  int32_t inactiveId;
  const char16_t* stock;
  int32_t stockId;
};

void CheckTaxRate(TvqDefaultDatabase& company, TValidationMessages& messages, TvqField* field,
                  const RateMessages& texts) {
  const ItemStanding item = ItemStandingOf(company, field->GetAsString());
  if (!item.found) {
    // The other two flags mean something only for an item that was found, so a missing one ends
    // the check. An item both inactive and in stock gets two messages.
    messages.Fail(texts.missing, texts.missingId, field);
    return;
  }
  if (item.inactive) messages.Fail(texts.inactive, texts.inactiveId, field);
  if (item.stockItem) messages.Fail(texts.stock, texts.stockId, field);
}

}  // namespace

void TTablePjTaxCodes::Validate(StringList* warningMessage) {
  TvqTable::Validate(warningMessage);
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  PjTaxCodesObject& row = *Obj();
  TValidationMessages messages(*this);
  const String job = row.JobNumber()->GetAsString();
  const String employee = row.Employee()->GetAsString();
  const String phase = row.PhaseId()->GetAsString();
  const bool noJob = OnlySpaces(job), noEmployee = OnlySpaces(employee);
  const bool noPhase = OnlySpaces(phase);
  // No single field is at fault when all three are blank, so the message names none.
  if (noJob && noEmployee && noPhase) messages.Fail(u"Skrá þarf gildi.", 3011359, nullptr);
  if (!noJob && !company.PjJobExists(job, false)) {
    messages.Fail(u"Verknúmer er ekki til.", 3011360, row.JobNumber());
  }
  if (!noEmployee) {
    if (!company.GeEmployeeExists(employee, false)) {
      // The status is read from the row the existence check has just found in the company's
      // employee table, so that check has to come first.
      messages.Fail(u"Starfsmaður er ekki til.", 3011361, row.Employee());
    } else if (tables::GeEmployeeTable(company).vqFieldByName(u"Status")->GetAsInteger() !=
               kActiveEmployee) {
      messages.Fail(u"Starfsmaður er ekki virkur eða hættur.", 3011362, row.Employee());
    }
  }
  if (!noPhase && !company.PjPhaseExists(phase, false)) {
    messages.Fail(u"Verkþáttur er ekki til.", 3011363, row.PhaseId());
  }
  // A job may stand alone, but without one the row needs both employee and phase: a phase alone
  // fails the first test below, an employee alone the second.
  if (noJob && (noEmployee || noPhase)) {
    if (noEmployee) {
      messages.Fail(u"Ekki er leyfilegt að skrá einungis verkþátt.", 3011364, row.PhaseId());
    }
    if (noPhase) {
      messages.Fail(u"Ekki er leyfilegt að skrá einungis starfsmann.", 3011365, row.PhaseId());
    }
  }
  // The day rate is checked even when blank, whereas the overtime rate below may be left out.
  CheckTaxRate(company, messages, row.ItemCodeForDayTime(),
               {u"Vinnutaxti er ekki til.", 3011366, u"Vörunúmer fyrir vinnutaxta er óvirkt.",
                3011367, u"Vörunúmer fyrir vinnutaxta er lagervara, en slíkt er ekki leyfilegt.",
                3011368});
  if (!OnlySpaces(row.ItemCodeForOverTime()->GetAsString())) {
    CheckTaxRate(
        company, messages, row.ItemCodeForOverTime(),
        {u"Yfirvinnutaxti er ekki til.", 3038169, u"Vörunúmer fyrir yfirvinnutaxta er óvirkt.",
         3038170, u"Vörunúmer fyrir yfirvinnutaxta er lagervara, en slíkt er ekki leyfilegt.",
         3038171});
  }
  messages.RaiseIfAny();
}

}  // namespace brennic
