#include "tables/ge/dim1_tables.h"

#include "companydb/default_database.h"
#include "db/field/field.h"
#include "db/table_ids.h"
#include "db/table_open_procedures.h"
#include "records/base_tables/bind_record_object.h"
#include "records/base_tables/register_base_tables.h"
#include "records/definitions/generated/gebase_records.h"

namespace brennic {
namespace {

constexpr int32_t kCofogSubView = 38;

}  // namespace

TBaseTableGEDim1::TBaseTableGEDim1() {
  SetTableName(u"GEDIM1.DAT");
  SetDatapath(u"COMPANY");
  UseCompany = true;
  SetTableID(IDTABLEGEDIMENSION1);
  SetBoolProp(tbpUseDefaultRec, true);
}

void TBaseTableGEDim1::DoCreateFields() {
  TvqTable::DoCreateFields();
  BindFieldsByPosition(*this, 6,
                       {&fNumber, &fName, &fClosed, &fSkipVAT, &fISAT95, &fSkipIncomeVAT,
                        &fVSKNumber});
  BindRecordObject(*this, fObj);
  fObj->DimApproverer()->Viewid = IDTABLEGEEMPLOYEES;
  fObj->SiUser()->Viewid = IDTABLEUSERS;
  fObj->ISAT95()->Viewid = IDTABLEISAT95;
  auto* company = dynamic_cast<TvqDefaultDatabase*>(Database());
  if (company && company->GLSveitVisible()) {
    fObj->GLSveitCOFOGCode()->Viewid = IDTABLEGEGROUPS;
    fObj->GLSveitCOFOGCode()->SubViewid = kCofogSubView;
  } else {
    HideField(fObj->GLSveitCOFOGCode());
  }
  HideField(fObj->DimType());
  ShowField(fObj->SiUser());
  ShowField(fObj->DimApproverer());
}

}  // namespace brennic
