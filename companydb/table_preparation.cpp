// What the company database does to each of its tables right after it opens: the captions, views
// and visibility of the dimension fields, the dimension-1 filter of a user tied to one employee,
// and the user rights.
#include "companydb/default_database.h"
#include "companydb/generated/ge_tables.h"
#include "companydb/user_tables.h"
#include "db/field/field.h"
#include "db/table_ids.h"
#include "tables/system/users_table.h"

namespace brennic {
namespace {

constexpr int32_t kDim1View = 10242;
constexpr int32_t kDim2View = 10243;
constexpr int32_t kDim3View = 10244;
constexpr int32_t kOwnDim3View = 11823;  // a field with this view keeps caption and view

TvqField* FieldOf(TvqTable& table, const char16_t* name) {
  return dynamic_cast<TvqField*>(table.FindField(name));
}

void AddState(TvqField& field, TSystemFieldState state) {
  field.SetSystemState(field.SystemState() | SystemStateBit(state));
}

void Hide(TvqField& field) {
  AddState(field, sfsNOTVisible);
  field.SetViewHidden(true);
}

// Settings tables a read-only user still writes to.
bool StaysEditable(int32_t tableId) {
  switch (tableId) {
    case IDTABLEGECONTROLNUMBERS:
    case IDTABLEGECONTROLSTRINGS:
    case IDTABLEGEDEFAULTRECORDS:
    case IDTABLEGEUSERSCONTROLVALUES:
    case IDTABLEDEFAULTREC:
      return true;
    default:
      return false;
  }
}

void SetAllFieldsReadOnly(TvqTable& table) {
  for (int i = 0; i < table.vqFieldCount(); ++i) {
    if (TvqField* field = table.vqFields(i)) AddState(*field, sfsReadOnly);
  }
}

}  // namespace

void TvqDefaultDatabase::AfterTableOpen(TvqTable* sender) {
  TvqDatabase::AfterTableOpen(sender);
  if (SkipAfterTableOpen || sender == nullptr) return;
  if (!Company().empty()) PrepareDimensionFields(*sender);
  if (!IsvqProgram || UserIsAdmin(String()) || sender->Datapath() != u"COMPANY") return;
  if (IsReadOnlyUser() && !StaysEditable(sender->TableID())) {
    SetAllFieldsReadOnly(*sender);
    return;
  }
  // Group rights of fields are not applied here; the map serves the action questions.
  if (!fUserRightsCompaynlist) BuildUserRightsMap();
}

void TvqDefaultDatabase::PrepareDimensionFields(TvqTable& table) {
  if (TvqField* dim3 = FieldOf(table, u"DIM3"); dim3 && dim3->Viewid != kOwnDim3View) {
    dim3->SetDisplayLabel(Dim3Caption(false, false));
    if (!Dim3Visible()) {
      Hide(*dim3);
    } else if (dim3->Viewid == 0) {
      dim3->Viewid = kDim3View;
    }
  }
  if (TvqField* dim2 = FieldOf(table, u"DIM2")) {
    if (!Dim2Visible()) {
      Hide(*dim2);
    } else if (dim2->Viewid == 0) {
      dim2->Viewid = kDim2View;
    }
  }
  TvqField* dim1 = FieldOf(table, u"DIM1");
  if (dim1 == nullptr) return;
  if (!Dim1Visible()) {
    Hide(*dim1);
    return;
  }
  if (dim1->Viewid == 0) dim1->Viewid = kDim1View;
  // The users are the installation's, not a department's data, and the lookups of users go
  // through this one table object: filtered, a walk would miss the users of other departments.
  if (table.TableID() == IDTABLEUSERS) return;
  if (!UserGLOnlyEmployeeDim1Trans()) return;
  String employee = UsersTableOf(*this).vqFieldByName(u"Employee")->GetAsString();
  size_t first = 0;
  while (first < employee.size() && employee[first] <= u' ') ++first;
  employee.erase(0, first);
  if (!GeEmployeeExists(employee, false)) return;
  const String employeeDim1 = tables::GeEmployeeTable(*this).vqFieldByName(u"Dim1")->GetAsString();
  if (employeeDim1.empty()) return;
  TvqField* filterField = table.vqFieldByName(u"Dim1");
  table.SystemFilter(filterField, Variant::Str(employeeDim1), Eq, true);
  table.SystemFilter(filterField, Variant::Str(String()), Eq, false);
  table.SetSystemFiltered(true);
}

}  // namespace brennic
