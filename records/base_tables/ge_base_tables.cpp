/*
 * Configures the smaller general company tables in their constructors and binds their fields once
 * the base class has built them. Some tables bind by field number, where the order of the list is
 * the contract, some through a record definition, and the group heads and lines bind nothing. The
 * value-change table also steps into Post, to copy the stored values into the old-value fields
 * before the row is written.
 */
#include "records/base_tables/ge_base_tables.h"

#include "db/field/field.h"
#include "db/table_ids.h"
#include "records/base_tables/bind_record_object.h"
#include "records/base_tables/company_table_file.h"
#include "records/base_tables/register_base_tables.h"
#include "records/definitions/generated/gebase_records.h"

namespace brennic {
namespace {

constexpr int32_t kViewCompanies = 4134;  // the installation's companies

}  // namespace

TBaseTableGeControlDoc::TBaseTableGeControlDoc() {
  SetUpCompanyTable(*this, u"GECTLDOC.DAT", IDTABLEGECONTROLDOC);
}

void TBaseTableGeControlDoc::DoCreateFields() {
  TvqTable::DoCreateFields();
  // Typeof is field 6 and Comment field 10.
  BindFieldsByPosition(*this, 6, {&fTypeof, &fDocument, &fFormula, &fValue, &fComment});
}

TBaseTableGeSlips::TBaseTableGeSlips() {
  SetUpCompanyTable(*this, u"GESLIPS.DAT", IDTABLEGESLIPS);
}

void TBaseTableGeSlips::DoCreateFields() {
  TvqTable::DoCreateFields();
  // Runs from OriginRecordId at 6 to IsMatched at 16; a member added in the middle would shift
  // those after it.
  BindFieldsByPosition(*this, 6,
                       {&fOriginRecordId, &fSlipOrigin, &fSlipNumber, &fSlipType, &fSlipName,
                        &fSlipAmount, &fSettleAmount, &fSettleCurAmount, &fSettledType, &fDebCred,
                        &fIsMatched});
}

TBaseTableGEGroupCat::TBaseTableGEGroupCat() {
  SetUpCompanyTable(*this, u"GEGCAT.DAT", IDTABLEGECATEGORYTYPES);
}

void TBaseTableGEGroupCat::DoCreateFields() {
  TvqTable::DoCreateFields();
  // Starts at 9, so fields 6 to 8 have no member here; the list ends with OnlyOneMemberInstance at
  // 21.
  BindFieldsByPosition(*this, 9,
                       {&fTheSystemId, &fTableId, &fTheId, &fTheDescription, &fIsLinkedToMember,
                        &fIsLinkedToWorkPlace, &fTheSortIndex, &fIsLinkedToUser, &fLoggInOut,
                        &fHeadViewDesc, &fLineViewDesc, &fIsSystemType, &fOnlyOneMemberInstance});
}

TBaseTableGEGroupHead::TBaseTableGEGroupHead() {
  SetUpCompanyTable(*this, u"GEGHEAD.DAT", IDTABLEGEDATAHEADS);
}

TBaseTableGEGroupLine::TBaseTableGEGroupLine() {
  SetUpCompanyTable(*this, u"GEGLINE.DAT", IDTABLEGEDATALINES);
  SetSeqNumberIndexNumber(0);
}

TBaseTableGERuleValue::TBaseTableGERuleValue() {
  SetUpCompanyTable(*this, u"GERULEV.DAT", IDTABLEGERULEVALUE);
  SetSeqNumberIndexNumber(0);
}

void TBaseTableGERuleValue::DoCreateFields() {
  TvqTable::DoCreateFields();
  // Starts at 10 and ends with UseValue at 14; fields 6 to 9 are left without a member.
  BindFieldsByPosition(*this, 10,
                       {&fUpdateFieldName, &fUpdateFieldDoubleValue, &fUpdateFieldIntegerValue,
                        &fUpdateFieldStringValue, &fUseValue});
}

TBaseTableGePurchasePerson::TBaseTableGePurchasePerson() {
  SetUpCompanyTable(*this, u"GEPPERSN.DAT", IDTABLEGEPURCHASEPERSONS);
  SetBoolProp(tbpUseDefaultRec, true);
}

void TBaseTableGePurchasePerson::DoCreateFields() {
  TvqTable::DoCreateFields();
  BindRecordObject(*this, fObj);
}

TBaseTableGEDim2::TBaseTableGEDim2() {
  SetUpCompanyTable(*this, u"GEDIM2.DAT", IDTABLEGEDIMENSION2);
  SetBoolProp(tbpUseDefaultRec, true);
}

void TBaseTableGEDim2::DoCreateFields() {
  TvqTable::DoCreateFields();
  BindRecordObject(*this, fObj);
  // Both account fields share the chart of accounts as their view. The view ids are set on fields
  // of fObj, so the binding has to come first.
  fObj->GLCompanyAccount()->Viewid = IDTABLEGLCHARTOFACCOUNTS;
  fObj->GLKIAccount()->Viewid = IDTABLEGLCHARTOFACCOUNTS;
  fObj->CompanyID()->Viewid = kViewCompanies;
  fObj->BankAccount()->Viewid = IDTABLEGLBANKACCOUNTS;
}

TBaseTableGeValueChange::TBaseTableGeValueChange() {
  SetUpCompanyTable(*this, u"GEVALUEC.DAT", IDTABLEGEVALUECHANGE);
  SetBoolProp(tbpUseDefaultRec, true);
}

void TBaseTableGeValueChange::DoCreateFields() {
  TvqTable::DoCreateFields();
  BindRecordObject(*this, fObj);
}

// Only an edit fills the old values; a row posted from another state goes straight to the base
// class. Example: ValueInteger is stored as 5 and edited to 8, so OldValueInteger becomes 5 and
// ValueInteger stays 8. A later edit to 9 makes the old value 8.
void TBaseTableGeValueChange::Post() {
  if (State() == dsEdit) {
    TvqField* const current[] = {fObj->ValueFloat(), fObj->ValueString(), fObj->ValueInteger(),
                                 fObj->ValueBoolean()};
    TvqField* const old[] = {fObj->OldValueFloat(), fObj->OldValueString(),
                             fObj->OldValueInteger(), fObj->OldValueBoolean()};
    Variant stored[4];
    // In this state the fields read as they were before the edit. The values are buffered so that
    // the writes can wait until the normal state is back.
    const TDataSetState saved = SetTempState(dsOldValue);
    try {
      for (int i = 0; i < 4; ++i) stored[i] = current[i]->GetAsVariant();
    } catch (...) {
      // Without this a failed read would leave the table in the old-value state.
      RestoreState(saved);
      throw;
    }
    RestoreState(saved);
    // current and old are paired by index, so both arrays must keep the same order.
    for (int i = 0; i < 4; ++i) old[i]->SetAsVariant(stored[i]);
  }
  TvqTable::Post();
}

}  // namespace brennic
