/*
 * Sets up the fishermen rank table and the wage scale table: binds their record objects, hides
 * fields that are unused or switched off by company settings, and validates records. In both
 * classes field creation must run first, since it binds the object that the other methods read.
 * Both validations collect their complaints and raise them together at the end.
 */
#include "tables/pr/fishermen_rank_tables.h"

#include "companydb/default_database.h"
#include "db/field/field.h"
#include "db/table_ids.h"
#include "db/table_open_procedures.h"
#include "records/base_tables/bind_record_object.h"
#include "records/definitions/generated/pr_records.h"
#include "tables/company_table_setup.h"
#include "tables/pr/reported_field_checks.h"

namespace brennic {
namespace {

// PERSISTENT: value list 516 and the group type of wage-scale identifiers.
constexpr int32_t kCatchPartAsPart = 1;             // "Hlutur"
constexpr int32_t kRankWageScaleIdentifiers = 84;  // _cbGroupSjomKaupskrarAudk

}  // namespace

TTablePRFishermenRanks::TTablePRFishermenRanks() {
  SetUpCompanyTable(*this, IDTABLEPRFISHERMENRANKS);
}

void TTablePRFishermenRanks::DoCreateFields() {
  TvqTable::DoCreateFields();
  BindRecordObject(*this, fObj);
  fObj->ExtraPart()->Decimals = 5;
  // The new state is the old one with a single bit added, so the field's other state bits survive.
  TvqField* unused = fObj->NotUsed_GetPart();
  unused->SetSystemState(unused->SystemState() | SystemStateBit(sfsNOTVisible));
}

void TTablePRFishermenRanks::DoOnNewRecord() {
  TvqTable::DoOnNewRecord();
  fObj->CatchPartType()->SetAsInteger(kCatchPartAsPart);
}

void TTablePRFishermenRanks::Validate(StringList* warningMessage) {
  TvqTable::Validate(warningMessage);
  TReportedFieldChecks checks(*this);
  // Zero counts as no type chosen. DoOnNewRecord fills in the catch part type but not this field.
  if (fObj->RankType()->GetAsInteger() == 0) {
    checks.On(fObj->RankType(), u"Nauðsynlegt að velja tegund", 3029939);
  }
  checks.RaiseIfAny();
}

TTablePrKaupSkra::TTablePrKaupSkra() { SetUpCompanyTable(*this, IDTABLEPRKAUPSKRA); }

void TTablePrKaupSkra::DoCreateFields() {
  TvqTable::DoCreateFields();
  BindRecordObject(*this, fObj);
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  PRKaupSkraObject& scale = *fObj;
  // The setting is applied at field creation: with several wage scales the identifier gets a view
  // on its group type, otherwise it is hidden.
  if (company.PrMultiFishingKaupskrarVisible()) {
    scale.KaupskraId()->Viewid = IDTABLEGEGROUPS;
    scale.KaupskraId()->SubViewid = kRankWageScaleIdentifiers;
  } else {
    HideField(scale.KaupskraId());
  }
  if (!company.PrMultiFishermenPercentagesVisible()) HideField(scale.MultiPercentages());
  for (TvqField* unused : {scale.AlagAHlutVelstjoraVirkt(), scale.AHlutVelstjoraAnSereignar(),
                           scale.AlagAHlutVelstjoraMedSereign()}) {
    HideField(unused);
  }
}

void TTablePrKaupSkra::Validate(StringList* warningMessage) {
  TvqTable::Validate(warningMessage);
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  TReportedFieldChecks checks(*this);
  // Follows the same setting as DoCreateFields: while the identifier is hidden, a blank or unknown
  // value must not stop the record, as the user could not correct it.
  if (company.PrMultiFishingKaupskrarVisible()) {
    TvqField* identifier = fObj->KaupskraId();
    const String value = identifier->GetAsString();
    if (value.empty()) {
      checks.On(identifier, u"Reiturinn auðkenni kaupskrár má ekki vera tómur.", 3045148);
    } else if (!company.GeGroupsExists(kRankWageScaleIdentifiers, value)) {
      checks.On(identifier, u"Kaupskrár auðkennið %s er ekki til", {FormatArg(value)}, 3054662);
    }
  }
  checks.RaiseIfAny();
}

}  // namespace brennic
