/*
 * Sets up the fields and checks of the smaller fixed-asset tables. A Validate method runs the base
 * rules first, then gathers its messages and raises them together at the end, so several mistakes
 * in a row are reported at once. The head tables find their line table through its registered
 * class name, and head and line tables bind a typed record object after the base class has made
 * the fields. The schedule lines can also gain a field definition that the table itself lacks,
 * placed behind the existing ones.
 */
#include "tables/fa/fixed_asset_tables.h"

#include <memory>
#include <utility>

#include "companydb/default_database.h"
#include "db/field/field.h"
#include "db/field_type_codes.h"
#include "db/table_class_registry.h"
#include "db/table_ids.h"
#include "db/table_open_procedures.h"
#include "db/table_tab_filer.h"
#include "foundation/icelandic_collation.h"
#include "foundation/messages.h"
#include "records/base_tables/bind_record_object.h"
#include "records/definitions/record_definition.h"
#include "records/definitions/record_definitions.h"
#include "tables/company_table_setup.h"
#include "tables/fa/asset_field_checks.h"
#include "tables/validation_messages.h"

namespace brennic {
namespace {

constexpr char16_t kRegNumber[] = u"RegNumber";
constexpr int32_t kRegNumberTypeCode = 1018;
// Counts as the field's width in the record: DoSetDisplayLabels adds it to the offset and measures
// the sum against RecordSize.
constexpr int32_t kRegNumberSize = 8;

using fa::Given;

}  // namespace

// --- asset groups and posting classes ---

TTableFAGroups::TTableFAGroups() : TBoundTable(u"COMPANY", IDTABLEGLFAGROUPS) {}

void TTableFAGroups::Validate(StringList* warningMessage) {
  TBoundTable::Validate(warningMessage);
  TValidationMessages messages(*this);
  if (!Given(Obj()->GroupId())) {
    messages.Fail(u"Slá verður inn eignaflokk.", 3043000, Obj()->GroupId());
  }
  messages.RaiseIfAny();
}

TTableFALedgerCodes::TTableFALedgerCodes() : TBoundTable(u"COMPANY", IDTABLEGLFALEDGERCODES) {}

void TTableFALedgerCodes::DoCreateFields() {
  TBoundTable::DoCreateFields();
  FALedgerCodesObject& row = *Obj();
  // These are the same twelve accounts that Validate looks up. An account added to one list
  // belongs in the other as well, or it could be picked without being checked.
  for (TvqField* account :
       {row.AcqCostAccount(), row.AccumRevaluationAccount(), row.InvestmentAccount(),
        row.SalesAccount(), row.AccumDepreciationAccount(), row.DepreciationExpensesAccount(),
        row.RevaluationEquityAccount(), row.DepreciationAccountOnDisposal(),
        row.GainsAccountOnDisposal(), row.LossesAccountOnDisposal(),
        row.MaintenanceExpensesAccount(), row.AfrAccount()}) {
    account->Viewid = IDTABLEGLCHARTOFACCOUNTS;
  }
  row.LedgerDim1()->Viewid = IDTABLEGEDIMENSION1;
  // Validate makes the same visibility test, so a user is not asked to fill in a dimension that is
  // hidden.
  if (!DefaultDatabase(*this).Dim1Visible()) HideField(row.LedgerDim1());
}

void TTableFALedgerCodes::Validate(StringList* warningMessage) {
  TBoundTable::Validate(warningMessage);
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  FALedgerCodesObject& row = *Obj();
  TValidationMessages messages(*this);
  if (!Given(row.AssetsLedgerCode())) {
    messages.Fail(u"Slá verður inn bókunarflokk.", 3043025, row.AssetsLedgerCode());
  }
  // Where the dimension is shown it is mandatory. A blank value and an unknown one give different
  // messages, and the else branch keeps them from appearing together.
  if (company.Dim1Visible()) {
    TvqField* dim = row.LedgerDim1();
    if (!Given(dim)) {
      messages.Fail(u"Slá verður inn Deild.", 3043026, dim);
    } else if (!company.Dim1Exists(dim->GetAsString(), false)) {
      messages.Fail(u"Deild %s er ekki til.", {dim->GetAsString()}, 3043027, dim);
    }
  }
  // Each account has its own text and message id, so the user can tell which one is wrong; %s
  // receives the number that was entered.
  const struct {
    TvqField* field;
    const char16_t* text;
    int32_t id;
  } accounts[] = {
      {row.AcqCostAccount(), u"Stofnkostnaður - bókhaldslykill %s er ekki til.", 3043028},
      {row.InvestmentAccount(), u"Kaup - bókhaldslykill %s er ekki til.", 3043029},
      {row.SalesAccount(), u"Sala - bókhaldslykill %s er ekki til.", 3043030},
      {row.GainsAccountOnDisposal(), u"Söluhagnaður - bókhaldslykill %s er ekki til.", 3043031},
      {row.LossesAccountOnDisposal(), u"Sölutap - bókhaldslykill %s er ekki til.", 3043032},
      {row.MaintenanceExpensesAccount(), u"Viðhald - bókhaldslykill %s er ekki til.", 3043033},
      {row.AccumRevaluationAccount(), u"Endurmat - bókhaldslykill %s er ekki til.", 3043034},
      {row.AccumDepreciationAccount(), u"Afskriftir - bókhaldslykill %s er ekki til.", 3043035},
      {row.DepreciationExpensesAccount(), u"Gjaldfærð - bókhaldslykill afskrift %s er ekki til.",
       3043036},
      {row.DepreciationAccountOnDisposal(), u"Afskr. við sölu - bókhaldslykill %s er ekki til.",
       3043037},
      {row.RevaluationEquityAccount(), u"Endurmatsreikningur - bókhaldslykill %s er ekki til.",
       3043038},
      {row.AfrAccount(), u"Afrúningur - bókhaldslykill %s er ekki til.", 3043039},
  };
  // Accounts are optional: a blank one is passed over, a filled one must exist. With two unknown
  // numbers the loop reports both, each tied to its field, before RaiseIfAny ends the check.
  for (const auto& account : accounts) {
    const String number = account.field->GetAsString();
    if (Given(account.field) && !company.AccountExists(number, false)) {
      messages.Fail(account.text, {number}, account.id, account.field);
    }
  }
  messages.RaiseIfAny();
}

// --- asset transactions ---

TTableFATransactions::TTableFATransactions() : TBoundTable(u"COMPANY", IDTABLEGLFATRANSACTIONS) {}

void TTableFATransactions::DoCreateFields() {
  TBoundTable::DoCreateFields();
  if (DefaultDatabase(*this).SystemCountryIsIceLand()) return;
  FATransObject& row = *Obj();
  for (TvqField* field : {row.FixedAssetPersIdNumber(), row.FixedAssetPostpGainLoss(),
                          row.FixedAssetPostpGroup(), row.FixedAssetTaxInOut(),
                          row.AccountPeriod(), row.TransactionDate()}) {
    HideField(field);
  }
}

// --- the fixed-asset journal ---

TTableGLFAJournalHead::TTableGLFAJournalHead() {
  // The journal and schedule classes derive from the head and line bases instead of TBoundTable,
  // so the table id is handed over by this call and the record object is bound separately in
  // DoCreateFields.
  SetUpCompanyTable(*this, IDTABLEGLFAJOURNALHEAD);
}

const TableClassInfo* TTableGLFAJournalHead::DetailTableClass() const {
  // The text has to match the name the line class is registered under, the one its ClassName
  // returns. The compiler cannot catch a mismatch.
  return FindTableClassByName(u"_TTableGLFAJournalLine");
}

void TTableGLFAJournalHead::DoCreateFields() {
  BaseHeadTable::DoCreateFields();
  // fObj is null until this call, so Obj() has nothing to give before the fields are created.
  BindRecordObject(*this, fObj);
}

TTableGLFAJournalLine::TTableGLFAJournalLine() {
  SetUpCompanyTable(*this, IDTABLEGLFAJOURNALLINE);
}

void TTableGLFAJournalLine::DoCreateFields() {
  BaseLineTable::DoCreateFields();
  BindRecordObject(*this, fObj);
}

// --- depreciation schedules ---

TTableFAFyrnHeads::TTableFAFyrnHeads() { SetUpCompanyTable(*this, IDTABLEFYRNHEADS); }

const TableClassInfo* TTableFAFyrnHeads::DetailTableClass() const {
  return FindTableClassByName(u"_TTableFAFyrnLines");
}

void TTableFAFyrnHeads::DoCreateFields() {
  BaseHeadTable::DoCreateFields();
  BindRecordObject(*this, fObj);
}

TTableFAFyrnLines::TTableFAFyrnLines() { SetUpCompanyTable(*this, IDTABLEFYRNLINES); }

void TTableFAFyrnLines::DoCreateFields() {
  BaseLineTable::DoCreateFields();
  BindRecordObject(*this, fObj);
}

// Adds a RegNumber definition when the record definition knows the field, the table's own
// definitions lack it and the record has room for it. In every other case the definitions stay as
// they were.
void TTableFAFyrnLines::DoSetDisplayLabels(TTableTabFiler& filer) {
  BaseLineTable::DoSetDisplayLabels(filer);
  const RecordDefinition* definition = FindRecordDefinition(u"FYLineObject");
  if (definition == nullptr || FieldIndexOf(*definition, kRegNumber) < 0) return;
  // Sums the field sizes to find the first position behind the last field. With fields of 4, 20
  // and 8 the offset is 32: a record of 40 just has room for 8 more, one of 39 does not. This
  // relies on the definitions lying back to back in the record.
  int32_t offset = 0;
  for (int i = 0; i < filer.FieldCount(); ++i) {
    const TTableTabFieldDef& field = filer.Items(i);
    if (CompareTextIcelandic(field.FieldName, kRegNumber) == 0) return;
    offset += field.FieldSize;
  }
  // A record too short for the field would be read and written past its end: the object then
  // reads it empty.
  if (offset + kRegNumberSize > static_cast<int32_t>(RecordSize())) return;
  auto field = std::make_unique<TTableTabFieldDef>();
  field->DisplayLabel = kRegNumber;
  field->Visible = true;
  field->FieldName = kRegNumber;
  field->FieldSize = kRegNumberSize;
  field->FieldType = FieldTypeCodeToDataType(kRegNumberTypeCode);
  // The raw type code is kept beside the data type derived from it, so both must come from the
  // same constant.
  field->PERType = kRegNumberTypeCode;
  field->RecOffset = offset;
  field->Active = true;
  // The filer takes ownership here; the pointer is empty afterwards.
  filer.AddDef(std::move(field));
}

}  // namespace brennic
