/*
 * Checks a donation appeal before it is saved or deleted. Validate gathers its failures in one
 * collector and raises them after the last check, so one attempt can report several problems.
 * CanDelete instead answers false with a text. Both ask the company database about other appeals.
 */
#include "tables/do/do_appeal_table.h"

#include "companydb/default_database.h"
#include "db/field/field.h"
#include "db/table_ids.h"
#include "foundation/icelandic_collation.h"
#include "tables/validation_messages.h"

namespace brennic {
namespace {

// PERSISTENT: the views the fields look up.
constexpr int32_t kViewAppeals = 11016;
constexpr int32_t kViewMedia = 11031;

}  // namespace

TTableDoAppeal::TTableDoAppeal() : TBoundTable(u"DOAPPEAL.DAT", u"COMPANY", IDTABLEDOAPPEALS) {}

void TTableDoAppeal::DoCreateFields() {
  TBoundTable::DoCreateFields();
  // Both code fields use the same view because a parent is itself an appeal.
  Obj()->AppealCode()->Viewid = kViewAppeals;
  Obj()->ParentAppealCode()->Viewid = kViewAppeals;
  Obj()->Media()->Viewid = kViewMedia;
}

void TTableDoAppeal::Validate(StringList* warningMessage) {
  TBoundTable::Validate(warningMessage);
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  TValidationMessages messages(*this);
  DoAppealObject* obj = Obj();
  const String appeal = obj->AppealCode()->GetAsString();
  const String parent = obj->ParentAppealCode()->GetAsString();
  // The search for a taken code is limited to rows with record id 0; a stored row would be found
  // under its own code.
  if (appeal.empty()) {
    messages.Fail(u"Please enter Appeal code.", 3015779, obj->AppealCode());
  } else if (obj->RecordId()->GetAsInteger() == 0 && company.DoAppealExists(appeal, false)) {
    messages.Fail(u"Appeal with same Appeal code already exists.", 3015780, obj->AppealCode());
  }
  if (obj->Name()->GetAsString().empty()) {
    messages.Fail(u"Name is missing", 3015781, obj->Name());
  }
  if (!parent.empty() && !company.DoAppealExists(parent, false)) {
    messages.Fail(u"Registered Parent Appeal does not exist in Appeal code table", 3016001,
                  obj->ParentAppealCode());
  }
  // A row without a parent passes here once its own code is filled in, because an empty text
  // equals only another empty one.
  if (CompareTextIcelandic(appeal, parent) == 0) {
    messages.Fail(u"Parent Appeal code cannot be same as Appeal code.", 3016002,
                  obj->ParentAppealCode());
  }
  // The comparison above catches an appeal that names itself; this check is for longer circles,
  // such as A placed under B while B is already under A.
  if (company.CircularParentAppealReference(appeal, parent)) {
    messages.Fail(u"Parent Appeal has a circular reference to itself.", 3016003,
                  obj->ParentAppealCode());
  }
  messages.RaiseIfAny();
}

// The first reason found is the one reported: an appeal with both transactions and child appeals
// gets the text about transactions. When deletion is allowed, errorText is left as it was.
bool TTableDoAppeal::CanDelete(String& errorText) {
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  const String appeal = Obj()->AppealCode()->GetAsString();
  if (company.DoAppealHasTransactions(appeal)) {
    errorText = FormatCatalogMessage(u"The Appeal has transactions and cannot be deleted!", {},
                                     3015782);
    return false;
  }
  if (company.DoAppealIsParentAppeal(appeal)) {
    errorText = FormatCatalogMessage(u"The appeal has child appeals and cannot be deleted!", {},
                                     3016004);
    return false;
  }
  return true;
}

}  // namespace brennic
